// The window's font: Tahoma at an 11-pixel em, the size the tab layouts are
// measured in. Where the system has no Tahoma, the Tahoma-metric face that
// Wine ships is loaded from its fonts folder; Japanese text falls back to
// the IPA Gothic faces (on Windows first to MS UI Gothic, Meiryo UI or
// Yu Gothic UI, whichever the system has).
#pragma once

#include <QFont>

namespace honegumi::ui {

// Loads the face when needed, sets it as the application font and returns it.
QFont installApplicationFont();

}  // namespace honegumi::ui
