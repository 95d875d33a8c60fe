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

using namespace honegumi;
using namespace honegumi::mech;

namespace {

std::string text(long double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.5g", static_cast<double>(v));
    return b;
}

struct ArchDraw {
    CalcInput input;
    long double young = kSteelYoung;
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

long double largestOf(const CaseSolution& s) {
    long double m = 0;
    for (const SupportForce& r : s.reactions) m = std::max({m, std::fabs(r.fx), std::fabs(r.fy)});
    for (const auto& st : s.starts) m = std::max({m, std::fabs(st.fx), std::fabs(st.fy), std::fabs(st.m)});
    return m;
}

// The largest difference of the reactions and member start forces of two
// solutions of one model, relative to the case's largest value.
long double forceDifference(const StiffnessResult& a, const StiffnessResult& b) {
    long double worst = 0;
    for (size_t c = 0; c < a.cases.size(); ++c) {
        const CaseSolution &x = a.cases[c], &y = b.cases[c];
        const long double big = largestOf(x);
        if (!(big > 0)) continue;
        for (size_t k = 0; k < x.reactions.size(); ++k)
            worst = std::max({worst, std::fabs(x.reactions[k].fx - y.reactions[k].fx) / big,
                              std::fabs(x.reactions[k].fy - y.reactions[k].fy) / big});
        for (size_t k = 0; k < x.starts.size(); ++k)
            worst = std::max({worst, std::fabs(x.starts[k].fx - y.starts[k].fx) / big,
                              std::fabs(x.starts[k].fy - y.starts[k].fy) / big,
                              std::fabs(x.starts[k].m - y.starts[k].m) / big});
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
    for (long double e : {20000.0L, 187000.0L, 205000.0L, 1000000.0L}) {
        SCOPED_TRACE(static_cast<double>(e));
        const TabCheck check = checkTab(FrameKind::Arch, in, e);
        ASSERT_FALSE(check.error);
        EXPECT_TRUE(check.ok());
        ASSERT_EQ(check.cases.size(), 6u);
        for (const CaseCheck& c : check.cases) EXPECT_LT(c.formulaDifference, 1e-12L) << "case " << c.number;
        // The symmetric cases: Mb = Mc, Va = Vd.
        for (int c : {0, 1, 3}) {
            const CaseSolution& s = check.solution.cases[static_cast<size_t>(c)];
            const long double mb = s.moment(0, 1), mc = s.moment(1, 1), big = std::fabs(mb);
            EXPECT_NEAR(mb, mc, 1e-13L * big) << "case " << c + 1;
            EXPECT_NEAR(s.reactions[0].fy, s.reactions[1].fy, 1e-13L * big) << "case " << c + 1;
        }
    }
}

// An arch on two columns, for the properties below.
FrameModel archFrame(long double h, long double l, long double f, long double ig, long double ic) {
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
    const long double ta = 0.17L, tb = 0.62L, tc = 0.4L;
    m.cases = {{1, {{1, ta, ta, 0, -10, Per::Horizontal}}},
               {2, {{1, tb, tb, 0, -10, Per::Horizontal}}},
               {3, {{0, tc, tc, 10, 0, Per::Horizontal}}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const long double ab = r.cases[0].at(1, tb).motion.uy, ba = r.cases[1].at(1, ta).motion.uy;
    EXPECT_NEAR(ab, ba, 1e-12L * std::fabs(ab));
    // A vertical load on the arch and a horizontal one on the column.
    const long double ac = r.cases[0].at(0, tc).motion.ux, ca = r.cases[2].at(1, ta).motion.uy;
    EXPECT_NEAR(-ac, ca, 1e-12L * std::fabs(ca));
}

// A load next to the arch's end gives the forces of the same load at the
// node: a short loaded piece costs no accuracy (no polygon, no sliver).
TEST(ArchCheck, ALoadNextToTheEndIsTheLoadAtTheNode) {
    FrameModel m = archFrame(3, 24, 2.5, 3000, 40000);
    for (long double eps : {1e-4L, 1e-7L, 1e-10L}) {
        m.cases = {{1, {{1, eps, eps, 0, -50, Per::Horizontal}}}, {2, {{1, 0, 0, 0, -50, Per::Horizontal}}}};
        const StiffnessResult r = solveStiffness(m);
        ASSERT_FALSE(r.error);
        // The load's own moment about b moves the thrust by its lever arm:
        // the difference shrinks with eps.
        const long double ha = r.cases[0].reactions[0].fx, hb = r.cases[1].reactions[0].fx;
        const long double va = r.cases[0].reactions[0].fy;
        EXPECT_NEAR(ha, hb, 50 * 30 * eps) << static_cast<double>(eps);
        EXPECT_NEAR(va, 50 * (1 - eps), 1e-12L * 50) << static_cast<double>(eps);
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
        for (const CaseCheck& c : check.cases) EXPECT_LT(c.formulaDifference, 1e-12L) << f << " case " << c.number;
    }
}

// 2,000 random arches: the forces at two moduli agree to 1e-12 of the case's
// largest value, and the check passes on every one.
TEST(ArchCheck, RandomArchesAreIndependentOfYoungsModulusAndPassTheCheck) {
    std::mt19937 rng(20);
    int passed = 0, draws = 2000;
    long double worstE = 0, worstFormula = 0;
    for (int k = 0; k < draws; ++k) {
        const ArchDraw d = drawArch(rng);
        const UnroundedRun run = calculateUnrounded(FrameKind::Arch, d.input, Rounding::None);
        ASSERT_TRUE(run.ran);
        ASSERT_FALSE(run.error) << *run.error;
        const FrameModel model = buildFrameModel(FrameKind::Arch, 0, run.sheet, run.computed);
        StiffnessOptions one, other;
        one.young = d.young;
        other.young = d.young * 3.7L;
        const StiffnessResult a = solveStiffness(model, one), b = solveStiffness(model, other);
        ASSERT_FALSE(a.error || b.error);
        const long double de = forceDifference(a, b);
        worstE = std::max(worstE, de);
        EXPECT_LT(de, 1e-12L) << "draw " << k;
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
    long double worst = 0;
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
            const long double big =
                std::max({std::fabs(ref.va), std::fabs(ref.ha), std::fabs(ref.vLast), std::fabs(ref.hLast)});
            const long double diff =
                std::max({std::fabs(s.reactions[0].fy - ref.va), std::fabs(s.reactions[0].fx - ref.ha),
                          std::fabs(s.reactions[1].fy - ref.vLast), std::fabs(s.reactions[1].fx - ref.hLast)}) /
                big;
            worst = std::max(worst, diff);
            EXPECT_LT(diff, 5e-5L) << "draw " << k << " case " << c + 1;
        }
    }
    std::printf("arch reactions against the polygon analysis: %.3g\n", static_cast<double>(worst));
}

}  // namespace
