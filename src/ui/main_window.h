// The main window "骨組早見ＱＸ": toolbar menus, the five tabs, the bottom
// bar with "計算" and "クリア", and the commands. It owns the five frame
// sheets, the current file name and the report parameter store.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "combinations.h"
#include "engine.h"
#include "params.h"
#include "report_command.h"
#include "sheet.h"

class QAction;
class QPushButton;
class QTabWidget;

namespace honegumi::ui {

class ComboWindow;
class DiagramWindow;
class TabView;

// Everything through which a command talks to the user or the desktop.
// The defaults use Qt's dialogs and message boxes; tests replace them.
struct WindowHooks {
    // Returns the chosen file name, or nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& filter)> openFileName;
    std::function<std::optional<QString>(QWidget* parent, const QString& initialName, const QString& filter)>
        saveFileName;
    std::function<void(QWidget* parent, const QString& text)> errorBox;
    std::function<void(QWidget* parent, const QString& caption, const QString& text)> infoBox;
    std::function<void(const QString& path)> openDocument;  // the desktop's default handler
    std::function<void()> quit;
    std::function<void(QWidget* parent, report::ParameterStore& store, FrameKind kind, const FrameSheet& sheet,
                       int setting)>
        report;
};

// The filter of the Open dialog and the Save dialogs of each kind.
QString openFilter();
QString saveFilter(FrameKind kind);
// The untitled name of a kind ("*.mrm").
QString untitledName(FrameKind kind);
// The outer size the window takes at start on Windows of that version, or
// nothing to keep the design size.
std::optional<QSize> startupOuterSize(int major, int minor);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowHooks& hooks() { return hooks_; }

    TabView* tab(FrameKind kind) const { return tabs_[static_cast<size_t>(kind)]; }
    TabView* activeTab() const;
    FrameKind activeKind() const;
    void setActiveKind(FrameKind kind);
    QTabWidget* pages() const { return pages_; }

    FrameSheet& sheet(FrameKind kind) { return sheets_[static_cast<size_t>(kind)]; }
    const QString& currentFileName() const { return currentName_; }
    report::ParameterStore& parameterStore() { return store_; }
    // The diagram window, nullptr until it is first opened.
    DiagramWindow* diagramWindow() const { return diagrams_; }

    // The commands.
    void calculate();          // "計算"
    void clearActiveTab();     // "クリア" and New
    void openCommand();        // Open through the dialog
    bool openFile(const QString& path);  // Open of a chosen file; false on failure
    void saveCommand();
    void saveAsCommand();
    void reportCommand();
    void diagramCommand();     // "応力図": shows the diagram window
    void helpCommand();
    void aboutCommand();
    void exitCommand();
    void combinationsCommand();  // "荷重組合せ": shows the combination window

    // The load combinations of the project, kept beside its file.
    mech::CombinationList& combinations() { return combos_; }
    ComboWindow* comboWindow() const { return comboWindow_; }

    // The help page, looked up in the working directory, beside the
    // program, then in the installed data folder; empty when none exists.
    static QString findHelpPage();

private:
    void buildMenus(QWidget* bar);
    void refreshCombinations();
    report::ExtraPages reportExtras(FrameKind kind, const FrameSheet& sheet, int setting);
    void showError(const QString& text);
    void saveTo(const QString& path);
    bool copyFieldsIntoSheet();

    WindowHooks hooks_;
    QTabWidget* pages_ = nullptr;
    std::array<TabView*, kFrameKindCount> tabs_{};
    std::array<FrameSheet, kFrameKindCount> sheets_{};
    QString currentName_;
    report::ParameterStore store_;
    mech::CombinationList combos_ = mech::defaultCombinations();
    ComboWindow* comboWindow_ = nullptr;
    // The diagram window follows the active tab: the inputs of each tab's
    // last calculation or Open.
    void refreshDiagrams();
    DiagramWindow* diagrams_ = nullptr;
    std::array<std::optional<CalcInput>, kFrameKindCount> diagramInputs_{};
};

}  // namespace honegumi::ui
