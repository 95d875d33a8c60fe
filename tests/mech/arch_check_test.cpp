// The arch's stiffness solution on random frames, slender and squat: the
// forces of a frame of one material do not depend on Young's modulus, a
// symmetric load gives symmetric forces, the check agrees with the closed-form
// formulas, and the reactions agree with a polygon analysis written for the
// tests (stiffness_check.h, 200 and 400 chords extrapolated).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "formula_check.h"
#include "stiffness_check.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using namespace honegumi;
using namespace honegumi::mech;

namespace {

std::string text(ext v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.5g", static_cast<double>(v));
    return b;
}

struct ArchDraw {
    CalcInput input;
    ext young = kSteelYoung;
};

// One arch: l/h from 0.5 to 10, f/l 0.05 to 0.5, Ig/Ic 0.1 to 10, E from
// 2·10⁴ to 10⁶ N/mm² (log-uniform), every case ticked. The one point load
// lands near the places where a polygon of the arch has a corner (l/4, l/3,
// the ends) in a third of the draws.
ArchDraw drawArch(std::mt19937& rng) {
    std::uniform_real_distribution<double> u(0, 1);
    auto logUniform = [&](double lo, double hi) { return lo * std::pow(hi / lo, u(rng)); };
    const double l = 4 + 36 * u(rng), h = l / logUniform(0.5, 10), f = l * (0.05 + 0.45 * u(rng));
    const double ic = logUniform(500, 200000), ig = ic * logUniform(0.1, 10);
    double a = l / 2 * u(rng);
    const double near[] = {0, l / 4, l / 3, l / 8};
    if (u(rng) < 1.0 / 3) a = std::clamp(near[rng() % 4] + l * 1e-4 * (u(rng) - 0.5), 0.0, l / 2);
    ArchDraw d;
    d.input.setting = 0;
    d.input.ticked = {true, true, true, true, true, true};
    d.input.fields = {{"Edit41", text(h)},
                      {"Edit42", text(l)},
                      {"Edit43", text(ig)},
                      {"Edit44", text(ic)},
                      {"Edit45", text(f)},
                      {"Edit32", text(l * u(rng))},
                      {"Edit20", text(1 + 20 * u(rng))},
                      {"Edit21", text(1 + 100 * u(rng))},
                      {"Edit22", text(1 + 100 * u(rng))},
                      {"Edit23", text(a)},
                      {"Edit24", text(1 + 100 * u(rng))},
                      {"Edit25", text(1 + 20 * u(rng))},
                      {"Edit26", text(20 * u(rng))},
                      {"Edit27", text(1 + 100 * u(rng))}};
    d.young = logUniform(2e4, 1e6);
    return d;
}

ext largestOf(const CaseSolution& s) {
    ext m = 0;
    for (const SupportForce& r : s.reactions) m = std::max({m, xfabs(r.fx), xfabs(r.fy)});
    for (const auto& st : s.starts) m = std::max({m, xfabs(st.fx), xfabs(st.fy), xfabs(st.m)});
    return m;
}

// The largest difference of the reactions and member start forces of two
// solutions of one model, relative to the case's largest value.
ext forceDifference(const StiffnessResult& a, const StiffnessResult& b) {
    ext worst = 0;
    for (size_t c = 0; c < a.cases.size(); ++c) {
        const CaseSolution &x = a.cases[c], &y = b.cases[c];
        const ext big = largestOf(x);
        if (!(big > 0)) continue;
        for (size_t k = 0; k < x.reactions.size(); ++k)
            worst = std::max({worst, xfabs(x.reactions[k].fx - y.reactions[k].fx) / big,
                              xfabs(x.reactions[k].fy - y.reactions[k].fy) / big});
        for (size_t k = 0; k < x.starts.size(); ++k)
            worst =
                std::max({worst, xfabs(x.starts[k].fx - y.starts[k].fx) / big,
                          xfabs(x.starts[k].fy - y.starts[k].fy) / big, xfabs(x.starts[k].m - y.starts[k].m) / big});
    }
    return worst;
}

// The arch of the report that failed: its check failed at every E, with
// Mb ≠ Mc under the symmetric load; the point load of case 3 sits at
// 0.25008 l, beside a corner of the polygons the solution used to build.
CalcInput reportedArch() {
    CalcInput in;
    in.ticked = {true, true, true, true, true, true};
    in.fields = {{"Edit41", "5.298"},   {"Edit42", "29.534"}, {"Edit43", "1411.6"}, {"Edit44", "5507.5"},
                 {"Edit45", "3.211"},   {"Edit32", "16.769"}, {"Edit20", "4.165"},  {"Edit21", "19.803"},
                 {"Edit22", "114.413"}, {"Edit23", "7.386"},  {"Edit24", "74.958"}, {"Edit25", "16.394"},
                 {"Edit26", "1.23"},    {"Edit27", "96.868"}};
    return in;
}

TEST(ArchCheck, TheReportedArchPassesAtEveryYoungsModulus) {
    const CalcInput in = reportedArch();
    for (ext e : {ext(20000.0), ext(187000.0), ext(205000.0), ext(1000000.0)}) {
        SCOPED_TRACE(static_cast<double>(e));
        const TabCheck check = checkTab(FrameKind::Arch, in, e);
        ASSERT_FALSE(check.error);
        EXPECT_TRUE(check.ok());
        ASSERT_EQ(check.cases.size(), 6u);
        for (const CaseCheck& c : check.cases) EXPECT_LT(c.formulaDifference, HQ_X(1e-12)) << "case " << c.number;
        // The symmetric cases: Mb = Mc, Va = Vd.
        for (int c : {0, 1, 3}) {
            const CaseSolution& s = check.solution.cases[static_cast<size_t>(c)];
            const ext mb = s.moment(0, 1), mc = s.moment(1, 1), big = xfabs(mb);
            EXPECT_NEAR(static_cast<double>(mb), static_cast<double>(mc), static_cast<double>(1e-13 * big))
                << "case " << c + 1;
            EXPECT_NEAR(static_cast<double>(s.reactions[0].fy), static_cast<double>(s.reactions[1].fy),
                        static_cast<double>(1e-13 * big))
                << "case " << c + 1;
        }
    }
}

// An arch on two columns, for the properties below.
FrameModel archFrame(ext h, ext l, ext f, ext ig, ext ic) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, Support::Pinned},
               {'b', 0, h, Support::Free},
               {'c', l, h, Support::Free},
               {'d', l, 0, Support::Pinned}};
    m.members = {{0, 1, ic, false, 0}, {1, 2, ig, true, f}, {2, 3, ic, false, 0}};
    return m;
}

