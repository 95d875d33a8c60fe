// The check on random frames of every kind and setting: with every length
// inside its member (the ends included) and loads of either sign or none it
// never flags a result. The one difference it does flag there is a real one: the
// flat lean-to's Mx for a section x outside the girder (x < 0 or x > l, which
// the formulas accept) is the girder's parabola continued past its end, a
// moment no section of the frame carries; the test's own stiffness analysis
// (stiffness_check.h) shows the formula right on the girder and wrong off it,
// and the check flags it exactly there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "formula_check.h"
#include "leanto_slots.h"
#include "stiffness_check.h"
#include "ext_text.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xlround;
using namespace honegumi;
using namespace honegumi::mech;
namespace le = honegumi::leanto_slots;

namespace {

std::string text(double v, int digits = 4) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*g", digits, v);
    return b;
}

// A length of four significant digits, as the field would hold it.
double rounded(double v) { return std::stod(text(v)); }

struct Draw {
    std::mt19937 rng;
    std::uniform_real_distribution<double> u{0, 1};
    explicit Draw(unsigned seed) : rng(seed) {}
    double uniform() { return u(rng); }
    double logUniform(double lo, double hi) { return lo * std::pow(hi / lo, uniform()); }
    // A length within [0, range], its ends in a tenth of the draws. The
    // range (l, h or l/2 of four-digit lengths) is written exactly with six
    // digits, so that the text never lies past it.
    std::string within(double range) {
        const double p = uniform();
        return text(p < 0.05 ? 0 : p < 0.1 ? range : range * uniform(), 6);
    }
    // Either sign, or no load (an empty field) in a tenth of the draws.
    double sign() {
        const double p = uniform();
        return p < 0.1 ? 0 : p < 0.35 ? -1 : 1;
    }
    std::string load(double most) { return text(sign() * (1 + most * uniform())); }
};

struct Tab {
    const char* name;
    FrameKind kind;
    int setting;
};

const Tab kTabs[] = {{"portal pin", FrameKind::Portal, 0},
                     {"portal fixed", FrameKind::Portal, 1},
                     {"gable pin", FrameKind::Gable, 0},
                     {"gable fixed", FrameKind::Gable, 1},
                     {"arch", FrameKind::Arch, 0},
                     {"irregular", FrameKind::IrregularPortal, 0},
                     {"lean-to mono-pitch", FrameKind::LeanTo, 0},
                     {"lean-to flat", FrameKind::LeanTo, 1}};

// One frame: l from 1 to 60 m, l/h 0.1 to 10, Ic 1 to 3·10⁵, Ig/Ic 0.01 to
// 100, rises 0 or 0.01 to 0.6 of l, every case ticked; loads of either sign or
// none, positions as the fields take them, those that the formulas limit to
// l/2 within l/2.
CalcInput drawFrame(const Tab& tab, Draw& d) {
    const double l = rounded(d.logUniform(1, 60)), h = rounded(l / d.logUniform(0.1, 10)), ic = d.logUniform(1, 3e5),
                 ig = ic * d.logUniform(0.01, 100), f = d.uniform() < 0.1 ? 0 : l * d.logUniform(0.01, 0.6);
    CalcInput in;
    in.setting = tab.setting;
    in.ticked = {true, true, true, true, true, true};
    auto P = [&] { return d.load(100); };
    auto W = [&] { return d.load(20); };
    switch (tab.kind) {
    case FrameKind::Portal:
        in.fields = {{"Edit1", text(h)},  {"Edit2", text(l)},
                     {"Edit3", text(ig)}, {"Edit4", text(ic)},
                     {"Edit5", W()},      {"Edit6", P()},
                     {"Edit7", P()},      {"Edit8", (d.within(l))},
                     {"Edit9", P()},      {"Edit10", (d.within(l / 2))},
                     {"Edit11", W()},     {"Edit29", W()},
                     {"Edit12", P()}};
        break;
    case FrameKind::Gable:
        in.fields = {{"Edit33", text(h)},
                     {"Edit34", text(l)},
                     {"Edit35", text(ig)},
                     {"Edit36", text(ic)},
                     {"Edit37", text(f)},
                     {"Edit13", W()},
                     {"Edit30", (d.within(l / 2))},
                     {"Edit14", P()},
                     {"Edit15", P()},
                     {"Edit16", (d.within(l / 2))},
                     {"Edit17", P()},
                     {"Edit18", W()},
                     {"Edit31", W()},
                     {"Edit19", P()}};
        break;
    case FrameKind::Arch:
        in.fields = {{"Edit41", text(h)},  {"Edit42", text(l)},
                     {"Edit43", text(ig)}, {"Edit44", text(ic)},
                     {"Edit45", text(f)},  {"Edit32", (d.within(l))},
                     {"Edit20", W()},      {"Edit21", P()},
                     {"Edit22", P()},      {"Edit23", (d.within(l / 2))},
                     {"Edit24", P()},      {"Edit25", W()},
                     {"Edit26", W()},      {"Edit27", P()}};
        break;
    case FrameKind::IrregularPortal:
        in.fields = {{"Edit28", text(h)}, {"Edit38", text(l)}, {"Edit39", text(ig)}, {"Edit40", text(ic)},
                     {"Edit46", text(f)}, {"Edit52", W()},     {"Edit53", P()},      {"Edit54", (d.within(l))},
                     {"Edit55", W()},     {"Edit56", W()},     {"Edit57", W()},      {"Edit58", P()}};
        break;
    case FrameKind::LeanTo:
        in.fields = {{"Edit47", text(h)}, {"Edit48", text(l)}, {"Edit49", text(ig)}, {"Edit50", text(ic)},
                     {"Edit59", W()},     {"Edit61", P()},     {"Edit62", P()},      {"Edit63", (d.within(l))},
                     {"Edit64", P()},     {"Edit65", W()},     {"Edit66", P()},      {"Edit67", (d.within(h))}};
        if (tab.setting == 0)
            in.fields["Edit51"] = text(f);
        else
            in.fields["Edit60"] = (d.within(l));
        break;
    }
    return in;
}

