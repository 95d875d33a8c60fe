#include "member_design.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "forces.h"
#include "frame_cases.h"
#include "member_path.h"
#include "stiffness.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

// Uniform samples of each member besides its load points, extremes and
// segment ends: the places of the diagrams' own grid density.
constexpr int kSamples = 40;

ext memberLength(const FrameModel& model, int member) {
    const MemberPath path(model, member);
    if (!path.parabolic()) {
        const Vec2 d = path.end() - path.start();
        return xsqrt(dot(d, d));
    }
    // Simpson's rule on |dP/dt|: the arc of the parabola.
    constexpr int n = 256;
    ext sum = 0;
    for (int i = 0; i <= n; ++i) {
        const Vec2 d = path.derivative(static_cast<ext>(i) / n);
        const ext w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        sum += w * xsqrt(dot(d, d));
    }
    return sum / (3 * n);
}

// The parameter at distance s along the member (straight: the chord's
// fraction; a parabola: found on its arc by bisection).
ext parameterAt(const FrameModel& model, int member, ext s, ext length) {
    const MemberPath path(model, member);
    if (!path.parabolic() || length <= 0) return length > 0 ? s / length : 0;
    auto arc = [&](ext t) {
        constexpr int n = 64;
        ext sum = 0;
        for (int i = 0; i <= n; ++i) {
            const Vec2 d = path.derivative(t * i / n);
            const ext w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            sum += w * xsqrt(dot(d, d));
        }
        return sum * t / (3 * n);
    };
    ext lo = 0, hi = 1;
    for (int k = 0; k < 60; ++k) {
        const ext mid = (lo + hi) / 2;
        (arc(mid) < s ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

ext given(const std::vector<MemberLength>& list, const std::string& name, ext otherwise) {
    for (const MemberLength& m : list)
        if (m.member == name && xisfinite(m.metres) && m.metres > 0) return m.metres;
    return otherwise;
}

struct Candidate {
    ext ratio;
    const char* check;
};

Candidate governing(const PlaceCheck& c) {
    Candidate best{c.combined, c.tension ? "引張+曲げ" : "圧縮+曲げ"};
    if (c.reverse > best.ratio) best = {c.reverse, c.tension ? "曲げ−引張" : "曲げ−圧縮"};
    if (c.shear > best.ratio) best = {c.shear, "せん断"};
    return best;
}

// The deflection of the girder and the drift of the column tops under the
// complete combinations, from one stiffness solution of all of them.
template <class Complete>
void serviceability(const FrameModel& model, const std::vector<Complete>& complete, const CombinationList& list,
                    const DesignSettings& settings, ext young, MemberDesign& out) {
    if (complete.empty()) return;
    FrameModel combined = model;
    combined.cases.clear();
    for (const Complete& cc : complete) combined.cases.push_back(cc.loads);
    StiffnessOptions options;
    options.young = young;
    const StiffnessResult solved = solveStiffness(combined, options);
    if (solved.error) return;
    // The girder's ends: the leftmost and rightmost node of the members that
    // are not columns.
    const std::vector<DesignMember> members = designMembers(model);
    int left = -1, right = -1;
    for (const DesignMember& dm : members) {
        if (dm.group != MemberGroup::Girder) continue;
        const Member& m = model.members[static_cast<size_t>(dm.member)];
        for (int node : {m.from, m.to}) {
            const ext x = model.nodes[static_cast<size_t>(node)].x;
            if (left < 0 || x < model.nodes[static_cast<size_t>(left)].x) left = node;
            if (right < 0 || x > model.nodes[static_cast<size_t>(right)].x) right = node;
        }
    }
    const ext deflectionLimit = settings.deflectionLimit > 0 ? 1 / static_cast<ext>(settings.deflectionLimit) : 0;
    const ext driftLimit = settings.driftLimit > 0 ? 1 / static_cast<ext>(settings.driftLimit) : 0;
    // Mid-span: the middle of the girder's horizontal extent, on the girder
    // member that spans it (the parameter of a parabola is the span's
    // fraction too).
    int midMember = -1;
    ext midT = 0;
    if (left >= 0 && right != left) {
        const ext mid = (model.nodes[static_cast<size_t>(left)].x + model.nodes[static_cast<size_t>(right)].x) / 2;
        for (const DesignMember& dm : members) {
            const Member& m = model.members[static_cast<size_t>(dm.member)];
            const ext xa = model.nodes[static_cast<size_t>(m.from)].x, xb = model.nodes[static_cast<size_t>(m.to)].x;
            if (dm.group != MemberGroup::Girder || xa == xb || mid < std::min(xa, xb) || mid > std::max(xa, xb))
                continue;
            midMember = dm.member;
            midT = (mid - xa) / (xb - xa);
            break;
        }
    }
    for (size_t n = 0; n < complete.size(); ++n) {
        const CaseSolution& sol = solved.cases[n];
        const std::string& name = list[complete[n].index].name;
        if (complete[n].term == Term::Long && midMember >= 0) {
            const Node& a = model.nodes[static_cast<size_t>(left)];
            const Node& b = model.nodes[static_cast<size_t>(right)];
            const ext span = b.x - a.x;
            const MemberPoint p = sol.at(midMember, midT);
            const ext u = (p.x - a.x) / span;
            const ext ends =
                (1 - u) * sol.nodes[static_cast<size_t>(left)].uy + u * sol.nodes[static_cast<size_t>(right)].uy;
            DeflectionCheck c;
            c.combination = name;
            const Member& m = model.members[static_cast<size_t>(midMember)];
            c.member = std::string(1, model.nodes[static_cast<size_t>(m.from)].name) +
                       model.nodes[static_cast<size_t>(m.to)].name;
            c.delta = p.motion.uy - ends;
            c.span = span;
            c.ratio = xfabs(c.delta) / 1000 / span;
            c.limit = deflectionLimit;
            c.ok = deflectionLimit <= 0 || c.ratio <= deflectionLimit;
            if (!c.ok) out.pass = false;
            out.deflection.push_back(c);
        }
        if (complete[n].term != Term::Short) continue;
        // Each column's top (its upper end), by the column's own height.
        for (const DesignMember& dm : members) {
            if (dm.group != MemberGroup::Column) continue;
            const Member& m = model.members[static_cast<size_t>(dm.member)];
            const bool fromTop = model.nodes[static_cast<size_t>(m.from)].y > model.nodes[static_cast<size_t>(m.to)].y;
            const int top = fromTop ? m.from : m.to, foot = fromTop ? m.to : m.from;
            const Node& t = model.nodes[static_cast<size_t>(top)];
            if (t.support != Support::Free) continue;
            DriftCheck c;
            c.combination = name;
            c.node = t.name;
            // A motion below a nanometre is the solution's rounding.
            const ext ux = sol.nodes[static_cast<size_t>(top)].ux;
            c.delta = xfabs(ux) < HQ_X(1e-6) ? 0 : ux;
            c.height = t.y - model.nodes[static_cast<size_t>(foot)].y;
            if (c.height <= 0) continue;
            c.ratio = xfabs(c.delta) / 1000 / c.height;
            c.limit = driftLimit;
            c.ok = driftLimit <= 0 || c.ratio <= driftLimit;
            if (!c.ok) out.pass = false;
            out.drift.push_back(c);
        }
    }
}

}  // namespace

std::vector<DesignMember> designMembers(const FrameModel& model) {
    std::vector<DesignMember> out;
    for (size_t i = 0; i < model.members.size(); ++i) {
        const Member& m = model.members[i];
        const Node& a = model.nodes[static_cast<size_t>(m.from)];
        const Node& b = model.nodes[static_cast<size_t>(m.to)];
        DesignMember d;
        d.name = std::string(1, a.name) + b.name;
        d.member = static_cast<int>(i);
        const bool steep = !m.parabolic && xfabs(b.y - a.y) > xfabs(b.x - a.x);
        d.group = steep ? MemberGroup::Column : MemberGroup::Girder;
        d.length = memberLength(model, d.member);
        out.push_back(d);
    }
    return out;
}

MemberDesign checkMembers(const FrameModel& model, const CombinationList& list, const std::vector<Term>& terms,
                          const DesignSettings& settings, ext young) {
    MemberDesign out;
    std::array<bool, kCaseCount> computed{};
    for (const LoadCase& lc : model.cases) computed[static_cast<size_t>(lc.number - 1)] = true;

    // The complete combinations, each as one load case with its statics
    // (a deque, so that each statics keeps its place and its case's).
    struct Complete {
        size_t index;
        Term term;
        LoadCase loads;
    };
    std::vector<Complete> complete;
    for (size_t c = 0; c < list.size(); ++c)
        if (missingCases(list[c], computed).empty())
            complete.push_back({c, c < terms.size() ? terms[c] : termOf(list[c]), combinedCase(model, list[c])});
    std::deque<Statics> statics;
    for (const Complete& cc : complete) statics.emplace_back(model, cc.loads);

    for (const DesignMember& dm : designMembers(model)) {
        const GroupDesign& group = dm.group == MemberGroup::Column ? settings.column : settings.girder;
        MemberCheck mc;
        mc.member = dm;
        mc.section = group.section;
        mc.material = group.material;
        const std::optional<Material> grade = materialByName(group.material);
        const SectionProperties& p = group.section.props;
        if (!grade || !(p.A > 0) || !(p.Zx > 0) || !(p.Aw > 0)) {
            out.error = !grade ? "鋼材 " + group.material + " は扱えません." : "断面の値が足りません.";
            out.pass = false;
            out.members.push_back(mc);
            continue;
        }
        mc.F = designStrength(*grade, group.section.thickness);
        mc.lk = given(settings.lk, dm.name, dm.length);
        mc.lb = given(settings.lb, dm.name, dm.length);
        const ext iMin = std::min(p.ix > 0 ? p.ix : p.iy, p.iy > 0 ? p.iy : p.ix);  // cm
        mc.lambda = iMin > 0 ? mc.lk * 100 / iMin : 0;
        const CompressionAllowable comp = compressionAllowable(mc.F, mc.lambda);
        mc.Lambda = comp.Lambda;
        mc.widthThickness = widthThickness(group.section, dm.group, mc.F);
        if (!mc.widthThickness.flange.ok() || !mc.widthThickness.web.ok()) out.pass = false;

        // The segments between braces: from the member's start, each lb long,
        // the last one shorter.
        std::vector<ext> cuts = {0};
        if (mc.lb > 0)
            for (ext s = mc.lb; s < dm.length * (1 - HQ_X(1e-12)); s += mc.lb)
                cuts.push_back(parameterAt(model, dm.member, s, dm.length));
        cuts.push_back(1);

        for (size_t n = 0; n < complete.size(); ++n) {
            const Complete& cc = complete[n];
            const Statics& st = statics[n];
            const ext k = termFactor(cc.term);
            MemberResult r;
            r.combination = list[cc.index].name;
            r.term = cc.term;
            r.fc = comp.fc * k;
            r.ft = tensionAllowable(mc.F) * k;
            r.fs = shearAllowable(mc.F) * k;
            r.ratio = -1;

            // The places along the member: samples, load points and extremes.
            std::vector<ext> places;
            for (int i = 0; i <= kSamples; ++i) places.push_back(static_cast<ext>(i) / kSamples);
            for (const Load& l : cc.loads.loads)
                if (l.member == dm.member) places.insert(places.end(), {l.t0, l.t1});
            for (const Extreme& e : st.extremes(dm.member)) places.push_back(e.t);
            places.insert(places.end(), cuts.begin(), cuts.end());
            std::sort(places.begin(), places.end());
            places.erase(std::unique(places.begin(), places.end()), places.end());

            for (size_t seg = 0; seg + 1 < cuts.size(); ++seg) {
                const ext t0 = cuts[seg], t1 = cuts[seg + 1];
                SegmentMoments sm;
                sm.a = st.at(dm.member, t0, true).m;
                sm.b = st.at(dm.member, t1).m;
                const ext m1 = std::max(xfabs(sm.a), xfabs(sm.b));
                for (ext t : places)
                    if (t > t0 && t < t1 && xfabs(st.at(dm.member, t).m) > m1 * (1 + HQ_X(1e-12)) + HQ_X(1e-12))
                        sm.insideExceeds = true;
                const BendingAllowable bend =
                    bendingAllowable(settings.method, group.section, mc.F, (t1 - t0) * dm.length * 1000, sm);
                const ext fb = bend.fb * k;
                for (ext t : places) {
                    if (t < t0 || t > t1) continue;
                    // Just before and just past a load point: N and Q jump there.
                    for (bool passed : {false, true}) {
                        Point at;
                        Forces f;
                        if (passed) {
                            f = st.at(dm.member, t, true);
                            at = pointOn(model, dm.member, t);
                        } else {
                            st.sample(dm.member, t, at, f);
                        }
                        const PlaceCheck pc =
                            checkPlace(p, f.n * ext(1e3), f.m * ext(1e6), f.q * ext(1e3), r.fc, fb, r.ft, r.fs);
                        const Candidate g = governing(pc);
                        if (g.ratio > r.ratio) {
                            r.ratio = g.ratio;
                            r.check = g.check;
                            r.x = at.x, r.y = at.y;
                            r.N = f.n, r.M = f.m, r.Q = f.q;
                            r.fb = fb, r.C = bend.C;
                            r.sigmaAxial = pc.sigmaAxial, r.sigmaB = pc.sigmaB, r.tau = pc.tau;
                            const bool aLarger = xfabs(sm.a) >= xfabs(sm.b);
                            r.m1 = aLarger ? sm.a : sm.b;
                            r.m2 = aLarger ? sm.b : sm.a;
                            r.segment = (t1 - t0) * dm.length;
                            r.insideExceeds = sm.insideExceeds;
                        }
                    }
                }
            }
            if (r.ratio > 1) out.pass = false;
            mc.results.push_back(r);
        }
        out.members.push_back(mc);
    }
    serviceability(model, complete, list, settings, young, out);
    return out;
}

}  // namespace honegumi::mech
