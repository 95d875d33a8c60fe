#include "accessible_names.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "tab_view.h"
#include "widgets.h"

namespace honegumi::ui {

namespace {

QRect inTab(const TabView& tab, const QWidget* w) { return QRect(w->parentWidget()->mapTo(&tab, w->pos()), w->size()); }

bool shownIn(const TabView& tab, const QWidget* w) { return w->isVisibleTo(&tab); }

// A label's symbol as a name: blanks dropped, the closing "=" too
// ("Va =Vd =" -> "Va=Vd", "k =   =" -> "k").
QString symbolOf(const QString& text) {
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x3000));
    while (s.endsWith(QLatin1Char('='))) s.chop(1);
    return s;
}

enum class Shown { Yes, No, Any };

// The labels a name can come from: shown (or hidden) under the current
// setting, and not an exponent or a panel.
std::vector<const QLabel*> labelsOf(const TabView& tab, Shown which) {
    std::vector<const QLabel*> out;
    for (const QLabel* l : tab.findChildren<QLabel*>()) {
        if (qobject_cast<const ResultPanel*>(l)) continue;
        if (which != Shown::Any && shownIn(tab, l) != (which == Shown::Yes)) continue;
        const QString t = l->text().trimmed();
        bool digits = !t.isEmpty();
        for (QChar c : t) digits = digits && c.isDigit();
        if (t.isEmpty() || digits) continue;
        out.push_back(l);
    }
    return out;
}

// A caption as it reads with its exponents ("N= (kh+f)  +4k(h  +hf+f  )="
// with three "2" above its blanks -> "N= (kh+f)²+4k(h²+hf+f²)=").
QString spokenText(const QLabel* l) {
    std::vector<const QLabel*> exponents;
    for (const QLabel* e : l->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString t = e->text();
        if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            exponents.push_back(e);
    }
    QString text = l->text();
    if (exponents.empty()) return text;
    std::sort(exponents.begin(), exponents.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    size_t next = 0;
    for (int i = 0; i + 1 < text.size() && next < exponents.size(); ++i) {
        if (text[i] != QLatin1Char(' ') || text[i + 1] != QLatin1Char(' ')) continue;
        int end = i;
        while (end < text.size() && text[end] == QLatin1Char(' ')) ++end;
        QString sup;
        for (QChar c : exponents[next++]->text()) sup += superscripts[c.digitValue()];
        text.replace(i, end - i, sup);
        i += static_cast<int>(sup.size()) - 1;
    }
    return text;
}

int centreY(const QRect& r) { return r.top() + r.height() / 2; }

struct Found {
    QString symbol, unit;
};

// A label whose blank run the control covers: symbol before the run, unit
// after it.
std::optional<Found> covering(const TabView& tab, const std::vector<const QLabel*>& labels, const QRect& r) {
    std::optional<Found> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QLabel* l : labels) {
        const QString t = l->text();
        const int run = t.indexOf(QStringLiteral("   "));
        if (run < 0) continue;
        int end = run;
        while (end < t.size() && t[end] == QLatin1Char(' ')) ++end;
        const QRect lr = inTab(tab, l);
        // The row first: measuring the text is what costs, at the window's
        // start above all.
        const int distance = std::abs(centreY(r) - centreY(lr));
        if (distance > r.height() / 2 + 4 || distance >= bestDistance) continue;
        const QFontMetrics fm(l->font());
        const int from = lr.left() + fm.horizontalAdvance(t.left(run));
        const int to = lr.left() + fm.horizontalAdvance(t.left(end));
        if (r.right() < from || r.left() > to) continue;
        bestDistance = distance;
        best = Found{symbolOf(t.left(run)), t.mid(end).trimmed()};
        // "(xm=   mの場合)": the symbol and unit of a condition.
        if (best->symbol.startsWith(QLatin1Char('('))) best->symbol.remove(0, 1);
        if (best->unit.endsWith(QStringLiteral("の場合)"))) best->unit.chop(4);
    }
    return best;
}

// The nearest label on the control's row to one side, or above it. A symbol
// (to the left or above) is a label ending in "=".
const QLabel* beside(const TabView& tab, const std::vector<const QLabel*>& labels, const QRect& r, int side) {
    const QLabel* best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    for (const QLabel* l : labels) {
        if (side <= 0 && !l->text().trimmed().endsWith(QLatin1Char('='))) continue;
        const QRect lr = inTab(tab, l);
        int gap = 0;
        if (side == 0) {  // above, overlapping in x
            if (lr.right() < r.left() || lr.left() > r.right()) continue;
            gap = r.top() - lr.bottom();
            if (gap < -4 || gap > 16) continue;
        } else {
            if (std::abs(centreY(lr) - centreY(r)) > 8) continue;
            gap = side < 0 ? r.left() - lr.right() : lr.left() - r.right();
            if (gap < -4 || gap > (side < 0 ? 60 : 24)) continue;
        }
        if (gap < bestGap) {
            bestGap = gap;
            best = l;
        }
    }
    return best;
}

// The caption of the load case whose box holds the point.
QString loadCaseAt(const TabView& tab, QPoint p) {
    for (const ShapeWidget* box : tab.findChildren<ShapeWidget*>()) {
        if (box->isBar()) continue;
        const QRect br = inTab(tab, box);
        if (!br.contains(p)) continue;
        for (const QCheckBox* c : tab.findChildren<QCheckBox*>())
            if (br.contains(inTab(tab, c).center())) return c->text();
    }
    return {};
}

}  // namespace

namespace {
Found labelledBy(const TabView& tab, const std::vector<const QLabel*>& labels, const QRect& r) {
    Found f;
    if (auto c = covering(tab, labels, r)) return *c;
    const QLabel* left = beside(tab, labels, r, -1);
    const QLabel* above = left ? nullptr : beside(tab, labels, r, 0);
    if (const QLabel* s = left ? left : above) f.symbol = symbolOf(spokenText(s));
    if (const QLabel* u = beside(tab, labels, r, 1); u && u->text().trimmed().size() <= 6) f.unit = u->text().trimmed();
    return f;
}
}  // namespace

QString accessibleNameOf(const TabView& tab, const QWidget* control) {
    const QRect r = inTab(tab, control);
    // A control hidden under the current setting is named by the labels
    // hidden with it, which the other setting shows.
    const bool shown = shownIn(tab, control);
    Found f = labelledBy(tab, labelsOf(tab, shown ? Shown::Yes : Shown::No), r);
    if (f.symbol.isEmpty() && !shown) f = labelledBy(tab, labelsOf(tab, Shown::Any), r);
    QString name = f.symbol.isEmpty() ? control->objectName() : f.symbol;
    if (!f.unit.isEmpty()) name += QStringLiteral(" (") + f.unit + QStringLiteral(")");
    const QString loadCase = loadCaseAt(tab, r.center());
    if (!loadCase.isEmpty()) name += QStringLiteral(", ") + loadCase;
    return name;
}

void nameControls(TabView& tab) {
    for (QLineEdit* e : tab.findChildren<QLineEdit*>()) e->setAccessibleName(accessibleNameOf(tab, e));
    for (ResultPanel* p : tab.findChildren<ResultPanel*>()) p->setAccessibleName(accessibleNameOf(tab, p));
}

}  // namespace honegumi::ui
