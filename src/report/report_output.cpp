#include "report_output.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "numeric.h"
#include "page_render.h"
#include "preview_dialog.h"
#include "text_grid.h"

namespace honegumi::report {

// Without a QApplication the cast gives null and window_ stays empty; page() then only updates the
// text. The label belongs to the window, so label_ needs no delete.
ReportStatus::ReportStatus(QWidget* parent, QString format) : format_(std::move(format)) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    window_ = std::make_unique<QDialog>(parent, Qt::Dialog);
    window_->setWindowTitle(QStringLiteral("Report Status"));
    label_ = new QLabel(window_.get());
    label_->setMinimumWidth(240);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(label_);
}

// Defined here because the header only forward-declares QDialog, and unique_ptr needs the complete
// type to delete it.
ReportStatus::~ReportStatus() = default;

// Works on a copy of the format, since replace() edits in place and would use up the "%p". Drawing
// blocks the event loop, so pending events are run here to paint the window; user input is held
// back so that no click starts another command midway.
void ReportStatus::page(int number) {
    text_ = QString(format_).replace(QStringLiteral("%p"), QString::number(number));
    if (!window_) return;
    label_->setText(text_);
    if (!window_->isVisible()) window_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {

// Announces each page before it is drawn: the status reads "page n" while
// page n is being made.
std::function<void(int)> announceNext(ReportStatus& status, size_t pageCount) {
    // With three pages, done = 1 announces page 2, 2 announces page 3, and 3 announces nothing.
    // The status is captured by reference and must outlive the callback.
    return [&status, pageCount](int done) {
        if (static_cast<size_t>(done) < pageCount) status.page(done + 1);
    };
}

}  // namespace

void printReport(QWidget* parent, const std::vector<PlacedPage>& pages, const OutputChoice& choice) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) throw CommandError("プリンターがインストールされていません.");
    const QPrinterInfo info =
        choice.printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(choice.printerName);
    if (info.isNull()) {
        const QString name = choice.printerName.isEmpty() ? QStringLiteral("(既定)") : choice.printerName;
        throw CommandError("プリンター '" + name.toStdString() + "' が見つかりません.");
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setDocName(kPrintJobTitle);
    printer.setFullPage(true);
    printer.setResolution(kRenderDpi);  // one dot per dot of the layout: 100 % scale
    setUpA4(printer);
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setCollateCopies(choice.collate);
    printer.setDuplex(choice.duplex);

    ReportStatus status(parent, kPrintingPage);
    status.page(1);
    QPainter painter;
    if (!painter.begin(&printer))
        throw CommandError("プリンター '" + printer.printerName().toStdString() + "' で印刷を開始できません.");
    paintPages(painter, printer, pages, announceNext(status, pages.size()));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw CommandError("プリンター '" + printer.printerName().toStdString() + "' で印刷できませんでした.");
}

void saveReport(QWidget* parent, const std::vector<PlacedPage>& pages, OutputChoice::FileFormat format,
                const QString& fileName, const PdfDocumentInfo& info) {
    if (fileName.isEmpty()) throw CommandError("ファイル名がありません.");
    ReportStatus status(parent, kGeneratingPage);
    status.page(1);
    const std::string path = fileName.toStdString();
    if (format == OutputChoice::FileFormat::Text) {
        // The text is made in one piece; the status still counts the pages.
        for (size_t i = 1; i < pages.size(); ++i) status.page(static_cast<int>(i) + 1);
        saveTextFile(path, renderTextGrid(pages));
    } else {
        writePdfFile(path, pages, announceNext(status, pages.size()), info);
    }
}

void previewReport(QWidget* parent, const std::vector<PlacedPage>& pages, const PdfDocumentInfo& info) {
    PreviewDialog dialog(pages, parent, info);
    dialog.exec();
}

void sendReport(QWidget* parent, const std::vector<PlacedPage>& pages, const OutputChoice& choice,
                const PdfDocumentInfo& info) {
    switch (choice.destination) {
    case OutputChoice::Destination::Printer:
        printReport(parent, pages, choice);
        break;
    case OutputChoice::Destination::Preview:
        previewReport(parent, pages, info);
        break;
    case OutputChoice::Destination::File:
        saveReport(parent, pages, choice.format, choice.fileName, info);
        break;
    }
}

}  // namespace honegumi::report
