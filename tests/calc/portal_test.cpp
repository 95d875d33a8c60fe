#include "calc_fixture.h"
#include "portal_slots.h"

using namespace honegumi;
using namespace honegumi::testing;
namespace po = honegumi::portal_slots;

namespace {

std::map<std::string, std::string> geometry(std::map<std::string, std::string> loads, const char* h = "4") {
    std::map<std::string, std::string> f = {{"Edit1", h}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}};
    f.insert(loads.begin(), loads.end());
    return f;
}

}  // namespace

// Reference values: the portal tab's worked example (h 4, l 10, Ig 20000,
// Ic 10000, k 0.8), hand calculations with the textbook closed forms, e.g.
// pinned, uniform: Ha = wl²/(4h(2k+3)) = 1000/(16·4.6) = 13.587, Mb = −Ha·h,
// Mmax = wl²/8 + Mb; fixed, uniform: Ha = wl²/(4h(k+2)), Ma = wl²/(12(k+2)),
// Mb = −wl²/(6(k+2)); pinned, one point: Ha = 3Pab/(2hl(2k+3)). Every
// mechanical value of the first five cases (the fixed horizontal case
// included: Va, Ha, Hd, Ma, Md, Mb, Mc, and ym = −Ha/w, My) was also checked,
// when this comment was written, against a separate plane-frame stiffness
// analysis (Python): they agree to the last digit. The remaining cases check
// display rules with values read off their inputs.
TEST(Portal, WorkedExamples) {
    struct Case {
        const char* name;
        int setting;
        int loadCase;
        std::map<std::string, std::string> loads;
        std::map<std::string, std::string> panels;
        const char* h = "4";
    } cases[] = {
        {"pin uniform",
         0,
         1,
         {{"Edit5", "10"}},
         {{"Panel2", "0.8"}, {"Panel4", "50"}, {"Panel5", "13.587"}, {"Panel6", "-54.348"}, {"Panel7", "70.652"}}},
        {"fixed uniform",
         1,
         1,
         {{"Edit5", "10"}},
         {{"Panel5", "22.321"}, {"Panel8", "29.762"}, {"Panel6", "-59.524"}, {"Panel7", "65.476"}}},
        {"pin one point",
         0,
         3,
         {{"Edit7", "20"}, {"Edit8", "3"}},
         {{"Panel3", "7"},
          {"Panel14", "14"},
          {"Panel15", "6"},
          {"Panel16", "3.424"},
          {"Panel17", "-13.696"},
          {"Panel21", "28.304"}}},
        // Mb uses the unrounded Ha: −3 × 19.841 would be −59.523.
        {"pin uniform h 3",
         0,
         1,
         {{"Edit5", "10"}},
         {{"Panel2", "0.6"}, {"Panel5", "19.841"}, {"Panel6", "-59.524"}, {"Panel7", "65.476"}},
         "3"},
        // Va = (Mc − Mb)/l for the horizontal load on the left column.
        {"fixed horizontal uniform",
         1,
         5,
         {{"Edit11", "10"}},
         {{"Panel27", "-2.207"},
          {"Panel28", "-31.786"},
          {"Panel29", "-8.214"},
          {"Panel30", "-38.013"},
          {"Panel33", "19.918"},
          {"Panel31", "9.13"},
          {"Panel32", "-12.939"},
          {"Panel41", "3.179"},
          {"Panel34", "12.503"}}},
        {"empty load is zero", 1, 1, {}, {{"Panel4", "0"}, {"Panel5", "0"}, {"Panel6", "0"}, {"Panel8", "0"}}},
        {"pin two point shows P rounded", 0, 4, {{"Edit9", "1.23456"}, {"Edit10", "2"}}, {{"Panel22", "1.235"}}},
        {"fixed two point shows P as stored",
         1,
         4,
         {{"Edit9", "1.23456"}, {"Edit10", "abc"}},
         {{"Panel22", "1.23456"}}},
        {"fixed horizontal uniform ignores w'", 1, 5, {{"Edit11", "10"}, {"Edit29", "x"}}, {{"Panel27", "-2.207"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::Portal, geometry(c.loads, c.h), c.setting, only(c.loadCase));
        ASSERT_FALSE(r.out.error) << *r.out.error;
        expectPanels(r, c.panels);
    }
}

TEST(Portal, PanelOrderOfAPinUniformCase) {
    CalcRun r = calc(FrameKind::Portal, geometry({{"Edit5", "10"}}), 0, only(1));
    // The worked example's values (hand calculation, see WorkedExamples).
    std::vector<PanelWrite> want = {
        {"Panel2", "0.8"}, {"Panel4", "50"}, {"Panel5", "13.587"}, {"Panel6", "-54.348"}, {"Panel7", "70.652"}};
    EXPECT_EQ(r.out.writes, want);
    EXPECT_EQ(r.sheet[po::MA1], 0.0);
    EXPECT_EQ(r.sheet[po::W1], 10.0);
}

TEST(Portal, PinTwoPointLoadsMustStandOnTheirHalves) {
    for (const char* a : {"-0.1", "5.01"}) {
        CalcRun r = calc(FrameKind::Portal, geometry({{"Edit9", "10"}, {"Edit10", a}}), 0, only(4));
        ASSERT_TRUE(r.out.error) << a;
        EXPECT_EQ(*r.out.error, "a は 0 以上 l/2 以下で入力してください.");
        EXPECT_EQ(r.sheet[po::P4], 10.0);  // the case's fields were read
        EXPECT_EQ(r.sheet[po::HA4], 0.0);  // nothing of the case computed
    }
    // Both ends of the half are allowed; an empty a reads as 0.
    for (const char* a : {"5", "0", ""}) {
        CalcRun ok = calc(FrameKind::Portal, geometry({{"Edit9", "10"}, {"Edit10", a}}), 0, only(4));
        EXPECT_FALSE(ok.out.error) << a;
    }
}

TEST(Portal, EmptyGeometryChangesNothing) {
    FrameSheet start;
    start[po::HA1] = 42;
    CalcRun r = calc(FrameKind::Portal, {{"Edit1", "4"}, {"Edit2", ""}, {"Edit3", "1"}, {"Edit4", "1"}}, 0,
                     {true, true, true, true, true, true}, start);
    EXPECT_FALSE(r.out.ran);
    EXPECT_TRUE(r.out.writes.empty());
    EXPECT_FALSE(r.out.error);
    EXPECT_EQ(r.sheet[po::HA1], 42.0);
}

// The error texts are the program's given messages for a text that is no
// number and for the floating-point faults (numeric.cpp), written out here
// in full so that a change of wording shows.
TEST(Portal, FailuresStopWithThePlatformTextAndKeepWhatWasDone) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> fields;
        const char* error;
        size_t writes;  // panels written before the stop
    } cases[] = {
        {"bad geometry",
         {{"Edit1", "4"}, {"Edit2", "1,5"}, {"Edit3", "1"}, {"Edit4", "1"}},
         "'1,5' は浮動小数点数ではありません.",
         0},
        {"blank geometry",
         {{"Edit1", " "}, {"Edit2", "10"}, {"Edit3", "1"}, {"Edit4", "1"}},
         "' ' は浮動小数点数ではありません.",
         0},
        {"zero Ic", {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "1"}, {"Edit4", "0"}}, "0 による浮動小数点数除算.", 0},
        {"zero Ig and Ic",
         {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "0"}, {"Edit4", "0"}},
         "不正な浮動小数点数演算命令.",
         0},
        {"zero h at case 1",
         {{"Edit1", "0"}, {"Edit2", "10"}, {"Edit3", "1"}, {"Edit4", "1"}, {"Edit5", "10"}},
         "0 による浮動小数点数除算.",
         1},
        {"bad load in case 2",
         {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit6", "x"}},
         "'x' は浮動小数点数ではありません.",
         5},
        {"overflow",
         {{"Edit1", "1e300"}, {"Edit2", "1e-300"}, {"Edit3", "1e300"}, {"Edit4", "1"}},
         "浮動小数点数のオーバーフロー.",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSheet start;
        start[kSlotCount - 1] = 7;  // the last slot, which no kind uses
        CalcRun r = calc(FrameKind::Portal, c.fields, 0, {true, true, true, true, true, true}, start);
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, c.error);
        EXPECT_EQ(r.out.writes.size(), c.writes);
        EXPECT_EQ(r.sheet[kSlotCount - 1], 0.0);  // zeroed before the failing step
        for (double s : r.sheet.slot) EXPECT_TRUE(std::isfinite(s));
    }
}

