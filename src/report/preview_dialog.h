// The report preview "レポートプレビュー": the pages at 100 %, page
// navigation, zoom, print and save.
#pragma once

#include <QDialog>
#include <QPrinter>

#include <vector>

#include "pdf_finish.h"
#include "report_template.h"

class QAction;
class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QSpinBox;

namespace honegumi::report {

// The pages are held by value, so the dialog doesn't depend on the caller's vector once it is
// built. Its members are destroyed before the QDialog base deletes child widgets, so a child's
// destructor must not rely on them.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(std::vector<PlacedPage> pages, QWidget* parent = nullptr, PdfDocumentInfo info = {});

    QPrintPreviewWidget* view() const { return view_; }
    int pageCount() const;
    int currentPage() const;
    qreal zoomFactor() const;

    void goToPage(int page);
    void setZoomPercent(int percent);

private:
    void paint(QPrinter* printer);
    void print();
    void save();
    void zoomChosen(int index);
    void updateControls();

    std::vector<PlacedPage> pages_;
    // Empty by default, so a caller without document information can leave it out.
    PdfDocumentInfo info_;
    // Held as a member, so one printer object lasts as long as the dialog.
    QPrinter printer_;
    QPrintPreviewWidget* view_;
    QSpinBox* pageBox_;
    QLabel* pageTotal_;
    QComboBox* zoom_;
    QLabel* zoomText_;
    QAction* first_;
    QAction* previous_;
    QAction* next_;
    QAction* last_;
};

}  // namespace honegumi::report
