#include "calc_fixture.h"
#include "leanto_slots.h"

using namespace honegumi;
using namespace honegumi::testing;
namespace le = honegumi::leanto_slots;

namespace {

constexpr int kMono = 0;
constexpr int kFlat = 1;

using Fields = std::map<std::string, std::string>;

// h 4, l 6, Ig 2, Ic 1: k = 1.333, m = 2.333 in both shapes when f = 0.
Fields frame(Fields extra, const char* f = "0") {
    // The rise has a parameter of its own because its text matters: an empty one is an error for
    // the mono-pitch and is not read by the flat frame.
    Fields fl = {{"Edit47", "4"}, {"Edit48", "6"}, {"Edit49", "2"}, {"Edit50", "1"}, {"Edit51", f}};
    // Assignment lets extra replace a geometry field, which the failure rows use for a zero span
    // or a negative Ig.
    for (const auto& [k, v] : extra) fl[k] = v;
    return fl;
}

}  // namespace

// With no rise the mono-pitch girder is level, so boxes 1 to 3 and 5 give the
// flat frame's results.
// Reference values: hand calculations with the lean-to tab's textbook closed
// forms (column pinned at a, girder pinned at the main building at c). When
// this comment was written the reactions and the knee moment of boxes 1, 2, 3
// and 5, with f 0 here and f 2 in MonoPitchWithRise, were checked against a
// separate plane-frame stiffness analysis (Python, axial strain neglected):
// they agree within 0.002, the formulas' k rounded to 1.333 (1.265) accounting
// for the last digit.
TEST(LeanTo, LevelMonoPitchAgreesWithFlat) {
    struct Case {
        const char* name;
        int box;
        Fields loads;
        Fields panels;
    } cases[] = {
        {"uniform",
         1,
         {{"Edit59", "10"}},
         {{"Panel167", "33.215"},
          {"Panel168", "26.785"},
          {"Panel169", "4.822"},
          {"Panel170", "-19.288"},
          {"Panel173", "2.679"},
          {"Panel172", "35.872"}}},
        {"central",
         2,
         {{"Edit61", "10"}},
         {{"Panel174", "5.804"},
          {"Panel175", "4.196"},
          {"Panel176", "1.206"},
          {"Panel177", "-4.822"},
          {"Panel178", "12.589"}}},
        {"one point",
         3,
         {{"Edit62", "10"}, {"Edit63", "2"}},
         {{"Panel179", "4"},
          {"Panel180", "7.46"},
          {"Panel181", "2.54"},
          {"Panel182", "1.191"},
          {"Panel183", "-4.763"},
          {"Panel184", "10.158"}}},
        {"horizontal on column",
         5,
         {{"Edit65", "10"}},
         {{"Panel191", "1.905"},
          {"Panel192", "-17.143"},
          {"Panel193", "-22.857"},
          {"Panel194", "-11.427"},
          {"Panel196", "1.714"},
          {"Panel195", "14.694"}}},
    };
    for (const auto& c : cases) {
        for (int shape : {kMono, kFlat}) {
            SCOPED_TRACE(std::string(c.name) + (shape == kMono ? " mono-pitch" : " flat"));
            CalcRun r = calc(FrameKind::LeanTo, frame(c.loads), shape, only(c.box));
            ASSERT_FALSE(r.out.error) << *r.out.error;
            expectPanels(r, c.panels);
            expectPanels(r, {{"Panel165", "1.333"}, {"Panel166", "2.333"}});
            EXPECT_EQ(r["Panel164"], shape == kMono ? "6" : "<unwritten>");
        }
    }
}

