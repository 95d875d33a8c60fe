#include "diagram_paint.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

#include "page_render.h"
#include "painter_backend.h"
#include "png_writer.h"
#include "pdf_finish.h"
#include "text_grid.h"
#include "text_metrics.h"

namespace honegumi::report {

DiagramLayout paintDiagrams(QPainter& painter, const QRectF& rect, const DiagramSource& source, Quantity q,
                            const DiagramOptions& options) {
    draw::Canvas canvas(draw::reportFontMetrics());
    const DiagramLayout layout = drawDiagrams(canvas, fromQt(rect), source, q, options);
    paintPicture(painter, canvas.take());
    return layout;
}

QRectF paintHeading(QPainter& painter, const QRectF& rect, const std::string& text, qreal fontPixels) {
    draw::Canvas canvas(draw::reportFontMetrics());
    const draw::RectF rest = drawHeading(canvas, fromQt(rect), text, fontPixels);
    paintPicture(painter, canvas.take());
    return QRectF(rest.left(), rest.top(), rest.width(), rest.height());
}

namespace {
CommandError fileError(const std::string& path, const QString& reason) {
    return CommandError("ファイル '" + path + "' に書き込めません: " + reason.toStdString() + ".");
}
}  // namespace

void writeDiagramFile(const std::string& path, const DiagramSource& source, Quantity q, int onlyCase) {
    const QString name = QString::fromStdString(path);
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QLatin1String("png")) {
        const DiagramFilePicture f = diagramFilePicture(source, q, onlyCase);
        QImage image(QSize(static_cast<int>(f.width), static_cast<int>(f.height)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        paintPicture(p, f.picture);
        p.end();
        const QByteArray bytes = pngBytes(image);
        saveReportFile(path, bytes.toStdString());
    } else if (ext == QLatin1String("svg")) {
        writeDiagramSvg(path, source, q, onlyCase);
    } else if (ext == QLatin1String("pdf")) {
        // Made in memory and finished as the report's PDF is: the exact A4
        // page, blanks that copy as blanks, and the document information.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(kRenderDpi);
            setUpA4(writer);
            writer.setCreator(QStringLiteral("骨組早見ＱＸ"));
            QPainter p;
            if (!p.begin(&writer)) throw fileError(path, QStringLiteral("PDF を作成できません"));
            const qreal dpm = writer.logicalDpiX() / 25.4;
            DiagramOptions opt;
            opt.onlyCase = onlyCase;
            opt.heading = true;
            opt.fontPixels = 2.6 * dpm;  // 2.6 mm text
            paintDiagrams(p, QRectF(15 * dpm, 15 * dpm, 180 * dpm, 267 * dpm), source, q, opt);
            p.end();
        }
        std::string bytes = buffer.data().toStdString();
        PdfDocumentInfo info;
        info.title = "応力図　" + quantityTitle(q);
        info.author = "骨組早見ＱＸ";
        if (std::optional<std::string> finished = finishPdf(bytes, info)) bytes = std::move(*finished);
        saveReportFile(path, bytes);
    } else {
        throw CommandError("'" + path + "': .png、.svg、.pdf のいずれかで指定してください.");
    }
}

}  // namespace honegumi::report
