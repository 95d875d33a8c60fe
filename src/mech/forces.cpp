#include "forces.h"

#include "sample_grid.h"
#include "extended.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

// The small steps of the statics inside their callers: their extended values
// stay in registers instead of passing through memory.
#if defined(__GNUC__)
#define HONEGUMI_INLINE [[gnu::always_inline]] inline
#else
#define HONEGUMI_INLINE inline
#endif

namespace {

Point nodePoint(const FrameModel& model, int i) {
    const Node& n = model.nodes[static_cast<size_t>(i)];
    return {n.x, n.y};
}

const Member& memberOf(const FrameModel& model, int i) { return model.members[static_cast<size_t>(i)]; }

// The share of a distributed load's intensity that one unit of the member
// parameter carries: the horizontal or vertical projection, or the length.
ext measure(const FrameModel& model, const Member& m, Per per) {
    const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
    switch (per) {
    case Per::Horizontal:
        return xfabs(b.x - a.x);
    case Per::Vertical:
        return xfabs(b.y - a.y);
    case Per::Length:
        return xhypot(b.x - a.x, b.y - a.y);
    }
    return 0;
}

}  // namespace

Point pointOn(const FrameModel& model, int member, ext t) {
    const Member& m = memberOf(model, member);
    const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
    if (m.parabolic) return {a.x + (b.x - a.x) * t, a.y + 4 * m.rise * t * (1 - t)};
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Point tangentOn(const FrameModel& model, int member, ext t) {
    const Member& m = memberOf(model, member);
    const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
    ext dx = b.x - a.x, dy = b.y - a.y;
    if (m.parabolic) dy = 4 * m.rise * (1 - 2 * t);
    const ext len = xhypot(dx, dy);
    if (len == 0) return {0, 0};
    return {dx / len, dy / len};
}

int sampleCount(const Member& member) { return member.parabolic ? 41 : 21; }

ext frameExtent(const FrameModel& model) {
    if (model.nodes.empty()) return 0;
    const Point origin = nodePoint(model, 0);
    ext minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Node& n : model.nodes) {
        minX = std::min(minX, n.x - origin.x);
        maxX = std::max(maxX, n.x - origin.x);
        minY = std::min(minY, n.y - origin.y);
        maxY = std::max(maxY, n.y - origin.y);
    }
    return std::max(maxX - minX, maxY - minY);
}

// The force of a distributed load over the parameters u0..u1 of a member and
// its moment about the origin, x·fy − y·fx at the piece's centroid.
HONEGUMI_INLINE Statics::State Statics::piece(const Geometry& g, const Load& load, ext share, ext u0, ext u1) const {
    const ext d = u1 - u0;
    const ext fx = load.fx * share * d, fy = load.fy * share * d;
    ext mx, my;  // the centroid, from node a
    if (g.parabolic) {
        // Uniform in the parameter (per horizontal metre): the mean of x and y.
        mx = g.ax + g.dx * (u0 + u1) / 2;
        my = g.ay + 4 * g.rise * ((u1 * u1 - u0 * u0) / 2 - (u1 * u1 * u1 - u0 * u0 * u0) / 3) / d;
    } else {
        const ext tc = (u0 + u1) / 2;
        mx = g.ax + g.dx * tc;
        my = g.ay + g.dy * tc;
    }
    mx -= origin_.x;
    my -= origin_.y;
    return {fx, fy, mx * fy - my * fx};
}

Statics::Statics(const FrameModel& model, const LoadCase& loadCase) : Statics(model, loadCase, nullptr) {}

