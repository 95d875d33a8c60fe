#include "report_command.h"

#include "numeric.h"
#include "output_dialog.h"
#include "report_output.h"
#include "report_template.h"

namespace honegumi::report {

void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const ExtraPages& extra) {
    // The filler sets every parameter its report prints and names the report;
    // the store keeps all other values from earlier runs.
    const std::string name = fillReport(kind, store, sheet, setting);
    const ReportDef* report = findReport(name);
    if (!report) throw CommandError("レポート '" + name + "' がありません.");

    const std::optional<OutputChoice> choice = chooseOutput(parent);
    if (!choice) return;  // cancelled: no output
    std::vector<PlacedPage> pages = layoutReport(*report, store);
    if (choice->printCombinations && extra.combinations) {
        std::vector<PlacedPage> more = extra.combinations(choice->textOutput());
        pages.insert(pages.end(), more.begin(), more.end());
    }
    sendReport(parent, pages, *choice);
}

}  // namespace honegumi::report
