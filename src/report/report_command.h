// The window's "レポート(&R)" command.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "params.h"
#include "report_template.h"
#include "sheet.h"

class QWidget;

namespace honegumi::report {

// Pages that may follow the report, made once the output is chosen; the
// argument tells whether they go to the plain-text grid.
struct ExtraPages {
    std::function<std::vector<PlacedPage>(bool forTextGrid)> combinations;  // when "荷重組合せを印刷" is on
};

// Fills the store from the sheet, then runs the output setup dialog and the
// chosen output (preview, printer or file). A PDF names the frame kind and
// the project file (the window's current name) in its document
// information. Throws CommandError with the text for the error box when the
// output fails.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile = {});

// The same with the tab's load-case ticks, which the diagram page (when the
// output options ask for it) needs to know the computed cases, and the
// pages that may follow the report.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile, const std::array<bool, 6>& ticked,
                      const ExtraPages& extra = {});

}  // namespace honegumi::report