Statics::Statics(const FrameModel& model, const LoadCase& loadCase, const SampleGrid* grid)
    : model_(model), case_(loadCase) {
    origin_ = nodePoint(model, 0);
    if (grid) extent_ = grid->extent();
    const size_t count = model.members.size();
    members_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Member& m = model.members[i];
        const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
        Geometry& g = members_[i].geo;
        g.ax = a.x;
        g.ay = a.y;
        g.dx = b.x - a.x;
        g.dy = b.y - a.y;
        if (grid) {
            const MemberGrid& mg = grid->member(static_cast<int>(i));
            g.len = mg.len;
            g.ux = mg.ux;
            g.uy = mg.uy;
        } else {
            g.len = xsqrt(g.dx * g.dx + g.dy * g.dy);
            if (g.len > 0) g.ux = g.dx / g.len, g.uy = g.dy / g.len;
        }
        g.parabolic = m.parabolic;
        g.rise = m.rise;
    }
    // The loads grouped by member, each member's in the case's order.
    int valid = 0;
    for (const Load& l : case_.loads)
        if (l.member >= 0 && l.member < static_cast<int>(count))
            ++members_[static_cast<size_t>(l.member)].count, ++valid;
    prepared_.resize(static_cast<size_t>(valid));
    int next = 0;
    for (MemberData& md : members_) {
        md.first = next;
        next += md.count;
        md.count = 0;
    }
    for (const Load& l : case_.loads) {
        if (l.member < 0 || l.member >= static_cast<int>(count)) continue;
        MemberData& md = members_[static_cast<size_t>(l.member)];
        Prepared& p = prepared_[static_cast<size_t>(md.first + md.count++)];
        p = Prepared{&l, measure(model, memberOf(model, l.member), l.per), State{}};
        if (l.point()) {
            addLoad(p.whole, l, 1);
        } else if (l.t1 > l.t0) {
            // The same operations as a sample beyond the load's end.
            p.whole = piece(md.geo, l, p.share, l.t0, l.t1);
        }
    }
    // Each member's break points in order: its ends, point loads and the
    // ends of distributed loads.
    for (MemberData& md : members_) {
        md.firstBreak = static_cast<int>(breaks_.size());
        auto add = [&](ext t) {
            size_t at = breaks_.size();
            while (at > static_cast<size_t>(md.firstBreak) && breaks_[at - 1] > t) --at;
            if (at > static_cast<size_t>(md.firstBreak) && breaks_[at - 1] == t) return;
            breaks_.insert(at, t);
        };
        add(0);
        add(1);
        for (int k = 0; k < md.count; ++k) {
            const Load& l = *prepared_[static_cast<size_t>(md.first + k)].load;
            if (l.t0 > 0 && l.t0 < 1) add(l.t0);
            if (l.t1 > 0 && l.t1 < 1) add(l.t1);
        }
        md.breakCount = static_cast<int>(breaks_.size()) - md.firstBreak;
    }
    passed_.resize(breaks_.size());
    State s{};
    s.rx = case_.first.h;
    s.ry = case_.first.v;
    for (MemberData& md : members_) {
        md.start = s;
        for (int k = 0; k < md.count; ++k) addPart(s, prepared_[static_cast<size_t>(md.first + k)], 1);
    }
    end_ = s;
}

// Adds a prepared load, a distributed one up to the parameter upTo.
HONEGUMI_INLINE void Statics::addPart(State& s, const Prepared& p, ext upTo) const {
    const Load& load = *p.load;
    // A point load, or a distributed one passed as a whole: its prepared
    // contribution, computed by the same operations as below.
    if (load.point() || (load.t1 <= upTo && load.t1 > load.t0)) {
        s.rx += p.whole.rx;
        s.ry += p.whole.ry;
        s.c += p.whole.c;
        return;
    }
    const ext u0 = load.t0, u1 = std::min(load.t1, upTo);
    if (!(u1 > u0)) return;
    const State part = piece(members_[static_cast<size_t>(load.member)].geo, load, p.share, u0, u1);
    s.rx += part.rx;
    s.ry += part.ry;
    s.c += part.c;
}

// Adds the part of a load that lies before the parameter upTo (a point load
// when it lies before it).
void Statics::addLoad(State& s, const Load& load, ext upTo) const {
    const Member& m = memberOf(model_, load.member);
    if (load.point()) {
        const Point p = point(load.member, load.t0);
        const ext x = p.x - origin_.x, y = p.y - origin_.y;
        s.rx += load.fx;
        s.ry += load.fy;
        s.c += x * load.fy - y * load.fx;
        return;
    }
    const ext u0 = load.t0, u1 = std::min(load.t1, upTo);
    if (!(u1 > u0)) return;
    const ext d = u1 - u0;
    const ext w = measure(model_, m, load.per);
    const ext fx = load.fx * w * d, fy = load.fy * w * d;
    ext mx, my;  // the load's centroid, from node a
    if (m.parabolic) {
        // Uniform in the parameter (per horizontal metre): the mean of x and y.
        const Point a = nodePoint(model_, m.from), b = nodePoint(model_, m.to);
        const ext span = b.x - a.x;
        mx = a.x + span * (u0 + u1) / 2;
        my = a.y + 4 * m.rise * ((u1 * u1 - u0 * u0) / 2 - (u1 * u1 * u1 - u0 * u0 * u0) / 3) / d;
    } else {
        const Point c = point(load.member, (u0 + u1) / 2);
        mx = c.x;
        my = c.y;
    }
    mx -= origin_.x;
    my -= origin_.y;
    s.rx += fx;
    s.ry += fy;
    s.c += mx * fy - my * fx;
}

