// The check of a frame's members (断面検定) under its load combinations:
// every member in its group (柱 the columns, 梁 the girder, the rafters or
// the arch) with the group's section and grade, cut into segments no longer
// than its lateral bracing lb, and checked at the places of each complete
// combination's summed internal forces (sample points, load points, the
// extremes and the segment ends) against the allowable stresses of the
// combination's term. No window toolkit here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "allowable.h"
#include "combinations.h"
#include "frame_model.h"
#include "sections.h"
#include "extended.h"

namespace honegumi::mech {

// A member of the design: the model's member with its group and length.
struct DesignMember {
    std::string name;  // its node letters in travel order, "ab"
    int member = 0;    // index into FrameModel::members
    MemberGroup group = MemberGroup::Column;
    ext length = 0;  // m, along the member (the arc of a parabola)
};
// The columns are the members whose chord is steeper than 45°; the rest
// (girder, rafters, arch, the lean-to's girder) form the 梁 group.
std::vector<DesignMember> designMembers(const FrameModel& model);

struct GroupDesign {
    Section section;
    std::string material = "SS400";
};

// A length given for one member by its name ("bc"), in metres.
struct MemberLength {
    std::string member;
    double metres = 0;
};

struct DesignSettings {
    GroupDesign column, girder;
    std::vector<MemberLength> lk, lb;  // members not listed: their own length
    FbMethod method = FbMethod::Traditional;
    double deflectionLimit = 300;  // the girder's deflection at most span / this
    double driftLimit = 200;       // the column tops' drift at most height / this
};

// The governing place of one member under one combination.
struct MemberResult {
    std::string combination;
    Term term = Term::Long;
    ext fc = 0, ft = 0, fs = 0;  // N/mm², of the term
    ext ratio = 0;               // the largest of the checks
    std::string check;           // "圧縮+曲げ", "曲げ−圧縮", "引張+曲げ", "曲げ−引張", "せん断"
    ext x = 0, y = 0;            // the place, m from node a
    ext N = 0, M = 0, Q = 0;     // kN (tension positive), kNm, kN there
    ext fb = 0, C = 1;           // of the segment at that place (term's fb)
    // What the report writes out: the stresses at the place and the
    // segment's end moments.
    ext sigmaAxial = 0, sigmaB = 0, tau = 0;
    ext m1 = 0, m2 = 0;
    ext segment = 0;             // m, the length of that segment between braces
    bool insideExceeds = false;  // a moment inside the segment exceeds M1 (C = 1)
};

struct MemberCheck {
    DesignMember member;
    Section section;  // the group's
    std::string material;
    double F = 0;
    ext lk = 0, lb = 0;  // m
    ext lambda = 0;      // lk / i of the weaker axis
    ext Lambda = 0;
    std::vector<MemberResult> results;  // one per complete combination, in list order
    WidthThickness widthThickness;
};

// The girder's deflection at mid-span relative to its ends under a 長期
// combination, against span / deflectionLimit.
struct DeflectionCheck {
    std::string combination;
    std::string member;  // the girder member at mid-span, "bc"
    ext delta = 0;       // mm, down negative
    ext span = 0;        // m
    ext ratio = 0;       // |δ| / l
    ext limit = 0;       // 1 / deflectionLimit
    bool ok = true;
};

// A column top's drift angle under a 短期 combination, against
// 1 / driftLimit.
struct DriftCheck {
    std::string combination;
    char node = 'b';
    ext delta = 0;   // mm, to the right
    ext height = 0;  // m
    ext ratio = 0;   // |δ| / h
    ext limit = 0;
    bool ok = true;
};

struct MemberDesign {
    std::vector<MemberCheck> members;
    std::vector<DeflectionCheck> deflection;
    std::vector<DriftCheck> drift;
    bool pass = true;                  // every ratio and width–thickness within its limit
    std::optional<std::string> error;  // a grade that is not known, a section without properties
};

// The members of the model under the complete combinations of the list
// (those whose cases are all among the model's cases); terms[i] belongs to
// list[i] (missing terms: the combination's own, termOf). The deflection and the drift
// come from a stiffness solution of the combinations with Young's modulus
// `young` (N/mm²) and the model's second moments of area.
MemberDesign checkMembers(const FrameModel& model, const CombinationList& list, const std::vector<Term>& terms,
                          const DesignSettings& settings, ext young = kSteelE);

}  // namespace honegumi::mech
