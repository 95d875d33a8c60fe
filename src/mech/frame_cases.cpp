#include "frame_cases.h"

#include <cmath>
#include <memory>

#include "forces.h"
#include "extended.h"

namespace honegumi::mech {

namespace {

// The curves of one member in one case, read from statics. The statics and
// its model are shared by every curve of the case, so that the curves stay
// valid however the result is copied.
MemberCurve curveOf(const std::shared_ptr<const Statics>& st, int member) {
    MemberCurve c;
    c.moment = [st, member](ext t) { return st->at(member, t).m; };
    c.shear = [st, member](ext t) { return st->at(member, t).q; };
    c.statics = st.get();  // kept alive by the functions
    c.member = member;
    for (const Load& l : st->loadCase().loads) {
        if (l.member != member) continue;
        for (ext t : {l.t0, l.t1})
            if (t > 0 && t < 1) c.breaks.push_back(t);
    }
    // dM/dt is linear between the breaks of a chord, and a cubic on the
    // parabola under loads per horizontal or vertical projection (the measure
    // of a vertical one has a kink at the crown, which such a load must not
    // span). The shear is the resultant of the forces before the point across
    // the member: its rounding is a few units in the last place of the
    // largest resultant, at most the first support's reaction and every load
    // of the case together (a distributed load over its member's length, an
    // arc no longer than its span plus twice its rise twice over).
    const FrameModel& model = st->model();
    const LoadCase& lc = st->loadCase();
    const Member& own = model.members[static_cast<size_t>(member)];
    bool polynomial = true;
    ext forces = xfabs(lc.first.v) + xfabs(lc.first.h);
    for (const Load& l : lc.loads) {
        const Member& mb = model.members[static_cast<size_t>(l.member)];
        const Node& a = model.nodes[static_cast<size_t>(mb.from)];
        const Node& b = model.nodes[static_cast<size_t>(mb.to)];
        const ext length = xfabs(b.x - a.x) + xfabs(b.y - a.y) + 4 * xfabs(mb.rise);
        forces += (xfabs(l.fx) + xfabs(l.fy)) * (l.point() ? 1 : length * xfabs(l.t1 - l.t0));
        if (l.member == member && own.parabolic && !l.point() &&
            (l.per == Per::Length || (l.per == Per::Vertical && l.t0 < ext(0.5) && l.t1 > ext(0.5))))
            polynomial = false;
    }
    if (polynomial) {
        const Node& a = model.nodes[static_cast<size_t>(own.from)];
        const Node& b = model.nodes[static_cast<size_t>(own.to)];
        c.slopeDegree = own.parabolic ? 3 : 1;
        c.dx = b.x - a.x;
        c.dy = b.y - a.y;
        c.rise = own.parabolic ? own.rise : 0;
        c.shearNoise = HQ_X(1e-16) * forces;
    }
    return c;
}

}  // namespace

FrameCases computeFrameCases(FrameKind kind, const CalcInput& input, Rounding mode) {
    FrameCases fc;
    // The formulas with the results unrounded and the derived values rounded
    // as the tab rounds them: what the diagrams draw and the panels round.
    const UnroundedRun run = calculateUnrounded(kind, input, mode);
    fc.error = run.error;
    if (!run.ran) return fc;
    auto model = std::make_shared<const FrameModel>(buildFrameModel(kind, input.setting, run.sheet, run.computed));
    fc.model = *model;
    for (const LoadCase& lc : model->cases) {
        // The statics keeps the model alive: its deleter holds it.
        auto st = std::shared_ptr<const Statics>(new Statics(*model, lc), [model](const Statics* p) { delete p; });
        CaseForces cf;
        cf.number = lc.number;
        const Reaction last = st->lastReaction();
        for (const Node& n : model->nodes) {
            if (n.support == Support::Free) continue;
            const bool first = &n == &model->nodes.front();
            cf.reactions.push_back(first ? std::array<ext, 2>{lc.first.v, lc.first.h}
                                         : std::array<ext, 2>{last.v, last.h});
        }
        for (int m = 0; m < static_cast<int>(model->members.size()); ++m) cf.members.push_back(curveOf(st, m));
        fc.cases.push_back(std::move(cf));
    }
    return fc;
}

LoadCase combinedCase(const FrameModel& model, const Combination& c) {
    LoadCase out;
    out.number = 1;
    bool firstCase = true;
    for (const LoadCase& lc : model.cases) {
        const ext f = c.factors[static_cast<size_t>(lc.number - 1)];
        if (f == 0) continue;
        for (Load l : lc.loads) {
            l.fx *= f;
            l.fy *= f;
            out.loads.push_back(l);
        }
        out.first.v += f * lc.first.v, out.first.h += f * lc.first.h, out.first.m += f * lc.first.m;
        out.last.v += f * lc.last.v, out.last.h += f * lc.last.h, out.last.m += f * lc.last.m;
        // The node moments that every case taking part names.
        if (firstCase) {
            out.nodeMoments = lc.nodeMoments;
            for (NodeMoment& nm : out.nodeMoments) nm.value *= f;
        } else {
            std::vector<NodeMoment> kept;
            for (NodeMoment nm : out.nodeMoments)
                for (const NodeMoment& other : lc.nodeMoments)
                    if (other.node == nm.node && other.mark == nm.mark) {
                        nm.value += f * other.value;
                        kept.push_back(nm);
                        break;
                    }
            out.nodeMoments = kept;
        }
        firstCase = false;
    }
    return out;
}

TabDiagrams combinationDiagrams(const TabDiagrams& tab, const Combination& c, std::vector<int>* missing) {
    TabDiagrams out;
    out.model = tab.model;
    out.error = tab.error;
    std::array<bool, kCaseCount> computed{};
    for (const LoadCase& lc : tab.model.cases) computed[static_cast<size_t>(lc.number - 1)] = true;
    const std::vector<int> miss = missingCases(c, computed);
    if (missing) *missing = miss;
    if (!miss.empty()) return out;
    const LoadCase lc = combinedCase(tab.model, c);
    out.model.cases = {lc};
    out.cases.push_back(diagramOf(out.model, out.model.cases.front()));
    return out;
}

CombinationTable combinationTable(FrameKind kind, const CalcInput& input, const CombinationList& list) {
    const FrameCases fc = computeFrameCases(kind, input);
    return combine(fc.model, fc.cases, list);
}

}  // namespace honegumi::mech
