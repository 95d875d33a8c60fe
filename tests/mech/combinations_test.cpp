// The combination list: the five defaults, the edits and their refusals,
// the incomplete rule and the factor text.
#include <gtest/gtest.h>

#include "combinations.h"
#include <cmath>
#include <limits>

#include "numeric.h"

namespace honegumi::mech {
namespace {

TEST(Combinations, DefaultsAreTheFiveOfTheFrame) {
    const CombinationList d = defaultCombinations();
    struct Want {
        const char* name;
        std::array<double, 6> f;
    };
    const Want want[] = {
        {"長期", {1, 1, 1, 1, 0, 0}},       {"短期 風→", {1, 1, 1, 1, 1, 0}},    {"短期 風←", {1, 1, 1, 1, -1, 0}},
        {"短期 地震→", {1, 1, 1, 1, 0, 1}}, {"短期 地震←", {1, 1, 1, 1, 0, -1}},
    };
    ASSERT_EQ(d.size(), std::size(want));
    for (size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].name, want[i].name);
        EXPECT_EQ(d[i].factors, want[i].f) << want[i].name;
    }
}

TEST(Combinations, DefaultsFollowTheHorizontalCasesOfEachKindAndSetting) {
    struct Want {
        const char* name;
        std::array<double, 6> f;
    };
    struct Row {
        FrameKind kind;
        int setting;
        std::vector<Want> want;
    };
    const std::vector<Want> standard = {
        {"長期", {1, 1, 1, 1, 0, 0}},       {"短期 風→", {1, 1, 1, 1, 1, 0}},    {"短期 風←", {1, 1, 1, 1, -1, 0}},
        {"短期 地震→", {1, 1, 1, 1, 0, 1}}, {"短期 地震←", {1, 1, 1, 1, 0, -1}},
    };
    const Row rows[] = {
        {FrameKind::Portal, 0, standard},
        {FrameKind::Portal, 1, standard},
        {FrameKind::Gable, 1, standard},
        {FrameKind::Arch, 0, standard},
        {FrameKind::LeanTo, 1, standard},  // flat: 1-4 vertical
        // Irregular portal: 3-5 are 水平等分布荷重１-３, 6 the point load.
        {FrameKind::IrregularPortal,
         0,
         {{"長期", {1, 1, 0, 0, 0, 0}},
          {"短期 風1→", {1, 1, 1, 0, 0, 0}},
          {"短期 風1←", {1, 1, -1, 0, 0, 0}},
          {"短期 風2→", {1, 1, 0, 1, 0, 0}},
          {"短期 風2←", {1, 1, 0, -1, 0, 0}},
          {"短期 風3→", {1, 1, 0, 0, 1, 0}},
          {"短期 風3←", {1, 1, 0, 0, -1, 0}},
          {"短期 地震→", {1, 1, 0, 0, 0, 1}},
          {"短期 地震←", {1, 1, 0, 0, 0, -1}}}},
        // Mono-pitch lean-to: 4, 5 are 水平等分布荷重１, ２.
        {FrameKind::LeanTo,
         0,
         {{"長期", {1, 1, 1, 0, 0, 0}},
          {"短期 風1→", {1, 1, 1, 1, 0, 0}},
          {"短期 風1←", {1, 1, 1, -1, 0, 0}},
          {"短期 風2→", {1, 1, 1, 0, 1, 0}},
          {"短期 風2←", {1, 1, 1, 0, -1, 0}},
          {"短期 地震→", {1, 1, 1, 0, 0, 1}},
          {"短期 地震←", {1, 1, 1, 0, 0, -1}}}},
    };
    for (const Row& r : rows) {
        const CombinationList d = defaultCombinations(r.kind, r.setting);
        ASSERT_EQ(d.size(), r.want.size()) << static_cast<int>(r.kind) << " " << r.setting;
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].name, r.want[i].name);
            EXPECT_EQ(d[i].factors, r.want[i].f) << r.want[i].name;
        }
    }
}

