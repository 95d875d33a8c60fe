// Sending laid-out report pages to their destination: the status window,
// the printer, files and the preview.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "output_dialog.h"
#include "pdf_finish.h"
#include "report_template.h"

class QDialog;
class QLabel;
class QWidget;

namespace honegumi::report {

// The print job title of every report.
inline const QString kPrintJobTitle = QStringLiteral("Rave Report");

// The progress window "Report Status"; its text is the format with "%p"
// replaced by the page number ("Generating page %p", "Printing page %p").
// Without a widget application it shows nothing.
class ReportStatus {
public:
    ReportStatus(QWidget* parent, QString format);
    ~ReportStatus();
    ReportStatus(const ReportStatus&) = delete;
    ReportStatus& operator=(const ReportStatus&) = delete;

    void page(int number);
    QString text() const { return text_; }
    QDialog* window() const { return window_.get(); }

private:
    QString format_;
    QString text_;
    std::unique_ptr<QDialog> window_;
    QLabel* label_ = nullptr;
};

inline const QString kGeneratingPage = QStringLiteral("Generating page %p");
inline const QString kPrintingPage = QStringLiteral("Printing page %p");

// Prints at 100 % on the chosen printer (empty name: the default one) under
// the job title. Throws CommandError when there is no printer or printing
// fails.
void printReport(QWidget* parent, const std::vector<PlacedPage>& pages, const OutputChoice& choice);

// Writes a PDF (with the document information) or plain-text file; an
// existing file is replaced only by a complete new one. Throws CommandError
// when the file cannot be written.
void saveReport(QWidget* parent, const std::vector<PlacedPage>& pages, OutputChoice::FileFormat format,
                const QString& fileName, const PdfDocumentInfo& info = {});

// Shows the modal preview "レポートプレビュー" and returns when it closes;
// a PDF saved from it carries the document information.
void previewReport(QWidget* parent, const std::vector<PlacedPage>& pages, const PdfDocumentInfo& info = {});

// The chosen destination.
void sendReport(QWidget* parent, const std::vector<PlacedPage>& pages, const OutputChoice& choice,
                const PdfDocumentInfo& info = {});

}  // namespace honegumi::report
