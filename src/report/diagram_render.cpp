#include "diagram_render.h"

#include "pdf_finish.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#if HONEGUMI_HAVE_SVG
#include <QSvgGenerator>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "labels.h"
#include "numeric.h"
#include "page_render.h"
#include "pdf_finish.h"
#include "text_grid.h"

namespace honegumi::report {

namespace {

using mech::Forces;
using mech::FrameModel;
using mech::LoadCase;
using mech::Statics;

const QColor kFrame(40, 40, 40);
const QColor kPositiveFill(226, 96, 80, 120);
const QColor kNegativeFill(70, 120, 210, 120);
const QColor kCurve(90, 20, 20);
const QColor kCurveNeg(20, 40, 110);
const QColor kGrid(170, 170, 170);
const QColor kMuted(120, 120, 120);
const QColor kWarn(200, 0, 0);

long double pick(const Forces& f, Quantity q) {
    switch (q) {
        case Quantity::Moment: return f.m;
        case Quantity::Shear: return f.q;
        case Quantity::Axial: return f.n;
    }
    return 0;
}

QFont labelFont(qreal px) {
    QFont f = reportFont();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    return f;
}

// One point of a member's drawing: where, and the value there.
struct DrawPoint {
    long double t;
    QPointF base;
    long double v;
};

// The drawing samples of a member: an even grid, the load points on both
// sides, the ends of distributed loads and the extremes.
std::vector<DrawPoint> drawPoints(const Statics& st, int member, Quantity q,
                                  const std::function<QPointF(const mech::Point&)>& map) {
    const FrameModel& model = st.model();
    const bool curved = model.members[static_cast<size_t>(member)].parabolic;
    const int n = curved ? 120 : 60;
    std::vector<std::pair<long double, bool>> ts;  // t, passed
    for (int k = 0; k <= n; ++k) ts.push_back({static_cast<long double>(k) / n, false});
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

struct Label {
    QPointF anchor;   // on the curve
    QPointF normal;   // screen direction away from the member
    QPointF tangent;
    QString text;
    bool extreme = false;
};

bool inside(const QRectF& outer, const QRectF& r) { return outer.contains(r); }

// Places each label beside its anchor where it overlaps no other label and
// stays inside the cell: beyond the curve first, then shifted along the
// member, then on the member's other side.
void placeLabels(QPainter& p, const QRectF& cell, std::vector<Label>& labels, const QFontMetricsF& fm,
                 DiagramLayout& layout, const std::vector<QLineF>& frameLines) {
    std::vector<QRectF> placed;
    auto hitsFrame = [&](const QRectF& r) {
        for (const QLineF& l : frameLines) {
            const QRectF shrunk = r.adjusted(1, 1, -1, -1);
            // A segment crosses the box when it meets one of its sides or lies within.
            if (shrunk.contains(l.p1()) || shrunk.contains(l.p2())) return true;
            const QPointF c[4] = {shrunk.topLeft(), shrunk.topRight(), shrunk.bottomRight(), shrunk.bottomLeft()};
            for (int i = 0; i < 4; ++i)
                if (l.intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection) return true;
        }
        return false;
    };
    for (Label& lb : labels) {
        const QSizeF size(fm.horizontalAdvance(lb.text) + 2, fm.height());
        const qreal gap = fm.height() * 0.3;
        auto boxAt = [&](QPointF centre) { return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size); };
        // The distance from the anchor to the box's centre along a direction
        // so that the box clears the anchor by the gap.
        auto clear = [&](QPointF dir) {
            return gap + std::fabs(dir.x()) * size.width() / 2 + std::fabs(dir.y()) * size.height() / 2;
        };
        std::vector<QRectF> tries;
        const QPointF n = lb.normal, t = lb.tangent;
        for (qreal along : {0.0, 1.0, -1.0, 2.0, -2.0}) {
            const QPointF shift = t * (along * size.height() * 1.1);
            tries.push_back(boxAt(lb.anchor + n * clear(n) + shift));
        }
        for (qreal along : {0.0, 1.0, -1.0}) {
            const QPointF shift = t * (along * size.height() * 1.1);
            tries.push_back(boxAt(lb.anchor - n * clear(n) + shift));
        }
        for (qreal far : {1.0, 2.0}) tries.push_back(boxAt(lb.anchor + n * (clear(n) + far * size.height())));
        // Round the anchor in the screen's eight directions, then further out.
        for (qreal ring : {1.0, 1.8})
            for (int k = 0; k < 8; ++k) {
                const qreal a = k * 3.14159265358979 / 4;
                const QPointF d(std::cos(a), std::sin(a));
                tries.push_back(boxAt(lb.anchor + d * (clear(d) * ring)));
            }
        QRectF chosen;
        bool found = false;
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (const QRectF& r : tries) {
                if (!inside(cell, r)) continue;
                bool clash = false;
                for (const QRectF& o : placed)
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
        placed.push_back(chosen);
        p.drawText(chosen, Qt::AlignCenter, lb.text);
        layout.labels.push_back(chosen);
        layout.texts.push_back(lb.text);
    }
}

void drawSupport(QPainter& p, QPointF at, mech::Support s, qreal size) {
    if (s == mech::Support::Free) return;
    p.save();
    p.setPen(QPen(kFrame, 1.2));
    if (s == mech::Support::Pinned) {
        QPolygonF tri;
        tri << at << at + QPointF(-size * 0.6, size) << at + QPointF(size * 0.6, size);
        p.setBrush(Qt::white);
        p.drawPolygon(tri);
        p.drawLine(at + QPointF(-size, size), at + QPointF(size, size));
    } else {
        p.drawLine(at + QPointF(-size, 0), at + QPointF(size, 0));
        for (int k = -2; k <= 2; ++k) {
            const qreal x = at.x() + k * size * 0.45;
            p.drawLine(QPointF(x, at.y()), QPointF(x - size * 0.4, at.y() + size * 0.5));
        }
    }
    p.restore();
}

void paintCell(QPainter& p, const QRectF& cell, const DiagramSource& src, int number, Quantity q, qreal fontPx,
               DiagramLayout& layout) {
    const QFont font = labelFont(fontPx);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const qreal pad = fontPx * 0.5;
    // The caption.
    const mech::CaseDiagram* cd = nullptr;
    for (const auto& c : src.tab.cases)
        if (c.number == number) cd = &c;
    const QRectF title(cell.left() + pad, cell.top() + pad * 0.5, cell.width() - 2 * pad, fm.height() * 1.2);
    p.setPen(cd ? Qt::black : kMuted);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, caseTitle(src, number));
    if (cd && !cd->consistent) {
        p.setPen(kWarn);
        p.drawText(title, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("式と整合しません (%1)").arg(static_cast<double>(cd->closure), 0, 'g', 2));
    }
    if (!cd) {
        p.setPen(kMuted);
        const bool ticked = src.ticked[static_cast<size_t>(number - 1)];
        p.drawText(cell, Qt::AlignCenter, ticked ? QStringLiteral("（計算できませんでした）") : QStringLiteral("（計算していません）"));
        return;
    }
    const FrameModel& model = src.tab.model;
    const LoadCase* lc = nullptr;
    for (const auto& c : model.cases)
        if (c.number == number) lc = &c;
    if (!lc) return;
    const Statics st(model, *lc);

    // The frame's extent, the arch's rise included.
    long double x0 = model.nodes[0].x, x1 = x0, y0 = model.nodes[0].y, y1 = y0;
    for (size_t m = 0; m < model.members.size(); ++m)
        for (int k = 0; k <= 20; ++k) {
            const mech::Point pt = mech::pointOn(model, static_cast<int>(m), k / 20.0L);
            x0 = std::min(x0, pt.x), x1 = std::max(x1, pt.x), y0 = std::min(y0, pt.y), y1 = std::max(y1, pt.y);
        }
    const QRectF area = cell.adjusted(pad, title.bottom() - cell.top() + pad * 0.5, -pad, -pad);
    const qreal reach = std::min(area.width(), area.height()) * 0.16;  // the largest value's offset
    // Room beyond the frame for the curve and a label of "-000.000".
    const qreal marginX = reach + fm.horizontalAdvance(QStringLiteral("-000.000")) * 0.8;
    const qreal marginY = reach + fm.height() * 1.3;
    const qreal bw = std::max<qreal>(static_cast<qreal>(x1 - x0), 1e-9), bh = std::max<qreal>(static_cast<qreal>(y1 - y0), 1e-9);
    const qreal scale =
        std::max<qreal>(0, std::min((area.width() - 2 * marginX) / bw, (area.height() - 2 * marginY) / bh));
    const QPointF centre = area.center();
    const qreal xm = static_cast<qreal>(x0 + x1) / 2, ym = static_cast<qreal>(y0 + y1) / 2;
    auto map = [&](const mech::Point& pt) {
        return QPointF(centre.x() + (static_cast<qreal>(pt.x) - xm) * scale,
                       centre.y() - (static_cast<qreal>(pt.y) - ym) * scale);
    };

    // Samples of every member and the quantity's largest magnitude.
    std::vector<std::vector<DrawPoint>> pts;
    long double big = 0;
    for (size_t m = 0; m < model.members.size(); ++m) {
        pts.push_back(drawPoints(st, static_cast<int>(m), q, map));
        for (const DrawPoint& d : pts.back()) big = std::max(big, std::fabs(d.v));
    }
    // Values below a millionth of the case's scale are roundoff of zero.
    const long double scaleFloor = q == Quantity::Moment ? st.momentScale() : st.momentScale() / st.extent();
    if (big < 1e-9L * scaleFloor) big = 0;
    const qreal perUnit = big > 0 ? reach / static_cast<qreal>(big) : 0;

    auto screenNormal = [&](int member, long double t) {
        const mech::Point tg = mech::tangentOn(model, member, t);
        // Right of travel in model axes is (ty, −tx); the screen's y runs down.
        return QPointF(static_cast<qreal>(tg.y), static_cast<qreal>(tg.x));
    };
    auto screenTangent = [&](int member, long double t) {
        const mech::Point tg = mech::tangentOn(model, member, t);
        return QPointF(static_cast<qreal>(tg.x), -static_cast<qreal>(tg.y));
    };

    // Filled areas: one polygon for each run of one sign, closed along the
    // member, so that no seams show between the pieces.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (size_t m = 0; m < pts.size(); ++m) {
        const auto& v = pts[m];
        QPolygonF base, curve;
        bool positive = true;
        auto flush = [&] {
            if (base.size() >= 2) {
                QPolygonF poly = base;
                for (qsizetype k = curve.size(); k-- > 0;) poly << curve[k];
                p.setBrush(positive ? kPositiveFill : kNegativeFill);
                p.drawPolygon(poly);
            }
            base.clear();
            curve.clear();
        };
        for (size_t i = 0; i < v.size(); ++i) {
            const DrawPoint& d = v[i];
            const QPointF off = d.base + screenNormal(static_cast<int>(m), d.t) * (static_cast<qreal>(d.v) * perUnit);
            const bool pos = d.v >= 0;
            if (i > 0 && pos != positive && d.v != 0) {
                const DrawPoint& a = v[i - 1];
                if (a.v != 0 && a.t != d.t) {
                    // The run ends where the value passes zero.
                    const qreal s = static_cast<qreal>(a.v / (a.v - d.v));
                    const QPointF z = a.base + (d.base - a.base) * s;
                    base << z;
                    curve << z;
                    flush();
                    base << z;
                    curve << z;
                } else {
                    const QPointF last = base.isEmpty() ? d.base : base.back();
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
    p.setRenderHint(QPainter::Antialiasing, true);
    for (size_t m = 0; m < pts.size(); ++m) {
        const auto& v = pts[m];
        QPolygonF curve;
        for (const DrawPoint& d : v)
            curve << d.base + screenNormal(static_cast<int>(m), d.t) * (static_cast<qreal>(d.v) * perUnit);
        p.setPen(QPen(kCurve, std::max<qreal>(1.0, fontPx / 9)));
        p.drawPolyline(curve);
        if (!v.empty()) {
            p.drawLine(v.front().base, curve.front());
            p.drawLine(v.back().base, curve.back());
        }
    }
    // The frame on top, its supports and node letters.
    std::vector<QLineF> frameLines;
    p.setPen(QPen(kFrame, std::max<qreal>(1.5, fontPx / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (size_t m = 0; m < model.members.size(); ++m) {
        QPolygonF line;
        const int n = model.members[m].parabolic ? 60 : 1;
        for (int k = 0; k <= n; ++k) line << map(mech::pointOn(model, static_cast<int>(m), static_cast<long double>(k) / n));
        p.drawPolyline(line);
        for (int k = 0; k < line.size() - 1; ++k) frameLines.push_back(QLineF(line[k], line[k + 1]));
    }
    for (const mech::Node& n : model.nodes) drawSupport(p, map({n.x, n.y}), n.support, fontPx * 0.7);
    p.restore();

    // Labels: the values at the member ends, then the extremes inside the
    // members (moments only; shear and axial force change at the loads,
    // whose sides the end values and the curve show).
    std::vector<Label> labels;
    std::vector<QPointF> bases;  // the member point of each label
    // The moment is one value at a rigid joint: written once. Shear and
    // axial force differ between the members that meet there.
    auto already = [&](QPointF base, QPointF at, const QString& text) {
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].text != text) continue;
            if (QLineF(labels[i].anchor, at).length() < fontPx) return true;
            if (q == Quantity::Moment && QLineF(bases[i], base).length() < 0.5) return true;
        }
        return false;
    };
    auto add = [&](int member, long double t, long double v, bool extreme) {
        const long double zero = big * 1e-6L;
        if (std::fabs(v) <= zero && !extreme) return;  // a pinned end
        const QPointF n = screenNormal(member, t);
        const qreal side = v >= 0 ? 1 : -1;
        const QPointF base = map(mech::pointOn(model, member, t));
        const QPointF at = base + n * (static_cast<qreal>(v) * perUnit);
        const QString text = valueText(v);
        if (already(base, at, text)) return;
        labels.push_back({at, n * side, screenTangent(member, t), text, extreme});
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
                if (e.t <= 1e-9L || e.t >= 1 - 1e-9L) continue;
                if (std::fabs(e.m) <= big * 1e-6L) continue;
                add(static_cast<int>(m), e.t, e.m, true);
                // A dot marks the extreme on the curve.
                const QPointF at = labels.back().anchor;
                p.save();
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(kCurve);
                p.drawEllipse(at, fontPx * 0.22, fontPx * 0.22);
                p.restore();
            }
    }
    if (big == 0) {
        p.setPen(kMuted);
        p.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 = 0").arg(quantityLetter(q)));
    }
    p.setPen(Qt::black);
    p.setFont(font);
    placeLabels(p, cell.adjusted(1, title.bottom() - cell.top(), -1, -1), labels, fm, layout, frameLines);

    // Node letters in grey, where they clear the labels.
    p.setPen(kMuted);
    QFont small = labelFont(fontPx * 0.85);
    p.setFont(small);
    const QFontMetricsF sm(small, p.device());
    auto letter = [&](QPointF at, QChar c, QPointF away) {
        const QSizeF s(sm.horizontalAdvance(c) + 2, sm.height());
        const QRectF r(at + away * (s.height() * 0.9) - QPointF(s.width() / 2, s.height() / 2), s);
        for (const QRectF& l : layout.labels)
            if (l.intersects(r)) return;
        p.drawText(r, Qt::AlignCenter, QString(c));
    };
    QPointF mid = map({(x0 + x1) / 2, (y0 + y1) / 2});
    for (const mech::Node& n : model.nodes) {
        const QPointF at = map({n.x, n.y});
        QPointF away = at - mid;
        const qreal len = std::hypot(away.x(), away.y());
        away = len > 0 ? away / len : QPointF(0, -1);
        if (n.support != mech::Support::Free) away = QPointF(away.x() > 0 ? 1.3 : -1.3, 0.3);
        letter(at, QChar::fromLatin1(n.name), away);
    }
    for (const mech::Mark& mk : model.marks) letter(map(mech::pointOn(model, mk.member, mk.t)), QChar::fromLatin1(mk.name), QPointF(0, -1.2));
}

}  // namespace

QString quantityLetter(Quantity q) {
    switch (q) {
        case Quantity::Moment: return QStringLiteral("M");
        case Quantity::Shear: return QStringLiteral("Q");
        case Quantity::Axial: return QStringLiteral("N");
    }
    return {};
}

QString quantityTitle(Quantity q) {
    switch (q) {
        case Quantity::Moment: return QStringLiteral("曲げモーメント M (kNm)");
        case Quantity::Shear: return QStringLiteral("せん断力 Q (kN)");
        case Quantity::Axial: return QStringLiteral("軸力 N (kN)");
    }
    return {};
}

bool quantityOf(const std::string& letter, Quantity& q) {
    if (letter == "M" || letter == "m") q = Quantity::Moment;
    else if (letter == "Q" || letter == "q") q = Quantity::Shear;
    else if (letter == "N" || letter == "n") q = Quantity::Axial;
    else return false;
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

QString caseTitle(const DiagramSource& source, int loadCase) {
    if (!source.combination.isEmpty()) return source.combination;
    return QStringLiteral("%1  %2").arg(loadCase).arg(
        QString::fromStdString(files::caseCaption(source.kind, source.setting, loadCase)));
}

QString valueText(long double v) {
    return QString::fromStdString(formatNumber(roundResult(static_cast<double>(v))));
}

DiagramLayout paintDiagrams(QPainter& painter, const QRectF& rect, const DiagramSource& source, Quantity q,
                            const DiagramOptions& options) {
    DiagramLayout layout;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QRectF body = rect;
    qreal fontPx = options.fontPixels;
    if (options.heading) {
        const qreal hp = fontPx > 0 ? fontPx * 1.3 : rect.height() / 60;
        const QFont hf = labelFont(hp);
        painter.setFont(hf);
        painter.setPen(Qt::black);
        const QFontMetricsF fm(hf, painter.device());
        const QRectF head(rect.left(), rect.top(), rect.width(), fm.height() * 1.6);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("応力図　%1").arg(quantityTitle(q)));
        body.setTop(head.bottom());
    }
    std::vector<std::pair<int, QRectF>> cells;
    if (!source.combination.isEmpty()) {
        cells.push_back({1, body});
    } else if (options.onlyCase >= 1 && options.onlyCase <= 6) {
        cells.push_back({options.onlyCase, body});
    } else {
        const qreal w = body.width() / 2, h = body.height() / 3;
        for (int n = 1; n <= 6; ++n)
            cells.push_back({n, QRectF(body.left() + ((n - 1) / 3) * w, body.top() + ((n - 1) % 3) * h, w, h)});
    }
    // The labels keep the size they have in the grid of six, a little
    // larger where one case fills the whole drawing, so that a single case
    // does not read like a poster.
    const qreal gridPx = std::clamp(std::min(body.width() / 2, body.height() / 3) / 21, 8.0, 28.0);
    const qreal autoPx = cells.size() == 1 ? std::min(gridPx * 1.4, 18.0) : gridPx;
    for (const auto& [n, cell] : cells) {
        const qreal px = fontPx > 0 ? fontPx : autoPx;
        painter.setPen(QPen(kGrid, 1));
        painter.setBrush(Qt::NoBrush);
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

namespace {
CommandError fileError(const std::string& path, const QString& reason) {
    return CommandError("ファイル '" + path + "' に書き込めません: " + reason.toStdString() + ".");
}
}  // namespace

void writeDiagramFile(const std::string& path, const DiagramSource& source, Quantity q, int onlyCase) {
    const QString name = QString::fromStdString(path);
    const QString ext = QFileInfo(name).suffix().toLower();
    DiagramOptions opt;
    opt.onlyCase = onlyCase;
    opt.heading = true;
    const QSize size = onlyCase ? QSize(900, 640) : QSize(1200, 1500);
    if (ext == QLatin1String("png")) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        paintDiagrams(p, QRectF(QPointF(0, 0), size).adjusted(10, 10, -10, -10), source, q, opt);
        p.end();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) throw fileError(path, QStringLiteral("PNG を作成できません"));
        saveReportFile(path, buffer.data().toStdString());
    } else if (ext == QLatin1String("svg")) {
#if HONEGUMI_HAVE_SVG
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator gen;
        gen.setOutputDevice(&buffer);
        gen.setSize(size);
        gen.setViewBox(QRect(QPoint(0, 0), size));
        gen.setTitle(QStringLiteral("応力図"));
        QPainter p;
        if (!p.begin(&gen)) throw fileError(path, QStringLiteral("SVG を作成できません"));
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        paintDiagrams(p, QRectF(QPointF(0, 0), size).adjusted(10, 10, -10, -10), source, q, opt);
        p.end();
        saveReportFile(path, buffer.data().toStdString());
#else
        throw fileError(path, QStringLiteral("このビルドは SVG を作成できません"));
#endif
    } else if (ext == QLatin1String("pdf")) {
        // Made in memory and finished as the report's PDF is: the exact A4
        // page, blanks that copy as blanks, and the document information.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(kRenderDpi);
            setUpA4(writer);
            writer.setCreator(QStringLiteral("骨組早見ＱＸ"));
            QPainter p;
            if (!p.begin(&writer)) throw fileError(path, QStringLiteral("PDF を作成できません"));
            const qreal dpm = writer.logicalDpiX() / 25.4;
            opt.fontPixels = 2.6 * dpm;  // 2.6 mm text
            paintDiagrams(p, QRectF(15 * dpm, 15 * dpm, 180 * dpm, 267 * dpm), source, q, opt);
            p.end();
        }
        std::string bytes = buffer.data().toStdString();
        PdfDocumentInfo info;
        info.title = QStringLiteral("応力図　%1").arg(quantityTitle(q)).toStdString();
        info.author = "骨組早見ＱＸ";
        if (std::optional<std::string> finished = finishPdf(bytes, info)) bytes = std::move(*finished);
        saveReportFile(path, bytes);
    } else {
        throw CommandError("'" + path + "': .png、.svg、.pdf のいずれかで指定してください.");
    }
}

namespace {
class DiagramDrawing : public PaintedDrawing {
public:
    explicit DiagramDrawing(DiagramSource s) : source_(std::move(s)) {}
    void paint(QPainter& painter, const QRectF& box, qreal dotsPerMm) const override {
        DiagramOptions opt;
        opt.heading = true;
        opt.fontPixels = 2.6 * dotsPerMm;
        paintDiagrams(painter, box, source_, Quantity::Moment, opt);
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
        const int top = static_cast<int>(std::lround((gridLine(15) + row) * 25.4 / kGridLinesPerInch));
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
        std::string head = caseTitle(source, cd.number).toStdString();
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
            line += " = " + valueText(md.samples.front().f.m).toStdString();
            line += "  M";
            line += to;
            line += " = " + valueText(md.samples.back().f.m).toStdString();
            for (const mech::Extreme& e : md.extremes) {
                if (e.t <= 1e-9L || e.t >= 1 - 1e-9L) continue;
                line += "  極値 " + valueText(e.m).toStdString() + " (x = " +
                        formatNumber(roundResult(static_cast<double>(e.at.x))) + ", y = " +
                        formatNumber(roundResult(static_cast<double>(e.at.y))) + ")";
            }
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace honegumi::report
