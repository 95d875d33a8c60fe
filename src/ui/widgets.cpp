#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>

#include "painter_backend.h"
#include "sketch_drawing.h"

namespace honegumi::ui {

QColor colourOf(int colour) {
    // kBtnFace is a marker for the palette's button colour and must be tested before the value is
    // split into bytes.
    if (colour == kBtnFace) return QApplication::palette().color(QPalette::Button);
    // Red is in the high byte: 0xFF8000 gives 255, 128, 0.
    return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// ---- RadioGroup ----

RadioGroup::RadioGroup(const QString& caption, const std::vector<std::string>& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    int y = 16;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(QString::fromStdString(items[i]), this);
        b->move(8, y);
        b->adjustSize();
        y += 19;
        buttons_.push_back(b);
        // The index is captured by value because the loop variable is gone when the signal
        // arrives.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) { onToggled(static_cast<int>(i), on); });
    }
}

void RadioGroup::onToggled(int i, bool checked) {
    // A new choice toggles two buttons, the old one off and the new one on; only the second
    // counts, so changed is emitted once.
    if (!checked || i == index_) return;
    index_ = i;
    emit changed(i);
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1) index = -1;
    // With two items, 5 becomes 1; with no items the result is -1.
    if (index >= itemCount()) index = itemCount() - 1;
    if (index == index_) return;
    if (index >= 0) {
        buttons_[static_cast<size_t>(index)]->setChecked(true);  // onToggled emits
        return;
    }
    // No item: the exclusive buttons cannot all be unchecked while exclusive.
    for (auto* b : buttons_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    // onToggled() ignores buttons going off, so the index and the signal have to be handled here.
    index_ = -1;
    emit changed(-1);
}

// ---- ResultPanel ----

ResultPanel::ResultPanel(QWidget* parent) : QLabel(parent) {
    // Keeps text that looks like markup from being interpreted as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(0);
    // Without this the white Window colour set below would not be painted behind the text.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void ResultPanel::setText(const QString& text) {
    QLabel::setText(text);
    updateHints();
}

void ResultPanel::clear() {
    QLabel::clear();
    updateHints();
}

bool ResultPanel::isClipped() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

void ResultPanel::copyText() const { QApplication::clipboard()->setText(text()); }

void ResultPanel::updateHints() {
    setAccessibleDescription(text());
    setToolTip(isClipped() ? text() : QString());
}

void ResultPanel::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("コピー(&C)"), this, [this] { copyText(); });
    // With no text the command is disabled, so it cannot replace the clipboard's content with
    // nothing.
    copy->setEnabled(!text().isEmpty());
    menu.exec(e->globalPos());
}

void ResultPanel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // A new width can change whether the text is clipped, and with it the tooltip.
    updateHints();
}

void ResultPanel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) updateHints();
}

// ---- ShapeWidget ----

ShapeWidget::ShapeWidget(bool bar, QWidget* parent) : QWidget(parent), bar_(bar) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (bar_) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.fillRect(rect(), colourOf(kBtnFace));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A one pixel outline reaches one pixel past the given width and height, so without the -1 the
    // right and bottom edges would fall outside the widget.
    p.drawRect(0, 0, width() - 1, height() - 1);
}

// ---- Sketches ----

void drawSketch(QImage& image, const std::vector<SketchOp>& ops, int setting, const QFont& font) {
    const QColor face = colourOf(kBtnFace);
    const report::QtFontMetrics metrics(&image, &font);
    draw::Canvas canvas(metrics);
    drawSketch(canvas, ops, setting, draw::Color{face.red(), face.green(), face.blue(), face.alpha()});
    QPainter p(&image);
    report::paintPicture(p, canvas.take(), &font);
}

SketchImage::SketchImage(QSize size, Copy copy, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32), copy_(copy) {
    // A new QImage holds undefined pixels until it is filled.
    image_.fill(colourOf(kBtnFace));
    setFixedSize(size);
    if (copy_ != Copy::None) setCursor(Qt::PointingHandCursor);
}

void SketchImage::draw(const std::vector<SketchOp>& ops, int setting) {
    // The old picture is not wiped here; the operations must begin with their own fill.
    drawSketch(image_, ops, setting, font());
    update();
}

void SketchImage::copyToClipboard() const { QApplication::clipboard()->setImage(image_); }

void SketchImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void SketchImage::mouseReleaseEvent(QMouseEvent* e) {
    // Releasing the button outside the sketch copies nothing, so a press can be cancelled by
    // dragging away.
    if (copy_ == Copy::Click && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        copyToClipboard();
    QWidget::mouseReleaseEvent(e);
}

void SketchImage::mouseDoubleClickEvent(QMouseEvent* e) {
    if (copy_ == Copy::DoubleClick && e->button() == Qt::LeftButton) copyToClipboard();
    QWidget::mouseDoubleClickEvent(e);
}

}  // namespace honegumi::ui