HONEGUMI_INLINE Statics::State Statics::stateAt(int member, ext t, bool passed) const {
    const MemberData& md = members_[static_cast<size_t>(member)];
    State s = md.start;
    for (int k = 0; k < md.count; ++k) {
        const Prepared& p = prepared_[static_cast<size_t>(md.first + k)];
        const Load& l = *p.load;
        if (l.point()) {
            if (l.t0 < t || (l.t0 == t && (passed || t == 0))) addPart(s, p, t);
        } else {
            addPart(s, p, t);
        }
    }
    return s;
}

HONEGUMI_INLINE Point Statics::point(int member, ext t) const {
    const Geometry& g = members_[static_cast<size_t>(member)].geo;
    if (g.parabolic) return {g.ax + g.dx * t, g.ay + 4 * g.rise * t * (1 - t)};
    return {g.ax + g.dx * t, g.ay + g.dy * t};
}

HONEGUMI_INLINE Point Statics::tangent(int member, ext t) const {
    const Geometry& g = members_[static_cast<size_t>(member)].geo;
    if (!g.parabolic) return {g.ux, g.uy};
    const ext dy = 4 * g.rise * (1 - 2 * t);
    const ext len = xsqrt(g.dx * g.dx + dy * dy);
    if (len == 0) return {0, 0};
    return {g.dx / len, dy / len};
}

void Statics::sample(int member, ext t, Point& at, Forces& f) const {
    // All in local variables: extended values make no round trips through
    // memory, which would cost far more than the arithmetic.
    const MemberData& md = members_[static_cast<size_t>(member)];
    const State& s0 = md.start;
    ext rx = s0.rx, ry = s0.ry, c = s0.c;
    const Geometry& g = md.geo;
    for (int k = 0; k < md.count; ++k) {
        const Prepared& p = prepared_[static_cast<size_t>(md.first + k)];
        const Load& l = *p.load;
        if (l.point()) {
            if (l.t0 < t || (l.t0 == 0 && t == 0)) {
                rx += p.whole.rx;
                ry += p.whole.ry;
                c += p.whole.c;
            }
            continue;
        }
        const ext u0 = l.t0, u1 = l.t1 < t ? l.t1 : t;
        if (!(u1 > u0)) continue;
        const State part = piece(g, l, p.share, u0, u1);
        rx += part.rx;
        ry += part.ry;
        c += part.c;
    }
    ext x, y, tx, ty;
    if (g.parabolic) {
        x = g.ax + g.dx * t;
        y = g.ay + 4 * g.rise * t * (1 - t);
        const ext dy = 4 * g.rise * (1 - 2 * t);
        const ext len = xsqrt(g.dx * g.dx + dy * dy);
        tx = len > 0 ? g.dx / len : 0;
        ty = len > 0 ? dy / len : 0;
    } else {
        x = g.ax + g.dx * t;
        y = g.ay + g.dy * t;
        tx = g.ux;
        ty = g.uy;
    }
    at.x = x;
    at.y = y;
    x -= origin_.x;
    y -= origin_.y;
    f.m = case_.first.m + x * ry - y * rx - c;
    f.q = ry * tx - rx * ty;
    f.n = -(rx * tx + ry * ty);
}

HONEGUMI_INLINE void Statics::forcesFrom(int member, ext t, const State& s, Passed& out) const {
    const Point p = point(member, t);
    const ext x = p.x - origin_.x, y = p.y - origin_.y;
    const Point tg = tangent(member, t);
    out.s = s;
    out.m = case_.first.m + x * s.ry - y * s.rx - s.c;
    out.q = s.ry * tg.x - s.rx * tg.y;
    out.n = -(s.rx * tg.x + s.ry * tg.y);
    out.x = p.x;
    out.y = p.y;
}

