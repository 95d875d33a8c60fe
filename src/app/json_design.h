// The member design as JSON: `calc --json`'s "design" and `design --json`,
// and the selection's candidates (`design --select --json`). Every number
// unrounded, in the units of the check (cm units for the properties, kg/m,
// N/mm², m, kN, kNm).
#pragma once

#include <string>
#include <vector>

#include "member_design.h"
#include "section_selection.h"

namespace honegumi {

// {"method", "pass", "provisional", "members": [...], "deflection": [...],
// "drift": [...], "widthThickness": [...]}; `indent` is the indentation of
// the object's own line.
std::string jsonDesign(const mech::MemberDesign& d, mech::FbMethod method, bool provisional,
                       const std::string& indent = "  ");

// {"candidates": [{"girder", "column", "weight", "maxRatio"}, ...]}, lightest first.
std::string jsonSelection(const std::vector<mech::SelectionCandidate>& candidates);

}  // namespace honegumi
