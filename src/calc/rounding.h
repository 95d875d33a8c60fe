// The two rounding rules of the engine as inline functions, so that a run of
// roundings over the sheet is one loop without calls. numeric.h declares the
// out-of-line forms that the other layers use.
#pragma once

#include <array>
#include <cmath>
#include <cstring>
#include "extended.h"

namespace honegumi::rounding {

// The rules work on 1000·x in extended precision: the product of a double
// and 1000 always fits the 64-bit mantissa, so it is exact.
//
// truncl(y) for y = 1000·x without the two changes of the x87 control word
// it compiles to: below 2^63, |y| + 2^63 lies where the spacing is 1, so the
// sum rounds |y| to an integer exactly; one step down when it rounded up.
// The sign is x's (a zero keeps its sign, as with truncl). Larger values
// are whole already.
inline ext truncThousandfold(ext y, double x) {
    const ext a = xfabs(y);
    if (!(a < ext(0x1p63))) return y;
    ext r = (a + ext(0x1p63)) - ext(0x1p63);
    if (r > a) r -= ext(1.0);
    return xsignbit(x) ? -r : r;
}

inline double thousandth(ext n) { return static_cast<double>(n / ext(1000.0)); }

// Three decimals, half away from zero; a positive value rounds up when the
// fraction of its thousandfold reaches posThreshold.
inline double result(double x, ext posThreshold) {
    const ext y = ext(1000.0) * static_cast<ext>(x);
    const ext ip = truncThousandfold(y, x);
    const ext frac = y - ip;
    if (x >= 0) return thousandth(frac >= posThreshold ? ip + 1 : ip);
    return thousandth(frac > -ext(0.5) ? ip : ip - 1);
}

// Three decimals, half up on the fraction without a sign test.
inline double geometry(double x) {
    const ext y = ext(1000.0) * static_cast<ext>(x);
    const ext ip = truncThousandfold(y, x);
    return thousandth(y - ip >= ext(0.5) ? ip + 1 : ip);
}

// 2^-s for s = 0..63, exact in extended precision (and in the double that
// gives it: a constant expression in both builds).
inline HQ_XCONST std::array<ext, 64> kNegativePowersOfTwo = [] {
    std::array<ext, 64> t{};
    for (int s = 0; s < 64; ++s) t[s] = ext(1.0 / static_cast<double>(1ULL << s));
    return t;
}();

// n/1000 as the rules store it: divided in extended precision, then rounded
// to a double (the sign applied last: rounding to nearest is symmetric).
// Below 2^53 one division in double precision gives the same double: the
// first rounding could change the second only by landing on the midpoint M
// between two doubles, but n/1000 is either a double itself (125 | n) or
// differs from every such M by at least 2^-t/2000 when M = odd·2^-(t+1),
// more than the 2^-(t+12) that the 64-bit rounding can move it.
inline double thousandthOf(unsigned long long n, bool negative) {
    if (n < (1ULL << 53)) {
        const double q = static_cast<double>(static_cast<long long>(n)) / 1000.0;
        return negative ? -q : q;
    }
    const ext q = static_cast<ext>(n) / ext(1000.0);
    return static_cast<double>(negative ? -q : q);
}

// The rules in integers where they can: for 2^-11 ≤ |x| < 2^52, x = m·2^-s
// with the 53-bit m and 1 ≤ s ≤ 63, so 1000·|x| = P·2^-s with
// P = 1000·m < 2^63 exactly; its integer part is P >> s and its fraction
// the low s bits of P. Other values take the rules above.
struct Thousandfold {
    unsigned long long product;  // P
    unsigned s;
    bool negative;
};
inline bool thousandfold(double x, Thousandfold& t) {
    unsigned long long bits;
    std::memcpy(&bits, &x, sizeof bits);
    t.s = 1075u - static_cast<unsigned>((bits >> 52) & 0x7ff);
    t.product = 1000 * ((bits & ((1ULL << 52) - 1)) | (1ULL << 52));
    t.negative = (bits >> 63) != 0;
    return t.s - 1u <= 62u;
}

// The rounded thousandfold |n| of result() for a value in the integer range;
// `half` tells that posThreshold is 0.5.
inline unsigned long long resultThousandfold(const Thousandfold& t, ext posThreshold, bool half) {
    // A negative value rounds away from zero from a fraction of one half
    // on, a positive one from the threshold on. From one half on: the bit
    // below the integer part added to it, i.e. ((P >> (s-1)) + 1) >> 1.
    if (t.negative || half) return ((t.product >> (t.s - 1)) + 1) >> 1;
    const unsigned long long fraction = t.product & ((1ULL << t.s) - 1);
    const bool up = static_cast<ext>(static_cast<long long>(fraction)) * kNegativePowersOfTwo[t.s] >= posThreshold;
    return (t.product >> t.s) + (up ? 1 : 0);
}

// result(); `half` tells that posThreshold is 0.5.
inline double resultFast(double x, ext posThreshold, bool half) {
    Thousandfold t;
    if (!thousandfold(x, t)) return result(x, posThreshold);
    return thousandthOf(resultThousandfold(t, posThreshold, half), t.negative);
}

// geometry(): the fraction of a negative value is never above one half.
inline double geometryFast(double x) {
    Thousandfold t;
    if (!thousandfold(x, t)) return geometry(x);
    const unsigned long long n = t.negative ? t.product >> t.s : ((t.product >> (t.s - 1)) + 1) >> 1;
    return thousandthOf(n, t.negative);
}

// resultFast() over the slots first..last in place.
inline void resultRun(double* first, double* last, ext posThreshold) {
    const bool half = posThreshold == ext(0.5);
    for (double* p = first; p <= last; ++p) *p = resultFast(*p, posThreshold, half);
}

}  // namespace honegumi::rounding
