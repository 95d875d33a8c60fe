#include "numeric.h"

#include "message_text.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace honegumi {

namespace texts {
const char* const kDivByZero = "0 による浮動小数点数除算.";
const char* const kInvalidOp = "不正な浮動小数点数演算命令.";
const char* const kOverflow = "浮動小数点数のオーバーフロー.";
const char* const kAccessDenied = "ファイルへのアクセスが拒否されました.";
// Built by appending: GCC 12 warns falsely (-Wrestrict) about "'" + a
// temporary string.
std::string notAFloat(const std::string& text) {
    std::string s = "'";
    s += shownText(text);
    return s + "' は浮動小数点数ではありません.";
}
std::string notAnInteger(const std::string& text) {
    std::string s = "''";
    s += shownText(text);
    return s + "'' は整数ではありません.";
}
std::string ioError(int code) { return "I/O エラー (" + std::to_string(code) + ")."; }
}  // namespace texts

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

#ifdef _WIN32
// The Windows C run-time has no strtold_l, and its strtold reads the decimal
// separator of the current locale: the "." of the accepted form is handed
// over in that locale's spelling. Only a complete conversion ends at the end
// of the text.
long double strtoldC(const char* text, char** end) {
    std::string s = text;
    const char* point = localeconv()->decimal_point;
    const size_t dot = s.find('.');
    if (dot != std::string::npos && point && *point) s.replace(dot, 1, point);
    char* stop = nullptr;
    const long double v = std::strtold(s.c_str(), &stop);
    *end = const_cast<char*>(stop == s.c_str() + s.size() ? text + std::strlen(text) : text);
    return v;
}
#else
// The C locale, made once, so that "." is the decimal separator whatever
// locale the application has set.
locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

long double strtoldC(const char* text, char** end) { return strtold_l(text, end, cLocale()); }
#endif

}  // namespace

namespace {

// The scan of the accepted form: Rejected, or the value of a short decimal
// computed exactly here (Short), or the value of a longer text converted by
// the C library (Long).
enum class Scan { Rejected, Short, Long };

// Powers of ten up to 10^27 are exact in the 64-bit mantissa (5^27 < 2^63).
constexpr int kMaxExactPow10 = 27;
constexpr long double kPow10[kMaxExactPow10 + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

Scan scanNumber(const std::string& text, long double& out) {
    const size_t n = text.size();
    const char* s = text.data();
    size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    const size_t start = i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // The significant digits as an integer while they fit 19 digits, and the
    // power of ten that scales it.
    unsigned long long mantissa = 0;
    int significant = 0, scale = 0;
    bool exact = true;
    auto digit = [&](char c, bool fraction) {
        if (mantissa == 0 && c == '0') {
            if (fraction) --scale;
            return;
        }
        if (significant == 19) {
            exact = false;
            return;
        }
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        ++significant;
        if (fraction) --scale;
    };
    size_t digits = 0;
    while (i < n && isDigit(s[i])) { digit(s[i++], false); ++digits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) { digit(s[i++], true); ++digits; }
    }
    if (digits == 0) return Scan::Rejected;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        size_t expDigits = 0;
        int exp = 0;
        while (i < n && isDigit(s[i])) {
            if (exp < 100000) exp = exp * 10 + (s[i] - '0');
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return Scan::Rejected;
        scale += expNegative ? -exp : exp;
    }
    const size_t end = i;
    while (i < n && s[i] == ' ') ++i;
    if (i != n) return Scan::Rejected;

    // One correctly rounded operation on two exact operands gives the
    // correctly rounded value of the decimal, as the C library's conversion.
    if (exact && (mantissa == 0 || (scale >= -kMaxExactPow10 && scale <= kMaxExactPow10))) {
        const long double m = static_cast<long double>(mantissa);
        const long double v = mantissa == 0 ? 0.0L : scale >= 0 ? m * kPow10[scale] : m / kPow10[-scale];
        out = negative ? -v : v;
        return Scan::Short;
    }

    const std::string body = text.substr(start, end - start);
    errno = 0;
    char* stop = nullptr;
    const long double v = strtoldC(body.c_str(), &stop);
    if (stop != body.c_str() + body.size()) return Scan::Rejected;
    if (errno == ERANGE && std::isinf(v)) return Scan::Rejected;  // beyond the extended range
    if (!std::isfinite(v)) return Scan::Rejected;
    out = v;
    return Scan::Long;
}

}  // namespace

