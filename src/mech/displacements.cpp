#include "displacements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "member_motion.h"
#include "member_path.h"
#include "extended.h"

namespace honegumi::mech {

ext Drift::n() const { return xfabs(angle) > HQ_X(1e-12) ? 1 / xfabs(angle) : 0; }

std::string driftText(ext angle) {
    // Below 1e-12 the angle is the solution's rounding, not a movement.
    if (!(xfabs(angle) > HQ_X(1e-12))) return "0";
    const ext n = 1 / xfabs(angle);
    char buf[48];
#if HONEGUMI_SOFT_X87
    buf[0] = '1';
    buf[1] = '/';
    if (n >= ext(1e9))
        formatE(buf + 2, sizeof buf - 2, 3, n);
    else
        formatF(buf + 2, sizeof buf - 2, 0, n);
#else
    if (n >= ext(1e9))
        std::snprintf(buf, sizeof buf, "1/%.3Le", n);
    else
        std::snprintf(buf, sizeof buf, "1/%.0Lf", n);
#endif
    return buf;
}

namespace {

// The comparison is exact: a member with the slightest lean counts as girder. In return, members
// that pass have different x at their ends, which the division for g.t relies on.
bool vertical(const FrameModel& m, const Member& mem) {
    return m.nodes[static_cast<size_t>(mem.from)].x == m.nodes[static_cast<size_t>(mem.to)].x;
}

}  // namespace

namespace {
bool fits(ext v) { return xisfinite(static_cast<double>(v)); }
}  // namespace

bool withinRange(const CaseSolution& s, const CaseDisplacements& d) {
    for (const SupportForce& r : s.reactions)
        if (!fits(r.fx) || !fits(r.fy) || !fits(r.mz)) return false;
    for (const Motion& m : s.nodes)
        if (!fits(m.ux) || !fits(m.uy) || !fits(m.rz)) return false;
    for (const Drift& dr : d.drift)
        if (!fits(dr.ux) || !fits(dr.angle)) return false;
    for (const GirderPoint& g : d.girder)
        if (!fits(g.uy)) return false;
    for (const MemberDeflection& m : d.members)
        if (!fits(m.peak.value) || !fits(m.peak.x) || !fits(m.peak.y)) return false;
    return true;
}

CaseDisplacements displacementsOf(const FrameModel& model, const CaseSolution& s) {
    CaseDisplacements d;
    d.number = s.number;
    // Each member's curvature integrated once for all its points.
    std::vector<MemberMotion> motions;
    motions.reserve(model.members.size());
    for (size_t k = 0; k < model.members.size(); ++k) motions.emplace_back(s, static_cast<int>(k));
    // The lists filled below at their full sizes from the start: the drifts of
    // at most the nodes, the mid-span and the point loads, one per member.
    const std::vector<Load>& loads = model.cases.at(static_cast<size_t>(s.loadCase)).loads;
    d.drift.reserve(model.nodes.size());
    d.girder.reserve(1 + loads.size());
    d.members.reserve(model.members.size());
    ext base = 0;
    for (const Node& n : model.nodes)
        if (n.support != Support::Free) base = std::min(base, n.y);
    for (size_t k = 0; k < model.nodes.size(); ++k) {
        const Node& n = model.nodes[k];
        if (n.support != Support::Free || (n.name != 'b' && n.name != 'c' && n.name != 'e')) continue;
        Drift dr;
        dr.node = n.name;
        // A motion below a nanometre is the solution's rounding.
        dr.ux = xfabs(s.nodes[k].ux) < HQ_X(1e-6) ? 0 : s.nodes[k].ux;
        dr.height = n.y - base;
        dr.angle = dr.height > 0 ? dr.ux / 1000 / dr.height : 0;
        d.drift.push_back(dr);
    }
    // The girder: the members that are not columns, mid-span at the middle of
    // their horizontal extent.
    ext x0 = 0, x1 = 0;
    bool any = false;
    for (const Member& mem : model.members) {
        if (vertical(model, mem)) continue;
        for (int node : {mem.from, mem.to}) {
            const ext x = model.nodes[static_cast<size_t>(node)].x;
            x0 = any ? std::min(x0, x) : x;
            x1 = any ? std::max(x1, x) : x;
            any = true;
        }
    }
    if (any) {
        const ext mid = (x0 + x1) / 2;
        for (size_t k = 0; k < model.members.size(); ++k) {
            const Member& mem = model.members[k];
            if (vertical(model, mem)) continue;
            const ext a = model.nodes[static_cast<size_t>(mem.from)].x, b = model.nodes[static_cast<size_t>(mem.to)].x;
            if (mid < std::min(a, b) || mid > std::max(a, b)) continue;
            GirderPoint g;
            g.midSpan = true;
            g.member = static_cast<int>(k);
            g.t = (mid - a) / (b - a);
            g.x = mid;
            g.uy = motions[k].motion(g.t).uy;
            if (xfabs(g.uy) < HQ_X(1e-6)) g.uy = 0;
            d.girder.push_back(g);
            break;
        }
        for (const Load& l : loads) {
            const Member& mem = model.members.at(static_cast<size_t>(l.member));
            if (!l.point() || l.fy == 0 || vertical(model, mem)) continue;
            GirderPoint g;
            g.member = l.member;
            g.t = l.t0;
            g.x = MemberPath(model, l.member).point(l.t0).x;
            g.uy = motions.at(static_cast<size_t>(l.member)).motion(g.t).uy;
            d.girder.push_back(g);
        }
    }
    for (size_t k = 0; k < model.members.size(); ++k) {
        MemberDeflection md;
        md.member = static_cast<int>(k);
        md.from = model.nodes[static_cast<size_t>(model.members[k].from)].name;
        md.to = model.nodes[static_cast<size_t>(model.members[k].to)].name;
        md.peak = motions[k].largestDeflection();
        d.members.push_back(md);
    }
    return d;
}

bool inertiaLooksRelative(const FrameModel& model) {
    if (model.members.empty()) return false;
    for (const Member& m : model.members)
        if (!(m.inertia < kPlainlyRelativeInertia)) return false;
    return true;
}

std::string relativeInertiaNote(ext young) {
    char e[32];
    std::snprintf(e, sizeof e, "%.0f", static_cast<double>(young));
    return std::string("※ 変位は Ig, Ic を cm⁴、E = ") + e +
           " N/mm² として求めています。Ig, Ic が剛比（相対値）のときは変位の値は使えません。";
}

}  // namespace honegumi::mech
