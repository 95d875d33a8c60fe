// The window "荷重組合せ": the combinations with their six factors (editable:
// add, remove, rename, change a factor, back to the defaults), and their
// results for the current tab: reactions, node moments and member extremes
// per combination with the envelope, copied for a spreadsheet on request.
// Not modal; the main window hands it the tab's inputs after each "計算",
// each tab change and each Open.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "combinations.h"
#include "engine.h"
#include "frame_cases.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace honegumi::ui {

class ComboWindow : public QWidget {
    Q_OBJECT
public:
    // The list stays the caller's; the window edits it in place.
    explicit ComboWindow(mech::CombinationList* list, QWidget* parent = nullptr);
    // Another list to show and edit (the tab changed).
    void setList(mech::CombinationList* list);

    // Recomputes the cases of a tab (caption as its page shows it) from the
    // inputs of its last calculation; nothing: the tab was not calculated.
    void setSource(FrameKind kind, const QString& caption, const std::optional<CalcInput>& input);
    // The list was replaced (Open): shows it again with the same cases.
    void listReplaced();
    // Marks the list as one from a combination file that was not saved
    // with the project file (a note above the table and in the title).
    void setMismatch(bool notSavedTogether);

    // The results as tab-separated text, as "結果をコピー" puts it on the clipboard.
    QString resultsTsv() const;
    void copyResults();

    const mech::CombinationTable& table() const { return table_; }
    QTableWidget* combinationTable() const { return combos_; }
    QTableWidget* resultTable() const { return results_; }

    // The error box; tests replace it.
    std::function<void(QWidget* parent, const QString& text)> errorBox;
    // The list "既定に戻す" gives: the defaults of the shown tab.
    std::function<mech::CombinationList()> defaults;

signals:
    void combinationsChanged();

private:
    void recombine();
    void fillCombinations();
    void fillResults();
    void cellEdited(int row, int column);
    void addClicked();
    void removeClicked();
    void defaultsClicked();
    void changed();

    mech::CombinationList* list_;
    mech::FrameCases cases_;
    mech::CombinationTable table_;
    QString caption_;
    bool filling_ = false;
    QLabel* source_;
    QLabel* mismatch_;
    QTableWidget* combos_;
    QTableWidget* results_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* defaults_;
    QPushButton* copy_;
};

}  // namespace honegumi::ui
