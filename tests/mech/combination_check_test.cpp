// Combinations of every kind and setting checked two ways: against the
// diagrams of the single cases (the sums of their node values, and no
// summed sample above the combination's largest moment), and against an
// independent stiffness analysis of the combined loads (formulas without
// any rounding, as the stiffness check compares them), including the
// largest and smallest moments where they stand between the nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "forces.h"
#include "frame_cases.h"
#include "mech_fixture.h"
#include "stiffness_check.h"

namespace honegumi::mech {
namespace {

using testing::everyTab;
using testing::inputOf;
using testing::StiffnessCheck;
using testing::StiffnessPoint;

// The defaults and two uneven ones that use every case with both signs.
CombinationList checkedCombinations() {
    CombinationList l = defaultCombinations();
    l.push_back({"不揃い", {1.1, -0.7, 0.4, 1.3, -0.9, 0.6}});
    l.push_back({"逆", {-0.5, 1.2, -1.0, 0.3, 0.8, -1.4}});
    return l;
}

LoadCase combinedLoads(const FrameModel& model, const Combination& c) {
    LoadCase out;
    out.number = 0;
    for (const LoadCase& lc : model.cases) {
        const double f = c.factors[static_cast<size_t>(lc.number - 1)];
        if (f == 0) continue;
        for (Load l : lc.loads) {
            l.fx *= f;
            l.fy *= f;
            out.loads.push_back(l);
        }
    }
    return out;
}

ext extentOf(const FrameModel& m) {
    ext e = 0;
    for (const Node& a : m.nodes)
        for (const Node& b : m.nodes) e = std::max({e, xfabs(a.x - b.x), xfabs(a.y - b.y)});
    return e;
}

// The moment of the stiffness solution at t inside a member: a parabola
// through three neighbouring solution points that no load point separates.
// Exact where M is quadratic between load points (straight members under
// uniform loads); on the arch's fine polygon the error is far below its
// polygon error.
ext stiffnessMomentAt(const std::vector<StiffnessPoint>& pts, const std::vector<ext>& kinks, ext t) {
    size_t k = 0;
    while (k + 2 < pts.size() && pts[k + 1].t < t) ++k;
    auto separated = [&](size_t i) {
        for (ext kink : kinks)
            if (kink > pts[i].t + HQ_X(1e-12) && kink < pts[i + 2].t - HQ_X(1e-12)) return true;
        return false;
    };
    size_t i = k;
    if (i + 2 >= pts.size() || separated(i)) i = k > 0 ? k - 1 : k;
    if (i + 2 >= pts.size()) i = pts.size() - 3;
    const ext t0 = pts[i].t, t1 = pts[i + 1].t, t2 = pts[i + 2].t;
    const ext m0 = pts[i].m, m1 = pts[i + 1].m, m2 = pts[i + 2].m;
    return m0 * (t - t1) * (t - t2) / ((t0 - t1) * (t0 - t2)) + m1 * (t - t0) * (t - t2) / ((t1 - t0) * (t1 - t2)) +
           m2 * (t - t0) * (t - t1) / ((t2 - t0) * (t2 - t1));
}

TEST(CombinationCheck, AgainstTheStiffnessSolutionOfTheCombinedLoads) {
    const StiffnessCheck solver;
    ext worstStraight = 0, worstArch = 0;
    int interior = 0;
    for (const auto& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const FrameCases fc = computeFrameCases(tab.kind, inputOf(tab), Rounding::None);
        ASSERT_EQ(fc.cases.size(), 6u);
        const CombinationList combos = checkedCombinations();
        const CombinationTable t = combine(fc.model, fc.cases, combos);
        const bool arch = tab.kind == FrameKind::Arch;
        const ext extent = extentOf(fc.model);
        for (size_t c = 0; c < combos.size(); ++c) {
            SCOPED_TRACE(combos[c].name);
            ASSERT_TRUE(t.columns[c].complete());
            const LoadCase lc = combinedLoads(fc.model, combos[c]);
            const auto sol = solver.solve(fc.model, lc);
            ext scale = 0;
            for (const StiffnessPoint& p : sol.points) scale = std::max(scale, xfabs(p.m));
            ext force = std::max({xfabs(sol.va), xfabs(sol.ha), xfabs(sol.vLast), xfabs(sol.hLast)});
            scale = std::max(scale, HQ_X(1e-3) * force * extent);
            ext worst = 0;
            auto check = [&](ext got, ext want, const std::string& what) {
                const ext d = xfabs(got - want) / scale;
                worst = std::max(worst, d);
                EXPECT_LT(d, arch ? HQ_X(3e-5) : HQ_X(1e-7))
                    << what << ": " << static_cast<double>(got) << " vs " << static_cast<double>(want);
            };
            for (size_t r = 0; r < t.rows.size(); ++r) {
                const ResultRow& row = t.rows[r];
                const ext v = t.columns[c].cells[r].value;
                if (row.kind == RowKind::Reaction) {
                    const bool first = row.node == 0;
                    const bool h = row.symbol[0] == 'H';
                    const ext want = first ? (h ? sol.ha : sol.va) : (h ? sol.hLast : sol.vLast);
                    check(v * extent, want * extent, row.symbol);
                } else if (row.kind == RowKind::NodeMoment) {
                    int member = -1;
                    ext at = 0;
                    if (row.mark >= 0) {
                        member = fc.model.marks[static_cast<size_t>(row.mark)].member;
                        at = fc.model.marks[static_cast<size_t>(row.mark)].t;
                    } else if (row.node == 0) {
                        check(v, sol.ma, row.symbol);  // the base moment, inside in tension
                        continue;
                    } else {
                        for (size_t m = 0; m < fc.model.members.size(); ++m)
                            if (fc.model.members[m].to == row.node) member = static_cast<int>(m), at = 1;
                    }
                    std::vector<StiffnessPoint> pts;
                    for (const StiffnessPoint& p : sol.points)
                        if (p.member == member) pts.push_back(p);
                    ext want = 0;
                    for (const StiffnessPoint& p : pts)
                        if (xfabs(p.t - at) < HQ_X(1e-12)) want = p.m;
                    check(v, want, row.symbol);
                } else {
                    const bool isMax = row.kind == RowKind::MemberMax;
                    std::vector<StiffnessPoint> pts;
                    for (const StiffnessPoint& p : sol.points)
                        if (p.member == row.member) pts.push_back(p);
                    std::vector<ext> kinks;
                    for (const Load& l : lc.loads)
                        if (l.member == row.member) kinks.insert(kinks.end(), {l.t0, l.t1});
                    // No point of the stiffness solution lies beyond the extreme ...
                    ext beyond = isMax ? -HQ_X(1e300) : HQ_X(1e300);
                    for (const StiffnessPoint& p : pts) beyond = isMax ? std::max(beyond, p.m) : std::min(beyond, p.m);
                    const ext tol = (arch ? HQ_X(3e-5) : HQ_X(1e-7)) * scale;
                    if (isMax)
                        EXPECT_LE(beyond, v + tol) << row.symbol;
                    else
                        EXPECT_GE(beyond, v - tol) << row.symbol;
                    // ... and the extreme is the solution's moment where it stands.
                    const Cell& cell = t.columns[c].cells[r];
                    const Member& mb = fc.model.members[static_cast<size_t>(row.member)];
                    const Node& from = fc.model.nodes[static_cast<size_t>(mb.from)];
                    const Node& to = fc.model.nodes[static_cast<size_t>(mb.to)];
                    const ext tAt =
                        mb.parabolic ? cell.s / xfabs(to.x - from.x) : cell.s / xhypot(to.x - from.x, to.y - from.y);
                    if (tAt > HQ_X(1e-9) && tAt < 1 - HQ_X(1e-9)) ++interior;
                    check(v, stiffnessMomentAt(pts, kinks, tAt), row.symbol);
                }
            }
            (arch ? worstArch : worstStraight) = std::max(arch ? worstArch : worstStraight, worst);
        }
    }
    // Many of the extremes stand between the nodes (under the roof loads,
    // the wind on the columns).
    EXPECT_GT(interior, 100);
    std::printf(
        "combination vs stiffness, largest difference / largest moment: straight %.3e, arch %.3e; "
        "%d extremes between the nodes\n",
        static_cast<double>(worstStraight), static_cast<double>(worstArch), interior);
}

TEST(CombinationCheck, AgainstTheDiagramsOfTheSingleCases) {
    for (const auto& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const TabDiagrams d = tabDiagrams(tab.kind, inputOf(tab));
        const CombinationList combos = checkedCombinations();
        const CombinationTable t = mech::combinationTable(tab.kind, inputOf(tab), combos);
        ASSERT_EQ(d.cases.size(), 6u);
        for (size_t c = 0; c < combos.size(); ++c) {
            SCOPED_TRACE(combos[c].name);
            auto factor = [&](const CaseDiagram& cd) { return combos[c].factors[static_cast<size_t>(cd.number - 1)]; };
            ext scale = 0;
            for (const CaseDiagram& cd : d.cases) scale += xfabs(factor(cd)) * cd.largestMoment;
            for (size_t r = 0; r < t.rows.size(); ++r) {
                const ResultRow& row = t.rows[r];
                if (row.kind != RowKind::MemberMax && row.kind != RowKind::MemberMin) continue;
                const ext v = t.columns[c].cells[r].value;
                const bool isMax = row.kind == RowKind::MemberMax;
                const size_t m = static_cast<size_t>(row.member);
                const size_t n = d.cases.front().members[m].samples.size();
                // The summed samples: their ends are the node moments, and
                // none lies beyond the combination's extreme.
                for (size_t k = 0; k < n; ++k) {
                    ext sum = 0;
                    for (const CaseDiagram& cd : d.cases) sum += factor(cd) * cd.members[m].samples[k].f.m;
                    if (isMax)
                        EXPECT_LE(sum, v + HQ_X(1e-12) * scale) << row.symbol << " sample " << k;
                    else
                        EXPECT_GE(sum, v - HQ_X(1e-12) * scale) << row.symbol << " sample " << k;
                }
            }
            // Node moments and reactions: the sums of the cases' own values.
            for (size_t r = 0; r < t.rows.size(); ++r) {
                const ResultRow& row = t.rows[r];
                if (row.kind != RowKind::NodeMoment || row.mark >= 0) continue;
                ext sum = 0;
                for (const CaseDiagram& cd : d.cases) {
                    const Statics st(d.model, d.model.cases[static_cast<size_t>(&cd - d.cases.data())]);
                    sum += factor(cd) * st.nodeMoment(row.node);
                }
                EXPECT_NEAR(t.columns[c].cells[r].value, static_cast<double>(sum), 1e-12 * static_cast<double>(scale))
                    << row.symbol;
            }
        }
    }
}

// The largest moment of a combination stands apart from those of its cases:
// hand addition of the panels' extremes would overstate it.
TEST(CombinationCheck, TheCombinedExtremeIsNotTheSumOfTheCasesExtremes) {
    const auto tabs = everyTab();
    const auto& portal = tabs.front();  // portal, pinned bases
    const TabDiagrams d = tabDiagrams(portal.kind, inputOf(portal));
    const CombinationList wind = {defaultCombinations()[1]};
    const CombinationTable t = mech::combinationTable(portal.kind, inputOf(portal), wind);
    // The girder b-c, row Mmax(b-c).
    size_t row = 0;
    while (t.rows[row].symbol != "Mmax(b-c)") ++row;
    ext sumOfExtremes = 0;
    for (const CaseDiagram& cd : d.cases) {
        const double f = wind[0].factors[static_cast<size_t>(cd.number - 1)];
        if (f == 0) continue;
        ext best = -HQ_X(1e300);
        for (const Extreme& e : cd.members[1].extremes) best = std::max(best, e.m * f);
        sumOfExtremes += best;
    }
    const Cell& cell = t.columns[0].cells[row];
    EXPECT_GT(static_cast<double>(sumOfExtremes) - cell.value, 1.0);
    EXPECT_GT(cell.s, 0.5);
    EXPECT_LT(cell.s, 9.5);
}

}  // namespace
}  // namespace honegumi::mech

