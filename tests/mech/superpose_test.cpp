// Superposition on hand-written internal forces: a simple beam under a
// uniform load and a point load, whose combined largest moment stands where
// the summed shear vanishes, away from both cases' own largest moments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "frame_cases.h"
#include "mech_fixture.h"
#include "superpose.h"
#include "extended.h"

using honegumi::ext;
namespace honegumi::mech {
namespace {

HQ_XCONST ext kL = 6, kW = 10, kP = 20, kA = 0.25;  // m, kN/m, kN, load point t

FrameModel beam() {
    FrameModel m;
    m.nodes = {{'a', 0, 0, Support::Pinned}, {'b', kL, 0, Support::Pinned}};
    m.members = {{0, 1, 1000, false, 0}};
    return m;
}

// Uniform load w downward: M = w L² t (1 − t) / 2, Q = w L (1 − 2t) / 2.
CaseForces uniformCase() {
    CaseForces c;
    c.number = 1;
    c.reactions = {{kW * kL / 2, 0}, {kW * kL / 2, 0}};
    c.members = {
        {[](ext t) { return kW * kL * kL * t * (1 - t) / 2; }, [](ext t) { return kW * kL * (1 - 2 * t) / 2; }, {}}};
    return c;
}

// Point load P downward at t = a.
CaseForces pointCase(int number) {
    CaseForces c;
    c.number = number;
    c.reactions = {{kP * (1 - kA), 0}, {kP * kA, 0}};
    c.members = {{[](ext t) { return t <= kA ? kP * (1 - kA) * kL * t : kP * kA * kL * (1 - t); },
                  [](ext t) { return t < kA ? kP * (1 - kA) : -kP * kA; },
                  {kA}}};
    return c;
}

TEST(Superpose, RowsFollowSupportsNodesAndMembers) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, Support::Fixed},
               {'b', 0, 4, Support::Free},
               {'c', 10, 4, Support::Free},
               {'d', 10, 0, Support::Pinned}};
    m.members = {{0, 1, 1, false, 0}, {1, 2, 1, false, 0}, {2, 3, 1, false, 0}};
    std::vector<std::string> got;
    for (const ResultRow& r : resultRows(m)) got.push_back(r.symbol + " " + r.unit);
    const std::vector<std::string> want = {
        "Va kN",         "Ha kN",         "Ma kNm",        "Vd kN",         "Hd kN",         "Mb kNm",       "Mc kNm",
        "Mmax(a-b) kNm", "Mmin(a-b) kNm", "Mmax(b-c) kNm", "Mmin(b-c) kNm", "Mmax(c-d) kNm", "Mmin(c-d) kNm"};
    EXPECT_EQ(got, want);
}

