// The window's "レポート(&R)" command.
#pragma once

#include <array>
#include <string>

#include "params.h"
#include "report_pages.h"
#include "sheet.h"

class QWidget;

namespace honegumi::report {

// Fills the store from the project's sheet, then runs the output setup
// dialog and the chosen output (preview, printer or file) of the pages that
// reportPages puts together: the dialog's "応力図を印刷" and the output's
// format decide those options, "荷重組合せを印刷" the combination pages when
// options.combinations offers them, "断面検定を印刷" the member design pages
// when options.design offers them; Young's modulus, the combination list and
// the design settings come from `options`. A PDF names the frame
// kind and the project file (the window's current name) in its document
// information. Throws CommandError with the text for the error box when the
// output fails.
void runReportCommand(QWidget* parent, ParameterStore& store, const ReportProject& project,
                      const ReportPageOptions& options, const std::string& projectFile = {});

// The same for a sheet with every case ticked, or with the tab's ticks,
// with the stored Young's modulus and without combination pages.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile = {});
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile, const std::array<bool, 6>& ticked);

}  // namespace honegumi::report
