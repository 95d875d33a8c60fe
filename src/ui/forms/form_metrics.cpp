#include "form_metrics.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "text_metrics.h"

namespace honegumi::ui {

namespace {

struct CharWidth {
    char32_t code;
    int advance;  // font units
};

#include "form_font_table.inc"

int64_t divFix(int64_t a, int64_t b) { return (a * 65536 + b / 2) / b; }
int64_t mulFix(int64_t a, int64_t b) {
    const int64_t p = a * b;
    return p < 0 ? -((-p + 0x8000) >> 16) : (p + 0x8000) >> 16;
}
int64_t mulDiv(int64_t a, int64_t b, int64_t c) { return (a * b + c / 2) / c; }

int pixelsOf(const draw::Font& f) { return f.pixels > 0 ? f.pixels : kFormPixels; }
int64_t scale(int pixels) { return divFix(static_cast<int64_t>(pixels) << 6, kUnitsPerEm); }

int unitsOf(char32_t c) {
    const auto* end = std::end(kWidths);
    const auto* it =
        std::lower_bound(std::begin(kWidths), end, c, [](const CharWidth& w, char32_t code) { return w.code < code; });
    return it != end && it->code == c ? it->advance : -1;
}

}  // namespace

double FormFontMetrics::ascent(const draw::Font& font) const {
    return static_cast<double>(mulFix(kAscender, scale(pixelsOf(font)))) / 64;
}

double FormFontMetrics::descent(const draw::Font& font) const {
    return static_cast<double>(mulFix(-kDescender, scale(pixelsOf(font)))) / 64;
}

double FormFontMetrics::advance(const draw::Font& font, const std::string& text) const {
    const int pixels = pixelsOf(font);
    const int64_t s = scale(pixels);
    int64_t sum = 0;  // 26.6 pixels
    for (size_t i = 0; i < text.size();) {
        const int units = unitsOf(draw::nextCodePoint(text, i));
        sum += units < 0 ? static_cast<int64_t>(pixels) << 6 : mulDiv(units, s, 64) >> 10;
    }
    return static_cast<double>(sum) / 64;
}

const FormFontMetrics& formFontMetrics() {
    static const FormFontMetrics m;
    return m;
}

}  // namespace honegumi::ui