// Reference values: the lean-to tab's worked examples, hand calculations with
// the tab's closed forms (the zero cases are statics: a level girder takes no
// load on the rise, and a load at the knee goes straight down the column).
// The flat frame's box 4 (P at l/3 and 2l/3), box 6 (P on the column at a
// from the base) and Mx of box 1 (x measured from c) were checked against the
// separate stiffness analysis named above: they agree within 0.002.
TEST(LeanTo, WorkedExamples) {
    struct Case {
        const char* name;
        int shape;
        int box;
        Fields loads;
        Fields panels;
        const char* f = "0";
    } cases[] = {
        {"mono level, horizontal load on the rise is all zero",
         kMono,
         4,
         {{"Edit64", "10"}},
         {{"Panel185", "0"},
          {"Panel186", "0"},
          {"Panel187", "0"},
          {"Panel188", "0"},
          {"Panel190", "0"},
          {"Panel189", "0"}}},
        {"mono level, knee load",
         kMono,
         6,
         {{"Edit66", "10"}},
         {{"Panel198", "0"}, {"Panel199", "0"}, {"Panel200", "-10"}}},
        {"mono knee load with rise, Ha stays 0",
         kMono,
         6,
         {{"Edit66", "10"}},
         {{"Panel198", "3.333"}, {"Panel199", "0"}, {"Panel200", "-10"}},
         "2"},
        {"flat, empty x gives Mx 0", kFlat, 1, {{"Edit59", "10"}}, {{"Panel171", "0"}, {"Panel167", "33.215"}}},
        {"flat, central load: Mp positive, Mb negative",
         kFlat,
         2,
         {{"Edit61", "10"}},
         {{"Panel178", "12.589"}, {"Panel177", "-4.822"}}},
        {"flat, two point loads",
         kFlat,
         4,
         {{"Edit64", "10"}},
         {{"Panel185", "11.429"}, {"Panel186", "8.571"}, {"Panel187", "2.143"}, {"Panel188", "-8.573"}}},
        {"flat, horizontal point load on the column",
         kFlat,
         6,
         {{"Edit66", "10"}, {"Edit67", "1"}},
         {{"Panel197", "3"},
          {"Panel198", "0.446"},
          {"Panel199", "-6.83"},
          {"Panel200", "-3.17"},
          {"Panel201", "-2.678"},
          {"Panel202", "6.83"}}},
        {"flat, x in box 1", kFlat, 1, {{"Edit59", "10"}, {"Edit60", "2"}}, {{"Panel171", "33.571"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r = calc(FrameKind::LeanTo, frame(c.loads, c.f), c.shape, only(c.box));
        ASSERT_FALSE(r.out.error) << *r.out.error;
        expectPanels(r, c.panels);
    }
}

// A rise of 2 exercises every f term: s = 6.325, k = 1.265, m = 2.265.
// Reference values: hand calculations with the tab's closed forms; the
// reactions and knee moments of every box agree with the separate stiffness
// analysis named above (box 4, the load on the rise, as a load per vertical
// length on the girder) within 0.002; box 4's Panel189 and Panel190 were not
// re-derived.
TEST(LeanTo, MonoPitchWithRise) {
    Fields loads = {{"Edit59", "10"}, {"Edit61", "10"}, {"Edit62", "10"}, {"Edit63", "2"},
                    {"Edit64", "10"}, {"Edit65", "10"}, {"Edit66", "10"}};
    CalcRun r = calc(FrameKind::LeanTo, frame(loads, "2"), kMono, kAll);
    ASSERT_FALSE(r.out.error) << *r.out.error;
    expectPanels(r,
                 {
                     {"Panel164", "6.325"},   {"Panel165", "1.265"},  {"Panel166", "2.265"},   {"Panel167", "34.967"},
                     {"Panel168", "25.033"},  {"Panel169", "4.967"},  {"Panel170", "-19.868"}, {"Panel173", "2.669"},
                     {"Panel172", "35.614"},  {"Panel174", "6.242"},  {"Panel175", "3.758"},   {"Panel176", "1.242"},
                     {"Panel177", "-4.967"},  {"Panel178", "12.517"}, {"Panel179", "4"},       {"Panel180", "7.893"},
                     {"Panel181", "2.107"},   {"Panel182", "1.226"},  {"Panel183", "-4.906"},  {"Panel184", "10.063"},
                     {"Panel185", "3.885"},   {"Panel186", "0.552"},  {"Panel187", "-20.552"}, {"Panel188", "-2.208"},
                     {"Panel190", "0.89"},    {"Panel189", "3.957"},  {"Panel191", "9.459"},   {"Panel192", "-17.208"},
                     {"Panel193", "-22.792"}, {"Panel194", "-11.17"}, {"Panel196", "1.721"},   {"Panel195", "14.805"},
                     {"Panel198", "3.333"},   {"Panel199", "0"},      {"Panel200", "-10"},
                 });
    // The horizontal reactions of the load on the rise balance it: Ha + Hc = −w·f.
    EXPECT_NEAR(r.sheet[le::S31] + r.sheet[le::S32], -20.0, 0.002);
    EXPECT_EQ(r.sheet[le::F], 2.0);
    EXPECT_EQ(r.sheet[le::S], 6.325);
}

// k = 0, m = 1, h = l = 1: Ha of box 1 is w/8 exactly, and w = 9.876 makes it
// the double nearest to 1.2345, whose thousandfold has the fraction
// 0.49999999999993.
TEST(LeanTo, FlatUniformLoadRoundsUpFromTheLowerThreshold) {
    ASSERT_EQ(9.876 / 8, 1.2345);
    Fields f = {{"Edit47", "1"}, {"Edit48", "1"}, {"Edit49", "0"},
                {"Edit50", "1"}, {"Edit51", "0"}, {"Edit59", "9.876"}};
    struct Case {
        int shape;
        const char* ha;
    } cases[] = {{kFlat, "1.235"}, {kMono, "1.234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        CalcRun r = calc(FrameKind::LeanTo, f, c.shape, only(1));
        ASSERT_FALSE(r.out.error) << *r.out.error;
        EXPECT_EQ(r["Panel169"], c.ha);
        EXPECT_EQ(r["Panel170"], "-1.234");  // negative values keep the usual rule
    }
    // Elsewhere in the flat frame the usual rule holds: with k = 0 the Mmax of
    // box 5 is 16·h·h·w/128 = w/8, the same double.
    CalcRun r5 =
        calc(FrameKind::LeanTo,
             {{"Edit47", "1"}, {"Edit48", "1"}, {"Edit49", "0"}, {"Edit50", "1"}, {"Edit65", "9.876"}}, kFlat, only(5));
    ASSERT_FALSE(r5.out.error);
    EXPECT_EQ(r5["Panel195"], "1.234");
}

// Mx is rounded by the geometry rule, before and outside the box's run.
TEST(LeanTo, FlatMxUsesTheGeometryRule) {
    struct Case {
        const char* name;
        const char* w;
        const char* x;
        const char* mx;
        const char* mb;
    } cases[] = {
        // x = 1: Mx = 3w/8 − w/2 = −w/8 = Mb; −62.7 truncates toward zero.
        {"negative", "0.5016", "1", "-0.062", "-0.063"},
        // x = 0.5: Mx = w/16, the double nearest 1.2345: the 0.499999 run
        // would give 1.235.
        {"just below a half", "19.752", "0.5", "1.234", "-2.469"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcRun r =
            calc(FrameKind::LeanTo,
                 {{"Edit47", "1"}, {"Edit48", "1"}, {"Edit49", "0"}, {"Edit50", "1"}, {"Edit59", c.w}, {"Edit60", c.x}},
                 kFlat, only(1));
        ASSERT_FALSE(r.out.error) << *r.out.error;
        EXPECT_EQ(r["Panel171"], c.mx);
        EXPECT_EQ(r["Panel170"], c.mb);
    }
}

TEST(LeanTo, PanelOrderOfEachShape) {
    Fields loads = {{"Edit59", "10"}, {"Edit60", "1"},  {"Edit61", "10"}, {"Edit62", "10"}, {"Edit63", "2"},
                    {"Edit64", "10"}, {"Edit65", "10"}, {"Edit66", "10"}, {"Edit67", "1"}};
    const std::vector<std::string> mono = {
        "Panel164", "Panel165", "Panel166", "Panel167", "Panel168", "Panel169", "Panel170", "Panel173", "Panel172",
        "Panel174", "Panel175", "Panel176", "Panel177", "Panel178", "Panel179", "Panel180", "Panel181", "Panel182",
        "Panel183", "Panel184", "Panel185", "Panel186", "Panel187", "Panel188", "Panel190", "Panel189", "Panel191",
        "Panel192", "Panel193", "Panel194", "Panel196", "Panel195", "Panel198", "Panel199", "Panel200"};
    const std::vector<std::string> flat = {
        "Panel165", "Panel166", "Panel171", "Panel167", "Panel168", "Panel169", "Panel170", "Panel173", "Panel172",
        "Panel174", "Panel175", "Panel176", "Panel177", "Panel178", "Panel179", "Panel180", "Panel181", "Panel182",
        "Panel183", "Panel184", "Panel185", "Panel186", "Panel187", "Panel188", "Panel191", "Panel192", "Panel193",
        "Panel194", "Panel196", "Panel195", "Panel197", "Panel198", "Panel199", "Panel200", "Panel201", "Panel202"};
    struct Case {
        int shape;
        const std::vector<std::string>& panels;
    } cases[] = {{kMono, mono}, {kFlat, flat}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        CalcRun r = calc(FrameKind::LeanTo, frame(loads, "2"), c.shape, kAll);
        ASSERT_FALSE(r.out.error) << *r.out.error;
        std::vector<std::string> written;
        for (const auto& w : r.out.writes) written.push_back(w.panel);
        EXPECT_EQ(written, c.panels);
        // Open fills the panels by the same list and slots.
        auto layout = resultPanels(FrameKind::LeanTo, c.shape);
        ASSERT_EQ(layout.size(), r.out.writes.size());
        for (size_t i = 0; i < layout.size(); ++i) {
            EXPECT_EQ(layout[i].panel, r.out.writes[i].panel);
            EXPECT_EQ(formatNumber(r.sheet[layout[i].slot]), r.out.writes[i].text) << layout[i].panel;
        }
    }
}

TEST(LeanTo, ResultPanelsFollowTheShape) {
    auto mono = resultPanels(FrameKind::LeanTo, 0);
    auto flat = resultPanels(FrameKind::LeanTo, 1);
    // Slot 5 is shared: girder length for the mono-pitch, Mx for the flat frame. A sheet read with
    // the wrong shape would show one as the other.
    EXPECT_EQ(slotOf(mono, "Panel164"), 5);
    EXPECT_EQ(slotOf(flat, "Panel164"), -1);
    EXPECT_EQ(slotOf(flat, "Panel171"), 5);
    EXPECT_EQ(slotOf(mono, "Panel171"), -1);
    EXPECT_EQ(slotOf(mono, "Panel190"), 34);
    EXPECT_EQ(slotOf(flat, "Panel190"), -1);
    EXPECT_EQ(slotOf(mono, "Panel199"), 45);
    EXPECT_EQ(slotOf(flat, "Panel197"), 50);
    EXPECT_EQ(slotOf(flat, "Panel202"), 48);
    EXPECT_EQ(slotOf(mono, "Panel202"), -1);
    EXPECT_EQ(slotOf(mono, "Panel179"), 23);
    // Geometry first, then boxes 1 to 6: 35 panels for the mono-pitch, 36 for the flat frame.
    EXPECT_EQ(mono.size(), 3u + 6 + 5 + 6 + 6 + 6 + 3);
    EXPECT_EQ(flat.size(), 2u + 7 + 5 + 6 + 4 + 6 + 6);
    // Only item 0 is the mono-pitch; any other item, none included, is flat.
    for (int item : {2, -1}) {
        auto other = resultPanels(FrameKind::LeanTo, item);
        ASSERT_EQ(other.size(), flat.size()) << item;
        for (size_t i = 0; i < flat.size(); ++i) EXPECT_EQ(other[i].panel, flat[i].panel);
    }
}

TEST(LeanTo, ShapeItemOtherThanZeroIsFlat) {
    // The empty rise doubles as a probe: it would stop a mono-pitch run, so a run without an error
    // confirms that item 2 is treated as flat. Mx shows 0 because x is empty.
    CalcRun r = calc(FrameKind::LeanTo, frame({{"Edit59", "10"}}, ""), 2, only(1));
    ASSERT_FALSE(r.out.error) << *r.out.error;
    EXPECT_EQ(r["Panel164"], "<unwritten>");
    EXPECT_EQ(r["Panel171"], "0");
}

TEST(LeanTo, EmptyGeometryChangesNothing) {
    FrameSheet start;
    start[le::VA1] = 42;
    for (const char* empty : {"Edit47", "Edit48", "Edit49", "Edit50"}) {
        Fields f = frame({{"Edit59", "10"}});
        f[empty] = "";
        CalcRun r = calc(FrameKind::LeanTo, f, kMono, kAll, start);
        EXPECT_FALSE(r.out.ran) << empty;
        EXPECT_TRUE(r.out.writes.empty()) << empty;
        EXPECT_FALSE(r.out.error) << empty;
        EXPECT_EQ(r.sheet[le::VA1], 42.0) << empty;
    }
}

TEST(LeanTo, FailuresStopWithThePlatformTextAndKeepWhatWasDone) {
    struct Case {
        const char* name;
        int shape;
        Fields fields;
        std::array<bool, 6> ticked;
        const char* error;
        size_t writes;  // panels written before the stop
    } cases[] = {
        {"mono, empty rise", kMono, frame({}, ""), kAll, "'' は浮動小数点数ではありません.", 0},
        {"mono, blank rise", kMono, frame({}, " "), kAll, "' ' は浮動小数点数ではありません.", 0},
        {"bad geometry", kFlat, frame({{"Edit49", "２"}}), kAll, "'２' は浮動小数点数ではありません.", 0},
        {"mono, no girder length", kMono, frame({{"Edit48", "0"}}, "0"), kAll, "0 による浮動小数点数除算.", 0},
        {"flat, zero span", kFlat, frame({{"Edit48", "0"}}), kAll, "0 による浮動小数点数除算.", 0},
        {"flat, zero Ig and Ic", kFlat, frame({{"Edit49", "0"}, {"Edit50", "0"}}), kAll, "不正な浮動小数点数演算命令.",
         0},
        // k = −1 gives m = 0.
        {"flat, m zero", kFlat, frame({{"Edit48", "12"}, {"Edit49", "-3"}, {"Edit59", "10"}}), only(1),
         "0 による浮動小数点数除算.", 2},
        {"flat, m zero, empty load", kFlat, frame({{"Edit48", "12"}, {"Edit49", "-3"}}), only(1),
         "不正な浮動小数点数演算命令.", 2},
        {"flat, zero h at Ha", kFlat, frame({{"Edit47", "0"}, {"Edit59", "10"}}), only(1), "0 による浮動小数点数除算.",
         2},
        {"flat, bad x", kFlat, frame({{"Edit59", "10"}, {"Edit60", "abc"}}), kAll,
         "'abc' は浮動小数点数ではありません.", 2},
        {"mono, bad load in box 3", kMono, frame({{"Edit61", "1"}, {"Edit63", "1,5"}}), kAll,
         "'1,5' は浮動小数点数ではありません.", 3 + 6 + 5},
        {"mono, overflow", kMono, frame({{"Edit47", "1e300"}, {"Edit49", "1e300"}, {"Edit50", "1e-300"}}), kAll,
         "浮動小数点数のオーバーフロー.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSheet start;
        start[kSlotCount - 1] = 7;  // the last slot, which no kind uses
        CalcRun r = calc(FrameKind::LeanTo, c.fields, c.shape, c.ticked, start);
        ASSERT_TRUE(r.out.error);
        EXPECT_EQ(*r.out.error, c.error);
        EXPECT_EQ(r.out.writes.size(), c.writes);
        EXPECT_EQ(r.sheet[kSlotCount - 1], 0.0);  // zeroed before the failing step
        for (double s : r.sheet.slot) EXPECT_TRUE(std::isfinite(s));
    }
}

TEST(LeanTo, EmptyRiseStopsAfterTheFourGeometryValues) {
    CalcRun r = calc(FrameKind::LeanTo, frame({{"Edit59", "10"}}, ""), kMono, kAll);
    ASSERT_TRUE(r.out.error);
    EXPECT_EQ(r.sheet[le::H], 4.0);
    EXPECT_EQ(r.sheet[le::L], 6.0);
    EXPECT_EQ(r.sheet[le::IG], 2.0);
    EXPECT_EQ(r.sheet[le::IC], 1.0);
    EXPECT_EQ(r.sheet[le::W1], 0.0);
    // The flat frame never reads the rise.
    CalcRun flat = calc(FrameKind::LeanTo, frame({{"Edit59", "10"}}, ""), kFlat, kAll);
    EXPECT_FALSE(flat.out.error);
}

TEST(LeanTo, UntickedBoxIsSkipped) {
    FrameSheet start;
    start[le::VA6] = 5;
    CalcRun r = calc(FrameKind::LeanTo, frame({{"Edit65", "10"}, {"Edit66", "bad"}}), kMono, only(5), start);
    ASSERT_FALSE(r.out.error) << *r.out.error;
    EXPECT_EQ(r["Panel191"], "1.905");
    for (const char* p : {"Panel198", "Panel199", "Panel200", "Panel167"}) EXPECT_EQ(r[p], "<unwritten>") << p;
    EXPECT_EQ(r.sheet[le::P6], 0.0);
    EXPECT_EQ(r.sheet[le::VA6], 0.0);
    EXPECT_EQ(r.sheet[le::W5], 10.0);
}
