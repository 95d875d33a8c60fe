#include "svg_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace honegumi::draw {

const char kSvgFontFamilies[] =
    "Arial, 'Liberation Sans', IPAPGothic, IPAGothic, 'MS PGothic', 'Yu Gothic', 'Noto Sans CJK JP', sans-serif";

const char kSvgFormFamilies[] = "Tahoma, 'MS UI Gothic', 'Meiryo UI', 'Yu Gothic UI', IPAPGothic, sans-serif";

namespace {

// A coordinate with at most three decimals, independent of the locale.
std::string num(double v) {
    if (!std::isfinite(v)) v = 0;
    if (std::fabs(v) < 5e-4) v = 0;
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, r.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string hex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r & 0xFF, c.g & 0xFF, c.b & 0xFF);
    return buf;
}

std::string paint(const char* what, Color c) {
    std::string s = std::string(" ") + what + "=\"" + hex(c) + "\"";
    if (c.a < 255) s += std::string(" ") + what + "-opacity=\"" + num(c.a / 255.0) + "\"";
    return s;
}

std::string stroke(const Pen& p) {
    if (p.none) return " stroke=\"none\"";
    // A pen of width 0 is one pixel wide at any scale, as Qt draws it.
    std::string s = paint("stroke", p.color) + " stroke-width=\"" + num(p.width > 0 ? p.width : 1) + "\"";
    if (p.width <= 0) s += " vector-effect=\"non-scaling-stroke\"";
    s += p.cap == Cap::Round ? " stroke-linecap=\"round\"" : " stroke-linecap=\"square\"";
    s += p.join == Join::Round ? " stroke-linejoin=\"round\"" : " stroke-linejoin=\"bevel\"";
    return s;
}

std::string fill(const Brush& b) { return b.none ? " fill=\"none\"" : paint("fill", b.color); }

std::string points(const Polygon& pts) {
    std::string s;
    for (const PointF& p : pts) {
        if (!s.empty()) s += ' ';
        s += num(p.x()) + "," + num(p.y());
    }
    return s;
}

