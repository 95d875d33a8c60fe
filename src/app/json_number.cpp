#include "json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace honegumi {

namespace {

constexpr uint64_t kPow10[21] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
    0,  // 10^20 does not fit; built from 10^19 below
};

// 10^k as doubles, k = 0..16 (exact).
constexpr double kPow10d[17] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

// "00", "01", ..., "99".
constexpr char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// round(m·10^k / 2^s), ties to even, exactly in 128 bits (m < 2^53,
// k ≤ 20, 0 < s < 128).
uint64_t scaledRound(uint64_t m, int k, int s) {
    using u128 = unsigned __int128;
    const u128 p = k == 20 ? static_cast<u128>(kPow10[19]) * 10 : static_cast<u128>(kPow10[k]);
    const u128 num = static_cast<u128>(m) * p;
    u128 q = num >> s;
    const u128 rem = num & ((static_cast<u128>(1) << s) - 1);
    const u128 half = static_cast<u128>(1) << (s - 1);
    if (rem > half || (rem == half && (q & 1))) ++q;
    return static_cast<uint64_t>(q);
}

// The 17 significant digits of a in [1e-4, 1e15) that is not a whole
// number, in fixed notation as %.17g writes it. False when a lies outside
// the range this handles exactly.
bool fixed17(bool negative, double a, std::string& out) {
    if (!(a >= 1e-4 && a < 1e15)) return false;
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int s = 1075 - biased;  // a = m / 2^s
    if (s <= 0 || s >= 127) return false;
    // The decimal exponent: 10^e ≤ a < 10^(e+1), first estimated from the
    // binary one (2^b ≤ a < 2^(b+1) gives floor(b·log10 2) ≤ e ≤ that + 1,
    // 1233/4096 standing for log10 2 well within this range), then settled
    // by the digits themselves.
    const int b = biased - 1023;
    int e = (b * 1233) >> 12;
    // The estimate is at most one too small: one comparison with the power
    // of ten above it settles most values at once (the powers below 1 are
    // not exact doubles, and the digits settle the few left near them).
    if (e + 1 >= 0 && e + 1 <= 15 && a >= kPow10d[e + 1]) ++e;
    uint64_t n = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 16 - e;
        if (k < 0 || k > 20) return false;
        n = scaledRound(m, k, s);
        if (n >= kPow10[17]) {
            ++e;
        } else if (n < kPow10[16]) {
            --e;
        } else {
            break;
        }
        n = 0;
    }
    if (n == 0 || e < -4 || e >= 17) return false;

    // The 17 digits, two at a time: the last eight and the eight before
    // them in 32 bits each (each split in halves of four first, so that the
    // two halves' divisions run side by side), the first alone. The buffer
    // runs on past them, so that fixed-size copies may read beyond.
    char digits[40] = {};
    auto eight = [](uint32_t v, char* at) {
        const uint32_t hi = v / 10000, lo = v % 10000;
        std::memcpy(at, kDigitPairs + 2 * (hi / 100), 2);
        std::memcpy(at + 2, kDigitPairs + 2 * (hi % 100), 2);
        std::memcpy(at + 4, kDigitPairs + 2 * (lo / 100), 2);
        std::memcpy(at + 6, kDigitPairs + 2 * (lo % 100), 2);
    };
    const uint64_t high = n / 100000000;
    eight(static_cast<uint32_t>(n - high * 100000000), digits + 9);
    eight(static_cast<uint32_t>(high % 100000000), digits + 1);
    digits[0] = static_cast<char>('0' + high / 100000000);
    int nd = 17;
    while (nd > 1 && digits[nd - 1] == '0') --nd;
    // Written on the stack, then appended: a sign, at most 4 zeros before
    // the digits, the digits, a point. The copies are of fixed sizes; what
    // they write past the end is not appended.
    char text[64];
    char* p = text;
    if (negative) *p++ = '-';
    if (e >= 0) {
        const int whole = e + 1;  // at most 15
        std::memcpy(p, digits, 16);
        if (nd > whole) {
            p[whole] = '.';
            std::memcpy(p + whole + 1, digits + whole, 17);
            p += nd + 1;
        } else {
            p += whole;  // the digits from nd on are zeros
        }
    } else {
        std::memcpy(p, "0.000", 5);
        p += 1 - e;
        std::memcpy(p, digits, 17);
        p += nd;
    }
    out.append(text, static_cast<size_t>(p - text));
    return true;
}

}  // namespace

void appendJsonNumber(std::string& out, double v) {
    // JSON has no infinity or NaN: such a value is null (the writer of the
    // value says why where it can).
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    const double a = std::fabs(v);
    // A whole number below 10^15 prints as its digits.
    if (a < 1e15 && v == std::trunc(v) && !(v == 0 && std::signbit(v))) {
        out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr);
        return;
    }
    // Most other values exactly with 128-bit integers, several times faster
    // than the general 17-digit conversion, which takes the rest.
    if (fixed17(v < 0, a, out)) return;
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17).ptr);
}

}  // namespace honegumi
