// Shared types of the frame calculator: the five frame kinds, their sheets of
// 65 slots and the per-kind description (tab caption, control names) that the
// engine, the files, the report and the window agree on. The slots of each
// kind are named in <kind>_slots.h.
#pragma once

#include <array>
#include <string>

namespace honegumi {

enum class FrameKind { Portal = 0, Gable = 1, Arch = 2, IrregularPortal = 3, LeanTo = 4 };
constexpr int kFrameKindCount = 5;

enum class BaseFixity { Pin = 0, Fixed = 1 };
enum class LeanToShape { MonoPitch = 0, Flat = 1 };

constexpr int kSlotCount = 65;

// One record of doubles per frame kind: inputs, derived values and results.
struct FrameSheet {
    std::array<double, kSlotCount> slot{};
    double& operator[](int i) { return slot[static_cast<size_t>(i)]; }
    double operator[](int i) const { return slot[static_cast<size_t>(i)]; }
};

// Control names of one frame kind that more than one layer needs.
struct KindInfo {
    FrameKind kind;
    const char* extension;     // without the dot, e.g. "mrm"
    const char* caption;       // the tab's caption, e.g. "門　形"; the report's combination page names it too
    const char* settingGroup;  // "柱脚" or "形状" radio group, nullptr when none
    const char* tickAllGroup;  // the "チェック" radio group
    std::array<const char*, 6> caseCheckBoxes;  // check box of load case 1..6 (names are not always in case order)
};

const KindInfo& kindInfo(FrameKind kind);

}  // namespace honegumi
