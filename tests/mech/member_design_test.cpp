// The member check of a pinned portal against a hand check: h 4 m, l 10 m,
// Ig 23,500 and Ic 20,200 cm⁴ (k = 2350/5050 = 0.465 as the tab rounds it),
// w 10 kN/m on the girder. By the textbook formula H = wl²/(4h(2k + 3)) =
// 15.9033 kN, so Mb = Mc = −Hh = −63.6132 kNm, the girder's M(x) = Mb + 50x −
// 5x², N = −15.9033 kN, and each column carries N = −50 kN with M from 0 to
// Mb. Girder H-400×200×8×13, columns H-300×300×10×15, SS400 (F 235); the
// section properties are the catalogue's (checked against the makers' tables
// in sections_test.cpp). The values below were worked out by hand (in double
// precision) from those forces and the allowable stress formulas.
#include <gtest/gtest.h>

#include "frame_cases.h"
#include "member_design.h"
#include "section_selection.h"

using namespace honegumi;
using namespace honegumi::mech;

namespace {

FrameModel portal() {
    CalcInput in;
    in.fields = {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "23500"}, {"Edit4", "20200"}, {"Edit5", "10"}};
    in.setting = 0;
    in.ticked = {true, false, false, false, false, false};
    return computeFrameCases(FrameKind::Portal, in).model;
}

DesignSettings settings() {
    DesignSettings s;
    s.girder.section = *sectionByName("H-400×200×8×13");
    s.column.section = *sectionByName("H-300×300×10×15");
    s.lb = {{"bc", 2.5}};
    return s;
}

const MemberCheck& member(const MemberDesign& d, const std::string& name) {
    for (const MemberCheck& m : d.members)
        if (m.member.name == name) return m;
    throw std::runtime_error("no member " + name);
}

}  // namespace

TEST(MemberDesign, PinnedPortalAgainstAHandCheck) {
    const FrameModel model = portal();
    const CombinationList list = {
        {"長期", {1, 0, 0, 0, 0, 0}}, {"短期 同じ荷重", {1, 0, 0, 0, 0, 0}}, {"短期 荷重3", {1, 0, 1, 0, 0, 0}}};
    const MemberDesign d = checkMembers(model, list, {}, settings());
    ASSERT_FALSE(d.error) << *d.error;
    ASSERT_EQ(d.members.size(), 3u);
    EXPECT_EQ(d.members[0].member.name, "ab");
    EXPECT_EQ(d.members[0].member.group, MemberGroup::Column);
    EXPECT_EQ(d.members[1].member.group, MemberGroup::Girder);

    // The girder: λ = 1000/4.5628 = 219.16 > Λ, fc = 0.277F/(λ/Λ)² = 19.447;
    // the end segment (2.5 m) has M2/M1 = 30.137/−63.613 (double curvature),
    // C = 2.3 (capped), fb = ft; at b: σc = 1.9075, σb = 54.239.
    const MemberCheck& bc = member(d, "bc");
    EXPECT_NEAR(static_cast<double>(bc.lambda), 219.16367557040306, 1e-9);
    EXPECT_DOUBLE_EQ(static_cast<double>(bc.lk), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(bc.lb), 2.5);
    ASSERT_EQ(bc.results.size(), 2u) << "the incomplete combination is left out";
    const MemberResult& lo = bc.results[0];
    EXPECT_EQ(lo.term, Term::Long);
    EXPECT_NEAR(static_cast<double>(lo.fc), 19.44665790813771, 1e-9);
    EXPECT_NEAR(static_cast<double>(lo.C), 2.3, 1e-12);
    EXPECT_NEAR(static_cast<double>(lo.fb), 156.66666666666666, 1e-9);
    EXPECT_NEAR(static_cast<double>(lo.ratio), 0.44429762225957103, 1e-9);
    EXPECT_EQ(lo.check, "圧縮+曲げ");
    EXPECT_NEAR(static_cast<double>(lo.M), -63.613231552162844, 1e-9);
    EXPECT_NEAR(static_cast<double>(lo.N), -15.903307888040711, 1e-9);
    EXPECT_NEAR(static_cast<double>(lo.y), 4, 1e-12);
    // The same forces in the short term: every allowable 1.5 times.
    const MemberResult& sh = bc.results[1];
    EXPECT_EQ(sh.term, Term::Short);
    EXPECT_NEAR(static_cast<double>(sh.ratio), 0.296198414839714, 1e-9);

    // A column: λ = 400/7.5507 = 52.975, fc = 132.862, C = 1.75, fb = ft.
    const MemberCheck& ab = member(d, "ab");
    EXPECT_NEAR(static_cast<double>(ab.results[0].fc), 132.86210276082727, 1e-9);
    EXPECT_NEAR(static_cast<double>(ab.results[0].C), 1.75, 1e-12);
    EXPECT_NEAR(static_cast<double>(ab.results[0].ratio), 0.33349676093176106, 1e-9);
    EXPECT_NEAR(static_cast<double>(ab.results[0].y), 4, 1e-12);
    EXPECT_TRUE(d.pass);
}

