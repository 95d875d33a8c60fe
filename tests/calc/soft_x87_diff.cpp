// The hardware side runs in functions the compiler may neither inline nor
// analyse across calls, with the status flags cleared before the operands
// are read and tested after the result is stored (asm statements with a
// memory clobber), as the engine's src/calc/fpguard.cpp does it.
#include "soft_x87_diff.h"

#if defined(__x86_64__)

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "soft_x87.h"

#if defined(__clang__)
#define SOFTDIFF_BARRIER __attribute__((noinline, optnone))
#else
#define SOFTDIFF_BARRIER __attribute__((noipa))
#endif

namespace honegumi {
namespace softdiff {

namespace {

constexpr int kFlagMask = softfp::kAll;

inline void hwClear() {
    __asm__ __volatile__("fnclex" ::: "memory");
    unsigned mxcsr;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr)::"memory");
    mxcsr &= ~0x3fu;
    __asm__ __volatile__("ldmxcsr %0" ::"m"(mxcsr) : "memory");
}
inline int hwFlags() {
    unsigned short status;
    __asm__ __volatile__("fnstsw %0" : "=am"(status)::"memory");
    unsigned mxcsr = 0;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr)::"memory");
    return static_cast<int>(status | mxcsr) & kFlagMask;
}

// The hardware operations.
SOFTDIFF_BARRIER int hwBinary(int op, const long double* a, const long double* b, long double* r) {
    hwClear();
    switch (op) {
    case 0:
        *r = *a + *b;
        break;
    case 1:
        *r = *a - *b;
        break;
    case 2:
        *r = *a * *b;
        break;
    case 3:
        *r = *a / *b;
        break;
    default:
        *r = std::hypot(*a, *b);
        break;
    }
    return hwFlags();
}
// floorl, ceill and truncl as GCC inlines them (frndint under a changed
// rounding control); Clang calls glibc's, which raise no inexact.
inline long double roundWith(long double x, unsigned short mode) {
    unsigned short cw, changed;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw));
    changed = static_cast<unsigned short>((cw & ~0x0c00) | mode);
    __asm__ __volatile__("fldcw %0" ::"m"(changed));
    __asm__ __volatile__("frndint" : "+t"(x));
    __asm__ __volatile__("fldcw %0" ::"m"(cw));
    return x;
}
SOFTDIFF_BARRIER int hwUnary(int op, const long double* a, long double* r) {
    hwClear();
    switch (op) {
    case 0:
        *r = std::sqrt(*a);
        break;
    case 1:
        *r = roundWith(*a, 0x0400);
        break;
    case 2:
        *r = roundWith(*a, 0x0800);
        break;
    default:
        *r = roundWith(*a, 0x0c00);
        break;
    }
    return hwFlags();
}
SOFTDIFF_BARRIER int hwCompare(int op, const long double* a, const long double* b, bool* r) {
    hwClear();
    switch (op) {
    case 0:
        *r = *a == *b;
        break;
    case 1:
        *r = *a != *b;
        break;
    case 2:
        *r = *a < *b;
        break;
    case 3:
        *r = *a <= *b;
        break;
    case 4:
        *r = *a > *b;
        break;
    default:
        *r = *a >= *b;
        break;
    }
    return hwFlags();
}
SOFTDIFF_BARRIER int hwFromDouble(const double* d, long double* r) {
    hwClear();
    *r = *d;
    return hwFlags();
}
SOFTDIFF_BARRIER int hwFromInt(int kind, const int64_t* i, long double* r) {
    hwClear();
    switch (kind) {
    case 0:
        *r = static_cast<int>(*i);
        break;
    case 1:
        *r = static_cast<long>(*i);
        break;
    case 2:
        *r = static_cast<unsigned>(*i);
        break;
    default:
        *r = static_cast<unsigned long>(*i);
        break;
    }
    return hwFlags();
}
SOFTDIFF_BARRIER int hwToDouble(const long double* a, double* r) {
    hwClear();
    *r = static_cast<double>(*a);
    return hwFlags();
}
SOFTDIFF_BARRIER int hwToFloat(const long double* a, float* r) {
    hwClear();
    *r = static_cast<float>(*a);
    return hwFlags();
}
SOFTDIFF_BARRIER int hwToInteger(int kind, const long double* a, uint64_t* r) {
    hwClear();
    switch (kind) {
    case 0:
        *r = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int>(*a)));
        break;
    case 1:
        *r = static_cast<uint64_t>(static_cast<long>(*a));
        break;
    case 2:
        *r = static_cast<unsigned>(*a);
        break;
    case 3:
        *r = static_cast<unsigned long>(*a);
        break;
    case 4:
        *r = static_cast<bool>(*a);
        break;
    default:
        *r = static_cast<uint64_t>(std::lround(*a));
        break;
    }
    return hwFlags();
}
SOFTDIFF_BARRIER int hwParse(const char* text, long double* r, const char** end, int* err) {
    hwClear();
    errno = 0;
    char* e = nullptr;
    *r = std::strtold(text, &e);
    *end = e;
    *err = errno;
    return hwFlags();
}

