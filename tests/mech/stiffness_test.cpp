// The stiffness solution against textbook closed forms: beams, portals and
// the parabolic two-hinged arch, forces and displacements with their units
// (I cm⁴, E N/mm², lengths m, loads kN → mm, rad).
#include <gtest/gtest.h>

#include <cmath>

#include "displacements.h"
#include "stiffness.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xsqrt;
using namespace honegumi::mech;

namespace {

HQ_XCONST ext E = 205000;  // N/mm²

// EI in kN·m² for I in cm⁴: 1 N/mm² = 1e3 kN/m², 1 cm⁴ = 1e-8 m⁴.
ext EI(ext inertia) { return E * ext(1e3) * inertia * HQ_X(1e-8); }

FrameModel beam(ext L, ext inertia, Support left, Support right) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, left}, {'b', L, 0, right}};
    m.members = {{0, 1, inertia, false, 0}};
    return m;
}

// A portal a(0,0) b(0,h) c(l,h) d(l,0), members ab, bc, cd.
FrameModel portal(ext h, ext l, ext ig, ext ic, Support base) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, base}, {'b', 0, h, Support::Free}, {'c', l, h, Support::Free}, {'d', l, 0, base}};
    m.members = {{0, 1, ic, false, 0}, {1, 2, ig, false, 0}, {2, 3, ic, false, 0}};
    return m;
}

Load uniform(int member, ext fy, Per per = Per::Horizontal) { return {member, 0, 1, 0, fy, per}; }
Load point(int member, ext t, ext fx, ext fy) { return {member, t, t, fx, fy, Per::Horizontal}; }

const SupportForce& reactionAt(const CaseSolution& s, int node) {
    for (const SupportForce& r : s.reactions)
        if (r.node == node) return r;
    static SupportForce none;
    ADD_FAILURE() << "no reaction at node " << node;
    return none;
}

HQ_XCONST ext kTol = 1e-9;  // relative to the case's largest value

TEST(Stiffness, FixedFixedBeamUniformAndPointLoads) {
    const ext L = 6, I = 8000, w = 12, P = 30, a = 2, b = L - a;
    FrameModel m = beam(L, I, Support::Fixed, Support::Fixed);
    m.cases = {{1, {uniform(0, -w)}}, {2, {point(0, a / L, 0, -P)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error) << *r.error;
    const CaseSolution& u = r.cases[0];
    const ext big = w * L * L / 12;
    EXPECT_NEAR(static_cast<double>(u.moment(0, 0)), static_cast<double>(-w * L * L / 12),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(u.moment(0, 1)), static_cast<double>(-w * L * L / 12),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(u.moment(0, 0.5)), static_cast<double>(w * L * L / 24),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(u, 0).fy), static_cast<double>(w * L / 2),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(u, 0).mz), static_cast<double>(w * L * L / 12),
                static_cast<double>(kTol * big));  // counter-clockwise on the left end
    // Mid-span deflection w L⁴ / (384 EI), m → mm.
    const MemberPoint mid = u.at(0, 0.5);
    EXPECT_NEAR(static_cast<double>(mid.motion.uy), static_cast<double>(-1000 * w * L * L * L * L / (384 * EI(I))),
                static_cast<double>(1e-9 * xfabs(mid.motion.uy)));
    const DeflectionPeak peak = u.largestDeflection(0);
    EXPECT_NEAR(static_cast<double>(peak.x), static_cast<double>(L / 2), 1e-6);
    EXPECT_NEAR(static_cast<double>(peak.value), static_cast<double>(mid.motion.uy), 1e-12);

    const CaseSolution& p = r.cases[1];
    const ext bigP = P * a * b * b / (L * L);
    EXPECT_NEAR(static_cast<double>(p.moment(0, 0)), static_cast<double>(-P * a * b * b / (L * L)),
                static_cast<double>(kTol * bigP));
    EXPECT_NEAR(static_cast<double>(p.moment(0, 1)), static_cast<double>(-P * a * a * b / (L * L)),
                static_cast<double>(kTol * bigP));
    EXPECT_NEAR(static_cast<double>(p.moment(0, a / L)), static_cast<double>(2 * P * a * a * b * b / (L * L * L)),
                static_cast<double>(kTol * bigP));
    EXPECT_NEAR(static_cast<double>(reactionAt(p, 1).fy), static_cast<double>(P * a * a * (a + 3 * b) / (L * L * L)),
                static_cast<double>(kTol * bigP));
    // Deflection under the load: P a³ b³ / (3 EI L³).
    EXPECT_NEAR(static_cast<double>(p.at(0, a / L).motion.uy),
                static_cast<double>(-1000 * P * a * a * a * b * b * b / (3 * EI(I) * L * L * L)), 1e-9);
}