HONEGUMI_INLINE const Statics::Passed& Statics::passedAt(int member, int b) const {
    const MemberData& md = members_[static_cast<size_t>(member)];
    Passed& e = passed_[static_cast<size_t>(md.firstBreak + b)];
    if (!e.known) {
        const ext t = breaks_[static_cast<size_t>(md.firstBreak + b)];
        // At the end a point load there is not passed: what the next member
        // starts with.
        forcesFrom(member, t, stateAt(member, t, b + 1 < md.breakCount), e);
        e.known = true;
    }
    return e;
}

Forces Statics::at(int member, ext t, bool passed) const {
    // The ends are asked for by the extremes, the closure and the samples.
    if (t == 0 || (t == 1 && !passed)) {
        const MemberData& md = members_[static_cast<size_t>(member)];
        const Passed& e = passedAt(member, t == 0 ? 0 : md.breakCount - 1);
        return {e.m, e.q, e.n};
    }
    return forcesAt(member, t, passed);
}

HONEGUMI_INLINE Forces Statics::passedForces(int member, int b) const {
    const Passed& e = passedAt(member, b);
    return {e.m, e.q, e.n};
}

HONEGUMI_INLINE bool Statics::pointLoadAt(const MemberData& md, ext t) const {
    for (int k = 0; k < md.count; ++k) {
        const Load& l = *prepared_[static_cast<size_t>(md.first + k)].load;
        if (l.point() && l.t0 == t) return true;
    }
    return false;
}

ext Statics::momentAt(int member, ext t) const {
    // M as at() computes it, without the tangent.
    if (t == 0 || t == 1) return at(member, t).m;
    const State s = stateAt(member, t, false);
    const Point p = point(member, t);
    const ext x = p.x - origin_.x, y = p.y - origin_.y;
    return case_.first.m + x * s.ry - y * s.rx - s.c;
}

ext Statics::shearAt(int member, ext t) const {
    // Q as at() computes it, without the place and M.
    if (t == 0 || t == 1) return at(member, t).q;
    const State s = stateAt(member, t, false);
    const Point tg = tangent(member, t);
    return s.ry * tg.x - s.rx * tg.y;
}

Point Statics::tangentAt(int member, ext t) const { return tangent(member, t); }

ext Statics::shearAlong(int member, ext t, Point tg) const {
    if (t == 0 || t == 1) return at(member, t).q;
    const State s = stateAt(member, t, false);
    return s.ry * tg.x - s.rx * tg.y;
}

Forces Statics::forcesAt(int member, ext t, bool passed) const {
    Passed e;
    forcesFrom(member, t, stateAt(member, t, passed), e);
    return {e.m, e.q, e.n};
}

ext Statics::nodeMoment(int node) const {
    if (node == 0) return case_.first.m;
    for (size_t i = 0; i < model_.members.size(); ++i)
        if (model_.members[i].to == node) return at(static_cast<int>(i), 1).m;
    return 0;
}

Reaction Statics::lastReaction() const {
    const int last = static_cast<int>(model_.members.size()) - 1;
    return {-end_.ry, -end_.rx, at(last, 1).m};
}

const std::vector<Extreme>& Statics::extremes(int member) const {
    if (extremes_.empty()) {
        extremes_.resize(model_.members.size());
        for (size_t i = 0; i < model_.members.size(); ++i) extremes_[i] = findExtremes(static_cast<int>(i));
    }
    return extremes_[static_cast<size_t>(member)];
}

