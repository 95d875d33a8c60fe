// The program's settings of a test program in a scratch folder of its own,
// on every platform: nothing a test stores reaches the user's settings, the
// registry or another test program running at the same time.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "program_settings.h"

namespace honegumi::testing {

// The folder (made on the first call, removed when the program ends); every
// store opened afterwards is in it.
inline QString scratchSettingsFolder() {
    static QTemporaryDir folder;
    static const bool set = [] {
        report::setSettingsFolder(folder.path());
        return true;
    }();
    (void)set;
    return folder.path();
}

}  // namespace honegumi::testing