namespace honegumi::mech {
namespace {

// A case the formulas refuse (a point load beyond mid-span) stops the
// calculation there: the combinations that use it, or a case after it, are
// incomplete and name the missing cases; none is summed without them.
TEST(CombinationCheck, CasesThatDidNotComputeMakeTheCombinationIncomplete) {
    auto tab = everyTab().front();  // portal, pinned bases, l = 10
    tab.fields["Edit10"] = "6";     // case 4's loads at a = 6 > l / 2
    std::array<bool, 6> ticked{true, true, true, true, true, true};
    const CalcInput in = inputOf(tab, ticked);
    const FrameCases fc = computeFrameCases(tab.kind, in);
    ASSERT_TRUE(fc.error);
    std::vector<int> computed;
    for (const CaseForces& c : fc.cases) computed.push_back(c.number);
    EXPECT_EQ(computed, (std::vector<int>{1, 2, 3}));
    const CombinationList list = {defaultCombinations()[0], {"1+2", {1, 1, 0, 0, 0, 0}}, {"6", {0, 0, 0, 0, 0, 1}}};
    const CombinationTable t = combine(fc.model, fc.cases, list);
    EXPECT_EQ(t.columns[0].missing, (std::vector<int>{4}));
    EXPECT_TRUE(t.columns[1].complete());
    EXPECT_EQ(t.columns[2].missing, (std::vector<int>{6}));
    for (const EnvelopeCell& e : t.envelope) EXPECT_EQ(e.any ? e.maxBy : 1, 1);

    // An unticked case is missing the same way.
    ticked[4] = false;
    tab.fields["Edit10"] = "2.5";
    const CombinationTable u = combinationTable(tab.kind, inputOf(tab, ticked), defaultCombinations());
    EXPECT_TRUE(u.columns[0].complete());
    EXPECT_EQ(u.columns[1].missing, std::vector<int>{5});
    EXPECT_EQ(u.columns[2].missing, std::vector<int>{5});
    EXPECT_TRUE(u.columns[3].complete());
}

}  // namespace
}  // namespace honegumi::mech

