// Labels that keep inside their load-case boxes. The labels' texts and
// places are fixed; where this platform's font draws a text wider than its
// room (the box's border on the right, or the next label in the same row),
// the label is drawn narrowed a little, never moved or cut.
#pragma once

#include <QLabel>

namespace honegumi::ui {

class FitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // 1: as the font draws it; less: narrowed by that factor.
    qreal squeeze() const { return squeeze_; }
    void setSqueeze(qreal factor);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    qreal squeeze_ = 1;
};

// The narrowest a label is drawn: beyond it a text would read as cramped.
inline constexpr qreal kMinSqueeze = 0.8;

// Fits every visible FitLabel among the children of `form` that starts
// inside a load-case box (a ShapeWidget), clear of the box's right border
// and a blank's width clear of the next label to its right. Run after every relabelling.
void fitLabels(QWidget& form);

}  // namespace honegumi::ui
