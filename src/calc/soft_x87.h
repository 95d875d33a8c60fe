// The x87 extended format in software: a 64-bit significand with an explicit
// integer bit and a 15-bit exponent, every operation rounded to nearest even
// at 64 bits exactly as the x87 unit does with its precision control set to
// extended, with the x87's subnormals (denormals), pseudo-denormal-free
// results, infinities, the default quiet NaN and NaN payload propagation, and
// the five IEEE status flags. Platforms without the x87 (WebAssembly, ARM)
// thereby compute the engine's results bit for bit; on x86-64 the hardware
// type stays the default and this type is chosen by a build option.
//
// The status flags are the type's own (one set per thread), with the bit
// values of <cfenv> on x86 so that the engine's flag tests read alike.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace honegumi {

namespace softfp {
// The flag bits, equal to FE_* of <cfenv> on x86.
constexpr int kInvalid = 0x01;
constexpr int kDenormal = 0x02;  // x87 "denormal operand"; never tested by the engine
constexpr int kDivByZero = 0x04;
constexpr int kOverflow = 0x08;
constexpr int kUnderflow = 0x10;
constexpr int kInexact = 0x20;
constexpr int kAll = kInvalid | kDivByZero | kOverflow | kUnderflow | kInexact;

// The raised flags (of the calling thread).
int flags();
// Clears the flags of mask.
void clear(int mask = kAll);
// Raises the flags of mask.
void raise(int mask);
}  // namespace softfp

class SoftX87 {
public:
    constexpr SoftX87() = default;  // +0
    // Exact conversions, as the x87's fld and fild; constant expressions, so
    // that a constant written with them is constant-initialised (a signalling
    // NaN, which raises invalid, is the one exception).
    constexpr SoftX87(double d) : SoftX87(fromDouble(d)) {}              // NOLINT: implicit like the hardware widening
    constexpr SoftX87(int i) : SoftX87(fromSigned(i)) {}                 // NOLINT
    constexpr SoftX87(long i) : SoftX87(fromSigned(i)) {}                // NOLINT
    constexpr SoftX87(long long i) : SoftX87(fromSigned(i)) {}           // NOLINT
    constexpr SoftX87(unsigned i) : SoftX87(fromMagnitude(false, i)) {}  // NOLINT
    constexpr SoftX87(unsigned long i) : SoftX87(fromMagnitude(false, i)) {}       // NOLINT
    constexpr SoftX87(unsigned long long i) : SoftX87(fromMagnitude(false, i)) {}  // NOLINT

    // The bits of the 80-bit format: sign and exponent (bit 15 the sign),
    // and the significand with its explicit integer bit.
    static constexpr SoftX87 fromBits(uint16_t signExponent, uint64_t significand) {
        SoftX87 x;
        x.se_ = signExponent;
        x.m_ = significand;
        return x;
    }
    constexpr uint16_t signExponent() const { return se_; }
    constexpr uint64_t significand() const { return m_; }

    // Rounded to a double as fstp m64 does (to nearest even; overflow,
    // underflow, inexact; a signalling NaN raises invalid and is quieted).
    explicit operator double() const;
    explicit operator float() const;
    // Truncating conversions as GCC's casts do (fistp under a truncating
    // control word; unsigned via a 64-bit fistp, unsigned long from 2^63 on
    // with 2^63 subtracted first): an out-of-range value or a NaN raises
    // invalid and gives the "integer indefinite" (the most negative value).
    explicit operator int() const;
    explicit operator long() const;
    explicit operator long long() const;
    explicit operator unsigned() const;
    explicit operator unsigned long() const;
    explicit operator unsigned long long() const;
    explicit operator bool() const;  // != 0

    SoftX87& operator+=(const SoftX87& b);
    SoftX87& operator-=(const SoftX87& b);
    SoftX87& operator*=(const SoftX87& b);
    SoftX87& operator/=(const SoftX87& b);

    friend SoftX87 operator+(const SoftX87& a, const SoftX87& b);
    friend SoftX87 operator-(const SoftX87& a, const SoftX87& b);
    friend SoftX87 operator*(const SoftX87& a, const SoftX87& b);
    friend SoftX87 operator/(const SoftX87& a, const SoftX87& b);
    friend constexpr SoftX87 operator-(const SoftX87& a) {  // fchs: flips the sign bit only
        return fromBits(static_cast<uint16_t>(a.se_ ^ 0x8000), a.m_);
    }
    friend SoftX87 operator+(const SoftX87& a) { return a; }