TEST(Stiffness, ProppedCantilever) {
    const ext L = 5, I = 12000, w = 8;
    FrameModel m = beam(L, I, Support::Fixed, Support::Pinned);
    m.cases = {{1, {uniform(0, -w)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const ext big = w * L * L / 8;
    EXPECT_NEAR(static_cast<double>(s.moment(0, 0)), static_cast<double>(-w * L * L / 8),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 1).fy), static_cast<double>(3 * w * L / 8),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fy), static_cast<double>(5 * w * L / 8),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(0, ext(5.0) / 8)), static_cast<double>(9 * w * L * L / 128),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.at(0, 0).Q), static_cast<double>(5 * w * L / 8), static_cast<double>(kTol * big));
    // y = w x² (3L² − 5Lx + 2x²) / (48 EI), largest at x = (15 − √33) L / 16.
    const ext x = (15 - xsqrt(ext(33.0))) * L / 16;
    const ext y = w * x * x * (3 * L * L - 5 * L * x + 2 * x * x) / (48 * EI(I)) * 1000;
    const DeflectionPeak peak = s.largestDeflection(0);
    EXPECT_NEAR(static_cast<double>(peak.x), static_cast<double>(x), 1e-6);
    EXPECT_NEAR(static_cast<double>(peak.value), static_cast<double>(-y), static_cast<double>(1e-9 * y));
    // The rotation at the pinned end: w L³ / (48 EI), counter-clockwise.
    EXPECT_NEAR(static_cast<double>(s.nodes[1].rz), static_cast<double>(w * L * L * L / (48 * EI(I))), 1e-12);
}

// The drift of a pinned portal under a horizontal load P at b, by virtual
// work: δ = P h² (2h/Ic + l/Ig) / (12 E); with h 4 m, l 10 m, Ig 20000 cm⁴,
// Ic 10000 cm⁴, E 205000 N/mm² and P 10 kN it is 8.4553 mm.
TEST(Stiffness, PinnedPortalDriftByVirtualWork) {
    const ext h = 4, l = 10, ig = 20000, ic = 10000, P = 10;
    FrameModel m = portal(h, l, ig, ic, Support::Pinned);
    m.cases = {{6, {point(0, 1, P, 0)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const ext delta = P * h * h * (2 * h / ic + l / ig) / (12 * E) * ext(1e5) * 1000;  // mm
    EXPECT_NEAR(static_cast<double>(delta), 8.4553, 5e-5);
    EXPECT_NEAR(static_cast<double>(s.nodes[1].ux), static_cast<double>(delta), static_cast<double>(1e-9 * delta));
    EXPECT_NEAR(static_cast<double>(s.nodes[2].ux), static_cast<double>(delta), static_cast<double>(1e-9 * delta));
    EXPECT_NEAR(static_cast<double>(s.nodes[1].uy), 0, 1e-12);
    const ext big = P * h / 2;
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fx), static_cast<double>(-P / 2), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 3).fx), static_cast<double>(-P / 2), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fy), static_cast<double>(-P * h / l),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(0, 1)), static_cast<double>(P * h / 2), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(1, 0)), static_cast<double>(P * h / 2), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(1, 1)), static_cast<double>(-P * h / 2), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(1, 0.5)), 0, static_cast<double>(kTol * big));
}

