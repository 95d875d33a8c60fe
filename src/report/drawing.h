// The program's drawings as a list of primitives, without Qt: lines,
// polylines, filled polygons, ellipses, rectangles and texts, each with the
// pen, brush, font and clip it is drawn with. A drawing routine writes to a
// Canvas (an interface shaped like the few QPainter calls it needs); the
// recorded Picture is then rendered by the QPainter backend (the window, the
// clipboard, PNG, PDF and printing) or written as SVG by the program's own
// writer (svg_writer.h), so that every output shows the same drawing with
// the same layout.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace honegumi::draw {

struct PointF {
    double px = 0, py = 0;
    constexpr PointF() = default;
    constexpr PointF(double x, double y) : px(x), py(y) {}
    constexpr double x() const { return px; }
    constexpr double y() const { return py; }
    friend constexpr PointF operator+(PointF a, PointF b) { return {a.px + b.px, a.py + b.py}; }
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.px - b.px, a.py - b.py}; }
    friend constexpr PointF operator-(PointF a) { return {-a.px, -a.py}; }
    friend constexpr PointF operator*(PointF a, double k) { return {a.px * k, a.py * k}; }
    friend constexpr PointF operator*(double k, PointF a) { return {a.px * k, a.py * k}; }
    friend constexpr PointF operator/(PointF a, double k) { return {a.px / k, a.py / k}; }
    friend constexpr bool operator==(PointF a, PointF b) { return a.px == b.px && a.py == b.py; }
};

struct SizeF {
    double w = 0, h = 0;
    constexpr SizeF() = default;
    constexpr SizeF(double width, double height) : w(width), h(height) {}
    constexpr double width() const { return w; }
    constexpr double height() const { return h; }
};

// A rectangle as Qt's QRectF keeps it: the top-left corner and the size,
// with the same arithmetic, so that a drawing ported from QPainter computes
// the same coordinates to the last bit.
struct RectF {
    double xp = 0, yp = 0, w = 0, h = 0;
    constexpr RectF() = default;
    constexpr RectF(double x, double y, double width, double height) : xp(x), yp(y), w(width), h(height) {}
    constexpr RectF(PointF topLeft, SizeF size) : xp(topLeft.px), yp(topLeft.py), w(size.w), h(size.h) {}
    constexpr double left() const { return xp; }
    constexpr double top() const { return yp; }
    constexpr double right() const { return xp + w; }
    constexpr double bottom() const { return yp + h; }
    constexpr double width() const { return w; }
    constexpr double height() const { return h; }
    constexpr PointF topLeft() const { return {xp, yp}; }
    constexpr PointF topRight() const { return {xp + w, yp}; }
    constexpr PointF bottomLeft() const { return {xp, yp + h}; }
    constexpr PointF bottomRight() const { return {xp + w, yp + h}; }
    constexpr PointF center() const { return {xp + w / 2, yp + h / 2}; }
    constexpr bool isNull() const { return w == 0 && h == 0; }
    constexpr RectF adjusted(double x1, double y1, double x2, double y2) const {
        return {xp + x1, yp + y1, w + x2 - x1, h + y2 - y1};
    }
    void setTop(double t) {
        const double diff = t - yp;
        yp += diff;
        h -= diff;
    }
    void translate(double dx, double dy) { xp += dx, yp += dy; }
    RectF normalized() const;
    bool contains(PointF p) const;
    bool contains(const RectF& r) const;
    bool intersects(const RectF& r) const;
    friend bool operator==(const RectF& a, const RectF& b) {
        return a.xp == b.xp && a.yp == b.yp && a.w == b.w && a.h == b.h;
    }
};

struct LineF {
    PointF a, b;
    constexpr LineF() = default;
    constexpr LineF(PointF p1, PointF p2) : a(p1), b(p2) {}
    constexpr PointF p1() const { return a; }
    constexpr PointF p2() const { return b; }
    double length() const;
    // True where the two segments meet (QLineF's BoundedIntersection).
    bool crosses(const LineF& other) const;
};

struct Polygon : std::vector<PointF> {
    Polygon& operator<<(PointF p) {
        push_back(p);
        return *this;
    }
};

