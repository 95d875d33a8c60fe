#include "forces.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

namespace {

Point nodePoint(const FrameModel& model, int i) {
    const Node& n = model.nodes[static_cast<size_t>(i)];
    return {n.x, n.y};
}

const Member& memberOf(const FrameModel& model, int i) { return model.members[static_cast<size_t>(i)]; }

// The share of a distributed load's intensity that one unit of the member
// parameter carries: the horizontal or vertical projection, or the length.
long double measure(const FrameModel& model, const Member& m, Per per) {
    const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
    switch (per) {
        case Per::Horizontal: return std::fabs(b.x - a.x);
        case Per::Vertical: return std::fabs(b.y - a.y);
        case Per::Length: return std::hypot(b.x - a.x, b.y - a.y);
    }
    return 0;
}

}  // namespace

Point pointOn(const FrameModel& model, int member, long double t) {
    const Member& m = memberOf(model, member);
    const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
    if (m.parabolic) return {a.x + (b.x - a.x) * t, a.y + 4 * m.rise * t * (1 - t)};
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Point tangentOn(const FrameModel& model, int member, long double t) {
    const Member& m = memberOf(model, member);
    const Point a = nodePoint(model, m.from), b = nodePoint(model, m.to);
    long double dx = b.x - a.x, dy = b.y - a.y;
    if (m.parabolic) dy = 4 * m.rise * (1 - 2 * t);
    const long double len = std::hypot(dx, dy);
    if (len == 0) return {0, 0};
    return {dx / len, dy / len};
}

int sampleCount(const Member& member) { return member.parabolic ? 41 : 21; }

Statics::Statics(const FrameModel& model, const LoadCase& loadCase) : model_(model), case_(loadCase) {
    origin_ = nodePoint(model, 0);
    State s;
    s.rx = case_.first.h;
    s.ry = case_.first.v;
    for (size_t i = 0; i < model.members.size(); ++i) {
        start_.push_back(s);
        for (const Load& l : case_.loads)
            if (l.member == static_cast<int>(i)) addLoad(s, l, 1);
    }
    end_ = s;
}

// Adds the part of a load that lies before the parameter upTo (a point load
// when it lies before it).
void Statics::addLoad(State& s, const Load& load, long double upTo) const {
    const Member& m = memberOf(model_, load.member);
    if (load.point()) {
        const Point p = pointOn(model_, load.member, load.t0);
        const long double x = p.x - origin_.x, y = p.y - origin_.y;
        s.rx += load.fx;
        s.ry += load.fy;
        s.c += x * load.fy - y * load.fx;
        return;
    }
    const long double u0 = load.t0, u1 = std::min(load.t1, upTo);
    if (!(u1 > u0)) return;
    const long double d = u1 - u0;
    const long double w = measure(model_, m, load.per);
    const long double fx = load.fx * w * d, fy = load.fy * w * d;
    long double mx, my;  // the load's centroid, from node a
    if (m.parabolic) {
        // Uniform in the parameter (per horizontal metre): the mean of x and y.
        const Point a = nodePoint(model_, m.from), b = nodePoint(model_, m.to);
        const long double span = b.x - a.x;
        mx = a.x + span * (u0 + u1) / 2;
        my = a.y + 4 * m.rise * ((u1 * u1 - u0 * u0) / 2 - (u1 * u1 * u1 - u0 * u0 * u0) / 3) / d;
    } else {
        const Point c = pointOn(model_, load.member, (u0 + u1) / 2);
        mx = c.x;
        my = c.y;
    }
    mx -= origin_.x;
    my -= origin_.y;
    s.rx += fx;
    s.ry += fy;
    s.c += mx * fy - my * fx;
}

Statics::State Statics::stateAt(int member, long double t, bool passed) const {
    State s = start_[static_cast<size_t>(member)];
    for (const Load& l : case_.loads) {
        if (l.member != member) continue;
        if (l.point()) {
            if (l.t0 < t || (l.t0 == t && (passed || t == 0))) addLoad(s, l, t);
        } else {
            addLoad(s, l, t);
        }
    }
    return s;
}

Forces Statics::at(int member, long double t, bool passed) const {
    const State s = stateAt(member, t, passed);
    const Point p = pointOn(model_, member, t);
    const long double x = p.x - origin_.x, y = p.y - origin_.y;
    const Point tg = tangentOn(model_, member, t);
    Forces f;
    f.m = case_.first.m + x * s.ry - y * s.rx - s.c;
    f.q = s.ry * tg.x - s.rx * tg.y;
    f.n = -(s.rx * tg.x + s.ry * tg.y);
    return f;
}

long double Statics::nodeMoment(int node) const {
    if (node == 0) return case_.first.m;
    for (size_t i = 0; i < model_.members.size(); ++i)
        if (model_.members[i].to == node) return at(static_cast<int>(i), 1).m;
    return 0;
}

Reaction Statics::lastReaction() const {
    const int last = static_cast<int>(model_.members.size()) - 1;
    return {-end_.ry, -end_.rx, at(last, 1).m};
}

std::vector<Extreme> Statics::extremes(int member) const {
    // Break points: the ends, point loads and the ends of distributed loads.
    // Between them M is a polynomial of at most third degree in t (second
    // degree on straight members), fixed by four values; its stationary
    // points are candidates, each evaluated by statics itself.
    std::vector<long double> cuts = {0, 1};
    for (const Load& l : case_.loads) {
        if (l.member != member) continue;
        for (long double t : {l.t0, l.t1})
            if (t > 0 && t < 1) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<long double> cand = cuts;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const long double u = cuts[i], v = cuts[i + 1], h = v - u;
        const long double m0 = at(member, u).m;
        const long double m1 = at(member, u + h / 3).m, m2 = at(member, u + 2 * h / 3).m, m3 = at(member, v).m;
        // Cubic through (0, m0), (1/3, m1), (2/3, m2), (1, m3) in s = (t − u)/h.
        const long double a3 = 4.5L * (m3 - 3 * m2 + 3 * m1 - m0);
        const long double a2 = 4.5L * (m2 - 2 * m1 + m0) - a3;
        const long double a1 = m3 - m0 - a3 - a2;
        // Stationary points: 3·a3·s² + 2·a2·s + a1 = 0.
        const long double A = 3 * a3, B = 2 * a2, C = a1;
        const long double scale = std::fabs(A) + std::fabs(B) + std::fabs(C);
        std::vector<long double> roots;
        if (scale == 0) continue;
        if (std::fabs(A) <= 1e-12L * scale) {
            if (B != 0) roots.push_back(-C / B);
        } else {
            const long double disc = B * B - 4 * A * C;
            if (disc >= 0) {
                const long double sq = std::sqrt(disc);
                const long double q = -0.5L * (B + (B >= 0 ? sq : -sq));
                if (q != 0) {
                    roots.push_back(q / A);
                    roots.push_back(C / q);
                } else {
                    roots.push_back(0);
                }
            }
        }
        for (long double s : roots)
            if (s > 0 && s < 1) cand.push_back(u + s * h);
    }
    Extreme hi, lo;
    bool first = true;
    for (long double t : cand) {
        const long double m = at(member, t).m;
        if (first || m > hi.m) hi = {member, t, pointOn(model_, member, t), m};
        if (first || m < lo.m) lo = {member, t, pointOn(model_, member, t), m};
        first = false;
    }
    if (hi.t == lo.t) return {hi};
    return {hi, lo};
}

long double Statics::largestMoment() const {
    long double big = 0;
    for (size_t i = 0; i < model_.members.size(); ++i)
        for (const Extreme& e : extremes(static_cast<int>(i))) big = std::max(big, std::fabs(e.m));
    return big;
}

long double Statics::extent() const {
    long double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Node& n : model_.nodes) {
        minX = std::min(minX, n.x - origin_.x);
        maxX = std::max(maxX, n.x - origin_.x);
        minY = std::min(minY, n.y - origin_.y);
        maxY = std::max(maxY, n.y - origin_.y);
    }
    return std::max(maxX - minX, maxY - minY);
}

