// The window's "レポート(&R)" command.
#pragma once

#include "params.h"
#include "sheet.h"

class QWidget;

namespace honegumi::report {

// Fills the store from the sheet, then runs the output setup dialog and the
// chosen output (preview, printer or file). Throws CommandError with the
// text for the error box when the output fails.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting);

}  // namespace honegumi::report
