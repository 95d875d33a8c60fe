// Number to text: the general format with 15 significant digits, fixed for
// 1e-4 <= |x| < 1e15, as every panel and the project files show numbers.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric.h"
#include "thousandths.h"
#include "extended.h"

namespace honegumi {

using namespace thousandths;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// Writes n/1000 (0 < n < 10^15) so that the text of its whole part and the
// full ".ddd" end at `end`; returns the text with the trailing zeros of the
// fraction left out.
std::string_view writeThousandths(bool negative, uint64_t n, char* end) {
    uint64_t whole = n / 1000;
    const unsigned frac = static_cast<unsigned>(n - whole * 1000);
    char* const point = end - 4;
    std::memcpy(point, kFractions[frac].data(), 4);
    char* p = writeDigitsBefore(whole, point);
    if (negative) *--p = '-';
    return {p, static_cast<size_t>(point - p) + kFractionLengths[frac]};
}

// Every number that is not a whole thousandth (and zero, which shows as 0):
// the shortest digits or the correctly rounded 18, written at buf.
// Kept out of line, so that the thousandths need no stack frame.
__attribute__((noinline)) size_t formatGeneral(double x, char* buf) {
    if (x == 0 || !xisfinite(x)) {
        buf[0] = '0';
        return 1;
    }
    const bool negative = x < 0;
    const double a = xfabs(x);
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

}  // namespace

// Whole thousandths come first (thousandths.h), the rest is the general
// format.
std::string_view formatNumberIn(double x, char* buf) {
    uint64_t n;
    bool negative;
    if (wholeThousandths(x, n, negative)) return writeThousandths(negative, n, buf + kFormatBufferSize);
    return {buf, formatGeneral(x, buf)};
}

size_t formatNumberTo(double x, char* buf) {
    const std::string_view text = formatNumberIn(x, buf);
    if (text.data() != buf) std::memmove(buf, text.data(), text.size());
    return text.size();
}

std::string formatNumber(double x) {
    char buf[kFormatBufferSize];
    return std::string(formatNumberIn(x, buf));
}

}  // namespace honegumi
