#include "numeric.h"

#include "message_text.h"
#include "plain_decimal.h"
#include "rounding.h"
#include "extended.h"

#include <cerrno>
#include <cfloat>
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

#if HONEGUMI_SOFT_X87
// The software type's own conversion, which reads the C locale's form
// whatever locale is set.
ext strtoldC(const char* text, char** end) {
    const char* stop = nullptr;
    const ext v = strtoSoft(text, &stop);
    *end = const_cast<char*>(stop);
    return v;
}
#elif defined(_WIN32)
// The Windows C run-time has no strtold_l, and its strtold reads the decimal
// separator of the current locale: the "." of the accepted form is handed
// over in that locale's spelling. Only a complete conversion ends at the end
// of the text.
ext strtoldC(const char* text, char** end) {
    std::string s = text;
    const char* point = localeconv()->decimal_point;
    const size_t dot = s.find('.');
    if (dot != std::string::npos && point && *point) s.replace(dot, 1, point);
    char* stop = nullptr;
    const ext v = std::strtold(s.c_str(), &stop);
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

ext strtoldC(const char* text, char** end) { return strtold_l(text, end, cLocale()); }
#endif

}  // namespace

namespace {

// The scan of the accepted form: Rejected, or the value of a short decimal
// computed exactly here (Short), or the value of a longer text converted by
// the C library (Long).
enum class Scan { Rejected, Short, Long };

// Powers of ten up to 10^27 are exact in the 64-bit mantissa (5^27 < 2^63).
constexpr int kMaxExactPow10 = 27;
HQ_XCONST ext kPow10[kMaxExactPow10 + 1] = {
    ext(1e0),  ext(1e1),  ext(1e2),  ext(1e3),   ext(1e4),   ext(1e5),   ext(1e6),   ext(1e7),   ext(1e8),  ext(1e9),
    ext(1e10), ext(1e11), ext(1e12), ext(1e13),  ext(1e14),  ext(1e15),  ext(1e16),  ext(1e17),  ext(1e18), ext(1e19),
    ext(1e20), ext(1e21), ext(1e22), HQ_X(1e23), HQ_X(1e24), HQ_X(1e25), HQ_X(1e26), HQ_X(1e27),
};

// The plain form (plain_decimal.h): its digits fit the integer exactly, and
// the value is what the full scan below computes for it (the same integer
// and the same power of ten).
bool plainDecimal(const char* s, size_t n, ext& out) {
    unsigned long long mantissa;
    size_t fraction;
    bool negative;
    if (!plain::scan(s, n, mantissa, fraction, negative)) return false;
    // Below 10^18 < 2^63: the conversion is exact.
    const ext m = static_cast<ext>(static_cast<long long>(mantissa));
    const ext v = mantissa == 0 ? ext(0.0) : fraction == 0 ? m : m / kPow10[fraction];
    out = negative ? -v : v;
    return true;
}

Scan scanNumber(const std::string& text, ext& out) {
    const size_t n = text.size();
    const char* s = text.data();
    if (plainDecimal(s, n, out)) return Scan::Short;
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
    while (i < n && isDigit(s[i])) {
        digit(s[i++], false);
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) {
            digit(s[i++], true);
            ++digits;
        }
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
        const ext m = static_cast<ext>(mantissa);
        const ext v = mantissa == 0 ? ext(0.0) : scale >= 0 ? m * kPow10[scale] : m / kPow10[-scale];
        out = negative ? -v : v;
        return Scan::Short;
    }

    const std::string body = text.substr(start, end - start);
    errno = 0;
    char* stop = nullptr;
    const ext v = strtoldC(body.c_str(), &stop);
    if (stop != body.c_str() + body.size()) return Scan::Rejected;
    if (errno == ERANGE && xisinf(v)) return Scan::Rejected;  // beyond the extended range
    if (!xisfinite(v)) return Scan::Rejected;
    out = v;
    return Scan::Long;
}

}  // namespace

bool parseExtended(const std::string& text, ext& out) { return scanNumber(text, out) != Scan::Rejected; }

double parseNumber(const std::string& text) {
    double quick;
    if (plain::toDouble(text.data(), text.size(), quick)) return quick;
    ext v = 0;
    const Scan scan = scanNumber(text, v);
    if (scan == Scan::Rejected) throw CommandError(texts::notAFloat(text));
    // A short decimal lies between 10^-27 and 10^46 or is zero: it fits a
    // double without a fault.
    if (scan == Scan::Short) return static_cast<double>(v);
    double d = 0;
    if (const char* err = fpErrorText(storeChecked(&d, &v))) throw CommandError(err);
    return d;
}

double roundResult(double x, ext posThreshold) {
    return rounding::resultFast(x, posThreshold, posThreshold == ext(0.5));
}

double roundGeometry(double x) { return rounding::geometryFast(x); }

}  // namespace honegumi
