// A report page as a drawing (drawing.h), without Qt: its text lines, each
// with its baseline one ascent below its item's top and condensed
// horizontally where it is wider than its box, and the drawings of its
// items (the stress diagrams). page_render.h draws it on a printer, a PDF
// writer or the preview, laid out with that device's metrics.
#pragma once

#include "drawing.h"
#include "report_template.h"

namespace honegumi::report {

// A page drawing that draws itself into its box (device units).
class CanvasDrawing : public PageDrawing {
public:
    virtual void draw(draw::Canvas& canvas, const draw::RectF& box, double dotsPerMm) const = 0;
};

// The page's origin is the paper's top-left corner; dotsPerMm the device's
// resolution. The text is the report font at 10 pt.
void drawPage(draw::Canvas& canvas, const PlacedPage& page, double dotsPerMm);

}  // namespace honegumi::report