// 2,000 random frames of each kind and setting, 96,000 cases: every case is
// compared (no position beyond a formula's range) and none is flagged.
TEST(CheckRandom, NoResultIsFlaggedOnRandomFramesOfEveryKindAndSetting) {
    constexpr int kPerTab = 2000;
    Draw d(2027);
    for (const Tab& tab : kTabs) {
        int frames = 0, cases = 0;
        std::map<std::string, int> flagged;
        std::string first;
        for (int i = 0; i < kPerTab; ++i) {
            const CalcInput in = drawFrame(tab, d);
            const TabCheck check = checkTab(tab.kind, in);
            ASSERT_FALSE(check.error) << tab.name << ": " << *check.error;
            ASSERT_EQ(check.cases.size(), 6u) << tab.name;
            ++frames;
            for (const CaseCheck& c : check.cases) {
                EXPECT_FALSE(c.byStiffness()) << tab.name << " case " << c.number;
                EXPECT_FALSE(c.results.empty()) << tab.name << " case " << c.number;
                ++cases;
                for (const SlotComparison& s : c.results) {
                    if (!s.flagged) continue;
                    const std::string key = "case " + std::to_string(c.number) + " " + s.symbol;
                    if (flagged[key]++ == 0 && first.empty()) {
                        first = key + ": stiffness " + std::to_string(static_cast<double>(s.stiffness)) + " formula " +
                                std::to_string(static_cast<double>(s.formula)) + " with";
                        for (const auto& [field, value] : in.fields) first += " " + field + "=" + value;
                    }
                }
            }
        }
        EXPECT_TRUE(flagged.empty()) << tab.name << ": " << flagged.size() << " results flagged, first " << first;
        EXPECT_EQ(frames, kPerTab) << tab.name;
        EXPECT_EQ(cases, 6 * kPerTab) << tab.name;
    }
}

// The flat lean-to under the uniform load, solved by the test's own
// stiffness analysis: a(0,0) b(0,h) c(l,h) pinned at a and c, column Ic,
// girder Ig, w on the girder, and a node at the girder section t so that its
// moment is read there.
struct FlatLeanTo {
    ext va, ha, vc, hc;
    ext mb;               // at the knee (the column's top)
    ext atSection;        // at the section t of the girder
    ext lowest, highest;  // the frame's moments, both members
};

