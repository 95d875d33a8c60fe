#include "drawing.h"

namespace honegumi::draw {

// The rectangle tests follow QRectF's: an empty rectangle contains and meets
// nothing, and touching edges do not intersect.
namespace {
void span(double pos, double size, double& lo, double& hi) {
    lo = hi = pos;
    if (size < 0)
        lo += size;
    else
        hi += size;
}
}  // namespace

RectF RectF::normalized() const {
    RectF r = *this;
    if (r.w < 0) r.xp += r.w, r.w = -r.w;
    if (r.h < 0) r.yp += r.h, r.h = -r.h;
    return r;
}

bool RectF::contains(PointF p) const {
    double l, r, t, b;
    span(xp, w, l, r);
    if (l == r || p.x() < l || p.x() > r) return false;
    span(yp, h, t, b);
    return !(t == b || p.y() < t || p.y() > b);
}

bool RectF::contains(const RectF& o) const {
    double l1, r1, l2, r2;
    span(xp, w, l1, r1);
    if (l1 == r1) return false;
    span(o.xp, o.w, l2, r2);
    if (l2 == r2 || l2 < l1 || r2 > r1) return false;
    double t1, b1, t2, b2;
    span(yp, h, t1, b1);
    if (t1 == b1) return false;
    span(o.yp, o.h, t2, b2);
    return !(t2 == b2 || t2 < t1 || b2 > b1);
}

bool RectF::intersects(const RectF& o) const {
    double l1, r1, l2, r2;
    span(xp, w, l1, r1);
    if (l1 == r1) return false;
    span(o.xp, o.w, l2, r2);
    if (l2 == r2 || l1 >= r2 || l2 >= r1) return false;
    double t1, b1, t2, b2;
    span(yp, h, t1, b1);
    if (t1 == b1) return false;
    span(o.yp, o.h, t2, b2);
    return !(t2 == b2 || t1 >= b2 || t2 >= b1);
}

double LineF::length() const { return std::hypot(b.x() - a.x(), b.y() - a.y()); }

bool LineF::crosses(const LineF& l) const {
    // Graphics Gems III's "Faster Line Segment Intersection", as QLineF has it.
    const PointF pa = b - a;
    const PointF pb = l.a - l.b;
    const PointF pc = a - l.a;
    const double denominator = pa.y() * pb.x() - pa.x() * pb.y();
    if (denominator == 0 || !std::isfinite(denominator)) return false;
    const double reciprocal = 1 / denominator;
    const double na = (pb.y() * pc.x() - pb.x() * pc.y()) * reciprocal;
    if (na < 0 || na > 1) return false;
    const double nb = (pa.x() * pc.y() - pa.y() * pc.x()) * reciprocal;
    return !(nb < 0 || nb > 1);
}

void Canvas::call(Step s, bool on, double x, double y) {
    Picture::Call c;
    c.step = s;
    c.state = state_;
    c.on = on;
    c.x = x;
    c.y = y;
    c.item = s == Step::Draw ? picture_.items.size() - 1 : 0;
    picture_.calls.push_back(c);
}

Primitive& Canvas::add(Shape s) {
    Primitive& p = picture_.items.emplace_back();
    p.shape = s;
    p.state = state_;
    p.whole = whole_;
    call(Step::Draw);
    return p;
}

Picture Canvas::take() {
    while (!stack_.empty()) restore();
    return std::move(picture_);
}

void Canvas::save() {
    stack_.push_back(state_);
    call(Step::Save);
}

void Canvas::restore() {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
    call(Step::Restore);
}

void Canvas::setPen(const Pen& p) {
    state_.pen = p;
    call(Step::Pen);
}

void Canvas::setBrush(const Brush& b) {
    state_.brush = b;
    call(Step::Brush);
}

void Canvas::setFont(const Font& f) {
    state_.font = f;
    call(Step::Font);
}

void Canvas::setAntialiasing(bool on) {
    state_.antialias = on;
    call(Step::Antialias);
}

void Canvas::setTextAntialiasing(bool on) { call(Step::TextAntialias, on); }

void Canvas::setClipRect(const RectF& r) {
    state_.clip = r;
    call(Step::Clip);
}

void Canvas::translate(double dx, double dy) {
    Transform& t = state_.transform;
    t.dx += t.sx * dx;
    t.dy += t.sy * dy;
    call(Step::Translate, false, dx, dy);
}

void Canvas::scale(double sx, double sy) {
    state_.transform.sx *= sx;
    state_.transform.sy *= sy;
    call(Step::Scale, false, sx, sy);
}

void Canvas::drawText(PointF baseline, const std::string& text) {
    Primitive& p = add(Shape::Text);
    p.rect = RectF(baseline.x(), baseline.y(), 0, 0);
    p.align = AtBaseline;
    p.text = text;
}

void Canvas::drawLine(PointF a, PointF b) {
    Primitive& p = add(Shape::Line);
    p.points << a << b;
}

void Canvas::drawPolyline(const Polygon& points) { add(Shape::Polyline).points = points; }

void Canvas::drawPolygon(const Polygon& points) { add(Shape::Polygon).points = points; }

void Canvas::drawRect(const RectF& r) { add(Shape::Rect).rect = r; }

void Canvas::drawEllipse(PointF c, double rx, double ry) {
    add(Shape::Ellipse).rect = RectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

void Canvas::drawEllipse(const RectF& box) { add(Shape::Ellipse).rect = box; }

void Canvas::drawText(const RectF& box, unsigned align, const std::string& text, double rotation) {
    Primitive& p = add(Shape::Text);
    p.rect = box;
    p.align = align;
    p.text = text;
    p.rotation = rotation;
}

void Canvas::fillRect(const RectF& r, Color c) {
    Primitive& p = add(Shape::FillRect);
    p.rect = r;
    p.fill = c;
}

}  // namespace honegumi::draw
