// The report font's metrics without Qt, for the layout of the drawings.
//
// A drawing's layout (where a value's label goes, which labels find room)
// depends on text widths, and it must come out the same whichever backend
// draws the picture: the QPainter one or the SVG writer, on a machine with
// or without Qt, Arial or Liberation Sans. So the layout measures with one
// table of widths, Liberation Sans's (the widths of Arial, which it copies),
// read from the font's TrueType tables by tools/font_table.py, and scaled as
// Qt's FreeType font engine scales them with slight hinting (the Debian
// default): the em scaled to 26.6 pixels by FreeType's fixed-point
// multiplication, each glyph's linear advance truncated to a 64th of a pixel
// and the line's ascent and descent rounded to a 64th. Measured against
// QFontMetricsF, the results agree to the bit at every pixel size the
// drawings use (the test text_metrics_qtest), so the layout is the one the
// drawings had when they measured with Qt.
//
// The table covers the characters of the measured texts (numbers, units,
// node letters, Latin and Greek letters, the figure and punctuation blanks
// that line up the combination pages' right-aligned numbers, and the
// superscripts, arrows, root and inequality signs of the design pages); any
// other character (the Japanese captions, which are placed by their box
// alone) counts one em.
#pragma once

#include <string>

#include "drawing.h"

namespace honegumi::draw {

// A font in points counts at 72 dots per inch (a point a pixel).
class ReportFontMetrics : public FontMetrics {
public:
    using FontMetrics::advance;
    using FontMetrics::ascent;
    using FontMetrics::descent;
    double ascent(const Font& font) const override;
    double descent(const Font& font) const override;
    double advance(const Font& font, const std::string& text) const override;
    // True when every character of the text is in the table.
    bool exact(const std::string& text) const override;
};

// The one instance the drawings use.
const ReportFontMetrics& reportFontMetrics();

// The next code point of UTF-8 text from i (moved past it); U+FFFD for a
// broken sequence.
char32_t nextCodePoint(const std::string& text, size_t& i);

}  // namespace honegumi::draw