TEST(Superpose, CombinedLargestMomentStandsWhereTheSummedShearVanishes) {
    const FrameModel m = beam();
    const std::vector<CaseForces> cases = {uniformCase(), pointCase(2)};
    const CombinationList combos = {
        {"和", {1, 1, 0, 0, 0, 0}}, {"差", {1, -1, 0, 0, 0, 0}}, {"倍", {2, 0, 0, 0, 0, 0}}};
    const CombinationTable t = combine(m, cases, combos);
    ASSERT_EQ(t.rows.size(), 6u);  // Va Ha Vb Hb Mmax Mmin
    ASSERT_EQ(t.columns.size(), 3u);

    // Sum: w L (1 − 2t)/2 − P a = 0 at t = 5/12, beyond the load point.
    const ext t1 = (1 - 2 * kP * kA / (kW * kL)) / 2;
    const ext m1 = kW * kL * kL * t1 * (1 - t1) / 2 + kP * kA * kL * (1 - t1);
    const Cell& max1 = t.columns[0].cells[4];
    EXPECT_NEAR(max1.value, static_cast<double>(m1), 1e-12 * 70);
    EXPECT_NEAR(max1.s, static_cast<double>(t1 * kL), 1e-9);
    EXPECT_NEAR(max1.x, static_cast<double>(t1 * kL), 1e-9);
    // Not the sum of the cases' own largest moments (45 at mid-span, 22.5 at the load).
    EXPECT_GT(45.0 + 22.5 - max1.value, 0.1);
    EXPECT_NEAR(t.columns[0].cells[5].value, 0.0, 1e-12);  // the ends

    // Difference: w L (1 − 2t)/2 + P a = 0 beyond a, at t = 7/12; the
    // smallest moment at the load point: w L² a (1 − a)/2 − P (1 − a) L a.
    const ext t2 = (1 + 2 * kP * kA / (kW * kL)) / 2;
    const ext m2 = kW * kL * kL * t2 * (1 - t2) / 2 - kP * kA * kL * (1 - t2);
    EXPECT_NEAR(t.columns[1].cells[4].value, static_cast<double>(m2), 1e-12 * 70);
    EXPECT_NEAR(t.columns[1].cells[4].s, static_cast<double>(t2 * kL), 1e-9);
    EXPECT_NEAR(t.columns[1].cells[5].value, 0.0, 1e-12);
    // Reactions add with the factors.
    EXPECT_NEAR(t.columns[0].cells[0].value, 30 + 15, 1e-12);
    EXPECT_NEAR(t.columns[1].cells[2].value, 30 - 5, 1e-12);
    EXPECT_NEAR(t.columns[2].cells[0].value, 60, 1e-12);

    // The envelope of Va: largest 60 by "倍", smallest 25 by "差".
    EXPECT_TRUE(t.envelope[0].any);
    EXPECT_EQ(t.envelope[0].maxBy, 2);
    EXPECT_DOUBLE_EQ(t.envelope[0].max.value, 60);
    EXPECT_EQ(t.envelope[2].minBy, 1);
    EXPECT_DOUBLE_EQ(t.envelope[2].min.value, 25);
    EXPECT_EQ(t.envelope[4].maxBy, 2);  // 2 × 45 at mid-span
    EXPECT_NEAR(t.envelope[4].max.s, 3.0, 1e-9);
}

TEST(Superpose, AnIncompleteCombinationHasNoValuesAndStaysOutOfTheEnvelope) {
    const FrameModel m = beam();
    const std::vector<CaseForces> cases = {uniformCase()};
    const CombinationList combos = {{"和", {1, 1, 0, 0, 0, 0}}, {"一", {1, 0, 0, 0, 0, 0}}};
    const CombinationTable t = combine(m, cases, combos);
    EXPECT_EQ(t.columns[0].missing, std::vector<int>{2});
    EXPECT_FALSE(t.columns[0].complete());
    for (const Cell& c : t.columns[0].cells) EXPECT_EQ(c.value, 0.0);
    EXPECT_TRUE(t.columns[1].complete());
    EXPECT_EQ(t.envelope[0].maxBy, 1);
    EXPECT_EQ(t.envelope[0].minBy, 1);

    const CombinationTable none = combine(m, cases, {{"和", {1, 1, 0, 0, 0, 0}}});
    for (const EnvelopeCell& e : none.envelope) EXPECT_FALSE(e.any);
}

