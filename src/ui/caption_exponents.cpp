#include "caption_exponents.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <vector>

#include "tab_view.h"
#include "widgets.h"

namespace honegumi::ui {

namespace {
bool isExponent(const QLabel* l) {
    const QString t = l->text();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}
}  // namespace

void placeExponents(QLabel& caption) {
    std::vector<QLabel*> exponents;
    for (QLabel* l : caption.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (isExponent(l)) exponents.push_back(l);
    if (exponents.empty()) return;
    std::sort(exponents.begin(), exponents.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });

    // Where the centred caption's text begins, and each run of two or more
    // blanks in it.
    const QString text = caption.text();
    const QFontMetrics fm(caption.font());
    const int left = caption.contentsRect().left() + (caption.contentsRect().width() - fm.horizontalAdvance(text)) / 2;
    size_t next = 0;
    for (int i = 0; i + 1 < text.size() && next < exponents.size(); ++i) {
        if (text[i] != QLatin1Char(' ') || text[i + 1] != QLatin1Char(' ')) continue;
        // An exponent sits right after its base, at the start of the run.
        QLabel* e = exponents[next++];
        e->move(left + fm.horizontalAdvance(text.left(i)), e->y());
        while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    }
}

void placeExponents(TabView& tab) {
    for (QLabel* l : tab.findChildren<QLabel*>()) {
        if (qobject_cast<ResultPanel*>(l) || l->alignment() != Qt::AlignCenter) continue;
        placeExponents(*l);
    }
}

}  // namespace honegumi::ui
