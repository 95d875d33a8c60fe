#include "sketch_drawing.h"

namespace honegumi::ui {

using namespace draw;

namespace {
Color colourOf(int colour, Color buttonFace) {
    if (colour == kBtnFace) return buttonFace;
    return Color{(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255};
}
}  // namespace

void drawSketch(Canvas& p, const std::vector<SketchOp>& ops, int setting, Color buttonFace) {
    p.setWholePixels(true);
    p.setAntialiasing(false);
    const Font font{0, 0, Face::Form};
    p.setFont(font);
    Color penColour = draw::kBlack;
    Color brushColour = draw::kWhite;
    const int under = setting == 1 ? 1 : 0;
    for (const SketchOp& op : ops) {
        if (op.when != -1 && op.when != under) continue;
        const std::vector<int>& v = op.v;
        switch (op.op) {
        case Op::Pen:
            penColour = colourOf(v[0], buttonFace);
            break;
        case Op::Brush:
            brushColour = colourOf(v[0], buttonFace);
            break;
        case Op::Fill:
            p.fillRect(RectF(v[0], v[1], v[2] - v[0], v[3] - v[1]), brushColour);
            break;
        case Op::Polyline: {
            Polygon poly;
            for (size_t i = 0; i + 1 < v.size(); i += 2) poly << PointF(v[i], v[i + 1]);
            p.setPen(Pen{false, penColour, 0});
            p.setBrush(Brush{});
            p.drawPolyline(poly);
            break;
        }
        case Op::Ellipse:
            // The outline lies within l..r-1 and t..b-1; the interior is
            // filled with the brush.
            p.setPen(Pen{false, penColour, 0});
            p.setBrush(brushColour);
            p.drawEllipse(RectF(v[0], v[1], v[2] - v[0] - 1, v[3] - v[1] - 1));
            break;
        case Op::Text: {
            // Text output fills its cell with the brush, then writes the
            // text in black with its top-left corner at the point.
            const FontMetrics& fm = p.metrics();
            const RectF cell(v[0], v[1], fm.advance(font, op.text), fm.height(font));
            p.fillRect(cell, brushColour);
            p.setPen(draw::kBlack);
            p.drawText(cell, AlignLeft | AlignTop | SingleLine, op.text);
            break;
        }
        }
    }
}

}  // namespace honegumi::ui
