#include "report_command.h"

namespace honegumi::report {
void runReportCommand(QWidget*, ParameterStore& store, FrameKind kind, const FrameSheet& sheet, int setting) {
    fillReport(kind, store, sheet, setting);
}
}  // namespace honegumi::report