namespace honegumi::mech {
namespace {

// The diagram of a combination (statics of its summed loads) is the sum of
// the cases' diagrams at every sample, M, Q and N, and its extremes are the
// table's.
TEST(CombinationCheck, TheCombinationDiagramIsTheSumOfTheCasesDiagrams) {
    for (const auto& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const TabDiagrams d = tabDiagrams(tab.kind, inputOf(tab));
        const CombinationList combos = checkedCombinations();
        const CombinationTable t = combinationTable(tab.kind, inputOf(tab), combos);
        for (size_t c = 0; c < combos.size(); ++c) {
            SCOPED_TRACE(combos[c].name);
            std::vector<int> missing{99};
            const TabDiagrams cd = combinationDiagrams(d, combos[c], &missing);
            EXPECT_TRUE(missing.empty());
            ASSERT_EQ(cd.cases.size(), 1u);
            ext scale = 0;
            for (const CaseDiagram& one : d.cases)
                scale += xfabs(combos[c].factors[static_cast<size_t>(one.number - 1)]) * one.largestMoment;
            for (size_t m = 0; m < d.model.members.size(); ++m) {
                const auto& got = cd.cases[0].members[m].samples;
                for (size_t k = 0; k < got.size(); ++k) {
                    Forces sum;
                    for (const CaseDiagram& one : d.cases) {
                        const double f = combos[c].factors[static_cast<size_t>(one.number - 1)];
                        const Forces& s = one.members[m].samples[k].f;
                        sum.m += f * s.m, sum.q += f * s.q, sum.n += f * s.n;
                    }
                    EXPECT_NEAR(static_cast<double>(got[k].f.m), static_cast<double>(sum.m),
                                1e-12 * static_cast<double>(scale));
                    EXPECT_NEAR(static_cast<double>(got[k].f.q), static_cast<double>(sum.q),
                                1e-11 * static_cast<double>(scale));
                    EXPECT_NEAR(static_cast<double>(got[k].f.n), static_cast<double>(sum.n),
                                1e-11 * static_cast<double>(scale));
                }
            }
            // The summed case's own extremes are the table's member extremes.
            for (size_t r = 0; r < t.rows.size(); ++r) {
                const ResultRow& row = t.rows[r];
                if (row.kind != RowKind::MemberMax && row.kind != RowKind::MemberMin) continue;
                ext best = row.kind == RowKind::MemberMax ? -HQ_X(1e300) : HQ_X(1e300);
                for (const Extreme& e : cd.cases[0].members[static_cast<size_t>(row.member)].extremes)
                    best = row.kind == RowKind::MemberMax ? std::max(best, e.m) : std::min(best, e.m);
                EXPECT_NEAR(t.columns[c].cells[r].value, static_cast<double>(best), 1e-11 * static_cast<double>(scale))
                    << row.symbol;
            }
            // The formulas' values summed: the combination is as consistent as its cases.
            EXPECT_LT(cd.cases[0].closure, tab.kind == FrameKind::IrregularPortal ? HQ_X(1e-3) : HQ_X(1e-12));
        }
        // An incomplete combination draws nothing.
        auto only = d;
        only.model.cases.erase(only.model.cases.begin() + 4);  // case 5
        std::vector<int> missing;
        EXPECT_TRUE(combinationDiagrams(only, defaultCombinations()[1], &missing).cases.empty());
        EXPECT_EQ(missing, std::vector<int>{5});
    }
}

}  // namespace
}  // namespace honegumi::mech

