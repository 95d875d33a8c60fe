#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "numeric.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xsignbit;
using namespace honegumi;

// Expected values in this file: hand calculations from the rules and the
// exact value of each double (checked with Python's Decimal): 1.2345 is stored
// as 1.23449999…, 1.0005 as 1.00049999…, 2.0005 as 2.00050000…17 and
// 123.4565 as 123.45650000…55, so only the last two round up; 0.0625 is exact.
// The texts follow the general format with 15 significant digits.
TEST(RoundResult, HalfAwayFromZeroOnTheExactThousandfold) {
    struct Case {
        double in, out;
    } cases[] = {
        {1.2345, 1.234}, {1.0005, 1.0},     {-1.2345, -1.234}, {2.0005, 2.001},
        {0.0625, 0.063}, {-0.0625, -0.063}, {0.0, 0.0},        {123.4565, 123.457},
    };
    for (const auto& c : cases) EXPECT_EQ(roundResult(c.in), c.out) << c.in;
    EXPECT_TRUE(xsignbit(roundResult(-0.0)));
}

TEST(RoundResult, LowerPositiveThreshold) {
    EXPECT_EQ(roundResult(1.2345, HQ_X(0.499999)), 1.235);
    EXPECT_EQ(roundResult(-1.2345, HQ_X(0.499999)), -1.234);
}

TEST(RoundGeometry, NoSignTest) {
    EXPECT_EQ(roundGeometry(-0.0625), -0.062);
    EXPECT_EQ(roundGeometry(0.0625), 0.063);
    EXPECT_EQ(roundGeometry(-0.2346), -0.234);
    EXPECT_EQ(roundGeometry(0.8), 0.8);
}

TEST(FormatNumber, GeneralFormatFifteenDigits) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {-0.5, "-0.5"},
        {2.0, "2"},
        {0.063, "0.063"},
        {1234.5, "1234.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.000025, "2.5E-5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1234567890123456.0, "1.23456789012346E15"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {-54.348, "-54.348"},
        {999999999999999.9, "1E15"},
        {-1.5e300, "-1.5E300"},
        {0.00012345, "0.00012345"},
        {100.0, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.in), c.out) << c.in;
}

TEST(ParseNumber, AcceptedForm) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {
        {" 2.5 ", 2.5}, {"-3e2", -300}, {"+4", 4}, {".5", 0.5}, {"5.", 5}, {"1E-5", 1e-5}, {"0", 0}, {"  7", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.in), c.out) << c.in;
}

TEST(ParseNumber, RejectedTextsGiveTheConversionMessage) {
    for (const char* t : {"1,5", "abc", "１２", " ", "", "inf", "nan", "0x10", "1e", "--1", "1 2", "+", ".", "1e99999",
                          "\t1", "1.2.3", "e5"}) {
        try {
            parseNumber(t);
            ADD_FAILURE() << "accepted " << t;
        } catch (const CommandError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(t) + "' は浮動小数点数ではありません.");
        }
    }
}

TEST(ParseNumber, TooLargeForADoubleOverflowsOnStore) {
    try {
        parseNumber("1e400");
        ADD_FAILURE();
    } catch (const CommandError& e) {
        EXPECT_STREQ(e.what(), "浮動小数点数のオーバーフロー.");
    }
}

TEST(ParseNumber, IgnoresTheCLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C.UTF-8");
    EXPECT_EQ(parseNumber("2.5"), 2.5);
    EXPECT_EQ(formatNumber(2.5), "2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}