std::vector<Extreme> Statics::findExtremes(int member) const {
    // Break points: the ends, point loads and the ends of distributed loads.
    // Between them the loads are uniform: on a straight member Q is linear in
    // t and M has its stationary point where Q passes zero; on the parabola M
    // is a polynomial of at most third degree in t, fixed by four values.
    // Every candidate is evaluated by statics itself.
    const MemberData& md = members_[static_cast<size_t>(member)];
    const ext* all = breaks_.data() + md.firstBreak;
    const size_t count = static_cast<size_t>(md.breakCount);

    // The best candidates so far: their parameters and moments only.
    ext hiT = 0, hiM = 0, loT = 0, loM = 0;
    bool first = true;
    auto consider = [&](ext t, ext m) {
        if (first || m > hiM) hiT = t, hiM = m;
        if (first || m < loM) loT = t, loM = m;
        first = false;
    };
    const bool curved = md.geo.parabolic;
    // On the parabola M is a cubic in t between break points: through the
    // values at the ends and the thirds, its stationary points inside.
    auto curvedPiece = [&](ext u, ext h, ext m0, ext m3) {
        const ext m1 = momentAt(member, u + h / 3), m2 = momentAt(member, u + 2 * h / 3);
        // Cubic through (0, m0), (1/3, m1), (2/3, m2), (1, m3) in s = (t − u)/h.
        const ext a3 = ext(4.5) * (m3 - 3 * m2 + 3 * m1 - m0);
        const ext a2 = ext(4.5) * (m2 - 2 * m1 + m0) - a3;
        const ext a1 = m3 - m0 - a3 - a2;
        // Stationary points: 3·a3·s² + 2·a2·s + a1 = 0.
        const ext A = 3 * a3, B = 2 * a2, C = a1;
        const ext scale = xfabs(A) + xfabs(B) + xfabs(C);
        if (scale == 0) return;
        ext roots[2];
        int nr = 0;
        if (xfabs(A) <= HQ_X(1e-12) * scale) {
            if (B != 0) roots[nr++] = -C / B;
        } else {
            const ext disc = B * B - 4 * A * C;
            if (disc >= 0) {
                const ext sq = xsqrt(disc);
                const ext q = -ext(0.5) * (B + (B >= 0 ? sq : -sq));
                if (q != 0) {
                    roots[nr++] = q / A;
                    roots[nr++] = C / q;
                }
            }
        }
        for (int k = 0; k < nr; ++k)
            if (roots[k] > 0 && roots[k] < 1) consider(u + roots[k] * h, momentAt(member, u + roots[k] * h));
    };
    for (size_t i = 0; i + 1 < count; ++i) {
        const ext u = all[i], v = all[i + 1], h = v - u;
        const Passed& pu = passedAt(member, static_cast<int>(i));
        const bool passedV = i + 2 < count && !pointLoadAt(md, v);
        if (curved) {
            // M alone is read here: at() less the tangent.
            const ext m0 = pu.m, m3 = passedV ? passedAt(member, static_cast<int>(i) + 1).m : momentAt(member, v);
            if (i == 0) consider(u, m0);
            consider(v, m3);
            curvedPiece(u, h, m0, m3);
            continue;
        }
        const Forces fu{pu.m, pu.q, pu.n}, fv = passedV ? passedForces(member, static_cast<int>(i) + 1) : at(member, v);
        if (i == 0) consider(u, fu.m);
        consider(v, fv.m);
        // Q passes zero inside: there M is stationary.
        if ((fu.q > 0 && fv.q < 0) || (fu.q < 0 && fv.q > 0)) {
            const ext t = u + h * (fu.q / (fu.q - fv.q));
            if (t > u && t < v) consider(t, momentAt(member, t));
        }
    }
    auto extreme = [&](ext t, ext m) {
        if (t == 0 || t == 1) {
            const Passed& e = passedAt(member, t == 0 ? 0 : md.breakCount - 1);
            return Extreme{member, t, {e.x, e.y}, m};
        }
        return Extreme{member, t, point(member, t), m};
    };
    std::vector<Extreme> out;
    out.reserve(2);
    out.push_back(extreme(hiT, hiM));
    if (hiT != loT) out.push_back(extreme(loT, loM));
    return out;
}

ext Statics::largestMoment() const {
    if (largest_ >= 0) return largest_;
    ext big = 0;
    for (size_t i = 0; i < model_.members.size(); ++i)
        for (const Extreme& e : extremes(static_cast<int>(i))) big = std::max(big, xfabs(e.m));
    largest_ = big;
    return big;
}

ext Statics::extent() const {
    if (extent_ < 0) extent_ = frameExtent(model_);
    return extent_;
}

ext Statics::momentScale() const {
    if (scale_ >= 0) return scale_;
    ext force = std::max({xfabs(case_.first.v), xfabs(case_.first.h), xfabs(case_.last.v), xfabs(case_.last.h)});
    for (const Prepared& p : prepared_) {
        const Load& l = *p.load;
        ext f = std::max(xfabs(l.fx), xfabs(l.fy));
        if (!l.point()) f *= p.share * (l.t1 - l.t0);
        force = std::max(force, f);
    }
    scale_ = std::max(largestMoment(), HQ_X(1e-3) * force * extent());
    return scale_;
}

