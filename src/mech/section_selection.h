// 自動選定: the lightest pairs of catalogue sections (girder, columns) for
// which a frame passes every check. Each pair is tried with its own second
// moments of area as the tab's Ig and Ic, so that the forces, the
// deflection and the drift belong to the pair. No window toolkit here.
#pragma once

#include <string>
#include <vector>

#include "engine.h"
#include "member_design.h"
#include "extended.h"

namespace honegumi::mech {

// The tab's fields of Ig and Ic (the girder's and the columns' second moment
// of area, cm⁴).
struct InertiaFields {
    const char* girder;
    const char* column;
};
InertiaFields inertiaFields(FrameKind kind);

// The text written into the Ig and Ic fields for a section's Ix: cm⁴ to one
// decimal, as "Ig・Ic に反映" writes it.
std::string inertiaText(double ix);

// The tab's input with the sections' Ix as Ig and Ic.
CalcInput withSections(FrameKind kind, const CalcInput& input, const Section& girder, const Section& column);

struct SelectionRequest {
    FrameKind kind = FrameKind::Portal;
    CalcInput input;  // the tab's input (its Ig and Ic are replaced)
    CombinationList combinations;
    std::vector<Term> terms;  // per combination (defaultTerm where missing)
    Series girderSeries = Series::HNarrow, columnSeries = Series::HWide;
    DesignSettings settings;  // grades, lk, lb, method and limits (its sections are replaced)
    ext young = kSteelE;
    size_t count = 5;  // how many pairs to list
};

struct SelectionCandidate {
    Section girder, column;
    double weight = 0;    // kg: w × the members' lengths
    double maxRatio = 0;  // the largest 検定比 (deflection, drift and width–thickness as value / limit)
};

// The `count` lightest passing pairs, lightest first (equal weights by
// name); fewer when fewer pass, none when the frame cannot be computed.
std::vector<SelectionCandidate> selectSections(const SelectionRequest& request);

// The largest ratio of a design, with the deflection, the drift and the
// width–thickness ratios as value / limit.
double largestRatio(const MemberDesign& d);

}  // namespace honegumi::mech
