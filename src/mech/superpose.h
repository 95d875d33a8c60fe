// Superposition of the computed load cases of a frame under load
// combinations: the reactions at the supports, the moment at every node and
// the largest and smallest moment along each member, each from the cases'
// values before rounding. The member extremes come from the summed internal
// forces (where the summed shear vanishes, at a load point or at an end),
// not from the cases' own extremes, which stand at different places.
//
// Signs as the panels write them: V up, H to the right (so Ha = -Hd under a
// roof load), M positive when the inside of the frame is in tension.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combinations.h"
#include "extended.h"
#include "frame_model.h"
#include "value_memo.h"

namespace honegumi::mech {

class Statics;

// One member's internal forces in one case, as functions of the member's
// parameter t (0 at its `from` node, 1 at its `to` node; the fraction of the
// chord, or of the span for a parabolic member).
struct MemberCurve {
    std::function<ext(ext t)> moment;
    // The shear Q = dM/ds (s along the member in the direction of travel);
    // only its sign and its zeros matter here.
    std::function<ext(ext t)> shear;
    // Parameters strictly inside (0, 1) where the curve has a kink or the
    // load changes: point loads, the ends of distributed loads.
    std::vector<ext> breaks;
    // Where the moment is a polynomial in t between the breaks: its degree
    // less one, the degree of dM/dt (1 on a straight member under uniform
    // loads, 3 on a parabola under loads per horizontal or vertical
    // projection that do not cross its crown; -1: not known), with the
    // member's chord and rise, which give ds/dt (Q = dM/dt / (ds/dt)), and
    // a bound of the rounding of Q's values (kN). The search evaluates such
    // curves only where the sign of their sum is in doubt, with the same
    // results as where it evaluates everywhere.
    int slopeDegree = -1;
    ext dx = 0, dy = 0, rise = 0;
    ext shearNoise = 0;
    // The statics of a frame's case and the member, where the curve is read
    // from them (the functions above give the same values, through two calls
    // more); null for a curve given by its functions alone.
    const Statics* statics = nullptr;
    int member = 0;
    // What the member's curves share in every case, kept by whoever asks
    // them again (the combinations): ds/dt along the parabola by t, on a
    // chord its one value (negative until known), and the pieces the
    // searches have placed, with their samples and the cases' shears there.
    struct Pieces;
    struct Shared {
        Shared();
        ~Shared();
        ValueMemo<64> along;
        ext chord = -1;
        std::unique_ptr<Pieces> pieces;
    };
    // Values already computed, kept by whoever asks the same places again
    // (the combinations ask the same cases at the same places); null: none.
    // The index is the case's place among the member's curves (0..5), by
    // which the pieces keep the curve's shears; -1: none. Without `shared`
    // ds/dt and the pieces are computed at each search.
    struct Memo {
        ValueMemo<32> moments, shears;
        Shared* shared = nullptr;
        int index = -1;
    };
    Memo* memo = nullptr;
    ext momentAt(ext t) const {
        ext v;
        if (memo && memo->moments.find(t, v)) return v;
        return computedMoment(t);
    }
    // With `remembered` false the memo is neither searched nor filled (a
    // place that no other combination asks).
    ext shearAt(ext t, bool remembered = true) const {
        ext v;
        if (memo && remembered && memo->shears.find(t, v)) return v;
        return computedShear(t, remembered);
    }

private:
    // The value computed, and kept in the memo.
    ext computedMoment(ext t) const;
    ext computedShear(ext t, bool remembered) const;
};

// What superposition needs of one computed case.
struct CaseForces {
    int number = 1;  // 1..6
    // Per support node of the model, in node order: V (up), H (to the right)
    // in kN; the base moment is the member's M at the support.
    std::vector<std::array<ext, 2>> reactions;
    std::vector<MemberCurve> members;  // one per model member, in travel order
};

enum class RowKind { Reaction, NodeMoment, MemberMax, MemberMin };

struct ResultRow {
    std::string symbol;  // "Va", "Ha", "Ma", "Mb", ..., "Mmax(a-b)", "Mmin(a-b)"
    std::string unit;    // "kN", "kNm"
    RowKind kind = RowKind::Reaction;
    int node = -1;    // model node of a reaction or node moment
    int mark = -1;    // model mark of a moment inside a member (the arch's crown), node -1 then
    int member = -1;  // model member of an extreme
};

// The rows of a model: V and H (and M on a fixed base) of each support in
// node order, the moment of every other node and mark (the arch's crown) in
// travel order, then the largest and smallest moment of each member in
// travel order.
std::vector<ResultRow> resultRows(const FrameModel& model);

struct Cell {
    double value = 0;
    // Where a member extreme stands: s from the member's first node (m,
    // along the member; along the span for a parabolic member) and x, y
    // from node a. Zero for the other rows.
    double s = 0, x = 0, y = 0;
};

struct CombinationColumn {
    std::string name;
    std::vector<int> missing;  // cases used but not computed: no values then
    std::vector<Cell> cells;   // one per row; all zero while incomplete
    bool complete() const { return missing.empty(); }
};

struct EnvelopeCell {
    bool any = false;  // false when no combination is complete
    Cell max, min;
    int maxBy = -1, minBy = -1;  // the combinations (column indexes) that give them
};

struct CombinationTable {
    std::vector<ResultRow> rows;
    std::vector<CombinationColumn> columns;
    std::vector<EnvelopeCell> envelope;  // per row, over the complete combinations
};

// The cases must belong to the model (one curve per member, one reaction
// pair per support); cases not in the list count as not computed.
CombinationTable combine(const FrameModel& model, const std::vector<CaseForces>& cases,
                         const CombinationList& combinations);

// The largest and smallest value of sum_i f_i M_i(t) over t in [0, 1], with
// their parameters, where M_i are the curves of one member in the cases.
struct CurveExtremes {
    ext max = 0, min = 0;
    ext tMax = 0, tMin = 0;
};
CurveExtremes summedExtremes(const std::vector<const MemberCurve*>& curves, const std::vector<ext>& factors);

// The s of a point of a member at parameter t, as Cell::s defines it.
ext memberDistance(const FrameModel& model, int member, ext t);

}  // namespace honegumi::mech
