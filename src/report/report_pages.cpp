#include "report_pages.h"

#include "combo_page.h"
#include "deflection_drawing.h"
#include "design_page.h"
#include "design_run.h"
#include "diagram_render.h"
#include "numeric.h"
#include "project_run.h"

namespace honegumi::report {

const ReportDef& fillProjectReport(ParameterStore& store, const ReportProject& project) {
    const std::string name = fillReport(project.kind, store, project.sheet, project.setting);
    const ReportDef* def = findReport(name);
    if (!def) throw CommandError("レポート '" + name + "' がありません.");
    return *def;
}

std::vector<PlacedPage> reportPages(const ReportDef& report, const ParameterStore& store, const ReportProject& project,
                                    const ReportPageOptions& options) {
    std::vector<PlacedPage> pages = layoutReport(report, store);
    if (!options.diagrams && !options.combinations && !options.design) return pages;
    // The report prints the sheet: the diagrams and the combinations are
    // computed from its inputs, before rounding.
    const CalcInput in = files::projectInput(project.kind, project.setting, project.sheet, project.ticked);
    if (options.diagrams) {
        const DiagramSource source = diagramSource(project.kind, in);
        pages.push_back(options.textGrid ? diagramTablePage(source) : diagramPage(source));
        // The drift and deflections of the same cases by stiffness.
        appendDriftList(pages.back(), deflectionSource(project.kind, in, options.young));
    }
    if (options.combinations) {
        const auto more =
            combinationPages(kindInfo(project.kind).caption, options.combinationList,
                             files::runCombinations(project.kind, in, options.combinationList).table, options.textGrid);
        pages.insert(pages.end(), more.begin(), more.end());
    }
    if (options.design) {
        const std::vector<mech::Term> terms = files::combinationTerms(options.combinationList);
        const files::DesignRun run =
            files::runDesign(project.kind, in, options.combinationList, terms, options.designFile, options.young);
        const auto more =
            designPages(kindInfo(project.kind).caption, options.designFile, run, options.young, options.textGrid);
        pages.insert(pages.end(), more.begin(), more.end());
    }
    return pages;
}

}  // namespace honegumi::report
