#include "page_drawing.h"

#include <algorithm>

namespace honegumi::report {

using namespace draw;

void drawPage(Canvas& canvas, const PlacedPage& page, double dotsPerMm) {
    canvas.save();
    const Font font{0, 10.0};
    canvas.setFont(font);
    canvas.setPen(kBlack);
    const FontMetrics& metrics = canvas.metrics();
    const double ascent = metrics.ascent(font);
    for (const PlacedLine& line : page) {
        if (line.drawing) {
            if (const auto* d = dynamic_cast<const CanvasDrawing*>(line.drawing.get())) {
                canvas.save();
                d->draw(
                    canvas,
                    RectF(line.left * dotsPerMm, line.top * dotsPerMm, line.width * dotsPerMm, line.height * dotsPerMm),
                    dotsPerMm);
                canvas.restore();
                canvas.setFont(font);
                canvas.setPen(kBlack);
            }
            continue;
        }
        const double x = line.left * dotsPerMm;
        const double baseline = line.top * dotsPerMm + ascent;
        const double room = std::min(line.width, kPageWidthMm - line.left) * dotsPerMm;
        const double width = metrics.advance(font, line.text);
        if (width > room && room > 0) {
            canvas.save();
            canvas.translate(x, baseline);
            canvas.scale(room / width, 1.0);
            canvas.drawText(PointF(0, 0), line.text);
            canvas.restore();
        } else {
            canvas.drawText(PointF(line.alignRight ? x + room - width : x, baseline), line.text);
        }
    }
    canvas.restore();
}

}  // namespace honegumi::report
