#include "diagram_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "file_error.h"
#include "file_io.h"
#include "frame_cases.h"
#include "labels.h"
#include "message_text.h"
#include "numeric.h"
#include "page_drawing.h"
#include "svg_writer.h"
#include "text_metrics.h"
#include "text_grid.h"
#include "extended.h"

namespace honegumi::report {

using namespace draw;

namespace {

// A closure figure in two significant digits, as the window has always shown it.
std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2g", v);
    return buf;
}

using mech::Forces;
using mech::FrameModel;
using mech::LoadCase;
using mech::Statics;

const Color kFrame{40, 40, 40};
// The fills are opaque (the colours the translucent ones gave on white), so
// that where two members' areas overlap at a corner the colour does not
// darken.
const Color kPositiveFill{241, 180, 173};
const Color kNegativeFill{168, 192, 234};
const Color kCurve{90, 20, 20};
const Color kGrid{170, 170, 170};
const Color kMuted{120, 120, 120};
const Color kWarn{200, 0, 0};
const Color kLabelGround{255, 255, 255};

ext pick(const Forces& f, Quantity q) {
    switch (q) {
    case Quantity::Moment:
        return f.m;
    case Quantity::Shear:
        return f.q;
    case Quantity::Axial:
        return f.n;
    }
    return 0;
}

Font labelFont(double px) { return Font{std::max(1, static_cast<int>(xlround(px)))}; }

// The metrics of one font, with the calls of QFontMetricsF.
struct FontMetricsAt {
    const FontMetrics& metrics;
    int pixels;
    double height() const { return metrics.height(pixels); }
    double horizontalAdvance(const std::string& text) const { return metrics.advance(pixels, text); }
};

// One point of a member's drawing: where, and the value there.
struct DrawPoint {
    ext t;
    PointF base;
    ext v;
};

// The drawing samples of a member: an even grid, the load points on both
// sides, the ends of distributed loads and the extremes.
std::vector<DrawPoint> drawPoints(const Statics& st, int member, Quantity q,
                                  const std::function<PointF(const mech::Point&)>& map) {
    const FrameModel& model = st.model();
    const bool curved = model.members[static_cast<size_t>(member)].parabolic;
    const int n = curved ? 120 : 60;
    std::vector<std::pair<ext, bool>> ts;  // t, passed
    for (int k = 0; k <= n; ++k) ts.push_back({static_cast<ext>(k) / n, false});
    for (const mech::Load& l : st.loadCase().loads) {
        if (l.member != member) continue;
        ts.push_back({l.t0, false});
        ts.push_back({l.t0, true});
        ts.push_back({l.t1, false});
    }
    for (const mech::Extreme& e : st.extremes(member)) ts.push_back({e.t, false});
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    std::vector<DrawPoint> out;
    for (const auto& [t, passed] : ts) {
        if (t < 0 || t > 1) continue;
        // At the member's start the loads there are passed already.
        out.push_back({t, map(mech::pointOn(model, member, t)), pick(st.at(member, t, passed), q)});
    }
    return out;
}

// ---- Where one member's drawing ends at a joint ----
//
// Where two members meet nearly in line (a ridge, more than 135°), each
// member's moment diagram stops at the line that halves the angle between
// them: the two ordinates, which lean toward each other, do not cross into
// a spike. At a corner both ordinates stay whole.

// The side of a line through `at` that a member keeps: the points p with
// (p − at)·keep ≥ 0.
struct HalfPlane {
    PointF at;
    PointF keep;
    static double dot(PointF a, PointF b) { return a.x() * b.x() + a.y() * b.y(); }
    bool holds(PointF p) const { return dot(p - at, keep) >= 0; }
    // Where the segment a→b meets the line.
    PointF cut(PointF a, PointF b) const {
        const double da = dot(a - at, keep), db = dot(b - at, keep);
        return a + (b - a) * (da / (da - db));
    }
};

// The half-planes of a member: one for each other member that meets it at
// an end nearly in line.
std::vector<HalfPlane> jointSides(const FrameModel& model, int member,
                                  const std::function<PointF(const mech::Point&)>& map) {
    std::vector<HalfPlane> out;
    auto awayFrom = [&](int m, int node) {
        const mech::Member& mm = model.members[static_cast<size_t>(m)];
        const bool start = mm.from == node;
        const mech::Point tg = mech::tangentOn(model, m, start ? ext(0.0) : ext(1.0));
        PointF d(static_cast<double>(tg.x), -static_cast<double>(tg.y));
        if (!start) d = -d;
        const double len = xhypot(d.x(), d.y());
        return len > 0 ? d / len : d;
    };
    const mech::Member& me = model.members[static_cast<size_t>(member)];
    for (const int node : {me.from, me.to}) {
        const mech::Node& n = model.nodes[static_cast<size_t>(node)];
        const PointF at = map({n.x, n.y});
        const PointF mine = awayFrom(member, node);
        for (size_t o = 0; o < model.members.size(); ++o) {
            if (static_cast<int>(o) == member) continue;
            const mech::Member& other = model.members[o];
            if (other.from != node && other.to != node) continue;
            const PointF theirs = awayFrom(static_cast<int>(o), node);
            const double cosAngle = HalfPlane::dot(mine, theirs);
            if (cosAngle < -0.9995) continue;  // in line: one member
            if (cosAngle > -0.7071) continue;  // a corner, up to 135°
            PointF bisector = mine + theirs;
            const double len = xhypot(bisector.x(), bisector.y());
            if (len < 1e-9) continue;
            bisector = bisector / len;
            PointF normal(-bisector.y(), bisector.x());
            if (HalfPlane::dot(normal, mine) < 0) normal = -normal;
            out.push_back({at, normal});
        }
    }
    return out;
}

// A filled polygon cut to the half-planes (Sutherland–Hodgman: each plane
// is convex, so the cut of any polygon is exact).
Polygon clipPolygon(Polygon poly, const std::vector<HalfPlane>& sides) {
    for (const HalfPlane& h : sides) {
        if (poly.empty()) break;
        Polygon out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const PointF a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ina = h.holds(a), inb = h.holds(b);
            if (ina) out << a;
            if (ina != inb) out << h.cut(a, b);
        }
        poly = out;
    }
    return poly;
}

