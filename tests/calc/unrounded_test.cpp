#include <cstring>
#include "irregular_slots.h"

#include "calc_fixture.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xsqrt;
using namespace honegumi;
namespace ir = honegumi::irregular_slots;
using namespace honegumi::testing;

namespace {

CalcInput input(std::map<std::string, std::string> fields, int setting, std::array<bool, 6> ticked) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = ticked;
    return in;
}

const std::map<std::string, std::string> kPortal = {
    {"Edit1", "4"},  {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"},  {"Edit6", "20"},
    {"Edit7", "20"}, {"Edit8", "3"},  {"Edit9", "10"},    {"Edit10", "2"},    {"Edit11", "10"}, {"Edit12", "10"}};

const std::map<std::string, std::string> kIrregular = {{"Edit28", "4"},     {"Edit38", "10"}, {"Edit39", "20000"},
                                                       {"Edit40", "10000"}, {"Edit46", "2"},  {"Edit52", "10"},
                                                       {"Edit53", "20"},    {"Edit54", "4"}};

}  // namespace

// With every rounding run in force the sheet is bit for bit the tab's.
TEST(Unrounded, AllRoundingIsTheTabsCalculation) {
    for (int setting : {0, 1}) {
        CalcRun r = calc(FrameKind::Portal, kPortal, setting, kAll);
        UnroundedRun u = calculateUnrounded(FrameKind::Portal, input(kPortal, setting, kAll), Rounding::All);
        EXPECT_TRUE(u.ran);
        EXPECT_EQ(std::memcmp(r.sheet.slot.data(), u.sheet.slot.data(), sizeof(double) * kSlotCount), 0);
        EXPECT_EQ(u.computed, kAll);
        EXPECT_FALSE(u.error);
    }
}

TEST(Unrounded, DerivedValuesRoundedResultsNot) {
    // Irregular portal: s, k, n, β, N rounded in DerivedOnly, not in None.
    UnroundedRun d = calculateUnrounded(FrameKind::IrregularPortal, input(kIrregular, 0, only(1)));
    UnroundedRun n = calculateUnrounded(FrameKind::IrregularPortal, input(kIrregular, 0, only(1)), Rounding::None);
    CalcRun r = calc(FrameKind::IrregularPortal, kIrregular, 0, only(1));
    for (int slot = ir::S; slot <= ir::NC; ++slot) EXPECT_EQ(d.sheet[slot], r.sheet[slot]) << slot;
    // The irregular portal's worked example (h 4, l 10, f 2): k = Ig/Ic·h/s
    // with s = √104, and Ha 9.548 (hand calculation, irregular_test.cpp).
    EXPECT_EQ(r.sheet[ir::K], 0.784);
    EXPECT_NE(n.sheet[ir::K], 0.784);
    EXPECT_NEAR(n.sheet[ir::K], 20000.0 / 10000 * 4 / xsqrt(104.0), 1e-15);
    // Ha of case 1 is the formula value before the case's rounding.
    EXPECT_EQ(r.sheet[ir::HA1], 9.548);
    EXPECT_NE(d.sheet[ir::HA1], 9.548);
    EXPECT_NEAR(d.sheet[ir::HA1], 9.548, 5e-4);
    const ext nn = d.sheet[ir::N], N = d.sheet[ir::NC];
    EXPECT_NEAR(d.sheet[ir::HA1], static_cast<double>(100 * ((1 + nn) / N * 10) / 32), 1e-13);
}

TEST(Unrounded, ComputedCasesStopAtAnError) {
    // Arch case 3 rejects a load beyond mid-span: cases 1 and 2 ran, 3 to 6 did not.
    std::map<std::string, std::string> f = {{"Edit41", "4"},     {"Edit42", "10"}, {"Edit43", "20000"},
                                            {"Edit44", "10000"}, {"Edit45", "2"},  {"Edit23", "7"}};
    UnroundedRun u = calculateUnrounded(FrameKind::Arch, input(f, 0, {true, false, true, true, false, true}));
    EXPECT_TRUE(u.ran);
    ASSERT_TRUE(u.error);
    EXPECT_EQ(u.computed, (std::array<bool, 6>{true, false, false, false, false, false}));
    // An empty required field: nothing ran.
    f.erase("Edit41");
    UnroundedRun e = calculateUnrounded(FrameKind::Arch, input(f, 0, kAll));
    EXPECT_FALSE(e.ran);
    EXPECT_EQ(e.computed, (std::array<bool, 6>{}));
    // A fault before the first case (Ic 0): nothing computed.
    UnroundedRun z = calculateUnrounded(
        FrameKind::Portal, input({{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "1"}, {"Edit4", "0"}}, 0, kAll));
    EXPECT_TRUE(z.error);
    EXPECT_EQ(z.computed, (std::array<bool, 6>{}));
}