// Maxwell's reciprocity: the deflection at B under a load at A is the
// deflection at A under the same load at B, for points on the arch and on
// a column, vertical and horizontal.
TEST(ArchCheck, DeflectionsAreReciprocal) {
    FrameModel m = archFrame(4.5, 18, 4, 8000, 20000);
    const ext ta = HQ_X(0.17), tb = HQ_X(0.62), tc = HQ_X(0.4);
    m.cases = {{1, {{1, ta, ta, 0, -10, Per::Horizontal}}},
               {2, {{1, tb, tb, 0, -10, Per::Horizontal}}},
               {3, {{0, tc, tc, 10, 0, Per::Horizontal}}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const ext ab = r.cases[0].at(1, tb).motion.uy, ba = r.cases[1].at(1, ta).motion.uy;
    EXPECT_NEAR(static_cast<double>(ab), static_cast<double>(ba), static_cast<double>(1e-12 * xfabs(ab)));
    // A vertical load on the arch and a horizontal one on the column.
    const ext ac = r.cases[0].at(0, tc).motion.ux, ca = r.cases[2].at(1, ta).motion.uy;
    EXPECT_NEAR(static_cast<double>(-ac), static_cast<double>(ca), static_cast<double>(1e-12 * xfabs(ca)));
}

// A load next to the arch's end gives the forces of the same load at the
// node: a short loaded piece costs no accuracy (no polygon, no sliver).
TEST(ArchCheck, ALoadNextToTheEndIsTheLoadAtTheNode) {
    FrameModel m = archFrame(3, 24, 2.5, 3000, 40000);
    for (ext eps : {HQ_X(1e-4), HQ_X(1e-7), HQ_X(1e-10)}) {
        m.cases = {{1, {{1, eps, eps, 0, -50, Per::Horizontal}}}, {2, {{1, 0, 0, 0, -50, Per::Horizontal}}}};
        const StiffnessResult r = solveStiffness(m);
        ASSERT_FALSE(r.error);
        // The load's own moment about b moves the thrust by its lever arm:
        // the difference shrinks with eps.
        const ext ha = r.cases[0].reactions[0].fx, hb = r.cases[1].reactions[0].fx;
        const ext va = r.cases[0].reactions[0].fy;
        EXPECT_NEAR(static_cast<double>(ha), static_cast<double>(hb), static_cast<double>(50 * 30 * eps))
            << static_cast<double>(eps);
        EXPECT_NEAR(static_cast<double>(va), static_cast<double>(50 * (1 - eps)), static_cast<double>(1e-12 * 50))
            << static_cast<double>(eps);
    }
}

// A flat arch (rise zero or nearly): its chord barely stretches, and the
// solution stays as accurate as for a straight girder.
TEST(ArchCheck, FlatArchesAreAsAccurate) {
    CalcInput in = reportedArch();
    for (const char* f : {"0", "0.0000001", "0.0003", "0.03"}) {
        in.fields["Edit45"] = f;
        const TabCheck check = checkTab(FrameKind::Arch, in);
        ASSERT_FALSE(check.error) << f << ": " << *check.error;
        EXPECT_TRUE(check.ok()) << f;
        for (const CaseCheck& c : check.cases) EXPECT_LT(c.formulaDifference, HQ_X(1e-12)) << f << " case " << c.number;
    }
}

// 2,000 random arches: the forces at two moduli agree to 1e-12 of the case's
// largest value, and the check passes on every one.
TEST(ArchCheck, RandomArchesAreIndependentOfYoungsModulusAndPassTheCheck) {
    std::mt19937 rng(20);
    int passed = 0, draws = 2000;
    ext worstE = 0, worstFormula = 0;
    for (int k = 0; k < draws; ++k) {
        const ArchDraw d = drawArch(rng);
        const UnroundedRun run = calculateUnrounded(FrameKind::Arch, d.input, Rounding::None);
        ASSERT_TRUE(run.ran);
        ASSERT_FALSE(run.error) << *run.error;
        const FrameModel model = buildFrameModel(FrameKind::Arch, 0, run.sheet, run.computed);
        StiffnessOptions one, other;
        one.young = d.young;
        other.young = d.young * HQ_X(3.7);
        const StiffnessResult a = solveStiffness(model, one), b = solveStiffness(model, other);
        ASSERT_FALSE(a.error || b.error);
        const ext de = forceDifference(a, b);
        worstE = std::max(worstE, de);
        EXPECT_LT(de, HQ_X(1e-12)) << "draw " << k;
        const TabCheck check = checkTab(FrameKind::Arch, d.input, d.young);
        ASSERT_FALSE(check.error);
        passed += check.ok();
        for (const CaseCheck& c : check.cases) worstFormula = std::max(worstFormula, c.formulaDifference);
        EXPECT_TRUE(check.ok()) << "draw " << k;
    }
    EXPECT_EQ(passed, draws);
    std::printf("arches: %d of %d pass; forces at two moduli differ by %.3g, formulas by %.3g\n", passed, draws,
                static_cast<double>(worstE), static_cast<double>(worstFormula));
}

// The reactions of random arches against the polygon analysis of the tests
// (400 chords, penalty stiffnesses for the inextensible members): the two
// methods share nothing but the frame; the polygon's own error and the
// roundoff of its penalties stay below 5e-5 of the case's largest reaction.
// (Against the closed-form formulas, above, the solution agrees to 1e-12.)
TEST(ArchCheck, RandomArchesAgreeWithAPolygonAnalysis) {
    std::mt19937 rng(4);
    const honegumi::testing::StiffnessCheck reference;
    ext worst = 0;
    for (int k = 0; k < 12; ++k) {
        const ArchDraw d = drawArch(rng);
        const UnroundedRun run = calculateUnrounded(FrameKind::Arch, d.input, Rounding::None);
        ASSERT_FALSE(run.error);
        const FrameModel model = buildFrameModel(FrameKind::Arch, 0, run.sheet, run.computed);
        StiffnessOptions options;
        options.young = d.young;
        const StiffnessResult r = solveStiffness(model, options);
        ASSERT_FALSE(r.error);
        for (size_t c = 0; c < model.cases.size(); ++c) {
            const auto ref = reference.solve(model, model.cases[c]);
            const CaseSolution& s = r.cases[c];
            const ext big = std::max({xfabs(ref.va), xfabs(ref.ha), xfabs(ref.vLast), xfabs(ref.hLast)});
            const ext diff = std::max({xfabs(s.reactions[0].fy - ref.va), xfabs(s.reactions[0].fx - ref.ha),
                                       xfabs(s.reactions[1].fy - ref.vLast), xfabs(s.reactions[1].fx - ref.hLast)}) /
                             big;
            worst = std::max(worst, diff);
            EXPECT_LT(diff, HQ_X(5e-5)) << "draw " << k << " case " << c + 1;
        }
    }
    std::printf("arch reactions against the polygon analysis: %.3g\n", static_cast<double>(worst));
}

}  // namespace