// A polyline cut to the half-planes: the runs that lie inside.
std::vector<Polygon> clipPolyline(const Polygon& line, const std::vector<HalfPlane>& sides) {
    std::vector<Polygon> runs{line};
    for (const HalfPlane& h : sides) {
        std::vector<Polygon> next;
        for (const Polygon& r : runs) {
            Polygon cur;
            for (size_t i = 0; i < r.size(); ++i) {
                const bool in = h.holds(r[i]);
                if (i > 0 && in != h.holds(r[i - 1])) {
                    cur << h.cut(r[i - 1], r[i]);
                    if (!in) {
                        if (cur.size() >= 2) next.push_back(cur);
                        cur.clear();
                    }
                }
                if (in) cur << r[i];
            }
            if (cur.size() >= 2) next.push_back(cur);
        }
        runs = std::move(next);
    }
    return runs;
}

// Whether a segment crosses the box (meets one of its sides or lies within).
bool crossesLines(const RectF& r, const std::vector<LineF>& lines) {
    const RectF shrunk = r.adjusted(1, 1, -1, -1);
    const PointF c[4] = {shrunk.topLeft(), shrunk.topRight(), shrunk.bottomRight(), shrunk.bottomLeft()};
    for (const LineF& l : lines) {
        if (shrunk.contains(l.p1()) || shrunk.contains(l.p2())) return true;
        for (int i = 0; i < 4; ++i)
            if (l.crosses(LineF(c[i], c[(i + 1) % 4]))) return true;
    }
    return false;
}

// A label's text on a white ground, so that no outline, fill or member line
// under it can strike a digit or hide a minus sign.
void drawLabelText(Canvas& p, const RectF& box, const std::string& text) {
    p.fillRect(box, kLabelGround);
    p.drawText(box, AlignCenter, text);
}

struct Label {
    PointF anchor;  // on the curve
    PointF normal;  // screen direction away from the member
    PointF tangent;
    std::string text;
    bool extreme = false;
    ext magnitude = 0;  // |value|: where room runs short, the larger values keep their labels
};

bool inside(const RectF& outer, const RectF& r) { return outer.contains(r); }

