// The stiffness solution against textbook closed forms: beams, portals and
// the parabolic two-hinged arch, forces and displacements with their units
// (I cm⁴, E N/mm², lengths m, loads kN → mm, rad).
#include <gtest/gtest.h>

#include <cmath>

#include "displacements.h"
#include "stiffness.h"

using namespace honegumi::mech;

namespace {

constexpr long double E = 205000;  // N/mm²

// EI in kN·m² for I in cm⁴: 1 N/mm² = 1e3 kN/m², 1 cm⁴ = 1e-8 m⁴.
long double EI(long double inertia) { return E * 1e3L * inertia * 1e-8L; }

FrameModel beam(long double L, long double inertia, Support left, Support right) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, left}, {'b', L, 0, right}};
    m.members = {{0, 1, inertia, false, 0}};
    return m;
}

// A portal a(0,0) b(0,h) c(l,h) d(l,0), members ab, bc, cd.
FrameModel portal(long double h, long double l, long double ig, long double ic, Support base) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, base}, {'b', 0, h, Support::Free}, {'c', l, h, Support::Free}, {'d', l, 0, base}};
    m.members = {{0, 1, ic, false, 0}, {1, 2, ig, false, 0}, {2, 3, ic, false, 0}};
    return m;
}

Load uniform(int member, long double fy, Per per = Per::Horizontal) { return {member, 0, 1, 0, fy, per}; }
Load point(int member, long double t, long double fx, long double fy) {
    return {member, t, t, fx, fy, Per::Horizontal};
}

const SupportForce& reactionAt(const CaseSolution& s, int node) {
    for (const SupportForce& r : s.reactions)
        if (r.node == node) return r;
    static SupportForce none;
    ADD_FAILURE() << "no reaction at node " << node;
    return none;
}

constexpr long double kTol = 1e-9;  // relative to the case's largest value

