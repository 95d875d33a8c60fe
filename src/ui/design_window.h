// The window "断面検定": the sections, grades and lengths of the current tab's
// members, the fb method and the limits, and the check of every member under
// every complete combination (検定比 with its check, shaded by value, "NG"
// over 1.0), with the width–thickness, deflection and drift lines;
// "自動選定" lists the five lightest pairs of sections that pass, and
// "Ig・Ic に反映" writes the sections' Ix into the tab's Ig and Ic. Not modal;
// the main window hands it the tab's inputs after each "計算", each tab
// change and each Open, and the tab's design settings, which it edits in
// place.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "combinations.h"
#include "design_file.h"
#include "design_run.h"
#include "engine.h"
#include "section_selection.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace honegumi::ui {

class TabView;

class DesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesignWindow(QWidget* parent = nullptr);

    // The tab shown: its kind and caption, the inputs of its last calculation
    // (nothing: not calculated), its design settings (edited in place; they
    // stay the caller's) and the combinations. Recomputes the check.
    void setSource(FrameKind kind, const QString& caption, const std::optional<CalcInput>& input,
                   files::DesignFile* design, const mech::CombinationList* combinations);
    // The same source again: the combinations or the settings changed.
    void recompute();

    // "自動選定": the lightest passing pairs of the groups' series.
    void selectSections();
    // Uses the listed pair of that row: its sections for the groups, then
    // "Ig・Ic に反映".
    void applyCandidate(int row);

    const files::DesignRun& run() const { return run_; }
    const std::vector<mech::SelectionCandidate>& candidates() const { return candidates_; }
    QTableWidget* resultTable() const { return results_; }
    QTableWidget* lengthTable() const { return lengths_; }
    QTableWidget* candidateTable() const { return candidateTable_; }
    // The lines below the results: width–thickness, deflection, drift, verdict.
    QString notesText() const;

signals:
    // A setting changed (the project's design is modified).
    void designEdited();
    // "Ig・Ic に反映": the main window writes the sections' Ix into the tab.
    void inertiasRequested();

private:
    struct GroupControls {
        QComboBox* series;
        QComboBox* section;
        QLineEdit* user;
        QComboBox* grade;
    };
    void fillSettings();
    void fillGroup(int g);
    void fillLengths();
    void fillResults();
    void fillCandidates();
    void seriesChosen(int g);
    void sectionChosen(int g);
    void userTyped(int g);
    void gradeChosen(int g);
    void lengthEdited(int row, int column);
    void settingsEdited();
    void edited();
    void showStatus(const QString& text);

    FrameKind kind_ = FrameKind::Portal;
    QString caption_;
    std::optional<CalcInput> input_;
    files::DesignFile* design_ = nullptr;
    const mech::CombinationList* combinations_ = nullptr;
    files::DesignRun run_;
    std::vector<mech::SelectionCandidate> candidates_;
    bool filling_ = false;

    QLabel* source_;
    QLabel* provisional_;
    QLabel* verdict_;
    QLabel* status_;
    GroupControls groups_[2];
    QComboBox* method_;
    QLineEdit* deflection_;
    QLineEdit* drift_;
    QTableWidget* lengths_;
    QTableWidget* results_;
    QPlainTextEdit* notes_;
    QPushButton* select_;
    QTableWidget* candidateTable_;
    QPushButton* useCandidate_;
    QPushButton* inertias_;
};

// "Ig・Ic に反映": the design's sections' Ix (mech::inertiaText) into the tab's
// Ig and Ic fields, as typing them does (the tab becomes modified).
void writeInertias(TabView& tab, const files::DesignFile& design);

}  // namespace honegumi::ui