// Places each label beside its anchor where it overlaps no other label and
// stays inside the cell: beyond the curve first, then shifted along the
// member, then on the member's other side.
void placeLabels(Canvas& p, const RectF& cell, std::vector<Label>& labels, const FontMetricsAt& fm,
                 DiagramLayout& layout, const std::vector<LineF>& frameLines) {
    // The largest values first: where a small cell has room for only some
    // labels, the least important ones are left out.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const Label& a, const Label& b) { return a.magnitude > b.magnitude; });
    std::vector<RectF> placed;
    auto hitsFrame = [&](const RectF& r) { return crossesLines(r, frameLines); };
    for (Label& lb : labels) {
        const SizeF size(fm.horizontalAdvance(lb.text) + 2, fm.height());
        const double gap = fm.height() * 0.3;
        auto boxAt = [&](PointF centre) { return RectF(centre - PointF(size.width() / 2, size.height() / 2), size); };
        // The distance from the anchor to the box's centre along a direction
        // so that the box clears the anchor by the gap.
        auto clear = [&](PointF dir) {
            return gap + xfabs(dir.x()) * size.width() / 2 + xfabs(dir.y()) * size.height() / 2;
        };
        std::vector<RectF> tries;
        const PointF n = lb.normal, t = lb.tangent;
        for (double along : {0.0, 1.0, -1.0, 2.0, -2.0}) {
            const PointF shift = t * (along * size.height() * 1.1);
            tries.push_back(boxAt(lb.anchor + n * clear(n) + shift));
        }
        for (double along : {0.0, 1.0, -1.0}) {
            const PointF shift = t * (along * size.height() * 1.1);
            tries.push_back(boxAt(lb.anchor - n * clear(n) + shift));
        }
        for (double far : {1.0, 2.0}) tries.push_back(boxAt(lb.anchor + n * (clear(n) + far * size.height())));
        // Round the anchor in the screen's eight directions, then further out.
        for (double ring : {1.0, 1.8})
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265358979 / 4;
                const PointF d(std::cos(a), std::sin(a));
                tries.push_back(boxAt(lb.anchor + d * (clear(d) * ring)));
            }
        RectF chosen;
        bool found = false;
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (const RectF& r : tries) {
                if (!inside(cell, r)) continue;
                bool clash = false;
                for (const RectF& o : placed)
                    if (o.intersects(r)) clash = true;
                if (!clash && pass == 0 && hitsFrame(r)) clash = true;
                if (!clash) {
                    chosen = r;
                    found = true;
                    break;
                }
            }
        }
        if (!found) continue;  // no room: left out rather than drawn over another
        // A label placed away from its point is joined to it by a leader;
        // one that found room only far away would read as another point's
        // and is left out.
        const PointF near(std::clamp(lb.anchor.x(), chosen.left(), chosen.right()),
                          std::clamp(lb.anchor.y(), chosen.top(), chosen.bottom()));
        const double away = LineF(lb.anchor, near).length();
        if (away > fm.height() * 2.5) continue;
        placed.push_back(chosen);
        if (away > gap * 1.8) {
            p.save();
            p.setAntialiasing(true);
            p.setPen(Pen{false, kCurve, std::max(0.8, fm.height() / 16)});
            p.drawLine(lb.anchor, near);
            p.restore();
        }
        drawLabelText(p, chosen, lb.text);
        layout.labels.push_back(chosen);
        layout.texts.push_back(lb.text);
    }
}

void drawSupport(Canvas& p, PointF at, mech::Support s, double size) {
    if (s == mech::Support::Free) return;
    p.save();
    p.setPen(Pen{false, kFrame, 1.2});
    if (s == mech::Support::Pinned) {
        Polygon tri;
        tri << at << at + PointF(-size * 0.6, size) << at + PointF(size * 0.6, size);
        p.setBrush(kWhite);
        p.drawPolygon(tri);
        p.drawLine(at + PointF(-size, size), at + PointF(size, size));
    } else {
        p.drawLine(at + PointF(-size, 0), at + PointF(size, 0));
        for (int k = -2; k <= 2; ++k) {
            const double x = at.x() + k * size * 0.45;
            p.drawLine(PointF(x, at.y()), PointF(x - size * 0.4, at.y() + size * 0.5));
        }
    }
    p.restore();
}

