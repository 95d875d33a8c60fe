// The decimal conversions of the software x87 type: strtold's parse and the
// digits of printf's %Le and %Lf, both exact (big integers), both rounded to
// nearest even as glibc rounds them in the default rounding mode.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "soft_x87.h"
#include "soft_x87_impl.h"

namespace honegumi {

using namespace softx87;

namespace {

// A nonnegative integer in 32-bit limbs, least significant first.
class Big {
public:
    std::vector<uint32_t> limbs;

    Big() = default;
    explicit Big(uint64_t v) {
        while (v) {
            limbs.push_back(static_cast<uint32_t>(v));
            v >>= 32;
        }
    }
    bool isZero() const { return limbs.empty(); }
    void trim() {
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    }
    int bitLength() const {
        if (limbs.empty()) return 0;
        return static_cast<int>(limbs.size() - 1) * 32 + (32 - __builtin_clz(limbs.back()));
    }
    void mulAdd(uint32_t k, uint32_t add) {
        uint64_t carry = add;
        for (uint32_t& l : limbs) {
            const uint64_t p = static_cast<uint64_t>(l) * k + carry;
            l = static_cast<uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) limbs.push_back(static_cast<uint32_t>(carry));
    }
    void shiftLeft(int bits) {
        if (limbs.empty() || bits == 0) return;
        const int words = bits / 32, rest = bits % 32;
        if (rest) {
            uint32_t carry = 0;
            for (uint32_t& l : limbs) {
                const uint32_t n = (l << rest) | carry;
                carry = l >> (32 - rest);
                l = n;
            }
            if (carry) limbs.push_back(carry);
        }
        limbs.insert(limbs.begin(), static_cast<size_t>(words), 0u);
    }
    // Bit i (0 the lowest).
    bool bit(int i) const {
        const size_t w = static_cast<size_t>(i / 32);
        return w < limbs.size() && ((limbs[w] >> (i % 32)) & 1);
    }
    // Whether any bit below i is set.
    bool anyBelow(int i) const {
        const size_t w = static_cast<size_t>(i / 32);
        for (size_t j = 0; j < w && j < limbs.size(); ++j)
            if (limbs[j]) return true;
        if (w < limbs.size() && (limbs[w] & ((1u << (i % 32)) - 1))) return true;
        return false;
    }
    // The 64 bits from bit i upward.
    uint64_t bits64(int i) const {
        uint64_t r = 0;
        for (int b = 63; b >= 0; --b) r = (r << 1) | static_cast<uint64_t>(bit(i + b));
        return r;
    }
    // Divides by d (nonzero) in place; returns the remainder.
    uint32_t divSmall(uint32_t d) {
        uint64_t rem = 0;
        for (size_t j = limbs.size(); j-- > 0;) {
            const uint64_t cur = (rem << 32) | limbs[j];
            limbs[j] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        trim();
        return static_cast<uint32_t>(rem);
    }
};

void mulPow5(Big& b, int k) {
    // 5^27 < 2^63: 27 powers per pass over the limbs.
    while (k >= 27) {
        constexpr uint64_t kPow27 = 7450580596923828125ULL;
        u128 carry = 0;
        for (uint32_t& l : b.limbs) {
            const u128 p = static_cast<u128>(l) * kPow27 + carry;
            l = static_cast<uint32_t>(p);
            carry = p >> 32;
        }
        while (carry) {
            b.limbs.push_back(static_cast<uint32_t>(carry));
            carry >>= 32;
        }
        k -= 27;
    }
    while (k >= 13) {
        b.mulAdd(1220703125u, 0);  // 5^13
        k -= 13;
    }
    static const uint32_t kPow5[13] = {1,     5,      25,      125,     625,      3125,     15625,
                                       78125, 390625, 1953125, 9765625, 48828125, 244140625};
    if (k) b.mulAdd(kPow5[k], 0);
}

// q = floor(u / v), with whether the remainder is nonzero (Knuth's
// algorithm D on 32-bit limbs). v nonzero, trimmed.
Big divide(const Big& u, const Big& v, bool* remainder) {
    const size_t n = v.limbs.size();
    if (u.limbs.size() < n) {
        *remainder = !u.isZero();
        return Big();
    }
    if (n == 1) {
        Big q = u;
        *remainder = q.divSmall(v.limbs[0]) != 0;
        return q;
    }
    const int s = __builtin_clz(v.limbs.back());
    Big vn = v, un = u;
    vn.shiftLeft(s);
    un.shiftLeft(s);
    if (un.limbs.size() == u.limbs.size()) un.limbs.push_back(0);
    const size_t m = u.limbs.size() - n;
    Big q;
    q.limbs.assign(m + 1, 0);
    const uint64_t b = 1ULL << 32;
    for (size_t j = m + 1; j-- > 0;) {
        const uint64_t num = (static_cast<uint64_t>(un.limbs[j + n]) << 32) | un.limbs[j + n - 1];
        uint64_t qhat = num / vn.limbs[n - 1];
        uint64_t rhat = num % vn.limbs[n - 1];
        while (qhat >= b || qhat * vn.limbs[n - 2] > ((rhat << 32) | un.limbs[j + n - 2])) {
            --qhat;
            rhat += vn.limbs[n - 1];
            if (rhat >= b) break;
        }
        int64_t borrow = 0;
        uint64_t carry = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t p = qhat * vn.limbs[i] + carry;
            carry = p >> 32;
            const int64_t t = static_cast<int64_t>(un.limbs[i + j]) - borrow - static_cast<int64_t>(p & 0xffffffffu);
            un.limbs[i + j] = static_cast<uint32_t>(t);
            borrow = t < 0 ? 1 : 0;
        }
        const int64_t t = static_cast<int64_t>(un.limbs[j + n]) - borrow - static_cast<int64_t>(carry);
        un.limbs[j + n] = static_cast<uint32_t>(t);
        if (t < 0) {
            --qhat;
            uint64_t c = 0;
            for (size_t i = 0; i < n; ++i) {
                const uint64_t sum = static_cast<uint64_t>(un.limbs[i + j]) + vn.limbs[i] + c;
                un.limbs[i + j] = static_cast<uint32_t>(sum);
                c = sum >> 32;
            }
            un.limbs[j + n] = static_cast<uint32_t>(un.limbs[j + n] + c);
        }
        q.limbs[j] = static_cast<uint32_t>(qhat);
    }
    q.trim();
    un.trim();
    *remainder = !un.isZero();
    return q;
}

// x = big * 2^shift (+ sticky below) rounded into the x87 format.
SoftX87 roundBig(bool sign, const Big& x, int binExp, bool sticky) {
    const int len = x.bitLength();
    // value = x * 2^binExp; the top bit is bit len-1.
    const int exp = len - 1 + binExp + kBias;
    uint64_t hi = 0, lo = 0;
    if (len >= 128) {
        hi = x.bits64(len - 64);
        lo = x.bits64(len - 128);
        if (sticky || x.anyBelow(len - 128)) lo |= 1;
    } else {
        Big t = x;
        t.shiftLeft(128 - len);
        hi = t.bits64(64);
        lo = t.bits64(0);
        if (sticky) lo |= 1;
    }
    return roundPack(sign, exp, hi, lo);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool startsWithNoCase(const char* s, const char* word) {
    for (; *word; ++s, ++word)
        if (lower(*s) != *word) return false;
    return true;
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads [eE|pP][+-]digits after p; returns the new position (p itself when
// there is no well-formed exponent) and the value, clamped.
const char* readExponent(const char* p, char marker, long* value) {
    *value = 0;
    if (lower(*p) != marker) return p;
    const char* q = p + 1;
    bool neg = false;
    if (*q == '+' || *q == '-') neg = *q++ == '-';
    if (*q < '0' || *q > '9') return p;
    long v = 0;
    while (*q >= '0' && *q <= '9') {
        if (v < 100000000) v = v * 10 + (*q - '0');
        ++q;
    }
    *value = neg ? -v : v;
    return q;
}

// Runs a conversion with the flags of this call alone visible, sets errno
// to ERANGE when it overflowed or underflowed (as glibc's strtold does),
// and keeps the flags raised before.
template <typename F>
SoftX87 withRange(F convert) {
    const int before = softfp::flags();
    softfp::clear();
    const SoftX87 r = convert();
    if (softfp::flags() & (softfp::kOverflow | softfp::kUnderflow)) errno = ERANGE;
    softfp::raise(before);
    return r;
}

SoftX87 parseHex(bool sign, const char* p, const char** end) {
    // p at the first character after "0x"; at least one hex digit follows
    // (before or after the point).
    uint64_t hi = 0, lo = 0;  // the first 128 significant bits
    int bits = 0;             // significant bits taken
    bool sticky = false;
    long exp2 = 0;  // binary exponent of the last digit taken
    bool seenPoint = false, nonzero = false;
    for (;; ++p) {
        if (*p == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        const int d = hexValue(*p);
        if (d < 0) break;
        if (!nonzero && d == 0) {
            if (seenPoint) exp2 -= 4;
            continue;
        }
        nonzero = true;
        if (bits <= 124) {
            hi = (hi << 4) | (lo >> 60);
            lo = (lo << 4) | static_cast<uint64_t>(d);
            bits += 4;
            if (seenPoint) exp2 -= 4;
        } else {
            if (d) sticky = true;
            if (!seenPoint) exp2 += 4;
        }
    }
    long e = 0;
    p = readExponent(p, 'p', &e);
    *end = p;
    if (!nonzero) return zero(sign);
    // value = (hi:lo) * 2^(exp2 + e)
    u128 x = (static_cast<u128>(hi) << 64) | lo;
    int len = 128;
    while (!(x >> 127)) {
        x <<= 1;
        --len;
    }
    long binExp = exp2 + e + len - 1;  // exponent of the top bit
    if (binExp > 20000) binExp = 20000;
    if (binExp < -20000) binExp = -20000;
    const int exp = static_cast<int>(binExp) + kBias;
    const uint64_t top = static_cast<uint64_t>(x >> 64);
    uint64_t low = static_cast<uint64_t>(x);
    if (sticky) low |= 1;
    if (exp <= 0 && exp > -64) {
        // glibc rounds a hexadecimal input to 64 bits, a round bit and a
        // sticky bit first, and for a denormal result shifts those 64 bits
        // and forgets the first round bit: the result is the correctly
        // rounded one except where the bits below the denormal's last place
        // are exactly that round bit (measured; reproduced here).
        if (exp == 0 && top == ~0ULL && low >= kHalf)
            return withRange([&] { return roundPack(sign, 1, kTop, 1); });  // not tiny: no underflow
        low = (low & ~kHalf) != 0 ? 1 : 0;
    }
    return withRange([&] { return roundPack(sign, exp, top, low); });
}

// The decimal value digits * 10^e10 rounded into the x87 format.
SoftX87 decimalToSoft(bool sign, const std::string& digits, long e10) {
    const int n = static_cast<int>(digits.size());
    const long mag = n + e10;                                      // value in [10^(mag-1), 10^mag)
    if (mag > 4934) return roundPack(sign, kMaxExp + 1, kTop, 0);  // overflow
    if (mag < -4952) return roundPack(sign, -200, kTop, 0);        // underflow to zero
    const int k = static_cast<int>(e10);
    if (n <= 19 && k >= -27 && k <= 27) {
        uint64_t d = 0;
        for (char c : digits) d = d * 10 + static_cast<uint64_t>(c - '0');
        uint64_t p5 = 1;
        for (int i = 0; i < (k < 0 ? -k : k); ++i) p5 *= 5;
        if (k >= 0) {
            u128 x = static_cast<u128>(d) * p5;
            const uint64_t h = static_cast<uint64_t>(x >> 64);
            const int len = h ? 128 - clz64(h) : 64 - clz64(static_cast<uint64_t>(x));
            x <<= 128 - len;
            return roundPack(sign, len - 1 + k + kBias, static_cast<uint64_t>(x >> 64), static_cast<uint64_t>(x));
        }
        const int dl = 64 - clz64(d);
        const u128 num = static_cast<u128>(d) << (128 - dl);
        const u128 q = num / p5;
        const bool rem = num - q * p5 != 0;
        const uint64_t h = static_cast<uint64_t>(q >> 64);  // nonzero: q >= 2^64
        const int len = 128 - clz64(h);
        u128 x = q << (128 - len);
        uint64_t lo = static_cast<uint64_t>(x);
        if (rem) lo |= 1;
        // value = q * 2^(dl - 128 + k); top bit of q at len-1
        return roundPack(sign, len - 1 + dl - 128 + k + kBias, static_cast<uint64_t>(x >> 64), lo);
    }
    Big d;
    for (size_t i = 0; i < digits.size(); i += 9) {
        uint32_t chunk = 0, scale = 1;
        for (size_t j = i; j < digits.size() && j < i + 9; ++j) {
            chunk = chunk * 10 + static_cast<uint32_t>(digits[j] - '0');
            scale *= 10;
        }
        d.mulAdd(scale, chunk);
    }
    if (k >= 0) {
        mulPow5(d, k);
        return roundBig(sign, d, k, false);
    }
    Big den(1);
    mulPow5(den, -k);
    const int shift = std::max(0, 130 + den.bitLength() - d.bitLength());
    d.shiftLeft(shift);
    bool rem = false;
    const Big q = divide(d, den, &rem);
    return roundBig(sign, q, k - shift, rem);
}

}  // namespace

SoftX87 strtoSoft(const char* text, const char** end) {
    const char* p = text;
    while (isSpace(*p)) ++p;
    bool sign = false;
    if (*p == '+' || *p == '-') sign = *p++ == '-';
    const char* dummy = nullptr;
    if (!end) end = &dummy;
    if (startsWithNoCase(p, "inf")) {
        *end = p + (startsWithNoCase(p, "infinity") ? 8 : 3);
        return infinity(sign);
    }
    if (startsWithNoCase(p, "nan")) {
        p += 3;
        uint64_t payload = 0;
        bool hasPayload = false;
        if (*p == '(') {
            const char* q = p + 1;
            while ((*q >= '0' && *q <= '9') || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_') ++q;
            if (*q == ')') {
                // The payload as strtoull reads it (base 0), when it reads all of it.
                const char* s = p + 1;
                int base = 10;
                if (s[0] == '0' && lower(s[1]) == 'x' && hexValue(s[2]) >= 0) {
                    base = 16;
                    s += 2;
                } else if (s[0] == '0') {
                    base = 8;
                }
                const char* t = s;
                bool overflow = false;
                while (t < q) {
                    const int dv = hexValue(*t);
                    if (dv < 0 || dv >= base) break;
                    const uint64_t b = static_cast<uint64_t>(base), v = static_cast<uint64_t>(dv);
                    if (payload > (~0ULL - v) / b) overflow = true;
                    payload = payload * b + v;
                    ++t;
                }
                if (overflow) {
                    // strtoull's overflow: the largest value, and its ERANGE stays.
                    payload = ~0ULL;
                    errno = ERANGE;
                }
                hasPayload = t == q && q > p + 1;
                p = q + 1;
            }
        }
        *end = p;
        uint64_t m = 0xC000000000000000ULL;
        if (hasPayload && (payload & 0x3fffffffffffffffULL) != 0) m |= payload & 0x3fffffffffffffffULL;
        return pack(sign, kMaxExp, m);
    }
    if (p[0] == '0' && lower(p[1]) == 'x' && (hexValue(p[2]) >= 0 || (p[2] == '.' && hexValue(p[3]) >= 0)))
        return parseHex(sign, p + 2, end);
    // Decimal: digits [. digits] [e exponent]
    std::string digits;
    long e10 = 0;
    bool any = false, seenPoint = false;
    for (;; ++p) {
        if (*p == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (*p < '0' || *p > '9') break;
        any = true;
        if (digits.empty() && *p == '0') {
            if (seenPoint) --e10;
            continue;
        }
        digits.push_back(*p);
        if (seenPoint) --e10;
    }
    if (!any) {
        *end = text;
        return SoftX87();
    }
    long e = 0;
    p = readExponent(p, 'e', &e);
    *end = p;
    if (digits.empty()) return zero(sign);
    // Trailing zeros of the digits go into the exponent.
    size_t keep = digits.size();
    while (keep > 1 && digits[keep - 1] == '0') --keep;
    e10 += static_cast<long>(digits.size() - keep);
    digits.resize(keep);
    return withRange([&] { return decimalToSoft(sign, digits, e10 + e); });
}

namespace {

// The exact decimal expansion of m * 2^p (m nonzero): the integer part's
// digits at once, the fraction's nine digits at a time. The fraction is
// kept left-aligned in whole limbs so that each step's carry out of the top
// limb is the next nine digits.
class Expansion {
public:
    Expansion(uint64_t m, int p) {
        if (p >= 0) {
            Big n(m);
            n.shiftLeft(p);
            integerDigits(n);
            return;
        }
        const int fracBits = -p;
        uint64_t ipart = fracBits < 64 ? m >> fracBits : 0;
        if (ipart) intDigits_ = std::to_string(ipart);
        // The fraction m mod 2^fracBits as limbs of a number below 1,
        // scaled to whole limbs: F / 2^(32 * limbs).
        const int limbs = (fracBits + 31) / 32;
        const int pad = limbs * 32 - fracBits;  // F is m's low fracBits bits shifted up by pad
        const uint64_t frac = fracBits < 64 ? m & ((1ULL << fracBits) - 1) : m;
        n_ = limbs;
        for (int i = 0; i < limbs; ++i) f_[i] = 0;
        // Place frac << pad at the bottom.
        const u128 v = static_cast<u128>(frac) << pad;
        for (int i = 0; i < 4 && i < limbs; ++i) f_[i] = static_cast<uint32_t>(v >> (32 * i));
        low_ = 0;
        while (low_ < n_ && f_[low_] == 0) ++low_;
    }
    const std::string& intDigits() const { return intDigits_; }
    bool fractionZero() const { return low_ >= n_; }
    // The next nine fraction digits.
    void nextNine(std::string* out) {
        uint64_t carry = 0;
        for (int i = low_; i < n_; ++i) {
            const uint64_t t = static_cast<uint64_t>(f_[i]) * 1000000000u + carry;
            f_[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        while (low_ < n_ && f_[low_] == 0) ++low_;
        char d[9];
        for (int i = 8; i >= 0; --i) {
            d[i] = static_cast<char>('0' + carry % 10);
            carry /= 10;
        }
        out->append(d, 9);
    }

private:
    void integerDigits(Big& n) {
        std::string rev;
        while (!n.isZero()) {
            uint32_t chunk = n.divSmall(1000000000u);
            const bool last = n.isZero();
            for (int i = 0; i < 9 && (!last || chunk != 0); ++i) {
                rev.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        intDigits_.assign(rev.rbegin(), rev.rend());
    }

    std::string intDigits_;  // empty when the integer part is 0
    uint32_t f_[16448 / 32 + 4];
    int n_ = 0, low_ = 0;
};

// Rounds the digit string to keep digits (keep >= 1) to nearest, ties to
// even, sticky telling whether anything nonzero follows the string; returns
// true when the rounding carried into a new leading digit (the string then
// has keep + 1 digits).
bool roundDigits(std::string* d, size_t keep, bool sticky) {
    if (d->size() <= keep) {
        d->append(keep - d->size(), '0');
        return false;
    }
    const char next = (*d)[keep];
    bool up = false;
    if (next > '5') {
        up = true;
    } else if (next == '5') {
        bool rest = sticky;
        for (size_t i = keep + 1; i < d->size() && !rest; ++i) rest = (*d)[i] != '0';
        up = rest || (((*d)[keep - 1] - '0') & 1);
    }
    d->resize(keep);
    if (!up) return false;
    for (size_t i = keep; i-- > 0;) {
        if ((*d)[i] == '9') {
            (*d)[i] = '0';
        } else {
            ++(*d)[i];
            return false;
        }
    }
    d->insert(d->begin(), '1');
    return true;
}

// x = m * 2^p for a finite nonzero x.
void binaryOf(const SoftX87& x, uint64_t* m, int* p) {
    const int ef = x.signExponent() & 0x7fff;
    *m = x.significand();
    *p = (ef == 0 ? 1 : ef) - kBias - 63;
}

int emit(char* buf, size_t size, const std::string& s) {
    if (size > 0) {
        const size_t n = s.size() < size - 1 ? s.size() : size - 1;
        std::memcpy(buf, s.data(), n);
        buf[n] = '\0';
    }
    return static_cast<int>(s.size());
}

bool special(const SoftX87& x, std::string* out) {
    const bool neg = (x.signExponent() & 0x8000) != 0;
    const Kind k = kindOf(x.signExponent(), x.significand());
    if (k == Kind::Inf) {
        *out = neg ? "-inf" : "inf";
        return true;
    }
    if (k == Kind::NaN || k == Kind::Unsupported) {
        *out = neg ? "-nan" : "nan";
        return true;
    }
    return false;
}

}  // namespace

namespace {

u128 toU128(const Big& b) {
    u128 v = 0;
    for (size_t i = b.limbs.size(); i-- > 0;) v = (v << 32) | b.limbs[i];
    return v;
}

// The precision + 1 significant digits of m * 2^p (m nonzero, precision at
// most 35) rounded to nearest even, and the decimal exponent: one exact
// scaling by a power of ten, the digits then in 128 bits.
void scaledDigits(uint64_t m, int p, int precision, std::string* digits, int* exp10) {
    const int bits = 64 - clz64(m);
    const int b = p + bits - 1;  // 2^b <= x < 2^(b+1)
    // floor(b * log10(2)), possibly one too large.
    int e = static_cast<int>((static_cast<int64_t>(b) * 315653) >> 20);
    u128 limitLow = 1;
    for (int i = 0; i < precision + 1; ++i) limitLow *= 10;  // 10^(precision+1)
    const u128 limitHigh = limitLow * 10;
    for (;;) {
        // D = floor(x * 10^s), s = precision + 1 - e, and whether a remainder is left.
        const int s = precision + 1 - e;
        Big d;
        bool sticky = false;
        if (s >= 0) {
            Big n(m);
            mulPow5(n, s);
            const int shift = p + s;
            if (shift >= 0) {
                n.shiftLeft(shift);
                d = n;
            } else {
                sticky = n.anyBelow(-shift);
                const int words = -shift / 32, rest = -shift % 32;
                d.limbs.assign(n.limbs.begin() + std::min<size_t>(static_cast<size_t>(words), n.limbs.size()),
                               n.limbs.end());
                if (rest) {
                    for (size_t i = 0; i < d.limbs.size(); ++i) {
                        const uint32_t hi = i + 1 < d.limbs.size() ? d.limbs[i + 1] : 0;
                        d.limbs[i] = (d.limbs[i] >> rest) | (hi << (32 - rest));
                    }
                }
                d.trim();
            }
        } else {
            const int t = -s;
            Big num(m), den(1);
            mulPow5(den, t);
            if (p - t >= 0)
                num.shiftLeft(p - t);
            else
                den.shiftLeft(t - p);
            d = divide(num, den, &sticky);
        }
        u128 v = toU128(d);
        if (v < limitLow) {
            --e;  // the estimate was one too large
            continue;
        }
        while (v >= limitHigh) {
            if (v % 10) sticky = true;
            v /= 10;
            ++e;
        }
        // v has precision + 2 digits: round off the last.
        const unsigned next = static_cast<unsigned>(v % 10);
        u128 kept = v / 10;
        if (next > 5 || (next == 5 && (sticky || (kept & 1)))) ++kept;
        if (kept == limitLow) {
            kept /= 10;
            ++e;
        }
        char buf[40];
        int n = 0;
        for (int i = 0; i < precision + 1; ++i) {
            buf[n++] = static_cast<char>('0' + static_cast<int>(kept % 10));
            kept /= 10;
        }
        digits->assign(buf, static_cast<size_t>(n));
        std::reverse(digits->begin(), digits->end());
        *exp10 = e;
        return;
    }
}

// The same from the full expansion, for any precision.
void expandedDigits(uint64_t m, int p, size_t want, std::string* out, int* exp10) {
    std::string& d = *out;
    Expansion e(m, p);
    if (!e.intDigits().empty()) {
        d = e.intDigits();
        *exp10 = static_cast<int>(d.size()) - 1;
    } else {
        // Leading zeros of the fraction, nine at a time.
        *exp10 = 0;
        std::string chunk;
        while (d.empty()) {
            chunk.clear();
            e.nextNine(&chunk);
            size_t z = 0;
            while (z < chunk.size() && chunk[z] == '0') ++z;
            *exp10 -= static_cast<int>(z);
            if (z < chunk.size()) {
                d.assign(chunk, z, std::string::npos);
                --*exp10;
            }
        }
    }
    while (d.size() < want + 1 && !e.fractionZero()) e.nextNine(&d);
    if (roundDigits(&d, want, !e.fractionZero())) {
        d.resize(want);
        ++*exp10;
    }
}

}  // namespace

int formatE(char* buf, size_t size, int precision, const SoftX87& x) {
    std::string out;
    if (special(x, &out)) return emit(buf, size, out);
    if (precision < 0) precision = 6;
    if (x.signExponent() & 0x8000) out.push_back('-');
    const size_t want = static_cast<size_t>(precision) + 1;
    std::string d;
    int exp10 = 0;
    if (kindOf(x.signExponent(), x.significand()) == Kind::Zero) {
        d.assign(want, '0');
    } else {
        uint64_t m = 0;
        int p = 0;
        binaryOf(x, &m, &p);
        if (precision <= 35) {
            scaledDigits(m, p, precision, &d, &exp10);
        } else {
            expandedDigits(m, p, want, &d, &exp10);
        }
    }
    out.push_back(d[0]);
    if (precision > 0) {
        out.push_back('.');
        out.append(d, 1, std::string::npos);
    }
    out.push_back('e');
    out.push_back(exp10 < 0 ? '-' : '+');
    const int ae = exp10 < 0 ? -exp10 : exp10;
    if (ae < 10) out.push_back('0');
    out.append(std::to_string(ae));
    return emit(buf, size, out);
}

int formatF(char* buf, size_t size, int precision, const SoftX87& x) {
    std::string out;
    if (special(x, &out)) return emit(buf, size, out);
    if (precision < 0) precision = 6;
    if (x.signExponent() & 0x8000) out.push_back('-');
    std::string d;
    size_t intLen = 1;
    bool sticky = false;
    if (kindOf(x.signExponent(), x.significand()) == Kind::Zero) {
        d = "0";
    } else {
        uint64_t m = 0;
        int p = 0;
        binaryOf(x, &m, &p);
        Expansion e(m, p);
        d = e.intDigits().empty() ? std::string("0") : e.intDigits();
        intLen = d.size();
        while (d.size() < intLen + static_cast<size_t>(precision) + 1 && !e.fractionZero()) e.nextNine(&d);
        sticky = !e.fractionZero();
    }
    if (roundDigits(&d, intLen + static_cast<size_t>(precision), sticky)) ++intLen;
    out.append(d, 0, intLen);
    if (precision > 0) {
        out.push_back('.');
        out.append(d, intLen, std::string::npos);
    }
    return emit(buf, size, out);
}

}  // namespace honegumi
