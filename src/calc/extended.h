// The engine's extended-precision type. On x86 it is the hardware's 80-bit
// long double; with HONEGUMI_SOFT_X87 (the build option of that name) it is
// SoftX87, the same format and roundings in software, for platforms without
// the x87 (WebAssembly) and for testing that the two agree bit for bit.
//
// The engine writes ext for every extended intermediate, HQ_X(literal) for a
// literal that must be read in extended precision (0.4, 1e-9: not a double),
// and the x-prefixed functions below for the library functions, so that both
// builds call the same computation.
#pragma once

#include <cmath>
#include <limits>

#if HONEGUMI_SOFT_X87
#include "soft_x87.h"
#include "soft_x87_literal.h"
#endif

namespace honegumi {

#if HONEGUMI_SOFT_X87

using ext = SoftX87;

// The literal's value, computed by the compiler (soft_x87_literal.h).
#define HQ_X(lit) (::honegumi::softliteral::literal(#lit))

inline ext xsqrt(const ext& a) { return sqrt(a); }
inline ext xfabs(const ext& a) { return fabs(a); }
inline ext xhypot(const ext& a, const ext& b) { return hypot(a, b); }
inline ext xcopysign(const ext& a, const ext& b) { return copysign(a, b); }
inline ext xfloor(const ext& a) { return floor(a); }
inline ext xceil(const ext& a) { return ceil(a); }
inline ext xtrunc(const ext& a) { return trunc(a); }
inline long xlround(const ext& a) { return lround(a); }
inline bool xisfinite(const ext& a) { return isfinite(a); }
inline bool xisinf(const ext& a) { return isinf(a); }
inline bool xisnan(const ext& a) { return isnan(a); }
inline bool xsignbit(const ext& a) { return signbit(a); }
inline ext xinfinity() { return SoftX87::fromBits(0x7fff, 0x8000000000000000ULL); }

#else

using ext = long double;

#define HQ_X(lit) (lit##L)

inline ext xsqrt(ext a) { return std::sqrt(a); }
inline ext xfabs(ext a) { return std::fabs(a); }
inline ext xhypot(ext a, ext b) { return std::hypot(a, b); }
inline ext xcopysign(ext a, ext b) { return std::copysign(a, b); }
inline ext xfloor(ext a) { return std::floor(a); }
inline ext xceil(ext a) { return std::ceil(a); }
inline ext xtrunc(ext a) { return std::trunc(a); }
inline long xlround(ext a) { return std::lround(a); }
inline bool xisfinite(ext a) { return std::isfinite(a); }
inline bool xisinf(ext a) { return std::isinf(a); }
inline bool xisnan(ext a) { return std::isnan(a); }
inline bool xsignbit(ext a) { return std::signbit(a); }
inline ext xinfinity() { return std::numeric_limits<long double>::infinity(); }

#endif

// A constant of type ext: constexpr in both builds, so constant-initialised
// (HQ_X and ext's conversions from double and the integers are constant
// expressions in the software build too): no constant is read before it is
// set, whichever translation unit's initialisation reads it.
#define HQ_XCONST constexpr

// The decade of x > 0 (finite): powl(10, floorl(log10l(x))) as glibc computes
// it on x86-64, for both builds alike and without the library's logarithm
// (decade.cpp). Below 1e-330 and from 1e10 on, the correctly rounded power of
// ten not above x instead.
ext xdecade(ext x);

// The same functions on float and double, as std's overloads of them, so that
// a call written with an x-function computes in the type of its operands
// whichever type they have.
inline float xsqrt(float a) { return std::sqrt(a); }
inline double xsqrt(double a) { return std::sqrt(a); }
inline float xfabs(float a) { return std::fabs(a); }
inline double xfabs(double a) { return std::fabs(a); }
inline float xhypot(float a, float b) { return std::hypot(a, b); }
inline double xhypot(double a, double b) { return std::hypot(a, b); }
inline float xcopysign(float a, float b) { return std::copysign(a, b); }
inline double xcopysign(double a, double b) { return std::copysign(a, b); }
inline float xfloor(float a) { return std::floor(a); }
inline double xfloor(double a) { return std::floor(a); }
inline float xceil(float a) { return std::ceil(a); }
inline double xceil(double a) { return std::ceil(a); }
inline float xtrunc(float a) { return std::trunc(a); }
inline double xtrunc(double a) { return std::trunc(a); }
inline long xlround(float a) { return std::lround(a); }
inline long xlround(double a) { return std::lround(a); }
inline bool xisfinite(float a) { return std::isfinite(a); }
inline bool xisfinite(double a) { return std::isfinite(a); }
inline bool xisinf(float a) { return std::isinf(a); }
inline bool xisinf(double a) { return std::isinf(a); }
inline bool xisnan(float a) { return std::isnan(a); }
inline bool xisnan(double a) { return std::isnan(a); }
inline bool xsignbit(float a) { return std::signbit(a); }
inline bool xsignbit(double a) { return std::signbit(a); }

}  // namespace honegumi
