// The largest deflection of a member: a closed form where it lies beside a
// point load, and on random frames of every kind the search against a dense
// scan of the solution's own deflection (CaseSolution::at). The motion set up
// once per member gives at()'s values to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "displacements.h"
#include "formula_check.h"
#include "mech_fixture.h"
#include "member_motion.h"
#include "stiffness.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xsqrt;
using namespace honegumi;
using namespace honegumi::mech;

namespace {

// A simply supported beam with P at a < L/2 from the left: the largest
// deflection stands between the load and mid-span, at x = L − √((L² − a²)/3),
// and is P a (L² − a²)^{3/2} / (9√3 L EI). With a = 0.47 L it lies closer to
// the load point than to any sample a twelfth of the longer piece away.
TEST(Deflection, SimpleBeamPointLoadPeakBesideTheLoad) {
    const ext L = 6, I = 8000, P = 30, E = 205000;
    const ext ei = E * ext(1e3) * I * HQ_X(1e-8);
    for (ext a : {HQ_X(0.47) * L, HQ_X(0.3) * L, HQ_X(0.1) * L}) {
        FrameModel m;
        m.nodes = {{'a', 0, 0, Support::Pinned}, {'b', L, 0, Support::Pinned}};
        m.members = {{0, 1, I, false, 0}};
        LoadCase c;
        c.number = 2;
        c.loads = {{0, a / L, a / L, 0, -P, Per::Horizontal}};
        m.cases = {c};
        const StiffnessResult r = solveStiffness(m);
        ASSERT_FALSE(r.error) << *r.error;
        const ext x = L - xsqrt((L * L - a * a) / 3);
        const ext delta = 1000 * P * a * (L * L - a * a) * xsqrt(L * L - a * a) / (9 * xsqrt(ext(3.0)) * L * ei);
        const DeflectionPeak peak = r.cases[0].largestDeflection(0);
        EXPECT_NEAR(static_cast<double>(peak.x), static_cast<double>(x), 1e-9) << "a = " << static_cast<double>(a);
        EXPECT_NEAR(static_cast<double>(peak.value), static_cast<double>(-delta), static_cast<double>(1e-12 * delta))
            << "a = " << static_cast<double>(a);
        // The same through the displacements of the case.
        const CaseDisplacements d = displacementsOf(m, r.cases[0]);
        EXPECT_EQ(d.members[0].peak.value, peak.value);
    }
}

// Random tabs of every kind and setting, built from the fixture's by scaling
// every field.
std::vector<std::pair<honegumi::testing::TabInput, CalcInput>> randomTabs(int perTab, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> scale(0.3, 2.4);
    std::vector<std::pair<honegumi::testing::TabInput, CalcInput>> out;
    for (const honegumi::testing::TabInput& t : honegumi::testing::everyTab())
        for (int k = 0; k < perTab; ++k) {
            honegumi::testing::TabInput r = t;
            for (auto& [name, text] : r.fields) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.3g", std::stod(text) * scale(rng));
                text = buf;
            }
            out.push_back({r, honegumi::testing::inputOf(r)});
        }
    return out;
}

TEST(Deflection, LargestOnRandomFramesAgainstADenseScan) {
    constexpr int kScan = 240;
    int members = 0;
    for (const auto& [tab, in] : randomTabs(6, 20261)) {
        const TabCheck check = checkTab(tab.kind, in);
        if (check.error) continue;
        for (const CaseSolution& s : check.solution.cases) {
            // The case's largest displacement: within the rounding of it (and
            // below a femtometre, 1e-12 mm), a member that does not bend
            // deflects by noise alone.
            ext largest = 0;
            for (const Motion& n : s.nodes) largest = std::max({largest, xfabs(n.ux), xfabs(n.uy)});
            for (size_t k = 0; k < check.model.members.size(); ++k) {
                const int mem = static_cast<int>(k);
                const DeflectionPeak peak = s.largestDeflection(mem);
                const MemberMotion motion(s, mem);
                ext scanned = 0, at = 0;
                for (int i = 0; i <= kScan; ++i) {
                    const ext t = static_cast<ext>(i) / kScan;
                    const MemberPoint p = s.at(mem, t);
                    largest = std::max(largest, xfabs(p.deflection));
                    if (xfabs(p.deflection) > xfabs(scanned)) scanned = p.deflection, at = t;
                    // The motion set up once gives at()'s bits.
                    ASSERT_EQ(motion.motion(t).ux, p.motion.ux) << tab.name << " member " << k << " t " << double(t);
                    ASSERT_EQ(motion.motion(t).uy, p.motion.uy) << tab.name << " member " << k << " t " << double(t);
                    ASSERT_EQ(motion.deflection(t), p.deflection) << tab.name;
                }
                ++members;
                // The peak is the solution's own deflection at its place ...
                EXPECT_EQ(peak.value, s.at(mem, peak.t).deflection) << tab.name;
                // ... and no scanned point lies beyond it.
                EXPECT_GE(xfabs(peak.value), xfabs(scanned) - HQ_X(1e-13) * largest - HQ_X(1e-12))
                    << tab.name << " case " << s.number << " member " << k << ": peak "
                    << static_cast<double>(peak.value) << " at t " << static_cast<double>(peak.t) << ", scan "
                    << static_cast<double>(scanned) << " at t " << static_cast<double>(at);
            }
        }
    }
    EXPECT_GT(members, 1500);
}

}  // namespace
