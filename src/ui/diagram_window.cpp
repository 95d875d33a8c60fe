#include "diagram_window.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "dialog_folder.h"
#include "displacements.h"
#include "file_io.h"
#include "frame_cases.h"
#include "message_text.h"
#include "numeric.h"
#include "program_settings.h"

namespace honegumi::ui {

namespace {
// The button id of the "変形" view beside the quantities' ids.
constexpr int kDeformedId = 3;
}  // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DiagramCanvas"));
    setAutoFillBackground(false);
    setMinimumSize(320, 300);
    setAccessibleName(QStringLiteral("応力図"));
    setAccessibleDescription(QStringLiteral("計算したケースの応力図または変形図"));
}

void DiagramCanvas::setSource(const report::DiagramSource* source, report::Quantity q) {
    source_ = source;
    quantity_ = q;
    update();
}

void DiagramCanvas::setDeflections(const report::DeflectionSource* deflections, bool deformed) {
    deflections_ = deflections;
    deformed_ = deformed && deflections;
    update();
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (source_ && deformed_) {
        layout_ = report::paintDeflections(p, QRectF(rect()).adjusted(4, 4, -4, -4), *deflections_);
        return;
    }
    if (!source_) {
        p.setPen(QColor(120, 120, 120));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("「計算」を押すと、計算したケースの応力図が表示されます。"));
        layout_ = {};
        return;
    }
    layout_ = report::paintDiagrams(p, QRectF(rect()).adjusted(4, 4, -4, -4), *source_, quantity_);
    if (deflections_) report::paintOutsideNotes(p, layout_, *deflections_);
}

DiagramWindow::DiagramWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("DiagramWindow"));
    setWindowTitle(QStringLiteral("応力図"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* bar = new QHBoxLayout;
    quantities_ = new QButtonGroup(this);
    quantities_->setExclusive(true);
    struct Choice {
        const char* name;
        const char* text;
        report::Quantity q;
    } choices[] = {
        {"DiagramMoment", "M 曲げモーメント(&M)", report::Quantity::Moment},
        {"DiagramShear", "Q せん断力(&Q)", report::Quantity::Shear},
        {"DiagramAxial", "N 軸力(&N)", report::Quantity::Axial},
    };
    for (const Choice& c : choices) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setText(QString::fromUtf8(c.text));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        quantities_->addButton(b, static_cast<int>(c.q));
        bar->addWidget(b);
    }
    auto* deformedButton = new QToolButton(this);
    deformedButton->setObjectName(QStringLiteral("DiagramDeformed"));
    deformedButton->setText(QStringLiteral("変形(&D)"));
    deformedButton->setCheckable(true);
    deformedButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    quantities_->addButton(deformedButton, kDeformedId);
    bar->addWidget(deformedButton);
    quantities_->button(0)->setChecked(true);
    combination_ = new QComboBox(this);
    combination_->setObjectName(QStringLiteral("DiagramCombination"));
    combination_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combination_->setMinimumContentsLength(14);
    combination_->addItem(QStringLiteral("荷重ごと"));
    bar->addSpacing(12);
    bar->addWidget(combination_);
    bar->addStretch();
    bar->addSpacing(12);
    auto* youngLabel = new QLabel(QStringLiteral("ヤング係数 E"), this);
    youngEdit_ = new QLineEdit(this);
    youngEdit_->setObjectName(QStringLiteral("YoungEdit"));
    // Room for seven digits in any font, so that a crowded toolbar never
    // squeezes the value out of sight.
    const int digits = youngEdit_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12;
    youngEdit_->setMinimumWidth(digits);
    youngEdit_->setMaximumWidth(std::max(90, digits));
    youngEdit_->setAlignment(Qt::AlignRight);
    youngLabel->setBuddy(youngEdit_);
    bar->addWidget(youngLabel);
    bar->addWidget(youngEdit_);
    bar->addWidget(new QLabel(QStringLiteral("N/mm²"), this));
    auto* copy = new QToolButton(this);
    copy->setObjectName(QStringLiteral("DiagramCopy"));
    copy->setText(QStringLiteral("コピー(&C)"));
    auto* save = new QToolButton(this);
    save->setObjectName(QStringLiteral("DiagramSave"));
    save->setText(QStringLiteral("保存(&S)..."));
    bar->addWidget(copy);
    bar->addWidget(save);

    canvas_ = new DiagramCanvas(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("DiagramStatus"));
    status_->setWordWrap(true);
    check_ = new QLabel(this);
    check_->setObjectName(QStringLiteral("CheckStatus"));
    check_->setWordWrap(true);
    check_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(canvas_, 1);
    layout->addWidget(status_);
    layout->addWidget(check_);

    connect(quantities_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == kDeformedId)
            setDeformed(true);
        else
            setQuantity(static_cast<report::Quantity>(id));
    });
    // E is the user's, not the project's: kept in the settings.
    young_ = report::storedYoung();
    youngEdit_->setText(QString::number(static_cast<double>(young_), 'g', 10));
    youngEdit_->setAccessibleName(QStringLiteral("ヤング係数 E (N/mm²)"));
    connect(youngEdit_, &QLineEdit::editingFinished, this, [this] { youngEdited(); });
    connect(combination_, &QComboBox::activated, this, [this](int i) { showCombination(i); });
    connect(copy, &QToolButton::clicked, this, [this] { copyImage(); });
    connect(save, &QToolButton::clicked, this, [this] { saveCommand(); });

    saveFileName = [](QWidget* p, const QString& folder, const QString& filter) -> std::optional<QString> {
        const QString name = QFileDialog::getSaveFileName(p, QStringLiteral("応力図を保存"), folder, filter);
        if (name.isEmpty()) return std::nullopt;
        return name;
    };
    errorBox = [](QWidget* p, const QString& text) { QMessageBox::critical(p, QStringLiteral("骨組早見ＱＸ"), text); };
    resize(860, 760);
    refresh();
}

