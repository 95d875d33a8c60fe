#include "calc_fixture.h"
#include "arch_slots.h"

using namespace honegumi;
using namespace honegumi::testing;
namespace ar = honegumi::arch_slots;

namespace {

// h 4, l 10, Ig 20000, Ic 10000, f 2: k 0.8, β 560.
std::map<std::string, std::string> geometry(std::map<std::string, std::string> loads = {}) {
    // All five of these fields are required, so a test that only cares about loads still gets a
    // run that computes.
    std::map<std::string, std::string> f = {
        {"Edit41", "4"}, {"Edit42", "10"}, {"Edit43", "20000"}, {"Edit44", "10000"}, {"Edit45", "2"}};
    // Assignment by key lets a caller replace a geometry field as well as add a load; passing ""
    // blanks a required field.
    for (const auto& [k, v] : loads) f[k] = v;
    return f;
}

// Empty braces value-initialise the array, so all six ticks are false and only the derived values
// are computed.
constexpr std::array<bool, 6> kNone = {};

}  // namespace

// Reference values: the arch tab's worked example (h 4, l 10, Ig 20000,
// Ic 10000, f 2: k 0.8, β 560), hand calculations with the tab's textbook
// closed forms for a parabolic arch on pinned columns (β and the case
// formulas as quoted beside the cases). When this comment was written the
// reactions and the moments at b and at the crown of all six cases were
// checked against a separate plane-frame stiffness analysis (Python: the arch
// as 40 and 80 straight pieces with I = Ig/cos φ, the textbook assumption,
// extrapolated; axial strain neglected): they agree to the last digit.
TEST(Arch, WorkedExamples) {
    struct Case {
        const char* name;
        int loadCase;  // 0: no case ticked
        std::map<std::string, std::string> fields;
        std::map<std::string, std::string> panels;
    } cases[] = {
        {"derived values", 0, {{"Edit32", "2.5"}}, {{"Panel118", "0.8"}, {"Panel119", "560"}, {"Panel121", "1.5"}}},
        {"empty x", 0, {}, {{"Panel121", "0"}}},
        // y comes out a hair short of −1.92 (0.08 is not exact), and a negative
        // derived value is truncated toward zero at the third decimal.
        {"x beyond the span", 0, {{"Edit32", "12"}}, {{"Panel121", "-1.919"}}},
        {"uniform",
         1,
         {{"Edit20", "10"}},
         {{"Panel88", "50"}, {"Panel89", "12.5"}, {"Panel90", "-50"}, {"Panel91", "50"}}},
        // Mb and Me use the unrounded Ha: −4 × 3.795 would be −15.18.
        {"crown load",
         2,
         {{"Edit21", "20"}},
         {{"Panel92", "10"}, {"Panel93", "3.795"}, {"Panel94", "-15.179"}, {"Panel95", "27.232"}}},
        {"one point load",
         3,
         {{"Edit22", "20"}, {"Edit23", "4"}},
         {{"Panel96", "6"},
          {"Panel97", "12"},
          {"Panel98", "8"},
          {"Panel99", "3.634"},
          {"Panel100", "-14.537"},
          {"Panel101", "18.194"},
          {"Panel102", "26.485"}}},
        {"b unrounded", 3, {{"Edit22", "20"}, {"Edit23", "3.3"}}, {{"Panel96", "6.7"}}},
        {"b shown as stored", 3, {{"Edit22", "1"}, {"Edit23", "1.23456"}}, {{"Panel96", "8.76544"}}},
        // Ha = 10P·l·(27h + 22f) / (81β).
        {"two point loads",
         4,
         {{"Edit24", "20"}},
         {{"Panel103", "20"}, {"Panel104", "6.702"}, {"Panel105", "-26.808"}, {"Panel106", "26.455"}}},
        {"two point loads show P as entered", 4, {{"Edit24", "1.23456"}}, {{"Panel103", "1.23456"}}},
        // Hd = −C − w'·h, with C the share of the unequal loads.
        {"horizontal uniform",
         5,
         {{"Edit25", "10"}, {"Edit26", "5"}},
         {{"Panel107", "-12"}, {"Panel108", "-35.714"}, {"Panel109", "-24.286"}}},
        {"horizontal uniform, equal loads",
         5,
         {{"Edit25", "10"}, {"Edit26", "10"}},
         {{"Panel107", "-16"}, {"Panel108", "-40"}, {"Panel109", "-40"}}},
        {"horizontal point load",
         6,
         {{"Edit27", "10"}},
         {{"Panel110", "-4"},
          {"Panel112", "-4"},
          {"Panel111", "-6"},
          {"Panel113", "24"},
          {"Panel114", "-16"},
          {"Panel122", "-4"}}},
        {"empty load is zero, no negative zero",
         6,
         {},
         {{"Panel110", "0"},
          {"Panel112", "0"},
          {"Panel111", "0"},
          {"Panel113", "0"},
          {"Panel114", "0"},
          {"Panel122", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::Arch, geometry(c.fields), -1, c.loadCase ? only(c.loadCase) : kNone);
        ASSERT_FALSE(r.out.error) << *r.out.error;
        expectPanels(r, c.panels);
    }
}

TEST(Arch, DerivedValuesTruncateNegativesTowardZero) {
    // k = (−0.3342 · 4)/10 = −0.13368: −0.133, where half away from zero would give −0.134.
    CalcRun r =
        calc(FrameKind::Arch, geometry({{"Edit43", "-0.3342"}, {"Edit44", "1"}, {"Edit32", "-0.3333"}}), -1, kNone);
    ASSERT_FALSE(r.out.error) << *r.out.error;
    EXPECT_EQ(r["Panel118"], "-0.133");
    // β = 80·(3 − 0.266) + 8·24 with the rounded k.
    EXPECT_EQ(r["Panel119"], "410.72");
    // y = 0.08 · (−0.3333) · 10.3333 = −0.27553: −0.275.
    EXPECT_EQ(r["Panel121"], "-0.275");
}

TEST(Arch, SheetSlotsOfOneRun) {
    CalcRun r =
        calc(FrameKind::Arch, geometry({{"Edit32", "2.5"}, {"Edit24", "1.23456"}, {"Edit23", "3.3"}, {"Edit22", "20"}}),
             -1, kAll);
    ASSERT_FALSE(r.out.error) << *r.out.error;
    EXPECT_EQ(r.sheet[ar::K], 0.8);
    EXPECT_EQ(r.sheet[ar::BETA], 560.0);
    EXPECT_EQ(r.sheet[ar::X], 2.5);
    EXPECT_EQ(r.sheet[ar::Y], 1.5);
    EXPECT_EQ(r.sheet[ar::B3], 10.0 - 3.3);  // b is not rounded
    EXPECT_EQ(r.sheet[ar::P4], 1.23456);     // the load of case 4 sits after case 6
    EXPECT_EQ(r.sheet[ar::VA4], 1.23456);    // and its reactions are that load, unrounded
    for (int s = 45; s < kSlotCount; ++s) EXPECT_EQ(r.sheet[s], 0.0) << s;
}

// The worked example's values (see WorkedExamples); the test is about the order.
TEST(Arch, PanelOrderOfTheOnePointLoadCase) {
    CalcRun r = calc(FrameKind::Arch, geometry({{"Edit32", "2.5"}, {"Edit22", "20"}, {"Edit23", "4"}}), 1, only(3));
    ASSERT_FALSE(r.out.error) << *r.out.error;
    std::vector<PanelWrite> want = {{"Panel118", "0.8"},   {"Panel119", "560"},     {"Panel121", "1.5"},
                                    {"Panel96", "6"},      {"Panel97", "12"},       {"Panel98", "8"},
                                    {"Panel99", "3.634"},  {"Panel100", "-14.537"}, {"Panel101", "18.194"},
                                    {"Panel102", "26.485"}};
    EXPECT_EQ(r.out.writes, want);
}

TEST(Arch, OnePointLoadMustStandOnTheLeftHalf) {
    for (const char* a : {"-0.1", "5.01", "11"}) {
        SCOPED_TRACE(a);
        CalcRun r = calc(FrameKind::Arch, geometry({{"Edit22", "20"}, {"Edit23", a}}), -1, only(3));
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, "a は 0 以上 l/2 以下で入力してください.");
        EXPECT_EQ(r.sheet[ar::P3], 20.0);  // the case's fields were read
        EXPECT_EQ(r.sheet[ar::A3], std::stod(a));
        EXPECT_EQ(r.sheet[ar::B3], 0.0);     // nothing of the case computed
        EXPECT_EQ(r.out.writes.size(), 3u);  // k, β, y only; b not shown
    }
    for (const char* a : {"0", "5", ""}) {
        SCOPED_TRACE(a);
        CalcRun r = calc(FrameKind::Arch, geometry({{"Edit22", "20"}, {"Edit23", a}}), -1, only(3));
        EXPECT_FALSE(r.out.error);
    }
    // An earlier case keeps its panels; the check does not run when case 3 is unticked.
    CalcRun r = calc(FrameKind::Arch, geometry({{"Edit20", "10"}, {"Edit23", "6"}}), -1,
                     {true, false, true, false, false, false});
    ASSERT_TRUE(r.out.error);
    EXPECT_EQ(r["Panel91"], "50");
    CalcRun skipped = calc(FrameKind::Arch, geometry({{"Edit23", "6"}}), -1, only(1));
    EXPECT_FALSE(skipped.out.error);
}

TEST(Arch, EmptyRequiredFieldChangesNothing) {
    for (const char* field : {"Edit41", "Edit42", "Edit43", "Edit44", "Edit45"}) {
        SCOPED_TRACE(field);
        FrameSheet start;
        start[ar::VA1] = 42;
        CalcRun r = calc(FrameKind::Arch, geometry({{field, ""}, {"Edit20", "10"}}), -1, kAll, start);
        EXPECT_FALSE(r.out.ran);
        EXPECT_TRUE(r.out.writes.empty());
        EXPECT_FALSE(r.out.error);
        EXPECT_EQ(r.sheet[ar::VA1], 42.0);
    }
}

TEST(Arch, FailuresStopWithThePlatformTextAndKeepWhatWasDone) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> fields;
        std::array<bool, 6> ticked;
        const char* error;
        size_t writes;  // panels written before the stop
    } cases[] = {
        {"bad f", {{"Edit45", "2m"}}, kAll, "'2m' は浮動小数点数ではありません.", 0},
        {"blank x", {{"Edit32", " "}}, kAll, "' ' は浮動小数点数ではありません.", 0},
        {"zero Ic", {{"Edit44", "0"}}, kAll, "0 による浮動小数点数除算.", 0},
        {"zero l", {{"Edit42", "0"}}, kAll, "0 による浮動小数点数除算.", 0},
        {"zero Ig and Ic", {{"Edit43", "0"}, {"Edit44", "0"}}, kAll, "不正な浮動小数点数演算命令.", 0},
        // h and f 0 give β 0 and 0/0 at the first Ha.
        {"zero h and f", {{"Edit41", "0"}, {"Edit45", "0"}, {"Edit20", "10"}}, kAll, "不正な浮動小数点数演算命令.", 3},
        // k −1.5 and 5h + 2f = 0 give β 0 under a non-zero numerator; case 3
        // has shown b before its Ha.
        {"zero beta",
         {{"Edit41", "2"}, {"Edit43", "-7.5"}, {"Edit44", "1"}, {"Edit45", "-5"}, {"Edit22", "20"}, {"Edit23", "4"}},
         only(3),
         "0 による浮動小数点数除算.",
         4},
        {"bad load in case 2", {{"Edit20", "10"}, {"Edit21", "x"}}, kAll, "'x' は浮動小数点数ではありません.", 7},
        {"bad w' in case 5", {{"Edit25", "1"}, {"Edit26", "1,5"}}, only(5), "'1,5' は浮動小数点数ではありません.", 3},
        {"overflow",
         {{"Edit41", "1e300"}, {"Edit42", "1e-300"}, {"Edit43", "1e300"}, {"Edit44", "1"}},
         kAll,
         "浮動小数点数のオーバーフロー.",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSheet start;
        start[kSlotCount - 1] = 7;  // the last slot, which no kind uses
        CalcRun r = calc(FrameKind::Arch, geometry(c.fields), -1, c.ticked, start);
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, c.error);
        EXPECT_EQ(r.out.writes.size(), c.writes);
        EXPECT_EQ(r.sheet[kSlotCount - 1], 0.0);  // zeroed before the failing step
        for (double s : r.sheet.slot) EXPECT_TRUE(std::isfinite(s));
    }
}

