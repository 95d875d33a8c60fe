// The check of a tab's formulas by the stiffness solution: every computed
// case is solved again by the stiffness method and compared, result slot by
// result slot, with the formulas evaluated once more with nothing rounded
// (derived values and results). A difference above the tolerance flags the
// result. Separately, what the tab's rounding of the derived values does to
// its panels: the panel values against the stiffness solution.
//
// A case whose load lies where the formulas do not hold (beyond mid-span) is
// solved by the stiffness method alone and marked outsideFormulas; the
// ticked cases after it, whose formulas the core never reached, are solved
// by the stiffness method alone too and marked notComputed. Their results
// hold the stiffness values of the slots (the moment at x or under the load
// included), with nothing to compare.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "frame_model.h"
#include "stiffness.h"
#include "extended.h"

namespace honegumi::mech {

// Differences relative to the case's largest force or moment; positions
// (xm, ym) relative to the frame's larger extent.
inline HQ_XCONST ext kCheckTolerance = HQ_X(1e-6);

// The note of a case that no formula covers.
inline constexpr const char* kOutsideFormulasNote = "公式の適用範囲外: 剛性法による値";
// The note of a case whose formulas did not run (the core stopped before it).
inline constexpr const char* kNotComputedNote = "公式は計算されていません: 剛性法による値";

struct SlotComparison {
    int slot = 0;
    std::string symbol;     // "Va", "Mb", "Mmax", ...
    bool position = false;  // a length (xm, ym), m
    ext stiffness = 0;
    ext formula = 0;            // the formulas with nothing rounded
    ext panel = 0;              // the tab's value (derived values and result rounded)
    ext formulaDifference = 0;  // |stiffness − formula| / scale
    ext panelDifference = 0;    // |stiffness − panel| / scale
    bool flagged = false;
};

struct CaseCheck {
    int number = 0;
    bool outsideFormulas = false;  // beyond the formulas' range: solved by stiffness alone, no comparison
    bool notComputed = false;      // the core stopped before this case: solved by stiffness alone
    std::string formulaError;      // the core's message for such a case (the one that stopped it)
    bool byStiffness() const { return outsideFormulas || notComputed; }
    // kOutsideFormulasNote, kNotComputedNote, or nullptr for a checked case.
    const char* note() const {
        return outsideFormulas ? kOutsideFormulasNote : notComputed ? kNotComputedNote : nullptr;
    }
    ext scale = 0;                                   // the case's largest force or moment
    ext formulaDifference = 0, panelDifference = 0;  // the largest of the case
    bool ok = true;
    // One per result slot compared; for a case by stiffness alone the
    // stiffness values, formula and panel 0 and no difference.
    std::vector<SlotComparison> results;
};

struct TabCheck {
    std::optional<std::string> error;  // nothing to check, or the stiffness solution failed
    FrameModel model;                  // the cases solved, computed and outside ones, in case order
    StiffnessResult solution;          // one CaseSolution per model case
    std::vector<CaseCheck> cases;      // the same order
    ext tolerance = kCheckTolerance;
    bool ok() const;
};

// Runs the tab's formulas (with nothing rounded and as the tab rounds), builds
// the frame of every computed case, of the case that stopped the core because
// its load lies beyond mid-span and of the ticked cases after it (their loads
// read by running the formulas again without the cases that stopped them),
// and compares.
TabCheck checkTab(FrameKind kind, const CalcInput& input, ext young = kSteelYoung);

// The same from sheets already computed: `exact` with nothing rounded,
// `panels` as the tab shows them, `computed` the cases that ran, and the
// cases to solve by stiffness alone.
struct OutsideCase {
    LoadCase loads;
    std::string error;         // the core's message
    FrameSheet sheet;          // the run that read the case's inputs (the lengths of its slots)
    bool notComputed = false;  // false: beyond the formulas' range; true: the core stopped before it
};
TabCheck checkSheets(FrameKind kind, int setting, const FrameSheet& exact, const FrameSheet& panels,
                     const std::array<bool, 6>& computed, ext young = kSteelYoung,
                     const std::vector<OutsideCase>& outside = {});

}  // namespace honegumi::mech