void paintCell(Canvas& p, const RectF& cell, const DiagramSource& src, int number, Quantity q, double fontPx,
               DiagramLayout& layout) {
    const Font font = labelFont(fontPx);
    p.setFont(font);
    const FontMetricsAt fm{p.metrics(), font.pixels};
    const double pad = fontPx * 0.5;
    // The caption.
    const mech::CaseDiagram* cd = nullptr;
    for (const auto& c : src.tab.cases)
        if (c.number == number) cd = &c;
    const RectF title(cell.left() + pad, cell.top() + pad * 0.5, cell.width() - 2 * pad, fm.height() * 1.2);
    p.setPen(cd ? kBlack : kMuted);
    p.drawText(title, AlignLeft | AlignVCenter, caseTitle(src, number));
    if (cd && !cd->consistent) {
        p.setPen(kWarn);
        p.drawText(title, AlignRight | AlignVCenter,
                   "式と整合しません (" + shortNumber(static_cast<double>(cd->closure)) + ")");
    }
    if (!cd) {
        p.setPen(kMuted);
        const bool ticked = src.ticked[static_cast<size_t>(number - 1)];
        p.drawText(cell, AlignCenter, ticked ? "（計算できませんでした）" : "（計算していません）");
        return;
    }
    const FrameModel& model = src.tab.model;
    const LoadCase* lc = nullptr;
    for (const auto& c : model.cases)
        if (c.number == number) lc = &c;
    if (!lc) return;
    const Statics st(model, *lc);

    // The frame's extent, the arch's rise included.
    ext x0 = model.nodes[0].x, x1 = x0, y0 = model.nodes[0].y, y1 = y0;
    for (size_t m = 0; m < model.members.size(); ++m)
        for (int k = 0; k <= 20; ++k) {
            const mech::Point pt = mech::pointOn(model, static_cast<int>(m), k / ext(20.0));
            x0 = std::min(x0, pt.x), x1 = std::max(x1, pt.x), y0 = std::min(y0, pt.y), y1 = std::max(y1, pt.y);
        }
    const RectF area = cell.adjusted(pad, title.bottom() - cell.top() + pad * 0.5, -pad, -pad);
    const double reach = std::min(area.width(), area.height()) * 0.16;  // the largest value's offset
    // Room beyond the frame for the curve and a label of "-000.000".
    const double marginX = reach + fm.horizontalAdvance("-000.000") * 0.8;
    const double marginY = reach + fm.height() * 1.3;
    const double bw = std::max<double>(static_cast<double>(x1 - x0), 1e-9),
                 bh = std::max<double>(static_cast<double>(y1 - y0), 1e-9);
    const double scale =
        std::max<double>(0, std::min((area.width() - 2 * marginX) / bw, (area.height() - 2 * marginY) / bh));
    const PointF centre = area.center();
    const double xm = static_cast<double>(x0 + x1) / 2, ym = static_cast<double>(y0 + y1) / 2;
    auto map = [&](const mech::Point& pt) {
        return PointF(centre.x() + (static_cast<double>(pt.x) - xm) * scale,
                      centre.y() - (static_cast<double>(pt.y) - ym) * scale);
    };

    // Samples of every member and the quantity's largest magnitude.
    std::vector<std::vector<DrawPoint>> pts;
    ext big = 0;
    for (size_t m = 0; m < model.members.size(); ++m) {
        pts.push_back(drawPoints(st, static_cast<int>(m), q, map));
        for (const DrawPoint& d : pts.back()) big = std::max(big, xfabs(d.v));
    }
    // Values below a millionth of the case's scale are roundoff of zero.
    const ext scaleFloor = q == Quantity::Moment ? st.momentScale() : st.momentScale() / st.extent();
    if (big < HQ_X(1e-9) * scaleFloor) big = 0;
    const double perUnit = big > 0 ? reach / static_cast<double>(big) : 0;

    auto screenNormal = [&](int member, ext t) {
        const mech::Point tg = mech::tangentOn(model, member, t);
        // Right of travel in model axes is (ty, −tx); the screen's y runs down.
        return PointF(static_cast<double>(tg.y), static_cast<double>(tg.x));
    };
    auto screenTangent = [&](int member, ext t) {
        const mech::Point tg = mech::tangentOn(model, member, t);
        return PointF(static_cast<double>(tg.x), -static_cast<double>(tg.y));
    };

    // Filled areas: one polygon for each run of one sign, closed along the
    // member, so that no seams show between the pieces.
    // The moment is one value at a rigid joint: at a ridge its two members'
    // drawings meet at the halving line. Shear and axial force change there,
    // and each member's ordinate at the joint is drawn whole.
    std::vector<std::vector<HalfPlane>> sides;
    for (size_t m = 0; m < pts.size(); ++m)
        sides.push_back(q == Quantity::Moment ? jointSides(model, static_cast<int>(m), map) : std::vector<HalfPlane>{});
    p.save();
    p.setAntialiasing(true);
    p.setPen(Pen::noPen());
    for (size_t m = 0; m < pts.size(); ++m) {
        const auto& v = pts[m];
        Polygon base, curve;
        bool positive = true;
        auto flush = [&] {
            if (base.size() >= 2) {
                Polygon poly = base;
                for (size_t k = curve.size(); k-- > 0;) poly << curve[k];
                if (!sides[m].empty()) poly = clipPolygon(poly, sides[m]);
                p.setBrush(positive ? kPositiveFill : kNegativeFill);
                if (poly.size() >= 3) p.drawPolygon(poly);
            }
            base.clear();
            curve.clear();
        };
        for (size_t i = 0; i < v.size(); ++i) {
            const DrawPoint& d = v[i];
            const PointF off = d.base + screenNormal(static_cast<int>(m), d.t) * (static_cast<double>(d.v) * perUnit);
            const bool pos = d.v >= 0;
            if (i > 0 && pos != positive && d.v != 0) {
                const DrawPoint& a = v[i - 1];
                if (a.v != 0 && a.t != d.t) {
                    // The run ends where the value passes zero.
                    const double s = static_cast<double>(a.v / (a.v - d.v));
                    const PointF z = a.base + (d.base - a.base) * s;
                    base << z;
                    curve << z;
                    flush();
                    base << z;
                    curve << z;
                } else {
                    const PointF last = base.empty() ? d.base : base.back();
                    flush();
                    base << last;
                    curve << last;
                }
                positive = pos;
            } else if (i == 0 || (base.size() == 1 && curve.size() == 1 && d.v != 0)) {
                if (d.v != 0) positive = pos;
            }
            base << d.base;
            curve << off;
        }
        flush();
    }
    p.restore();

    // The curves and their end lines.
    p.save();
    p.setAntialiasing(true);
    for (size_t m = 0; m < pts.size(); ++m) {
        const auto& v = pts[m];
        Polygon curve;
        for (const DrawPoint& d : v)
            curve << d.base + screenNormal(static_cast<int>(m), d.t) * (static_cast<double>(d.v) * perUnit);
        p.setPen(Pen{false, kCurve, std::max<double>(1.0, fontPx / 9)});
        if (v.empty()) continue;
        if (sides[m].empty()) {
            p.drawPolyline(curve);
            p.drawLine(v.front().base, curve.front());
            p.drawLine(v.back().base, curve.back());
            continue;
        }
        // The outline: the end ordinate, the curve, the other end ordinate,
        // cut where the member's drawing ends at a ridge.
        Polygon outline;
        outline << v.front().base;
        for (const PointF& c : curve) outline << c;
        outline << v.back().base;
        for (const Polygon& run : clipPolyline(outline, sides[m])) p.drawPolyline(run);
    }
    // The frame on top, its supports and node letters.
    std::vector<LineF> frameLines;
    p.setPen(Pen{false, kFrame, std::max<double>(1.5, fontPx / 5), Cap::Round, Join::Round});
    for (size_t m = 0; m < model.members.size(); ++m) {
        Polygon line;
        const int n = model.members[m].parabolic ? 60 : 1;
        for (int k = 0; k <= n; ++k) line << map(mech::pointOn(model, static_cast<int>(m), static_cast<ext>(k) / n));
        p.drawPolyline(line);
        for (size_t k = 0; k + 1 < line.size(); ++k) frameLines.push_back(LineF(line[k], line[k + 1]));
    }
    for (const mech::Node& n : model.nodes) drawSupport(p, map({n.x, n.y}), n.support, fontPx * 0.7);
    p.restore();

    // Labels: the values at the member ends, then the extremes inside the
    // members (moments only; shear and axial force change at the loads,
    // whose sides the end values and the curve show).
    std::vector<Label> labels;
    std::vector<PointF> bases;  // the member point of each label
    // The moment is one value at a rigid joint: written once. Shear and
    // axial force differ between the members that meet there.
    auto already = [&](PointF base, PointF at, const std::string& text) {
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].text != text) continue;
            if (LineF(labels[i].anchor, at).length() < fontPx) return true;
            if (q == Quantity::Moment && LineF(bases[i], base).length() < 0.5) return true;
        }
        return false;
    };
    auto add = [&](int member, ext t, ext v, bool extreme) {
        const ext zero = big * HQ_X(1e-6);
        if (xfabs(v) <= zero && !extreme) return;  // a pinned end
        const PointF n = screenNormal(member, t);
        const double side = v >= 0 ? 1 : -1;
        const PointF base = map(mech::pointOn(model, member, t));
        const PointF at = base + n * (static_cast<double>(v) * perUnit);
        const std::string text = valueText(v);
        if (already(base, at, text)) return;
        labels.push_back({at, n * side, screenTangent(member, t), text, extreme, xfabs(v)});
        bases.push_back(base);
    };
    for (size_t m = 0; m < pts.size(); ++m) {
        const auto& v = pts[m];
        if (v.empty()) continue;
        add(static_cast<int>(m), v.front().t, v.front().v, false);
        add(static_cast<int>(m), v.back().t, v.back().v, false);
    }
    if (q == Quantity::Moment) {
        for (size_t m = 0; m < model.members.size(); ++m)
            for (const mech::Extreme& e : st.extremes(static_cast<int>(m))) {
                if (e.t <= HQ_X(1e-9) || e.t >= 1 - HQ_X(1e-9)) continue;
                if (xfabs(e.m) <= big * HQ_X(1e-6)) continue;
                add(static_cast<int>(m), e.t, e.m, true);
                // A dot marks the extreme on the curve.
                const PointF at = labels.back().anchor;
                p.save();
                p.setAntialiasing(true);
                p.setPen(Pen::noPen());
                p.setBrush(kCurve);
                p.drawEllipse(at, fontPx * 0.22, fontPx * 0.22);
                p.restore();
            }
    }
    if (big == 0) {
        p.setPen(kMuted);
        p.drawText(area, AlignHCenter | AlignBottom, quantityLetter(q) + " = 0");
    }
    p.setPen(kBlack);
    p.setFont(font);
    placeLabels(p, cell.adjusted(1, title.bottom() - cell.top(), -1, -1), labels, fm, layout, frameLines);

    // Node letters as large and dark as the values, where they clear the
    // labels: at the place given, else turned about the node; clear of the
    // members first.
    p.setPen(kFrame);
    p.setFont(font);
    const RectF letterRoom = cell.adjusted(1, title.bottom() - cell.top(), -1, -1);
    std::vector<RectF> letters;
    auto letter = [&](PointF at, char c, PointF away) {
        const SizeF s(fm.horizontalAdvance(std::string(1, c)) + 2, fm.height());
        const PointF turns[] = {
            away, PointF(away.x(), -away.y()), PointF(-away.x(), away.y()), -away, PointF(0, -1.2), PointF(0, 1.2)};
        for (int pass = 0; pass < 2; ++pass)
            for (const PointF& a : turns) {
                const RectF r(at + a * (s.height() * 0.9) - PointF(s.width() / 2, s.height() / 2), s);
                if (!letterRoom.contains(r)) continue;
                bool clash = pass == 0 && crossesLines(r, frameLines);
                for (const RectF& l : layout.labels) clash = clash || l.intersects(r);
                for (const RectF& l : letters) clash = clash || l.intersects(r);
                if (clash) continue;
                letters.push_back(r);
                layout.letters.push_back(r);
                drawLabelText(p, r, std::string(1, c));
                return;
            }
    };
    PointF mid = map({(x0 + x1) / 2, (y0 + y1) / 2});
    for (const mech::Node& n : model.nodes) {
        const PointF at = map({n.x, n.y});
        PointF away = at - mid;
        const double len = xhypot(away.x(), away.y());
        away = len > 0 ? away / len : PointF(0, -1);
        // Beside a support, above its hatching and clear of it.
        if (n.support != mech::Support::Free) away = PointF(away.x() > 0 ? 1.6 : -1.6, -0.45);
        letter(at, n.name, away);
    }
    for (const mech::Mark& mk : model.marks)
        letter(map(mech::pointOn(model, mk.member, mk.t)), mk.name, PointF(0, -1.2));
}

}  // namespace