TEST(Combinations, MissingCasesAreThoseUsedButNotComputed) {
    const Combination wind = defaultCombinations()[2];  // 1-4 and -5
    struct Row {
        std::array<bool, 6> computed;
        std::vector<int> missing;
        const char* text;
    };
    const Row rows[] = {
        {{true, true, true, true, true, true}, {}, ""},
        {{true, true, true, true, true, false}, {}, ""},  // case 6 is not used
        {{true, true, false, true, false, true}, {3, 5}, "不完全 (荷重3, 5 なし)"},
        {{false, false, false, false, false, false}, {1, 2, 3, 4, 5}, "不完全 (荷重1, 2, 3, 4, 5 なし)"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(missingCases(wind, r.computed), r.missing);
        EXPECT_EQ(incompleteText(missingCases(wind, r.computed)), r.text);
    }
}

TEST(Combinations, EditsKeepNamesUniqueAndRefuseWithoutChange) {
    CombinationList list = defaultCombinations();
    addCombination(list, {"積雪", {1, 0, 0, 0, 0, 0}});
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(freshName(list), "組合せ1");
    renameCombination(list, 5, "短期 積雪");
    EXPECT_EQ(list[5].name, "短期 積雪");
    renameCombination(list, 5, "短期 積雪");  // its own name is no clash
    setFactor(list, 5, 3, 0.7);
    EXPECT_EQ(list[5].factors[2], 0.7);
    setFactor(list, 5, 3, -0.0);
    EXPECT_FALSE(std::signbit(list[5].factors[2]));

    const CombinationList before = list;
    EXPECT_THROW(addCombination(list, {"長期", {}}), CommandError);
    EXPECT_THROW(addCombination(list, {"  \u3000 ", {}}), CommandError);
    EXPECT_THROW(addCombination(list, {"a\tb", {}}), CommandError);
    EXPECT_THROW(renameCombination(list, 0, "短期 風→"), CommandError);
    EXPECT_THROW(renameCombination(list, 9, "x"), CommandError);
    EXPECT_THROW(setFactor(list, 0, 7, 1.0), CommandError);
    EXPECT_THROW(setFactor(list, 0, 1, std::numeric_limits<double>::infinity()), CommandError);
    EXPECT_THROW(setFactor(list, 0, 1, 1000.5), CommandError);
    EXPECT_THROW(addCombination(list, {"大", {0, 0, 0, 0, 0, -2000}}), CommandError);
    EXPECT_THROW(removeCombination(list, -1), CommandError);
    EXPECT_EQ(list, before);

    setFactor(list, 0, 1, -1000);  // the limit itself is allowed
    EXPECT_EQ(list[0].factors[0], -1000);
    removeCombination(list, 0);
    EXPECT_EQ(list.front().name, "短期 風→");
    while (static_cast<int>(list.size()) < kMaxCombinations) addCombination(list, {freshName(list), {}});
    EXPECT_THROW(addCombination(list, {"もう一つ", {}}), CommandError);
}

TEST(Combinations, FactorTextRoundTrips) {
    struct Row {
        const char* text;
        bool ok;
        double value;
    };
    const Row rows[] = {
        {"1", true, 1},    {"-1", true, -1},    {" +0.5 ", true, 0.5}, {"1.2e1", true, 12},
        {".5", true, 0.5}, {"2.", true, 2},     {"-0", true, 0},       {"", false, 0},
        {"1,5", false, 0}, {"inf", false, 0},   {"nan", false, 0},     {"0x10", false, 0},
        {"1e", false, 0},  {"1e999", false, 0}, {"--1", false, 0},     {"１", false, 0},
    };
    for (const Row& r : rows) {
        double v = 42;
        EXPECT_EQ(parseFactor(r.text, v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
            if (r.value == 0) {
                EXPECT_FALSE(std::signbit(v)) << r.text << " (no -0)";
            }
        }
    }
    for (double f : {1.0, -1.0, 0.5, 1.25, 0.1, -0.3, 1e-7, 123456.789}) {
        double back = 0;
        ASSERT_TRUE(parseFactor(formatFactor(f), back)) << formatFactor(f);
        EXPECT_EQ(back, f);
    }
    EXPECT_EQ(formatFactor(1.0), "1");
    EXPECT_EQ(formatFactor(-0.0), "0");
}

}  // namespace
}  // namespace honegumi::mech
