#include "app_icon.h"

namespace honegumi {
QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/honegumi-%1.png").arg(size), QSize(size, size));
    return icon;
}
}  // namespace honegumi
