#include "project_run.h"

#include <vector>

#include "frame_cases.h"
#include "extended.h"

namespace honegumi::files {

namespace {

int settingItem(FrameKind kind, int setting) { return kindInfo(kind).settingGroup ? setting : -1; }

}  // namespace

CalcInput projectInput(FrameKind kind, int setting, const FrameSheet& sheet, const std::array<bool, 6>& ticked) {
    CalcInput in;
    fieldTextsInto(kind, setting, sheet, in.fields);
    in.setting = settingItem(kind, setting);
    in.ticked = ticked;
    return in;
}

CalcInput projectInput(const ProjectState& state) {
    return projectInput(state.kind, state.setting, state.sheet, state.ticked);
}

void projectInputInto(const ProjectState& state, CalcInput& in) {
    fieldTextsInto(state.kind, state.setting, state.sheet, in.fields);
    in.setting = settingItem(state.kind, state.setting);
    in.ticked = state.ticked;
}

CalcOutput runFormulas(const ProjectState& state, const CalcInput& in, FrameSheet& sheet) {
    sheet = state.sheet;
    return calculate(state.kind, sheet, in);
}

mech::TabDiagrams runDiagrams(FrameKind kind, const CalcInput& in) { return mech::tabDiagrams(kind, in); }

mech::TabCheck runCheck(FrameKind kind, const CalcInput& in, ext young) { return mech::checkTab(kind, in, young); }

mech::TabCheck runComputedCheck(FrameKind kind, const CalcInput& in, ext young) {
    mech::TabCheck check = mech::checkTab(kind, in, young);
    const std::array<bool, 6> computed = calculateUnrounded(kind, in, Rounding::None).computed;
    std::vector<mech::CaseCheck> kept;
    std::vector<mech::CaseSolution> solved;
    for (size_t c = 0; c < check.cases.size(); ++c)
        if (computed[static_cast<size_t>(check.cases[c].number - 1)] && !check.cases[c].byStiffness()) {
            kept.push_back(check.cases[c]);
            solved.push_back(check.solution.cases[c]);
        }
    check.cases = kept;
    check.solution.cases = solved;
    return check;
}

CombinationRun runCombinations(FrameKind kind, const CalcInput& in, const mech::CombinationList& list) {
    const mech::FrameCases fc = mech::computeFrameCases(kind, in);
    return {mech::combine(fc.model, fc.cases, list), fc.error};
}

}  // namespace honegumi::files
