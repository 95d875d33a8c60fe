#include "deflection_render.h"

#include <QPainter>

#include "painter_backend.h"
#include "text_metrics.h"

namespace honegumi::report {

void paintOutsideNotes(QPainter& painter, const DiagramLayout& diagrams, const DeflectionSource& source) {
    draw::Canvas canvas(draw::reportFontMetrics());
    drawOutsideNotes(canvas, diagrams, source);
    paintPicture(painter, canvas.take());
}

DiagramLayout paintDeflections(QPainter& painter, const QRectF& rect, const DeflectionSource& source,
                               qreal fontPixels) {
    draw::Canvas canvas(draw::reportFontMetrics());
    const DiagramLayout layout = drawDeflections(canvas, fromQt(rect), source, fontPixels);
    paintPicture(painter, canvas.take());
    return layout;
}

}  // namespace honegumi::report
