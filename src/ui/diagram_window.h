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
#include "diagram_render.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QToolButton;

namespace honegumi::ui {

class DiagramCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DiagramCanvas(QWidget* parent = nullptr);
    void setSource(const report::DiagramSource* source, report::Quantity q);
    // The labels' places of the last paint, for checks.
    const report::DiagramLayout& lastLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const report::DiagramSource* source_ = nullptr;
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
    std::function<std::optional<QString>(QWidget* parent, const QString& filter)> saveFileName;
    std::function<void(QWidget* parent, const QString& text)> errorBox;

private:
    void refresh();

    std::optional<report::DiagramSource> source_;
    report::Quantity quantity_ = report::Quantity::Moment;
    DiagramCanvas* canvas_;
    QLabel* status_;
    QButtonGroup* quantities_;
    QComboBox* combination_;
    const mech::CombinationList* combinations_ = nullptr;
    std::optional<report::DiagramSource> combined_;  // the chosen combination's diagrams
    std::vector<int> missing_;                       // its missing cases
};

}  // namespace honegumi::ui
