// One tab of the main window, built from its TabTable: it owns the tab's
// controls and runs what the tab does by itself (drawing on show, the
// setting group's relabelling, tick all, Clear). The window's commands
// reach the controls through it by their design names.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "form_tables.h"

class QCheckBox;
class QLineEdit;

namespace honegumi::ui {

class RadioGroup;
class SketchImage;

class TabView : public QWidget {
    Q_OBJECT
public:
    TabView(const TabTable& table, QWidget* parent = nullptr);

    const TabTable& table() const { return table_; }
    FrameKind kind() const { return table_.kind; }

    // Tabs made while this is on build their controls when first shown or
    // reached through control(), fieldTexts() or the other members, not at
    // once: the program starts its window with only the visible tab built.
    static void setBuildOnDemand(bool on);
    // Builds the controls now if they are not built yet.
    void ensureBuilt() const {
        if (!built_) build();
    }
    bool isBuilt() const { return built_; }
    // While this is on, the controls' accessible names wait for nameNow()
    // instead of being worked out as the tab is built and shown: they are not
    // seen, and measuring the labels for them would delay the window's first
    // frame.
    static void setNamingDeferred(bool on);
    // Names the controls if their names are waiting.
    void nameNow();
    // Runs once the controls are built: at once when they already are,
    // otherwise right after the builder (the window's hooks on the fields).
    void whenBuilt(std::function<void(TabView&)> run);

    // A control by its design name, or nullptr.
    QWidget* control(const QString& name) const {
        ensureBuilt();
        return controls_.value(name, nullptr);
    }
    template <class T>
    T* get(const QString& name) const {
        return qobject_cast<T*>(control(name));
    }

    // The setting group ("柱脚"/"形状"), nullptr when the tab has none.
    RadioGroup* settingGroup() const;
    RadioGroup* tickAllGroup() const;
    // Item of the setting group; -1 when the tab has none or none is selected.
    int setting() const;

    // Ticks of load cases 1..6 (a missing box reads as unticked).
    std::array<bool, 6> ticked() const;
    void setTicked(const std::array<bool, 6>& ticks);

    // Texts of every Edit of the tab by name.
    std::map<std::string, std::string> fieldTexts() const;
    void setFieldText(const std::string& name, const std::string& text);
    void setPanelText(const std::string& name, const std::string& text);

    // Clear: the radio groups to item 0 (running their behaviour when they
    // change), then the Edits and result panels emptied.
    void clear();

    // The show handler: sketches and the texts and visibility of the
    // current setting. Runs on every show of the tab.
    void onShown();

    // Builds the controls before the tab is first shown.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    friend class FormBuilder;
    void onSettingChanged();
    void onTickAllChanged(int item);
    void applyConditions(When trigger);
    void drawSketches(bool all);
    void emptyPanels(const std::vector<NameRange>& ranges);

    void build() const;
    // Names the controls, or leaves that to nameNow() while naming waits.
    void nameOrDefer();

    const TabTable& table_;
    QHash<QString, QWidget*> controls_;
    mutable bool built_ = false;
    bool namesPending_ = false;
    std::function<void(TabView&)> whenBuilt_;
};

}  // namespace honegumi::ui
