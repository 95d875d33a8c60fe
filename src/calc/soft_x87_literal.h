// The value of a floating literal's text in the x87 extended format, computed
// in a constant expression: the software type's HQ_X (extended.h) thereby
// gives a constant, so that the engine's constants are constant-initialised
// in that build as in the hardware one (no order of dynamic initialisation to
// depend on between translation units).
//
// The forms of the engine's literals: decimal digits with an optional point
// and exponent (0.4, 1e-9, 1.79769313486232e308) and hexadecimal ones
// (0xc.ccccccccccccccdp-7), an optional sign before either. The value is
// correctly rounded to nearest even at 64 bits, as the compiler rounds
// lit##L and strtold (strtoSoft) rounds the text; a form outside these, or a
// value that would be subnormal or overflow, is no constant expression (the
// build stops) rather than a wrong value. tests/calc/literal_test.cpp checks
// every literal of the sources against strtoSoft and the hardware.
#pragma once

#include <cstdint>

#include "soft_x87.h"

namespace honegumi::softliteral {

// An unsigned integer of kLimbs 64-bit limbs, least significant first.
struct Big {
    static constexpr int kLimbs = 40;  // 2560 bits: 10^36 · 5^340 and more
    uint64_t limb[kLimbs] = {};
    int used = 0;  // limbs above these are zero

    constexpr void trim() {
        while (used > 0 && limb[used - 1] == 0) --used;
    }
    // *this = *this * f + add.
    constexpr void mulAdd(uint64_t f, uint64_t add) {
        unsigned __int128 carry = add;
        for (int i = 0; i < used; ++i) {
            const unsigned __int128 p = static_cast<unsigned __int128>(limb[i]) * f + carry;
            limb[i] = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
        if (carry != 0) {
            if (used == kLimbs) throw "literal too long";
            limb[used++] = static_cast<uint64_t>(carry);
        }
        trim();
    }
    constexpr int bitLength() const {
        if (used == 0) return 0;
        uint64_t top = limb[used - 1];
        int n = 0;
        while (top != 0) {
            top >>= 1;
            ++n;
        }
        return (used - 1) * 64 + n;
    }
    constexpr void shiftLeft(int bits) {
        if (bits == 0 || used == 0) return;
        const int words = bits / 64, rest = bits % 64;
        if (used + words + 1 > kLimbs) throw "literal out of range";
        for (int i = used + words; i >= 0; --i) {
            uint64_t v = 0;
            const int from = i - words;
            if (from >= 0 && from < used) v = rest == 0 ? limb[from] : limb[from] << rest;
            if (rest != 0 && from - 1 >= 0 && from - 1 < used) v |= limb[from - 1] >> (64 - rest);
            limb[i] = v;
        }
        used += words + 1;
        trim();
    }
    friend constexpr bool lessThan(const Big& a, const Big& b) {
        if (a.used != b.used) return a.used < b.used;
        for (int i = a.used - 1; i >= 0; --i)
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
        return false;
    }
    // *this -= b, b not greater.
    constexpr void subtract(const Big& b) {
        uint64_t borrow = 0;
        for (int i = 0; i < used; ++i) {
            const uint64_t bi = i < b.used ? b.limb[i] : 0;
            const uint64_t d = limb[i] - bi - borrow;
            borrow = (limb[i] < bi || (limb[i] == bi && borrow != 0)) ? 1 : 0;
            limb[i] = d;
        }
        trim();
    }
};

constexpr int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text's value, as described above.
constexpr SoftX87 parse(const char* s) {
    bool negative = false;
    if (*s == '-' || *s == '+') negative = *s++ == '-';
    const bool hex = s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    if (hex) s += 2;
    // The digits as an integer, and the count after the point.
    Big num;
    int fraction = 0, digits = 0;
    bool point = false;
    for (;; ++s) {
        if (*s == '.' && !point) {
            point = true;
            continue;
        }
        const int d = digitValue(*s, hex);
        if (d < 0) break;
        num.mulAdd(hex ? 16 : 10, static_cast<uint64_t>(d));
        if (point) ++fraction;
        ++digits;
    }
    if (digits == 0) throw "no digits";
    int exponent = 0;
    if (*s == (hex ? 'p' : 'e') || *s == (hex ? 'P' : 'E')) {
        ++s;
        bool down = false;
        if (*s == '-' || *s == '+') down = *s++ == '-';
        if (digitValue(*s, false) < 0) throw "no exponent digits";
        for (; digitValue(*s, false) >= 0; ++s) {
            exponent = exponent * 10 + digitValue(*s, false);
            if (exponent > 100000) throw "exponent out of range";
        }
        if (down) exponent = -exponent;
    }
    if (*s != '\0') throw "not a plain floating literal";
    const uint16_t sign = negative ? 0x8000 : 0;
    if (num.used == 0) return SoftX87::fromBits(sign, 0);

    // The value num / den · 2^binary.
    Big den;
    den.limb[0] = 1;
    den.used = 1;
    int binary = 0;
    if (hex) {
        binary = exponent - 4 * fraction;
    } else {
        // 10^k = 5^k · 2^k.
        const int k = exponent - fraction;
        binary = k;
        Big& scaled = k >= 0 ? num : den;
        for (int i = 0; i < (k >= 0 ? k : -k); ++i) scaled.mulAdd(5, 0);
    }
    // Scaled so that the quotient q has 65 or 66 bits: 2^64 <= q < 2^66.
    const int shift = 65 - (num.bitLength() - den.bitLength());
    if (shift >= 0) {
        num.shiftLeft(shift);
    } else {
        den.shiftLeft(-shift);
    }
    binary -= shift;
    unsigned __int128 q = 0;
    for (int bit = 65; bit >= 0; --bit) {
        Big d = den;
        d.shiftLeft(bit);
        if (!lessThan(num, d)) {
            num.subtract(d);
            q |= static_cast<unsigned __int128>(1) << bit;
        }
    }
    const bool sticky = num.used != 0;
    // Rounded to 64 bits, to nearest even.
    const int drop = (q >> 65) != 0 ? 2 : 1;
    uint64_t sig = static_cast<uint64_t>(q >> drop);
    const unsigned rest = static_cast<unsigned>(q) & ((1u << drop) - 1);
    const unsigned half = 1u << (drop - 1);
    binary += drop;
    if (rest > half || (rest == half && (sticky || (sig & 1) != 0))) {
        if (++sig == 0) {
            sig = 0x8000000000000000ULL;
            ++binary;
        }
    }
    // sig · 2^binary with bit 63 of sig set.
    const int biased = binary + 63 + 16383;
    if (biased < 1 || biased >= 0x7fff) throw "literal outside the normal range";
    return SoftX87::fromBits(static_cast<uint16_t>(sign | biased), sig);
}

// The value at compile time (HQ_X of the software build).
consteval SoftX87 literal(const char* s) { return parse(s); }

}  // namespace honegumi::softliteral
