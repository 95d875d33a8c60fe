#include "accessible_names.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <vector>

#include "form_names.h"
#include "tab_view.h"
#include "widgets.h"

namespace honegumi::ui {

namespace {

Rect rectOf(const QRect& r) { return Rect{r.x(), r.y(), r.width(), r.height()}; }

QRect inTab(const TabView& tab, const QWidget* w) { return QRect(w->parentWidget()->mapTo(&tab, w->pos()), w->size()); }

bool digitsOnly(const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// The tab's labels, load-case boxes and check boxes as the names read them,
// with the labels' widgets for measuring their texts in their own fonts.
struct WindowLayout {
    TabLayout layout;
    std::vector<const QLabel*> widgets;  // one for each label of the layout
};

WindowLayout layoutOf(const TabView& tab) {
    WindowLayout w;
    for (const QLabel* l : tab.findChildren<QLabel*>()) {
        if (qobject_cast<const ResultPanel*>(l)) continue;
        NamedLabel n{l->text().toStdString(), rectOf(inTab(tab, l)), l->isVisibleTo(&tab), {}, 0};
        std::vector<const QLabel*> exponents;
        for (const QLabel* e : l->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (digitsOnly(e->text())) exponents.push_back(e);
        std::sort(exponents.begin(), exponents.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        for (const QLabel* e : exponents) n.exponents.push_back(e->text().toStdString());
        w.layout.labels.push_back(std::move(n));
        w.widgets.push_back(l);
    }
    for (const ShapeWidget* box : tab.findChildren<ShapeWidget*>())
        if (!box->isBar()) w.layout.boxes.push_back({rectOf(inTab(tab, box))});
    for (const QCheckBox* c : tab.findChildren<QCheckBox*>())
        w.layout.checks.push_back({c->text().toStdString(), rectOf(inTab(tab, c))});
    return w;
}

QString nameIn(const TabView& tab, const WindowLayout& w, const QWidget* control) {
    const Measure measure = [&w](const NamedLabel& l, const std::string& text) {
        const QLabel* widget = w.widgets[static_cast<size_t>(&l - w.layout.labels.data())];
        return QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(text));
    };
    return QString::fromStdString(nameOf(w.layout, control->objectName().toStdString(), rectOf(inTab(tab, control)),
                                         control->isVisibleTo(&tab), measure));
}

}  // namespace

QString accessibleNameOf(const TabView& tab, const QWidget* control) { return nameIn(tab, layoutOf(tab), control); }

void nameControls(TabView& tab) {
    const WindowLayout w = layoutOf(tab);
    for (QLineEdit* e : tab.findChildren<QLineEdit*>()) e->setAccessibleName(nameIn(tab, w, e));
    for (ResultPanel* p : tab.findChildren<ResultPanel*>()) p->setAccessibleName(nameIn(tab, w, p));
}

}  // namespace honegumi::ui
