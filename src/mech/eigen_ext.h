// Eigen over the engine's extended type. With the hardware long double Eigen
// needs nothing more; with the software type (HONEGUMI_SOFT_X87) it needs the
// type's traits, which here copy those Eigen gives long double (the same
// epsilon and working precision, so that the factorisations take the same
// pivots and thresholds), and abs, which Eigen finds beside the type. The
// other functions Eigen calls on a scalar (sqrt, isfinite, ...) are the
// type's own.
#pragma once

#include <Eigen/Core>

#include "extended.h"

#if HONEGUMI_SOFT_X87

namespace honegumi {
inline SoftX87 abs(const SoftX87& x) { return fabs(x); }
inline SoftX87 abs2(const SoftX87& x) { return x * x; }
inline const SoftX87& conj(const SoftX87& x) { return x; }
inline const SoftX87& real(const SoftX87& x) { return x; }
inline SoftX87 imag(const SoftX87&) { return SoftX87(); }
}  // namespace honegumi

namespace Eigen {
template <>
struct NumTraits<honegumi::SoftX87> : GenericNumTraits<honegumi::SoftX87> {
    using Real = honegumi::SoftX87;
    using NonInteger = honegumi::SoftX87;
    using Nested = honegumi::SoftX87;
    using Literal = honegumi::SoftX87;
    enum {
        IsComplex = 0,
        IsInteger = 0,
        IsSigned = 1,
        RequireInitialization = 1,
        ReadCost = 1,
        AddCost = 1,
        MulCost = 1,
    };
    // The values of std::numeric_limits<long double> and of Eigen's
    // NumTraits<long double> for the x87 format.
    static inline Real epsilon() { return Real::fromBits(0x3fff - 63, 0x8000000000000000ULL); }  // 2^-63
    static inline Real dummy_precision() { return HQ_X(1e-15); }
    static inline Real highest() { return Real::fromBits(0x7ffe, ~0ULL); }
    static inline Real lowest() { return Real::fromBits(0xfffe, ~0ULL); }
    static inline Real infinity() { return honegumi::xinfinity(); }
    static inline Real quiet_NaN() { return Real::fromBits(0x7fff, 0xc000000000000000ULL); }
    static inline int digits10() { return 18; }
    static inline int digits() { return 64; }
    static inline int min_exponent() { return -16381; }
    static inline int max_exponent() { return 16384; }
};
}  // namespace Eigen

#endif