std::string quantityLetter(Quantity q) {
    switch (q) {
    case Quantity::Moment:
        return "M";
    case Quantity::Shear:
        return "Q";
    case Quantity::Axial:
        return "N";
    }
    return {};
}

std::string quantityTitle(Quantity q) {
    switch (q) {
    case Quantity::Moment:
        return "曲げモーメント M (kNm)";
    case Quantity::Shear:
        return "せん断力 Q (kN)";
    case Quantity::Axial:
        return "軸力 N (kN)";
    }
    return {};
}

bool quantityOf(const std::string& letter, Quantity& q) {
    if (letter == "M" || letter == "m")
        q = Quantity::Moment;
    else if (letter == "Q" || letter == "q")
        q = Quantity::Shear;
    else if (letter == "N" || letter == "n")
        q = Quantity::Axial;
    else
        return false;
    return true;
}

DiagramSource diagramSource(FrameKind kind, const CalcInput& input) {
    DiagramSource s;
    s.kind = kind;
    s.setting = input.setting;
    s.ticked = input.ticked;
    s.tab = mech::tabDiagrams(kind, input);
    s.input = input;
    return s;
}

std::string combinationCaption(const mech::Combination& c) {
    std::string caption = "組合せ「" + c.name + "」";
    std::string sum;
    for (int k = 0; k < mech::kCaseCount; ++k) {
        const double f = c.factors[static_cast<size_t>(k)];
        if (f == 0) continue;
        const bool minus = f < 0;
        if (!sum.empty())
            sum += minus ? " − " : " + ";
        else if (minus)
            sum += "−";
        const double a = minus ? -f : f;
        if (a != 1) sum += mech::formatFactor(a) + "×";
        sum += std::to_string(k + 1);
    }
    if (!sum.empty()) caption += "　荷重 " + sum;
    return caption;
}