ext Statics::closure() const {
    ext diff = 0, big = momentScale();
    for (const NodeMoment& nm : case_.nodeMoments) {
        ext m;
        if (nm.node >= 0) {
            m = nodeMoment(nm.node);
        } else {
            const Mark& mk = model_.marks[static_cast<size_t>(nm.mark)];
            m = momentAt(mk.member, mk.t);
        }
        diff = std::max(diff, xfabs(m - nm.value));
        big = std::max(big, xfabs(nm.value));
    }
    // The far support's forces: their differences in kN count as moments
    // over a lever of one metre.
    const Reaction r = lastReaction();
    diff = std::max(diff, xfabs(r.v - case_.last.v));
    diff = std::max(diff, xfabs(r.h - case_.last.h));
    // The moment there only on a fixed base: at a pin the formulas give none.
    if (model_.nodes.back().support == Support::Fixed) diff = std::max(diff, xfabs(r.m - case_.last.m));
    if (big == 0) return diff;
    return diff / big;
}

namespace {

// The sample parameters k / (count − 1) of the two sample counts, computed
// once: the ends are 0 and 1 exactly.
template <int N>
struct Grid {
    ext t[N];
    Grid() {
        for (int k = 0; k < N; ++k) t[k] = static_cast<ext>(k) / (N - 1);
    }
};

const ext* gridOf(int count) {
    static const Grid<21> straight;
    static const Grid<41> curved;
    if (count == 21) return straight.t;
    if (count == 41) return curved.t;
    return nullptr;
}

}  // namespace

void Statics::sampleMember(int member, const MemberGrid& mg, std::vector<Sample>& out) const {
    const MemberData& md = members_[static_cast<size_t>(member)];
    const Geometry& g = md.geo;
    const int count = static_cast<int>(mg.samples.size());
    out = mg.samples;  // t and the points, the same in every case
    // The ends by statics itself: the node values stay those of at().
    auto ends = [&](int k, int b) {
        const Passed& e = passedAt(member, b);
        SampleForces& f = out[static_cast<size_t>(k)].f;
        f.m = static_cast<double>(e.m);
        f.q = static_cast<double>(e.q);
        f.n = static_cast<double>(e.n);
    };
    ends(0, 0);
    ends(count - 1, md.breakCount - 1);
    const ext* grid = gridOf(count);
    if (!grid) {
        for (int k = 1; k + 1 < count; ++k) {
            Point p;
            Forces f;
            sample(member, static_cast<ext>(k) / (count - 1), p, f);
            SampleForces& o = out[static_cast<size_t>(k)].f;
            o.m = static_cast<double>(f.m);
            o.q = static_cast<double>(f.q);
            o.n = static_cast<double>(f.n);
        }
        return;
    }

    const ext* cut = breaks_.data() + md.firstBreak;
    const size_t cuts = static_cast<size_t>(md.breakCount);

    const ext len = g.len;
    int k = 1;
    for (size_t i = 0; i + 1 < cuts && k < count - 1; ++i) {
        const ext ta = cut[i], tb = cut[i + 1];
        if (!(grid[k] <= tb)) continue;  // no sample in (ta, tb]
        // The state just past ta, and the distributed loads over the piece
        // per unit of t.
        const Passed& pa = passedAt(member, static_cast<int>(i));
        const State& sa = pa.s;
        ext fx = 0, fy = 0;
        for (int j = 0; j < md.count; ++j) {
            const Prepared& p = prepared_[static_cast<size_t>(md.first + j)];
            const Load& l = *p.load;
            if (l.point() || !(l.t0 <= ta && l.t1 >= tb)) continue;
            fx += l.fx * p.share;
            fy += l.fy * p.share;
        }
        const ext ma = pa.m;
        // The samples of the piece: (ta, tb], the last interior one at most.
        const int k0 = k;
        int e = std::clamp(static_cast<int>(tb * (count - 1)), k0 - 1, count - 2);
        while (e + 1 <= count - 2 && grid[e + 1] <= tb) ++e;
        while (e >= k0 && !(grid[e] <= tb)) --e;
        k = e + 1;
        Sample* const o = out.data();
        // One quantity at a time, its few extended coefficients in registers
        // and t = j·h from the point's number j (an extended value read from
        // memory costs more than the arithmetic). M, Q and N are polynomials
        // in u = t − ta: dM/dt is L·Q on a straight member, x'·ry − y'·rx on
        // the parabola.
        const ext h = ext(1.0) / (count - 1);
        if (!g.parabolic) {
            const ext qa = pa.q, na = pa.n;
            const ext dq = fy * g.ux - fx * g.uy, dn = -(fx * g.ux + fy * g.uy);
            const ext m1 = len * qa, m2 = len * dq / 2;
            for (int j = k0; j < k; ++j) {
                const ext u = h * j - ta;
                o[j].f.m = static_cast<double>(ma + u * (m1 + u * m2));
            }
            // With no distributed load Q and N are the same all along.
            const double q = static_cast<double>(qa), n = static_cast<double>(na);
            if (dq == 0 && dn == 0) {
                for (int j = k0; j < k; ++j) o[j].f.q = q, o[j].f.n = n;
            } else {
                if (dq == 0)
                    for (int j = k0; j < k; ++j) o[j].f.q = q;
                else
                    for (int j = k0; j < k; ++j) o[j].f.q = static_cast<double>(qa + (h * j - ta) * dq);
                if (dn == 0)
                    for (int j = k0; j < k; ++j) o[j].f.n = n;
                else
                    for (int j = k0; j < k; ++j) o[j].f.n = static_cast<double>(na + (h * j - ta) * dn);
            }
        } else {
            const ext ypa = 4 * g.rise * (1 - 2 * ta), ypp = -8 * g.rise;
            const ext m1 = g.dx * sa.ry - ypa * sa.rx;
            const ext m2 = (g.dx * fy - ypa * fx - ypp * sa.rx) / 2;
            const ext m3 = -ypp * fx / 3;
            for (int j = k0; j < k; ++j) {
                const ext u = h * j - ta;
                o[j].f.m = static_cast<double>(ma + u * (m1 + u * (m2 + u * m3)));
            }
            const ext rx0 = sa.rx, ry0 = sa.ry;
            const ext* const tx = mg.tx.data();
            const ext* const ty = mg.ty.data();
            for (int j = k0; j < k; ++j) {
                const ext u = h * j - ta;
                const ext rx = rx0 + u * fx, ry = ry0 + u * fy;
                o[j].f.q = static_cast<double>(ry * tx[j] - rx * ty[j]);
                o[j].f.n = static_cast<double>(-(rx * tx[j] + ry * ty[j]));
            }
        }
    }
}