// xoshiro256** seeded by splitmix64.
class Rng {
public:
    explicit Rng(uint64_t seed) {
        for (uint64_t& w : s_) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
    }
    uint64_t next() {
        const uint64_t r = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return r;
    }
    uint64_t below(uint64_t n) { return next() % n; }
    int range(int lo, int hi) { return lo + static_cast<int>(below(static_cast<uint64_t>(hi - lo + 1))); }
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

struct Bits {
    uint16_t se;
    uint64_t m;
};

long double toHw(Bits b) {
    long double r = 0;
    std::memcpy(&r, &b.m, 8);
    std::memcpy(reinterpret_cast<char*>(&r) + 8, &b.se, 2);
    return r;
}
Bits ofHw(long double r) {
    Bits b;
    std::memcpy(&b.m, &r, 8);
    std::memcpy(&b.se, reinterpret_cast<char*>(&r) + 8, 2);
    return b;
}
SoftX87 toSoft(Bits b) { return SoftX87::fromBits(b.se, b.m); }
Bits ofSoft(const SoftX87& x) { return Bits{x.signExponent(), x.significand()}; }

uint16_t withSign(Rng& r, int exp) { return static_cast<uint16_t>((r.chance(50) ? 0x8000 : 0) | exp); }

// A significand with few bits, all ones, random, or ending in a tie pattern.
uint64_t significand(Rng& r) {
    switch (r.below(6)) {
    case 0: {
        uint64_t m = 0x8000000000000000ULL;
        const int n = r.range(0, 4);
        for (int i = 0; i < n; ++i) m |= 1ULL << r.below(63);
        return m;
    }
    case 1:
        return ~0ULL << r.below(8);
    case 2:
        return (r.next() | 0x8000000000000000ULL) & (~0ULL << r.range(0, 63));
    default:
        return r.next() | 0x8000000000000000ULL;
    }
}

// A random operand from the edge classes.
Bits operand(Rng& r) {
    const uint64_t c = r.below(100);
    if (c < 30) return {withSign(r, 16383 + r.range(-70, 70)), significand(r)};  // ordinary magnitudes
    if (c < 40) return {withSign(r, r.range(1, 0x7ffe)), significand(r)};        // any normal
    if (c < 46) {                                                                // denormals
        const uint64_t m = (r.next() >> r.range(1, 63));
        return {withSign(r, 0), m == 0 ? 1 : m};
    }
    if (c < 51) return {withSign(r, 0x7ffe - r.range(0, 70)), significand(r)};  // near overflow
    if (c < 56) return {withSign(r, r.range(1, 70)), significand(r)};           // near underflow
    if (c < 59) return {withSign(r, 0), 0};                                     // zeros
    if (c < 62) return {withSign(r, 0x7fff), 0x8000000000000000ULL};            // infinities
    if (c < 65) {                                                               // quiet NaNs
        const uint64_t m = 0xC000000000000000ULL | (r.chance(50) ? 0 : (r.next() >> r.range(2, 63)));
        return {withSign(r, 0x7fff), m};
    }
    if (c < 67) {  // signalling NaNs
        uint64_t m = 0x8000000000000000ULL | (r.next() >> r.range(2, 63));
        if (m == 0x8000000000000000ULL) m |= 1;
        return {withSign(r, 0x7fff), m};
    }
    if (c < 77) {  // integers
        const long double v = static_cast<long double>(static_cast<int64_t>(r.next() >> r.range(1, 63)));
        const Bits b = ofHw(r.chance(50) ? -v : v);
        return b;
    }
    if (c < 87) {  // doubles, subnormal ones too
        uint64_t bits = r.next();
        if (r.chance(30)) bits &= 0x800fffffffffffffULL;
        if (r.chance(20)) bits = (bits & 0x800fffffffffffffULL) | (static_cast<uint64_t>(r.range(1, 60)) << 52);
        double d;
        std::memcpy(&d, &bits, 8);
        if (std::isnan(d)) d = 1.5;
        return ofHw(static_cast<long double>(d));
    }
    if (c < 89) {  // unsupported encodings and pseudo-denormals
        switch (r.below(3)) {
        case 0:
            return {withSign(r, r.range(1, 0x7ffe)), r.next() >> 1};  // unnormal
        case 1:
            return {withSign(r, 0x7fff), r.next() >> 1};  // pseudo-NaN or pseudo-infinity
        default:
            return {withSign(r, 0), r.next() | 0x8000000000000000ULL};  // pseudo-denormal
        }
    }
    // a small odd integer scaled: few bits and exact products.
    return {withSign(r, 16383 + r.range(-16000, 16000)), (r.next() | 1) << r.range(30, 63) | 0x8000000000000000ULL};
}

bool isFiniteNonzero(Bits b) {
    const int e = b.se & 0x7fff;
    return e != 0x7fff && (e != 0 || b.m != 0) && (e == 0 || (b.m >> 63));
}

// A second operand related to the first: close exponent (cancellation,
// alignment shifts), exact ties for + and *, or simply random.
Bits partner(Rng& r, Bits a, int op) {
    const uint64_t c = r.below(100);
    if (!isFiniteNonzero(a) || c < 40) return operand(r);
    const int ea = a.se & 0x7fff;
    if (c < 55) {
        // Nearby exponent, random significand.
        const int e = ea + r.range(-70, 70);
        if (e >= 1 && e <= 0x7ffe) return {withSign(r, e), significand(r)};
        return operand(r);
    }
    if (c < 70 && (op == 0 || op == 1)) {
        // Half an ulp of a (exactly, or with a sticky bit): a tie at 64 bits.
        const int e = ea - 64 + r.range(-1, 1);
        if (e >= 1) {
            uint64_t m = 0x8000000000000000ULL;
            if (r.chance(30)) m |= 1ULL << r.below(63);
            return {static_cast<uint16_t>(((a.se & 0x8000) ^ (r.chance(50) ? 0x8000 : 0)) | e), m};
        }
        return operand(r);
    }
    if (c < 80 && op == 2) {
        // Products of a 33-bit and a 32-bit odd significand: 64 or 65 bits,
        // the latter an exact tie. Exponents anywhere, also into denormals.
        return {withSign(r, r.range(1, 0x7ffe)), ((r.next() | 1) << 32) | 0x8000000000000000ULL};
    }
    if (c < 90) return {static_cast<uint16_t>(a.se ^ (r.chance(50) ? 0x8000 : 0)), a.m ^ (r.next() >> r.range(40, 63))};
    return a;
}

std::string hex(Bits b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04x:%016llx", b.se, static_cast<unsigned long long>(b.m));
    return buf;
}
std::string flagText(int f) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x", f);
    return buf;
}

