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
#include "leanto_slots.h"
#include "portal_slots.h"
#include "ext_text.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using namespace honegumi;
using namespace honegumi::mech;
using honegumi::testing::everyTab;
using honegumi::testing::inputOf;
namespace po = honegumi::portal_slots;
namespace le = honegumi::leanto_slots;

namespace {

TEST(FormulaCheck, EveryTabAgreesWithTheStiffnessSolution) {
    for (const auto& tab : everyTab()) {
        const TabCheck check = checkTab(tab.kind, inputOf(tab));
        ASSERT_FALSE(check.error) << tab.name << ": " << *check.error;
        EXPECT_TRUE(check.ok()) << tab.name;
        EXPECT_EQ(check.cases.size(), 6u) << tab.name;
        ext worst = 0, worstPanel = 0;
        for (const CaseCheck& c : check.cases) {
            EXPECT_FALSE(c.results.empty()) << tab.name << " case " << c.number;
            for (const SlotComparison& s : c.results)
                EXPECT_LE(s.formulaDifference, tab.kind == FrameKind::Arch ? HQ_X(1e-10) : HQ_X(1e-12))
                    << tab.name << " case " << c.number << " " << s.symbol << " slot " << s.slot << ": stiffness "
                    << static_cast<double>(s.stiffness) << " formula " << static_cast<double>(s.formula);
            worst = std::max(worst, c.formulaDifference);
            worstPanel = std::max(worstPanel, c.panelDifference);
        }
        // The panels' rounding: below the sizes the derived values' rounding allows.
        EXPECT_LE(worstPanel, HQ_X(2e-3)) << tab.name;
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
    exact.sheet[po::MB1] = static_cast<double>(exact.sheet[po::MB1] * (ext(6.0) / 8));  // Mb = Mc, case 1
    exact.sheet[po::VA5] = -exact.sheet[po::VA5];                                       // Va = −Vd, case 5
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

const SlotComparison* slotOf(const CaseCheck& c, const std::string& symbol) {
    for (const SlotComparison& s : c.results)
        if (s.symbol == symbol) return &s;
    return nullptr;
}

// A load beyond mid-span: the formulas refuse the case and stop there, the
// stiffness solution takes it alone, with every slot's value (the moment
// under the load included), and the ticked cases after it, which the core
// never reached, by stiffness too; the cases before it are checked.
TEST(FormulaCheck, ALoadBeyondMidSpanIsSolvedByStiffness) {
    for (const auto& tab : everyTab()) {
        CalcInput in = inputOf(tab);
        const char* field = nullptr;
        if (tab.kind == FrameKind::Arch) field = "Edit23";
        if (tab.kind == FrameKind::Gable) field = "Edit16";
        if (!field) continue;
        SCOPED_TRACE(tab.name);
        const ext l = stoldExt(in.fields.at(tab.kind == FrameKind::Arch ? "Edit42" : "Edit34"));
        in.fields[field] = std::to_string(static_cast<double>(HQ_X(0.7) * l));
        const TabCheck check = checkTab(tab.kind, in);
        ASSERT_FALSE(check.error);
        ASSERT_EQ(check.cases.size(), 6u);
        const CaseCheck& c3 = check.cases[2];
        EXPECT_TRUE(c3.outsideFormulas);
        EXPECT_FALSE(c3.notComputed);
        EXPECT_NE(c3.formulaError.find("l/2"), std::string::npos);
        EXPECT_TRUE(check.ok());
        for (size_t c = 0; c < 6; ++c) {
            EXPECT_EQ(check.cases[c].notComputed, c > 2) << c + 1;
            EXPECT_EQ(check.cases[c].byStiffness(), c >= 2) << c + 1;
        }
        // By symmetry, the load at 0.7 l gives the values of the formulas for
        // the load at 0.3 l mirrored: the reactions, and the moment under it.
        CalcInput mirrored = inputOf(tab);
        mirrored.fields[field] = std::to_string(static_cast<double>(HQ_X(0.3) * l));
        const TabCheck m = checkTab(tab.kind, mirrored);
        ASSERT_FALSE(m.error);
        const auto& far = check.solution.cases[2].reactions;
        const auto& near = m.solution.cases[2].reactions;
        ASSERT_EQ(far.size(), 2u);
        EXPECT_NEAR(static_cast<double>(far[0].fy), static_cast<double>(near[1].fy),
                    static_cast<double>(1e-9 * xfabs(near[1].fy)));
        EXPECT_NEAR(static_cast<double>(far[0].fx), static_cast<double>(-near[1].fx),
                    static_cast<double>(1e-9 * xfabs(near[1].fx)));
        const SlotComparison* mp = slotOf(c3, "Mp");
        const SlotComparison* mpNear = slotOf(m.cases[2], "Mp");
        ASSERT_TRUE(mp && mpNear);
        EXPECT_NEAR(static_cast<double>(mp->stiffness), static_cast<double>(mpNear->formula),
                    static_cast<double>(1e-9 * m.cases[2].scale));
        // The cases after it: the stiffness values are the formulas' values
        // of the same cases where the core reaches them.
        for (size_t c = 3; c < 6; ++c) {
            ASSERT_EQ(check.cases[c].results.size(), m.cases[c].results.size()) << c + 1;
            EXPECT_EQ(check.cases[c].formulaError, c3.formulaError);
            for (size_t k = 0; k < m.cases[c].results.size(); ++k) {
                const SlotComparison &got = check.cases[c].results[k], &want = m.cases[c].results[k];
                EXPECT_EQ(got.symbol, want.symbol);
                EXPECT_NEAR(static_cast<double>(got.stiffness), static_cast<double>(want.formula),
                            static_cast<double>(1e-9 * m.cases[c].scale))
                    << c + 1 << " " << got.symbol;
            }
        }
    }
}

// The pinned gable's uniform load asks for Mx at x; with x beyond mid-span
// the core refuses the case. Mx by stiffness is the formula's Mx at the
// mirrored place l − x (the load and the frame are symmetric).
TEST(FormulaCheck, MxBeyondMidSpanByStiffness) {
    for (const auto& tab : everyTab()) {
        if (tab.kind != FrameKind::Gable || tab.setting != 0) continue;
        SCOPED_TRACE(tab.name);
        const ext l = stoldExt(tab.fields.at("Edit34"));
        for (ext share : {HQ_X(0.55), HQ_X(0.8), HQ_X(0.97)}) {
            CalcInput in = inputOf(tab);
            in.fields["Edit30"] = std::to_string(static_cast<double>(share * l));
            CalcInput mirrored = inputOf(tab);
            mirrored.fields["Edit30"] = std::to_string(static_cast<double>(l - stoldExt(in.fields["Edit30"])));
            const TabCheck check = checkTab(tab.kind, in), m = checkTab(tab.kind, mirrored);
            ASSERT_FALSE(check.error || m.error);
            ASSERT_EQ(check.cases.size(), 6u);
            EXPECT_TRUE(check.cases[0].outsideFormulas);
            const SlotComparison* mx = slotOf(check.cases[0], "Mx");
            const SlotComparison* want = slotOf(m.cases[0], "Mx");
            ASSERT_TRUE(mx && want);
            EXPECT_NEAR(static_cast<double>(mx->stiffness), static_cast<double>(want->formula),
                        static_cast<double>(1e-12 * m.cases[0].scale))
                << static_cast<double>(share);
            EXPECT_TRUE(check.cases[1].notComputed);
        }
    }
}

// A ticked case without load (its field empty) carries no moment: the place
// of its largest moment (xm, ym) is anywhere, so the formula's place, which
// lies on the member, is not a difference. Every kind's places: the portal
// fixed's ym of case 5, the lean-to's xm of case 1, ym of cases 4 (mono-pitch)
// and 5. A formula's place off the member, or an extreme that the frame does
// not carry, is still flagged.
TEST(FormulaCheck, ThePlaceOfAnExtremeOfACaseWithoutLoadIsNoDifference) {
    struct Row {
        const char* tab;
        const char* field;  // the case's load
        int loadCase;
        const char* place;
    };
    const Row rows[] = {{"portal fixed", "Edit11", 5, "ym"},       {"portal fixed uneven", "Edit11", 5, "ym"},
                        {"lean-to mono-pitch", "Edit59", 1, "xm"}, {"lean-to mono-pitch", "Edit64", 4, "ym"},
                        {"lean-to mono-pitch", "Edit65", 5, "ym"}, {"lean-to flat", "Edit59", 1, "xm"},
                        {"lean-to flat uneven", "Edit65", 5, "ym"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tab) + " case " + std::to_string(row.loadCase));
        honegumi::testing::TabInput tab{};
        for (const auto& t : everyTab())
            if (std::string(t.name) == row.tab) tab = t;
        ASSERT_TRUE(tab.name);
        CalcInput in = inputOf(tab);
        in.fields[row.field] = "";
        const TabCheck check = checkTab(tab.kind, in);
        ASSERT_FALSE(check.error);
        EXPECT_TRUE(check.ok());
        const CaseCheck& c = check.cases[static_cast<size_t>(row.loadCase - 1)];
        EXPECT_EQ(c.scale, 0);
        const SlotComparison* place = slotOf(c, row.place);
        ASSERT_TRUE(place);
        EXPECT_TRUE(place->position);
        EXPECT_GT(place->formula, 0);
        EXPECT_EQ(place->stiffness, place->formula);
        EXPECT_FALSE(place->flagged);
    }
    // The flat lean-to's case 1 without load, its xm put past the girder's
    // end, or its Mmax made nonzero: flagged.
    const auto tab = everyTab()[14];
    ASSERT_EQ(std::string(tab.name), "lean-to flat");
    CalcInput in = inputOf(tab);
    in.fields["Edit59"] = "";
    const UnroundedRun exact = calculateUnrounded(tab.kind, in, Rounding::None);
    const UnroundedRun shown = calculateUnrounded(tab.kind, in, Rounding::All);
    ASSERT_TRUE(exact.ran);
    for (int wrong : {0, 1}) {
        FrameSheet sheet = exact.sheet;
        if (wrong == 0) sheet[le::XM1] = 1.5 * sheet[le::L];
        if (wrong == 1) sheet[le::MMAX1] = 1;
        const TabCheck check = checkSheets(tab.kind, tab.setting, sheet, shown.sheet, exact.computed);
        ASSERT_FALSE(check.error);
        const SlotComparison* place = slotOf(check.cases[0], "xm");
        ASSERT_TRUE(place);
        EXPECT_TRUE(place->flagged);  // off the member; or placing a moment the frame does not carry
        EXPECT_EQ(slotOf(check.cases[0], "Mmax")->flagged, wrong == 1);
        EXPECT_FALSE(check.cases[0].ok);
    }
}

}  // namespace
