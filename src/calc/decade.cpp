// The decade of the deflection scale, as the library gave it: a table of
// glibc's values on x86-64 (decades.inc, made by tools/decade_table.cpp) and
// comparisons, so that the software build finds the same power of ten as the
// hardware build without log10l and powl, which WebAssembly computes
// otherwise. tests/calc/numeric_test.cpp checks the table against the
// library on x86-64.
#include <cmath>
#include <cstdio>
#include <string>

#include "extended.h"
#include "numeric.h"

namespace honegumi {

namespace {

struct Decade {
    ext from;   // the least x whose decade this is
    ext power;  // powl(10, k)
};

#include "decades.inc"

constexpr int kDecadeCount = kLastDecade - kFirstDecade + 1;
static_assert(sizeof kDecades / sizeof kDecades[0] == kDecadeCount, "one row per decade");

// 10^k correctly rounded, or 0 below the extended range.
ext powerOfTen(int k) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", k);
    ext v = 0;
    return parseExtended(text, v) ? v : ext(0);
}

}  // namespace

ext xdecade(ext x) {
    if (x >= kDecades[0].from && x < kDecades[kDecadeCount - 1].from) {
        // from[lo] <= x < from[hi]
        int lo = 0, hi = kDecadeCount - 1;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (kDecades[mid].from <= x ? lo : hi) = mid;
        }
        return kDecades[lo].power;
    }
    // Beyond the table: a first guess from the double, then exact comparisons.
    const double d = static_cast<double>(x);
    int k = d > 0 && d < 1e308 ? static_cast<int>(std::floor(std::log10(d))) : d > 0 ? 308 : -324;
    while (k > -4951 && powerOfTen(k) > x) --k;
    while (k < 4932 && powerOfTen(k + 1) <= x) ++k;
    return powerOfTen(k);
}

}  // namespace honegumi
