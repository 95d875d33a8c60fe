#include "calc_fixture.h"
#include "gable_slots.h"

using namespace honegumi;
using namespace honegumi::testing;
namespace ga = honegumi::gable_slots;

namespace {

// Passed as the setting of calc() and resultPanels(). It picks formulas as well as panels: the
// same geometry gives 83.77 or 123.034 in Panel116.
constexpr int kPin = 0, kFixed = 1;

// h 4, l 12, Ig 30000, Ic 20000, f 1.5 unless a field is overridden.
std::map<std::string, std::string> frame(std::map<std::string, std::string> more = {}) {
    std::map<std::string, std::string> f = {
        {"Edit33", "4"}, {"Edit34", "12"}, {"Edit35", "30000"}, {"Edit36", "20000"}, {"Edit37", "1.5"}};
    // Assignment replaces a base entry of the same name, so one argument can both add loads and
    // change the geometry.
    for (const auto& [k, v] : more) f[k] = v;
    return f;
}

}  // namespace

// Reference values: the gable tab's worked example (h 4, l 12, Ig 30000,
// Ic 20000, f 1.5: s = √(f² + (l/2)²) = 6.185, k = Ig/Ic·h/s = 0.97), worked by
// hand with the tab's textbook closed forms. When this comment was written the
// reactions and the moments at the bases, knees and ridge of the twelve
// mechanical cases (and Mp of the five point loads) were checked against a
// separate plane-frame stiffness analysis (Python, axial strain neglected): they
// agree within 0.001, the formulas' rounded k accounting for the last digit. The
// last two cases check display rules (an empty x, −0 shown as 0).
TEST(Gable, WorkedExamples) {
    struct Case {
        const char* name;
        int setting;
        int loadCase;
        std::map<std::string, std::string> loads;
        std::map<std::string, std::string> panels;
    } cases[] = {
        {"pin uniform",
         kPin,
         1,
         {{"Edit13", "2"}, {"Edit30", "2.5"}},
         {{"Panel117", "6.185"},
          {"Panel115", "0.97"},
          {"Panel116", "83.77"},
          {"Panel42", "12"},
          {"Panel43", "4.244"},
          {"Panel44", "-16.975"},
          {"Panel46", "12.659"},
          {"Panel45", "4.123"}}},
        {"fixed uniform",
         kFixed,
         1,
         {{"Edit13", "2"}},
         {{"Panel117", "6.185"},
          {"Panel115", "0.97"},
          {"Panel116", "123.034"},
          {"Panel42", "12"},
          {"Panel43", "7.109"},
          {"Panel46", "11.958"},
          {"Panel44", "-16.477"},
          {"Panel45", "8.86"}}},
        {"pin central",
         kPin,
         2,
         {{"Edit14", "10"}},
         {{"Panel47", "5"}, {"Panel48", "2.686"}, {"Panel49", "-10.744"}, {"Panel50", "15.227"}}},
        {"fixed central",
         kFixed,
         2,
         {{"Edit14", "10"}},
         {{"Panel47", "5"}, {"Panel48", "4.623"}, {"Panel51", "8.086"}, {"Panel49", "-10.407"}, {"Panel50", "12.658"}}},
        {"pin one point",
         kPin,
         3,
         {{"Edit15", "10"}, {"Edit16", "3.5"}},
         {{"Panel52", "8.5"},
          {"Panel53", "7.083"},
          {"Panel54", "2.917"},
          {"Panel55", "2.192"},
          {"Panel56", "-8.77"},
          {"Panel57", "5.442"},
          {"Panel120", "14.104"}}},
        {"fixed one point",
         kFixed,
         3,
         {{"Edit15", "10"}, {"Edit16", "3.5"}},
         {{"Panel52", "8.5"},
          {"Panel53", "7.303"},
          {"Panel54", "2.697"},
          {"Panel55", "3.675"},
          {"Panel56", "4.865"},
          {"Panel59", "7.507"},
          {"Panel57", "-9.833"},
          {"Panel58", "-7.191"},
          {"Panel60", "3.476"},
          {"Panel120", "12.514"}}},
        // Mp under the quarter-point load: 3Pl/8 − Ha·(f/2 + h).
        {"pin five point",
         kPin,
         4,
         {{"Edit17", "10"}},
         {{"Panel61", "20"},
          {"Panel62", "6.648"},
          {"Panel63", "-26.591"},
          {"Panel64", "23.438"},
          {"Panel68", "13.424"}}},
        {"fixed half-span uniform",
         kFixed,
         4,
         {{"Edit17", "2"}},
         {{"Panel61", "9.192"},
          {"Panel62", "2.808"},
          {"Panel63", "3.554"},
          {"Panel64", "4.828"},
          {"Panel67", "7.13"},
          {"Panel65", "-9.389"},
          {"Panel66", "-7.088"},
          {"Panel68", "4.43"}}},
        // Ha + Hd = −(w + w')·h.
        {"pin horizontal uniform",
         kPin,
         5,
         {{"Edit18", "3"}, {"Edit31", "1"}},
         {{"Panel69", "-2.667"}, {"Panel70", "-10.176"}, {"Panel71", "-5.824"}}},
        {"fixed horizontal uniform",
         kFixed,
         5,
         {{"Edit18", "3"}, {"Edit31", "1"}},
         {{"Panel69", "0.496"},
          {"Panel70", "-10.214"},
          {"Panel71", "-1.786"},
          {"Panel75", "-12.988"},
          {"Panel78", "5.058"},
          {"Panel76", "3.868"},
          {"Panel77", "-2.086"},
          {"Panel79", "-1.789"}}},
        {"pin horizontal point",
         kPin,
         6,
         {{"Edit19", "10"}},
         {{"Panel80", "-3.333"},
          {"Panel82", "-4.329"},
          {"Panel81", "-5.671"},
          {"Panel84", "22.686"},
          {"Panel85", "-17.314"},
          {"Panel86", "-3.807"}}},
        // Mc = Md + Hd·h.
        {"fixed horizontal point",
         kFixed,
         6,
         {{"Edit19", "10"}},
         {{"Panel80", "1.24"},
          {"Panel82", "-3.844"},
          {"Panel81", "-6.156"},
          {"Panel83", "-14.579"},
          {"Panel86", "10.536"},
          {"Panel84", "10.044"},
          {"Panel85", "-4.841"},
          {"Panel87", "-3.165"}}},
        // An empty x puts Mx at the eave: Mx = Mb = −h·Ha.
        {"pin uniform empty x", kPin, 1, {{"Edit13", "2"}}, {{"Panel44", "-16.975"}, {"Panel45", "-16.975"}}},
        // Moments of the form −l²·0 are −0 and show as 0.
        {"fixed empty load", kFixed, 1, {}, {{"Panel42", "0"}, {"Panel43", "0"}, {"Panel44", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::Gable, frame(c.loads), c.setting, only(c.loadCase));
        ASSERT_FALSE(r.out.error) << *r.out.error;
        expectPanels(r, c.panels);
    }
}

// The three corrected formulas checked by statics on a second frame, from the
// stored values: a formula that only fits the worked example fails here.
TEST(Gable, CorrectedFormulasSatisfyStatics) {
    for (const char* h : {"5", "3.2"}) {
        SCOPED_TRACE(h);
        auto geo = frame({{"Edit33", h},
                          {"Edit34", "16"},
                          {"Edit35", "40000"},
                          {"Edit36", "25000"},
                          {"Edit37", "2.5"},
                          {"Edit17", "7"},
                          {"Edit18", "4"},
                          {"Edit31", "1.5"},
                          {"Edit19", "6"}});
        const double hv = std::stod(h), l = 16, f = 2.5;
        CalcRun pin = calc(FrameKind::Gable, geo, kPin);
        ASSERT_FALSE(pin.out.error);
        // Moment at l/4 from the left: 2P·l/4 − (P/2)·l/4 − Ha·(h + f/2).
        EXPECT_NEAR(pin.sheet[ga::pinBases::MP4], 3 * 7 * l / 8 - pin.sheet[ga::pinBases::HA4] * (hv + f / 2), 0.004);
        // The two column reactions carry the whole horizontal load.
        EXPECT_NEAR(pin.sheet[ga::HA5] + pin.sheet[ga::HD5], -(4 + 1.5) * hv, 0.0011);
        CalcRun fixed = calc(FrameKind::Gable, geo, kFixed);
        ASSERT_FALSE(fixed.out.error);
        // Right column, taken from d: Mc = Md + Hd·h.
        EXPECT_NEAR(fixed.sheet[ga::MC6], fixed.sheet[ga::fixedBases::MD6] + fixed.sheet[ga::HD6] * hv, 0.004);
    }
}

TEST(Gable, PositionsOutsideTheLeftHalfStopTheCommand) {
    const char* aText = "a は 0 以上 l/2 以下で入力してください.";
    const char* xText = "x は 0 以上 l/2 以下で入力してください.";
    struct Case {
        const char* name;
        int setting;
        int loadCase;
        std::map<std::string, std::string> loads;
        const char* error;  // nullptr: computes
    } cases[] = {
        {"pin a negative", kPin, 3, {{"Edit15", "10"}, {"Edit16", "-0.1"}}, aText},
        {"pin a past mid-span", kPin, 3, {{"Edit15", "10"}, {"Edit16", "6.01"}}, aText},
        {"fixed a negative", kFixed, 3, {{"Edit15", "10"}, {"Edit16", "-0.001"}}, aText},
        {"fixed a past mid-span", kFixed, 3, {{"Edit15", "10"}, {"Edit16", "9"}}, aText},
        {"pin a at mid-span", kPin, 3, {{"Edit15", "10"}, {"Edit16", "6"}}, nullptr},
        {"fixed a at the column", kFixed, 3, {{"Edit15", "10"}, {"Edit16", "0"}}, nullptr},
        {"fixed empty a", kFixed, 3, {{"Edit15", "10"}}, nullptr},
        {"pin x negative", kPin, 1, {{"Edit13", "2"}, {"Edit30", "-0.5"}}, xText},
        {"pin x past mid-span", kPin, 1, {{"Edit13", "2"}, {"Edit30", "6.5"}}, xText},
        {"pin x at mid-span", kPin, 1, {{"Edit13", "2"}, {"Edit30", "6"}}, nullptr},
        // Edit30 is not read with fixed bases.
        {"fixed ignores x", kFixed, 1, {{"Edit13", "2"}, {"Edit30", "100"}}, nullptr},
        {"fixed ignores bad x", kFixed, 1, {{"Edit13", "2"}, {"Edit30", "abc"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::Gable, frame(c.loads), c.setting, only(c.loadCase));
        if (!c.error) {
            EXPECT_FALSE(r.out.error) << *r.out.error;
            continue;
        }
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, c.error);
        EXPECT_EQ(r.out.writes.size(), 3u);  // s, k, α or N only
        if (c.loadCase == 3) {
            EXPECT_EQ(r.sheet[ga::P3], 10.0);  // the case's fields were read
            EXPECT_EQ(r.sheet[ga::A3], std::stod(c.loads.at("Edit16")));
            EXPECT_EQ(r.sheet[ga::B3], 0.0);  // b not computed
        } else {
            EXPECT_EQ(r.sheet[ga::W1], 2.0);
            EXPECT_EQ(r.sheet[ga::S17], std::stod(c.loads.at("Edit30")));
            EXPECT_EQ(r.sheet[ga::VA1], 0.0);
        }
    }
}

TEST(Gable, PinXIsUsedUnroundedThenRoundedByTheCentralCase) {
    auto fields = frame({{"Edit13", "2"}, {"Edit30", "2.3456"}, {"Edit14", "10"}});
    CalcRun both = calc(FrameKind::Gable, fields, kPin, {true, true, false, false, false, false});
    ASSERT_FALSE(both.out.error);
    // Hand calculation: Mx = Va·x − (2fx/l + h)·Ha − wx²/2 with Va 12 and
    // Ha 4.2438 gives 3.1818 for x 2.3456 and 3.1843 for x 2.346.
    EXPECT_EQ(both["Panel45"], "3.182");  // with x 2.346 it would be 3.184
    EXPECT_EQ(both.sheet[ga::S17], 2.346);
    CalcRun alone = calc(FrameKind::Gable, fields, kPin, only(1));
    EXPECT_EQ(alone["Panel45"], "3.182");
    EXPECT_EQ(alone.sheet[ga::S17], 2.3456);
    // Without case 1, x is not read and slot 17 stays 0.
    CalcRun central = calc(FrameKind::Gable, fields, kPin, only(2));
    EXPECT_EQ(central.sheet[ga::S17], 0.0);
}

TEST(Gable, BIsShownWithAllItsDigits) {
    for (int setting : {kPin, kFixed}) {
        SCOPED_TRACE(setting);
        CalcRun r =
            calc(FrameKind::Gable, frame({{"Edit34", "10"}, {"Edit15", "10"}, {"Edit16", "3.3333"}}), setting, only(3));
        ASSERT_FALSE(r.out.error);
        EXPECT_EQ(r["Panel52"], "6.6667");
        EXPECT_EQ(r.sheet[ga::B3], 10 - 3.3333);
    }
}

TEST(Gable, DerivedValuesRoundWithoutASignTest) {
    // s = √(3² + 4²) = 5; k = −1.173/5 = −0.2346 truncates to −0.234, and α
    // and N use the rounded k. Hand calculation: α = h²(k + 3) + f(3h + f) =
    // 2.766 + 28 = 30.766; N = (kh + f)² + 4k(h² + hf + f²) = 14.183 − 19.656 = −5.473.
    auto fields = frame({{"Edit33", "1"}, {"Edit34", "6"}, {"Edit35", "-1.173"}, {"Edit36", "1"}, {"Edit37", "4"}});
    CalcRun pin = calc(FrameKind::Gable, fields, kPin, {});
    ASSERT_FALSE(pin.out.error);
    std::vector<PanelWrite> want = {{"Panel117", "5"}, {"Panel115", "-0.234"}, {"Panel116", "30.766"}};
    EXPECT_EQ(pin.out.writes, want);
    EXPECT_EQ(pin.sheet[ga::K], -0.234);
    CalcRun fixed = calc(FrameKind::Gable, fields, kFixed, {});
    EXPECT_EQ(fixed["Panel116"], "-5.473");
    // s of 6.18465... rounds up.
    EXPECT_EQ(calc(FrameKind::Gable, frame(), kPin, {}).sheet[ga::S], 6.185);
}

// The worked example's values (see WorkedExamples); the test is about the order.
TEST(Gable, PanelOrder) {
    CalcRun pin = calc(FrameKind::Gable, frame({{"Edit13", "2"}, {"Edit30", "2.5"}}), kPin, only(1));
    std::vector<PanelWrite> wantPin = {{"Panel117", "6.185"}, {"Panel115", "0.97"}, {"Panel116", "83.77"},
                                       {"Panel42", "12"},     {"Panel43", "4.244"}, {"Panel44", "-16.975"},
                                       {"Panel46", "12.659"}, {"Panel45", "4.123"}};
    EXPECT_EQ(pin.out.writes, wantPin);

    CalcRun fixed = calc(FrameKind::Gable, frame({{"Edit13", "2"}}), kFixed, only(1));
    std::vector<PanelWrite> wantFixed = {{"Panel117", "6.185"},  {"Panel115", "0.97"}, {"Panel116", "123.034"},
                                         {"Panel42", "12"},      {"Panel43", "7.109"}, {"Panel46", "11.958"},
                                         {"Panel44", "-16.477"}, {"Panel45", "8.86"}};
    EXPECT_EQ(fixed.out.writes, wantFixed);

    // b comes first in case 3; the pin bases write no dashed result.
    CalcRun pin3 = calc(FrameKind::Gable, frame({{"Edit15", "10"}, {"Edit16", "3.5"}}), kPin, only(3));
    std::vector<std::string> panels;
    for (const auto& w : pin3.out.writes) panels.push_back(w.panel);
    std::vector<std::string> wantPin3 = {"Panel117", "Panel115", "Panel116", "Panel52", "Panel53",
                                         "Panel54",  "Panel55",  "Panel56",  "Panel57", "Panel120"};
    EXPECT_EQ(panels, wantPin3);
    EXPECT_EQ(pin3.sheet[ga::MD3], 0.0);
}

TEST(Gable, FailuresStopWithThePlatformText) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> fields;
        int setting;
        const char* error;
        size_t writes;  // panels written before the stop
    } cases[] = {
        {"zero Ic", frame({{"Edit36", "0"}}), kPin, "0 による浮動小数点数除算.", 0},
        {"s = 0", frame({{"Edit34", "0"}, {"Edit37", "0"}}), kFixed, "0 による浮動小数点数除算.", 0},
        {"s = 0 and zero Ig", frame({{"Edit34", "0"}, {"Edit37", "0"}, {"Edit35", "0"}}), kPin,
         "不正な浮動小数点数演算命令.", 0},
        {"bad rise", frame({{"Edit37", "1.5m"}}), kPin, "'1.5m' は浮動小数点数ではありません.", 0},
        // The geometry and cases 1 and 2 are kept; case 3 stops before b.
        {"bad load in case 3", frame({{"Edit13", "2"}, {"Edit15", "10"}, {"Edit16", "x"}}), kPin,
         "'x' は浮動小数点数ではありません.", 3 + 5 + 4},
        // l = 0 with a rise: s and k are fine, case 1 divides by l.
        {"zero span", frame({{"Edit34", "0"}, {"Edit13", "2"}}), kPin, "不正な浮動小数点数演算命令.", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSheet start;
        start[kSlotCount - 1] = 7;  // the last slot, which no kind uses
        CalcRun r = calc(FrameKind::Gable, c.fields, c.setting, kAll, start);
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, c.error);
        EXPECT_EQ(r.out.writes.size(), c.writes);
        EXPECT_EQ(r.sheet[kSlotCount - 1], 0.0);  // zeroed before the failing step
        for (double s : r.sheet.slot) EXPECT_TRUE(std::isfinite(s));
    }
}

TEST(Gable, EmptyRiseChangesNothing) {
    FrameSheet start;
    start[ga::VA1] = 42;
    CalcRun r = calc(FrameKind::Gable, frame({{"Edit37", ""}, {"Edit13", "2"}}), kPin, kAll, start);
    EXPECT_FALSE(r.out.ran);
    EXPECT_TRUE(r.out.writes.empty());
    EXPECT_FALSE(r.out.error);
    EXPECT_EQ(r.sheet[ga::VA1], 42.0);
}

// The list ties each panel to the slot it shows. Panel44 and Panel46 trade slots 11 and 12 between
// the bases, in step with their order of writing. slotOf() gives −1 for a panel that the setting
// does not list.
TEST(Gable, ResultPanelsFollowTheBaseCondition) {
    auto pin = resultPanels(FrameKind::Gable, kPin);
    auto fixed = resultPanels(FrameKind::Gable, kFixed);
    EXPECT_EQ(slotOf(pin, "Panel116"), 7);
    EXPECT_EQ(slotOf(pin, "Panel44"), 11);
    EXPECT_EQ(slotOf(pin, "Panel46"), 12);
    EXPECT_EQ(slotOf(fixed, "Panel44"), 12);
    EXPECT_EQ(slotOf(fixed, "Panel46"), 11);
    EXPECT_EQ(slotOf(pin, "Panel51"), -1);  // slot 17 holds x
    EXPECT_EQ(slotOf(fixed, "Panel51"), 17);
    EXPECT_EQ(slotOf(pin, "Panel52"), 22);
    EXPECT_EQ(slotOf(fixed, "Panel52"), 22);
    EXPECT_EQ(slotOf(pin, "Panel86"), 54);
    EXPECT_EQ(slotOf(pin, "Panel87"), -1);
    EXPECT_EQ(pin.size(), 3u + 5 + 4 + 7 + 5 + 3 + 6);
    EXPECT_EQ(fixed.size(), 3u + 5 + 5 + 10 + 8 + 8 + 8);
    // A calculation with every case ticked writes the listed panels in order.
    CalcRun r = calc(FrameKind::Gable, frame(), kFixed);
    ASSERT_FALSE(r.out.error);
    // An ASSERT, because the loop indexes both lists with the same i.
    ASSERT_EQ(r.out.writes.size(), fixed.size());
    for (size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(r.out.writes[i].panel, fixed[i].panel) << i;
}
