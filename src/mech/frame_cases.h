// The computed load cases of a tab as superposition needs them: the frame
// model of the kind and setting, and for every ticked case that computed its
// reactions and internal forces before rounding.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "forces.h"
#include "frame_model.h"
#include "superpose.h"

namespace honegumi::mech {

struct FrameCases {
    FrameModel model;
    std::vector<CaseForces> cases;     // the computed cases, in case order
    std::optional<std::string> error;  // the calculation's error, as the tab shows it
};

// Runs the kind's formulas on the tab's inputs (no sheet is touched) with
// the results unrounded, the derived values rounded as the tab rounds them
// (Rounding::None rounds nothing, for checks against an exact analysis), and
// collects the computed cases.
FrameCases computeFrameCases(FrameKind kind, const CalcInput& input, Rounding mode = Rounding::DerivedOnly);

// The loads of a combination as one case of the model: every load of the
// cases taking part scaled by its factor, and the formulas' reactions and
// node moments summed the same way. Statics of this case is the sum of the
// cases' internal forces. The cases the combination uses must be in the
// model (see missingCases).
LoadCase combinedCase(const FrameModel& model, const Combination& c);

// The diagrams of a combination as a tab with one case, numbered 1; no case
// when the combination is incomplete (`missing` gets the missing cases).
TabDiagrams combinationDiagrams(const TabDiagrams& tab, const Combination& c, std::vector<int>* missing = nullptr);

// computeFrameCases, then combine.
CombinationTable combinationTable(FrameKind kind, const CalcInput& input, const CombinationList& list);

}  // namespace honegumi::mech