struct Checker {
    Outcome out;
    void note(bool ok, const std::string& what) {
        ++out.count;
        if (ok) return;
        if (out.mismatches == 0) out.first = what;
        ++out.mismatches;
    }
};

void runBinary(Op op, Rng& r, uint64_t count, Checker& ck) {
    const int code = op == Op::Add ? 0 : op == Op::Sub ? 1 : op == Op::Mul ? 2 : op == Op::Div ? 3 : 4;
    for (uint64_t i = 0; i < count; ++i) {
        Bits a = operand(r);
        Bits b = partner(r, a, code);
        if (code == 2 && r.chance(15) && (a.se & 0x7fff) != 0x7fff) {
            // A 33-bit odd significand: with partner()'s 32-bit odd one the
            // product has 64 or 65 bits, the latter an exact tie.
            a.m = ((r.next() >> 31) | 1) << 31 | 0x8000000000000000ULL;
        }
        if (code == 4) {
            // hypot: mostly the engine's range 1e-300..1e300.
            if (r.chance(70)) {
                a = {withSign(r, 16383 + r.range(-997, 997)), significand(r)};
                b = r.chance(30) ? Bits{withSign(r, (a.se & 0x7fff) + r.range(-40, 40)), significand(r)}
                                 : Bits{withSign(r, 16383 + r.range(-997, 997)), significand(r)};
            }
        }
        const long double ha = toHw(a), hb = toHw(b);
        long double hr;
        const int hf = hwBinary(code, &ha, &hb, &hr);
        softfp::clear();
        SoftX87 sr;
        const SoftX87 sa = toSoft(a), sb = toSoft(b);
        switch (code) {
        case 0:
            sr = sa + sb;
            break;
        case 1:
            sr = sa - sb;
            break;
        case 2:
            sr = sa * sb;
            break;
        case 3:
            sr = sa / sb;
            break;
        default:
            sr = hypot(sa, sb);
            break;
        }
        const int sf = softfp::flags();
        const Bits hb2 = ofHw(hr), sb2 = ofSoft(sr);
        const bool ok = hb2.se == sb2.se && hb2.m == sb2.m && hf == sf;
        if (!ok)
            ck.note(false, std::string(opName(op)) + " " + hex(a) + " " + hex(b) + ": hardware " + hex(hb2) +
                               " flags " + flagText(hf) + ", soft " + hex(sb2) + " flags " + flagText(sf));
        else
            ck.note(true, "");
    }
}

