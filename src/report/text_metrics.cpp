#include "text_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace honegumi::draw {

namespace {

struct CharWidth {
    char32_t code;
    int advance;  // font units
};

#include "font_table.inc"

// FreeType's fixed-point helpers (FT_DivFix, FT_MulFix, FT_MulDiv), with
// their rounding, for the non-negative values used here.
int64_t divFix(int64_t a, int64_t b) { return (a * 65536 + b / 2) / b; }
int64_t mulFix(int64_t a, int64_t b) {
    const int64_t p = a * b;
    return p < 0 ? -((-p + 0x8000) >> 16) : (p + 0x8000) >> 16;
}
int64_t mulDiv(int64_t a, int64_t b, int64_t c) { return (a * b + c / 2) / c; }

// The 16.16 scale from font units to 26.6 pixels.
int64_t scale(int pixels) { return divFix(static_cast<int64_t>(std::max(pixels, 1)) << 6, kUnitsPerEm); }

int unitsOf(char32_t c) {
    const auto* end = std::end(kWidths);
    const auto* it =
        std::lower_bound(std::begin(kWidths), end, c, [](const CharWidth& w, char32_t code) { return w.code < code; });
    return it != end && it->code == c ? it->advance : -1;
}

}  // namespace

char32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (more < 0) return 0xFFFD;
    char32_t code = c & (0x3F >> more);
    for (; more > 0; --more) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    return code;
}

namespace {
int pixelsOf(const Font& f) { return f.points > 0 ? static_cast<int>(std::lround(f.points)) : f.pixels; }
}  // namespace

double ReportFontMetrics::ascent(const Font& font) const {
    const int pixels = pixelsOf(font);
    return static_cast<double>(mulFix(kAscender, scale(pixels))) / 64;
}

double ReportFontMetrics::descent(const Font& font) const {
    const int pixels = pixelsOf(font);
    return static_cast<double>(mulFix(-kDescender, scale(pixels))) / 64;
}

double ReportFontMetrics::advance(const Font& font, const std::string& text) const {
    const int pixels = pixelsOf(font);
    const int64_t s = scale(pixels);
    int64_t sum = 0;  // 26.6 pixels
    for (size_t i = 0; i < text.size();) {
        const int units = unitsOf(nextCodePoint(text, i));
        if (units < 0)
            sum += static_cast<int64_t>(std::max(pixels, 1)) << 6;
        else
            sum += mulDiv(units, s, 64) >> 10;  // the linear advance, 16.16, to 26.6
    }
    return static_cast<double>(sum) / 64;
}

bool ReportFontMetrics::exact(const std::string& text) const {
    for (size_t i = 0; i < text.size();)
        if (unitsOf(nextCodePoint(text, i)) < 0) return false;
    return true;
}

const ReportFontMetrics& reportFontMetrics() {
    static const ReportFontMetrics metrics;
    return metrics;
}

}  // namespace honegumi::draw
