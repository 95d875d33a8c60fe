#include <gtest/gtest.h>

#include <cmath>

#include "forces.h"
#include "mech_fixture.h"
#include "stiffness_check.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using namespace honegumi;
using namespace honegumi::mech;
using namespace honegumi::testing;

namespace {

ext extentOf(const FrameModel& m) {
    ext e = 0;
    for (const auto& a : m.nodes)
        for (const auto& b : m.nodes) e = std::max({e, xfabs(a.x - b.x), xfabs(a.y - b.y)});
    return e;
}

}  // namespace

// Statics from the formulas' reactions against a stiffness analysis of the
// same frame, at every polygon node of every member, for every case. The
// formulas run with nothing rounded, so that both sides describe one frame.
TEST(Forces, AgainstStiffnessAnalysis) {
    const StiffnessCheck solver;
    ext worstStraight = 0, worstArch = 0;
    for (const TabInput& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const UnroundedRun run = calculateUnrounded(tab.kind, inputOf(tab), Rounding::None);
        ASSERT_FALSE(run.error) << *run.error;
        const FrameModel model = buildFrameModel(tab.kind, tab.setting, run.sheet, run.computed);
        ASSERT_EQ(model.cases.size(), 6u);
        const ext extent = extentOf(model);
        const bool arch = tab.kind == FrameKind::Arch;
        for (const LoadCase& lc : model.cases) {
            SCOPED_TRACE(lc.number);
            const StiffnessResult ref = solver.solve(model, lc);
            const Statics st(model, lc);
            // Differences relative to the largest moment; Q and N times the
            // frame's extent. A case whose moments vanish (the lean-to's load
            // at the knee, carried by axial forces alone) is measured against
            // one hundredth of its largest axial force times the extent.
            ext big = 0, axial = 0;
            for (const auto& p : ref.points) {
                big = std::max(big, xfabs(p.m));
                axial = std::max(axial, xfabs(p.n));
            }
            big = std::max(big, axial * extent / 100);
            ASSERT_GT(big, 0);
            ext worst = 0;
            for (const auto& p : ref.points) {
                const Forces f = st.at(p.member, p.t);
                const ext dm = xfabs(f.m - p.m) / big;
                const ext dq = xfabs(f.q - p.q) * extent / big;
                const ext dn = xfabs(f.n - p.n) * extent / big;
                worst = std::max({worst, dm, dq, dn});
            }
            // The formulas' reactions are those of the stiffness analysis.
            worst =
                std::max({worst, xfabs(lc.first.v - ref.va) * extent / big, xfabs(lc.first.h - ref.ha) * extent / big,
                          xfabs(lc.first.m - ref.ma) / big, xfabs(lc.last.v - ref.vLast) * extent / big,
                          xfabs(lc.last.h - ref.hLast) * extent / big, xfabs(lc.last.m - ref.mLast) / big});
            (arch ? worstArch : worstStraight) = std::max(arch ? worstArch : worstStraight, worst);
            EXPECT_LT(worst, arch ? HQ_X(2e-5) : HQ_X(1e-7));
        }
    }
    RecordProperty("worst_straight", std::to_string(static_cast<double>(worstStraight)));
    RecordProperty("worst_arch", std::to_string(static_cast<double>(worstArch)));
    std::printf("worst relative difference: straight members %.3g, arch %.3g\n", static_cast<double>(worstStraight),
                static_cast<double>(worstArch));
}