void runUnary(Op op, Rng& r, uint64_t count, Checker& ck) {
    const int code = op == Op::Sqrt ? 0 : op == Op::Floor ? 1 : op == Op::Ceil ? 2 : 3;
    for (uint64_t i = 0; i < count; ++i) {
        Bits a = operand(r);
        if (code != 0 && r.chance(40)) {
            // Near integers and halves.
            const long double base = static_cast<long double>(static_cast<int64_t>(r.next() >> r.range(1, 63)));
            const long double frac = r.chance(50) ? 0.5L : static_cast<long double>(r.range(-3, 3)) / 4;
            a = ofHw((r.chance(50) ? -1 : 1) * (base + frac));
        }
        const long double ha = toHw(a);
        long double hr;
        const int hf = hwUnary(code, &ha, &hr);
        softfp::clear();
        const SoftX87 sa = toSoft(a);
        const SoftX87 sr = code == 0 ? sqrt(sa) : code == 1 ? floor(sa) : code == 2 ? ceil(sa) : trunc(sa);
        const int sf = softfp::flags();
        const Bits h = ofHw(hr), s = ofSoft(sr);
        const bool ok = h.se == s.se && h.m == s.m && hf == sf;
        ck.note(ok, ok ? std::string()
                       : std::string(opName(op)) + " " + hex(a) + ": hardware " + hex(h) + " flags " + flagText(hf) +
                             ", soft " + hex(s) + " flags " + flagText(sf));
    }
}

void runCompare(Op op, Rng& r, uint64_t count, Checker& ck) {
    const int code = static_cast<int>(op) - static_cast<int>(Op::Eq);
    for (uint64_t i = 0; i < count; ++i) {
        const Bits a = operand(r);
        Bits b = r.chance(25) ? a : partner(r, a, 5);
        if (r.chance(5)) b = {static_cast<uint16_t>(a.se ^ 0x8000), a.m};
        const long double ha = toHw(a), hb = toHw(b);
        bool hr = false;
        const int hf = hwCompare(code, &ha, &hb, &hr);
        softfp::clear();
        const SoftX87 sa = toSoft(a), sb = toSoft(b);
        bool sr = false;
        switch (code) {
        case 0:
            sr = sa == sb;
            break;
        case 1:
            sr = sa != sb;
            break;
        case 2:
            sr = sa < sb;
            break;
        case 3:
            sr = sa <= sb;
            break;
        case 4:
            sr = sa > sb;
            break;
        default:
            sr = sa >= sb;
            break;
        }
        const int sf = softfp::flags();
        const bool ok = hr == sr && hf == sf;
        ck.note(ok, ok ? std::string()
                       : std::string(opName(op)) + " " + hex(a) + " " + hex(b) + ": hardware " + std::to_string(hr) +
                             " flags " + flagText(hf) + ", soft " + std::to_string(sr) + " flags " + flagText(sf));
    }
}

