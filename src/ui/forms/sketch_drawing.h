// A tab's sketch (its SketchOp steps) as a drawing (drawing.h), without Qt:
// whole-pixel rectangles, polylines, ellipses and texts in the form font,
// drawn without antialiasing as the window has always drawn them
// (widgets.h's drawSketch paints it into the sketch's image).
#pragma once

#include <vector>

#include "drawing.h"
#include "form_tables.h"

namespace honegumi::ui {

// setting 1 draws the steps of the second setting (fixed bases), any other
// those of the first; buttonFace is the colour kBtnFace stands for.
void drawSketch(draw::Canvas& canvas, const std::vector<SketchOp>& ops, int setting, draw::Color buttonFace);

}  // namespace honegumi::ui