bool parseExtended(const std::string& text, long double& out) { return scanNumber(text, out) != Scan::Rejected; }

double parseNumber(const std::string& text) {
    long double v = 0;
    const Scan scan = scanNumber(text, v);
    if (scan == Scan::Rejected) throw CommandError(texts::notAFloat(text));
    // A short decimal lies between 10^-27 and 10^46 or is zero: it fits a
    // double without a fault.
    if (scan == Scan::Short) return static_cast<double>(v);
    double d = 0;
    if (const char* err = fpErrorText(storeChecked(&d, &v))) throw CommandError(err);
    return d;
}

namespace {

// The rounding rules work on 1000·x in extended precision: the product of a
// double and 1000 always fits the 64-bit mantissa, so it is exact.
struct Thousandfold {
    long double ip;    // integer part, truncated toward zero
    long double frac;  // fraction, with the sign of 1000·x
};

// truncl(y) for y = 1000·x without the two changes of the x87 control word
// it compiles to: below 2^63, |y| + 2^63 lies where the spacing is 1, so the
// sum rounds |y| to an integer exactly; one step down when it rounded up.
// The sign is x's (a zero keeps its sign, as with truncl). Larger values
// are whole already.
long double truncThousandfold(long double y, double x) {
    const long double a = std::fabs(y);
    if (!(a < 0x1p63L)) return y;
    long double r = (a + 0x1p63L) - 0x1p63L;
    if (r > a) r -= 1.0L;
    return std::signbit(x) ? -r : r;
}

Thousandfold split(double x) {
    const long double y = 1000.0L * static_cast<long double>(x);
    const long double ip = truncThousandfold(y, x);
    return {ip, y - ip};
}

double thousandth(long double n) { return static_cast<double>(n / 1000.0L); }

}  // namespace

double roundResult(double x, long double posThreshold) {
    const Thousandfold t = split(x);
    if (x >= 0) return thousandth(t.frac >= posThreshold ? t.ip + 1 : t.ip);
    return thousandth(t.frac > -0.5L ? t.ip : t.ip - 1);
}

double roundGeometry(double x) {
    const Thousandfold t = split(x);
    return thousandth(t.frac >= 0.5L ? t.ip + 1 : t.ip);
}

namespace {

// Writes |x| = 0.d1d2…dn × 10^exp10 (n ≤ 15, no trailing zero) in the general
// format: fixed for -3 ≤ exp10 ≤ 15, else d1.d2…dnE<exp10 − 1>.
size_t layoutDigits(bool negative, const char* digits, int nd, int exp10, char* buf) {
    char* p = buf;
    if (negative) *p++ = '-';
    if (exp10 >= -3 && exp10 <= 15) {
        if (exp10 <= 0) {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exp10; ++i) *p++ = '0';
            std::memcpy(p, digits, static_cast<size_t>(nd));
            p += nd;
        } else if (nd <= exp10) {
            std::memcpy(p, digits, static_cast<size_t>(nd));
            p += nd;
            for (int i = nd; i < exp10; ++i) *p++ = '0';
        } else {
            std::memcpy(p, digits, static_cast<size_t>(exp10));
            p += exp10;
            *p++ = '.';
            std::memcpy(p, digits + exp10, static_cast<size_t>(nd - exp10));
            p += nd - exp10;
        }
    } else {
        *p++ = digits[0];
        if (nd > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, static_cast<size_t>(nd - 1));
            p += nd - 1;
        }
        *p++ = 'E';
        p = std::to_chars(p, buf + kFormatBufferSize, exp10 - 1).ptr;
    }
    return static_cast<size_t>(p - buf);
}

// The digits and the exponent of a scientific to_chars text "d.ddde±XX":
// digits without the point into out, returns their count; exp10 as above.
int splitScientific(const char* text, const char* end, char* out, int& exp10) {
    int nd = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (isDigit(*p)) out[nd++] = *p;
    int e = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, e);
    exp10 = e + 1;
    return nd;
}

// ".ddd" of every thousandth 1..999 without its trailing zeros, and the
// length of that text.
struct Thousandth {
    char text[4];
    unsigned char length;
};
constexpr std::array<Thousandth, 1000> kThousandths = [] {
    std::array<Thousandth, 1000> t{};
    for (unsigned f = 1; f < 1000; ++f) {
        t[f].text[0] = '.';
        t[f].text[1] = static_cast<char>('0' + f / 100);
        t[f].text[2] = static_cast<char>('0' + f / 10 % 10);
        t[f].text[3] = static_cast<char>('0' + f % 10);
        t[f].length = f % 10 ? 4 : f % 100 ? 3 : 2;
    }
    return t;
}();

