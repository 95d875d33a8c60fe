// The QPainter backend of the drawings (drawing.h): a recorded picture drawn
// on any paint device (the window, images, PDF, the printer) with the pens,
// fills, fonts and clips it was recorded with.
#pragma once

#include <QRectF>

#include <string>

#include "drawing.h"

class QFont;
class QPainter;
class QPaintDevice;

namespace honegumi::report {

inline QRectF toQt(const draw::RectF& r) { return QRectF(r.left(), r.top(), r.width(), r.height()); }
inline draw::RectF fromQt(const QRectF& r) { return draw::RectF(r.left(), r.top(), r.width(), r.height()); }

// The report font as the picture's font names it, for the device.
QFont deviceFont(const draw::Font& font, QPaintDevice* device);

// Qt's metrics of the report font on a paint device: the report pages are
// laid out with them on the device they are drawn on (a printer's
// resolution rounds the 10 pt font's pixel size its own way).
class QtFontMetrics : public draw::FontMetrics {
public:
    // form: the window's form font, for a sketch (Face::Form).
    explicit QtFontMetrics(QPaintDevice* device, const QFont* form = nullptr) : device_(device), form_(form) {}
    using FontMetrics::advance;
    using FontMetrics::ascent;
    using FontMetrics::descent;
    double ascent(const draw::Font& font) const override;
    double descent(const draw::Font& font) const override;
    double advance(const draw::Font& font, const std::string& text) const override;

private:
    QPaintDevice* device_;
    const QFont* form_;
};

// Draws the picture by replaying its calls one for one; a picture taken
// from its canvas leaves the painter's state as it was.
// formFont: the font of Face::Form (a sketch's widget font).
void paintPicture(QPainter& painter, const draw::Picture& picture, const QFont* formFont = nullptr);

}  // namespace honegumi::report
