#include "painter_backend.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <map>

#include "page_render.h"

namespace honegumi::report {

namespace {

QColor colorOf(const draw::Color& c) { return QColor(c.r, c.g, c.b, c.a); }

QPen penOf(const draw::Pen& p) {
    if (p.none) return QPen(Qt::NoPen);
    return QPen(colorOf(p.color), p.width, Qt::SolidLine, p.cap == draw::Cap::Round ? Qt::RoundCap : Qt::SquareCap,
                p.join == draw::Join::Round ? Qt::RoundJoin : Qt::BevelJoin);
}

QPolygon wholePolygonOf(const draw::Polygon& pts) {
    QPolygon out;
    out.reserve(static_cast<qsizetype>(pts.size()));
    for (const draw::PointF& p : pts) out << QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
    return out;
}

QRect wholeRectOf(const draw::RectF& r) {
    return QRect(static_cast<int>(r.left()), static_cast<int>(r.top()), static_cast<int>(r.width()),
                 static_cast<int>(r.height()));
}

QPolygonF polygonOf(const draw::Polygon& pts) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(pts.size()));
    for (const draw::PointF& p : pts) out << QPointF(p.x(), p.y());
    return out;
}

void draw(QPainter& painter, const draw::Primitive& p) {
    switch (p.shape) {
    case draw::Shape::Line:
        painter.drawLine(QPointF(p.points[0].x(), p.points[0].y()), QPointF(p.points[1].x(), p.points[1].y()));
        break;
    case draw::Shape::Polyline:
        if (p.whole)
            painter.drawPolyline(wholePolygonOf(p.points));
        else
            painter.drawPolyline(polygonOf(p.points));
        break;
    case draw::Shape::Polygon:
        if (p.whole)
            painter.drawPolygon(wholePolygonOf(p.points));
        else
            painter.drawPolygon(polygonOf(p.points));
        break;
    case draw::Shape::Rect:
        if (p.whole)
            painter.drawRect(wholeRectOf(p.rect));
        else
            painter.drawRect(toQt(p.rect));
        break;
    case draw::Shape::FillRect:
        if (p.whole)
            painter.fillRect(wholeRectOf(p.rect), colorOf(p.fill));
        else
            painter.fillRect(toQt(p.rect), colorOf(p.fill));
        break;
    case draw::Shape::Ellipse:
        if (p.whole)
            painter.drawEllipse(wholeRectOf(p.rect));
        else
            painter.drawEllipse(toQt(p.rect));
        break;
    case draw::Shape::Text: {
        int flags = static_cast<int>(p.align & 0xFF);
        if (p.align & draw::SingleLine) flags |= Qt::TextSingleLine;
        if (p.align & draw::WordWrap) flags |= Qt::TextWordWrap;
        const QString text = QString::fromStdString(p.text);
        if (p.align & draw::AtBaseline) {
            painter.drawText(QPointF(p.rect.left(), p.rect.top()), text);
        } else if (p.whole) {
            painter.drawText(wholeRectOf(p.rect), flags, text);
        } else if (p.rotation != 0) {
            const QPointF c = toQt(p.rect).center();
            painter.save();
            painter.translate(c);
            painter.rotate(p.rotation);
            painter.drawText(toQt(p.rect).translated(-c), flags, text);
            painter.restore();
        } else {
            painter.drawText(toQt(p.rect), flags, text);
        }
        break;
    }
    }
}

}  // namespace

QFont deviceFont(const draw::Font& font, QPaintDevice* device) {
    if (font.points > 0) {
        QFont f(reportFont(), device);
        if (f.pointSizeF() != font.points) f.setPointSizeF(font.points);
        return f;
    }
    QFont f = reportFont();
    f.setPixelSize(font.pixels);
    return f;
}

// The form font in whole pixels, as the window measures it (QFontMetrics).
double QtFontMetrics::ascent(const draw::Font& font) const {
    if (font.face == draw::Face::Form && form_) return QFontMetrics(*form_).ascent();
    return QFontMetricsF(deviceFont(font, device_), device_).ascent();
}

double QtFontMetrics::descent(const draw::Font& font) const {
    if (font.face == draw::Face::Form && form_) return QFontMetrics(*form_).descent();
    return QFontMetricsF(deviceFont(font, device_), device_).descent();
}

double QtFontMetrics::advance(const draw::Font& font, const std::string& text) const {
    if (font.face == draw::Face::Form && form_)
        return QFontMetrics(*form_).horizontalAdvance(QString::fromStdString(text));
    return QFontMetricsF(deviceFont(font, device_), device_).horizontalAdvance(QString::fromStdString(text));
}

void paintPicture(QPainter& painter, const draw::Picture& picture, const QFont* formFont) {
    std::map<int, QFont> fonts;
    std::map<double, QFont> pointFonts;
    for (const draw::Picture::Call& c : picture.calls) {
        const draw::State& st = c.state;
        switch (c.step) {
        case draw::Step::Save:
            painter.save();
            break;
        case draw::Step::Restore:
            painter.restore();
            break;
        case draw::Step::Pen:
            painter.setPen(penOf(st.pen));
            break;
        case draw::Step::Brush:
            if (st.brush.none)
                painter.setBrush(Qt::NoBrush);
            else
                painter.setBrush(colorOf(st.brush.color));
            break;
        case draw::Step::Font: {
            if (st.font.face == draw::Face::Form) {
                if (formFont) painter.setFont(*formFont);
                break;
            }
            if (st.font.points > 0) {
                auto it = pointFonts.find(st.font.points);
                if (it == pointFonts.end())
                    it = pointFonts.emplace(st.font.points, deviceFont(st.font, painter.device())).first;
                painter.setFont(it->second);
                break;
            }
            auto it = fonts.find(st.font.pixels);
            if (it == fonts.end()) {
                QFont f = reportFont();
                f.setPixelSize(st.font.pixels);
                it = fonts.emplace(st.font.pixels, f).first;
            }
            painter.setFont(it->second);
            break;
        }
        case draw::Step::Antialias:
            painter.setRenderHint(QPainter::Antialiasing, st.antialias.value_or(false));
            break;
        case draw::Step::TextAntialias:
            painter.setRenderHint(QPainter::TextAntialiasing, c.on);
            break;
        case draw::Step::Clip:
            if (st.clip) painter.setClipRect(toQt(*st.clip));
            break;
        case draw::Step::Translate:
            painter.translate(c.x, c.y);
            break;
        case draw::Step::Scale:
            painter.scale(c.x, c.y);
            break;
        case draw::Step::Draw:
            draw(painter, picture.items[c.item]);
            break;
        }
    }
}

}  // namespace honegumi::report