// The diagram samples (evaluated piece by piece between break points) are
// statics itself at their parameters: the same values up to the rounding of
// double, measured against the case's largest value; the member ends are
// statics' own values exactly.
TEST(Forces, SamplesAreStaticsAtTheirPoints) {
    for (const TabInput& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const UnroundedRun run = calculateUnrounded(tab.kind, inputOf(tab), Rounding::DerivedOnly);
        ASSERT_FALSE(run.error) << *run.error;
        const FrameModel model = buildFrameModel(tab.kind, tab.setting, run.sheet, run.computed);
        for (const LoadCase& lc : model.cases) {
            SCOPED_TRACE(lc.number);
            const Statics st(model, lc);
            const CaseDiagram d = diagramOf(model, lc);
            // The scales: the case's moment scale (the largest |M|, with its
            // floor for a case carried by axial forces) and the largest |Q|, |N|.
            const ext bigM = st.momentScale();
            ext bigF = bigM / st.extent();
            for (const MemberDiagram& md : d.members)
                for (const Sample& s : md.samples) bigF = std::max<ext>({bigF, xfabs(s.f.q), xfabs(s.f.n)});
            for (const MemberDiagram& md : d.members) {
                const int n = static_cast<int>(md.samples.size());
                ASSERT_EQ(n, sampleCount(model.members[static_cast<size_t>(md.member)]));
                for (int k = 0; k < n; ++k) {
                    const ext t = static_cast<ext>(k) / (n - 1);
                    const Forces f = st.at(md.member, t);
                    const Point p = pointOn(model, md.member, t);
                    const Sample& s = md.samples[static_cast<size_t>(k)];
                    if (k == 0 || k == n - 1) {
                        EXPECT_EQ(s.f.m, static_cast<double>(f.m));
                        EXPECT_EQ(s.f.q, static_cast<double>(f.q));
                        EXPECT_EQ(s.f.n, static_cast<double>(f.n));
                        EXPECT_EQ(s.at.x, static_cast<double>(p.x));
                        EXPECT_EQ(s.at.y, static_cast<double>(p.y));
                        continue;
                    }
                    EXPECT_NEAR(s.f.m, static_cast<double>(f.m), 4e-16 * static_cast<double>(bigM)) << k;
                    EXPECT_NEAR(s.f.q, static_cast<double>(f.q), 4e-16 * static_cast<double>(bigF)) << k;
                    EXPECT_NEAR(s.f.n, static_cast<double>(f.n), 4e-16 * static_cast<double>(bigF)) << k;
                    EXPECT_NEAR(s.at.x, static_cast<double>(p.x), 4e-16 * static_cast<double>(extentOf(model))) << k;
                    EXPECT_NEAR(s.at.y, static_cast<double>(p.y), 4e-16 * static_cast<double>(extentOf(model))) << k;
                }
            }
        }
    }
}

// The diagrams of a whole frame share one set of sample places: each case
// comes out as it does on its own, with statics' own extremes, largest moment
// and closure.
TEST(Forces, FrameDiagramsAreEachCaseOnItsOwn) {
    for (const TabInput& tab : everyTab()) {
        SCOPED_TRACE(tab.name);
        const UnroundedRun run = calculateUnrounded(tab.kind, inputOf(tab), Rounding::DerivedOnly);
        ASSERT_FALSE(run.error) << *run.error;
        const FrameModel model = buildFrameModel(tab.kind, tab.setting, run.sheet, run.computed);
        const std::vector<CaseDiagram> all = diagramsOf(model);
        ASSERT_EQ(all.size(), model.cases.size());
        for (size_t c = 0; c < all.size(); ++c) {
            const LoadCase& lc = model.cases[c];
            SCOPED_TRACE(lc.number);
            const CaseDiagram one = diagramOf(model, lc);
            const Statics st(model, lc);
            const CaseDiagram& d = all[c];
            EXPECT_EQ(d.number, lc.number);
            EXPECT_EQ(d.closure, st.closure());
            EXPECT_EQ(d.closure, one.closure);
            EXPECT_EQ(d.largestMoment, st.largestMoment());
            ASSERT_EQ(d.members.size(), model.members.size());
            for (size_t m = 0; m < d.members.size(); ++m) {
                const MemberDiagram& a = d.members[m];
                const MemberDiagram& b = one.members[m];
                EXPECT_EQ(a.member, static_cast<int>(m));
                const std::vector<Extreme>& ex = st.extremes(static_cast<int>(m));
                ASSERT_EQ(a.extremes.size(), ex.size());
                for (size_t k = 0; k < ex.size(); ++k) {
                    EXPECT_EQ(a.extremes[k].t, ex[k].t);
                    EXPECT_EQ(a.extremes[k].m, ex[k].m);
                    EXPECT_EQ(a.extremes[k].at.x, ex[k].at.x);
                    EXPECT_EQ(a.extremes[k].at.y, ex[k].at.y);
                }
                ASSERT_EQ(a.samples.size(), b.samples.size());
                for (size_t k = 0; k < a.samples.size(); ++k) {
                    const Sample &p = a.samples[k], &q = b.samples[k];
                    EXPECT_EQ(p.t, q.t);
                    EXPECT_EQ(p.at.x, q.at.x);
                    EXPECT_EQ(p.at.y, q.at.y);
                    EXPECT_EQ(p.f.m, q.f.m);
                    EXPECT_EQ(p.f.q, q.f.q);
                    EXPECT_EQ(p.f.n, q.f.n);
                }
            }
        }
    }
}