void DiagramWindow::setSource(std::optional<report::DiagramSource> source) {
    source_ = std::move(source);
    solve();
    refresh();
}

// Solves the shown tab by stiffness: the check, the displacements, and the
// diagrams of the cases no formula covers.
void DiagramWindow::solve() {
    deflections_.reset();
    if (!source_) return;
    deflections_ = report::deflectionSource(source_->kind, source_->input, young_);
    report::addStiffnessCases(*source_, *deflections_);
}

void DiagramWindow::setQuantity(report::Quantity q) {
    quantity_ = q;
    deformed_ = false;
    if (auto* b = quantities_->button(static_cast<int>(q))) b->setChecked(true);
    refresh();
}

void DiagramWindow::setCombinations(const mech::CombinationList* list) {
    combinations_ = list;
    combinationsChanged();
}

void DiagramWindow::combinationsChanged() {
    const int chosen = combination_->currentIndex();
    combination_->blockSignals(true);
    while (combination_->count() > 1) combination_->removeItem(1);
    if (combinations_)
        for (const mech::Combination& c : *combinations_)
            combination_->addItem(QStringLiteral("組合せ: ") + QString::fromStdString(c.name));
    combination_->setCurrentIndex(chosen >= 0 && chosen < combination_->count() ? chosen : 0);
    combination_->blockSignals(false);
    refresh();
}

void DiagramWindow::showCombination(int index) {
    if (index >= 0 && index < combination_->count()) combination_->setCurrentIndex(index);
    refresh();
}

const report::DeflectionSource* DiagramWindow::shownDeflections() const {
    if (combined_) return combinedDeflections_ ? &*combinedDeflections_ : nullptr;
    return deflections_ ? &*deflections_ : nullptr;
}

const report::DiagramSource* DiagramWindow::shown() const {
    if (combined_) return &*combined_;
    return source_ ? &*source_ : nullptr;
}

void DiagramWindow::setDeformed(bool on) {
    deformed_ = on;
    if (auto* b = quantities_->button(on ? kDeformedId : static_cast<int>(quantity_))) b->setChecked(true);
    refresh();
}

// A value that is no modulus is refused with a message, as the tab's
// fields refuse theirs, and the old value comes back.
void DiagramWindow::youngEdited() {
    const QString text = youngEdit_->text().trimmed();
    const QString old = QString::number(static_cast<double>(young_), 'g', 10);
    if (text == old) return;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v) && v >= kMinYoung && v <= kMaxYoung) {
        setYoung(v);
        return;
    }
    youngEdit_->setText(old);
    // The old text is back before the box takes the focus, so that the
    // editing that ends then finds nothing to refuse again.
    const QString message =
        text.isEmpty()
            ? QStringLiteral("ヤング係数 E を入力してください.")
            : QStringLiteral("'%1' はヤング係数 E として使えません. %2 から %3 N/mm² の数値を入力してください.")
                  .arg(QString::fromStdString(texts::shownText(text.toStdString())))
                  .arg(kMinYoung, 0, 'g', 10)
                  .arg(kMaxYoung, 0, 'g', 10);
    errorBox(this, message);
}