// Whole thousandths: 1000·|x| within n·2^-52 of an integer n with
// 1 ≤ n < 10^15, which holds for the double nearest to every n/1000. The 15
// significant digits of |x| are then those of n/1000: |x| is off by at most
// 2^-52·|x|, less than a quarter unit of its 15th digit, and n/1000 itself
// has at most 15 digits.
//
// The test is made exactly in integers: |x| = m·2^-s, so 1000·|x| =
// P·2^-s with P = 1000·m < 2^63, n = P/2^s rounded, and the distance is
// |P - n·2^s|·2^-s.
size_t formatThousandths(bool negative, double a, char* buf) {
    using u128 = unsigned __int128;
    if (!(a < 1e12)) return 0;  // 1000·|x| < 10^15, compared exactly
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return 0;  // subnormal: 1000·|x| is far below 1
    const uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const uint64_t product = 1000 * m;
    const int s = 1075 - biased;
    uint64_t n = 0;
    if (s <= 0) {
        n = product << -s;  // a whole number below 10^15
    } else if (s <= 63) {
        // The same in 64 bits: P + 2^(s-1) < 2^64, n·2^s ≤ P + 2^(s-1).
        const uint64_t nearest = (product + (1ULL << (s - 1))) >> s;
        const uint64_t back = nearest << s;
        const uint64_t gap = back > product ? back - product : product - back;
        const bool close = s >= 52 ? gap <= (nearest << (s - 52)) : (gap << (52 - s)) <= nearest;
        if (!close) return 0;
        n = nearest;
    } else {
        if (s > 80) return 0;  // 1000·|x| < 2^-17
        const u128 P = product;
        const u128 nearest = (P + (static_cast<u128>(1) << (s - 1))) >> s;
        const u128 back = nearest << s;
        const u128 gap = back > P ? back - P : P - back;  // in units of 2^-s
        // gap·2^-s ≤ n·2^-52
        const bool close = s >= 52 ? gap <= (nearest << (s - 52)) : (gap << (52 - s)) <= nearest;
        if (!close) return 0;
        n = static_cast<uint64_t>(nearest);
    }
    if (n == 0 || n >= 1000000000000000ULL) return 0;
    char* p = buf;
    if (negative) *p++ = '-';
    const uint64_t whole = n / 1000;
    const unsigned frac = static_cast<unsigned>(n - whole * 1000);
    if (whole < 10)
        *p++ = static_cast<char>('0' + whole);
    else
        p = std::to_chars(p, buf + kFormatBufferSize, whole).ptr;
    if (frac != 0) {
        // ".ddd" with the trailing zeros dropped, from a table.
        std::memcpy(p, kThousandths[frac].text, 4);
        p += kThousandths[frac].length;
    }
    return static_cast<size_t>(p - buf);
}

}  // namespace

size_t formatNumberTo(double x, char* buf) {
    if (x == 0 || !std::isfinite(x)) {
        buf[0] = '0';
        return 1;
    }
    const bool negative = x < 0;
    const double a = std::fabs(x);
    if (const size_t n = formatThousandths(negative, a, buf)) return n;

    char text[64];
    char digits[32];
    int exp10 = 0;
    // The shortest digits that give back the double, when they are at most
    // 15: they are then its 15-digit rounding. Not for subnormal numbers,
    // whose shortest digits may be fewer than their 15-digit rounding needs.
    if (std::isnormal(a)) {
        const auto r = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific);
        const int nd = splitScientific(text, r.ptr, digits, exp10);
        if (nd <= 15) return layoutDigits(negative, digits, nd, exp10, buf);
    }

    // 18 significant digits, correctly rounded from the exact value, then 15
    // by half up on the digit string.
    const auto r = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, 17);
    splitScientific(text, r.ptr, digits, exp10);
    int nd = 15;
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            ++exp10;
        } else {
            ++digits[i];
        }
    }
    while (nd > 1 && digits[nd - 1] == '0') --nd;
    return layoutDigits(negative, digits, nd, exp10, buf);
}

std::string formatNumber(double x) {
    char buf[kFormatBufferSize];
    return std::string(buf, formatNumberTo(x, buf));
}

}  // namespace honegumi
