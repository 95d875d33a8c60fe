// The program's own icon, built into the GUI library as a Qt resource.
#pragma once

#include <QIcon>

namespace honegumi {
// Every size of the icon (16 to 256 pixels); set it on the application or
// the main window.
QIcon appIcon();
}  // namespace honegumi
