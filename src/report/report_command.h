// The window's "レポート(&R)" command.
#pragma once

#include <string>

#include "params.h"
#include "sheet.h"

class QWidget;

namespace honegumi::report {

// Fills the store from the sheet, then runs the output setup dialog and the
// chosen output (preview, printer or file). A PDF names the frame kind and
// the project file (the window's current name) in its document
// information. Throws CommandError with the text for the error box when the
// output fails.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::string& projectFile = {});

}  // namespace honegumi::report
