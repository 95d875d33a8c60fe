#include "report_command.h"

#include "output_dialog.h"
#include "program_settings.h"
#include "report_output.h"
#include "report_template.h"

namespace honegumi::report {

void runReportCommand(QWidget* parent, ParameterStore& store, const ReportProject& project,
                      const ReportPageOptions& options, const std::string& projectFile) {
    // The filler sets every parameter its report prints and names the report;
    // the store keeps all other values from earlier runs.
    const ReportDef& report = fillProjectReport(store, project);
    const std::optional<OutputChoice> choice = chooseOutput(parent);
    if (!choice) return;  // cancelled: no output
    ReportPageOptions chosen = options;
    chosen.diagrams = choice->diagrams;
    chosen.combinations = choice->printCombinations && options.combinations;
    chosen.design = choice->printDesign && options.design;
    chosen.textGrid = choice->textOutput();
    const std::vector<PlacedPage> pages = reportPages(report, store, project, chosen);
    sendReport(parent, pages, *choice, reportDocumentInfo(reportHeading(report, store), projectFile));
}

void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile) {
    runReportCommand(parent, store, kind, sheet, setting, projectFile, {true, true, true, true, true, true});
}

void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile, const std::array<bool, 6>& ticked) {
    ReportPageOptions options;
    options.young = storedYoung();
    runReportCommand(parent, store, {kind, setting, sheet, ticked}, options, projectFile);
}

}  // namespace honegumi::report
