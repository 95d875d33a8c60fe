// The main window "骨組早見ＱＸ": toolbar menus, the five tabs, the bottom
// bar with "計算" and "クリア", and the commands. It owns the five frame
// sheets, the current file name and the report parameter store.
#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "combinations.h"
#include "design_docs.h"
#include "engine.h"
#include "params.h"
#include "save_prompt.h"
#include "report_command.h"
#include "sheet.h"

class QAction;
class QPushButton;
class QTabWidget;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;

namespace honegumi::ui {

class RecentFiles;
class ComboWindow;
class DiagramWindow;
class DesignWindow;
class TabView;

// Everything through which a command talks to the user or the desktop.
// The defaults use Qt's dialogs and message boxes; tests replace them.
struct WindowHooks {
    // Returns the chosen file name, or nothing when cancelled. `folder` is
    // where the dialog starts (report::dialogStartFolder(); empty: the
    // dialog's default).
    std::function<std::optional<QString>(QWidget* parent, const QString& folder, const QString& filter)> openFileName;
    std::function<std::optional<QString>(QWidget* parent, const QString& folder, const QString& initialName,
                                         const QString& filter)>
        saveFileName;
    std::function<void(QWidget* parent, const QString& text)> errorBox;
    std::function<void(QWidget* parent, const QString& caption, const QString& text)> infoBox;
    // The desktop's default handler; false when it could not be started.
    std::function<bool(const QString& path)> openDocument;
    std::function<void()> quit;
    std::function<void(QWidget* parent, report::ParameterStore& store, FrameKind kind, const FrameSheet& sheet,
                       int setting)>
        report;
    // Asks whether to save changed inputs before they are set aside.
    std::function<SaveAnswer(QWidget* parent, const QString& detail)> askToSave;
};

// The filter of the Open dialog and the Save dialogs of each kind. The
// Open dialog shows only the filter's caption, which names the patterns
// already (QFileDialog::HideNameFilterDetails).
QString openFilter();
QString saveFilter(FrameKind kind);
// The untitled name of a kind ("*.mrm").
QString untitledName(FrameKind kind);
// The outer size the window takes at start on Windows of that version, or
// nothing to keep the design size.
std::optional<QSize> startupOuterSize(int major, int minor);

class MainWindow : public QMainWindow {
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
    void calculate();                    // "計算"
    void clearActiveTab();               // "クリア"
    void newCommand();                   // New: Clear, after the save question
    void openCommand();                  // Open through the dialog
    bool openFile(const QString& path);  // Open of a chosen file; false on failure
    void saveCommand();
    void saveAsCommand();
    void reportCommand();
    void diagramCommand();  // "応力図": shows the diagram window
    void helpCommand();
    void aboutCommand();
    void exitCommand();
    void combinationsCommand();  // "荷重組合せ": shows the combination window
    void designCommand();        // "断面検定": shows the member design window

    // The member design settings of each tab, kept beside its file.
    DesignDocs& designs() { return designs_; }
    DesignWindow* designWindow() const { return designWindow_; }

    // The load combinations of each tab's project, kept beside its file;
    // without an argument the active tab's.
    mech::CombinationList& combinations() { return combinations(activeKind()); }
    mech::CombinationList& combinations(FrameKind kind) { return combos_[static_cast<size_t>(kind)].list; }
    ComboWindow* comboWindow() const { return comboWindow_; }

    // Open as the user asks for it (the dialog, a recent file, a drop):
    // first the save question when the inputs of the file's tab changed.
    bool openAsked(const QString& path);
    // A recent file chosen: opened as above; dropped from the list when it
    // no longer exists.
    void openRecent(const QString& path);

    // Whether a tab's inputs (or any tab's) changed since they were last
    // saved, opened or renewed.
    bool isModified(FrameKind kind) const;
    bool isModified() const;
    // Whether a tab's combinations changed since they were last saved or opened.
    bool combinationsModified(FrameKind kind) const;
    RecentFiles& recentFiles() { return *recent_; }

    // The help page: a development build's own source tree first (the
    // program runs from inside its build folder), then beside the program
    // (the Windows packages), then the installed data folder; never the
    // working folder's. Empty when none exists.
    static QString findHelpPage();
    // The program's own viewer of the help page, where the desktop has no
    // browser to show it; nullptr until it is first needed.
    QWidget* helpViewer() const { return helpViewer_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // Project files dropped on an input field open too (instead of their
    // names going into the field).
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus(QWidget* bar);
    void addShortcuts();
    void refreshCombinations();
    // What the report takes from the window besides the sheet: the stored
    // Young's modulus and the combinations.
    // The report's options for a tab, its combinations among them.
    report::ReportPageOptions reportOptions(FrameKind kind) const;
    void showError(const QString& text);
    bool saveTo(const QString& path);
    bool copyFieldsIntoSheet();
    // Asks about each changed tab among `kinds`; false when the user
    // cancelled or a chosen save did not happen.
    bool maySetAside(const std::vector<FrameKind>& kinds);
    void markSaved(FrameKind kind);
    void updateTitle();

    WindowHooks hooks_;
    QTabWidget* pages_ = nullptr;
    std::array<TabView*, kFrameKindCount> tabs_{};
    std::array<FrameSheet, kFrameKindCount> sheets_{};
    QString currentName_;
    report::ParameterStore store_;
    std::array<TabInputs, kFrameKindCount> saved_{};
    RecentFiles* recent_ = nullptr;
    bool closeAsked_ = false;  // Exit asked already; the close that follows does not ask again
    // A tab's combinations: the defaults of its kind and setting until the
    // user edits them or a file gives them ("own"), and the list as last
    // saved or opened, for the save question.
    struct TabCombinations {
        mech::CombinationList list = mech::defaultCombinations();
        mech::CombinationList saved = mech::defaultCombinations();
        bool own = false;
        bool mismatch = false;  // opened from a combination file not saved with the project
    };
    std::array<TabCombinations, kFrameKindCount> combos_{};
    int settingOf(FrameKind kind) const;
    // Renews a tab's list from the defaults of its current setting while
    // the user has not made it their own.
    void followDefaults(FrameKind kind);
    void combinationsEdited();
    void resetCombinations(FrameKind kind);
    ComboWindow* comboWindow_ = nullptr;
    bool combosMismatch_ = false;  // the open file's combinations were not saved with it
    // The diagram window follows the active tab: the inputs of each tab's
    // last calculation or Open.
    void refreshDiagrams();
    DiagramWindow* diagrams_ = nullptr;
    QWidget* helpViewer_ = nullptr;
    void showHelpInViewer(const QString& page);
    std::array<std::optional<CalcInput>, kFrameKindCount> diagramInputs_{};
    // The design window follows the active tab like the diagram window.
    void refreshDesign();
    DesignDocs designs_;
    DesignWindow* designWindow_ = nullptr;
};

}  // namespace honegumi::ui