// The sway of a fixed portal by slope deflection, with k = (Ig/l)/(Ic/h):
// δ = P h³ (3k + 2) / (12 E Ic (6k + 1)), base moments P h (3k + 1) / (2 (6k + 1)),
// column-top moments 3k P h / (2 (6k + 1)).
TEST(Stiffness, FixedPortalSwayBySlopeDeflection) {
    const ext h = 3.5, l = 8, ig = 30000, ic = 12000, P = 15;
    FrameModel m = portal(h, l, ig, ic, Support::Fixed);
    m.cases = {{6, {point(1, 0, P, 0)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const ext k = (ig / l) / (ic / h);
    const ext delta = 1000 * P * h * h * h * (3 * k + 2) / (12 * EI(ic) * (6 * k + 1));
    EXPECT_NEAR(static_cast<double>(s.nodes[1].ux), static_cast<double>(delta), static_cast<double>(1e-9 * delta));
    const ext base = P * h * (3 * k + 1) / (2 * (6 * k + 1)), top = 3 * k * P * h / (2 * (6 * k + 1));
    EXPECT_NEAR(static_cast<double>(xfabs(s.moment(0, 0))), static_cast<double>(base),
                static_cast<double>(kTol * base));
    EXPECT_NEAR(static_cast<double>(xfabs(reactionAt(s, 0).mz)), static_cast<double>(base),
                static_cast<double>(kTol * base));
    EXPECT_NEAR(static_cast<double>(xfabs(s.moment(0, 1))), static_cast<double>(top), static_cast<double>(kTol * base));
    EXPECT_NEAR(static_cast<double>(s.moment(0, 0)), static_cast<double>(-s.moment(0, 1) * base / top),
                static_cast<double>(kTol * base));  // opposite signs
    EXPECT_NEAR(static_cast<double>(s.moment(2, 0)), static_cast<double>(-s.moment(0, 1)),
                static_cast<double>(kTol * base));
}

// The pinned portal's own formulas under a uniform roof load:
// H = w l² / (4 h (2k + 3)) with k = Ig h / (Ic l), Mb = −H h, Mmax = w l²/8 + Mb.
TEST(Stiffness, PinnedPortalRoofLoadFormulas) {
    const ext h = 4, l = 10, ig = 20000, ic = 10000, w = 10;
    FrameModel m = portal(h, l, ig, ic, Support::Pinned);
    m.cases = {{1, {uniform(1, -w)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseSolution& s = r.cases[0];
    const ext k = ig * h / (ic * l), H = w * l * l / (4 * h * (2 * k + 3));
    const ext big = w * l * l / 8;
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fx), static_cast<double>(H), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 3).fx), static_cast<double>(-H), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fy), static_cast<double>(w * l / 2),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(1, 0)), static_cast<double>(-H * h), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(0, 1)), static_cast<double>(-H * h), static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.moment(1, 0.5)), static_cast<double>(w * l * l / 8 - H * h),
                static_cast<double>(kTol * big));
    EXPECT_NEAR(static_cast<double>(s.at(1, 0.25).N), static_cast<double>(-H),
                static_cast<double>(kTol * big));  // the girder carries the thrust
    EXPECT_NEAR(static_cast<double>(s.at(0, 0.5).N), static_cast<double>(-w * l / 2), static_cast<double>(kTol * big));
}

