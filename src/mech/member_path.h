// The path of one member of a FrameModel: the point, tangent and arc length
// at a parameter t, and the resultant of the part of a load between two
// parameters, integrated on the member's true path (the parabola itself for
// the arch), so that statics along the member is exact whatever polygon the
// stiffness solution used.
#pragma once

#include "frame_model.h"
#include "extended.h"

namespace honegumi::mech {

struct Vec2 {
    ext x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(ext k, Vec2 a) { return {k * a.x, k * a.y}; }
// The z component of a × b.
inline ext cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline ext dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

class MemberPath {
public:
    MemberPath(const FrameModel& model, int member);

    Vec2 point(ext t) const;
    Vec2 derivative(ext t) const;  // dP/dt
    Vec2 tangent(ext t) const;     // unit, along the travel
    Vec2 start() const { return p0_; }
    Vec2 end() const { return p1_; }
    bool parabolic() const { return parabolic_; }
    ext inertia() const { return inertia_; }  // cm⁴ (Ig of the arch at its crown)

    // How much of a distributed load's intensity falls on dt at t: the
    // measure of the load (horizontal, vertical or along the member) per
    // unit of t.
    ext measure(Per per, ext t) const;

private:
    Vec2 p0_, p1_;
    bool parabolic_ = false;
    ext rise_ = 0;
    ext inertia_ = 0;
};

// The force of the part of `load` between parameters ta < tb and its moment
// about q (counter-clockwise positive). A point load counts when its
// parameter lies in [ta, tb).
struct Resultant {
    Vec2 force;
    ext moment = 0;
};
Resultant loadPart(const MemberPath& path, const Load& load, ext ta, ext tb, Vec2 q);

// Gauss–Legendre nodes and weights on [-1, 1], four points (exact to degree 7).
inline HQ_XCONST ext kGaussX[4] = {
    -HQ_X(0.861136311594052575223946488892809505), -HQ_X(0.339981043584856264802665759103244687),
    HQ_X(0.339981043584856264802665759103244687), HQ_X(0.861136311594052575223946488892809505)};
inline HQ_XCONST ext kGaussW[4] = {
    HQ_X(0.347854845137453857373063949221999407), HQ_X(0.652145154862546142626936050778000593),
    HQ_X(0.652145154862546142626936050778000593), HQ_X(0.347854845137453857373063949221999407)};

}  // namespace honegumi::mech
