// The calculate command of every frame kind, free of any window toolkit: the
// caller hands over the texts of the tab's input fields, the selected item of
// its setting group and its six load-case ticks, and gets back the panel texts
// in the order they are written and the error text when the command stopped.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fpguard.h"
#include "numeric.h"
#include "rounding.h"
#include "sheet.h"

namespace honegumi {

struct CalcInput {
    std::map<std::string, std::string> fields;  // "Edit1" -> text; a missing field is empty
    int setting = 0;                            // item of the "柱脚"/"形状" group, -1 when none
    std::array<bool, 6> ticked{};               // load cases 1..6
};

struct PanelWrite {
    std::string panel;
    std::string text;
    bool operator==(const PanelWrite&) const = default;
};

struct CalcOutput {
    bool ran = false;  // false when a required field was empty: nothing changed
    std::vector<PanelWrite> writes;
    std::optional<std::string> error;
};

// How the fault flags are tested: once for each run of formulas (replaying a
// run that faulted formula by formula), or around every formula on its own.
// Both give the same results bit for bit; the second is the plain way, kept
// for comparison, and it also rounds slot by slot and builds each panel
// text on its own.
enum class FaultChecks { PerRun, PerFormula };

CalcOutput calculate(FrameKind kind, FrameSheet& sheet, const CalcInput& input,
                     FaultChecks checks = FaultChecks::PerRun);

// Which rounding runs a calculation applies. The tab applies all of them;
// the mechanics continue the formulas before the results are rounded.
enum class Rounding {
    All,          // as the tab: derived values and results rounded
    DerivedOnly,  // derived values (k, s, α, β, N, n, y) rounded as the tab rounds them, results not
    None,         // nothing rounded at all
};

// A calculation of the kind's formula unit with the rounding runs of the
// mode skipped. The sheet holds the extended-precision formula values stored
// as doubles; `computed` marks the load cases that ran to their end (ticked,
// and not stopped by an error); `error` is the text of the error box when
// the command stopped. With Rounding::All the sheet is bit for bit the one
// calculate() leaves.
struct UnroundedRun {
    bool ran = false;  // false when a required field was empty
    FrameSheet sheet;
    std::array<bool, 6> computed{};
    std::optional<std::string> error;
};
UnroundedRun calculateUnrounded(FrameKind kind, const CalcInput& input, Rounding mode = Rounding::DerivedOnly,
                                FaultChecks checks = FaultChecks::PerRun);

// The panels that a calculation with every case ticked writes under the
// setting, in writing order, each with the slot it shows (derived values and
// b included). Open fills the panels from the sheet by this list.
struct PanelSlot {
    std::string panel;
    int slot;
};
std::vector<PanelSlot> resultPanels(FrameKind kind, int setting);

}  // namespace honegumi