void DiagramWindow::setYoung(long double young) {
    if (!(young > 0) || !std::isfinite(young)) return;
    young_ = young;
    youngEdit_->setText(QString::number(static_cast<double>(young_), 'g', 10));
    report::storeYoung(young_);
    if (deflections_ && source_) deflections_ = report::deflectionSource(source_->kind, source_->input, young_);
    refresh();
}

void DiagramWindow::refresh() {
    // The chosen combination: the statics of its summed loads, one diagram.
    combined_.reset();
    missing_.clear();
    const int chosen = combination_->currentIndex() - 1;
    if (source_ && combinations_ && chosen >= 0 && chosen < static_cast<int>(combinations_->size())) {
        combined_ = report::combinationSource(*source_, (*combinations_)[static_cast<size_t>(chosen)], &missing_);
    }
    // A combination's deflected shape: its summed loads solved by stiffness.
    combinedDeflections_.reset();
    if (combined_ && deflections_)
        combinedDeflections_ = report::combinationDeflections(
            *deflections_, (*combinations_)[static_cast<size_t>(chosen)], combined_->combination);
    canvas_->setSource(shown(), quantity_);
    canvas_->setDeflections(shownDeflections(), deformed_);
    auto joined = [](const std::vector<std::string>& lines) {
        QStringList l;
        for (const std::string& s : lines) l << QString::fromStdString(s);
        return l.join(QStringLiteral("\n"));
    };
    check_->setText(!combined_ && deflections_ ? joined(report::checkLines(*deflections_)) : QString());
    report::DiagramShown shown;
    shown.source = source_ ? &*source_ : nullptr;
    shown.deflections = deflections_ ? &*deflections_ : nullptr;
    shown.combinedDeflections = combinedDeflections_ ? &*combinedDeflections_ : nullptr;
    shown.missing = missing_;
    shown.deformed = deformed_;
    shown.quantity = quantity_;
    shown.young = young_;
    status_->setText(joined(report::diagramNotes(shown)));
}

QImage DiagramWindow::image() const {
    QImage img(canvas_->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    const QRectF area = QRectF(img.rect()).adjusted(4, 4, -4, -4);
    // The picture carries its title, as the saved file does: the quantity
    // with its unit, or the deflected shapes with their E; in the type of
    // the window's captions.
    const qreal headPx = std::max<qreal>(11, area.height() / 60);
    const bool deformed = source_ && deformed_ && shownDeflections();
    const QString head =
        deformed ? QString::fromStdString(report::deflectionHeading(young_))
                 : QStringLiteral("応力図　%1").arg(QString::fromStdString(report::quantityTitle(quantity_)));
    if (!shown()) return img;
    const QRectF rest = report::paintHeading(p, area, head.toStdString(), headPx);
    if (deformed) {
        report::paintDeflections(p, rest, *shownDeflections());
    } else if (combined_) {
        report::paintDiagrams(p, rest, *combined_, quantity_);
    } else if (source_) {
        const report::DiagramLayout l = report::paintDiagrams(p, rest, *source_, quantity_);
        if (deflections_) report::paintOutsideNotes(p, l, *deflections_);
    }
    return img;
}

void DiagramWindow::copyImage() { QApplication::clipboard()->setImage(image()); }

void DiagramWindow::saveCommand() {
    if (!source_) return;
    if (deformed_) {
        // The deflected shapes are a picture of the window: PNG.
        const std::optional<QString> name =
            saveFileName(this, report::dialogStartFolder(), QStringLiteral("PNG 画像 (*.png)"));
        if (!name) return;
        report::rememberDialogChoice(*name);
        QString path = *name;
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
        // Encoded in memory, then written as every other file is.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        bool saved = image().save(&png, "PNG");
        if (saved) {
            try {
                files::io::replaceFile(QFile::encodeName(path).toStdString(), png.data().toStdString());
            } catch (const CommandError&) {
                saved = false;
            }
        }
        if (!saved) errorBox(this, QStringLiteral("'%1' に書き込めません.").arg(path));
        return;
    }
    const std::optional<QString> name = saveFileName(this, report::dialogStartFolder(),
                                                     QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg);;PDF (*.pdf)"));
    if (!name) return;
    report::rememberDialogChoice(*name);
    QString path = *name;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    try {
        // The diagram writer takes the name in UTF-8 (and hands it to Qt).
        report::writeDiagramFile(path.toStdString(), *shown(), quantity_);
    } catch (const CommandError& e) {
        errorBox(this, QString::fromStdString(e.what()));
    }
}

}  // namespace honegumi::ui
