#include "member_path.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

MemberPath::MemberPath(const FrameModel& model, int member) {
    const Member& m = model.members.at(static_cast<size_t>(member));
    const Node& a = model.nodes.at(static_cast<size_t>(m.from));
    const Node& b = model.nodes.at(static_cast<size_t>(m.to));
    p0_ = {a.x, a.y};
    p1_ = {b.x, b.y};
    parabolic_ = m.parabolic;
    rise_ = m.rise;
    inertia_ = m.inertia;
}

Vec2 MemberPath::point(long double t) const {
    Vec2 p = p0_ + t * (p1_ - p0_);
    if (parabolic_) p.y += 4.0L * rise_ * t * (1.0L - t);
    return p;
}

Vec2 MemberPath::derivative(long double t) const {
    Vec2 d = p1_ - p0_;
    if (parabolic_) d.y += 4.0L * rise_ * (1.0L - 2.0L * t);
    return d;
}

Vec2 MemberPath::tangent(long double t) const {
    Vec2 d = derivative(t);
    long double n = std::hypot(d.x, d.y);
    return {d.x / n, d.y / n};
}

long double MemberPath::measure(Per per, long double t) const {
    Vec2 d = derivative(t);
    switch (per) {
    case Per::Horizontal:
        return std::fabs(d.x);
    case Per::Vertical:
        return std::fabs(d.y);
    case Per::Length:
        return std::hypot(d.x, d.y);
    }
    return 0;
}

namespace {

// Integrates the distributed load over [ta, tb] with four-point Gauss on
// `pieces` equal parts.
Resultant integrate(const MemberPath& path, const Load& load, long double ta, long double tb, Vec2 q, int pieces) {
    Resultant r;
    const Vec2 f{load.fx, load.fy};
    const long double h = (tb - ta) / pieces;
    for (int p = 0; p < pieces; ++p) {
        const long double a = ta + h * p, half = h / 2, mid = a + half;
        for (int g = 0; g < 4; ++g) {
            const long double t = mid + half * kGaussX[g];
            const long double w = kGaussW[g] * half * path.measure(load.per, t);
            r.force = r.force + w * f;
            r.moment += w * cross(path.point(t) - q, f);
        }
    }
    return r;
}

}  // namespace

Resultant loadPart(const MemberPath& path, const Load& load, long double ta, long double tb, Vec2 q) {
    Resultant r;
    if (load.point()) {
        if (load.t0 >= ta && load.t0 < tb) {
            r.force = {load.fx, load.fy};
            r.moment = cross(path.point(load.t0) - q, r.force);
        }
        return r;
    }
    const long double a = std::max(ta, load.t0), b = std::min(tb, load.t1);
    if (!(b > a)) return r;
    if (!path.parabolic()) {
        // On a chord the intensity is uniform: the resultant acts at the
        // middle of the loaded part.
        const long double w = path.measure(load.per, a) * (b - a);
        r.force = {load.fx * w, load.fy * w};
        r.moment = cross(path.point((a + b) / 2) - q, r.force);
        return r;
    }
    // On the parabola the integrand is a polynomial of low degree on each
    // side of the crown, except the square root of a load along the member.
    const int pieces = load.per == Per::Length ? 12 : 1;
    if (a < 0.5L && b > 0.5L) {
        Resultant l = integrate(path, load, a, 0.5L, q, pieces);
        Resultant u = integrate(path, load, 0.5L, b, q, pieces);
        return {l.force + u.force, l.moment + u.moment};
    }
    return integrate(path, load, a, b, q, pieces);
}

}  // namespace honegumi::mech
