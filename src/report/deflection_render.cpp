#include "deflection_render.h"

#include <QPainter>

#include <cmath>

#include "labels.h"
#include "painter_backend.h"
#include "text_metrics.h"

namespace honegumi::report {

namespace {

QString number(long double v, int decimals = 3) { return QString::number(static_cast<double>(v), 'f', decimals); }
QString sci(long double v) { return QString::number(static_cast<double>(v), 'e', 1); }

QString title(const DeflectionSource& s, int n) {
    if (!s.combination.empty()) return QString::fromStdString(s.combination);
    return QStringLiteral("%1  %2").arg(n).arg(QString::fromStdString(files::caseCaption(s.kind, s.setting, n)));
}

}  // namespace

void paintOutsideNotes(QPainter& painter, const DiagramLayout& diagrams, const DeflectionSource& source) {
    draw::Canvas canvas(draw::reportFontMetrics());
    drawOutsideNotes(canvas, diagrams, source);
    paintPicture(painter, canvas.take());
}

DiagramLayout paintDeflections(QPainter& painter, const QRectF& rect, const DeflectionSource& source,
                               qreal fontPixels) {
    draw::Canvas canvas(draw::reportFontMetrics());
    const DiagramLayout layout = drawDeflections(canvas, fromQt(rect), source, fontPixels);
    paintPicture(painter, canvas.take());
    return layout;
}

QStringList checkLines(const DeflectionSource& source) {
    QStringList out;
    const mech::TabCheck& check = source.check;
    if (check.error) out << QString::fromStdString(*check.error);
    for (const mech::CaseCheck& c : check.cases) {
        const QString head = title(source, c.number) + QStringLiteral(": ");
        if (c.byStiffness()) {
            out << head + QString::fromUtf8(c.note());
            continue;
        }
        if (c.ok) {
            out << head + QStringLiteral("検算 OK（公式との差 %1、表示値との差 %2）")
                              .arg(sci(c.formulaDifference), sci(c.panelDifference));
            continue;
        }
        QStringList bad;
        for (const mech::SlotComparison& s : c.results)
            if (s.flagged)
                bad << QStringLiteral("%1 剛性法 %2 / 公式 %3")
                           .arg(QString::fromStdString(s.symbol), number(s.stiffness), number(s.formula));
        out << head + QStringLiteral("検算 NG: ") + bad.join(QStringLiteral("、"));
    }
    return out;
}

}  // namespace honegumi::report
