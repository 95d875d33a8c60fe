// The program's own SVG writer: a Picture (drawing.h) as an SVG document,
// without Qt. Every text is one <text> element with its anchor (start,
// middle or end of its box), its baseline from the report font's metrics,
// its size in pixels and a font list with fallbacks, so that every viewer
// lays it out with its own copy of the fonts rather than drawing positioned
// glyph runs. Shapes keep their pens, fills and clips; what the QPainter
// backend draws without antialiasing is marked crispEdges.
#pragma once

#include <string>

#include "drawing.h"

namespace honegumi::draw {

// The font-family list of the texts: the report font (Arial, or Liberation
// Sans with its metrics), the Japanese faces the program uses, then any
// sans-serif face.
extern const char kSvgFontFamilies[];
// The same for the window's form font (the tabs' sketches).
extern const char kSvgFormFamilies[];

// The document of width × height pixels (its viewBox the same) on white.
// The text with &, <, > and " written as XML entities, for SVG text and
// attribute values (and any other XML text).
std::string xmlEscaped(const std::string& text);

std::string svgDocument(const Picture& picture, double width, double height, const std::string& title,
                        const FontMetrics& metrics);

// The same on paper: width × height millimetres, the viewBox in the
// picture's units, unitsPerMm of them a millimetre (a report page). The
// texts are laid out unkerned at their outlines' own advances (as the
// desktop prints them), and each text whose characters the metrics know
// carries its width (textLength), so that a viewer's glyphs stand where the
// desktop's PDF has them.
std::string svgPaperDocument(const Picture& picture, double widthMm, double heightMm, double unitsPerMm,
                             const std::string& title, const FontMetrics& metrics);

}  // namespace honegumi::draw