void runFromDouble(Rng& r, uint64_t count, Checker& ck) {
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t bits = r.next();
        switch (r.below(5)) {
        case 0:
            bits &= 0x800fffffffffffffULL;  // subnormals and zeros
            if (r.chance(20)) bits &= 0x8000000000000000ULL;
            break;
        case 1:
            bits |= 0x7ff0000000000000ULL;  // NaNs (quiet, signalling), infinities
            if (r.chance(20)) bits &= 0xfff0000000000000ULL;
            break;
        default:
            break;
        }
        double d;
        std::memcpy(&d, &bits, 8);
        long double hr;
        const int hf = hwFromDouble(&d, &hr);
        softfp::clear();
        const SoftX87 sr(d);
        const int sf = softfp::flags();
        const Bits h = ofHw(hr), s = ofSoft(sr);
        const bool ok = h.se == s.se && h.m == s.m && hf == sf;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(bits));
        ck.note(ok, ok ? std::string()
                       : std::string("fromDouble ") + buf + ": hardware " + hex(h) + " flags " + flagText(hf) +
                             ", soft " + hex(s) + " flags " + flagText(sf));
    }
}

void runFromInt(Rng& r, uint64_t count, Checker& ck) {
    for (uint64_t i = 0; i < count; ++i) {
        const int64_t v = static_cast<int64_t>(r.next() >> r.range(0, 63)) * (r.chance(50) ? -1 : 1);
        const int kind = r.range(0, 3);
        long double hr;
        const int hf = hwFromInt(kind, &v, &hr);
        softfp::clear();
        SoftX87 sr;
        switch (kind) {
        case 0:
            sr = SoftX87(static_cast<int>(v));
            break;
        case 1:
            sr = SoftX87(static_cast<long>(v));
            break;
        case 2:
            sr = SoftX87(static_cast<unsigned>(v));
            break;
        default:
            sr = SoftX87(static_cast<unsigned long>(v));
            break;
        }
        const int sf = softfp::flags();
        const Bits h = ofHw(hr), s = ofSoft(sr);
        const bool ok = h.se == s.se && h.m == s.m && hf == sf;
        ck.note(ok, ok ? std::string()
                       : "fromInt " + std::to_string(kind) + " " + std::to_string(v) + ": hardware " + hex(h) +
                             ", soft " + hex(s));
    }
}

// An operand for the narrowing conversions: around the target's ties,
// overflow and underflow bounds.
Bits narrowOperand(Rng& r, bool toFloat) {
    const int bias = toFloat ? 127 : 1023;
    const int fracBits = toFloat ? 23 : 52;
    const uint64_t c = r.below(10);
    if (c < 3) return operand(r);
    int e;
    if (c < 5)
        e = 16383 + r.range(-bias - fracBits - 3, -bias + 3);  // the target's subnormals
    else if (c < 7)
        e = 16383 + r.range(bias - 3, bias + 2);  // its overflow bound
    else
        e = 16383 + r.range(-bias, bias);
    uint64_t m = significand(r);
    if (r.chance(50)) {
        // The bits below the target's precision: a tie, just below or above.
        const int drop = 63 - fracBits;
        m &= ~0ULL << drop;
        const uint64_t half = 1ULL << (drop - 1);
        const uint64_t k = r.below(4);
        if (k == 0) m |= half;
        if (k == 1) m |= half - 1;
        if (k == 2) m |= half + 1;
    }
    return {withSign(r, e), m};
}

void runToBinary(Op op, Rng& r, uint64_t count, Checker& ck) {
    const bool toFloat = op == Op::ToFloat;
    for (uint64_t i = 0; i < count; ++i) {
        const Bits a = narrowOperand(r, toFloat);
        const long double ha = toHw(a);
        uint64_t hbits = 0, sbits = 0;
        int hf = 0;
        softfp::clear();
        if (toFloat) {
            float hr;
            hf = hwToFloat(&ha, &hr);
            const float sr = static_cast<float>(toSoft(a));
            uint32_t x = 0, y = 0;
            std::memcpy(&x, &hr, 4);
            std::memcpy(&y, &sr, 4);
            hbits = x;
            sbits = y;
        } else {
            double hr;
            hf = hwToDouble(&ha, &hr);
            const double sr = static_cast<double>(toSoft(a));
            std::memcpy(&hbits, &hr, 8);
            std::memcpy(&sbits, &sr, 8);
        }
        const int sf = softfp::flags();
        const bool ok = hbits == sbits && hf == sf;
        char buf[96];
        std::snprintf(buf, sizeof buf, ": hardware %016llx flags %02x, soft %016llx flags %02x",
                      static_cast<unsigned long long>(hbits), hf, static_cast<unsigned long long>(sbits), sf);
        ck.note(ok, ok ? std::string() : std::string(opName(op)) + " " + hex(a) + buf);
    }
}

