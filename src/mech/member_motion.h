// The motion of one member of a solved case at many points: the curvature
// M / EI is integrated once per piece between the points where loads start,
// end or act (the same Gauss points CaseSolution::at uses, so every motion is
// the same to the last bit), and a point then costs the one piece it lies in.
//
// The largest deflection is found exactly. Between break points the moment
// is a polynomial in the member's parameter (of degree 2 on a straight
// member, at most 4 on the parabola under loads per horizontal or vertical
// projection), so the rotation is one of degree 3 or 5, and the deflection
// has its extremes where the rotation equals the chord's rotation: the real
// roots of a polynomial, found by isolating them between the roots of its
// derivatives. The largest |deflection| among those roots and the break
// points is the member's largest deflection, its value the deflection at()
// gives there.
#pragma once

#include <vector>

#include "inline_array.h"
#include "member_path.h"
#include "stiffness.h"
#include "extended.h"

namespace honegumi::mech {

class MemberMotion {
public:
    MemberMotion(const CaseSolution& solution, int member);

    // The motion at t (mm, mm, rad), t in [0, 1]; the same as
    // CaseSolution::at(member, t).motion.
    Motion motion(ext t) const;
    // The deflection at t, as MemberPoint::deflection.
    ext deflection(ext t) const;
    DeflectionPeak largestDeflection() const;

    const MemberPath& path() const { return path_; }

private:
    // The point at t, with MemberPath::point's arithmetic.
    Vec2 point(ext t) const {
        Vec2 p = p0_ + t * d_;
        if (rise_ != 0) p.y += ext(4.0) * rise_ * t * (ext(1.0) - t);
        return p;
    }
    // M at t, q the point there: moment() on the parabola, chordMoment() on
    // a straight member.
    ext moment(ext t, Vec2 q) const;
    ext chordMoment(ext t, Vec2 q) const;
    // The pieces of the curvature's integration: cuts_[k] to cuts_[k + 1],
    // with sub_ equal parts each, four Gauss points a part.
    struct GaussPoint {
        ext kappa;  // M / EI · ds · weight, rad
        ext x, y;   // the point, m
        ext t, m;   // its parameter and M there
    };
    // The 4 · sub_ Gauss points of [a, b] into out, in the order at() takes them.
    void integrate(ext a, ext b, GaussPoint* out) const;
    template <bool Chord>
    void integrateWith(ext a, ext b, GaussPoint* out) const;  // Chord: a straight member
    // The motion at t from the points before it: `count` of points_, then `tail`.
    Motion motionFrom(ext t, size_t count, const GaussPoint* tail = nullptr, size_t tailCount = 0) const;
    ext deflectionOf(ext t, const Motion& m) const;
    template <int N>
    int slopeZeros(size_t piece, ext theta, ext k, ext* out) const;

    MemberPath path_;
    CaseSolution::MemberStart start_;
    InlineArray<const Load*, 8> loads_;
    // A point load's place, or a distributed load's measure per unit of t
    // in loadX_ (on a straight member).
    InlineArray<ext, 8> loadX_, loadY_;
    Vec2 p0_, d_;   // the start and the chord
    ext len_ = 0;   // the chord's length
    ext rise_ = 0;  // of a parabolic member
    ext ei_ = 1;
    ext ds_ = 0;  // ds/dt, the same all along (|dx| on the parabola, where ds / I = dx / Ig)
    int sub_ = 1;
    InlineArray<ext, 16> cuts_;           // 0, the distinct break points inside, 1
    InlineArray<GaussPoint, 32> points_;  // every piece's points in order
    InlineArray<size_t, 16> pieceStart_;  // points_ index of each piece, and the total
    Motion end_;                          // the motion at t = 1
};

}  // namespace honegumi::mech
