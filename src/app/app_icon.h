// The program's own icon, built into the executable as a Qt resource.
#pragma once

#ifdef QT_GUI_LIB
#include <QIcon>

namespace honegumi {
// Every size of the icon (16 to 256 pixels); set it on the application or
// the main window.
QIcon appIcon();
}  // namespace honegumi
#endif