DiagramSource combinationSource(const DiagramSource& cases, const mech::Combination& c, std::vector<int>* missing) {
    DiagramSource s = cases;
    s.tab = mech::combinationDiagrams(cases.tab, c, missing);
    s.ticked = {true, true, true, true, true, true};
    s.combination = combinationCaption(c);
    return s;
}

std::string caseTitle(const DiagramSource& source, int loadCase) {
    if (!source.combination.empty()) return source.combination;
    return std::to_string(loadCase) + "  " + files::caseCaption(source.kind, source.setting, loadCase);
}

std::string valueText(ext v) { return formatNumber(roundResult(static_cast<double>(v))); }

RectF drawHeading(Canvas& painter, const RectF& rect, const std::string& text, double fontPixels) {
    const double hp = fontPixels > 0 ? fontPixels * 1.3 : rect.height() / 60;
    const Font hf = labelFont(hp);
    painter.setFont(hf);
    painter.setPen(kBlack);
    const FontMetricsAt fm{painter.metrics(), hf.pixels};
    const RectF head(rect.left(), rect.top(), rect.width(), fm.height() * 1.6);
    painter.drawText(head, AlignLeft | AlignVCenter, text);
    RectF body = rect;
    body.setTop(head.bottom());
    return body;
}

DiagramLayout drawDiagrams(Canvas& painter, const RectF& rect, const DiagramSource& source, Quantity q,
                           const DiagramOptions& options) {
    DiagramLayout layout;
    painter.save();
    painter.setTextAntialiasing(true);
    RectF body = rect;
    double fontPx = options.fontPixels;
    if (options.heading) body = drawHeading(painter, rect, "応力図　" + quantityTitle(q), fontPx);
    std::vector<std::pair<int, RectF>> cells;
    if (!source.combination.empty()) {
        cells.push_back({1, body});
    } else if (options.onlyCase >= 1 && options.onlyCase <= 6) {
        cells.push_back({options.onlyCase, body});
    } else {
        const double w = body.width() / 2, h = body.height() / 3;
        for (int n = 1; n <= 6; ++n)
            cells.push_back({n, RectF(body.left() + ((n - 1) / 3) * w, body.top() + ((n - 1) % 3) * h, w, h)});
    }
    // The labels keep the size they have in the grid of six, a little
    // larger where one case fills the whole drawing, so that a single case
    // does not read like a poster.
    const double gridPx = std::clamp(std::min(body.width() / 2, body.height() / 3) / 21, 8.0, 28.0);
    const double autoPx = cells.size() == 1 ? std::min(gridPx * 1.4, 18.0) : gridPx;
    for (const auto& [n, cell] : cells) {
        const double px = fontPx > 0 ? fontPx : autoPx;
        painter.setPen(Pen{false, kGrid, 1});
        painter.setBrush(Brush{});
        painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.save();
        painter.setClipRect(cell);
        paintCell(painter, cell, source, n, q, px, layout);
        painter.restore();
        layout.cells.push_back(cell);
    }
    painter.restore();
    return layout;
}