struct Color {
    int r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kWhite{255, 255, 255, 255};

enum class Cap { Square, Round };
enum class Join { Bevel, Round };

// A solid pen (QPen's defaults: width 1, square caps, bevel joins) or none.
struct Pen {
    bool none = false;
    Color color = kBlack;
    double width = 1;
    Cap cap = Cap::Square;
    Join join = Join::Bevel;
    static Pen noPen() {
        Pen p;
        p.none = true;
        return p;
    }
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid fill or none.
struct Brush {
    bool none = true;
    Color color = kWhite;
    static Brush solid(Color c) { return {false, c}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// The report font (Arial or Liberation Sans, then the Japanese faces) at a
// size in whole pixels, or, where points is set, at that size in points on
// the device (the report pages' 10 pt); or the window's form font (Tahoma
// and its Japanese faces, the tabs' sketches), whose size the window sets.
enum class Face : unsigned char { Report, Form };
struct Font {
    int pixels = 12;
    double points = 0;
    Face face = Face::Report;
    friend bool operator==(const Font&, const Font&) = default;
};

// Where a text sits in its box, as Qt's alignment flags say it.
enum Align : unsigned {
    AlignLeft = 0x1,
    AlignRight = 0x2,
    AlignHCenter = 0x4,
    AlignTop = 0x20,
    AlignBottom = 0x40,
    AlignVCenter = 0x80,
    AlignCenter = AlignHCenter | AlignVCenter,
    SingleLine = 0x100,
    WordWrap = 0x1000,
    // The box's top-left corner is the start of the text's baseline (a
    // report line, drawn as QPainter::drawText(point, text) draws it).
    AtBaseline = 0x10000,
};

// The coordinates' scale and shift (a report line condensed to its box):
// a point p is drawn at (sx · x + dx, sy · y + dy).
struct Transform {
    double sx = 1, sy = 1, dx = 0, dy = 0;
    bool identity() const { return sx == 1 && sy == 1 && dx == 0 && dy == 0; }
    friend bool operator==(const Transform&, const Transform&) = default;
};

// The state every primitive is drawn with. Antialiasing unset keeps what
// the target painter had before the drawing.
struct State {
    Pen pen;
    Brush brush;
    Font font;
    std::optional<bool> antialias;
    std::optional<RectF> clip;
    Transform transform;
    friend bool operator==(const State&, const State&) = default;
};

// FillRect fills with the colour alone, as QPainter::fillRect does.
enum class Shape { Line, Polyline, Polygon, Rect, FillRect, Ellipse, Text };

struct Primitive {
    Shape shape = Shape::Line;
    State state;
    Polygon points;       // Line: 2, Polyline, Polygon
    RectF rect;           // Rect, Text's box; Ellipse's bounding box
    unsigned align = 0;   // Text
    std::string text;     // Text, UTF-8
    double rotation = 0;  // Text: degrees clockwise about the box's centre
    Color fill;           // FillRect
    // Recorded with whole-pixel coordinates, to be drawn through QPainter's
    // integer calls (QRect, QPolygon), which place pixels their own way.
    bool whole = false;
    friend bool operator==(const Primitive&, const Primitive&) = default;
};

// The calls that made the picture, in their order, for a backend that
// keeps a state of its own (QPainter): replayed one for one, they give the
// same output as the drawing made directly on the painter, byte for byte
// in a PDF.
enum class Step { Save, Restore, Pen, Brush, Font, Antialias, TextAntialias, Clip, Translate, Scale, Draw };

struct Picture {
    std::vector<Primitive> items;  // each with the state it is drawn with
    struct Call {
        Step step = Step::Draw;
        size_t item = 0;      // Draw: the index in items; otherwise the state's source
        State state;          // the state after the call
        bool on = false;      // TextAntialias
        double x = 0, y = 0;  // Translate, Scale
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The metrics of the report font at a pixel size, as the layout of a drawing
// uses them (text widths and line heights).
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual double ascent(const Font& font) const = 0;
    virtual double descent(const Font& font) const = 0;
    // The advance of a UTF-8 text, unkerned.
    virtual double advance(const Font& font, const std::string& text) const = 0;
    double height(const Font& font) const { return ascent(font) + descent(font); }
    // Whether the advance of the text is the font's own for every character
    // (not a stand-in width): a viewer may then be held to it.
    virtual bool exact(const std::string&) const { return false; }
    // The same for the font at a size in pixels.
    double ascent(int pixels) const { return ascent(Font{pixels}); }
    double descent(int pixels) const { return descent(Font{pixels}); }
    double height(int pixels) const { return height(Font{pixels}); }
    double advance(int pixels, const std::string& text) const { return advance(Font{pixels}, text); }
};

// A Canvas records the primitives of a drawing with the calls of QPainter
// that the drawing routines use; save and restore keep a stack of states.
class Canvas {
public:
    explicit Canvas(const FontMetrics& metrics) : metrics_(metrics) {}

    const FontMetrics& metrics() const { return metrics_; }
    const Picture& picture() const { return picture_; }

    // The picture with a restore for every save left open.
    Picture take();

    void save();
    void restore();
    void setPen(const Pen& p);
    void setPen(Color c) { setPen(Pen{false, c}); }
    void setBrush(const Brush& b);
    void setBrush(Color c) { setBrush(Brush::solid(c)); }
    void setFont(const Font& f);
    const Font& font() const { return state_.font; }
    void setAntialiasing(bool on);
    // Only the QPainter backend draws text aliased; SVG viewers never do.
    void setTextAntialiasing(bool on);
    void setClipRect(const RectF& r);
    void translate(double dx, double dy);
    void scale(double sx, double sy);

    void drawLine(PointF a, PointF b);
    void drawLine(const LineF& l) { drawLine(l.p1(), l.p2()); }
    void drawPolyline(const Polygon& points);
    void drawPolygon(const Polygon& points);
    void drawRect(const RectF& r);
    void drawEllipse(PointF centre, double rx, double ry);
    void drawEllipse(const RectF& box);
    void drawText(const RectF& box, unsigned align, const std::string& text, double rotation = 0);
    // The text with its baseline starting at the point.
    void drawText(PointF baseline, const std::string& text);
    void fillRect(const RectF& r, Color c);
    // Whole-pixel coordinates for what follows (setWholePixels(true)):
    // the sketches' integer rectangles, polylines, ellipses and text boxes.
    void setWholePixels(bool on) { whole_ = on; }

private:
    Primitive& add(Shape s);
    void call(Step s, bool on = false, double x = 0, double y = 0);
    const FontMetrics& metrics_;
    Picture picture_;
    State state_;
    std::vector<State> stack_;
    bool whole_ = false;
};

}  // namespace honegumi::draw
