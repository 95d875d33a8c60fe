#include "label_fit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets.h"

namespace honegumi::ui {

void FitLabel::setSqueeze(qreal factor) {
    factor = std::clamp(factor, kMinSqueeze, qreal(1));
    if (factor == squeeze_) return;
    squeeze_ = factor;
    update();
}

void FitLabel::paintEvent(QPaintEvent* e) {
    if (squeeze_ >= 1) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.scale(squeeze_, 1);
    const QRect r(0, 0, static_cast<int>(std::ceil(width() / squeeze_)), height());
    style()->drawItemText(&p, r, static_cast<int>(alignment()), palette(), isEnabled(), text(), foregroundRole());
}

namespace {
// Between two labels of a row: a blank's width, so that they read apart.
constexpr int kLabelGap = 4;
// The width the label's text takes as the font draws it.
qreal naturalWidth(const QLabel& l) { return QFontMetricsF(l.font()).horizontalAdvance(l.text()); }
}  // namespace

void fitLabels(QWidget& form) {
    std::vector<QWidget*> boxes;
    for (ShapeWidget* s : form.findChildren<ShapeWidget*>())
        if (!s->isBar()) boxes.push_back(s);
    const QList<FitLabel*> labels = form.findChildren<FitLabel*>();
    for (FitLabel* l : labels) {
        if (l->isHidden() || l->text().isEmpty()) continue;
        const QPoint at = l->mapTo(&form, QPoint(0, 0));
        qreal limit = -1;
        for (QWidget* b : boxes) {
            const QRect box(b->mapTo(&form, QPoint(0, 0)), b->size());
            if (box.contains(at + QPoint(1, 1))) limit = box.right() - 1;  // clear of the 1 px border
        }
        if (limit < 0) {
            l->setSqueeze(1);
            continue;
        }
        const qreal natural = naturalWidth(*l);
        const QRect mine(at, QSize(static_cast<int>(std::ceil(natural)), l->height()));
        for (FitLabel* o : labels) {
            if (o == l || o->isHidden() || o->text().isEmpty()) continue;
            const QPoint oat = o->mapTo(&form, QPoint(0, 0));
            const bool sameRow = oat.y() < mine.bottom() && oat.y() + o->height() > mine.top();
            if (sameRow && oat.x() > at.x() && oat.x() - kLabelGap < limit) limit = oat.x() - kLabelGap;
        }
        const qreal room = limit - at.x();
        const qreal factor = natural > room && natural > 0 ? room / natural : 1;
        l->setSqueeze(factor);
        l->resize(static_cast<int>(std::ceil(natural * l->squeeze())), l->height());
    }
}

}  // namespace honegumi::ui
