// The one way from a project to its results, taken by the window and by
// every command: the calculation input of a project's sheet, and the runs
// that start from it (the formulas, the stress diagrams, the stiffness check
// with the displacements, the load combinations). No window toolkit: the
// commands that need no Qt (calc, check, combos) use it as the window does.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "combinations.h"
#include "engine.h"
#include "forces.h"
#include "formula_check.h"
#include "project.h"
#include "sheet.h"
#include "superpose.h"
#include "extended.h"

namespace honegumi::files {

// The input of a calculation of a sheet as the tab holds it after Open: the
// field texts of the sheet's slots under the setting, the setting item (-1
// for the arch and the irregular portal, which have no setting group, as the
// tab reports it) and the ticks of the load cases.
CalcInput projectInput(FrameKind kind, int setting, const FrameSheet& sheet, const std::array<bool, 6>& ticked);
CalcInput projectInput(const ProjectState& state);
// The same into `in`, whose field nodes are kept when they already have the
// names (the next file of the same kind and setting in a run over many).
void projectInputInto(const ProjectState& state, CalcInput& in);

// The formulas on the sheet as loaded: the sheet is the project's, written
// over by the calculation; the panels' texts and the error as the tab shows them.
CalcOutput runFormulas(const ProjectState& state, const CalcInput& in, FrameSheet& sheet);

// The stress diagrams of the computed cases, before rounding.
mech::TabDiagrams runDiagrams(FrameKind kind, const CalcInput& in);

// The stiffness check of every ticked case (the case whose load lies beyond
// mid-span, which the formulas refuse, and the ticked cases after it, which
// the core never reaches, solved by stiffness alone), with
// Young's modulus young (N/mm²) for the displacements.
mech::TabCheck runCheck(FrameKind kind, const CalcInput& in, ext young);

// runCheck kept to the cases the formulas computed, as the tab shows them
// (a case the formulas refuse, and the cases by stiffness after it, stay out).
mech::TabCheck runComputedCheck(FrameKind kind, const CalcInput& in, ext young);

// The results of the load combinations, and the calculation's error as the
// tab shows it.
struct CombinationRun {
    mech::CombinationTable table;
    std::optional<std::string> error;
};
CombinationRun runCombinations(FrameKind kind, const CalcInput& in, const mech::CombinationList& list);

}  // namespace honegumi::files
