// The floating-point std::to_chars and std::from_chars that emscripten's
// libc++ (3.1.6) lacks, for the WebAssembly build (force-included by
// cmake/Web.cmake): the same texts as the standard's, made from the C
// library's correctly rounded printf and strtod. The shortest digits are
// the fewest that read back to the value, the nearest of them to it, as
// the standard's. tests/web/charconv_shim_test.cpp compares them with the
// host's std::to_chars on random doubles.
#pragma once

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace honegumi_charconv {

// The digits of a positive finite value with the fewest that read back to
// it (digits without a point, no trailing zeros), and the decimal exponent
// of the first: a = d.ddd × 10^exp. Returns the number of digits.
inline int shortestDigits(double a, char* digits, int& exp) {
    char buf[48];
    for (int p = 1; p <= 17; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, a);
        char* e = std::strchr(buf, 'e');
        const int x = std::atoi(e + 1);
        // The p digits as an integer, and its two neighbours in the last
        // place: the nearest that reads back wins, the correctly rounded
        // one first.
        unsigned long long m = 0;
        for (const char* c = buf; c < e; ++c)
            if (*c >= '0' && *c <= '9') m = m * 10 + static_cast<unsigned>(*c - '0');
        const unsigned long long candidates[3] = {m, m - 1, m + 1};
        for (int k = 0; k < 3; ++k) {
            const unsigned long long c = candidates[k];
            char t[48];
            const int n = std::snprintf(t, sizeof t, "%llu", c);
            if (n != p) continue;
            char s[64];
            std::snprintf(s, sizeof s, "%llue%d", c, x - (p - 1));
            if (std::strtod(s, nullptr) != a) continue;
            // Drop trailing zeros (a shorter text would have read back).
            int len = n;
            while (len > 1 && t[len - 1] == '0') --len;
            std::memcpy(digits, t, static_cast<size_t>(len));
            exp = x;
            return len;
        }
    }
    // Not reached: 17 digits always read back.
    std::snprintf(buf, sizeof buf, "%.16e", a);
    int n = 0;
    for (const char* c = buf; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') digits[n++] = *c;
    exp = std::atoi(std::strchr(buf, 'e') + 1);
    return n;
}

inline std::string scientificText(const char* digits, int n, int exp) {
    std::string s(1, digits[0]);
    if (n > 1) {
        s += '.';
        s.append(digits + 1, static_cast<size_t>(n - 1));
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    return s + e;
}

// The fixed form of the shortest digits; a whole number is written with its
// exact digits, as printf's %.0f writes it.
inline std::string fixedText(double a, const char* digits, int n, int exp) {
    std::string s;
    if (exp >= n - 1) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", a);
        s = buf;
    } else if (exp >= 0) {
        s.assign(digits, static_cast<size_t>(exp + 1));
        s += '.';
        s.append(digits + exp + 1, static_cast<size_t>(n - exp - 1));
    } else {
        s = "0.";
        s.append(static_cast<size_t>(-exp - 1), '0');
        s.append(digits, static_cast<size_t>(n));
    }
    return s;
}

inline std::to_chars_result put(char* first, char* last, const std::string& s) {
    if (static_cast<size_t>(last - first) < s.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, s.data(), s.size());
    return {first + s.size(), std::errc()};
}

inline std::string special(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    return std::signbit(v) ? "-inf" : "inf";
}

// Shortest, in the chosen format (general: the shorter of fixed and
// scientific, fixed on a tie).
inline std::to_chars_result shortest(char* first, char* last, double v, std::chars_format fmt) {
    if (!std::isfinite(v)) return put(first, last, special(v));
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) return put(first, last, sign + (fmt == std::chars_format::scientific ? "0e+00" : "0"));
    char digits[32];
    int exp = 0;
    const int n = shortestDigits(std::fabs(v), digits, exp);
    const std::string sci = scientificText(digits, n, exp), fix = fixedText(std::fabs(v), digits, n, exp);
    if (fmt == std::chars_format::scientific) return put(first, last, sign + sci);
    if (fmt == std::chars_format::fixed) return put(first, last, sign + fix);
    return put(first, last, sign + (fix.size() <= sci.size() ? fix : sci));
}

inline std::to_chars_result withPrecision(char* first, char* last, double v, std::chars_format fmt, int precision) {
    if (!std::isfinite(v)) return put(first, last, special(v));
    char buf[512];
    const char* pattern = fmt == std::chars_format::fixed        ? "%.*f"
                          : fmt == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    std::snprintf(buf, sizeof buf, pattern, precision, v);
    return put(first, last, buf);
}

inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    std::string s(first, last);
    // No hexadecimal form in the general format: "0x1" reads as 0.
    const size_t digit = s[0] == '-' ? 1 : 0;
    if (s.size() > digit + 1 && s[digit] == '0' && (s[digit + 1] == 'x' || s[digit + 1] == 'X')) s.resize(digit + 1);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - s.c_str());
    // Out of range: an infinity or a zero for a text that is not zero (a
    // subnormal result is in range, though strtod reports it too).
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {ptr, std::errc::result_out_of_range};
    value = v;
    return {ptr, std::errc()};
}

}  // namespace honegumi_charconv

#ifdef __EMSCRIPTEN__
namespace std {
inline to_chars_result to_chars(char* first, char* last, double v) {
    return honegumi_charconv::shortest(first, last, v, chars_format::general);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format fmt) {
    return honegumi_charconv::shortest(first, last, v, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format fmt, int precision) {
    return honegumi_charconv::withPrecision(first, last, v, fmt, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& v,
                                    chars_format = chars_format::general) {
    return honegumi_charconv::fromChars(first, last, v);
}
}  // namespace std
#endif
#endif
