#include "numeric.h"

#include "message_text.h"

#include <cerrno>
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

bool parseExtended(const std::string& text, long double& out) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    const size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && isDigit(text[i])) { ++i; ++digits; }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    const size_t end = i;
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;

    const std::string body = text.substr(start, end - start);
    errno = 0;
    char* stop = nullptr;
    const long double v = strtoldC(body.c_str(), &stop);
    if (stop != body.c_str() + body.size()) return false;
    if (errno == ERANGE && std::isinf(v)) return false;  // beyond the extended range
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

double parseNumber(const std::string& text) {
    long double v = 0;
    if (!parseExtended(text, v)) throw CommandError(texts::notAFloat(text));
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

Thousandfold split(double x) {
    const long double y = 1000.0L * static_cast<long double>(x);
    const long double ip = truncl(y);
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

std::string formatNumber(double x) {
    if (x == 0 || !std::isfinite(x)) return "0";
    // 18 significant digits of the magnitude, then 15 by half up on the
    // digit string.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", static_cast<long double>(std::fabs(x)));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    int exp10 = std::atoi(p + 1) + 1;  // |x| = 0.d1d2... × 10^exp10
    if (digits[15] >= '5') {
        digits.resize(15);
        int i = 14;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.resize(15);
            ++exp10;
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    } else {
        digits.resize(15);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    const int nd = static_cast<int>(digits.size());
    if (exp10 >= -3 && exp10 <= 15) {
        if (exp10 <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exp10), '0');
            out += digits;
        } else if (nd <= exp10) {
            out += digits;
            out.append(static_cast<size_t>(exp10 - nd), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exp10));
            out += '.';
            out += digits.substr(static_cast<size_t>(exp10));
        }
    } else {
        out += digits[0];
        if (nd > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exp10 - 1);
    }
    return out;
}

}  // namespace honegumi
