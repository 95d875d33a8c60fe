// The stiffness check of every kind and setting: the formulas with nothing
// rounded agree with the stiffness solution, the tab's rounding of the
// derived values shows as a separate, larger difference, and a wrong formula
// value is flagged.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "formula_check.h"
#include "mech_fixture.h"
#include "portal_slots.h"

using namespace honegumi;
using namespace honegumi::mech;
using honegumi::testing::everyTab;
using honegumi::testing::inputOf;
namespace po = honegumi::portal_slots;

namespace {

TEST(FormulaCheck, EveryTabAgreesWithTheStiffnessSolution) {
    for (const auto& tab : everyTab()) {
        const TabCheck check = checkTab(tab.kind, inputOf(tab));
        ASSERT_FALSE(check.error) << tab.name << ": " << *check.error;
        EXPECT_TRUE(check.ok()) << tab.name;
        EXPECT_EQ(check.cases.size(), 6u) << tab.name;
        long double worst = 0, worstPanel = 0;
        for (const CaseCheck& c : check.cases) {
            EXPECT_FALSE(c.results.empty()) << tab.name << " case " << c.number;
            for (const SlotComparison& s : c.results)
                EXPECT_LE(s.formulaDifference, tab.kind == FrameKind::Arch ? 1e-10L : 1e-12L)
                    << tab.name << " case " << c.number << " " << s.symbol << " slot " << s.slot << ": stiffness "
                    << static_cast<double>(s.stiffness) << " formula " << static_cast<double>(s.formula);
            worst = std::max(worst, c.formulaDifference);
            worstPanel = std::max(worstPanel, c.panelDifference);
        }
        // The panels' rounding: below the sizes the derived values' rounding allows.
        EXPECT_LE(worstPanel, 2e-3L) << tab.name;
    }
}

// A formula with a typo is flagged, result by result: the fixed portal's Mb
// of the uniform load with 8 for 6 in its denominator, and its Va of the
// horizontal load on the column with the sign of the overturning lost.
TEST(FormulaCheck, ATypoIsFlagged) {
    const auto tab = everyTab()[2];  // portal fixed
    ASSERT_EQ(tab.setting, 1);
    const CalcInput in = inputOf(tab);
    UnroundedRun exact = calculateUnrounded(tab.kind, in, Rounding::None);
    const UnroundedRun shown = calculateUnrounded(tab.kind, in, Rounding::All);
    ASSERT_TRUE(exact.ran);
    exact.sheet[po::MB1] *= 6.0L / 8;  // Mb = Mc, case 1
    exact.sheet[po::VA5] = -exact.sheet[po::VA5];  // Va = −Vd, case 5
    const TabCheck check = checkSheets(tab.kind, tab.setting, exact.sheet, shown.sheet, exact.computed);
    ASSERT_FALSE(check.error);
    EXPECT_FALSE(check.ok());
    std::set<std::pair<int, std::string>> flagged;
    for (const CaseCheck& c : check.cases)
        for (const SlotComparison& s : c.results)
            if (s.flagged) flagged.insert({c.number, s.symbol});
    const std::set<std::pair<int, std::string>> expected = {{1, "Mb"}, {1, "Mc"}, {5, "Va"}, {5, "Vd"}};
    EXPECT_EQ(flagged, expected);
    EXPECT_TRUE(check.cases[1].ok);
}

// A load beyond mid-span: the formulas refuse the case and stop there, the
// stiffness solution takes it alone; the cases before it are checked.
TEST(FormulaCheck, ALoadBeyondMidSpanIsSolvedByStiffness) {
    for (const auto& tab : everyTab()) {
        CalcInput in = inputOf(tab);
        const char* field = nullptr;
        if (tab.kind == FrameKind::Arch) field = "Edit23";
        if (tab.kind == FrameKind::Gable) field = "Edit16";
        if (!field) continue;
        const long double l = std::stold(in.fields.at(tab.kind == FrameKind::Arch ? "Edit42" : "Edit34"));
        in.fields[field] = std::to_string(static_cast<double>(0.7L * l));
        const TabCheck check = checkTab(tab.kind, in);
        ASSERT_FALSE(check.error) << tab.name;
        ASSERT_EQ(check.cases.size(), 3u) << tab.name;
        const CaseCheck& c3 = check.cases[2];
        EXPECT_TRUE(c3.outsideFormulas) << tab.name;
        EXPECT_NE(c3.formulaError.find("l/2"), std::string::npos);
        EXPECT_TRUE(check.ok()) << tab.name;
        // By symmetry, the load at 0.7 l gives the reactions of the load at
        // 0.3 l mirrored.
        CalcInput mirrored = inputOf(tab);
        mirrored.fields[field] = std::to_string(static_cast<double>(0.3L * l));
        const TabCheck m = checkTab(tab.kind, mirrored);
        ASSERT_FALSE(m.error);
        const auto& far = check.solution.cases[2].reactions;
        const auto& near = m.solution.cases[2].reactions;
        ASSERT_EQ(far.size(), 2u);
        EXPECT_NEAR(far[0].fy, near[1].fy, 1e-9L * std::fabs(near[1].fy)) << tab.name;
        EXPECT_NEAR(far[0].fx, -near[1].fx, 1e-9L * std::fabs(near[1].fx)) << tab.name;
    }
}

}  // namespace
