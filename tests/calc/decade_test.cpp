// The decade of the deflection scale (xdecade) against the library it
// replaces: powl(10, floorl(log10l(x))) of glibc on x86-64, bit for bit,
// for values spread over the table's range and for values within a few
// units in the last place of every power of ten, where log10l rounds to the
// power's exponent. The software build compares its own type with the same
// hardware results, so both builds are held to the library's values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "extended.h"
#include "numeric.h"

using namespace honegumi;

namespace {

#if defined(__x86_64__) || defined(__i386__)

// The hardware's value of x in the engine's type, by its bits.
ext asExt(long double x) {
#if HONEGUMI_SOFT_X87
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    return SoftX87::fromBits(se, m);
#else
    return x;
#endif
}

bool sameBits(const ext& a, long double b) {
#if HONEGUMI_SOFT_X87
    const ext c = asExt(b);
    return a.signExponent() == c.signExponent() && a.significand() == c.significand();
#else
    return std::memcmp(&a, &b, 10) == 0;
#endif
}

long double libraryDecade(long double x) {
    volatile long double ten = 10;
    return std::pow(static_cast<long double>(ten), std::floor(std::log10(x)));
}

TEST(Decade, AsTheLibraryOverTheTable) {
    std::mt19937_64 rng(4711);
    std::uniform_real_distribution<double> exponent(-330, 10);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        volatile long double ten = 10;
        const long double x = std::pow(static_cast<long double>(ten), static_cast<long double>(exponent(rng))) *
                              (1 + 0x1p-40L * (rng() % 7));
        if (!(x >= 1e-330L && x < 1e10L)) continue;
        ++checked;
        ASSERT_TRUE(sameBits(xdecade(asExt(x)), libraryDecade(x))) << static_cast<double>(x);
    }
    EXPECT_GT(checked, 190000);
}

TEST(Decade, AsTheLibraryBesideEveryPowerOfTen) {
    for (int k = -329; k <= 9; ++k) {
        volatile long double ten = 10;
        const long double p = std::pow(static_cast<long double>(ten), static_cast<long double>(k));
        long double below = p, above = p;
        for (int ulp = 0; ulp < 40; ++ulp) {
            ASSERT_TRUE(sameBits(xdecade(asExt(below)), libraryDecade(below))) << k << " -" << ulp;
            ASSERT_TRUE(sameBits(xdecade(asExt(above)), libraryDecade(above))) << k << " +" << ulp;
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, 1e300L);
        }
    }
}

#endif

// Beyond the table: the correctly rounded power of ten not above x.
TEST(Decade, BeyondTheTableThePowerNotAbove) {
    EXPECT_EQ(xdecade(ext(3e12)), ext(1e12));
    EXPECT_EQ(xdecade(ext(1e15)), ext(1e15));
    ext tiny = 0;
    ASSERT_TRUE(parseExtended("1e-400", tiny));
    EXPECT_EQ(xdecade(tiny * 7), tiny);
    ext huge = 0;
    ASSERT_TRUE(parseExtended("1e400", huge));
    EXPECT_EQ(xdecade(huge * 3), huge);
}

}  // namespace
