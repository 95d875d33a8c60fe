// A direct-stiffness solution of a FrameModel, independent of the closed-form
// formulas: linear elastic, bending deformation only. The members are
// inextensible (their axial degrees of freedom are eliminated by constraints,
// so no axial stiffness enters the solution), the nodes are rigid joints and
// the supports pinned or fixed as the model says.
//
// A straight member is one beam element. A parabolic member (the arch) is
// one curved element in mixed form: its flexibility and its loads' motion of
// its end, integrated exactly on the parabola with I = Ig / cos φ, enter as
// compatibility equations with the end forces as unknowns. No polygon, so
// that short loaded parts, loads next to an end or a flat arch cost no
// accuracy and no answer depends on Young's modulus beyond rounding. The
// moments, shears and axial forces along a member follow by statics from
// the member's start forces with the loads on the true member (the
// parabola itself for the arch), and the displacements by integrating the
// curvature M / EI along it.
//
// Units: lengths m, loads kN and kN/m, second moments of area cm⁴, Young's
// modulus N/mm². Results: forces kN, moments kNm, displacements mm,
// rotations rad (counter-clockwise positive).
//
// Sign conventions: M is positive when the side of the member to the right
// of the travel direction is in tension (the inside of the frame for the
// travel a → b → ... → d); Q = dM/ds along the travel; N positive in
// tension. Reactions are the forces the supports exert on the frame, in
// global components: fx to the right, fy up, mz counter-clockwise.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame_model.h"
#include "member_path.h"
#include "extended.h"

namespace honegumi::mech {

inline HQ_XCONST ext kSteelYoung = ext(205000.0);  // N/mm²
// The moduli the program accepts, N/mm²: from soft plastics to well beyond
// any structural material; outside, a value is a typing error, and one
// near zero would overflow the displacements.
inline constexpr double kYoungMin = 1, kYoungMax = 1e7;
inline bool plausibleYoung(double v) { return v >= kYoungMin && v <= kYoungMax; }

struct StiffnessOptions {
    ext young = kSteelYoung;  // N/mm²
};

// The motion of a point: ux to the right and uy up in mm, rz in rad.
struct Motion {
    ext ux = 0, uy = 0, rz = 0;
};

// The forces the supports exert on the frame at one supported node.
struct SupportForce {
    int node = 0;                // index into FrameModel::nodes
    ext fx = 0, fy = 0, mz = 0;  // kN, kN, kNm (mz 0 on a pinned support)
};

// Internal forces and motion at one point of a member.
struct MemberPoint {
    ext t = 0;                // parameter along the member (as in Load)
    ext x = 0, y = 0;         // position, m
    ext M = 0, Q = 0, N = 0;  // kNm, kN, kN
    Motion motion;            // mm, mm, rad
    // Displacement perpendicular to the member's chord, measured from the
    // straight line between the displaced ends (the member's own bending),
    // positive to the left of the travel direction; mm.
    ext deflection = 0;
};

// The largest deflection of a member (largest |deflection|) and where it is.
struct DeflectionPeak {
    ext t = 0, x = 0, y = 0;
    ext value = 0;  // mm, signed as MemberPoint::deflection
};

// The solution of one load case.
class CaseSolution {
public:
    int number = 0;                       // the LoadCase's number
    std::vector<Motion> nodes;            // per FrameModel node
    std::vector<SupportForce> reactions;  // per supported node, in node order

    // The internal forces and motion at parameter t of member m (t is
    // clamped to [0, 1]).
    MemberPoint at(int member, ext t) const;
    ext moment(int member, ext t) const;            // M alone, cheaper than at()
    MemberPoint forcesAt(int member, ext t) const;  // M, Q, N and the place, no motion
    // The member's largest deflection, searched exactly between the points
    // where loads start, end or act.
    DeflectionPeak largestDeflection(int member) const;
    // `count` points equally spaced in t, ends included (count >= 2).
    std::vector<MemberPoint> shape(int member, int count) const;

    // What at() needs: the state at each member's start, filled by the solver.
    struct MemberStart {
        ext fx = 0, fy = 0, m = 0;  // forces on the member at its start, kN / kNm
        Motion motion;              // mm, mm, rad
    };
    std::vector<MemberStart> starts;
    std::shared_ptr<const FrameModel> model;  // a copy of the model solved, shared by the cases
    ext young = kSteelYoung;
    int loadCase = 0;  // index into model->cases
};

// M, Q and N along one member of a solved case, set up once for many
// points (the same values as CaseSolution::moment and forcesAt, which use
// it): the member's path and loads are read once, and what does not vary
// along a straight member (a load's measure, a point load's place, the
// tangent) is computed once.
class MemberStatics {
public:
    MemberStatics(const CaseSolution& solution, int member);
    MemberStatics(const MemberStatics&) = delete;
    MemberStatics& operator=(const MemberStatics&) = delete;

    ext moment(ext t) const;          // t clamped to [0, 1]
    MemberPoint forces(ext t) const;  // M, Q, N and the place, no motion

private:
    struct MemberLoad {
        const Load* load;
        ext x, y;     // a point load's place
        ext measure;  // a distributed load's measure per unit of t (straight member)
    };
    ext momentAndForce(ext t, Vec2* force) const;
    MemberPath path_;
    CaseSolution::MemberStart start_;
    MemberLoad local_[6];
    std::vector<MemberLoad> more_;
    const MemberLoad* loads_ = local_;
    int count_ = 0;
};

struct StiffnessResult {
    std::optional<std::string> error;  // the frame is a mechanism or the model is malformed
    std::vector<CaseSolution> cases;   // one per model case, in order
};

// Solves every case of the model (the result keeps a copy of it).
StiffnessResult solveStiffness(const FrameModel& model, const StiffnessOptions& options = {});

// EI in kN·m² from E in N/mm² and I in cm⁴.
inline ext flexuralRigidity(ext youngNmm2, ext inertiaCm4) { return youngNmm2 * inertiaCm4 * HQ_X(1e-5); }

}  // namespace honegumi::mech
