// Drawing of report pages on a QPainter: one renderer for the preview, the
// printer and PDF files, through the pages' drawing (page_drawing.h).
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "pdf_finish.h"
#include "report_template.h"

class QByteArray;
class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

namespace honegumi::report {

// Resolution of PDF output and of the preview and printer coordinates: at
// 720 dots per inch the font's pixel size is a whole number (10 pt = 100 px),
// so the text widths are the font's true widths.
constexpr int kRenderDpi = 720;

// Arial 10 pt regular (Liberation Sans where Arial is missing), a Japanese
// font for the characters it lacks, no kerning.
QFont reportFont();

// Draws one page (page_drawing.h), laid out with the metrics of the
// painter's device. The painter's origin must be the paper's top-left corner
// and dotsPerMm the device's resolution. Each line's top is at its item's
// top and its baseline one font ascent below; a line wider than its box is
// condensed horizontally to fit, never cut or wrapped.
void paintPage(QPainter& painter, const PlacedPage& page, qreal dotsPerMm);

// Draws every page on a paged device (printer, PDF writer), starting a new
// page between them. pageDone is called after each page with its number
// (from 1), for progress display.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PlacedPage>& pages,
                const std::function<void(int)>& pageDone = {});

// Sets A4 portrait with zero margins on a PDF writer or printer, so that
// positions count from the paper's corner.
void setUpA4(QPagedPaintDevice& device);

// The pages as a PDF document in memory, with the fonts embedded, as Qt
// writes it. Throws CommandError when the PDF cannot be made.
QByteArray renderPdf(const std::vector<PlacedPage>& pages, const std::function<void(int)>& pageDone = {});

// Writes the pages as a PDF file on exact A4 and with the document
// information (finishPdf), made in memory and then written as the report's
// text files are (saveReportFile): in full before it replaces an existing
// one, so a failure leaves that one as it was. Throws CommandError with the
// text for the error box.
void writePdfFile(const std::string& path, const std::vector<PlacedPage>& pages,
                  const std::function<void(int)>& pageDone = {}, const PdfDocumentInfo& info = {});

}  // namespace honegumi::report
