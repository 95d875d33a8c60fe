// The window's "レポート(&R)" command.
#pragma once

#include <array>

#include "params.h"
#include "sheet.h"

class QWidget;

namespace honegumi::report {

// Fills the store from the sheet, then runs the output setup dialog and the
// chosen output (preview, printer or file). Throws CommandError with the
// text for the error box when the output fails.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting);

// The same with the tab's load-case ticks, which the diagram page (when the
// output options ask for it) needs to know the computed cases.
void runReportCommand(QWidget* parent, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting,
                      const std::array<bool, 6>& ticked);

}  // namespace honegumi::report