// Loads on an inclined member: per horizontal length, per vertical length and
// per member length are different totals on the same rafter.
TEST(Stiffness, LoadMeasuresOnAnInclinedMember) {
    const ext dx = 4, dy = 3, len = 5, w = 2;
    FrameModel m;
    m.nodes = {{'a', 0, 0, Support::Pinned}, {'b', dx, dy, Support::Pinned}};
    m.members = {{0, 1, 5000, false, 0}};
    m.cases = {{1, {uniform(0, -w, Per::Horizontal)}},
               {2, {uniform(0, -w, Per::Vertical)}},
               {3, {uniform(0, -w, Per::Length)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const ext totals[3] = {w * dx, w * dy, w * len};
    for (int c = 0; c < 3; ++c) {
        const CaseSolution& s = r.cases[static_cast<size_t>(c)];
        EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fy + reactionAt(s, 1).fy), static_cast<double>(totals[c]),
                    1e-12)
            << c;
        // A pinned–pinned member: the moment at mid-length is the simple-beam
        // moment of the load's transverse part, q L² / 8 with q per member length.
        const ext q = totals[c] / len * (dx / len);
        EXPECT_NEAR(static_cast<double>(s.moment(0, 0.5)), static_cast<double>(q * len * len / 8),
                    static_cast<double>(1e-9 * totals[c]))
            << c;
    }
}

// The two-hinged parabolic arch with I = Ig / cos φ and no axial
// deformation: under a uniform load per horizontal length it carries the
// load without bending, H = w l² / (8 f); a point load at a = α l gives
// H = 5 P l α (1 − α)(1 + α − α²) / (8 f).
TEST(Stiffness, TwoHingedParabolicArch) {
    const ext l = 12, f = 3, w = 5, P = 20;
    FrameModel m;
    m.nodes = {{'b', 0, 0, Support::Pinned}, {'c', l, 0, Support::Pinned}, {'e', l / 2, f, Support::Free}};
    m.members = {{0, 1, 20000, true, f}};
    m.cases = {{1, {uniform(0, -w)}}, {2, {point(0, 0.5, 0, -P)}}, {3, {point(0, 0.3, 0, -P)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error) << *r.error;
    const ext big = w * l * l / 8;
    const CaseSolution& u = r.cases[0];
    EXPECT_NEAR(static_cast<double>(reactionAt(u, 0).fx), static_cast<double>(w * l * l / (8 * f)),
                static_cast<double>(1e-9 * big));
    for (ext t : {HQ_X(0.1), ext(0.25), ext(0.5), HQ_X(0.8)})
        EXPECT_NEAR(static_cast<double>(u.moment(0, t)), 0, static_cast<double>(1e-9 * big)) << static_cast<double>(t);
    for (const auto& [c, alpha] : {std::pair{1, ext(0.5)}, std::pair{2, HQ_X(0.3)}}) {
        const CaseSolution& s = r.cases[static_cast<size_t>(c)];
        const ext H = 5 * P * l * alpha * (1 - alpha) * (1 + alpha - alpha * alpha) / (8 * f);
        EXPECT_NEAR(static_cast<double>(reactionAt(s, 0).fx), static_cast<double>(H),
                    static_cast<double>(1e-9 * P * l / 4))
            << c;
        // The moment under the load: simple-beam moment less H y.
        const ext y = 4 * f * alpha * (1 - alpha);
        EXPECT_NEAR(static_cast<double>(s.moment(0, alpha)), static_cast<double>(P * alpha * (1 - alpha) * l - H * y),
                    static_cast<double>(1e-9 * P * l / 4))
            << c;
    }
    // The crown node, on no member's end, moves with the arch.
    EXPECT_NEAR(static_cast<double>(r.cases[1].nodes[2].uy), static_cast<double>(r.cases[1].at(0, 0.5).motion.uy),
                1e-12);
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
    bad.cases = {{1, {{1, HQ_X(0.2), ext(1.5), 0, -1, Per::Horizontal}}}};
    EXPECT_TRUE(solveStiffness(bad).error);
}

}  // namespace

namespace {

// The serviceability figures of a pinned portal: drift of both column tops
// by virtual work (see above), the girder's mid-span deflection under a
// roof load by the same: δ = 5 w l⁴ / (384 E Ig) − Mb l² / (8 E Ig) with the
// knee moment Mb = −H h relieving the simple span.
TEST(Displacements, PinnedPortalDriftAndGirderDeflection) {
    const ext h = 4, l = 10, ig = 20000, ic = 10000, P = 10, w = 10;
    FrameModel m = portal(h, l, ig, ic, Support::Pinned);
    m.cases = {{6, {point(1, 0, P, 0)}}, {1, {uniform(1, -w)}}};
    const StiffnessResult r = solveStiffness(m);
    ASSERT_FALSE(r.error);
    const CaseDisplacements sway = displacementsOf(m, r.cases[0]);
    ASSERT_EQ(sway.drift.size(), 2u);
    EXPECT_EQ(sway.drift[0].node, 'b');
    EXPECT_NEAR(static_cast<double>(sway.drift[0].ux), 8.4553, 5e-5);
    EXPECT_NEAR(static_cast<double>(sway.drift[1].ux), 8.4553, 5e-5);
    EXPECT_NEAR(static_cast<double>(sway.drift[0].height), static_cast<double>(h), 1e-15);
    EXPECT_NEAR(static_cast<double>(sway.drift[0].n()), static_cast<double>(h * 1000 / sway.drift[0].ux), 1e-9);
    EXPECT_EQ(driftText(sway.drift[0].angle), "1/473");

    const CaseDisplacements roof = displacementsOf(m, r.cases[1]);
    const ext k = ig * h / (ic * l), H = w * l * l / (4 * h * (2 * k + 3));
    const ext delta = 1000 * (5 * w * l * l * l * l / (384 * EI(ig)) - H * h * l * l / (8 * EI(ig)));
    ASSERT_FALSE(roof.girder.empty());
    EXPECT_TRUE(roof.girder[0].midSpan);
    EXPECT_NEAR(static_cast<double>(roof.girder[0].x), static_cast<double>(l / 2), 1e-15);
    EXPECT_NEAR(static_cast<double>(roof.girder[0].uy), static_cast<double>(-delta), static_cast<double>(1e-9 * delta));
    // The girder's largest deflection, by symmetry at mid-span.
    EXPECT_NEAR(static_cast<double>(roof.members[1].peak.x), static_cast<double>(l / 2), 1e-6);
    EXPECT_NEAR(static_cast<double>(roof.members[1].peak.value), static_cast<double>(-delta),
                static_cast<double>(1e-9 * delta));
    EXPECT_NEAR(static_cast<double>(roof.drift[0].ux), static_cast<double>(-roof.drift[1].ux), 1e-12);
}

}  // namespace

namespace honegumi::mech {
namespace {
// I below 10 cm⁴ in every member: relative stiffnesses, not cm⁴.
TEST(Stiffness, RelativeInertiaIsRecognised) {
    struct Row {
        std::vector<ext> inertia;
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
        for (ext i : r.inertia) {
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