Bits integerOperand(Rng& r) {
    const uint64_t c = r.below(10);
    if (c < 3) return operand(r);
    // Magnitudes around 2^31, 2^32, 2^63 and 2^64, and small ones, with
    // fractions.
    static const int kExps[] = {0, 1, 5, 30, 31, 32, 33, 62, 63, 64, 65};
    const int e = kExps[r.below(sizeof kExps / sizeof kExps[0])] + r.range(-1, 0);
    uint64_t m = significand(r);
    if (r.chance(30)) m = 0x8000000000000000ULL;
    if (r.chance(20)) m = ~0ULL;
    return {withSign(r, 16383 + e), m};
}

void runToInteger(Op op, Rng& r, uint64_t count, Checker& ck) {
    const int kind = op == Op::ToInt            ? 0
                     : op == Op::ToLong         ? 1
                     : op == Op::ToUnsigned     ? 2
                     : op == Op::ToUnsignedLong ? 3
                     : op == Op::ToBool         ? 4
                                                : 5;
    for (uint64_t i = 0; i < count; ++i) {
        Bits a = integerOperand(r);
        if (kind == 5 && r.chance(30)) {
            const long double base = static_cast<long double>(static_cast<int64_t>(r.next() >> r.range(1, 63)));
            a = ofHw((r.chance(50) ? -1 : 1) * (base + 0.5L));
        }
        const long double ha = toHw(a);
        uint64_t hr = 0;
        const int hf = hwToInteger(kind, &ha, &hr);
        softfp::clear();
        const SoftX87 sa = toSoft(a);
        uint64_t sr = 0;
        switch (kind) {
        case 0:
            sr = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int>(sa)));
            break;
        case 1:
            sr = static_cast<uint64_t>(static_cast<long>(sa));
            break;
        case 2:
            sr = static_cast<unsigned>(sa);
            break;
        case 3:
            sr = static_cast<unsigned long>(sa);
            break;
        case 4:
            sr = static_cast<bool>(sa);
            break;
        default:
            sr = static_cast<uint64_t>(lround(sa));
            break;
        }
        const int sf = softfp::flags();
        const bool ok = hr == sr && hf == sf;
        char buf[96];
        std::snprintf(buf, sizeof buf, ": hardware %016llx flags %02x, soft %016llx flags %02x",
                      static_cast<unsigned long long>(hr), hf, static_cast<unsigned long long>(sr), sf);
        ck.note(ok, ok ? std::string() : std::string(opName(op)) + " " + hex(a) + buf);
    }
}