FlatLeanTo solveFlatLeanTo(ext h, ext l, ext ig, ext ic, ext w, ext t) {
    FrameModel m;
    m.nodes = {{'a', 0, 0, Support::Pinned}, {'b', 0, h, Support::Free}, {'c', l, h, Support::Pinned}};
    m.members = {{0, 1, ic, false, 0}, {1, 2, ig, false, 0}};
    LoadCase lc;
    lc.number = 1;
    lc.loads = {{1, 0, 1, 0, -w, Per::Horizontal}};
    if (t > 0 && t < 1) lc.loads.push_back({1, t, t, 0, 0, Per::Horizontal});  // a node, no load
    // So many elements that the node at t is no short element away from the
    // next (a very short element would spoil the analysis's conditioning).
    int elements = 40;
    auto gap = [&](int n) {
        const ext r = xfabs(t * n - static_cast<ext>(xlround(t * n)));
        return r < HQ_X(1e-9) ? ext(0.5) : r;
    };
    while (elements < 60 && gap(elements) < HQ_X(0.2)) ++elements;
    const honegumi::testing::StiffnessResult r = honegumi::testing::StiffnessCheck().solve(m, lc, elements);
    FlatLeanTo out{r.va, r.ha, r.vLast, r.hLast, 0, 0, 0, 0};
    ext nearest = 2;
    for (const auto& p : r.points) {
        out.lowest = std::min(out.lowest, p.m);
        out.highest = std::max(out.highest, p.m);
        if (p.member == 0 && p.t == 1) out.mb = p.m;
        if (p.member == 1 && xfabs(p.t - t) < nearest) {
            nearest = xfabs(p.t - t);
            out.atSection = p.m;
        }
    }
    if (t <= 0) out.atSection = out.mb;  // the girder's section at b
    return out;
}

const SlotComparison* slotOf(const CaseCheck& c, int slot, const char* symbol) {
    for (const SlotComparison& s : c.results)
        if (s.slot == slot && s.symbol == symbol) return &s;
    return nullptr;
}

CalcInput flatLeanTo(const std::map<std::string, std::string>& fields) {
    CalcInput in;
    in.setting = 1;
    in.ticked = {true, true, true, true, true, true};
    in.fields = fields;
    return in;
}

// The frame a user reported as a false alarm: x = 4.67 m from C on a girder
// of l = 3.05 m, 1.62 m beyond the knee. The formula's Mx = −35.345 kNm is
// Vc·x − w·x²/2 continued past b: the frame's moments, by the independent
// analysis, lie between Mb = −3.987 and Mmax = 7.106, so no section carries
// it. The check is right: it flags that one result and nothing else, with
// the girder's moment at its end b on the stiffness side. With x on the
// girder the same frame passes.
TEST(CheckRandom, TheReportedFlatLeanToMxLiesOffTheGirder) {
    std::map<std::string, std::string> fields = {
        {"Edit47", "5.9"},  {"Edit48", "3.05"}, {"Edit49", "1.07"}, {"Edit50", "1.65"}, {"Edit59", "7.73"},
        {"Edit60", "4.67"}, {"Edit61", "40.6"}, {"Edit62", "23.8"}, {"Edit63", "1.33"}, {"Edit64", "21.3"},
        {"Edit65", "20"},   {"Edit66", "22.6"}, {"Edit67", "1.21"}};
    const TabCheck check = checkTab(FrameKind::LeanTo, flatLeanTo(fields));
    ASSERT_FALSE(check.error);
    ASSERT_EQ(check.cases.size(), 6u);
    for (const CaseCheck& c : check.cases) {
        for (const SlotComparison& s : c.results)
            EXPECT_EQ(s.flagged, c.number == 1 && s.slot == le::MX) << "case " << c.number << " " << s.symbol;
    }
    const SlotComparison* mx = slotOf(check.cases[0], le::MX, "Mx");
    ASSERT_TRUE(mx);
    EXPECT_NEAR(static_cast<double>(mx->formula), -35.344999728213, 1e-9);

    const FlatLeanTo frame = solveFlatLeanTo(HQ_X(5.9), HQ_X(3.05), HQ_X(1.07), HQ_X(1.65), HQ_X(7.73), 0);
    EXPECT_NEAR(static_cast<double>(frame.mb), -3.987028398512, 1e-8);
    EXPECT_LE(frame.highest, HQ_X(7.105558797695) + HQ_X(1e-9));  // Mmax
    EXPECT_GT(frame.highest, HQ_X(7.1));
    EXPECT_GE(frame.lowest, frame.mb - HQ_X(1e-9));
    EXPECT_LT(mx->formula, frame.lowest - 30);  // far below every moment of the frame
    EXPECT_NEAR(static_cast<double>(mx->stiffness), static_cast<double>(frame.mb), 1e-8);
    EXPECT_NEAR(static_cast<double>(check.cases[0].results[0].stiffness), static_cast<double>(frame.va), 1e-8);  // Va

    fields["Edit60"] = "2.0";
    const TabCheck on = checkTab(FrameKind::LeanTo, flatLeanTo(fields));
    ASSERT_FALSE(on.error);
    EXPECT_TRUE(on.ok());
    const SlotComparison* mxOn = slotOf(on.cases[0], le::MX, "Mx");
    ASSERT_TRUE(mxOn);
    EXPECT_NEAR(static_cast<double>(mxOn->formula),
                static_cast<double>(solveFlatLeanTo(HQ_X(5.9), HQ_X(3.05), HQ_X(1.07), HQ_X(1.65), HQ_X(7.73),
                                                    1 - ext(2.0) / HQ_X(3.05))
                                        .atSection),
                1e-8);
}