DiagramFilePicture diagramFilePicture(const DiagramSource& source, Quantity q, int onlyCase) {
    DiagramOptions opt;
    opt.onlyCase = onlyCase;
    opt.heading = true;
    DiagramFilePicture out;
    out.width = onlyCase ? 900 : 1200;
    out.height = onlyCase ? 640 : 1500;
    Canvas canvas(reportFontMetrics());
    drawDiagrams(canvas, RectF(0, 0, out.width, out.height).adjusted(10, 10, -10, -10), source, q, opt);
    out.picture = canvas.take();
    return out;
}

std::string diagramSvg(const DiagramSource& source, Quantity q, int onlyCase) {
    const DiagramFilePicture f = diagramFilePicture(source, q, onlyCase);
    return svgDocument(f.picture, f.width, f.height, "応力図　" + quantityTitle(q), reportFontMetrics());
}

void writeDiagramSvg(const std::string& path, const DiagramSource& source, Quantity q, int onlyCase) {
    // As the reports are written (saveReportFile): the same texts, and a
    // failure of the file keeps its error number for the commands.
    const std::string prefix = "ファイル '" + texts::shownText(path, texts::kQuotedNameLimit) + "' に書き込めません: ";
    try {
        files::io::replaceFile(path, diagramSvg(source, q, onlyCase));
    } catch (const files::FileError& e) {
        throw files::FileError(e, prefix);
    } catch (const CommandError& e) {
        throw CommandError(prefix + e.what());
    }
}

