// The pages of a project's calculation sheet, put together in one place for
// the window's "レポート(&R)" and for `honegumi report`: the report of the
// kind filled from the sheet, then (when asked for) the stress diagram page
// with the drift list, then the load combination pages, then the member
// design pages. The same project
// and options give the same pages in both.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "combinations.h"
#include "extended.h"
#include "design_file.h"
#include "params.h"
#include "report_template.h"
#include "sheet.h"
#include "stiffness.h"

namespace honegumi::report {

// What a report prints: the sheet of one kind under its setting item (0
// for a kind without a setting group) and the load-case ticks, which tell
// the diagram and combination pages the computed cases.
struct ReportProject {
    FrameKind kind = FrameKind::Portal;
    int setting = 0;
    FrameSheet sheet;
    std::array<bool, 6> ticked{true, true, true, true, true, true};
};

struct ReportPageOptions {
    bool diagrams = false;                  // "応力図を印刷", --diagrams: the diagram page (its table in text)
    bool combinations = false;              // "荷重組合せを印刷", --combinations: the combination pages
    bool design = false;                    // "断面検定を印刷", --design: the member design pages
    bool textGrid = false;                  // the pages go to the plain-text grid (a .txt file)
    ext young = mech::kSteelYoung;          // N/mm², for the drift list under the diagrams
    mech::CombinationList combinationList;  // the combinations the pages show (and the design checks)
    files::DesignFile designFile = files::defaultDesign();  // the project's sections and settings
};

// Fills the store from the sheet (every parameter its report prints; the
// store keeps all other values) and gives the kind's report. Throws
// CommandError when there is none.
const ReportDef& fillProjectReport(ParameterStore& store, const ReportProject& project);

// The report laid out from the filled store, then the pages the options ask
// for. No window toolkit here: the pages are drawn by the QPainter renderer
// (page_render.h) or, in the browser, by the SVG writer (page_drawing.h).
std::vector<PlacedPage> reportPages(const ReportDef& report, const ParameterStore& store, const ReportProject& project,
                                    const ReportPageOptions& options);

}  // namespace honegumi::report
