// Asking before typed inputs are set aside: the "変更を保存しますか?" box
// of New, Open, Exit and closing the window, and what the window compares to
// tell whether a tab's inputs changed since they were last saved or opened.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace honegumi::ui {

class TabView;

enum class SaveAnswer { Save, Discard, Cancel };

// The box: "変更を保存しますか?" with 保存 / 保存しない / キャンセル, titled
// with the program's name; `detail` says which inputs are meant. Escape and
// closing the box answer Cancel.
SaveAnswer askToSave(QWidget* parent, const QString& detail);

// What a project file keeps of a tab as the user typed it: the field texts,
// the load-case ticks and the radio-group items.
struct TabInputs {
    std::map<std::string, std::string> fields;
    std::array<bool, 6> ticked{};
    std::vector<int> groups;
    bool operator==(const TabInputs&) const = default;
};

TabInputs inputsOf(const TabView& tab);

// Calls `changed` whenever a field, a load-case box or a radio group of the
// tab changes, by the user or by a command.
void watchInputs(TabView& tab, QObject* context, const std::function<void()>& changed);

// The window title: the file's name with "*" while inputs are unsaved, then
// the program's name; the program's name alone while no file is named and
// nothing changed.
QString windowTitleFor(const QString& fileName, bool modified);

}  // namespace honegumi::ui
