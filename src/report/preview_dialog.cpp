#include "preview_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "dialog_folder.h"
#include "numeric.h"
#include "page_render.h"
#include "program_title.h"
#include "report_output.h"
#include "window_placement.h"

namespace honegumi::report {

namespace {
constexpr int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr int kFitWidth = -1;
constexpr int kFitPage = -2;

void showError(QWidget* parent, const char* text) {
    QMessageBox::critical(parent, programTitle(), QString::fromUtf8(text));
}
}  // namespace

PreviewDialog::PreviewDialog(std::vector<PlacedPage> pages, QWidget* parent, PdfDocumentInfo info)
    : QDialog(parent), pages_(std::move(pages)), info_(std::move(info)), printer_(QPrinter::HighResolution) {
    setWindowTitle(QStringLiteral("レポートプレビュー"));
    setModal(true);
    // 900 x 1000 where the screen has room for it.
    placeOnScreen(*this, QSize(900, 1000), parent);

    // The preview's printer only lays the pages out; it never prints.
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(kRenderDpi);
    printer_.setFullPage(true);
    printer_.setDocName(kPrintJobTitle);
    setUpA4(printer_);

    view_ = new QPrintPreviewWidget(&printer_, this);
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view_->setZoomFactor(1.0);

    auto* bar = new QToolBar(this);
    first_ = bar->addAction(QStringLiteral("|◀"), this, [this] { goToPage(1); });
    first_->setToolTip(QStringLiteral("最初のページ"));
    previous_ = bar->addAction(QStringLiteral("◀"), this, [this] { goToPage(currentPage() - 1); });
    previous_->setToolTip(QStringLiteral("前のページ"));
    pageBox_ = new QSpinBox(bar);
    pageBox_->setRange(1, std::max<int>(1, static_cast<int>(pages_.size())));
    bar->addWidget(pageBox_);
    pageTotal_ = new QLabel(bar);
    bar->addWidget(pageTotal_);
    next_ = bar->addAction(QStringLiteral("▶"), this, [this] { goToPage(currentPage() + 1); });
    next_->setToolTip(QStringLiteral("次のページ"));
    last_ = bar->addAction(QStringLiteral("▶|"), this, [this] { goToPage(pageCount()); });
    last_->setToolTip(QStringLiteral("最後のページ"));
    bar->addSeparator();

    bar->addAction(QStringLiteral("縮小"), this, [this] {
        view_->zoomOut(1.25);
        updateControls();
    });
    zoom_ = new QComboBox(bar);
    for (int z : kZoomSteps) zoom_->addItem(QString::number(z) + QStringLiteral(" %"), z);
    zoom_->addItem(QStringLiteral("ページ幅"), kFitWidth);
    zoom_->addItem(QStringLiteral("ページ全体"), kFitPage);
    bar->addWidget(zoom_);
    zoomText_ = new QLabel(bar);
    zoomText_->setMinimumWidth(zoomText_->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 % ")));
    zoomText_->setAlignment(Qt::AlignCenter);
    bar->addWidget(zoomText_);
    bar->addAction(QStringLiteral("拡大"), this, [this] {
        view_->zoomIn(1.25);
        updateControls();
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("印刷(&P)..."), this, [this] { print(); });
    bar->addAction(QStringLiteral("保存(&S)..."), this, [this] { save(); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("閉じる(&C)"), this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);

    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { paint(p); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { updateControls(); });
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { view_->setCurrentPage(page); });
    connect(zoom_, &QComboBox::activated, this, [this](int index) { zoomChosen(index); });

    // Lay the pages out now, so that the page count and zoom are known
    // before the window is shown.
    view_->updatePreview();
    updateControls();
}

int PreviewDialog::pageCount() const { return view_->pageCount(); }

int PreviewDialog::currentPage() const { return view_->currentPage(); }

qreal PreviewDialog::zoomFactor() const { return view_->zoomFactor(); }

void PreviewDialog::goToPage(int page) {
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    updateControls();
}

void PreviewDialog::setZoomPercent(int percent) {
    view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view_->setZoomFactor(percent / 100.0);
    updateControls();
}

void PreviewDialog::paint(QPrinter* printer) {
    ReportStatus status(this, kGeneratingPage);
    status.page(1);
    QPainter painter(printer);
    paintPages(painter, *printer, pages_, [&](int done) {
        if (done < static_cast<int>(pages_.size())) status.page(done + 1);
    });
}

void PreviewDialog::print() {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        showError(this, "プリンターがインストールされていません.");
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return;
    OutputChoice c;
    c.destination = OutputChoice::Destination::Printer;
    c.printerName = printer.printerName();
    c.copies = printer.copyCount();
    c.collate = printer.collateCopies();
    c.duplex = printer.duplex();
    try {
        printReport(this, pages_, c);
    } catch (const CommandError& e) {
        showError(this, e.what());
    }
}

void PreviewDialog::save() {
    QString selected;
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("ファイルに保存"), dialogStartFolder(),
                                                      fileFilter(OutputChoice::FileFormat::Pdf), &selected);
    if (name.isEmpty()) return;
    rememberDialogChoice(name);
    const auto format = formatOfFilter(selected);
    try {
        saveReport(this, pages_, format, withFormatSuffix(name, format), info_);
    } catch (const CommandError& e) {
        showError(this, e.what());
    }
}

void PreviewDialog::zoomChosen(int index) {
    const int z = zoom_->itemData(index).toInt();
    if (z == kFitWidth)
        view_->fitToWidth();
    else if (z == kFitPage)
        view_->fitInView();
    else
        setZoomPercent(z);
    updateControls();
}

void PreviewDialog::updateControls() {
    const int count = pageCount();
    const int page = currentPage();
    {
        const QSignalBlocker block(pageBox_);
        pageBox_->setRange(1, std::max(1, count));
        pageBox_->setValue(page);
    }
    pageTotal_->setText(QStringLiteral(" / %1 ").arg(count));
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    last_->setEnabled(page < count);
    const QSignalBlocker block(zoom_);
    const int percent = qRound(view_->zoomFactor() * 100);
    zoomText_->setText(QString::number(percent) + QStringLiteral(" %"));
    if (view_->zoomMode() == QPrintPreviewWidget::FitToWidth)
        zoom_->setCurrentIndex(zoom_->findData(kFitWidth));
    else if (view_->zoomMode() == QPrintPreviewWidget::FitInView)
        zoom_->setCurrentIndex(zoom_->findData(kFitPage));
    else
        zoom_->setCurrentIndex(zoom_->findData(percent));  // none after zooming between the steps
}

}  // namespace honegumi::report