TEST(MemberDesign, LongBracingAndLimits) {
    // Braced only at its ends, the girder fails: M2/M1 = 1 (single
    // curvature), C = 1, fb = 89000/(10000·400/2600) = 57.85; ratio
    // 1.9075/19.447 + 54.239/57.85 = 1.0357.
    DesignSettings s = settings();
    s.lb.clear();
    const MemberDesign d = checkMembers(portal(), {{"長期", {1, 0, 0, 0, 0, 0}}}, {Term::Long}, s);
    const MemberResult& r = member(d, "bc").results[0];
    EXPECT_NEAR(static_cast<double>(r.fb), 57.85, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.C), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.ratio), 1.0356716583845358, 1e-9);
    EXPECT_FALSE(d.pass);

    // A web too slender for a column fails the frame without any stress.
    s = settings();
    s.column.section = *sectionByName("H-600×200×11×17");
    EXPECT_FALSE(checkMembers(portal(), {}, {}, s).pass);
    // An unknown grade is an error.
    s = settings();
    s.girder.material = "SS490";
    const MemberDesign bad = checkMembers(portal(), {}, {}, s);
    ASSERT_TRUE(bad.error);
    EXPECT_FALSE(bad.pass);
}

TEST(MemberDesign, TermsAndGroups) {
    EXPECT_EQ(defaultTerm("長期"), Term::Long);
    EXPECT_EQ(defaultTerm("長期 雪"), Term::Long);
    EXPECT_EQ(defaultTerm("短期 風→"), Term::Short);
    EXPECT_EQ(defaultTerm("地震"), Term::Short);
    // The gable's rafters and the arch belong to the girder group.
    CalcInput in;
    in.fields = {{"Edit33", "4"},     {"Edit34", "10"}, {"Edit35", "20000"},
                 {"Edit36", "10000"}, {"Edit37", "2"},  {"Edit13", "10"}};
    in.ticked = {true, false, false, false, false, false};
    const FrameModel gable = computeFrameCases(FrameKind::Gable, in).model;
    std::string groups;
    for (const DesignMember& m : designMembers(gable)) groups += m.name + std::string(groupName(m.group)) + " ";
    EXPECT_EQ(groups, "ab柱 be梁 ec梁 cd柱 ");
    // A rafter's length is its slope: √(5² + 2²).
    EXPECT_NEAR(static_cast<double>(designMembers(gable)[1].length), std::sqrt(29.0), 1e-15);
}