// Random piecewise cubics against a dense scan: the exact search never
// misses a larger value than the scan finds, and the scan gets within its
// step of it.
TEST(Superpose, SummedExtremesMatchADenseScanOnPiecewiseCubics) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int trial = 0; trial < 60; ++trial) {
        struct Poly {
            ext a, b, c, d, brk, jump;
        };
        std::vector<Poly> polys;
        std::vector<MemberCurve> curves;
        for (int i = 0; i < 3; ++i)
            polys.push_back({u(rng), u(rng), u(rng), u(rng), ext(0.5) + u(rng) * HQ_X(0.4), u(rng)});
        for (const Poly& p : polys) {
            // M = a + b t + c t² + d t³ + jump · max(0, t − brk): continuous, a kink at brk.
            curves.push_back({[p](ext t) {
                                  return p.a + p.b * t + p.c * t * t + p.d * t * t * t +
                                         (t > p.brk ? p.jump * (t - p.brk) : 0);
                              },
                              [p](ext t) { return p.b + 2 * p.c * t + 3 * p.d * t * t + (t > p.brk ? p.jump : 0); },
                              {p.brk}});
        }
        std::vector<const MemberCurve*> ptr;
        for (const MemberCurve& c : curves) ptr.push_back(&c);
        const std::vector<ext> f = {u(rng) * 2, u(rng) * 2, 0};
        const CurveExtremes e = summedExtremes(ptr, f);
        ext scanMax = -HQ_X(1e300), scanMin = HQ_X(1e300);
        constexpr int n = 100000;
        for (int k = 0; k <= n; ++k) {
            const ext t = static_cast<ext>(k) / n;
            const ext m = f[0] * curves[0].moment(t) + f[1] * curves[1].moment(t);
            scanMax = std::max(scanMax, m);
            scanMin = std::min(scanMin, m);
        }
        EXPECT_GE(e.max, scanMax - HQ_X(1e-15)) << trial;
        EXPECT_LE(e.min, scanMin + HQ_X(1e-15)) << trial;
        // The scan misses a kink by at most its step times the slope there.
        EXPECT_LT(e.max - scanMax, HQ_X(1e-4)) << trial;
        EXPECT_LT(scanMin - e.min, HQ_X(1e-4)) << trial;
        EXPECT_NEAR(static_cast<double>(f[0] * curves[0].moment(e.tMax) + f[1] * curves[1].moment(e.tMax)),
                    static_cast<double>(e.max), 1e-15);
    }
}

}  // namespace
}  // namespace honegumi::mech

namespace {

using namespace honegumi::mech;

// Where the curves know the degree of their slope (the frames' own), the
// search evaluates the shear only where the sign of the line or cubic
// through a few samples is in doubt: on random frames of every kind its
// table is that of evaluating at every sample, to the last bit.
TEST(Superpose, KnownSlopeDegreeGivesTheSameBitsAsEverySample) {
    std::mt19937_64 rng(4242);
    std::uniform_real_distribution<double> scale(0.3, 2.4);
    const CombinationList list = defaultCombinations();
    int tables = 0, known = 0;
    for (const honegumi::testing::TabInput& t : honegumi::testing::everyTab())
        for (int k = 0; k < 12; ++k) {
            honegumi::testing::TabInput r = t;
            for (auto& [name, text] : r.fields) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.3g", std::stod(text) * scale(rng));
                text = buf;
            }
            const FrameCases fc = computeFrameCases(r.kind, honegumi::testing::inputOf(r));
            if (fc.cases.empty()) continue;
            std::vector<CaseForces> plain = fc.cases;
            for (CaseForces& c : plain)
                for (MemberCurve& m : c.members) {
                    known += m.slopeDegree >= 0;
                    m.slopeDegree = -1;
                }
            const CombinationTable fast = combine(fc.model, fc.cases, list), slow = combine(fc.model, plain, list);
            ASSERT_EQ(fast.columns.size(), slow.columns.size());
            for (size_t c = 0; c < fast.columns.size(); ++c)
                for (size_t row = 0; row < fast.rows.size(); ++row) {
                    const Cell& a = fast.columns[c].cells[row];
                    const Cell& b = slow.columns[c].cells[row];
                    EXPECT_EQ(a.value, b.value) << r.name << " " << fast.rows[row].symbol;
                    EXPECT_EQ(a.s, b.s) << r.name << " " << fast.rows[row].symbol;
                    EXPECT_EQ(a.x, b.x) << r.name;
                    EXPECT_EQ(a.y, b.y) << r.name;
                }
            ++tables;
        }
    EXPECT_GT(tables, 150);
    EXPECT_GT(known, 1000);
}

}  // namespace
