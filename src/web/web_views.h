// The browser module's views and report, without Qt: the stress diagrams
// (応力図) and the deflected shapes (変形) as SVG through the program's own
// writer, the check (検算), the load combinations (荷重組合せ) and the member
// design (断面検定) as the commands print them, and the report's pages as SVG
// A4 pages through the page drawing the desktop renders with Qt. Everything
// here is the desktop's own service (project_run.h, report_pages.h); this is
// only the glue that turns it into SVG documents.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "combinations.h"
#include "design_file.h"
#include "extended.h"
#include "diagram_render.h"
#include "drawing.h"
#include "stiffness.h"
#include "engine.h"
#include "project.h"
#include "report_template.h"
#include "sheet.h"

namespace honegumi::web {

// What the views and the report show: a tab as the window holds it.
struct ViewProject {
    FrameKind kind = FrameKind::Portal;
    int setting = 0;   // the item of the setting group as the files keep it (0 where there is none)
    FrameSheet sheet;  // the tab's sheet: its fields and the last results (the report prints it)
    std::array<bool, 6> ticked{true, true, true, true, true, true};
    CalcInput input;                     // what the views draw: the input of the last calculation
    mech::CombinationList combinations;  // the project's combinations (or the defaults)
    files::DesignFile design = files::defaultDesign();
    ext young = mech::kSteelYoung;  // N/mm², for the displacements
    // The diagram window's choice: 0 each case, n the n-th combination (its
    // summed loads as one diagram, its deflected shape by stiffness).
    int combination = 0;
};

// The project of a loaded project file (as `honegumi` commands load it),
// with the combination and design files' texts where given (empty: the
// defaults).
ViewProject projectOf(const files::ProjectState& state, const std::string& comboText = {},
                      const std::string& designText = {});

// The views by name:
//   "forces"      the stress diagrams of the quantity (onlyCase 1..6: that case alone), the bytes of
//                 `honegumi diagram FILE -o x.svg --quantity Q [--case N]`; of a combination, its
//                 diagram as the diagram window draws it (with the cases beyond mid-span by stiffness)
//   "deflection"  the deflected shapes of every solved case (or of the combination), in a picture of
//                 the diagram file's size
//   "check"       the text of `honegumi check`
//   "combos"      the text of `honegumi combos`
//   "design"      the text of `honegumi design`
// The texts come as SVG of monospaced lines (textSvg). An unknown name gives
// an empty string.
std::string viewSvg(const ViewProject& project, const std::string& what,
                    report::Quantity quantity = report::Quantity::Moment, int onlyCase = 0);

// The lines under the diagram window's picture, as the desktop's window
// writes them: its notes (what the picture shows, or what is missing or
// wrong), then, for the cases (not a combination), the check of each.
std::string diagramWindowText(const ViewProject& project, bool deformed, report::Quantity quantity);

// The plain text of the "check", "combos" and "design" views.
std::string viewText(const ViewProject& project, const std::string& what);

// Lines of text as an SVG document in a monospaced Japanese face: each word
// at its column as a terminal counts them (East Asian wide characters two),
// half an em a column, a little room to spare on the right.
std::string textSvg(const std::string& text);

// The report's pages, what `honegumi report` prints with the same options.
struct ReportChoice {
    bool diagrams = false;      // --diagrams
    bool combinations = false;  // --combinations
    bool design = false;        // --design
};
std::vector<report::PlacedPage> reportPlacedPages(const ViewProject& project, const ReportChoice& choice);

// A page drawn in the desktop PDF's device units (720 dots an inch, the
// paper's top-left corner the origin), with the report font's metrics; its
// texts in pixels of that device.
draw::Picture reportPagePicture(const report::PlacedPage& page);
inline constexpr double kReportDotsPerMm = 720 / 25.4;

// A page's SVG document: width 210mm and height 297mm over a viewBox in the
// desktop PDF's device units (720 dots an inch), so that every line lies at
// the millimetres the desktop's PDF gives it.
std::string reportPageSvg(const report::PlacedPage& page, const std::string& title);

// Every page of the report.
std::vector<std::string> reportSvgPages(const ViewProject& project, const ReportChoice& choice);

}  // namespace honegumi::web