bool isSvgName(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || path.size() - dot != 4) return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == "svg";
}

namespace {
class DiagramDrawing : public CanvasDrawing {
public:
    explicit DiagramDrawing(DiagramSource s) : source_(std::move(s)) {}
    void draw(Canvas& canvas, const RectF& box, double dotsPerMm) const override {
        DiagramOptions opt;
        opt.heading = true;
        opt.fontPixels = 2.6 * dotsPerMm;
        drawDiagrams(canvas, box, source_, Quantity::Moment, opt);
    }

private:
    DiagramSource source_;
};
}  // namespace

PlacedPage diagramPage(const DiagramSource& source) {
    PlacedLine item;
    item.param = "diagrams";
    item.left = 15;
    item.top = 15;
    item.width = 180;
    item.height = 267;
    item.drawing = std::make_shared<DiagramDrawing>(source);
    return {item};
}

PlacedPage diagramTablePage(const DiagramSource& source) {
    // One text line per grid line (six to the inch), from 15 mm down.
    PlacedPage page;
    int row = 0;
    for (const std::string& line : diagramTable(source)) {
        const int top = static_cast<int>(xlround((gridLine(15) + row) * 25.4 / kGridLinesPerInch));
        if (!line.empty()) page.push_back({"diagrams", line, 15, top, 180});
        ++row;
    }
    return page;
}

std::vector<std::string> diagramTable(const DiagramSource& source) {
    std::vector<std::string> out;
    out.push_back("応力図　曲げモーメント M (kNm)　節点と極値");
    const FrameModel& model = source.tab.model;
    for (const mech::CaseDiagram& cd : source.tab.cases) {
        out.push_back("");
        std::string head = caseTitle(source, cd.number);
        if (!cd.consistent) head += "　※式と整合しません";
        out.push_back(head);
        const LoadCase* lc = nullptr;
        for (const auto& c : model.cases)
            if (c.number == cd.number) lc = &c;
        if (!lc) continue;
        const Statics st(model, *lc);
        for (const mech::MemberDiagram& md : cd.members) {
            const mech::Member& mem = model.members[static_cast<size_t>(md.member)];
            const char from = model.nodes[static_cast<size_t>(mem.from)].name;
            const char to = model.nodes[static_cast<size_t>(mem.to)].name;
            std::string line = "  ";
            line += from;
            line += "-";
            line += to;
            line += "  M";
            line += from;
            line += " = " + valueText(md.samples.front().f.m);
            line += "  M";
            line += to;
            line += " = " + valueText(md.samples.back().f.m);
            for (const mech::Extreme& e : md.extremes) {
                if (e.t <= HQ_X(1e-9) || e.t >= 1 - HQ_X(1e-9)) continue;
                line += "  極値 " + valueText(e.m) + " (x = " + formatNumber(roundResult(static_cast<double>(e.at.x))) +
                        ", y = " + formatNumber(roundResult(static_cast<double>(e.at.y))) + ")";
            }
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace honegumi::report