// 2,000 random flat lean-tos with x from −0.3 l to 1.6 l: on the girder the
// formula's Mx is the independent analysis's moment at x; the check flags Mx
// exactly where it differs from the moment at the section nearest x (the
// girder's end) by more than the tolerance, and no other result.
TEST(CheckRandom, FlatLeanToMxIsFlaggedExactlyWhereXLeavesTheGirder) {
    Draw d(4670);
    int on = 0, off = 0, flagged = 0;
    for (int i = 0; i < 2000; ++i) {
        CalcInput in = drawFrame(kTabs[7], d);
        const ext l = stoldExt(in.fields.at("Edit48"));
        in.fields["Edit60"] = text(static_cast<double>(l * (-HQ_X(0.3) + HQ_X(1.9) * d.uniform())));
        const ext x = stoldExt(in.fields.at("Edit60"));
        const TabCheck check = checkTab(FrameKind::LeanTo, in);
        ASSERT_FALSE(check.error);
        const CaseCheck& c1 = check.cases[0];
        for (const CaseCheck& c : check.cases) {
            for (const SlotComparison& s : c.results) {
                if (!(c.number == 1 && s.slot == le::MX)) {
                    EXPECT_FALSE(s.flagged) << "case " << c.number << " " << s.symbol;
                }
            }
        }
        const SlotComparison* mx = slotOf(c1, le::MX, "Mx");
        ASSERT_TRUE(mx);
        const ext t = std::clamp(1 - x / l, ext(0.0), ext(1.0));
        const FlatLeanTo frame = solveFlatLeanTo(stoldExt(in.fields.at("Edit47")), l, stoldExt(in.fields.at("Edit49")),
                                                 stoldExt(in.fields.at("Edit50")), stoldExt(in.fields.at("Edit59")), t);
        const ext scale = std::max({xfabs(frame.va), xfabs(frame.vc), xfabs(frame.ha), xfabs(frame.lowest),
                                    xfabs(frame.highest), xfabs(mx->formula)});
        const ext difference = scale > 0 ? xfabs(mx->formula - frame.atSection) / scale : 0;
        const bool onGirder = x >= 0 && x <= l;
        SCOPED_TRACE("x " + in.fields.at("Edit60") + " l " + in.fields.at("Edit48") + " h " + in.fields.at("Edit47") +
                     " Ig " + in.fields.at("Edit49") + " Ic " + in.fields.at("Edit50"));
        if (onGirder) {
            ++on;
            EXPECT_LE(difference, HQ_X(1e-9));
        } else {
            ++off;
        }
        // Away from the threshold by a factor of 2 either side (a tiny step
        // past an end), the flag follows the independent difference.
        if (difference > 2 * kCheckTolerance || difference < kCheckTolerance / 2) {
            EXPECT_EQ(mx->flagged, difference > kCheckTolerance) << "difference " << static_cast<double>(difference);
        }
        flagged += mx->flagged;
    }
    EXPECT_GT(on, 1000);
    EXPECT_GT(off, 600);
    EXPECT_GT(flagged, 500);
}

}  // namespace
