// The stress diagrams as a drawing (drawing.h), without Qt: one routine for
// the diagram window, the report page, the clipboard and the PNG, SVG and
// PDF files (diagram_paint.h draws it on a QPainter; the SVG file is written
// here, by the program's own writer, so that `honegumi diagram -o x.svg`
// needs no Qt). Every computed case of a tab takes its cell of a 2 × 3 grid
// laid out like the tab's load-case boxes (cases 1 to 3 down the left, 4 to
// 6 down the right): the frame to scale, the diagram drawn perpendicular to
// each member on the side of its tension, filled, the values at the nodes
// and the extremes written beside the curve, and the case's caption.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "combinations.h"
#include "drawing.h"
#include "engine.h"
#include "forces.h"
#include "report_template.h"
#include "extended.h"

namespace honegumi::report {

enum class Quantity { Moment, Shear, Axial };

// "M", "Q", "N"; the Japanese name with its unit, e.g. "曲げモーメント M (kNm)".
std::string quantityLetter(Quantity q);
std::string quantityTitle(Quantity q);
// The quantity of a letter ("M", "Q", "N", any case); false when none.
bool quantityOf(const std::string& letter, Quantity& q);

// What the diagrams show: the tab's kind and setting, its ticks (for the
// captions of the cases left out) and the computed cases.
struct DiagramSource {
    FrameKind kind = FrameKind::Portal;
    int setting = 0;
    std::array<bool, 6> ticked{};
    mech::TabDiagrams tab;
    CalcInput input;  // what the tab was calculated with
    // A load combination shown as one case (numbered 1): its caption for the
    // cell (UTF-8), which then fills the whole rectangle.
    std::string combination;
};

// The formulas of the input run before rounding, the frame and its cases.
DiagramSource diagramSource(FrameKind kind, const CalcInput& input);

// Where the labels went, for checks of the layout.
struct DiagramLayout {
    std::vector<draw::RectF> labels;
    std::vector<std::string> texts;
    std::vector<draw::RectF> cells;
    std::vector<draw::RectF> letters;  // the node letters' places
};

struct DiagramOptions {
    int onlyCase = 0;       // 1..6: that case alone over the whole rectangle
    double fontPixels = 0;  // 0: from the cell size
    bool heading = false;   // a heading line with the kind and the quantity (the report page)
};

// Draws the diagrams of the quantity into the rectangle (device pixels),
// laid out with the canvas's font metrics.
DiagramLayout drawDiagrams(draw::Canvas& canvas, const draw::RectF& rect, const DiagramSource& source, Quantity q,
                           const DiagramOptions& options = {});

// Writes a heading line at the top of the rectangle, as the saved files head
// their drawings (fontPixels 0: from the rectangle's height); returns the
// room left under it.
draw::RectF drawHeading(draw::Canvas& canvas, const draw::RectF& rect, const std::string& text, double fontPixels = 0);

// The drawing of a diagram file: its size in pixels (1200 × 1500, one case
// 900 × 640) and its primitives with the heading, 10 pixels in from the edges.
struct DiagramFilePicture {
    double width = 0, height = 0;
    draw::Picture picture;
};
DiagramFilePicture diagramFilePicture(const DiagramSource& source, Quantity q, int onlyCase);

// The diagram file as SVG, made by the program's own writer.
std::string diagramSvg(const DiagramSource& source, Quantity q, int onlyCase = 0);
// Writes it (files::io::replaceFile). Throws CommandError.
void writeDiagramSvg(const std::string& path, const DiagramSource& source, Quantity q, int onlyCase = 0);

// True for a name ending in .svg (any case).
bool isSvgName(const std::string& path);

// The caption of a load combination's diagram, as the diagram window
// writes it: "組合せ「短期 風→」　荷重 1 + 2 + 3 + 4 + 5", a factor other than
// ±1 before its case ("荷重 1.2×1 − 0.5×5").
std::string combinationCaption(const mech::Combination& c);

// The diagrams of a load combination: the statics of its summed loads as
// one case under its caption. The cases it needs that the tab has not
// computed go into missing.
DiagramSource combinationSource(const DiagramSource& cases, const mech::Combination& c,
                                std::vector<int>* missing = nullptr);

// The title of a case's cell: "1  等分布荷重".
std::string caseTitle(const DiagramSource& source, int loadCase);

// The text of a value as the panels show it: three decimals.
std::string valueText(ext v);

// The node and extreme values of every computed case as text lines (the
// report's text output of the diagram page).
std::vector<std::string> diagramTable(const DiagramSource& source);

// The report's diagram page: the M diagrams in the grid over the page, or,
// for the text output, the table of the node and extreme values.
PlacedPage diagramPage(const DiagramSource& source);
PlacedPage diagramTablePage(const DiagramSource& source);

}  // namespace honegumi::report
