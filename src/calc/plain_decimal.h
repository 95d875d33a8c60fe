// The usual field text, converted without the full scan: an optional "-",
// digits with at most one ".", nothing else.
#pragma once

#include <cstddef>

namespace honegumi::plain {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a text of the plain form of 1 to 18 characters as an integer
// (below 10^18) and the number of digits after the point; false for any
// other text.
inline bool scan(const char* s, size_t n, unsigned long long& mantissa, size_t& fraction, bool& negative) {
    if (n - 1 >= 18) return false;  // also n = 0
    negative = s[0] == '-';
    size_t i = negative ? 1 : 0;
    mantissa = 0;
    while (i < n && isDigit(s[i])) mantissa = mantissa * 10 + static_cast<unsigned>(s[i++] - '0');
    size_t digits = i - (negative ? 1 : 0);
    fraction = 0;
    if (i < n && s[i] == '.') {
        const size_t first = ++i;
        while (i < n && isDigit(s[i])) mantissa = mantissa * 10 + static_cast<unsigned>(s[i++] - '0');
        fraction = i - first;
        digits += fraction;
    }
    return i == n && digits != 0;
}

// The double that parseNumber gives for a plain text with digits below 2^53
// and at most four decimals, in one division in double precision; false for
// other texts. parseNumber rounds m/10^f to extended precision and then to
// a double; that first rounding could change the second only by landing on
// the midpoint M = odd·2^-(t+1) between two doubles (spacing 2^-t). m/10^f
// is never M itself (it would be a double) and differs from it by at least
// 2^f/(10^f·2^(t+1)) = 2^-(t+1)/5^f, more than the 2^-(t+12) the first
// rounding moves it when 5^f < 2^11, that is f ≤ 4.
inline bool toDouble(const char* s, size_t n, double& out) {
    static constexpr double kPow10[5] = {1e0, 1e1, 1e2, 1e3, 1e4};
    unsigned long long mantissa;
    size_t fraction;
    bool negative;
    if (!scan(s, n, mantissa, fraction, negative) || fraction > 4 || mantissa >= (1ULL << 53)) return false;
    const double v = static_cast<double>(static_cast<long long>(mantissa)) / kPow10[fraction];
    out = negative ? -v : v;
    return true;
}

}  // namespace honegumi::plain
