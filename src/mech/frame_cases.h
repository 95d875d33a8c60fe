// The computed load cases of a tab as superposition needs them: the frame
// model of the kind and setting, and for every ticked case that computed its
// reactions and internal forces before rounding.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine.h"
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

// computeFrameCases, then combine.
CombinationTable combinationTable(FrameKind kind, const CalcInput& input, const CombinationList& list);

}  // namespace honegumi::mech
