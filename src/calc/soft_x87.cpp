// The x87 extended format's arithmetic in integers: +, -, *, /, sqrt,
// comparisons and the conversions, each rounded and flagged as the x87 does
// it with precision control extended and every exception masked.
//
// What the hardware does and this code does alike (pinned by
// tests/calc/soft_x87_test.cpp against the hardware):
// - results round to nearest even at 64 bits; a tiny result is denormalised
//   before its rounding, and underflow is raised when the result is tiny
//   (after rounding) and inexact; a denormal result that rounds up to the
//   smallest normal gets exponent 1;
// - invalid operations give the real indefinite (sign 1, exponent 0x7fff,
//   significand 0xC000000000000000); unnormals, pseudo-infinities and
//   pseudo-NaNs as operands are invalid operations too, pseudo-denormals
//   are read as the value they denote;
// - of two NaN operands the one with the larger significand wins, on equal
//   significands the positive one; the winner is quieted; a signalling NaN
//   operand raises invalid;
// - the denormal-operand flag (kDenormal) is never raised: <cfenv> on x86
//   leaves it out of FE_ALL_EXCEPT and the engine never reads it.
#include "soft_x87.h"

#include <limits>

#include "soft_x87_impl.h"

namespace honegumi {

namespace softfp {
namespace {
thread_local int g_flags = 0;
}
int flags() { return g_flags; }
void clear(int mask) { g_flags &= ~mask; }
void raise(int mask) { g_flags |= mask; }
}  // namespace softfp

namespace softx87 {

SoftX87 roundPack(bool sign, int exp, uint64_t hi, uint64_t lo) {
    if (exp >= 1) {
        if (lo != 0) {
            softfp::raise(softfp::kInexact);
            if (lo > kHalf || (lo == kHalf && (hi & 1))) {
                if (++hi == 0) {
                    hi = kTop;
                    ++exp;
                }
            }
        }
        if (exp >= kMaxExp) {
            softfp::raise(softfp::kOverflow | softfp::kInexact);
            return infinity(sign);
        }
        return pack(sign, exp, hi);
    }
    // Tiny before rounding; still tiny after rounding unless the value at
    // exponent 0 rounds up to 2^64 at full precision (the smallest normal).
    bool tiny = true;
    if (exp == 0 && hi == ~0ULL && lo >= kHalf) tiny = false;
    const int shift = 1 - exp;
    u128 x = (static_cast<u128>(hi) << 64) | lo;
    if (shift >= 128) {
        x = x != 0;
    } else {
        const bool lost = (x << (128 - shift)) != 0;
        x = (x >> shift) | static_cast<u128>(lost);
    }
    hi = static_cast<uint64_t>(x >> 64);
    lo = static_cast<uint64_t>(x);
    if (lo != 0) {
        softfp::raise(tiny ? softfp::kInexact | softfp::kUnderflow : softfp::kInexact);
        if (lo > kHalf || (lo == kHalf && (hi & 1))) ++hi;
    }
    return pack(sign, (hi & kTop) ? 1 : 0, hi);
}

SoftX87 propagateNaN(const SoftX87& a, const SoftX87& b) {
    const bool aNaN = kindOf(a.signExponent(), a.significand()) == Kind::NaN;
    const bool bNaN = kindOf(b.signExponent(), b.significand()) == Kind::NaN;
    if ((aNaN && (a.significand() & kQuietBit) == 0) || (bNaN && (b.significand() & kQuietBit) == 0))
        softfp::raise(softfp::kInvalid);
    const SoftX87* pick = aNaN ? &a : &b;
    if (aNaN && bNaN) {
        if (b.significand() > a.significand())
            pick = &b;
        else if (b.significand() == a.significand() && (a.signExponent() & 0x8000))
            pick = &b;
    }
    return SoftX87::fromBits(pick->signExponent(), pick->significand() | kQuietBit);
}

}  // namespace softx87

using namespace softx87;

namespace {

SoftX87 invalid() {
    softfp::raise(softfp::kInvalid);
    return indefinite();
}

// a + b, with b's sign flipped by flipB (for a - b).
SoftX87 addSigned(const SoftX87& a, const SoftX87& b, bool flipB) {
    const Kind ka = kindOf(a.signExponent(), a.significand());
    const Kind kb = kindOf(b.signExponent(), b.significand());
    const bool sa = (a.signExponent() & 0x8000) != 0;
    const bool sb = ((b.signExponent() & 0x8000) != 0) != flipB;
    if (ka == Kind::Finite && kb == Kind::Finite) {
        Unpacked x = unpack(a.signExponent(), a.significand());
        Unpacked y = unpack(b.signExponent(), b.significand());
        y.sign = sb;
        if (x.exp < y.exp || (x.exp == y.exp && x.sig < y.sig)) {
            const Unpacked t = x;
            x = y;
            y = t;
        }
        const int d = x.exp - y.exp;
        const u128 big = static_cast<u128>(x.sig) << 64;
        u128 small = static_cast<u128>(y.sig) << 64;
        if (d >= 128) {
            small = 1;
        } else if (d > 0) {
            const bool lost = (small << (128 - d)) != 0;
            small = (small >> d) | static_cast<u128>(lost);
        }
        int exp = x.exp;
        u128 s;
        if (x.sign == y.sign) {
            s = big + small;
            if (s < big) {  // carry out of bit 127
                s = (s >> 1) | (s & 1) | (static_cast<u128>(1) << 127);
                ++exp;
            }
        } else {
            s = big - small;
            if (s == 0) return zero(false);
            const uint64_t h = static_cast<uint64_t>(s >> 64);
            const int n = h != 0 ? clz64(h) : 64 + clz64(static_cast<uint64_t>(s));
            s <<= n;
            exp -= n;
        }
        return roundPack(x.sign, exp, static_cast<uint64_t>(s >> 64), static_cast<uint64_t>(s));
    }
    if (ka == Kind::Unsupported || kb == Kind::Unsupported) return invalid();
    if (ka == Kind::NaN || kb == Kind::NaN) return propagateNaN(a, b);
    if (ka == Kind::Inf) {
        if (kb == Kind::Inf && sa != sb) return invalid();
        return infinity(sa);
    }
    if (kb == Kind::Inf) return infinity(sb);
    if (ka == Kind::Zero && kb == Kind::Zero) return zero(sa && sb);
    if (ka == Kind::Zero) {
        const Unpacked y = unpack(b.signExponent(), b.significand());
        return roundPack(sb, y.exp, y.sig, 0);
    }
    const Unpacked x = unpack(a.signExponent(), a.significand());
    return roundPack(sa, x.exp, x.sig, 0);
}

// The integer square root of x in [2^126, 2^128) and whether the root lies
// above, at or below r + 1/2 as the rounding's low word (never exactly at).
uint64_t sqrt128(u128 x, uint64_t* rest) {
    const uint64_t top = static_cast<uint64_t>(x >> 64);
    // A double estimate good to about 2^-52, refined by one Newton step
    // whose correction is small enough for a double too, then made exact.
    const double est = __builtin_sqrt(static_cast<double>(top)) * 4294967296.0;
    uint64_t r = est >= 18446744073709551615.0 ? ~0ULL : static_cast<uint64_t>(est);
    const u128 r2 = static_cast<u128>(r) * r;
    const double diff = r2 > x ? -static_cast<double>(r2 - x) : static_cast<double>(x - r2);
    const double step = diff / (2.0 * static_cast<double>(r));
    const int64_t st = static_cast<int64_t>(step);
    if (st >= 0)
        r = r > ~0ULL - static_cast<uint64_t>(st) ? ~0ULL : r + static_cast<uint64_t>(st);
    else
        r -= static_cast<uint64_t>(-st);
    while (static_cast<u128>(r) * r > x) --r;
    while (r != ~0ULL && static_cast<u128>(r + 1) * (r + 1) <= x) ++r;
    const u128 rem = x - static_cast<u128>(r) * r;
    *rest = rem == 0 ? 0 : (rem > r ? kHalf + 1 : 1);
    return r;
}

}  // namespace

SoftX87 operator+(const SoftX87& a, const SoftX87& b) { return addSigned(a, b, false); }
SoftX87 operator-(const SoftX87& a, const SoftX87& b) { return addSigned(a, b, true); }

SoftX87 operator*(const SoftX87& a, const SoftX87& b) {
    const Kind ka = kindOf(a.signExponent(), a.significand());
    const Kind kb = kindOf(b.signExponent(), b.significand());
    const bool sign = ((a.signExponent() ^ b.signExponent()) & 0x8000) != 0;
    if (ka == Kind::Finite && kb == Kind::Finite) {
        const Unpacked x = unpack(a.signExponent(), a.significand());
        const Unpacked y = unpack(b.signExponent(), b.significand());
        u128 p = static_cast<u128>(x.sig) * y.sig;
        int exp = x.exp + y.exp - kBias + 1;
        if ((p >> 127) == 0) {
            p <<= 1;
            --exp;
        }
        return roundPack(sign, exp, static_cast<uint64_t>(p >> 64), static_cast<uint64_t>(p));
    }
    if (ka == Kind::Unsupported || kb == Kind::Unsupported) return invalid();
    if (ka == Kind::NaN || kb == Kind::NaN) return propagateNaN(a, b);
    if (ka == Kind::Inf || kb == Kind::Inf) {
        if (ka == Kind::Zero || kb == Kind::Zero) return invalid();
        return infinity(sign);
    }
    return zero(sign);
}

SoftX87 operator/(const SoftX87& a, const SoftX87& b) {
    const Kind ka = kindOf(a.signExponent(), a.significand());
    const Kind kb = kindOf(b.signExponent(), b.significand());
    const bool sign = ((a.signExponent() ^ b.signExponent()) & 0x8000) != 0;
    if (ka == Kind::Finite && kb == Kind::Finite) {
        const Unpacked x = unpack(a.signExponent(), a.significand());
        const Unpacked y = unpack(b.signExponent(), b.significand());
        int exp = x.exp - y.exp + kBias;
        u128 n = static_cast<u128>(x.sig) << 64;
        if (x.sig >= y.sig) {
            n >>= 1;
        } else {
            --exp;
        }
        const uint64_t q = static_cast<uint64_t>(n / y.sig);
        const uint64_t r = static_cast<uint64_t>(n - static_cast<u128>(q) * y.sig);
        uint64_t rest = 0;
        if (r != 0) {
            const uint64_t other = y.sig - r;
            rest = r > other ? kHalf + 1 : (r == other ? kHalf : 1);
        }
        return roundPack(sign, exp, q, rest);
    }
    if (ka == Kind::Unsupported || kb == Kind::Unsupported) return invalid();
    if (ka == Kind::NaN || kb == Kind::NaN) return propagateNaN(a, b);
    if (ka == Kind::Inf) return kb == Kind::Inf ? invalid() : infinity(sign);
    if (kb == Kind::Inf) return zero(sign);
    if (kb == Kind::Zero) {
        if (ka == Kind::Zero) return invalid();
        softfp::raise(softfp::kDivByZero);
        return infinity(sign);
    }
    return zero(sign);
}

SoftX87& SoftX87::operator+=(const SoftX87& b) { return *this = *this + b; }
SoftX87& SoftX87::operator-=(const SoftX87& b) { return *this = *this - b; }
SoftX87& SoftX87::operator*=(const SoftX87& b) { return *this = *this * b; }
SoftX87& SoftX87::operator/=(const SoftX87& b) { return *this = *this / b; }

SoftX87 sqrt(const SoftX87& a) {
    const Kind k = kindOf(a.signExponent(), a.significand());
    const bool sign = (a.signExponent() & 0x8000) != 0;
    switch (k) {
    case Kind::Zero:
        return a;
    case Kind::Unsupported:
        return invalid();
    case Kind::NaN:
        return propagateNaN(a, a);
    case Kind::Inf:
        return sign ? invalid() : a;
    case Kind::Finite:
        break;
    }
    if (sign) return invalid();
    const Unpacked x = unpack(a.signExponent(), a.significand());
    const int e = x.exp - kBias;
    const int half = e >> 1;  // floor(e / 2)
    const u128 m = static_cast<u128>(x.sig) << ((e & 1) ? 64 : 63);
    uint64_t rest = 0;
    const uint64_t r = sqrt128(m, &rest);
    return roundPack(false, half + kBias, r, rest);
}

// Comparisons. -1: a < b, 0: equal, 1: a > b, 2: unordered.
namespace {
int compare(const SoftX87& a, const SoftX87& b, bool signalling) {
    const Kind ka = kindOf(a.signExponent(), a.significand());
    const Kind kb = kindOf(b.signExponent(), b.significand());
    if (ka == Kind::Unsupported || kb == Kind::Unsupported || ka == Kind::NaN || kb == Kind::NaN) {
        if (signalling || ka == Kind::Unsupported || kb == Kind::Unsupported ||
            isSignalling(a.signExponent(), a.significand()) || isSignalling(b.signExponent(), b.significand()))
            softfp::raise(softfp::kInvalid);
        return 2;
    }
    if (ka == Kind::Zero && kb == Kind::Zero) return 0;
    const bool sa = (a.signExponent() & 0x8000) != 0;
    const bool sb = (b.signExponent() & 0x8000) != 0;
    if (ka == Kind::Zero) return sb ? 1 : -1;
    if (kb == Kind::Zero) return sa ? -1 : 1;
    if (sa != sb) return sa ? -1 : 1;
    // Same sign: compare magnitudes (infinities have the largest exponent).
    int ea = 0, eb = 0;
    uint64_t ma = 0, mb = 0;
    if (ka == Kind::Inf) {
        ea = kMaxExp;
        ma = kTop;
    } else {
        const Unpacked x = unpack(a.signExponent(), a.significand());
        ea = x.exp;
        ma = x.sig;
    }
    if (kb == Kind::Inf) {
        eb = kMaxExp;
        mb = kTop;
    } else {
        const Unpacked y = unpack(b.signExponent(), b.significand());
        eb = y.exp;
        mb = y.sig;
    }
    int mag = 0;
    if (ea != eb)
        mag = ea < eb ? -1 : 1;
    else if (ma != mb)
        mag = ma < mb ? -1 : 1;
    return sa ? -mag : mag;
}
}  // namespace

bool operator==(const SoftX87& a, const SoftX87& b) { return compare(a, b, false) == 0; }
bool operator!=(const SoftX87& a, const SoftX87& b) { return compare(a, b, false) != 0; }
bool operator<(const SoftX87& a, const SoftX87& b) { return compare(a, b, true) == -1; }
bool operator<=(const SoftX87& a, const SoftX87& b) {
    const int c = compare(a, b, true);
    return c == -1 || c == 0;
}
bool operator>(const SoftX87& a, const SoftX87& b) { return compare(a, b, true) == 1; }
bool operator>=(const SoftX87& a, const SoftX87& b) {
    const int c = compare(a, b, true);
    return c == 1 || c == 0;
}

// The conversions in (from double and the integers) are in soft_x87.h.

// Conversions out to binary formats (fst m64, fst m32).
namespace {
template <typename Bits, int kFracBits, int kExpBias>
Bits narrow(const SoftX87& a) {
    constexpr int kExpMax = 2 * kExpBias + 1;
    const Kind k = kindOf(a.signExponent(), a.significand());
    const bool sign = (a.signExponent() & 0x8000) != 0;
    constexpr int kWidth = sizeof(Bits) * 8;
    const Bits sBit = static_cast<Bits>(sign ? 1 : 0) << (kWidth - 1);
    const Bits expAll = static_cast<Bits>(kExpMax) << kFracBits;
    switch (k) {
    case Kind::Zero:
        return sBit;
    case Kind::Inf:
        return sBit | expAll;
    case Kind::Unsupported:
        softfp::raise(softfp::kInvalid);
        return static_cast<Bits>(static_cast<Bits>(1) << (kWidth - 1)) | expAll |
               (static_cast<Bits>(1) << (kFracBits - 1));
    case Kind::NaN: {
        if ((a.significand() & kQuietBit) == 0) softfp::raise(softfp::kInvalid);
        const Bits frac = static_cast<Bits>((a.significand() & ~kTop) >> (63 - kFracBits));
        return sBit | expAll | frac | (static_cast<Bits>(1) << (kFracBits - 1));
    }
    case Kind::Finite:
        break;
    }
    const Unpacked x = unpack(a.signExponent(), a.significand());
    int e = x.exp - kBias + kExpBias;  // the target's biased exponent
    // Keep kFracBits + 1 bits of the significand; the rest rounds.
    int shift = 63 - kFracBits;
    bool tiny = false;
    if (e < 1) {
        tiny = true;
        // Tiny after rounding unless the value rounds up to the smallest
        // normal at the target's full precision.
        if (e == 0) {
            const uint64_t keep = x.sig >> shift;
            const uint64_t restFull = x.sig << (64 - shift);
            const uint64_t allOnes = (static_cast<uint64_t>(1) << (kFracBits + 1)) - 1;
            if (keep == allOnes && restFull >= kHalf) tiny = false;
        }
        shift += 1 - e;
        e = 0;
    }
    uint64_t keep = 0, rest = 0;
    if (shift >= 64) {
        keep = 0;
        rest = shift == 64 ? x.sig : 1;  // x.sig has bit 63 set: below half unless shift == 64
    } else {
        keep = x.sig >> shift;
        rest = x.sig << (64 - shift);
    }
    if (rest != 0) {
        softfp::raise(tiny ? softfp::kInexact | softfp::kUnderflow : softfp::kInexact);
        if (rest > kHalf || (rest == kHalf && (keep & 1))) ++keep;
    }
    // keep holds the integer bit at kFracBits for normal results; a carry
    // past it bumps the exponent, one into it from a denormal makes it normal.
    if (e == 0) {
        if (keep >> kFracBits) e = 1;
        return sBit | (static_cast<Bits>(e) << kFracBits) |
               static_cast<Bits>(keep & ((static_cast<uint64_t>(1) << kFracBits) - 1));
    }
    if (keep >> (kFracBits + 1)) {
        keep >>= 1;
        ++e;
    }
    if (e >= kExpMax) {
        softfp::raise(softfp::kOverflow | softfp::kInexact);
        return sBit | expAll;
    }
    return sBit | (static_cast<Bits>(e) << kFracBits) |
           static_cast<Bits>(keep & ((static_cast<uint64_t>(1) << kFracBits) - 1));
}

// fistp with the truncating control word: invalid and the integer
// indefinite (the most negative value) when the value does not fit.
template <typename Int>
Int fistTrunc(const SoftX87& a) {
    const Kind k = kindOf(a.signExponent(), a.significand());
    constexpr int kBits = sizeof(Int) * 8;
    const Int indefinite = static_cast<Int>(static_cast<uint64_t>(1) << (kBits - 1));
    if (k == Kind::Zero) return 0;
    if (k != Kind::Finite) {
        softfp::raise(softfp::kInvalid);
        return indefinite;
    }
    const Unpacked x = unpack(a.signExponent(), a.significand());
    const int e = x.exp - kBias;  // value = sig * 2^(e - 63)
    if (e < 0) {
        softfp::raise(softfp::kInexact);
        return 0;
    }
    if (e >= kBits) {
        softfp::raise(softfp::kInvalid);
        return indefinite;
    }
    const uint64_t mag = x.sig >> (63 - e);
    const bool frac = e < 63 && (x.sig << (e + 1)) != 0;
    const uint64_t limit = static_cast<uint64_t>(1) << (kBits - 1);  // |INT_MIN|
    if (x.sign ? mag > limit : mag >= limit) {
        softfp::raise(softfp::kInvalid);
        return indefinite;
    }
    if (frac) softfp::raise(softfp::kInexact);
    const uint64_t v = x.sign ? 0 - mag : mag;
    return static_cast<Int>(v);
}
}  // namespace

SoftX87::operator double() const {
    const uint64_t bits = narrow<uint64_t, 52, 1023>(*this);
    double d;
    __builtin_memcpy(&d, &bits, 8);
    return d;
}
SoftX87::operator float() const {
    const uint32_t bits = narrow<uint32_t, 23, 127>(*this);
    float f;
    __builtin_memcpy(&f, &bits, 4);
    return f;
}
SoftX87::operator int() const { return fistTrunc<int32_t>(*this); }
SoftX87::operator long() const { return fistTrunc<long>(*this); }
SoftX87::operator long long() const { return fistTrunc<int64_t>(*this); }
// As GCC does it: a 64-bit fistp, of which the low half is kept.
SoftX87::operator unsigned() const { return static_cast<unsigned>(fistTrunc<int64_t>(*this)); }
SoftX87::operator unsigned long() const { return static_cast<unsigned long>(static_cast<unsigned long long>(*this)); }
// As GCC does it: below 2^63 (an ordered comparison, which raises invalid
// on a NaN) a 64-bit fistp; from 2^63 on, 2^63 is subtracted first and the
// top bit flipped afterwards.
SoftX87::operator unsigned long long() const {
    const SoftX87 two63 = pack(false, kBias + 63, kTop);
    if (!(*this >= two63)) return static_cast<unsigned long long>(fistTrunc<int64_t>(*this));
    const SoftX87 d = *this - two63;
    return static_cast<unsigned long long>(fistTrunc<int64_t>(d)) ^ kTop;
}
SoftX87::operator bool() const { return *this != SoftX87(); }

// The functions of <cmath> as glibc computes them for long double.
SoftX87 fabs(const SoftX87& a) { return SoftX87::fromBits(a.signExponent() & 0x7fff, a.significand()); }
SoftX87 copysign(const SoftX87& a, const SoftX87& b) {
    return SoftX87::fromBits((a.signExponent() & 0x7fff) | (b.signExponent() & 0x8000), a.significand());
}
bool isfinite(const SoftX87& a) { return (a.signExponent() & 0x7fff) != 0x7fff; }
bool isinf(const SoftX87& a) { return (a.signExponent() & 0x7fff) == 0x7fff && a.significand() == kTop; }
bool isnan(const SoftX87& a) { return (a.signExponent() & 0x7fff) == 0x7fff && (a.significand() & ~kTop) != 0; }
bool signbit(const SoftX87& a) { return (a.signExponent() & 0x8000) != 0; }

namespace {
// Rounds a to an integer in the direction given (-1 floor, 0 trunc, 1
// ceil) as GCC inlines floorl, ceill and truncl on x86: frndint under a
// changed rounding control, which raises inexact when a fraction is
// dropped; a signalling NaN is quieted with invalid. (glibc's own floorl
// raises no inexact; the engine never reads inexact.)
SoftX87 roundIntegral(const SoftX87& a, int dir) {
    const Kind k = kindOf(a.signExponent(), a.significand());
    if (k == Kind::NaN) return propagateNaN(a, a);
    if (k == Kind::Unsupported) return invalid();
    if (k != Kind::Finite) return a;
    const bool sign = (a.signExponent() & 0x8000) != 0;
    const Unpacked x = unpack(a.signExponent(), a.significand());
    const int e = x.exp - kBias;
    if (e >= 63) return roundPack(sign, x.exp, x.sig, 0);
    if (e < 0) {
        // 0 < |a| < 1.
        softfp::raise(softfp::kInexact);
        if (dir == 0) return zero(sign);
        if (dir < 0) return sign ? pack(true, kBias, kTop) : zero(false);
        return sign ? zero(true) : pack(false, kBias, kTop);
    }
    const uint64_t fracMask = ~0ULL >> (e + 1);
    const uint64_t m = x.sig;
    if ((m & fracMask) == 0) return pack(sign, x.exp, m);
    softfp::raise(softfp::kInexact);
    uint64_t t = m & ~fracMask;
    const bool away = (dir < 0 && sign) || (dir > 0 && !sign);
    if (away) {
        t += fracMask + 1;
        if (t == 0) return pack(sign, x.exp + 1, kTop);
    }
    return pack(sign, x.exp, t);
}
}  // namespace

SoftX87 floor(const SoftX87& a) { return roundIntegral(a, -1); }
SoftX87 ceil(const SoftX87& a) { return roundIntegral(a, 1); }
SoftX87 trunc(const SoftX87& a) { return roundIntegral(a, 0); }

// glibc's lroundl (ldbl-96), on the raw bits as it works: halves away
// from zero, no inexact; too large a magnitude goes through the cast
// (long) x, which raises invalid and gives LONG_MIN unless x fits.
long lround(const SoftX87& a) {
    constexpr int kLongBits = sizeof(long) * 8;
    const int j0 = (a.signExponent() & 0x7fff) - kBias;
    const bool sign = (a.signExponent() & 0x8000) != 0;
    const uint64_t m = a.significand();
    if (j0 < -1) return 0;
    if (j0 == -1) return sign ? -1 : 1;
    if (j0 >= kLongBits - 1) return static_cast<long>(a);
    const u128 v = (static_cast<u128>(m) + (static_cast<u128>(1) << (62 - j0))) >> (63 - j0);
    const uint64_t mag = static_cast<uint64_t>(v);
    const uint64_t limit = static_cast<uint64_t>(1) << (kLongBits - 1);
    if (mag >= limit) {
        // Rounding brought it out of range (for the positive side only;
        // -2^(n-1) is LONG_MIN itself).
        if (!sign) softfp::raise(softfp::kInvalid);
        return std::numeric_limits<long>::min();
    }
    return static_cast<long>(sign ? -static_cast<int64_t>(mag) : static_cast<int64_t>(mag));
}

// glibc 2.36's hypotl for the x87 format, step for step: the larger and the
// smaller magnitude, a scaling near the ends of the range, and one
// correction of sqrt(ax^2 + ay^2) from the exact residual.
namespace {
SoftX87 hypotKernel(const SoftX87& ax, const SoftX87& ay) {
    const SoftX87 four = pack(false, kBias + 2, kTop);
    SoftX87 h = sqrt(ax * ax + ay * ay);
    SoftX87 t1, t2;
    const SoftX87 ay2 = ay + ay;
    if (!(ay2 < h)) {
        const SoftX87 delta = h - ay;
        t1 = (delta + delta - ax) * ax;
        const SoftX87 diff = ax - ay;
        t2 = (delta - (diff + diff)) * delta;
    } else {
        const SoftX87 delta = h - ax;
        t1 = (delta + delta) * (ax - ay2);
        t2 = (delta * four - ay) * ay + delta * delta;
    }
    h = h - (t1 + t2) / (h + h);
    return h;
}
}  // namespace

SoftX87 hypot(const SoftX87& x, const SoftX87& y) {
    const SoftX87 maxValue = pack(false, kMaxExp - 1, ~0ULL);
    const SoftX87 ax0 = fabs(x), ay0 = fabs(y);
    // The comparisons with the largest finite value are the quiet kind.
    const int cx = compare(maxValue, ax0, false);
    const int cy = cx == 2 || cx == -1 ? 2 : compare(maxValue, ay0, false);
    if (cx == 2 || cx == -1 || cy == 2 || cy == -1) {
        // An infinity wins over a quiet NaN; with a signalling NaN or an
        // unsupported encoding beside it, x + y gives the NaN (measured).
        const Kind kx = kindOf(x.signExponent(), x.significand());
        const Kind ky = kindOf(y.signExponent(), y.significand());
        if ((kx == Kind::Inf || ky == Kind::Inf) && !isSignalling(x.signExponent(), x.significand()) &&
            !isSignalling(y.signExponent(), y.significand()) && kx != Kind::Unsupported && ky != Kind::Unsupported)
            return infinity(false);
        return x + y;
    }
    const bool swap = ay0 > ax0;
    const SoftX87 ax = swap ? ay0 : ax0;
    const SoftX87 ay = swap ? ax0 : ay0;
    const SoftX87 eps = pack(false, kBias - 65, kTop);
    const SoftX87 largeVal = SoftX87::fromBits(0x5ffe, 0xb504f333f9de6484ULL);
    const SoftX87 tinyVal = pack(false, 0x2000, kTop);
    const SoftX87 scale = pack(false, 0x1fc1, kTop);
    const SoftX87 unscale = pack(false, 0x603d, kTop);
    if (ax > largeVal) {
        if (ax * eps >= ay) return ax + ay;
        return hypotKernel(ax * scale, ay * scale) * unscale;
    }
    if (tinyVal > ay) {
        if (ax >= ay * pack(false, kBias + 65, kTop)) return ax + ay;
        const SoftX87 r = hypotKernel(ax * unscale, ay * unscale) * scale;
        if (pack(false, 1, kTop) > r) (void)(r * r);
        return r;
    }
    if (ax * eps >= ay) return ax + ay;
    return hypotKernel(ax, ay);
}

}  // namespace honegumi