long double Statics::momentScale() const {
    long double force = std::max({std::fabs(case_.first.v), std::fabs(case_.first.h), std::fabs(case_.last.v),
                                  std::fabs(case_.last.h)});
    for (const Load& l : case_.loads) {
        long double f = std::max(std::fabs(l.fx), std::fabs(l.fy));
        if (!l.point()) f *= measure(model_, memberOf(model_, l.member), l.per) * (l.t1 - l.t0);
        force = std::max(force, f);
    }
    return std::max(largestMoment(), 1e-3L * force * extent());
}

long double Statics::closure() const {
    long double diff = 0, big = momentScale();
    for (const NodeMoment& nm : case_.nodeMoments) {
        long double m;
        if (nm.node >= 0) {
            m = nodeMoment(nm.node);
        } else {
            const Mark& mk = model_.marks[static_cast<size_t>(nm.mark)];
            m = at(mk.member, mk.t).m;
        }
        diff = std::max(diff, std::fabs(m - nm.value));
        big = std::max(big, std::fabs(nm.value));
    }
    const long double ext = extent();
    const Reaction r = lastReaction();
    diff = std::max(diff, std::fabs(r.v - case_.last.v) * ext);
    diff = std::max(diff, std::fabs(r.h - case_.last.h) * ext);
    diff = std::max(diff, std::fabs(r.m - case_.last.m));
    if (big == 0) return diff;
    return diff / big;
}

CaseDiagram diagramOf(const FrameModel& model, const LoadCase& loadCase) {
    const Statics st(model, loadCase);
    CaseDiagram d;
    d.number = loadCase.number;
    d.closure = st.closure();
    d.consistent = d.closure <= kInconsistentClosure;
    for (size_t i = 0; i < model.members.size(); ++i) {
        const int mi = static_cast<int>(i);
        MemberDiagram md;
        md.member = mi;
        const int n = sampleCount(model.members[i]);
        for (int k = 0; k < n; ++k) {
            const long double t = static_cast<long double>(k) / (n - 1);
            md.samples.push_back({t, pointOn(model, mi, t), st.at(mi, t)});
        }
        md.extremes = st.extremes(mi);
        for (const Extreme& e : md.extremes) d.largestMoment = std::max(d.largestMoment, std::fabs(e.m));
        d.members.push_back(std::move(md));
    }
    return d;
}

TabDiagrams tabDiagrams(FrameKind kind, const CalcInput& input) {
    TabDiagrams out;
    const UnroundedRun run = calculateUnrounded(kind, input, Rounding::DerivedOnly);
    out.error = run.error;
    if (!run.ran) return out;
    out.model = buildFrameModel(kind, input.setting, run.sheet, run.computed);
    for (const LoadCase& c : out.model.cases) out.cases.push_back(diagramOf(out.model, c));
    return out;
}

}  // namespace honegumi::mech
