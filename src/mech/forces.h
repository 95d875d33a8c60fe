// Internal forces by statics along the frame: starting at the first support
// with the formulas' reactions there, every load met on the way is added, so
// that the bending moment M, the shear Q and the axial force N follow at any
// point of any member in closed form.
//
// Sign conventions: M positive when the inside of the frame is in tension
// (the side to the right of the direction of travel a → b → …); Q = dM/ds
// along the direction of travel; N positive in tension.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame_model.h"
#include "inline_array.h"
#include "extended.h"

namespace honegumi::mech {

struct Forces {
    ext m = 0, q = 0, n = 0;
};

struct Point {
    ext x = 0, y = 0;
};

// The point of a member at the parameter t (see Load), and the unit tangent
// there in the direction of travel.
Point pointOn(const FrameModel& model, int member, ext t);
Point tangentOn(const FrameModel& model, int member, ext t);

// The largest and smallest moment of a member with its place.
struct Extreme {
    int member = 0;
    ext t = 0;
    Point at;
    ext m = 0;
};

// A sample holds output values: the statics runs in extended precision and
// each value is rounded once when it is stored. Plain records, so that the
// arrays of samples are cleared as plain memory: value-initialise one
// (Sample{}) for zeros.
struct SamplePoint {
    double x, y;
    operator Point() const { return {x, y}; }
};
struct SampleForces {
    double m, q, n;
    operator Forces() const { return {m, q, n}; }
};
struct Sample {
    double t;
    SamplePoint at;
    SampleForces f;
};

struct CaseDiagram;
class SampleGrid;
struct MemberGrid;

// A case's residual above this is reported as inconsistent.
HQ_XCONST ext kInconsistentClosure = HQ_X(1e-3);

class Statics {
public:
    Statics(const FrameModel& model, const LoadCase& loadCase);

    // The forces at (member, t). A point load at t itself is not yet passed
    // (Q and N just before it), except at t = 0, where the loads at the
    // member's start are passed; M is continuous either way. With `passed`
    // the loads at t count as well (Q and N just after them).
    Forces at(int member, ext t, bool passed = false) const;
    // M and Q of at(member, t) alone, to the same bits, without the rest.
    ext momentAt(int member, ext t) const;
    ext shearAt(int member, ext t) const;
    // The member's unit tangent at t (the same in every case of the model),
    // and shearAt with that tangent given: its bits without computing it.
    Point tangentAt(int member, ext t) const;
    ext shearAlong(int member, ext t, Point tangent) const;

    // The point of the member at t with the forces there (as at()).
    void sample(int member, ext t, Point& at, Forces& f) const;

    // The moment at a node (at the first support: its own moment).
    ext nodeMoment(int node) const;

    // The reactions the far support must give so that the frame is in
    // equilibrium: v upward, h to the right, m the moment there.
    Reaction lastReaction() const;

    // The largest and smallest M of the member, where Q = 0 under a
    // distributed load, at a load point or at an end; when both are the same
    // point, one entry.
    const std::vector<Extreme>& extremes(int member) const;

    // The largest |M| of the whole frame.
    ext largestMoment() const;

    // What differences of the case are measured against: the largest |M|,
    // but at least a thousandth of the largest force (reaction or load)
    // times the frame's extent, so that a case carried by axial forces
    // alone (the lean-to's load at the knee) is not measured by roundoff.
    ext momentScale() const;

    // The larger of the frame's width and height.
    ext extent() const;

    // The largest difference between statics and the formulas' own values
    // (node moments; V, H and, on a fixed base, M at the far support; the
    // forces' differences in kN taken as moments over a lever of 1 m),
    // relative to momentScale().
    ext closure() const;

    const FrameModel& model() const { return model_; }
    const LoadCase& loadCase() const { return case_; }

private:
    friend CaseDiagram diagramOf(const FrameModel& model, const LoadCase& loadCase, const SampleGrid& grid);