#include "stiffness.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xhypot;
namespace honegumi::mech {
namespace {

// The same against the program's own stiffness solution of the combined
// loads, compared as its check compares: with the formulas unrounded.
// Measured: 1.3e-15 of the largest moment on straight members, 3e-12 on the
// arch (its extrapolated polygons).
// Reactions, node moments, and the moment of the stiffness solution exactly
// where each combined extreme stands, which no point along the member
// exceeds.
TEST(CombinationCheck, AgainstTheStiffnessSolverOfTheCombinedLoads) {
    ext worstStraight = 0, worstArch = 0;
    for (const auto& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const FrameCases fc = computeFrameCases(tab.kind, inputOf(tab), Rounding::None);
        const CombinationList combos = checkedCombinations();
        const CombinationTable t = combine(fc.model, fc.cases, combos);
        const bool arch = tab.kind == FrameKind::Arch;
        const ext extent = extentOf(fc.model);
        FrameModel model = fc.model;
        model.cases.clear();
        for (const Combination& c : combos) model.cases.push_back(combinedCase(fc.model, c));
        const StiffnessResult solved = solveStiffness(model);
        ASSERT_FALSE(solved.error);
        ASSERT_EQ(solved.cases.size(), combos.size());
        for (size_t c = 0; c < combos.size(); ++c) {
            SCOPED_TRACE(combos[c].name);
            const CaseSolution& sol = solved.cases[c];
            ext scale = 0;
            for (size_t m = 0; m < model.members.size(); ++m)
                for (int k = 0; k <= 200; ++k)
                    scale = std::max(scale, xfabs(sol.moment(static_cast<int>(m), k / ext(200.0))));
            ext worst = 0;
            auto check = [&](ext got, ext want, const std::string& what) {
                const ext d = xfabs(got - want) / scale;
                worst = std::max(worst, d);
                EXPECT_LT(d, arch ? HQ_X(1e-10) : HQ_X(1e-12))
                    << what << ": " << static_cast<double>(got) << " vs " << static_cast<double>(want);
            };
            for (size_t r = 0; r < t.rows.size(); ++r) {
                const ResultRow& row = t.rows[r];
                const Cell& cell = t.columns[c].cells[r];
                if (row.kind == RowKind::Reaction) {
                    const SupportForce* sf = nullptr;
                    for (const SupportForce& f : sol.reactions)
                        if (f.node == row.node) sf = &f;
                    ASSERT_TRUE(sf);
                    check(cell.value * extent, (row.symbol[0] == 'H' ? sf->fx : sf->fy) * extent, row.symbol);
                } else if (row.kind == RowKind::NodeMoment) {
                    int member = 0;
                    ext at = 0;
                    if (row.mark >= 0) {
                        member = model.marks[static_cast<size_t>(row.mark)].member;
                        at = model.marks[static_cast<size_t>(row.mark)].t;
                    } else {
                        for (size_t m = 0; m < model.members.size(); ++m)
                            if (model.members[m].to == row.node) member = static_cast<int>(m), at = 1;
                    }
                    check(cell.value, sol.moment(member, at), row.symbol);
                } else {
                    const Member& mb = model.members[static_cast<size_t>(row.member)];
                    const Node& from = model.nodes[static_cast<size_t>(mb.from)];
                    const Node& to = model.nodes[static_cast<size_t>(mb.to)];
                    const ext tAt =
                        mb.parabolic ? cell.s / xfabs(to.x - from.x) : cell.s / xhypot(to.x - from.x, to.y - from.y);
                    check(cell.value, sol.moment(row.member, tAt), row.symbol);
                    const bool isMax = row.kind == RowKind::MemberMax;
                    for (int k = 0; k <= 400; ++k) {
                        const ext m = sol.moment(row.member, k / ext(400.0));
                        if (isMax)
                            EXPECT_LE(m, cell.value + (arch ? HQ_X(1e-10) : HQ_X(1e-12)) * scale)
                                << row.symbol << " at " << k;
                        else
                            EXPECT_GE(m, cell.value - (arch ? HQ_X(1e-10) : HQ_X(1e-12)) * scale)
                                << row.symbol << " at " << k;
                    }
                }
            }
            (arch ? worstArch : worstStraight) = std::max(arch ? worstArch : worstStraight, worst);
        }
    }
    std::printf("combination vs the stiffness solver, largest difference / largest moment: straight %.3e, arch %.3e\n",
                static_cast<double>(worstStraight), static_cast<double>(worstArch));
}

}  // namespace
}  // namespace honegumi::mech
