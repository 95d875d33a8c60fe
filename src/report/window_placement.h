// Where a window of the report opens: whole within the screen's available
// area (without the task bar), its title bar reachable, centred on the
// window that opened it as far as the area allows.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace honegumi::report {

// The frame a window manager puts around a window (title bar on top),
// allowed for before the window has one.
inline constexpr QMargins kFrameAllowance{8, 32, 8, 8};

// The client rectangle for a window that would like `wanted`, on a screen
// whose available area is `available`, centred on `around` (or on the area
// when `around` is empty). It never exceeds the area, frame included.
QRect placedWithin(QSize wanted, const QRect& available, const QRect& around, const QMargins& frame = kFrameAllowance);

// Places the window so on the screen of `opener` (or the primary screen).
void placeOnScreen(QWidget& window, QSize wanted, const QWidget* opener);

}  // namespace honegumi::report
