// The program's name as every window and message box shows it.
#pragma once

#include <QString>

namespace honegumi::report {

inline QString programTitle() { return QStringLiteral("骨組早見ＱＸ"); }

}  // namespace honegumi::report