TEST(Arch, UntickedCaseIsSkippedAndTheSettingIgnored) {
    CalcRun r = calc(FrameKind::Arch, geometry({{"Edit20", "10"}, {"Edit21", "bad"}}), 1, only(1));
    EXPECT_FALSE(r.out.error);
    EXPECT_EQ(r["Panel92"], "<unwritten>");
    EXPECT_EQ(r["Panel91"], "50");
    EXPECT_EQ(r.sheet[ar::P2], 0.0);
}

TEST(Arch, ResultPanels) {
    auto panels = resultPanels(FrameKind::Arch, -1);
    // Returns −1 for a panel missing from the layout; this local name hides the fixture's function
    // of the same name.
    auto slotOf = [&](const std::string& p) {
        int s = -1;
        for (const auto& e : panels)
            if (e.panel == p) s = e.slot;
        return s;
    };
    EXPECT_EQ(slotOf("Panel118"), 5);
    EXPECT_EQ(slotOf("Panel121"), 8);
    EXPECT_EQ(slotOf("Panel96"), 21);
    EXPECT_EQ(slotOf("Panel103"), 28);
    EXPECT_EQ(slotOf("Panel112"), 39);
    EXPECT_EQ(slotOf("Panel111"), 40);
    EXPECT_EQ(slotOf("Panel122"), 43);
    // Three derived values, then the panels of cases 1 to 6 in turn, 31 in all; index 3 is
    // therefore the first panel of case 1.
    ASSERT_EQ(panels.size(), 3u + 4 + 4 + 7 + 4 + 3 + 6);
    EXPECT_EQ(panels[3].panel, "Panel88");
    EXPECT_EQ(panels.back().panel, "Panel122");
    // The setting has no say in the arch's panels.
    EXPECT_EQ(resultPanels(FrameKind::Arch, 1).size(), panels.size());
}