TEST(Portal, UntickedCaseIsSkipped) {
    CalcRun r = calc(FrameKind::Portal, geometry({{"Edit5", "10"}, {"Edit6", "bad"}}), 0, only(1));
    EXPECT_FALSE(r.out.error);
    EXPECT_EQ(r["Panel9"], "<unwritten>");
    EXPECT_EQ(r.sheet[po::P2], 0.0);
}

TEST(Portal, ResultPanelsFollowTheBaseCondition) {
    auto pin = resultPanels(FrameKind::Portal, 0);
    auto fixed = resultPanels(FrameKind::Portal, 1);
    auto slotOf = [](const std::vector<PanelSlot>& l, const std::string& p) {
        int s = -1;
        for (const auto& e : l)
            if (e.panel == p) s = e.slot;
        return s;
    };
    // The portal's panel layout: K = 4, B3 = 19, S31 = 31 and S29 = 29
    // (Panel22 follows the bases), YM5 = 42 (portal_slots.h).
    EXPECT_EQ(slotOf(pin, "Panel2"), 4);
    EXPECT_EQ(slotOf(pin, "Panel3"), 19);
    EXPECT_EQ(slotOf(pin, "Panel22"), 31);
    EXPECT_EQ(slotOf(fixed, "Panel22"), 29);
    EXPECT_EQ(slotOf(pin, "Panel8"), -1);
    EXPECT_EQ(slotOf(fixed, "Panel41"), 42);
    // k and b, then the pinned panels of cases 1 to 6 counted on the tab.
    EXPECT_EQ(pin.size(), 2u + 4 + 4 + 5 + 4 + 5 + 3);
}