TEST(Stiffness, FixedFixedBeamUniformAndPointLoads) {
    const long double L = 6, I = 8000, w = 12, P = 30, a = 2, b = L - a;
    FrameModel m = beam(L, I, Support::Fixed, Support::Fixed);
    m.cases = {{1, {uniform(0, -w)}}, {2, {point(0, a / L, 0, -P)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error) << *r.error;
    const CaseSolution& u = r.cases[0];
    const long double big = w * L * L / 12;
    EXPECT_NEAR(u.moment(0, 0), -w * L * L / 12, kTol * big);
    EXPECT_NEAR(u.moment(0, 1), -w * L * L / 12, kTol * big);
    EXPECT_NEAR(u.moment(0, 0.5), w * L * L / 24, kTol * big);
    EXPECT_NEAR(reactionAt(u, 0).fy, w * L / 2, kTol * big);
    EXPECT_NEAR(reactionAt(u, 0).mz, w * L * L / 12, kTol * big);  // counter-clockwise on the left end
    // Mid-span deflection w L⁴ / (384 EI), m → mm.
    const MemberPoint mid = u.at(0, 0.5);
    EXPECT_NEAR(mid.motion.uy, -1000 * w * L * L * L * L / (384 * EI(I)), 1e-9 * std::fabs(mid.motion.uy));
    const DeflectionPeak peak = u.largestDeflection(0);
    EXPECT_NEAR(peak.x, L / 2, 1e-6);
    EXPECT_NEAR(peak.value, mid.motion.uy, 1e-12);

    const CaseSolution& p = r.cases[1];
    const long double bigP = P * a * b * b / (L * L);
    EXPECT_NEAR(p.moment(0, 0), -P * a * b * b / (L * L), kTol * bigP);
    EXPECT_NEAR(p.moment(0, 1), -P * a * a * b / (L * L), kTol * bigP);
    EXPECT_NEAR(p.moment(0, a / L), 2 * P * a * a * b * b / (L * L * L), kTol * bigP);
    EXPECT_NEAR(reactionAt(p, 1).fy, P * a * a * (a + 3 * b) / (L * L * L), kTol * bigP);
    // Deflection under the load: P a³ b³ / (3 EI L³).
    EXPECT_NEAR(p.at(0, a / L).motion.uy, -1000 * P * a * a * a * b * b * b / (3 * EI(I) * L * L * L), 1e-9);
}

TEST(Stiffness, ProppedCantilever) {
    const long double L = 5, I = 12000, w = 8;
    FrameModel m = beam(L, I, Support::Fixed, Support::Pinned);
    m.cases = {{1, {uniform(0, -w)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const long double big = w * L * L / 8;
    EXPECT_NEAR(s.moment(0, 0), -w * L * L / 8, kTol * big);
    EXPECT_NEAR(reactionAt(s, 1).fy, 3 * w * L / 8, kTol * big);
    EXPECT_NEAR(reactionAt(s, 0).fy, 5 * w * L / 8, kTol * big);
    EXPECT_NEAR(s.moment(0, 5.0L / 8), 9 * w * L * L / 128, kTol * big);
    EXPECT_NEAR(s.at(0, 0).Q, 5 * w * L / 8, kTol * big);
    // y = w x² (3L² − 5Lx + 2x²) / (48 EI), largest at x = (15 − √33) L / 16.
    const long double x = (15 - std::sqrt(33.0L)) * L / 16;
    const long double y = w * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EI(I)) * 1000;
    const DeflectionPeak peak = s.largestDeflection(0);
    EXPECT_NEAR(peak.x, x, 1e-6);
    EXPECT_NEAR(peak.value, -y, 1e-9 * y);
    // The rotation at the pinned end: w L³ / (48 EI), counter-clockwise.
    EXPECT_NEAR(s.nodes[1].rz, w * L * L * L / (48 * EI(I)), 1e-12);
}

// The drift of a pinned portal under a horizontal load P at b, by virtual
// work: δ = P h² (2h/Ic + l/Ig) / (12 E); with h 4 m, l 10 m, Ig 20000 cm⁴,
// Ic 10000 cm⁴, E 205000 N/mm² and P 10 kN it is 8.4553 mm.
TEST(Stiffness, PinnedPortalDriftByVirtualWork) {
    const long double h = 4, l = 10, ig = 20000, ic = 10000, P = 10;
    FrameModel m = portal(h, l, ig, ic, Support::Pinned);
    m.cases = {{6, {point(0, 1, P, 0)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const long double delta = P * h * h * (2 * h / ic + l / ig) / (12 * E) * 1e5L * 1000;  // mm
    EXPECT_NEAR(delta, 8.4553, 5e-5);
    EXPECT_NEAR(s.nodes[1].ux, delta, 1e-9 * delta);
    EXPECT_NEAR(s.nodes[2].ux, delta, 1e-9 * delta);
    EXPECT_NEAR(s.nodes[1].uy, 0, 1e-12);
    const long double big = P * h / 2;
    EXPECT_NEAR(reactionAt(s, 0).fx, -P / 2, kTol * big);
    EXPECT_NEAR(reactionAt(s, 3).fx, -P / 2, kTol * big);
    EXPECT_NEAR(reactionAt(s, 0).fy, -P * h / l, kTol * big);
    EXPECT_NEAR(s.moment(0, 1), P * h / 2, kTol * big);
    EXPECT_NEAR(s.moment(1, 0), P * h / 2, kTol * big);
    EXPECT_NEAR(s.moment(1, 1), -P * h / 2, kTol * big);
    EXPECT_NEAR(s.moment(1, 0.5), 0, kTol * big);
}

// The sway of a fixed portal by slope deflection, with k = (Ig/l)/(Ic/h):
// δ = P h³ (3k + 2) / (12 E Ic (6k + 1)), base moments P h (3k + 1) / (2 (6k + 1)),
// column-top moments 3k P h / (2 (6k + 1)).
TEST(Stiffness, FixedPortalSwayBySlopeDeflection) {
    const long double h = 3.5, l = 8, ig = 30000, ic = 12000, P = 15;
    FrameModel m = portal(h, l, ig, ic, Support::Fixed);
    m.cases = {{6, {point(1, 0, P, 0)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const long double k = (ig / l) / (ic / h);
    const long double delta = 1000 * P * h * h * h * (3 * k + 2) / (12 * EI(ic) * (6 * k + 1));
    EXPECT_NEAR(s.nodes[1].ux, delta, 1e-9 * delta);
    const long double base = P * h * (3 * k + 1) / (2 * (6 * k + 1)), top = 3 * k * P * h / (2 * (6 * k + 1));
    EXPECT_NEAR(std::fabs(s.moment(0, 0)), base, kTol * base);
    EXPECT_NEAR(std::fabs(reactionAt(s, 0).mz), base, kTol * base);
    EXPECT_NEAR(std::fabs(s.moment(0, 1)), top, kTol * base);
    EXPECT_NEAR(s.moment(0, 0), -s.moment(0, 1) * base / top, kTol * base);  // opposite signs
    EXPECT_NEAR(s.moment(2, 0), -s.moment(0, 1), kTol * base);
}

// The pinned portal's own formulas under a uniform roof load:
// H = w l² / (4 h (2k + 3)) with k = Ig h / (Ic l), Mb = −H h, Mmax = w l²/8 + Mb.
TEST(Stiffness, PinnedPortalRoofLoadFormulas) {
    const long double h = 4, l = 10, ig = 20000, ic = 10000, w = 10;
    FrameModel m = portal(h, l, ig, ic, Support::Pinned);
    m.cases = {{1, {uniform(1, -w)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const long double k = ig * h / (ic * l), H = w * l * l / (4 * h * (2 * k + 3));
    const long double big = w * l * l / 8;
    EXPECT_NEAR(reactionAt(s, 0).fx, H, kTol * big);
    EXPECT_NEAR(reactionAt(s, 3).fx, -H, kTol * big);
    EXPECT_NEAR(reactionAt(s, 0).fy, w * l / 2, kTol * big);
    EXPECT_NEAR(s.moment(1, 0), -H * h, kTol * big);
    EXPECT_NEAR(s.moment(0, 1), -H * h, kTol * big);
    EXPECT_NEAR(s.moment(1, 0.5), w * l * l / 8 - H * h, kTol * big);
    EXPECT_NEAR(s.at(1, 0.25).N, -H, kTol * big);  // the girder carries the thrust
    EXPECT_NEAR(s.at(0, 0.5).N, -w * l / 2, kTol * big);
}

// Loads on an inclined member: per horizontal length, per vertical length and
// per member length are different totals on the same rafter.
TEST(Stiffness, LoadMeasuresOnAnInclinedMember) {
    const long double dx = 4, dy = 3, len = 5, w = 2;
    FrameModel m;
    m.nodes = {{'a', 0, 0, Support::Pinned}, {'b', dx, dy, Support::Pinned}};
    m.members = {{0, 1, 5000, false, 0}};
    m.cases = {{1, {uniform(0, -w, Per::Horizontal)}},
               {2, {uniform(0, -w, Per::Vertical)}},
               {3, {uniform(0, -w, Per::Length)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const long double totals[3] = {w * dx, w * dy, w * len};
    for (int c = 0; c < 3; ++c) {
        const CaseSolution& s = r.cases[static_cast<size_t>(c)];
        EXPECT_NEAR(reactionAt(s, 0).fy + reactionAt(s, 1).fy, totals[c], 1e-12) << c;
        // A pinned–pinned member: the moment at mid-length is the simple-beam
        // moment of the load's transverse part, q L² / 8 with q per member length.
        const long double q = totals[c] / len * (dx / len);
        EXPECT_NEAR(s.moment(0, 0.5), q * len * len / 8, 1e-9 * totals[c]) << c;
    }
}

// The two-hinged parabolic arch with I = Ig / cos φ and no axial
// deformation: under a uniform load per horizontal length it carries the
// load without bending, H = w l² / (8 f); a point load at a = α l gives
// H = 5 P l α (1 − α)(1 + α − α²) / (8 f).
TEST(Stiffness, TwoHingedParabolicArch) {
    const long double l = 12, f = 3, w = 5, P = 20;
    FrameModel m;
    m.nodes = {{'b', 0, 0, Support::Pinned}, {'c', l, 0, Support::Pinned}, {'e', l / 2, f, Support::Free}};
    m.members = {{0, 1, 20000, true, f}};
    m.cases = {{1, {uniform(0, -w)}}, {2, {point(0, 0.5, 0, -P)}}, {3, {point(0, 0.3, 0, -P)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error) << *r.error;
    const long double big = w * l * l / 8;
    const CaseSolution& u = r.cases[0];
    EXPECT_NEAR(reactionAt(u, 0).fx, w * l * l / (8 * f), 1e-9L * big);
    for (long double t : {0.1L, 0.25L, 0.5L, 0.8L}) EXPECT_NEAR(u.moment(0, t), 0, 1e-9L * big) << t;
    for (const auto& [c, alpha] : {std::pair{1, 0.5L}, std::pair{2, 0.3L}}) {
        const CaseSolution& s = r.cases[static_cast<size_t>(c)];
        const long double H = 5 * P * l * alpha * (1 - alpha) * (1 + alpha - alpha * alpha) / (8 * f);
        EXPECT_NEAR(reactionAt(s, 0).fx, H, 1e-9L * P * l / 4) << c;
        // The moment under the load: simple-beam moment less H y.
        const long double y = 4 * f * alpha * (1 - alpha);
        EXPECT_NEAR(s.moment(0, alpha), P * alpha * (1 - alpha) * l - H * y, 1e-9L * P * l / 4) << c;
    }
    // The crown node, on no member's end, moves with the arch.
    EXPECT_NEAR(r.cases[1].nodes[2].uy, r.cases[1].at(0, 0.5).motion.uy, 1e-12);
    EXPECT_LT(r.cases[1].nodes[2].uy, 0);
}

TEST(Stiffness, MechanismAndBadModelsAreRefused) {
    FrameModel m = portal(4, 10, 20000, 10000, Support::Pinned);
    m.nodes[3].support = Support::Free;  // one pinned base alone: the frame turns about it
    m.cases = {{1, {uniform(1, -10)}}};
    EXPECT_TRUE(solveStiffness(m).error);
    FrameModel bad = portal(4, 10, 20000, 10000, Support::Pinned);
    bad.cases = {{1, {uniform(7, -10)}}};
    EXPECT_TRUE(solveStiffness(bad).error);
    bad.cases = {{1, {{1, 0.2L, 1.5L, 0, -1, Per::Horizontal}}}};
    EXPECT_TRUE(solveStiffness(bad).error);
}

}  // namespace

namespace {

// The serviceability figures of a pinned portal: drift of both column tops
// by virtual work (see above), the girder's mid-span deflection under a
// roof load by the same: δ = 5 w l⁴ / (384 E Ig) − Mb l² / (8 E Ig) with the
// knee moment Mb = −H h relieving the simple span.
TEST(Displacements, PinnedPortalDriftAndGirderDeflection) {
    const long double h = 4, l = 10, ig = 20000, ic = 10000, P = 10, w = 10;
    FrameModel m = portal(h, l, ig, ic, Support::Pinned);
    m.cases = {{6, {point(1, 0, P, 0)}}, {1, {uniform(1, -w)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseDisplacements sway = displacementsOf(m, r.cases[0]);
    ASSERT_EQ(sway.drift.size(), 2u);
    EXPECT_EQ(sway.drift[0].node, 'b');
    EXPECT_NEAR(sway.drift[0].ux, 8.4553, 5e-5);
    EXPECT_NEAR(sway.drift[1].ux, 8.4553, 5e-5);
    EXPECT_NEAR(sway.drift[0].height, h, 1e-15);
    EXPECT_NEAR(sway.drift[0].n(), h * 1000 / sway.drift[0].ux, 1e-9);
    EXPECT_EQ(driftText(sway.drift[0].angle), "1/473");

    const CaseDisplacements roof = displacementsOf(m, r.cases[1]);
    const long double k = ig * h / (ic * l), H = w * l * l / (4 * h * (2 * k + 3));
    const long double delta = 1000 * (5 * w * l * l * l * l / (384 * EI(ig)) - H * h * l * l / (8 * EI(ig)));
    ASSERT_FALSE(roof.girder.empty());
    EXPECT_TRUE(roof.girder[0].midSpan);
    EXPECT_NEAR(roof.girder[0].x, l / 2, 1e-15);
    EXPECT_NEAR(roof.girder[0].uy, -delta, 1e-9 * delta);
    // The girder's largest deflection, by symmetry at mid-span.
    EXPECT_NEAR(roof.members[1].peak.x, l / 2, 1e-6);
    EXPECT_NEAR(roof.members[1].peak.value, -delta, 1e-9 * delta);
    EXPECT_NEAR(roof.drift[0].ux, -roof.drift[1].ux, 1e-12);
}

}  // namespace

namespace honegumi::mech {
namespace {
// I below 10 cm⁴ in every member: relative stiffnesses, not cm⁴.
TEST(Stiffness, RelativeInertiaIsRecognised) {
    struct Row {
        std::vector<long double> inertia;
        bool relative;
    };
    const Row rows[] = {
        {{2, 1, 2}, true},
        {{1.5, 9.99}, true},
        {{2, 10, 2}, false},  // one member in cm⁴ is enough
        {{20000, 10000, 20000}, false},
        {{}, false},
    };
    for (const Row& r : rows) {
        FrameModel m;
        for (long double i : r.inertia) {
            Member mem;
            mem.inertia = i;
            m.members.push_back(mem);
        }
        EXPECT_EQ(inertiaLooksRelative(m), r.relative) << r.inertia.size();
    }
    EXPECT_EQ(relativeInertiaNote(205000),
              "※ 変位は Ig, Ic を cm⁴、E = 205000 N/mm² として求めています。Ig, Ic "
              "が剛比（相対値）のときは変位の値は使えません。");
}
}  // namespace
}  // namespace honegumi::mech
