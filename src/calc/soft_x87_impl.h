// The pieces of the software x87 type that its arithmetic and its decimal
// conversions share: the classification of an operand, the unpacked form of
// a finite value and the one rounding to 64 bits. Internal to soft_x87*.cpp.
#pragma once

#include <cstdint>

#include "soft_x87.h"

namespace honegumi {
namespace softx87 {

using u128 = unsigned __int128;

constexpr int kBias = 16383;
constexpr int kMaxExp = 0x7fff;
constexpr uint64_t kTop = 0x8000000000000000ULL;
constexpr uint64_t kQuietBit = 0x4000000000000000ULL;
constexpr uint64_t kHalf = kTop;

// What the x87 sees in an operand. Unsupported: the encodings the 387 and
// later reject as operands (unnormals, pseudo-infinities, pseudo-NaNs).
enum class Kind { Zero, Finite, Inf, NaN, Unsupported };

inline Kind kindOf(uint16_t se, uint64_t m) {
    const int e = se & 0x7fff;
    if (e == 0) return m == 0 ? Kind::Zero : Kind::Finite;  // denormal or pseudo-denormal
    if ((m & kTop) == 0) return Kind::Unsupported;
    if (e == kMaxExp) return m == kTop ? Kind::Inf : Kind::NaN;
    return Kind::Finite;
}
inline bool isSignalling(uint16_t se, uint64_t m) { return kindOf(se, m) == Kind::NaN && (m & kQuietBit) == 0; }

// A finite nonzero value sig * 2^(exp - kBias - 63) with bit 63 of sig set;
// exp may lie below 1 (a denormal, normalised).
struct Unpacked {
    uint64_t sig;
    int exp;
    bool sign;
};

inline int clz64(uint64_t v) { return __builtin_clzll(v); }

inline Unpacked unpack(uint16_t se, uint64_t m) {
    Unpacked u;
    u.sign = (se & 0x8000) != 0;
    int e = se & 0x7fff;
    if (e == 0) {
        // A denormal's value is m * 2^(1 - kBias - 63), a pseudo-denormal's too.
        const int s = clz64(m);
        u.sig = m << s;
        u.exp = 1 - s;
    } else {
        u.sig = m;
        u.exp = e;
    }
    return u;
}

inline SoftX87 pack(bool sign, int exp, uint64_t sig) {
    return SoftX87::fromBits(static_cast<uint16_t>((sign ? 0x8000 : 0) | exp), sig);
}
inline SoftX87 zero(bool sign) { return pack(sign, 0, 0); }
inline SoftX87 infinity(bool sign) { return pack(sign, kMaxExp, kTop); }
// The "real indefinite", the x87's default NaN.
inline SoftX87 indefinite() { return SoftX87::fromBits(0xffff, 0xC000000000000000ULL); }

// The value (hi + lo / 2^64) * 2^(exp - kBias - 63), hi with bit 63 set,
// rounded to nearest even at 64 bits into the x87 format with its flags:
// overflow to infinity, denormal results, underflow when tiny (after
// rounding) and inexact.
SoftX87 roundPack(bool sign, int exp, uint64_t hi, uint64_t lo);

// The x87's choice between NaN operands (at least one of a, b a NaN).
SoftX87 propagateNaN(const SoftX87& a, const SoftX87& b);

}  // namespace softx87
}  // namespace honegumi
