// The window "応力図": the stress diagrams of the current tab's computed
// cases, drawn by the report's diagram renderer, with a choice of M, Q and
// N, copy as image and save as PNG, SVG or PDF. Not modal; the main window
// hands it a new source after each calculation, tab change and Open.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "combinations.h"
#include "deflection_render.h"
#include "diagram_paint.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace honegumi::ui {

class DiagramCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DiagramCanvas(QWidget* parent = nullptr);
    void setSource(const report::DiagramSource* source, report::Quantity q);
    // The stiffness solution of the shown cases, and whether to draw its
    // deflected shapes instead of the diagrams.
    void setDeflections(const report::DeflectionSource* deflections, bool deformed);
    // The labels' places of the last paint, for checks.
    const report::DiagramLayout& lastLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const report::DiagramSource* source_ = nullptr;
    const report::DeflectionSource* deflections_ = nullptr;
    bool deformed_ = false;
    report::Quantity quantity_ = report::Quantity::Moment;
    report::DiagramLayout layout_;
};

class DiagramWindow : public QWidget {
    Q_OBJECT
public:
    explicit DiagramWindow(QWidget* parent = nullptr);

    // The diagrams to show; nothing shows a note to calculate first.
    void setSource(std::optional<report::DiagramSource> source);
    const std::optional<report::DiagramSource>& source() const { return source_; }

    report::Quantity quantity() const { return quantity_; }
    void setQuantity(report::Quantity q);

    // The fourth view, "変形": the deflected shapes to scale.
    bool deformed() const { return deformed_; }
    void setDeformed(bool on);

    // Young's modulus of the displacements, N/mm², kept in the settings.
    // The field takes 1 to 10⁷ N/mm² (timber, concrete and steel, in N/mm²);
    // any other text gets a message and the old value back.
    static constexpr double kMinYoung = 1;
    static constexpr double kMaxYoung = 1e7;
    long double young() const { return young_; }
    void setYoung(long double young);
    QLineEdit* youngEdit() const { return youngEdit_; }

    // The stiffness solution and check of the shown cases.
    const std::optional<report::DeflectionSource>& deflections() const { return deflections_; }
    // What "変形" draws: the cases' solution, or the chosen combination's.
    const report::DeflectionSource* shownDeflections() const;
    QLabel* checkLabel() const { return check_; }

    // The diagrams as an image of the canvas's size (white background).
    QImage image() const;
    void copyImage();
    void saveCommand();

    DiagramCanvas* canvas() const { return canvas_; }

    // The load combinations offered beside the cases ("荷重ごと" shows the
    // cases; a combination shows its summed diagram alone). The list stays
    // the caller's; call combinationsChanged() after it changed.
    void setCombinations(const mech::CombinationList* list);
    void combinationsChanged();
    // 0: the cases; 1..: that combination of the list.
    void showCombination(int index);
    QComboBox* combinationChoice() const { return combination_; }
    // What the canvas shows: the cases, or the chosen combination.
    const report::DiagramSource* shown() const;

    // The save dialog; tests replace it. Returns the chosen name or nothing.
    std::function<std::optional<QString>(QWidget* parent, const QString& folder, const QString& filter)> saveFileName;
    std::function<void(QWidget* parent, const QString& text)> errorBox;

private:
    void refresh();
    void solve();
    void youngEdited();

    std::optional<report::DiagramSource> source_;
    std::optional<report::DeflectionSource> deflections_;
    report::Quantity quantity_ = report::Quantity::Moment;
    bool deformed_ = false;
    long double young_;
    QLineEdit* youngEdit_;
    QLabel* check_;
    DiagramCanvas* canvas_;
    QLabel* status_;
    QButtonGroup* quantities_;
    QComboBox* combination_;
    const mech::CombinationList* combinations_ = nullptr;
    std::optional<report::DiagramSource> combined_;                // the chosen combination's diagrams
    std::optional<report::DeflectionSource> combinedDeflections_;  // and its deflected shape
    std::vector<int> missing_;                                     // its missing cases
};

}  // namespace honegumi::ui
