// What the browser module keeps between calls, one entry per frame kind, as
// the window keeps it per tab: the sheet that the calculation writes over
// and Save writes out, the combinations and the member design read with the
// project (or their defaults), and the input of the last calculation that
// ran (what the views draw). The files live in the module's own folder of
// its in-memory file system under the names the page gave them, so that
// the file layer opens and saves them exactly as on the desktop.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "combinations.h"
#include "design_file.h"
#include "engine.h"
#include "sheet.h"

namespace honegumi::web {

struct KindState {
    FrameSheet sheet{};
    mech::CombinationList combos;
    bool ownCombos = false;  // read from a combination file: no longer the defaults
    files::DesignFile design = files::defaultDesign();
    std::optional<CalcInput> lastInput;  // of the last calculation that ran, or of Open
    std::string name;                    // the project's file name, "" until opened or saved
};

KindState& kindState(FrameKind kind);

// The combinations a kind uses under a setting: its own list, or the
// defaults of the setting while it has none.
const mech::CombinationList& combinationsOf(FrameKind kind, int setting);

// The folder of the module's files (the working directory of the module).
const std::string& workFolder();

}  // namespace honegumi::web