// The girder's deflection under 長期 and the column tops' drift under 短期,
// by hand: δ = 5wl⁴/(384EI) − |Mb|l²/(8EI) = 27.0282 − 16.5028 = 10.5253 mm
// (EI = 205000 N/mm² × 23,500 cm⁴; the stiffness solution knows no rounded
// k, so Mb = −4H with H from the exact k = 2350/5050: 15.90050 kN), and for P = 10 kN at b (case 6) the
// virtual-work drift of a pinned portal δ = Ph²(2h/Ic + l/Ig)/(12E) =
// 5.3436 mm; the symmetric roof load adds no sway.
TEST(MemberDesign, DeflectionAndDrift) {
    CalcInput in;
    in.fields = {{"Edit1", "4"},     {"Edit2", "10"}, {"Edit3", "23500"},
                 {"Edit4", "20200"}, {"Edit5", "10"}, {"Edit12", "10"}};
    in.setting = 0;
    in.ticked = {true, false, false, false, false, true};
    const FrameModel model = computeFrameCases(FrameKind::Portal, in).model;
    DesignSettings s = settings();
    const MemberDesign d =
        checkMembers(model, {{"長期", {1, 0, 0, 0, 0, 0}}, {"短期 地震→", {1, 0, 0, 0, 0, 1}}}, {}, s);
    ASSERT_EQ(d.deflection.size(), 1u);
    EXPECT_EQ(d.deflection[0].combination, "長期");
    EXPECT_EQ(d.deflection[0].member, "bc");
    EXPECT_NEAR(static_cast<double>(d.deflection[0].delta), -10.525337714923857, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.deflection[0].ratio), 0.0010525337714923858, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.deflection[0].limit), 1 / 300.0, 1e-15);
    EXPECT_TRUE(d.deflection[0].ok);
    ASSERT_EQ(d.drift.size(), 2u);
    for (const DriftCheck& c : d.drift) {
        EXPECT_EQ(c.combination, "短期 地震→");
        EXPECT_NEAR(static_cast<double>(c.delta), 5.343554594172443, 1e-9) << c.node;
        EXPECT_NEAR(static_cast<double>(c.ratio), 0.0013358886485431106, 1e-12);
        EXPECT_TRUE(c.ok);
    }
    // A stricter drift limit, 1/1000, fails the frame.
    s.driftLimit = 1000;
    EXPECT_FALSE(checkMembers(model, {{"短期 地震→", {1, 0, 0, 0, 0, 1}}}, {}, s).pass);
}

// 自動選定 against a brute force written here: every pair of 細幅 girders
// and 広幅 columns checked with its own Ix as Ig and Ic, the passing ones
// sorted by weight.
TEST(SectionSelection, TheLightestPassingPairsOfABruteForce) {
    CalcInput in;
    in.fields = {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "1"}, {"Edit4", "1"}, {"Edit5", "10"}, {"Edit12", "10"}};
    in.setting = 1;
    in.ticked = {true, false, false, false, false, true};
    SelectionRequest req;
    req.kind = FrameKind::Portal;
    req.input = in;
    req.combinations = {{"長期", {1, 0, 0, 0, 0, 0}}, {"短期 地震→", {1, 0, 0, 0, 0, 1}}};
    req.settings = settings();
    req.girderSeries = Series::HNarrow;
    req.columnSeries = Series::HWide;
    const std::vector<SelectionCandidate> got = selectSections(req);

    struct Found {
        std::string girder, column;
        double weight;
    };
    std::vector<Found> all;
    for (const Section& g : catalogue(Series::HNarrow))
        for (const Section& c : catalogue(Series::HWide)) {
            CalcInput each = in;
            each.fields["Edit3"] = inertiaText(g.props.Ix);
            each.fields["Edit4"] = inertiaText(c.props.Ix);
            DesignSettings s = req.settings;
            s.girder.section = g;
            s.column.section = c;
            const MemberDesign d =
                checkMembers(computeFrameCases(FrameKind::Portal, each).model, req.combinations, {}, s);
            // Girder 10 m, two columns of 4 m.
            if (d.pass) all.push_back({g.name, c.name, g.props.w * 10 + c.props.w * 8});
        }
    std::sort(all.begin(), all.end(), [](const Found& a, const Found& b) {
        return a.weight != b.weight ? a.weight < b.weight
                                    : (a.girder != b.girder ? a.girder < b.girder : a.column < b.column);
    });
    ASSERT_GE(all.size(), 5u);
    ASSERT_EQ(got.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i].girder.name, all[i].girder) << i;
        EXPECT_EQ(got[i].column.name, all[i].column) << i;
        EXPECT_NEAR(got[i].weight, all[i].weight, 1e-9);
        EXPECT_LE(got[i].maxRatio, 1.0);
        EXPECT_GT(got[i].maxRatio, 0.1);
    }
    // Nothing to check by: no pair.
    req.combinations = {{"短期 風→", {1, 0, 0, 0, 1, 0}}};
    EXPECT_TRUE(selectSections(req).empty());
}
