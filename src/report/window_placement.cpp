#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace honegumi::report {

QRect placedWithin(QSize wanted, const QRect& available, const QRect& around, const QMargins& frame) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = wanted.boundedTo(room).expandedTo(QSize(1, 1));
    const QRect& on = around.isValid() ? around : available;
    // The outer rectangle, centred, then pushed inside the area.
    const int outerW = size.width() + frame.left() + frame.right();
    const int outerH = size.height() + frame.top() + frame.bottom();
    int x = on.left() + (on.width() - outerW) / 2;
    int y = on.top() + (on.height() - outerH) / 2;
    x = std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - outerW));
    y = std::clamp(y, available.top(), std::max(available.top(), available.bottom() + 1 - outerH));
    return QRect(QPoint(x + frame.left(), y + frame.top()), size);
}

void placeOnScreen(QWidget& window, QSize wanted, const QWidget* opener) {
    const QScreen* screen = opener ? opener->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    const QRect around = opener && opener->window()->isVisible() ? opener->window()->frameGeometry() : QRect();
    window.setGeometry(placedWithin(wanted, screen->availableGeometry(), around));
}

}  // namespace honegumi::report
