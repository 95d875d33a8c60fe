#include "tab_view.h"

#include "label_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <utility>

#include "accessible_names.h"
#include "caption_exponents.h"
#include "form_builder.h"
#include "widgets.h"

namespace honegumi::ui {

namespace {
bool buildOnDemand = false;
bool namingDeferred = false;
}  // namespace

void TabView::setBuildOnDemand(bool on) { buildOnDemand = on; }

void TabView::setNamingDeferred(bool on) { namingDeferred = on; }

void TabView::nameOrDefer() {
    // Read again at each call, so once deferral is off the next build or relabelling names the
    // controls and nothing stays pending.
    namesPending_ = namingDeferred;
    if (!namesPending_) nameControls(*this);
}

void TabView::nameNow() {
    if (!namesPending_) return;
    namesPending_ = false;
    nameControls(*this);
}

TabView::TabView(const TabTable& table, QWidget* parent) : QWidget(parent), table_(table) {
    setObjectName(QString::fromLatin1(table.sheetName));
    setAccessibleName(QString::fromUtf8(kindInfo(table.kind).caption));
    if (!buildOnDemand) build();
}

void TabView::build() const {
    built_ = true;  // the builder reaches the controls it has made through control()
    // build() is const so that const lookups such as control() can start it; the cast lets it fill
    // the tab.
    auto& self = const_cast<TabView&>(*this);
    FormBuilder::build(self);
    placeExponents(self);
    self.nameOrDefer();
    // The hook is taken out of the member before it is called, so it runs once.
    if (self.whenBuilt_) std::exchange(self.whenBuilt_, nullptr)(self);
}

// Only one hook can wait: a second call before the build replaces the first.
void TabView::whenBuilt(std::function<void(TabView&)> run) {
    if (built_)
        run(*this);
    else
        whenBuilt_ = std::move(run);
}

void TabView::setVisible(bool visible) {
    // Before the widget becomes visible, so that its new controls are shown
    // with it as if they had been there from the start.
    if (visible) ensureBuilt();
    QWidget::setVisible(visible);
}

RadioGroup* TabView::settingGroup() const {
    const char* name = kindInfo(table_.kind).settingGroup;
    return name ? get<RadioGroup>(QString::fromLatin1(name)) : nullptr;
}

RadioGroup* TabView::tickAllGroup() const {
    return get<RadioGroup>(QString::fromLatin1(kindInfo(table_.kind).tickAllGroup));
}

int TabView::setting() const {
    RadioGroup* g = settingGroup();
    return g ? g->itemIndex() : -1;
}

std::array<bool, 6> TabView::ticked() const {
    std::array<bool, 6> t{};
    const auto& boxes = kindInfo(table_.kind).caseCheckBoxes;
    for (size_t i = 0; i < 6; ++i)
        if (auto* b = get<QCheckBox>(QString::fromLatin1(boxes[i]))) t[i] = b->isChecked();
    return t;
}

void TabView::setTicked(const std::array<bool, 6>& ticks) {
    const auto& boxes = kindInfo(table_.kind).caseCheckBoxes;
    for (size_t i = 0; i < 6; ++i)
        if (auto* b = get<QCheckBox>(QString::fromLatin1(boxes[i]))) b->setChecked(ticks[i]);
}

std::map<std::string, std::string> TabView::fieldTexts() const {
    ensureBuilt();
    std::map<std::string, std::string> out;
    for (auto it = controls_.begin(); it != controls_.end(); ++it)
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) out[it.key().toStdString()] = e->text().toStdString();
    return out;
}

void TabView::setFieldText(const std::string& name, const std::string& text) {
    if (auto* e = get<QLineEdit>(QString::fromStdString(name))) e->setText(QString::fromStdString(text));
}

void TabView::setPanelText(const std::string& name, const std::string& text) {
    if (auto* p = get<ResultPanel>(QString::fromStdString(name))) p->setText(QString::fromStdString(text));
}

// ResultPanel is tried before QLabel because it is a QLabel too, and its own clear() also
// refreshes the tooltip and accessible description.
void TabView::emptyPanels(const std::vector<NameRange>& ranges) {
    for (const NameRange& r : ranges)
        for (int i = r.first; i <= r.last; ++i)
            if (auto* p = get<ResultPanel>(QString::fromLatin1(r.prefix) + QString::number(i)))
                p->clear();
            else if (auto* l = get<QLabel>(QString::fromLatin1(r.prefix) + QString::number(i)))
                l->clear();
}

void TabView::clear() {
    for (const char* name : table_.clearGroups)
        if (auto* g = get<RadioGroup>(QString::fromLatin1(name))) g->setItemIndex(0);
    for (const NameRange& r : table_.clearEdits)
        for (int i = r.first; i <= r.last; ++i)
            if (auto* e = get<QLineEdit>(QString::fromLatin1(r.prefix) + QString::number(i))) e->clear();
    emptyPanels(table_.clearPanels);
}

void TabView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the tab's setting has not changed then.
    if (!e->spontaneous()) onShown();
}

void TabView::onShown() {
    drawSketches(true);
    applyConditions(When::OnShow);
}

void TabView::onSettingChanged() {
    emptyPanels(table_.settingPanels);
    applyConditions(When::OnClick);
    drawSketches(false);
}

void TabView::onTickAllChanged(int item) {
    // Item 1 clears the boxes; item 0, and also -1, ticks them.
    const bool tick = item != 1;
    for (const char* name : kindInfo(table_.kind).caseCheckBoxes)
        if (auto* b = get<QCheckBox>(QString::fromLatin1(name))) b->setChecked(tick);
}

void TabView::applyConditions(When trigger) {
    const int under = setting() == 1 ? 1 : 0;
    for (const ConditionRow& c : table_.conditions) {
        if (c.setting != under) continue;
        if (c.when != When::Always && c.when != trigger) continue;
        QWidget* w = control(QString::fromLatin1(c.control));
        if (!w) continue;
        if (c.text) {
            const QString t = QString::fromStdString(*c.text);
            if (auto* p = qobject_cast<ResultPanel*>(w)) {
                p->setText(t);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(t);
                if (!qobject_cast<ResultPanel*>(w) && l->alignment() != Qt::AlignCenter) l->adjustSize();
            } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
                b->setText(t);
                b->adjustSize();
            }
        }
        if (c.left >= 0 || c.top >= 0) w->move(c.left >= 0 ? c.left : w->x(), c.top >= 0 ? c.top : w->y());
        if (c.visible >= 0) w->setVisible(c.visible == 1);
    }
    fitLabels(*this);
    nameOrDefer();
}

void TabView::drawSketches(bool all) {
    const int s = setting();
    for (const SketchTable& sk : table_.sketches) {
        if (!all && !sk.onSettingChange) continue;
        if (auto* img = get<SketchImage>(QString::fromLatin1(sk.image))) img->draw(sk.ops, s);
    }
}

}  // namespace honegumi::ui