    // The private records below have no member initializers, so that their
    // arrays are cleared as plain memory: extended values are costly to
    // store one by one.
    //
    // The resultant of the forces met so far and their moment about node a:
    // M at (x, y) is ma + x·ry − y·rx − c (coordinates from node a).
    struct State {
        ext rx, ry, c;
    };
    void addLoad(State& s, const Load& load, ext upTo) const;
    State stateAt(int member, ext t, bool passed) const;
    std::vector<Extreme> findExtremes(int member) const;
    // With a grid of the model: the members' lengths and directions from it.
    Statics(const FrameModel& model, const LoadCase& loadCase, const SampleGrid* grid);
    // Each member's start and chord, its length and unit vector.
    struct Geometry {
        ext ax, ay, dx, dy, len, ux, uy, rise;
        bool parabolic;
    };
    Point point(int member, ext t) const;
    Point tangent(int member, ext t) const;
    // The loads of a member, with the intensity share of a distributed load
    // per unit of the parameter; `whole` is the full contribution of a point
    // load, and of a distributed load up to its end (computed as the partial
    // one would be there, so that both give the same bits).
    struct Prepared {
        const Load* load;
        ext share;
        State whole;
    };
    // The state, forces and place just past a break point of a member (its
    // loads there passed; at t = 1 not passed), found on first use: the
    // extremes and the samples start their pieces there.
    struct Passed {
        State s;
        ext m, q, n, x, y;
        bool known;
    };
    // One entry per member: geometry, the state at its start (loads at t = 0
    // not yet passed), its loads, prepared_[first, first + count), and its
    // break points in order, breaks_[firstBreak, firstBreak + breakCount)
    // (the ends, point loads and the ends of distributed loads), with
    // passed_ beside them.
    struct MemberData {
        Geometry geo;
        State start;
        int first, count;
        int firstBreak, breakCount;
    };
    InlineArray<ext, 48> breaks_;
    mutable InlineArray<Passed, 48> passed_;
    // The break point b of a member (0 its start, breakCount − 1 its end).
    const Passed& passedAt(int member, int b) const;
    Forces forcesAt(int member, ext t, bool passed) const;
    Forces passedForces(int member, int b) const;
    bool pointLoadAt(const MemberData& md, ext t) const;
    void forcesFrom(int member, ext t, const State& s, Passed& out) const;
    InlineArray<MemberData, 8> members_;
    InlineArray<Prepared, 24> prepared_;
    void addPart(State& s, const Prepared& p, ext upTo) const;
    State piece(const Geometry& g, const Load& load, ext share, ext u0, ext u1) const;
    // Every sample of a member (the grid's places) into out.
    void sampleMember(int member, const MemberGrid& grid, std::vector<Sample>& out) const;
    mutable std::vector<std::vector<Extreme>> extremes_;  // found on first use
    mutable ext largest_ = -1;
    mutable ext scale_ = -1;
    mutable ext extent_ = -1;

    const FrameModel& model_;
    const LoadCase& case_;
    Point origin_;
    State end_;  // after every load
};

// The samples that the diagrams and the JSON output use: 21 points equally
// spaced along a straight member, 41 along a parabolic one (equally spaced
// in x), ends included.
int sampleCount(const Member& member);

// The larger of a frame's width and height (see Statics::extent()).
ext frameExtent(const FrameModel& model);

struct MemberDiagram {
    int member = 0;
    std::vector<Sample> samples;
    std::vector<Extreme> extremes;
};

struct CaseDiagram {
    int number = 1;
    ext closure = 0;
    bool consistent = true;
    ext largestMoment = 0;
    std::vector<MemberDiagram> members;
};

// One case of a model, sampled for drawing and output.
CaseDiagram diagramOf(const FrameModel& model, const LoadCase& loadCase);
// The same at the places of a grid of this model (see sample_grid.h).
CaseDiagram diagramOf(const FrameModel& model, const LoadCase& loadCase, const SampleGrid& grid);
// Every case of a model in its order, the sample places found once.
std::vector<CaseDiagram> diagramsOf(const FrameModel& model);

// Every computed case of a tab: the formulas run with the results unrounded
// (derived values rounded as the tab rounds them), the frame built from that
// sheet, and each case sampled. A case stopped by an error, or not ticked, is
// left out.
struct TabDiagrams {
    FrameModel model;
    std::vector<CaseDiagram> cases;
    std::optional<std::string> error;
};
TabDiagrams tabDiagrams(FrameKind kind, const CalcInput& input);

}  // namespace honegumi::mech
