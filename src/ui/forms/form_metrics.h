// The window's form font (Tahoma at an 11-pixel em, Japanese from the IPA
// Gothic faces) measured without Qt, for what the tables lay out by text
// width outside the window: the browser's sketches and the accessible names.
// The widths come from the Tahoma-metric face that Wine ships (the face the
// window loads where the system has no Tahoma), read by tools/font_table.py,
// scaled as the report font's (text_metrics.h); a character outside the
// table (the Japanese texts) counts one em, as the IPA Gothic faces draw
// their full-width characters.
#pragma once

#include <string>

#include "drawing.h"

namespace honegumi::ui {

// The form font's em in pixels.
inline constexpr int kFormPixels = 11;

class FormFontMetrics : public draw::FontMetrics {
public:
    using FontMetrics::advance;
    using FontMetrics::ascent;
    using FontMetrics::descent;
    double ascent(const draw::Font& font) const override;
    double descent(const draw::Font& font) const override;
    double advance(const draw::Font& font, const std::string& text) const override;
};

const FormFontMetrics& formFontMetrics();

}  // namespace honegumi::ui
