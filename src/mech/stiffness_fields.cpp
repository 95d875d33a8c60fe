// Statics and kinematics along one member from the state at its start: the
// forces by equilibrium of the part between the start and the point, the
// motion by integrating the curvature M / EI (the member is inextensible, so
// a rotation θ at arc length σ moves every later point by θ × its offset).
#include <algorithm>
#include <cmath>

#include "member_motion.h"
#include "member_path.h"
#include "stiffness.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

class Walker {
public:
    Walker(const CaseSolution& sol, int member)
        : path_(*sol.model, member), start_(sol.starts.at(static_cast<size_t>(member))) {
        for (const Load& l : sol.model->cases.at(static_cast<size_t>(sol.loadCase)).loads)
            if (l.member == member) loads_.push_back(&l);
        // EI in kN·m²; on the arch I = Ig / cos φ, so that ds / I = dx / Ig.
        ei_ = flexuralRigidity(sol.young, path_.inertia());
        for (const Load* l : loads_) {
            breaks_.push_back(l->t0);
            breaks_.push_back(l->t1);
        }
        if (path_.parabolic()) breaks_.push_back(ext(0.5));
        std::sort(breaks_.begin(), breaks_.end());
    }

    const MemberPath& path() const { return path_; }
    const std::vector<ext>& breaks() const { return breaks_; }

    // M, Q, N at t.
    void forces(ext t, MemberPoint& p) const {
        const Vec2 q = path_.point(t), tau = path_.tangent(t);
        Vec2 r{start_.fx, start_.fy};
        ext mo = start_.m + cross(path_.start() - q, r);
        for (const Load* l : loads_) {
            const Resultant part = loadPart(path_, *l, 0, t, q);
            mo += part.moment;
            r = r + part.force;
        }
        p.t = t;
        p.x = q.x;
        p.y = q.y;
        p.M = -mo;
        p.Q = cross(tau, r);
        p.N = -dot(r, tau);
    }

    ext moment(ext t) const {
        const Vec2 q = path_.point(t);
        ext mo = start_.m + cross(path_.start() - q, Vec2{start_.fx, start_.fy});
        for (const Load* l : loads_) mo += loadPart(path_, *l, 0, t, q).moment;
        return -mo;
    }

    // The motion at t (mm, mm, rad).
    Motion motion(ext t) const {
        const Vec2 pt = path_.point(t), p0 = path_.start();
        const Motion& m0 = start_.motion;
        ext theta = 0, ux = 0, uy = 0;  // increments, rad and m
        // Pieces between the points where the curvature changes its form.
        std::vector<ext> cuts{ext(0.0)};
        for (ext b : breaks_)
            if (b > 0 && b < t) cuts.push_back(b);
        cuts.push_back(t);
        const int sub = path_.parabolic() ? 6 : 1;
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const ext h = (cuts[k + 1] - cuts[k]) / sub;
            for (int s = 0; s < sub; ++s) {
                const ext half = h / 2, mid = cuts[k] + h * s + half;
                for (int g = 0; g < 4; ++g) {
                    const ext sg = mid + half * kGaussX[g];
                    const Vec2 d = path_.derivative(sg);
                    const ext ds = path_.parabolic() ? xfabs(d.x) : xhypot(d.x, d.y);
                    const ext kappa = moment(sg) / ei_ * ds * half * kGaussW[g];
                    const Vec2 ps = path_.point(sg);
                    theta += kappa;
                    ux += kappa * (ps.y - pt.y);
                    uy += kappa * (pt.x - ps.x);
                }
            }
        }
        return {m0.ux + 1000 * (m0.rz * (p0.y - pt.y) + ux), m0.uy + 1000 * (m0.rz * (pt.x - p0.x) + uy),
                m0.rz + theta};
    }

    // Displacement perpendicular to the chord, from the line between the
    // displaced ends.
    ext deflection(ext t, const Motion& m, const Motion& end) const {
        const Vec2 d = path_.end() - path_.start();
        const ext len = xhypot(d.x, d.y);
        const Motion& a = start_.motion;
        const ext ux = m.ux - ((1 - t) * a.ux + t * end.ux), uy = m.uy - ((1 - t) * a.uy + t * end.uy);
        return (-d.y * ux + d.x * uy) / len;
    }

private:
    MemberPath path_;
    CaseSolution::MemberStart start_;
    std::vector<const Load*> loads_;
    std::vector<ext> breaks_;
    ext ei_ = 1;
};

}  // namespace

