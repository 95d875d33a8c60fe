// The QPainter backend of the drawings (drawing.h): a recorded picture drawn
// on any paint device (the window, images, PDF, the printer) with the pens,
// fills, fonts and clips it was recorded with.
#pragma once

#include <QRectF>

#include "drawing.h"

class QPainter;

namespace honegumi::report {

inline QRectF toQt(const draw::RectF& r) { return QRectF(r.left(), r.top(), r.width(), r.height()); }
inline draw::RectF fromQt(const QRectF& r) { return draw::RectF(r.left(), r.top(), r.width(), r.height()); }

// Draws the picture by replaying its calls one for one; a picture taken
// from its canvas leaves the painter's state as it was.
void paintPicture(QPainter& painter, const draw::Picture& picture);

}  // namespace honegumi::report