// Decimal strings of the forms the engine meets, and the edges of the parse.
std::string decimalText(Rng& r) {
    std::string s;
    const uint64_t c = r.below(100);
    if (c < 2) {
        static const char* kWords[] = {"inf",
                                       "-inf",
                                       "Infinity",
                                       "INF",
                                       "nan",
                                       "-nan",
                                       "NaN",
                                       "infinit",
                                       "nan(",
                                       "nanx",
                                       "in",
                                       "-",
                                       "+",
                                       ".",
                                       "",
                                       "e5",
                                       ".e1",
                                       "0x",
                                       "0x.",
                                       "1e",
                                       "1e+",
                                       "-.5e-",
                                       " 7",
                                       "\t-3",
                                       "nan(123)",
                                       "-nan(0x1f)",
                                       "nan()",
                                       "nan(0)",
                                       "nan(abc_1)",
                                       "nan(077)",
                                       "nan(0x)",
                                       "nan(0xc000000000000000)",
                                       "nan(99999999999999999999)",
                                       "nan(1 )",
                                       "0x1p-16446",
                                       "0x1p-16445",
                                       "0x1.fffffffffffffffep16383",
                                       "0x1.ffffffffffffffffp16383",
                                       "1.18973149535723176502e4932",
                                       "1.18973149535723176508e4932",
                                       "3.6451995318824746025e-4951",
                                       "1.8225997659412373012e-4951",
                                       "1.8225997659412373013e-4951"};
        return kWords[r.below(sizeof kWords / sizeof kWords[0])];
    }
    if (c < 6) {
        // Hexadecimal.
        s = r.chance(50) ? "0x" : "-0X";
        const int n = r.range(1, 20);
        for (int i = 0; i < n; ++i) s.push_back("0123456789abcdefABCDEF"[r.below(22)]);
        if (r.chance(50)) s.insert(s.size() - static_cast<size_t>(r.range(0, n - 1)), ".");
        if (r.chance(40))  // denormal results, where glibc rounds twice
            s += "p" + std::to_string(r.range(-16515, -16375) - 4 * (n / 2));
        else if (r.chance(70))
            s += "p" + std::to_string(r.range(-16500, 16500));
        return s;
    }
    if (c < 16) {
        // A 65- or 66-bit integer: a tie (odd, 65 bits) or next to one.
        uint64_t hi = r.below(2) + 1;  // bit 64 (and 65)
        const uint64_t lo = r.next() | (c < 11 ? 1 : 0);
        unsigned __int128 v = (static_cast<unsigned __int128>(hi) << 64) | lo;
        std::string d;
        while (v) {
            d.insert(d.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
            v /= 10;
        }
        if (r.chance(30)) d += ".000";
        return (r.chance(50) ? "-" : "") + d;
    }
    if (r.chance(50)) s.push_back(r.chance(50) ? '-' : '+');
    const int digits = r.range(1, c < 90 ? 20 : 40);
    const int leadZeros = r.chance(20) ? r.range(1, 5) : 0;
    std::string d(static_cast<size_t>(leadZeros), '0');
    for (int i = 0; i < digits; ++i) d.push_back(static_cast<char>('0' + r.below(10)));
    if (r.chance(20)) d.back() = '5';
    if (r.chance(60)) {
        const size_t at = static_cast<size_t>(r.range(0, static_cast<int>(d.size())));
        d.insert(at, ".");
    }
    s += d;
    if (r.chance(60)) {
        s.push_back(r.chance(50) ? 'e' : 'E');
        // Mostly the engine's magnitudes; a few at the ends of the range
        // (overflow, subnormals, underflow to zero).
        int e;
        const uint64_t k = r.below(100);
        if (k < 70)
            e = r.range(-30, 30);
        else if (k < 96)
            e = r.range(-350, 350);
        else if (k < 98)
            e = r.range(4900, 4960) * (r.chance(50) ? -1 : 1);
        else
            e = r.range(-5000, 5000);
        if (e >= 0 && r.chance(30)) s.push_back('+');
        s += std::to_string(e);
    }
    if (r.chance(10)) s += r.chance(50) ? " " : "x";
    return s;
}

void runParse(Rng& r, uint64_t count, Checker& ck) {
    for (uint64_t i = 0; i < count; ++i) {
        const std::string text = decimalText(r);
        long double hr;
        const char* hend = nullptr;
        int herr = 0;
        const int hf = hwParse(text.c_str(), &hr, &hend, &herr);
        softfp::clear();
        errno = 0;
        const char* send = nullptr;
        const SoftX87 sr = strtoSoft(text.c_str(), &send);
        const int serr = errno;
        const int sf = softfp::flags();
        const Bits h = ofHw(hr), s = ofSoft(sr);
        const bool ok = h.se == s.se && h.m == s.m && hf == sf && hend == send && herr == serr;
        ck.note(ok, ok ? std::string()
                       : "parse \"" + text + "\": hardware " + hex(h) + " flags " + flagText(hf) + " end " +
                             std::to_string(hend - text.c_str()) + " errno " + std::to_string(herr) + ", soft " +
                             hex(s) + " flags " + flagText(sf) + " end " + std::to_string(send - text.c_str()) +
                             " errno " + std::to_string(serr));
    }
}

Bits formatOperand(Rng& r, bool fixed) {
    const uint64_t c = r.below(10);
    if (c < 2) {
        // Integers and halves with a tie at the printed digit.
        uint64_t v = r.next() >> r.range(1, 63);
        v = v - v % 10 + 5;
        const long double x = fixed ? static_cast<long double>(v >> 1) + 0.5L : static_cast<long double>(v);
        return ofHw(r.chance(50) ? -x : x);
    }
    Bits b = operand(r);
    // Mostly magnitudes of the double range (the engine's), few beyond:
    // their exact expansions run to thousands of digits.
    const int be = b.se & 0x7fff;
    if (be != 0x7fff && (be > 16383 + 1100 || be < 16383 - 1100) && r.chance(98))
        b.se = static_cast<uint16_t>((b.se & 0x8000) | (16383 + r.range(-1100, 1100)));
    if (fixed && (b.se & 0x7fff) > 16383 + 100 && (b.se & 0x7fff) != 0x7fff && r.chance(95))
        b.se = static_cast<uint16_t>((b.se & 0x8000) | (16383 + r.range(-80, 100)));
    const int e = b.se & 0x7fff;
    if (e != 0x7fff && e != 0 && !(b.m >> 63)) b.m |= 1ULL << 63;  // no unnormals: printf has no x87 rule for them
    if (e == 0 && (b.m >> 63)) b.m &= ~(1ULL << 63);
    if (e == 0x7fff && !(b.m >> 63)) b.m |= 1ULL << 63;
    return b;
}

void runFormat(Op op, Rng& r, uint64_t count, Checker& ck) {
    bool fixed = op == Op::FormatF0;
    int precision = op == Op::FormatE17 ? 17 : op == Op::FormatE3 ? 3 : 0;
    std::string hbuf(6000, '\0'), sbuf(6000, '\0');
    for (uint64_t i = 0; i < count; ++i) {
        if (op == Op::FormatAny) {
            fixed = r.chance(50);
            precision = r.range(0, 60);
        }
        const Bits a = formatOperand(r, fixed);
        const long double ha = toHw(a);
        const int hn = fixed ? std::snprintf(&hbuf[0], hbuf.size(), "%.*Lf", precision, ha)
                             : std::snprintf(&hbuf[0], hbuf.size(), "%.*Le", precision, ha);
        const int sn = fixed ? formatF(&sbuf[0], sbuf.size(), precision, toSoft(a))
                             : formatE(&sbuf[0], sbuf.size(), precision, toSoft(a));
        const bool ok = hn == sn && std::strcmp(hbuf.c_str(), sbuf.c_str()) == 0;
        ck.note(ok, ok ? std::string()
                       : std::string(opName(op)) + " " + std::to_string(precision) + " " + hex(a) + ": hardware \"" +
                             hbuf.c_str() + "\", soft \"" + sbuf.c_str() + "\"");
    }
}

}  // namespace

