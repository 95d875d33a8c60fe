// Widgets shared by every tab: the radio group, the result panel, the
// load-case box and fraction bar, and the program-drawn sketch.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <vector>

#include "form_tables.h"

class QRadioButton;

namespace honegumi::ui {

// The colour of a table entry (kBtnFace resolved to the palette's).
QColor colourOf(int colour);

// A framed group of exclusive items. changed(item) is emitted whenever the
// selected item changes, by a click or by setItemIndex(), and never when
// the item already selected is chosen again. -1 means no item is selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const std::vector<std::string>& items, QWidget* parent = nullptr);

    int itemIndex() const { return index_; }
    int itemCount() const { return static_cast<int>(buttons_.size()); }
    // Selects an item (-1 selects none); runs changed() at once when the
    // selection changes.
    void setItemIndex(int index);
    QRadioButton* button(int i) const { return buttons_[static_cast<size_t>(i)]; }

signals:
    void changed(int index);

private:
    void onToggled(int i, bool checked);

    std::vector<QRadioButton*> buttons_;
    int index_ = -1;
};

// A white panel with a single border and centred text. Its accessible
// description holds the whole text; a text wider than the panel, which the
// panel clips, is shown whole in its tooltip. The context menu copies it.
class ResultPanel : public QLabel {
    Q_OBJECT
public:
    explicit ResultPanel(QWidget* parent = nullptr);

    void setText(const QString& text);
    void clear();
    bool isClipped() const;
    void copyText() const;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void updateHints();
};

// A drawn control: the load-case rectangle (button face with a black
// border) or a solid black bar.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(bool bar, QWidget* parent = nullptr);
    bool isBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool bar_;
};

// Runs drawing steps on a picture. Steps tagged with a setting are skipped
// under the other one. The canvas starts with a black pen and a white brush.
void drawSketch(QImage& image, const std::vector<SketchOp>& ops, int setting, const QFont& font);

// A picture that the program draws; a click or double click (by the table)
// copies it to the clipboard as an image.
class SketchImage : public QWidget {
    Q_OBJECT
public:
    SketchImage(QSize size, Copy copy, QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    void draw(const std::vector<SketchOp>& ops, int setting);
    void copyToClipboard() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage image_;
    Copy copy_;
};

}  // namespace honegumi::ui
