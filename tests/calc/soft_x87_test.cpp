// The software x87 type: a table of cases with known bits (any platform),
// and on x86-64 the differential run against the hardware's long double,
// one test per operation so that ctest runs them side by side.
//   HONEGUMI_SOFT_X87_COUNT  cases per operation (default 10^7)
//   HONEGUMI_SOFT_X87_SEED   the seed (default fixed; printed on a failure)
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "soft_x87.h"
#include "soft_x87_diff.h"

namespace honegumi {
namespace {

SoftX87 bits(uint16_t se, uint64_t m) { return SoftX87::fromBits(se, m); }
void expectBits(const SoftX87& x, uint16_t se, uint64_t m) {
    EXPECT_EQ(x.signExponent(), se);
    EXPECT_EQ(x.significand(), m);
}

const SoftX87 kOne = bits(0x3fff, 0x8000000000000000ULL);
const SoftX87 kTwo = bits(0x4000, 0x8000000000000000ULL);
const SoftX87 kMinNormal = bits(0x0001, 0x8000000000000000ULL);
const SoftX87 kMaxFinite = bits(0x7ffe, 0xffffffffffffffffULL);
const SoftX87 kInf = bits(0x7fff, 0x8000000000000000ULL);
const SoftX87 kQuietNaN = bits(0x7fff, 0xC000000000000001ULL);
const SoftX87 kSignallingNaN = bits(0x7fff, 0x8000000000000002ULL);
constexpr uint64_t kIndefinite = 0xC000000000000000ULL;

TEST(SoftX87, InvalidOperationsGiveTheRealIndefinite) {
    const SoftX87 zero;
    softfp::clear();
    expectBits(zero / zero, 0xffff, kIndefinite);
    expectBits(kInf - kInf, 0xffff, kIndefinite);
    expectBits(kInf * zero, 0xffff, kIndefinite);
    expectBits(sqrt(-kOne), 0xffff, kIndefinite);
    // An unnormal operand is invalid even next to a NaN.
    expectBits(bits(0x3fff, 0x4000000000000000ULL) + kQuietNaN, 0xffff, kIndefinite);
    EXPECT_EQ(softfp::flags(), softfp::kInvalid);
    softfp::clear();
    expectBits(kOne / zero, 0x7fff, 0x8000000000000000ULL);
    EXPECT_EQ(softfp::flags(), softfp::kDivByZero);
}

TEST(SoftX87, NaNOperandsLargerSignificandWinsAndIsQuieted) {
    softfp::clear();
    // A quiet NaN beats a signalling one of larger payload (its raw
    // significand is larger); invalid for the signalling one.
    expectBits(kSignallingNaN + kQuietNaN, 0x7fff, 0xC000000000000001ULL);
    EXPECT_EQ(softfp::flags(), softfp::kInvalid);
    softfp::clear();
    // Equal significands: the positive one, whatever the order.
    expectBits(-kQuietNaN + kQuietNaN, 0x7fff, 0xC000000000000001ULL);
    expectBits(kQuietNaN - -kQuietNaN, 0x7fff, 0xC000000000000001ULL);
    EXPECT_EQ(softfp::flags(), 0);
    expectBits(sqrt(kSignallingNaN), 0x7fff, 0xC000000000000002ULL);
    EXPECT_EQ(softfp::flags(), softfp::kInvalid);
}

TEST(SoftX87, RoundingTiesToEvenAndTheEdgesOfTheRange) {
    const SoftX87 halfUlp = bits(0x3fff - 64, 0x8000000000000000ULL);
    softfp::clear();
    expectBits(kOne + halfUlp, 0x3fff, 0x8000000000000000ULL);  // tie, even stays
    const SoftX87 oneUp = bits(0x3fff, 0x8000000000000001ULL);
    expectBits(oneUp + halfUlp, 0x3fff, 0x8000000000000002ULL);  // tie, odd rounds up
    EXPECT_EQ(softfp::flags(), softfp::kInexact);
    softfp::clear();
    expectBits(kMaxFinite * kTwo, 0x7fff, 0x8000000000000000ULL);
    EXPECT_EQ(softfp::flags(), softfp::kOverflow | softfp::kInexact);
    softfp::clear();
    // The smallest normal halved is an exact denormal: no underflow.
    expectBits(kMinNormal / kTwo, 0x0000, 0x4000000000000000ULL);
    EXPECT_EQ(softfp::flags(), 0);
    // A denormal that loses a bit: underflow and inexact.
    expectBits(bits(0x0000, 3) / kTwo, 0x0000, 2);
    EXPECT_EQ(softfp::flags(), softfp::kUnderflow | softfp::kInexact);
    softfp::clear();
    // Just below the smallest normal, rounding up to it: inexact, but not
    // tiny after rounding, so no underflow (the x87 detects tininess after
    // rounding).
    softfp::clear();
    expectBits(bits(0x0000, 0x7fffffffffffffffULL) * bits(0x3fff, 0x8000000000000001ULL), 0x0001,
               0x8000000000000000ULL);
    EXPECT_EQ(softfp::flags(), softfp::kInexact);
}

TEST(SoftX87, ComparisonsQuietForEqualityOrderedSignalling) {
    softfp::clear();
    EXPECT_FALSE(kQuietNaN == kQuietNaN);
    EXPECT_TRUE(kQuietNaN != kOne);
    EXPECT_EQ(softfp::flags(), 0);
    EXPECT_FALSE(kQuietNaN < kOne);
    EXPECT_EQ(softfp::flags(), softfp::kInvalid);
    softfp::clear();
    EXPECT_TRUE(SoftX87() == -SoftX87());
    EXPECT_TRUE(bits(0x0000, 1) > SoftX87());
    EXPECT_FALSE(kSignallingNaN == kOne);
    EXPECT_EQ(softfp::flags(), softfp::kInvalid);
}

TEST(SoftX87, ConversionsToDoubleAndIntegers) {
    softfp::clear();
    EXPECT_EQ(static_cast<double>(SoftX87(0.1)), 0.1);
    EXPECT_EQ(softfp::flags(), 0);
    // 1 + 2^-53 is a tie at 53 bits: even (1).
    EXPECT_EQ(static_cast<double>(kOne + bits(0x3fff - 53, 0x8000000000000000ULL)), 1.0);
    EXPECT_EQ(softfp::flags(), softfp::kInexact);
    softfp::clear();
    EXPECT_EQ(static_cast<int>(SoftX87(-2.75)), -2);
    EXPECT_EQ(static_cast<int>(SoftX87(3e9)), static_cast<int>(0x80000000u));
    EXPECT_EQ(softfp::flags(), softfp::kInvalid | softfp::kInexact);
    softfp::clear();
    // unsigned long from 2^63 on: 2^63 subtracted, the top bit flipped.
    EXPECT_EQ(static_cast<unsigned long>(SoftX87(1.5e19)), 15000000000000000000UL);
    EXPECT_EQ(lround(SoftX87(-2.5)), -3);
    EXPECT_EQ(softfp::flags(), 0);
}

TEST(SoftX87, ParseAndPrintAsGlibc) {
    struct Case {
        const char* text;
        uint16_t se;
        uint64_t m;
        int used;
    };
    const Case cases[] = {
        {"0.1", 0x3ffb, 0xcccccccccccccccdULL, 3},
        {"  -1.5e3x", 0xc009, 0xbb80000000000000ULL, 8},
        {"36893488147419103234", 0x4040, 0x8000000000000000ULL, 20},  // 2^65 + 2: a tie, even
        {"36893488147419103238", 0x4040, 0x8000000000000002ULL, 20},  // 2^65 + 6: a tie, even
        {"36893488147419103239", 0x4040, 0x8000000000000002ULL, 20},  // above the tie
        {"1e5000", 0x7fff, 0x8000000000000000ULL, 6},
        {"1e-5000", 0x0000, 0, 7},
        {"infinity", 0x7fff, 0x8000000000000000ULL, 8},
        {"-nan", 0xffff, 0xC000000000000000ULL, 4},
        {"0x1.8p1", 0x4000, 0xC000000000000000ULL, 7},
        {"1e+", 0x3fff, 0x8000000000000000ULL, 1},
        {"x1", 0x0000, 0, 0},
        // glibc rounds hexadecimal digits to 64 bits and a round bit first,
        // then forgets that bit when it shifts a denormal: ...3e, where the
        // exact value (...3e.8 plus a little) rounds to ...3f.
        {"0x13b71a3f0cda.3f3e9p-16429", 0x0000, 0x13b71a3f0cda3f3eULL, 27},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        const SoftX87 v = strtoSoft(c.text, &end);
        EXPECT_EQ(v.signExponent(), c.se) << c.text;
        EXPECT_EQ(v.significand(), c.m) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
    }
    // A denormal that is inexact: ERANGE, underflow, whatever was raised
    // before.
    softfp::clear();
    softfp::raise(softfp::kUnderflow);
    errno = 0;
    strtoSoft("1e-4950", nullptr);
    EXPECT_EQ(errno, ERANGE);
    EXPECT_EQ(softfp::flags(), softfp::kUnderflow | softfp::kInexact);

    char buf[64];
    formatE(buf, sizeof buf, 17, strtoSoft("0.1", nullptr));
    EXPECT_STREQ(buf, "1.00000000000000000e-01");
    formatE(buf, sizeof buf, 3, SoftX87(12345));  // a tie at the last digit: even
    EXPECT_STREQ(buf, "1.234e+04");
    formatF(buf, sizeof buf, 0, SoftX87(2.5));
    EXPECT_STREQ(buf, "2");
    formatF(buf, sizeof buf, 0, SoftX87(-0.5));
    EXPECT_STREQ(buf, "-0");
    formatE(buf, sizeof buf, 2, -kQuietNaN);
    EXPECT_STREQ(buf, "-nan");
    EXPECT_EQ(formatE(buf, 4, 3, SoftX87(1.0)), 9);
    EXPECT_STREQ(buf, "1.0");
}

TEST(SoftX87, HypotAsGlibc) {
    softfp::clear();
    expectBits(hypot(SoftX87(3.0), SoftX87(-4.0)), 0x4001, 0xa000000000000000ULL);
    EXPECT_EQ(softfp::flags(), 0);
    // An infinity wins over a quiet NaN, not over a signalling one.
    expectBits(hypot(kQuietNaN, -kInf), 0x7fff, 0x8000000000000000ULL);
    expectBits(hypot(kSignallingNaN, kInf), 0x7fff, 0xC000000000000002ULL);
}

#if defined(__x86_64__)

uint64_t envNumber(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::strtoull(v, nullptr, 10);
}

class SoftX87Hardware : public testing::TestWithParam<int> {};

TEST_P(SoftX87Hardware, ResultsAndFlagsAsTheHardware) {
    const auto op = static_cast<softdiff::Op>(GetParam());
    uint64_t count = envNumber("HONEGUMI_SOFT_X87_COUNT", 10000000);
    // Every precision of %Le and %Lf, beside the three the engine prints:
    // a tenth of the count (their long expansions are slow on both sides).
    if (op == softdiff::Op::FormatAny) count = count / 10 + 1;
    const uint64_t seed = envNumber("HONEGUMI_SOFT_X87_SEED", 20270104);
    const softdiff::Outcome out = softdiff::run(op, seed, count);
    EXPECT_EQ(out.count, count);
    EXPECT_EQ(out.mismatches, 0u) << softdiff::opName(op) << ", seed " << seed << ": " << out.first;
}

INSTANTIATE_TEST_SUITE_P(Ops, SoftX87Hardware, testing::Range(0, static_cast<int>(softdiff::Op::Count)),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(softdiff::opName(static_cast<softdiff::Op>(info.param)));
                         });

#endif

}  // namespace
}  // namespace honegumi
