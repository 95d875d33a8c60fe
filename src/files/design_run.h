// The member design of a project, the way the window and every command
// take: the tab's input, its combinations with their terms and the design
// file's settings give the check (断面検定), and with a series for each
// group the selection (自動選定). No window toolkit here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design_file.h"
#include "engine.h"
#include "member_design.h"
#include "section_selection.h"
#include "extended.h"

namespace honegumi::files {

// Ig or Ic differing from its section's Ix by more than this (relative)
// marks the check provisional: the forces do not belong to the sections.
inline constexpr double kInertiaTolerance = 0.005;

struct DesignRun {
    mech::MemberDesign design;
    // The tab's Ig or Ic is not the chosen section's Ix (within 0.5 %): the
    // check stands, marked provisional ("断面と Ig・Ic が一致しません").
    bool provisional = false;
    std::optional<std::string> error;  // the calculation's error, as the tab shows it
    CalcInput input;                   // what was computed (with --apply, the sections' Ix as Ig and Ic)
};

inline constexpr const char* kProvisionalText = "断面と Ig・Ic が一致しません";

// Terms of the combinations: the given ones, else each combination's own
// (mech::termOf: the one chosen, else by the name, 長期… is 長期).
std::vector<mech::Term> combinationTerms(const mech::CombinationList& list, const std::vector<mech::Term>& given = {});

// Whether the input's Ig and Ic are the sections' Ix within kInertiaTolerance.
bool inertiasMatch(FrameKind kind, const CalcInput& in, const DesignFile& d);

// The check of the tab's input. With `apply` the sections' Ix are written
// into Ig and Ic first ("Ig・Ic に反映" for this run only).
DesignRun runDesign(FrameKind kind, const CalcInput& in, const mech::CombinationList& list,
                    const std::vector<mech::Term>& terms, const DesignFile& d, ext young, bool apply = false);

// The lightest passing pairs of the groups' series (the design file's, or
// the given ones), the grades, lengths, method and limits of the file.
std::vector<mech::SelectionCandidate> runSelection(FrameKind kind, const CalcInput& in,
                                                   const mech::CombinationList& list,
                                                   const std::vector<mech::Term>& terms, const DesignFile& d, ext young,
                                                   size_t count = 5);

}  // namespace honegumi::files
