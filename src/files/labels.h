// What each result panel of a tab stands for: the symbol and unit of the
// label beside it, and the load case it belongs to, by frame kind and
// setting. The command line prints results with them; the window may
// reuse them. No window toolkit here.
#pragma once

#include <string>
#include <vector>

#include "sheet.h"

namespace honegumi::files {

struct PanelLabel {
    std::string panel;
    int loadCase;        // 1..6, or 0 for the derived values (k, s, ...)
    std::string symbol;  // e.g. "Va=Vd"
    std::string unit;    // e.g. "kN"; empty for plain numbers
};

// Every panel that the tab shows under the setting (the portal's and
// gable's "柱脚" item, the lean-to's "形状" item; ignored by the other
// kinds), in table order.
std::vector<PanelLabel> panelLabels(FrameKind kind, int setting);

// The label of one panel under the setting, or nullptr when the tab does
// not show it then.
const PanelLabel* findPanelLabel(FrameKind kind, int setting, const std::string& panel);

// The caption of the check box of a load case (1..6) under the setting.
std::string caseCaption(FrameKind kind, int setting, int loadCase);
const char* caseCaptionText(FrameKind kind, int setting, int loadCase);  // the same, "" for none

}  // namespace honegumi::files
