#include "form_builder.h"

#include <QCheckBox>
#include <QLabel>

#include "label_fit.h"
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>

#include "tab_view.h"
#include "widgets.h"

namespace honegumi::ui {

namespace {

int layerOf(Kind k) {
    switch (k) {
    case Kind::Box:
        return 0;
    case Kind::Sketch:
        return 1;
    case Kind::Line:
    case Kind::Label:
        return 2;
    default:
        return 3;
    }
}
bool isContainer(Kind k) { return k == Kind::ColourPanel || k == Kind::CaptionPanel; }

// A row with both colours at kDefault leaves the palette alone, so the widget goes on following
// its parent's. The text colour goes into three roles because labels, edits and buttons read
// different ones.
void setColours(QWidget* w, const ControlRow& c) {
    if (c.fg == kDefault && c.bg == kDefault) return;
    QPalette p = w->palette();
    if (c.fg != kDefault) {
        p.setColor(QPalette::WindowText, colourOf(c.fg));
        p.setColor(QPalette::Text, colourOf(c.fg));
        p.setColor(QPalette::ButtonText, colourOf(c.fg));
    }
    if (c.bg != kDefault) {
        p.setColor(QPalette::Window, colourOf(c.bg));
        // Without this a plain child widget would not paint its Window colour and the parent would
        // show through.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QWidget* make(const ControlRow& c, QWidget* parent) {
    const QString text = QString::fromStdString(c.text);
    QWidget* w = nullptr;
    switch (c.kind) {
    case Kind::Box:
        w = new ShapeWidget(false, parent);
        break;
    case Kind::Line:
        w = new ShapeWidget(true, parent);
        break;
    case Kind::Label: {
        auto* l = new FitLabel(text, parent);
        l->setTextFormat(Qt::PlainText);
        l->setMargin(0);
        l->setIndent(0);
        l->setContentsMargins(0, 0, 0, 0);
        w = l;
        break;
    }
    case Kind::Sketch:
        w = new SketchImage(QSize(c.w ? c.w : 100, c.h ? c.h : 85), c.copy, parent);
        break;
    case Kind::ColourPanel:
        w = new QWidget(parent);
        break;
    case Kind::CaptionPanel: {
        auto* l = new QLabel(text, parent);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setMargin(0);
        w = l;
        break;
    }
    case Kind::ResultPanel:
        w = new ResultPanel(parent);
        break;
    case Kind::Edit:
        w = new QLineEdit(parent);
        break;
    case Kind::CheckBox: {
        auto* b = new QCheckBox(text, parent);
        b->setChecked(true);
        w = b;
        break;
    }
    case Kind::RadioGroup: {
        auto* g = new RadioGroup(text, c.items, parent);
        g->setItemIndex(0);
        w = g;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(c.name));
    if (c.fontPx > 0) {
        QFont f = w->font();
        f.setPixelSize(c.fontPx);
        w->setFont(f);
    }
    setColours(w, c);
    int width = c.w, height = c.h;
    if (c.kind == Kind::Edit) {
        if (!width) width = 40;
        if (!height) height = 21;
    } else if (c.kind == Kind::ResultPanel) {
        if (!width) width = 50;
        if (!height) height = 18;
    }
    if (width && height) {
        w->setGeometry(c.x, c.y, width, height);
    } else {
        w->adjustSize();
        w->move(c.x, c.y);
    }
    if (!c.visible) w->setVisible(false);
    return w;
}

}  // namespace

void FormBuilder::build(TabView& tab) {
    const TabTable& table = tab.table_;
    auto parentOf = [&](const ControlRow& c) -> QWidget* {
        if (!c.parent) return &tab;
        QWidget* p = tab.control(QString::fromLatin1(c.parent));
        if (!p) throw std::logic_error(std::string("parent not built yet: ") + c.parent);
        return p;
    };
    // Containers first, so that their contents have a parent; then the rest
    // in table order.
    for (const ControlRow& c : table.controls)
        if (isContainer(c.kind) && !c.parent) tab.controls_.insert(QString::fromLatin1(c.name), make(c, parentOf(c)));
    for (const ControlRow& c : table.controls)
        if (isContainer(c.kind) && c.parent) tab.controls_.insert(QString::fromLatin1(c.name), make(c, parentOf(c)));
    for (const ControlRow& c : table.controls)
        if (!isContainer(c.kind)) tab.controls_.insert(QString::fromLatin1(c.name), make(c, parentOf(c)));

    // Stacking among siblings: boxes at the bottom, then sketches (their
    // background is the box colour, so texts that run into them stay
    // readable), then labels and bars, then the widgets; table order within
    // each layer.
    for (int layer = 0; layer < 4; ++layer)
        for (const ControlRow& c : table.controls)
            if (layerOf(c.kind) == layer) tab.control(QString::fromLatin1(c.name))->raise();

    // Keyboard order.
    std::vector<const ControlRow*> order;
    for (const ControlRow& c : table.controls)
        if (c.tab > 0) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    std::vector<QWidget*> chain;
    for (const ControlRow* c : order) {
        QWidget* w = tab.control(QString::fromLatin1(c->name));
        if (auto* g = qobject_cast<RadioGroup*>(w)) {
            for (int i = 0; i < g->itemCount(); ++i) chain.push_back(g->button(i));
        } else {
            chain.push_back(w);
        }
    }
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Everything else takes no keyboard focus by Tab.
    for (QWidget* w : tab.controls_) {
        if (qobject_cast<QLabel*>(w)) w->setFocusPolicy(Qt::NoFocus);
    }

    const KindInfo& info = kindInfo(table.kind);
    if (RadioGroup* g = tab.settingGroup())
        QObject::connect(g, &RadioGroup::changed, &tab, [&tab](int) { tab.onSettingChanged(); });
    if (RadioGroup* g = tab.tickAllGroup())
        QObject::connect(g, &RadioGroup::changed, &tab, [&tab](int item) { tab.onTickAllChanged(item); });
    (void)info;
    fitLabels(tab);
}

}  // namespace honegumi::ui
