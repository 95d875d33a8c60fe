// One description of a frame as the mechanics see it: the nodes of the kind
// and setting with their coordinates, the members between them in travel
// order, each member's second moment of area, the supports and the loads of
// every load case. Statics, the stiffness solution, the displacements and the
// drawings all read this description; none of them keeps geometry of its own.
//
// Units: lengths m, forces kN, distributed loads kN/m, second moments of area
// cm⁴. Coordinates count from node a, x to the right, y up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine.h"
#include "extended.h"

namespace honegumi::mech {

enum class Support { Free, Pinned, Fixed };

struct Node {
    char name = 'a';  // 'a', 'b', 'c', 'd', 'e' as the tab's sketch letters them
    ext x = 0, y = 0;
    Support support = Support::Free;
};

// A member from node `from` to node `to` (indexes into FrameModel::nodes), in
// travel order. A straight member runs on the chord. A parabolic member (the
// arch) follows y = y0 + (4 rise / span²) · (x − x0)(x0 + span − x) between
// its end nodes at equal height y0, with I = inertia / cos φ at a point whose
// tangent makes the angle φ with the horizontal.
struct Member {
    int from = 0, to = 1;
    ext inertia = 0;  // cm⁴ (Ig or Ic of the tab)
    bool parabolic = false;
    ext rise = 0;  // only for a parabolic member: the parabola's full
                   // rise over the chord between the member's ends
};

// How a distributed load's intensity is measured.
enum class Per {
    Horizontal,  // per metre of horizontal projection (vertical roof loads)
    Vertical,    // per metre of vertical projection (wind on columns)
    Length,      // per metre along the member
};

// A load on one member. Positions are parameters along the member from its
// `from` end: for a straight member the fraction of its chord, for a
// parabolic member the fraction of its horizontal span. A point load has
// t0 == t1; a distributed load runs from t0 to t1 (t0 < t1) with a uniform
// intensity. Components are global: fx to the right, fy up (a roof load
// downward has fy < 0).
struct Load {
    int member = 0;
    ext t0 = 0, t1 = 0;
    ext fx = 0, fy = 0;         // kN for a point load, kN/m for a distributed one
    Per per = Per::Horizontal;  // distributed loads only
    bool point() const { return t0 == t1; }
};

// Reactions at a support as the formulas give them: v upward, h to the
// right (toward the far support), m positive when the inside of the frame is
// in tension (0 at a pinned support).
struct Reaction {
    ext v = 0, h = 0, m = 0;
};

// A moment that the formulas give at a node (or at a mark, the arch's
// crown), named as the tab names it.
struct NodeMoment {
    int node = -1;       // index into FrameModel::nodes, or -1
    int mark = -1;       // index into FrameModel::marks when node is -1
    std::string symbol;  // "Mb", "Me", ...
    ext value = 0;
};

struct LoadCase {
    int number = 1;  // 1..6 as on the tab
    std::vector<Load> loads;
    // The formulas' values of the case: the reactions at the first support
    // (where statics starts), those at the last support and the node
    // moments they give (what statics is checked against).
    Reaction first{}, last{};
    std::vector<NodeMoment> nodeMoments{};
};

// A named point inside a member: the arch's crown e, which the parabola
// passes without a joint.
struct Mark {
    char name = 'e';
    int member = 0;
    ext t = ext(0.5);
};

struct FrameModel {
    std::vector<Node> nodes;      // a first; the last support ends the travel
    std::vector<Member> members;  // in travel order from a
    std::vector<LoadCase> cases;  // the cases the model was built for
    std::vector<Mark> marks;      // named points inside members
};

// The frame of a kind and setting with the loads of the cases marked in
// `cases` (1..6 at index 0..5), read from a sheet. The sheet is taken as it
// stands: pass the formula values before the results are rounded
// (calculateUnrounded) so that statics continues the formulas exactly.
FrameModel buildFrameModel(FrameKind kind, int setting, const FrameSheet& sheet, const std::array<bool, 6>& cases);

// The node's index by its letter, or -1.
int nodeIndex(const FrameModel& model, char name);

}  // namespace honegumi::mech
