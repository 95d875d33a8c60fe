#include "member_path.h"
#include "extended.h"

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

Vec2 MemberPath::point(ext t) const {
    Vec2 p = p0_ + t * (p1_ - p0_);
    if (parabolic_) p.y += ext(4.0) * rise_ * t * (ext(1.0) - t);
    return p;
}

Vec2 MemberPath::derivative(ext t) const {
    Vec2 d = p1_ - p0_;
    if (parabolic_) d.y += ext(4.0) * rise_ * (ext(1.0) - ext(2.0) * t);
    return d;
}

Vec2 MemberPath::tangent(ext t) const {
    Vec2 d = derivative(t);
    ext n = xhypot(d.x, d.y);
    return {d.x / n, d.y / n};
}

ext MemberPath::measure(Per per, ext t) const {
    Vec2 d = derivative(t);
    switch (per) {
    case Per::Horizontal:
        return xfabs(d.x);
    case Per::Vertical:
        return xfabs(d.y);
    case Per::Length:
        return xhypot(d.x, d.y);
    }
    return 0;
}

namespace {

// Integrates the distributed load over [ta, tb] with four-point Gauss on
// `pieces` equal parts.
Resultant integrate(const MemberPath& path, const Load& load, ext ta, ext tb, Vec2 q, int pieces) {
    Resultant r;
    const Vec2 f{load.fx, load.fy};
    const ext h = (tb - ta) / pieces;
    for (int p = 0; p < pieces; ++p) {
        const ext a = ta + h * p, half = h / 2, mid = a + half;
        for (int g = 0; g < 4; ++g) {
            const ext t = mid + half * kGaussX[g];
            const ext w = kGaussW[g] * half * path.measure(load.per, t);
            r.force = r.force + w * f;
            r.moment += w * cross(path.point(t) - q, f);
        }
    }
    return r;
}

}  // namespace

Resultant loadPart(const MemberPath& path, const Load& load, ext ta, ext tb, Vec2 q) {
    Resultant r;
    if (load.point()) {
        if (load.t0 >= ta && load.t0 < tb) {
            r.force = {load.fx, load.fy};
            r.moment = cross(path.point(load.t0) - q, r.force);
        }
        return r;
    }
    const ext a = std::max(ta, load.t0), b = std::min(tb, load.t1);
    if (!(b > a)) return r;
    if (!path.parabolic()) {
        // On a chord the intensity is uniform: the resultant acts at the
        // middle of the loaded part.
        const ext w = path.measure(load.per, a) * (b - a);
        r.force = {load.fx * w, load.fy * w};
        r.moment = cross(path.point((a + b) / 2) - q, r.force);
        return r;
    }
    // On the parabola the integrand is a polynomial of low degree on each
    // side of the crown, except the square root of a load along the member.
    const int pieces = load.per == Per::Length ? 12 : 1;
    if (a < ext(0.5) && b > ext(0.5)) {
        Resultant l = integrate(path, load, a, ext(0.5), q, pieces);
        Resultant u = integrate(path, load, ext(0.5), b, q, pieces);
        return {l.force + u.force, l.moment + u.moment};
    }
    return integrate(path, load, a, b, q, pieces);
}

}  // namespace honegumi::mech
