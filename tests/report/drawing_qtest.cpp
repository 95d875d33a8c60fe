// One drawing for every output: the report font's own width table measures
// as Qt does, so a drawing laid out without Qt is the drawing laid out with
// Qt's metrics; and the SVG that the program writes, rendered by librsvg's
// rsvg-convert, shows what the PNG of the same drawing shows.
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "diagram_paint.h"
#include "mech_fixture.h"
#include "page_render.h"
#include "painter_backend.h"
#include "png_writer.h"
#include "project.h"
#include "text_metrics.h"

using namespace honegumi;
using namespace honegumi::report;
using honegumi::testing::everyTab;
using honegumi::testing::inputOf;

namespace {

// The texts whose widths decide a layout: every character of the table
// alone, the labels' kinds of numbers, the node letters and the drift texts.
std::vector<std::string> measuredTexts() {
    std::vector<std::string> out;
    for (char c = 0x20; c < 0x7F; ++c) out.push_back(std::string(1, c));
    for (const char* t : {"-000.000", "-46.106", "12345.678", "0.001", "δ=-888.888mm", "δ=3.141mm", "1/123",
                          "1/1.234e+09", "abcde", "×", "−", "μ", "°"})
        out.push_back(t);
    return out;
}

// The share of pixels whose colour differs by more than a quarter in a
// channel.
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long differ = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            const int d = std::max({std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                                    std::abs(qBlue(p[c]) - qBlue(q[c]))});
            if (d > 64) ++differ;
        }
    }
    return static_cast<double>(differ) / (static_cast<double>(x.width()) * x.height());
}

}  // namespace

class DrawingTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // On an image (96 dpi) and on the PDF writer (720 dpi), at every pixel
    // size from 1 to 100: the table's ascent, descent and widths are Qt's to
    // the bit.
    void widthTableMeasuresAsQt() {
#ifdef _WIN32
        QSKIP(
            "Qt for Windows measures with the system's font engine, whose hinting differs: the table, which the "
            "layout uses on every system, follows FreeType's, as Qt measures on Linux");
#endif
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kRenderDpi);
        const draw::ReportFontMetrics& own = draw::reportFontMetrics();
        const std::vector<std::string> texts = measuredTexts();
        for (QPaintDevice* device : {static_cast<QPaintDevice*>(&image), static_cast<QPaintDevice*>(&pdf)}) {
            const QtFontMetrics qt(device);
            for (int px = 1; px <= 100; ++px) {
                QCOMPARE(own.ascent(px), qt.ascent(px));
                QCOMPARE(own.descent(px), qt.descent(px));
                for (const std::string& t : texts)
                    QVERIFY2(own.advance(px, t) == qt.advance(px, t), qPrintable(QStringLiteral("%1 px '%2': %3, Qt %4")
                                                                                     .arg(px)
                                                                                     .arg(QString::fromStdString(t))
                                                                                     .arg(own.advance(px, t))
                                                                                     .arg(qt.advance(px, t))));
            }
        }
    }

    // Every tab and setting, quantity and case, at the window's size, the
    // file's and the report page's: the drawing laid out with the table is
    // the drawing laid out with Qt's metrics, call for call.
    void layoutIsTheSameWithQtMetrics() {
#ifdef _WIN32
        QSKIP("Qt for Windows measures with the system's font engine (see widthTableMeasuresAsQt)");
#endif
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        const QtFontMetrics qt(&image);
        const draw::RectF page(15 * 720 / 25.4, 15 * 720 / 25.4, 180 * 720 / 25.4, 267 * 720 / 25.4);
        int compared = 0;
        for (const auto& tab : everyTab()) {
            const DiagramSource s = diagramSource(tab.kind, inputOf(tab));
            for (Quantity q : {Quantity::Moment, Quantity::Shear, Quantity::Axial})
                for (int only = 0; only <= 6; ++only)
                    for (const draw::RectF& rect :
                         {draw::RectF(4, 4, 852, 632), draw::RectF(10, 10, 1180, 1480), page}) {
                        DiagramOptions opt;
                        opt.onlyCase = only;
                        opt.heading = rect.width() > 1000;
                        if (rect == page) opt.fontPixels = 2.6 * 720 / 25.4;
                        draw::Canvas a(draw::reportFontMetrics()), b(qt);
                        const DiagramLayout la = drawDiagrams(a, rect, s, q, opt);
                        const DiagramLayout lb = drawDiagrams(b, rect, s, q, opt);
                        QVERIFY(a.picture() == b.picture());
                        QCOMPARE(la.texts, lb.texts);
                        ++compared;
                    }
        }
        QVERIFY(compared >= 5 * 3 * 7 * 3);
    }

    // The program's PNG writer stores the pixels Qt's writer stores: read
    // back, a diagram on white and an image of every alpha (premultiplied
    // and not, one row of each kind of pixel) are what Qt's own file gives,
    // pixel for pixel; the file is a valid PNG with the image's resolution.
    void pngWriterKeepsThePixels() {
        const DiagramSource s = diagramSource(FrameKind::Gable, inputOf(everyTab()[2]));
        QImage diagram(QSize(900, 640), QImage::Format_ARGB32_Premultiplied);
        diagram.fill(Qt::white);
        {
            QPainter p(&diagram);
            paintDiagrams(p, QRectF(10, 10, 880, 620), s, Quantity::Moment);
        }
        QImage alpha(257, 33, QImage::Format_ARGB32);
        for (int y = 0; y < alpha.height(); ++y)
            for (int x = 0; x < alpha.width(); ++x)
                alpha.setPixel(x, y, qRgba((x * 7 + y) & 255, (x * 13) & 255, (y * 31) & 255, (x + y * 8) & 255));
        const QImage premultiplied = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const QImage& image : {diagram, alpha, premultiplied}) {
            const QByteArray own = pngBytes(image);
            QByteArray qt;
            {
                QBuffer b(&qt);
                b.open(QIODevice::WriteOnly);
                QVERIFY(image.save(&b, "PNG"));
            }
            const QImage a = QImage::fromData(own, "PNG"), b = QImage::fromData(qt, "PNG");
            QVERIFY(!a.isNull());
            QCOMPARE(a.size(), image.size());
            QCOMPARE(a.dotsPerMeterX(), image.dotsPerMeterX());
            const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
            QVERIFY(x == y);
        }
    }

    // The five examples, every quantity, all cases and one: rsvg-convert's
    // picture of the SVG file differs from the PNG file in at most 1.2 % of
    // the pixels (the rasterisers' antialiasing and the text's hinting),
    // while the same PNG moved by three pixels differs in more than twice that.
    void svgLooksLikeThePng() {
        constexpr double kTolerance = 0.012;
        const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
#ifdef _WIN32
        if (rsvg.isEmpty()) QSKIP("no rsvg-convert on Windows: the Linux build compares the SVG with the PNG");
#endif
        if (rsvg.isEmpty()) QFAIL("rsvg-convert is missing (Debian's librsvg2-bin, installed by scripts/deps.sh)");
        for (const char* example : {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"}) {
            const files::ProjectState state = files::loadProjectFile(std::string(HONEGUMI_EXAMPLES "/") + example);
            CalcInput in;
            in.fields = files::fieldTexts(state.kind, state.setting, state.sheet);
            in.setting = state.setting;
            in.ticked = state.ticked;
            const DiagramSource s = diagramSource(state.kind, in);
            for (Quantity q : {Quantity::Moment, Quantity::Shear, Quantity::Axial})
                for (int only : {0, 2}) {
                    const QString svg = path("d.svg"), png = path("d.png"), drawn = path("r.png");
                    writeDiagramFile(svg.toStdString(), s, q, only);
                    writeDiagramFile(png.toStdString(), s, q, only);
                    QProcess p;
                    p.start(rsvg, {svg, QStringLiteral("-o"), drawn});
                    QVERIFY(p.waitForFinished(60000));
                    QCOMPARE(p.exitCode(), 0);
                    const QImage a(png), b(drawn);
                    QCOMPARE(b.size(), a.size());
                    const double share = differingShare(a, b);
                    if (qEnvironmentVariableIsSet("HONEGUMI_SHOW_SHARES")) qInfo("%s %d %g", example, only, share);
                    QVERIFY2(share < kTolerance, qPrintable(QStringLiteral("%1 %2 case %3: %4 of the pixels differ")
                                                                .arg(QString::fromLatin1(example),
                                                                     QString::fromStdString(quantityLetter(q)))
                                                                .arg(only)
                                                                .arg(share)));
                    if (q == Quantity::Moment && only == 0) {
                        QImage moved(a.size(), QImage::Format_RGB32);
                        moved.fill(Qt::white);
                        QPainter m(&moved);
                        m.drawImage(QPoint(3, 0), a);
                        m.end();
                        if (qEnvironmentVariableIsSet("HONEGUMI_SHOW_SHARES"))
                            qInfo("moved %g", differingShare(a, moved));
                        QVERIFY(differingShare(a, moved) > 2 * kTolerance);
                    }
                }
        }
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_qtest.moc"