MemberPoint CaseSolution::at(int member, ext t) const {
    t = std::clamp(t, ext(0.0), ext(1.0));
    const Walker w(*this, member);
    MemberPoint p;
    w.forces(t, p);
    p.motion = w.motion(t);
    p.deflection = w.deflection(t, p.motion, w.motion(1));
    return p;
}

MemberStatics::MemberStatics(const CaseSolution& s, int member)
    : path_(*s.model, member), start_(s.starts[static_cast<size_t>(member)]) {
    const std::vector<Load>& all = s.model->cases[static_cast<size_t>(s.loadCase)].loads;
    int count = 0;
    for (const Load& l : all) count += l.member == member;
    MemberLoad* out = local_;
    // Counting first lets the storage be chosen once: up to six loads stay in local_, a seventh
    // moves them all to more_. loads_ then points into this object itself, which is why copying is
    // deleted.
    if (count > static_cast<int>(std::size(local_))) {
        more_.resize(static_cast<size_t>(count));
        out = more_.data();
    }
    for (const Load& l : all) {
        if (l.member != member) continue;
        MemberLoad& m = out[count_++];
        m.load = &l;
        // Only the fields that momentAndForce() reads for the same kind of load are filled; a
        // distributed load on a parabolic member needs neither and goes through loadPart() there.
        if (l.point()) {
            const Vec2 at = path_.point(l.t0);
            m.x = at.x;
            m.y = at.y;
        } else if (!path_.parabolic()) {
            m.measure = path_.measure(l.per, 0);
        }
    }
    loads_ = out;
}

// M and the resultant of the forces before t (loadPart's arithmetic, with
// what does not depend on t taken from the set-up).
ext MemberStatics::momentAndForce(ext t, Vec2* force) const {
    const Vec2 q = path_.point(t);
    Vec2 r{start_.fx, start_.fy};
    ext mo = start_.m + cross(path_.start() - q, r);
    const bool straight = !path_.parabolic();
    for (int k = 0; k < count_; ++k) {
        const MemberLoad& ml = loads_[k];
        const Load& load = *ml.load;
        Resultant part;
        if (load.point()) {
            if (!(load.t0 >= 0 && load.t0 < t)) continue;
            part.force = {load.fx, load.fy};
            part.moment = cross(Vec2{ml.x, ml.y} - q, part.force);
        } else if (straight) {
            const ext a = std::max(ext(0.0), load.t0), b = std::min(t, load.t1);
            if (!(b > a)) continue;
            const ext w = ml.measure * (b - a);
            part.force = {load.fx * w, load.fy * w};
            part.moment = cross(path_.point((a + b) / 2) - q, part.force);
        } else {
            part = loadPart(path_, load, 0, t, q);
        }
        mo += part.moment;
        r = r + part.force;
    }
    if (force) *force = r;
    return -mo;
}

ext MemberStatics::moment(ext t) const { return momentAndForce(std::clamp(t, ext(0.0), ext(1.0)), nullptr); }

MemberPoint MemberStatics::forces(ext t) const {
    MemberPoint p;
    p.t = std::clamp(t, ext(0.0), ext(1.0));
    Vec2 r;
    p.M = momentAndForce(p.t, &r);
    const Vec2 q = path_.point(p.t), tau = path_.tangent(p.t);
    p.x = q.x;
    p.y = q.y;
    p.Q = cross(tau, r);
    p.N = -dot(r, tau);
    return p;
}

ext CaseSolution::moment(int member, ext t) const { return MemberStatics(*this, member).moment(t); }

MemberPoint CaseSolution::forcesAt(int member, ext t) const { return MemberStatics(*this, member).forces(t); }

std::vector<MemberPoint> CaseSolution::shape(int member, int count) const {
    const Walker w(*this, member);
    const Motion end = w.motion(1);
    std::vector<MemberPoint> out;
    count = std::max(count, 2);
    for (int k = 0; k < count; ++k) {
        const ext t = static_cast<ext>(k) / (count - 1);
        MemberPoint p;
        w.forces(t, p);
        p.motion = k == count - 1 ? end : w.motion(t);
        p.deflection = w.deflection(t, p.motion, end);
        out.push_back(p);
    }
    return out;
}

DeflectionPeak CaseSolution::largestDeflection(int member) const {
    return MemberMotion(*this, member).largestDeflection();
}

}  // namespace honegumi::mech