CaseDiagram diagramOf(const FrameModel& model, const LoadCase& loadCase) {
    return diagramOf(model, loadCase, SampleGrid(model));
}

CaseDiagram diagramOf(const FrameModel& model, const LoadCase& loadCase, const SampleGrid& grid) {
    const Statics st(model, loadCase, &grid);
    CaseDiagram d;
    d.number = loadCase.number;
    d.members.resize(model.members.size());
    // Every member's extremes straight into the diagram, and the largest
    // moment from them as largestMoment() finds it, before the closure that
    // is measured against it.
    for (size_t i = 0; i < model.members.size(); ++i) {
        MemberDiagram& md = d.members[i];
        md.member = static_cast<int>(i);
        md.extremes = st.findExtremes(md.member);
        for (const Extreme& e : md.extremes) d.largestMoment = std::max(d.largestMoment, xfabs(e.m));
    }
    st.largest_ = d.largestMoment;
    d.closure = st.closure();
    d.consistent = d.closure <= kInconsistentClosure;
    for (MemberDiagram& md : d.members) st.sampleMember(md.member, grid.member(md.member), md.samples);
    return d;
}

std::vector<CaseDiagram> diagramsOf(const FrameModel& model) {
    const SampleGrid grid(model);
    std::vector<CaseDiagram> out;
    out.reserve(model.cases.size());
    for (const LoadCase& c : model.cases) out.push_back(diagramOf(model, c, grid));
    return out;
}

TabDiagrams tabDiagrams(FrameKind kind, const CalcInput& input) {
    TabDiagrams out;
    const UnroundedRun run = calculateUnrounded(kind, input, Rounding::DerivedOnly);
    out.error = run.error;
    if (!run.ran) return out;
    out.model = buildFrameModel(kind, input.setting, run.sheet, run.computed);
    out.cases = diagramsOf(out.model);
    return out;
}

}  // namespace honegumi::mech