// The document whose outer size is given by size (its width and height
// attributes) over a viewBox of width × height units.
// fitWidths: each text whose width the metrics know exactly carries it
// (textLength), so that a viewer spaces its glyphs to the same width.
std::string svgWithSize(const Picture& picture, const std::string& size, double width, double height,
                        const std::string& title, const FontMetrics& metrics, bool fitWidths) {
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" " + size + " viewBox=\"0 0 " + num(width) + " " +
           num(height) + "\">\n";
    if (!title.empty()) out += "<title>" + xmlEscaped(title) + "</title>\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + num(width) + "\" height=\"" + num(height) + "\" fill=\"#ffffff\"/>\n";
    // On paper, glyphs at their outlines' own advances, not rounded to the
    // screen's pixels, and unkerned, as the desktop prints them.
    out += std::string("<g font-family=\"") + xmlEscaped(kSvgFontFamilies) + "\"" +
           (fitWidths ? " text-rendering=\"geometricPrecision\" style=\"font-kerning: none\"" : "") + ">\n";
    std::optional<RectF> clip;
    int clips = 0;
    for (const Primitive& p : picture.items) {
        if (p.state.clip != clip) {
            if (clip) out += "</g>\n";
            clip = p.state.clip;
            if (clip) {
                std::string id = "c";
                id += std::to_string(++clips);
                out += "<clipPath id=\"" + id + "\"><rect x=\"" + num(clip->left()) + "\" y=\"" + num(clip->top()) +
                       "\" width=\"" + num(clip->width()) + "\" height=\"" + num(clip->height()) + "\"/></clipPath>\n";
                out += "<g clip-path=\"url(#" + id + ")\">\n";
            }
        }
        const Transform& tf = p.state.transform;
        const std::string matrix =
            tf.identity() ? std::string()
                          : "matrix(" + num(tf.sx) + " 0 0 " + num(tf.sy) + " " + num(tf.dx) + " " + num(tf.dy) + ")";
        std::string crisp = p.state.antialias.value_or(false) ? "" : " shape-rendering=\"crispEdges\"";
        if (!matrix.empty()) crisp += " transform=\"" + matrix + "\"";
        switch (p.shape) {
        case Shape::Line:
            if (p.state.pen.none || p.points.size() < 2) break;
            out += "<line x1=\"" + num(p.points[0].x()) + "\" y1=\"" + num(p.points[0].y()) + "\" x2=\"" +
                   num(p.points[1].x()) + "\" y2=\"" + num(p.points[1].y()) + "\"" + stroke(p.state.pen) + crisp +
                   "/>\n";
            break;
        case Shape::Polyline:
            if (p.state.pen.none || p.points.size() < 2) break;
            out += "<polyline points=\"" + points(p.points) + "\" fill=\"none\"" + stroke(p.state.pen) + crisp + "/>\n";
            break;
        case Shape::Polygon:
            if (p.points.size() < 2 || (p.state.pen.none && p.state.brush.none)) break;
            out += "<polygon points=\"" + points(p.points) + "\" fill-rule=\"evenodd\"" + fill(p.state.brush) +
                   stroke(p.state.pen) + crisp + "/>\n";
            break;
        case Shape::Rect:
            if (p.state.pen.none && p.state.brush.none) break;
            out += "<rect x=\"" + num(p.rect.left()) + "\" y=\"" + num(p.rect.top()) + "\" width=\"" +
                   num(p.rect.width()) + "\" height=\"" + num(p.rect.height()) + "\"" + fill(p.state.brush) +
                   stroke(p.state.pen) + crisp + "/>\n";
            break;
        case Shape::FillRect:
            out += "<rect x=\"" + num(p.rect.left()) + "\" y=\"" + num(p.rect.top()) + "\" width=\"" +
                   num(p.rect.width()) + "\" height=\"" + num(p.rect.height()) + "\"" + paint("fill", p.fill) + crisp +
                   "/>\n";
            break;
        case Shape::Ellipse: {
            if (p.state.pen.none && p.state.brush.none) break;
            const PointF c = p.rect.center();
            out += "<ellipse cx=\"" + num(c.x()) + "\" cy=\"" + num(c.y()) + "\" rx=\"" + num(p.rect.width() / 2) +
                   "\" ry=\"" + num(p.rect.height() / 2) + "\"" + fill(p.state.brush) + stroke(p.state.pen) + crisp +
                   "/>\n";
            break;
        }
        case Shape::Text: {
            if (p.state.pen.none || p.text.empty()) break;
            // A font in points is written at a point a unit, as the
            // metrics count it.
            const Font& font = p.state.font;
            const double asc = metrics.ascent(font), desc = metrics.descent(font);
            double x = p.rect.left(), y = p.rect.top() + asc;
            const char* anchor = "start";
            if (p.align & AtBaseline) {
                y = p.rect.top();
            } else {
                if (p.align & AlignRight)
                    x = p.rect.right(), anchor = "end";
                else if (p.align & AlignHCenter)
                    x = p.rect.center().x(), anchor = "middle";
                if (p.align & AlignBottom)
                    y = p.rect.bottom() - desc;
                else if (p.align & AlignVCenter)
                    y = p.rect.top() + (p.rect.height() - asc - desc) / 2 + asc;
            }
            std::string transform = matrix;
            if (p.rotation != 0) {
                const PointF c = p.rect.center();
                if (!transform.empty()) transform += ' ';
                transform += "rotate(" + num(p.rotation) + " " + num(c.x()) + " " + num(c.y()) + ")";
            }
            // Blanks inside a text stay as they are (a caption's "1  等分布荷重"):
            // browsers heed xml:space on the text element only.
            out += "<text xml:space=\"preserve\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"" +
                   (font.points > 0 ? num(font.points) : std::to_string(font.pixels)) + "\" text-anchor=\"" + anchor +
                   "\"" + paint("fill", p.state.pen.color);
            if (font.face == Face::Form) out += std::string(" font-family=\"") + xmlEscaped(kSvgFormFamilies) + "\"";
            if (!transform.empty()) out += " transform=\"" + transform + "\"";
            if (fitWidths && metrics.exact(p.text)) out += " textLength=\"" + num(metrics.advance(font, p.text)) + "\"";
            out += '>';
            out += xmlEscaped(p.text);
            out += "</text>\n";
            break;
        }
        }
    }
    if (clip) out += "</g>\n";
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string svgDocument(const Picture& picture, double width, double height, const std::string& title,
                        const FontMetrics& metrics) {
    return svgWithSize(picture, "width=\"" + num(width) + "\" height=\"" + num(height) + "\"", width, height, title,
                       metrics, false);
}

std::string svgPaperDocument(const Picture& picture, double widthMm, double heightMm, double unitsPerMm,
                             const std::string& title, const FontMetrics& metrics) {
    return svgWithSize(picture, "width=\"" + num(widthMm) + "mm\" height=\"" + num(heightMm) + "mm\"",
                       widthMm * unitsPerMm, heightMm * unitsPerMm, title, metrics, true);
}

}  // namespace honegumi::draw
