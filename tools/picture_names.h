// File-name parts of the pictures the tools write: the kind, then the
// setting ("portal", "gable-fixed", "leanto-flat" ...).
#pragma once

#include <string>
#include <vector>

#include "sheet.h"

namespace honegumi::tools {

inline const char* kindName(FrameKind kind) {
    static const char* const names[kFrameKindCount] = {"portal", "gable", "arch", "irregular", "leanto"};
    return names[static_cast<int>(kind)];
}

// Names of the two settings of a tab, by item; one empty name for a tab
// without a setting group.
inline std::vector<std::string> settingNames(FrameKind kind) {
    switch (kind) {
    case FrameKind::Portal:
    case FrameKind::Gable:
        return {"pin", "fixed"};
    case FrameKind::LeanTo:
        return {"mono", "flat"};
    default:
        return {""};
    }
}

}  // namespace honegumi::tools
