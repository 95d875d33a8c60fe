#include "page_render.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QByteArray>

#include <algorithm>

#include "numeric.h"
#include "page_drawing.h"
#include "painter_backend.h"
#include "text_grid.h"

namespace honegumi::report {

QFont reportFont() {
    // Liberation Sans has Arial's metrics; it stands in where Arial itself is
    // not installed. IPA P Gothic (then IPA Gothic) draws the Japanese
    // characters: its glyphs read back from a PDF as the characters written.
    QStringList families;
    families << (QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial")
                                                                   : QStringLiteral("Liberation Sans"));
#ifdef Q_OS_WIN
    // Windows' own Japanese faces: MS P Gothic has the widths IPA P Gothic
    // copies, so the sheet keeps its layout; Yu Gothic is on every Windows
    // from 8.1 on, also where the Japanese fonts are not installed.
    families << QStringLiteral("MS PGothic") << QStringLiteral("MS Gothic") << QStringLiteral("Yu Gothic");
#endif
    families << QStringLiteral("IPAPGothic") << QStringLiteral("IPAGothic");
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.0);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setKerning(false);
    return font;
}

void paintPage(QPainter& painter, const PlacedPage& page, qreal dotsPerMm) {
    const QtFontMetrics metrics(painter.device());
    draw::Canvas canvas(metrics);
    drawPage(canvas, page, dotsPerMm);
    paintPicture(painter, canvas.take());
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<PlacedPage>& pages,
                const std::function<void(int)>& pageDone) {
    const qreal dotsPerMm = device.logicalDpiX() / 25.4;
    for (size_t i = 0; i < pages.size(); ++i) {
        // The painter already stands on a first page, so a break before it would leave a blank
        // sheet. pageDone gets the count of finished pages, starting at 1.
        if (i > 0) device.newPage();
        paintPage(painter, pages[i], dotsPerMm);
        if (pageDone) pageDone(static_cast<int>(i) + 1);
    }
}

void setUpA4(QPagedPaintDevice& device) {
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

QByteArray renderPdf(const std::vector<PlacedPage>& pages, const std::function<void(int)>& pageDone) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kRenderDpi);
        setUpA4(writer);
        writer.setCreator(QStringLiteral("骨組早見ＱＸ"));
        QPainter painter;
        if (!painter.begin(&writer)) throw CommandError("PDF を作成できません.");
        paintPages(painter, writer, pages, pageDone);
        if (!painter.end()) throw CommandError("PDF を作成できません.");
    }
    return bytes;
}

void writePdfFile(const std::string& path, const std::vector<PlacedPage>& pages,
                  const std::function<void(int)>& pageDone, const PdfDocumentInfo& info) {
    QByteArray bytes = renderPdf(pages, pageDone);
    // Qt's own bytes are kept should the layout of its output ever change.
    const std::optional<std::string> finished = finishPdf(bytes.toStdString(), info);
    if (finished) bytes = QByteArray::fromStdString(*finished);
    saveReportFile(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace honegumi::report
