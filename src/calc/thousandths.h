// Numbers that are whole thousandths, the common case of every panel: the
// exact test and the digits from the integer, shared by the general
// formatter and the panel writes, which write the text in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace honegumi::thousandths {

// The two digits of 0..99.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (unsigned i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// ".ddd" of every thousandth 0..999, and how much of it the text keeps: the
// trailing zeros are dropped, and the point too when all three are zero.
inline constexpr std::array<std::array<char, 4>, 1000> kFractions = [] {
    std::array<std::array<char, 4>, 1000> t{};
    for (unsigned f = 0; f < 1000; ++f)
        t[f] = {'.', static_cast<char>('0' + f / 100), static_cast<char>('0' + f / 10 % 10),
                static_cast<char>('0' + f % 10)};
    return t;
}();
inline constexpr std::array<unsigned char, 1000> kFractionLengths = [] {
    std::array<unsigned char, 1000> t{};
    for (unsigned f = 0; f < 1000; ++f) t[f] = f == 0 ? 0 : f % 10 ? 4 : f % 100 ? 3 : 2;
    return t;
}();

// Writes the decimal digits of `whole` so that they end just before `end`;
// returns where they start.
template <class Unsigned>
inline char* writeDigitsBefore(Unsigned whole, char* end) {
    char* q = end;
    while (whole >= 100) {
        const Unsigned next = whole / 100;
        q -= 2;
        std::memcpy(q, &kDigitPairs[2 * (whole - next * 100)], 2);
        whole = next;
    }
    if (whole >= 10) {
        q -= 2;
        std::memcpy(q, &kDigitPairs[2 * whole], 2);
    } else {
        *--q = static_cast<char>('0' + whole);
    }
    return q;
}

// Whole thousandths: 1000·|x| within n·2^-52 of an integer n with
// 1 ≤ n < 10^15, which holds for the double nearest to every n/1000. The 15
// significant digits of |x| are then those of n/1000: |x| is off by at most
// 2^-52·|x|, less than a quarter unit of its 15th digit, and n/1000 itself
// has at most 15 digits.
//
// The test is exact in 64-bit integers: |x| = m·2^-s with the 53-bit m, so
// 1000·|x| = P·2^-s with P = 1000·m < 2^63, n is P/2^s rounded, and the
// test is |P − n·2^s|·2^52 ≤ n·2^s, i.e. |P − n·2^s| ≤ ⌊n·2^s / 2^52⌋.
// Only 12 ≤ s ≤ 63 can pass: for s ≥ 64 1000·|x| < 1/2 (n = 0), for s < 12
// |x| ≥ 2^41 and n ≥ 10^15. Zero, subnormals, infinities and NaN lie outside
// that range of s.
inline bool wholeThousandths(double x, uint64_t& n, bool& negative) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const unsigned s = 1075u - static_cast<unsigned>((bits >> 52) & 0x7ff);
    if (s - 12u > 51u) return false;
    const uint64_t product = 1000 * ((bits & ((1ULL << 52) - 1)) | (1ULL << 52));
    n = (product + (1ULL << (s - 1))) >> s;
    const uint64_t back = n << s;  // at most P + 2^(s-1) < 2^64
    const uint64_t gap = back > product ? back - product : product - back;
    negative = (bits >> 63) != 0;
    return gap <= (back >> 52) && n < 1000000000000000ULL;
}

// The largest n that writeShort() takes: a whole part of at most eight
// digits, so the text has at most 13 characters.
constexpr uint64_t kShortLimit = 100000000000ULL;

// Writes n/1000 (0 < n < kShortLimit) from d on: the sign, the whole part
// and ".ddd" (always all four characters, at most 13 in all); returns the
// length of the text, in which the trailing zeros of the fraction and a
// point before none are left out.
inline size_t writeShort(bool negative, uint64_t n, char* d) {
    uint32_t whole = static_cast<uint32_t>(n / 1000);
    const unsigned frac = static_cast<unsigned>(n - uint64_t{whole} * 1000);
    char* p = d;
    if (negative) *p++ = '-';
    p += whole < 10         ? 1
         : whole < 100      ? 2
         : whole < 1000     ? 3
         : whole < 10000    ? 4
         : whole < 100000   ? 5
         : whole < 1000000  ? 6
         : whole < 10000000 ? 7
                            : 8;
    writeDigitsBefore(whole, p);
    std::memcpy(p, kFractions[frac].data(), 4);
    return static_cast<size_t>(p - d) + kFractionLengths[frac];
}

}  // namespace honegumi::thousandths
