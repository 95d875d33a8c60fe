#include "report_command.h"

#include "deflection_render.h"

#include "diagram_paint.h"
#include "numeric.h"
#include "project.h"
#include "output_dialog.h"
#include "report_output.h"
#include "report_template.h"

namespace honegumi::report {

void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile) {
    runReportCommand(parent, store, kind, sheet, setting, projectFile, {true, true, true, true, true, true});
}

void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile, const std::array<bool, 6>& ticked,
                      const ExtraPages& extra) {
    // The filler sets every parameter its report prints and names the report;
    // the store keeps all other values from earlier runs.
    const std::string name = fillReport(kind, store, sheet, setting);
    const ReportDef* report = findReport(name);
    if (!report) throw CommandError("レポート '" + name + "' がありません.");

    const std::optional<OutputChoice> choice = chooseOutput(parent);
    if (!choice) return;  // cancelled: no output
    std::vector<PlacedPage> pages = layoutReport(*report, store);
    if (choice->diagrams) {
        // The formulas run once more on the sheet's inputs, before rounding.
        CalcInput in;
        in.fields = files::fieldTexts(kind, setting, sheet);
        in.setting = setting;
        in.ticked = ticked;
        const DiagramSource source = diagramSource(kind, in);
        pages.push_back(choice->textOutput() ? diagramTablePage(source) : diagramPage(source));
        // The drift and deflections of the same cases by stiffness, with the
        // modulus of the diagram window.
        appendDriftList(pages.back(), deflectionSource(kind, in, storedYoung()));
    }
    if (choice->printCombinations && extra.combinations) {
        std::vector<PlacedPage> more = extra.combinations(choice->textOutput());
        pages.insert(pages.end(), more.begin(), more.end());
    }
    sendReport(parent, pages, *choice, reportDocumentInfo(reportHeading(*report, store), projectFile));
}

}  // namespace honegumi::report
