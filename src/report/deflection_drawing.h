// The deflected shapes of a tab's cases as a drawing (drawing.h), without
// Qt, and the texts of the displacements: the diagram window's "変形" view
// (deflection_render.h draws it on a QPainter) and the drift list of the
// report's diagram page. Every solved case takes its cell of the 2 × 3 grid
// of the stress diagrams: the frame to scale in grey, the deflected shape
// over it magnified by the factor written in the cell, the drift of the
// column tops and the girder's deflection beside it.
#pragma once

#include <string>
#include <vector>

#include "combinations.h"
#include "diagram_render.h"
#include "drawing.h"
#include "engine.h"
#include "formula_check.h"
#include "report_template.h"
#include "extended.h"

namespace honegumi::report {

struct DeflectionSource {
    FrameKind kind = FrameKind::Portal;
    int setting = 0;
    ext young = mech::kSteelYoung;  // N/mm²
    mech::TabCheck check;           // the stiffness solution of every case and its comparison
    // A load combination shown as one case (numbered 1): its caption, and
    // its drawing fills the whole rectangle.
    std::string combination;
};

// The deflected shape of a load combination: the stiffness solution of the
// frame under the combination's summed loads (the frame is linear, so this
// is the sum of the cases' displacements times their factors), with the
// caption given. A combination that uses a case not solved gets the error
// text and no case.
DeflectionSource combinationDeflections(const DeflectionSource& cases, const mech::Combination& c,
                                        const std::string& caption);

// Solves the tab's cases by stiffness (those the formulas computed and those
// whose load lies beyond mid-span) and checks them.
DeflectionSource deflectionSource(FrameKind kind, const CalcInput& input, ext young);

// The magnification of a case's drawing: 1, 2 or 5 × 10ⁿ, so that its
// largest displacement is drawn about an eighth of the frame's size.
ext magnification(const DeflectionSource& source, size_t solvedCase);

// Adds to the diagrams the cases that only the stiffness solution covers
// (a load beyond mid-span): statics from the stiffness reactions at the first
// support draws them like the others.
void addStiffnessCases(DiagramSource& diagrams, const DeflectionSource& source);

// Writes the note of the cases no formula covers into their cells of a
// diagram drawing.
void drawOutsideNotes(draw::Canvas& canvas, const DiagramLayout& diagrams, const DeflectionSource& source);

// The deflected shapes in the rectangle (device pixels); fontPixels 0: from
// the cell size.
DiagramLayout drawDeflections(draw::Canvas& canvas, const draw::RectF& rect, const DeflectionSource& source,
                              double fontPixels = 0);

// The heading of the deflected shapes as the window's picture writes it:
// "変形　（剛性法, E = 205000 N/mm²）".
std::string deflectionHeading(ext young);

// The deflected shapes as an SVG file of the diagram file's size (1200 ×
// 1500 pixels, a combination's 900 × 640 as one case's; the heading and the
// drawing 10 pixels in from the edges), made by the program's own writer:
// the browser's "変形" view.
std::string deflectionSvg(const DeflectionSource& source);

// Per case: "1  等分布荷重: 検算 OK（公式との差 7.8e-17、表示値との差 2.5e-06）",
// or the flagged results with both values, or the note of a case no formula
// covers: the lines under the diagram window's picture.
std::vector<std::string> checkLines(const DeflectionSource& source);

// The diagram window's notes on what it shows: an incomplete combination's
// missing cases, the tab's error, the cases whose node values do not close,
// a combination's failed stiffness solution, else what the picture is (the
// quantity with its sign conventions, or the deflected shapes with E and the
// note on relative moments of inertia). Null for what there is none of.
struct DiagramShown {
    const DiagramSource* source = nullptr;                  // the tab's diagrams
    const DeflectionSource* deflections = nullptr;          // the tab's stiffness solution
    const DeflectionSource* combinedDeflections = nullptr;  // the chosen combination's
    std::vector<int> missing;                               // the combination's cases not computed
    bool deformed = false;                                  // the deflected shapes, not the quantity
    Quantity quantity = Quantity::Moment;
    ext young = mech::kSteelYoung;
};
std::vector<std::string> diagramNotes(const DiagramShown& shown);

// Per case: the drift of the column tops with its angle and the girder's
// deflection (the report's diagram page and its text output).
std::vector<std::string> driftLines(const DeflectionSource& source);

// Adds the drift list under the diagrams of the report's diagram page (the
// drawing gives up the room it needs), or after the table of its text output.
void appendDriftList(PlacedPage& page, const DeflectionSource& source);

}  // namespace honegumi::report