    // Comparisons as the compiler emits them (fucomip for == and !=,
    // fcomip for the ordered ones, which raise invalid on any NaN as GCC's
    // -fsignaling-nans code does; the differential test pins what the
    // hardware build does).
    friend bool operator==(const SoftX87& a, const SoftX87& b);
    friend bool operator!=(const SoftX87& a, const SoftX87& b);
    friend bool operator<(const SoftX87& a, const SoftX87& b);
    friend bool operator<=(const SoftX87& a, const SoftX87& b);
    friend bool operator>(const SoftX87& a, const SoftX87& b);
    friend bool operator>=(const SoftX87& a, const SoftX87& b);

private:
    // fld m64: the double's value, normalised (a subnormal double is a
    // normal extended value); a NaN keeps its payload, quieted.
    static constexpr SoftX87 fromDouble(double d) {
#if defined(__cpp_lib_bit_cast)
        const uint64_t bits = std::bit_cast<uint64_t>(d);
#else
        // The same, where the library lacks it (emscripten's).
        const uint64_t bits = __builtin_bit_cast(uint64_t, d);
#endif
        const bool sign = (bits >> 63) != 0;
        const int e = static_cast<int>((bits >> 52) & 0x7ff);
        const uint64_t f = bits & 0xfffffffffffffULL;
        const uint16_t s = sign ? 0x8000 : 0;
        if (e == 0x7ff) {
            if (f == 0) return fromBits(static_cast<uint16_t>(s | 0x7fff), 0x8000000000000000ULL);
            // fld m64 quiets a signalling NaN and raises invalid.
            if ((f & (1ULL << 51)) == 0) softfp::raise(softfp::kInvalid);
            return fromBits(static_cast<uint16_t>(s | 0x7fff), 0xC000000000000000ULL | (f << 11));
        }
        if (e == 0) {
            if (f == 0) return fromBits(s, 0);
            const int z = std::countl_zero(f);
            return fromBits(static_cast<uint16_t>(s | (15372 - z)), f << z);
        }
        return fromBits(static_cast<uint16_t>(s | (e - 1023 + 16383)), 0x8000000000000000ULL | (f << 11));
    }
    // fild: exact; zero is +0.
    static constexpr SoftX87 fromMagnitude(bool sign, uint64_t v) {
        if (v == 0) return SoftX87();
        const int z = std::countl_zero(v);
        return fromBits(static_cast<uint16_t>((sign ? 0x8000 : 0) | (16383 + 63 - z)), v << z);
    }
    static constexpr SoftX87 fromSigned(int64_t i) {
        return i < 0 ? fromMagnitude(true, 0 - static_cast<uint64_t>(i))
                     : fromMagnitude(false, static_cast<uint64_t>(i));
    }

    uint64_t m_ = 0;
    uint16_t se_ = 0;
};

// The functions the engine uses, each as glibc computes it on x86-64 for
// long double (sqrtl and fabsl are the x87's fsqrt and fabs; hypot is glibc
// 2.36's hypotl step for step), except floor, ceil and trunc, which are
// frndint as GCC inlines them (raising inexact when a fraction is dropped).
SoftX87 sqrt(const SoftX87& a);
SoftX87 fabs(const SoftX87& a);
SoftX87 hypot(const SoftX87& a, const SoftX87& b);
SoftX87 copysign(const SoftX87& a, const SoftX87& b);
SoftX87 floor(const SoftX87& a);
SoftX87 ceil(const SoftX87& a);
SoftX87 trunc(const SoftX87& a);
long lround(const SoftX87& a);
bool isfinite(const SoftX87& a);
bool isinf(const SoftX87& a);
bool isnan(const SoftX87& a);
bool signbit(const SoftX87& a);

// strtold in the C locale: the decimal (and hexadecimal) forms, "inf",
// "infinity" and "nan" in any case, correctly rounded to nearest even, with
// overflow to infinity and ERANGE behaviour as glibc's (the flags raised as
// glibc raises them). *end is set as strtold sets it. (A hexadecimal input
// with a denormal result is rounded twice, as glibc does it.)
SoftX87 strtoSoft(const char* text, const char** end);

// snprintf(buf, size, "%.*Le", precision, x) and "%.*Lf" as glibc prints
// them: the exact value correctly rounded to the digits (ties to even in the
// default rounding mode). Return the length as snprintf does.
int formatE(char* buf, size_t size, int precision, const SoftX87& x);
int formatF(char* buf, size_t size, int precision, const SoftX87& x);

}  // namespace honegumi