const char* opName(Op op) {
    static const char* kNames[] = {
        "add",      "sub",      "mul",    "div",        "sqrt",           "eq",        "ne",
        "lt",       "le",       "gt",     "ge",         "fromDouble",     "fromInt",   "toDouble",
        "toFloat",  "toInt",    "toLong", "toUnsigned", "toUnsignedLong", "toBool",    "floor",
        "ceil",     "trunc",    "lround", "hypot",      "parse",          "formatE17", "formatE3",
        "formatF0", "formatAny"};
    static_assert(sizeof kNames / sizeof kNames[0] == static_cast<size_t>(Op::Count), "a name per operation");
    return kNames[static_cast<int>(op)];
}

Outcome run(Op op, uint64_t seed, uint64_t count) {
    Rng r(seed * 0x100000001b3ULL + static_cast<uint64_t>(op));
    Checker ck;
    switch (op) {
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
    case Op::Hypot:
        runBinary(op, r, count, ck);
        break;
    case Op::Sqrt:
    case Op::Floor:
    case Op::Ceil:
    case Op::Trunc:
        runUnary(op, r, count, ck);
        break;
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Le:
    case Op::Gt:
    case Op::Ge:
        runCompare(op, r, count, ck);
        break;
    case Op::FromDouble:
        runFromDouble(r, count, ck);
        break;
    case Op::FromInt:
        runFromInt(r, count, ck);
        break;
    case Op::ToDouble:
    case Op::ToFloat:
        runToBinary(op, r, count, ck);
        break;
    case Op::ToInt:
    case Op::ToLong:
    case Op::ToUnsigned:
    case Op::ToUnsignedLong:
    case Op::ToBool:
    case Op::Lround:
        runToInteger(op, r, count, ck);
        break;
    case Op::Parse:
        runParse(r, count, ck);
        break;
    case Op::FormatE17:
    case Op::FormatE3:
    case Op::FormatF0:
    case Op::FormatAny:
        runFormat(op, r, count, ck);
        break;
    case Op::Count:
        break;
    }
    return ck.out;
}

}  // namespace softdiff
}  // namespace honegumi

#endif  // __x86_64__
