#include "calc_fixture.h"
#include "irregular_slots.h"

using namespace honegumi;
using namespace honegumi::testing;
namespace ir = honegumi::irregular_slots;

namespace {

using Fields = std::map<std::string, std::string>;

// h 4, l 10, Ig 20000, Ic 10000, f 2, with the given load fields.
Fields frame(Fields loads = {}) {
    Fields f = {{"Edit28", "4"}, {"Edit38", "10"}, {"Edit39", "20000"}, {"Edit40", "10000"}, {"Edit46", "2"}};
    // insert() keeps an entry that already exists, so loads can add fields but not change the
    // geometry above. A test that needs another geometry uses geometry() or assigns the field
    // afterwards.
    f.insert(loads.begin(), loads.end());
    return f;
}

Fields geometry(const char* h, const char* l, const char* ig, const char* ic, const char* f) {
    return {{"Edit28", h}, {"Edit38", l}, {"Edit39", ig}, {"Edit40", ic}, {"Edit46", f}};
}

// All flags false: the run ends after the five geometry panels.
constexpr std::array<bool, 6> none{};

}  // namespace

// Reference values: the irregular portal tab's worked example (h 4, l 10,
// Ig 20000, Ic 10000, f 2, pinned bases; s = √(l² + f²) = 10.198), worked by
// hand with the tab's textbook closed forms. When this comment was written the
// reactions and knee moments of the six cases were checked against a separate
// plane-frame stiffness analysis (Python, axial strain neglected): the uniform
// load, the point load, the load over the rise and the horizontal point load
// agree within 0.001, the horizontal loads on ab and dc within 0.05 % (their
// formulas read β and N rounded to three decimals). b = l − a and the
// remaining cases are display rules read off the inputs.
TEST(IrregularPortal, WorkedExamples) {
    struct Case {
        const char* name;
        int loadCase;
        Fields loads;
        std::map<std::string, std::string> panels;
    } cases[] = {
        // β and N come from the unrounded k 0.78446…: 0.784 would give β 5.068.
        {"derived values",
         0,
         {},
         {{"Panel127", "10.198"},
          {"Panel128", "0.784"},
          {"Panel129", "1.5"},
          {"Panel130", "5.069"},
          {"Panel131", "8.182"}}},
        {"uniform",
         1,
         {{"Edit52", "10"}},
         {{"Panel132", "50"},
          {"Panel133", "9.548"},
          {"Panel134", "-38.194"},
          {"Panel135", "-57.29"},
          {"Panel136", "77.258"}}},
        {"point load",
         2,
         {{"Edit53", "20"}, {"Edit54", "4"}},
         {{"Panel143", "6"},
          {"Panel137", "12"},
          {"Panel138", "8"},
          {"Panel139", "2.713"},
          {"Panel140", "-10.853"},
          {"Panel141", "-16.28"},
          {"Panel142", "34.976"}}},
        {"horizontal uniform on ab",
         3,
         {{"Edit55", "10"}},
         {{"Panel144", "8"},
          {"Panel146", "-6.673"},
          {"Panel145", "-33.327"},
          {"Panel147", "53.307"},
          {"Panel148", "-40.039"}}},
        {"horizontal uniform on dc",
         4,
         {{"Edit56", "10"}},
         {{"Panel149", "18"},
          {"Panel150", "23.127"},
          {"Panel151", "36.873"},
          {"Panel152", "-92.508"},
          {"Panel153", "41.238"}}},
        {"horizontal uniform over the rise",
         5,
         {{"Edit57", "10"}},
         {{"Panel154", "10"},
          {"Panel156", "-6.577"},
          {"Panel155", "-13.423"},
          {"Panel157", "53.691"},
          {"Panel158", "-39.463"}}},
        {"horizontal point load",
         6,
         {{"Edit58", "10"}},
         {{"Panel159", "4"},
          {"Panel161", "-3.098"},
          {"Panel160", "-6.902"},
          {"Panel162", "27.609"},
          {"Panel163", "-18.586"}}},
        // b is shown as computed, never rounded.
        {"b of a 3.3", 2, {{"Edit53", "20"}, {"Edit54", "3.3"}}, {{"Panel143", "6.7"}}},
        {"b of a 3.3333", 2, {{"Edit53", "20"}, {"Edit54", "3.3333"}}, {{"Panel143", "6.6667"}}},
        {"a beyond l gives a negative b",
         2,
         {{"Edit53", "20"}, {"Edit54", "12"}},
         {{"Panel143", "-2"}, {"Panel137", "-4"}, {"Panel138", "24"}}},
        {"empty load is zero",
         4,
         {},
         {{"Panel149", "0"}, {"Panel150", "0"}, {"Panel151", "0"}, {"Panel152", "0"}, {"Panel153", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::IrregularPortal, frame(c.loads), 0, c.loadCase ? only(c.loadCase) : none);
        ASSERT_FALSE(r.out.error) << *r.out.error;
        expectPanels(r, c.panels);
    }
}

// Reference values: hand calculations of s, k, n, β and N for geometries
// chosen so that the unrounded values are exact halves (see each case).
TEST(IrregularPortal, DerivedValuesRoundHalfAwayFromZero) {
    struct Case {
        const char* name;
        Fields geometry;
        std::map<std::string, std::string> panels;
    } cases[] = {
        // k = -1/16 exactly: half away from zero gives -0.063 (truncation would give -0.062).
        {"negative k",
         geometry("1", "1", "-1", "16", "0"),
         {{"Panel127", "1"}, {"Panel128", "-0.063"}, {"Panel129", "1"}, {"Panel130", "2.875"}, {"Panel131", "2.875"}}},
        // Ig 0 makes k 0; n = -4.0625 and β = -2.0625 exactly.
        {"negative n and β",
         geometry("1", "1", "0", "1", "-5.0625"),
         {{"Panel128", "0"}, {"Panel129", "-4.063"}, {"Panel130", "-2.063"}, {"Panel131", "13.441"}}},
        // f 0: s is l, n is 1, β = N = 2k + 3 of the unrounded k 3/7 (0.429 would give 3.858).
        {"no rise",
         geometry("3", "7", "1", "1", "0"),
         {{"Panel127", "7"}, {"Panel128", "0.429"}, {"Panel129", "1"}, {"Panel130", "3.857"}, {"Panel131", "3.857"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::IrregularPortal, c.geometry, 0, none);
        ASSERT_FALSE(r.out.error) << *r.out.error;
        expectPanels(r, c.panels);
    }
    // The sheet keeps the rounded values that the load cases read.
    CalcRun r = calc(FrameKind::IrregularPortal, frame(), 0, none);
    EXPECT_EQ(r.sheet[ir::K], 0.784);
    EXPECT_EQ(r.sheet[ir::BETA], 5.069);
}

// The worked example's values (see WorkedExamples); the test is about the order.
TEST(IrregularPortal, PanelOrderOfThePointLoadCase) {
    CalcRun r = calc(FrameKind::IrregularPortal, frame({{"Edit53", "20"}, {"Edit54", "4"}}), 0, only(2));
    std::vector<PanelWrite> want = {{"Panel127", "10.198"},  {"Panel128", "0.784"},  {"Panel129", "1.5"},
                                    {"Panel130", "5.069"},   {"Panel131", "8.182"},  {"Panel143", "6"},
                                    {"Panel137", "12"},      {"Panel138", "8"},      {"Panel139", "2.713"},
                                    {"Panel140", "-10.853"}, {"Panel141", "-16.28"}, {"Panel142", "34.976"}};
    EXPECT_EQ(r.out.writes, want);
    EXPECT_EQ(r.sheet[ir::P2], 20.0);
    EXPECT_EQ(r.sheet[ir::A2], 4.0);
    EXPECT_EQ(r.sheet[ir::B2], 6.0);
    EXPECT_EQ(r.sheet[ir::VA1], 0.0);  // unticked case 1
}

TEST(IrregularPortal, SettingIsIgnored) {
    Fields f = frame({{"Edit52", "10"},
                      {"Edit53", "20"},
                      {"Edit54", "4"},
                      {"Edit55", "10"},
                      {"Edit56", "10"},
                      {"Edit57", "10"},
                      {"Edit58", "10"}});
    CalcRun base = calc(FrameKind::IrregularPortal, f, 0);
    ASSERT_FALSE(base.out.error);
    EXPECT_EQ(base.out.writes.size(), 37u);
    for (int setting : {1, -1}) {
        CalcRun r = calc(FrameKind::IrregularPortal, f, setting);
        EXPECT_EQ(r.out.writes, base.out.writes) << setting;
    }
}

TEST(IrregularPortal, EmptyRiseChangesNothing) {
    FrameSheet start;
    start[ir::VD2] = 42;
    Fields f = frame({{"Edit52", "10"}});
    f["Edit46"] = "";
    CalcRun r = calc(FrameKind::IrregularPortal, f, 0, {true, true, true, true, true, true}, start);
    EXPECT_FALSE(r.out.ran);
    EXPECT_TRUE(r.out.writes.empty());
    EXPECT_FALSE(r.out.error);
    EXPECT_EQ(r.sheet[ir::VD2], 42.0);
}

TEST(IrregularPortal, FailuresStopWithThePlatformText) {
    struct Case {
        const char* name;
        Fields fields;
        std::array<bool, 6> ticked;
        const char* error;
        size_t writes;  // panels written before the stop
    } cases[] = {
        {"zero Ic", geometry("4", "10", "20000", "0", "2"), only(1), "0 による浮動小数点数除算.", 0},
        {"zero h", geometry("0", "10", "20000", "10000", "2"), only(1), "0 による浮動小数点数除算.", 0},
        {"zero h and f", geometry("0", "10", "20000", "10000", "0"), only(1), "不正な浮動小数点数演算命令.", 0},
        {"zero l and f", geometry("4", "0", "20000", "10000", "0"), only(1), "0 による浮動小数点数除算.", 0},
        {"bad rise", geometry("4", "10", "20000", "10000", "2m"), only(1), "'2m' は浮動小数点数ではありません.", 0},
        {"bad load", frame({{"Edit54", "x"}}), only(2), "'x' は浮動小数点数ではありません.", 5},
        // k = -1.5 and f 0 make N zero (and β zero).
        {"zero N at case 1", geometry("1", "2", "-3", "1", "0"), only(1), "0 による浮動小数点数除算.", 5},
        {"zero N at case 3", geometry("1", "2", "-3", "1", "0"), only(3), "0 による浮動小数点数除算.", 5},
        // β is zero as well, so Hd = -0·P/0.
        {"zero N and β at case 6", geometry("1", "2", "-3", "1", "0"), only(6), "不正な浮動小数点数演算命令.", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSheet start;
        start[kSlotCount - 1] = 7;  // the last slot, which no kind uses
        CalcRun r = calc(FrameKind::IrregularPortal, c.fields, 0, c.ticked, start);
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, c.error);
        EXPECT_EQ(r.out.writes.size(), c.writes);
        EXPECT_EQ(r.sheet[kSlotCount - 1], 0.0);  // zeroed before the failing step
        for (double s : r.sheet.slot) EXPECT_TRUE(std::isfinite(s));
    }
    // The stop at the first H keeps what the case stored before it.
    Fields f = geometry("1", "2", "-3", "1", "0");
    f["Edit52"] = "10";
    CalcRun r = calc(FrameKind::IrregularPortal, f, 0, only(1));
    EXPECT_EQ(r.sheet[ir::NC], 0.0);    // N
    EXPECT_EQ(r.sheet[ir::VA1], 10.0);  // Va, unrounded, before the stop
    EXPECT_EQ(r.sheet[ir::HA1], 0.0);   // Ha never stored
}

TEST(IrregularPortal, ResultPanels) {
    auto panels = resultPanels(FrameKind::IrregularPortal, 0);
    // Looks up the slot of a panel, −1 if it is not listed. If a panel were listed twice, the last
    // entry would count.
    auto slotOf = [&](const std::string& p) {
        int s = -1;
        for (const auto& e : panels)
            if (e.panel == p) s = e.slot;
        return s;
    };
    // The irregular portal's panel layout (irregular_slots.h): 5 derived
    // values and 32 results, counted on the tab.
    EXPECT_EQ(panels.size(), 37u);
    EXPECT_EQ(panels.front().panel, "Panel127");
    EXPECT_EQ(slotOf("Panel131"), 9);
    EXPECT_EQ(slotOf("Panel143"), 18);
    // Panel numbers and slots do not run in step: Panel145 shows slot 28 and Panel146 slot 27.
    EXPECT_EQ(slotOf("Panel145"), 28);
    EXPECT_EQ(slotOf("Panel146"), 27);
    EXPECT_EQ(slotOf("Panel149"), 32);
    EXPECT_EQ(slotOf("Panel163"), 48);
    EXPECT_EQ(resultPanels(FrameKind::IrregularPortal, 1).size(), 37u);
}
