// The two rounding rules of the engine as inline functions, so that a run of
// roundings over the sheet is one loop without calls. numeric.h declares the
// out-of-line forms that the other layers use.
#pragma once

#include <array>
#include <cmath>
#include <cstring>

namespace honegumi::rounding {

// The rules work on 1000·x in extended precision: the product of a double
// and 1000 always fits the 64-bit mantissa, so it is exact.
//
// truncl(y) for y = 1000·x without the two changes of the x87 control word
// it compiles to: below 2^63, |y| + 2^63 lies where the spacing is 1, so the
// sum rounds |y| to an integer exactly; one step down when it rounded up.
// The sign is x's (a zero keeps its sign, as with truncl). Larger values
// are whole already.
inline long double truncThousandfold(long double y, double x) {
    const long double a = std::fabs(y);
    if (!(a < 0x1p63L)) return y;
    long double r = (a + 0x1p63L) - 0x1p63L;
    if (r > a) r -= 1.0L;
    return std::signbit(x) ? -r : r;
}

inline double thousandth(long double n) { return static_cast<double>(n / 1000.0L); }

// Three decimals, half away from zero; a positive value rounds up when the
// fraction of its thousandfold reaches posThreshold.
inline double result(double x, long double posThreshold) {
    const long double y = 1000.0L * static_cast<long double>(x);
    const long double ip = truncThousandfold(y, x);
    const long double frac = y - ip;
    if (x >= 0) return thousandth(frac >= posThreshold ? ip + 1 : ip);
    return thousandth(frac > -0.5L ? ip : ip - 1);
}

// Three decimals, half up on the fraction without a sign test.
inline double geometry(double x) {
    const long double y = 1000.0L * static_cast<long double>(x);
    const long double ip = truncThousandfold(y, x);
    return thousandth(y - ip >= 0.5L ? ip + 1 : ip);
}

// 2^-s for s = 0..63, exact in extended precision.
inline constexpr std::array<long double, 64> kNegativePowersOfTwo = [] {
    std::array<long double, 64> t{};
    long double p = 1.0L;
    for (long double& v : t) {
        v = p;
        p /= 2;
    }
    return t;
}();

// result() over the slots first..last in place, in integers where it can:
// for 2^-11 ≤ |x| < 2^52, x = m·2^-s with the 53-bit m and 1 ≤ s ≤ 63, so
// 1000·|x| = P·2^-s with P = 1000·m < 2^63 exactly; its integer part is
// P >> s and its fraction the low s bits of P. The rounded thousandfold n
// is then divided by 1000 in extended precision and stored as a double, as
// result() does (the sign is applied last: rounding is symmetric). Other
// values take result() itself.
inline void resultRun(double* first, double* last, long double posThreshold) {
    const bool half = posThreshold == 0.5L;
    for (double* p = first; p <= last; ++p) {
        unsigned long long bits;
        std::memcpy(&bits, p, sizeof bits);
        const unsigned s = 1075u - static_cast<unsigned>((bits >> 52) & 0x7ff);
        if (s - 1u > 62u) {
            *p = result(*p, posThreshold);
            continue;
        }
        const unsigned long long product = 1000 * ((bits & ((1ULL << 52) - 1)) | (1ULL << 52));
        const unsigned long long fraction = product & ((1ULL << s) - 1);
        const bool negative = (bits >> 63) != 0;
        // A negative value rounds away from zero from a fraction of one half
        // on, a positive one from the threshold on.
        const bool up = negative || half
                            ? fraction >= (1ULL << (s - 1))
                            : static_cast<long double>(static_cast<long long>(fraction)) * kNegativePowersOfTwo[s] >=
                                  posThreshold;
        const unsigned long long n = (product >> s) + (up ? 1 : 0);
        const long double q = static_cast<long double>(static_cast<long long>(n)) / 1000.0L;
        *p = static_cast<double>(negative ? -q : q);
    }
}

}  // namespace honegumi::rounding
