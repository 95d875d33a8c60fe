// Numeric rules shared by every frame kind: text to number, the two rounding
// rules, number to text, and the floating-point fault texts.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include "extended.h"

namespace honegumi {

// A failure that ends a command; what() is the text of the error box.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace texts {
extern const char* const kDivByZero;  // "0 による浮動小数点数除算."
extern const char* const kInvalidOp;  // "不正な浮動小数点数演算命令."
extern const char* const kOverflow;   // "浮動小数点数のオーバーフロー."
// The two conversion texts show the text as shownText does (message_text.h):
// control characters visible, at most 80 characters of it.
std::string notAFloat(const std::string& text);     // "'%s' は浮動小数点数ではありません."
std::string notAnInteger(const std::string& text);  // "''%s'' は整数ではありません."
extern const char* const kAccessDenied;             // "ファイルへのアクセスが拒否されました."
std::string ioError(int code);                      // "I/O エラー (%d)."
}  // namespace texts

// Parses the accepted number form (blanks, sign, digits with one ".", an
// exponent, blanks) in extended precision. Returns false for any other text
// or a value beyond the extended range. Independent of the C locale.
bool parseExtended(const std::string& text, ext& out);

// parseExtended, then the value rounded to double. Throws CommandError with
// the conversion text, or the overflow text when the value does not fit a
// double.
double parseNumber(const std::string& text);

// Three decimals, half away from zero, 1000·x formed exactly. A positive
// value rounds up when the fraction of 1000·x reaches posThreshold.
double roundResult(double x, ext posThreshold = ext(0.5));

// Three decimals, half up on the fraction of 1000·x without a sign test.
double roundGeometry(double x);

// General format, 15 significant digits, fixed for 1e-4 <= |x| < 1e15.
std::string formatNumber(double x);

// formatNumber into buf, which holds kFormatBufferSize characters; returns
// the length (no terminating zero is written).
constexpr size_t kFormatBufferSize = 32;
size_t formatNumberTo(double x, char* buf);

// formatNumber into buf (kFormatBufferSize characters), at the place within
// buf that suits the digits best: returns the text, which lies inside buf.
std::string_view formatNumberIn(double x, char* buf);

// Maps a set of <cfenv> flags to the error text, or nullptr when none of
// divide-by-zero, invalid and overflow is set.
const char* fpErrorText(int flags);

// Stores *src into *dst as a double and returns the fault flags raised by the
// conversion (overflow). On a fault *dst keeps its old value.
int storeChecked(double* dst, const ext* src);

}  // namespace honegumi
