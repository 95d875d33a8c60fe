// The stress diagram renderer on images, the report's diagram page through
// the output choice, and `honegumi diagram` run as its own process.
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "deflection_render.h"
#include "diagram_paint.h"
#include "page_render.h"
#include "mech_fixture.h"
#include "output_dialog.h"
#include "params.h"
#include "project.h"
#include "report_command.h"

using namespace honegumi;
using namespace honegumi::report;
using honegumi::testing::everyTab;
using honegumi::testing::inputOf;
using honegumi::testing::TabInput;

namespace {

QString run(const QString& program, const QStringList& args, int* code = nullptr) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (code) *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& l : info.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

DiagramLayout paintTo(QImage& img, const DiagramSource& s, Quantity q) {
    img.fill(Qt::white);
    QPainter p(&img);
    return paintDiagrams(p, QRectF(img.rect()).adjusted(4, 4, -4, -4), s, q);
}

}  // namespace

class DiagramTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void cleanup() { setOutputChooser({}); }

    // At the window's size and on the page: every label inside its cell and
    // clear of every other, for every tab, setting, case and quantity; the
    // largest moment of each case is among the labels.
    void labelsStayInsideAndApart() {
        for (const TabInput& t : everyTab()) {
            const DiagramSource s = diagramSource(t.kind, inputOf(t));
            QCOMPARE(s.tab.cases.size(), size_t(6));
            for (QSize size : {QSize(848, 640), QSize(1240, 1750)}) {
                for (Quantity q : {Quantity::Moment, Quantity::Shear, Quantity::Axial}) {
                    QImage img(size, QImage::Format_ARGB32);
                    const DiagramLayout l = paintTo(img, s, q);
                    QCOMPARE(l.cells.size(), size_t(6));
                    for (size_t i = 0; i < l.labels.size(); ++i) {
                        bool inCell = false;
                        for (const draw::RectF& c : l.cells) inCell = inCell || c.contains(l.labels[i]);
                        QVERIFY2(inCell,
                                 qPrintable(QString::fromUtf8(t.name) + " " + QString::fromStdString(l.texts[i])));
                        for (size_t j = i + 1; j < l.labels.size(); ++j)
                            QVERIFY2(!l.labels[i].intersects(l.labels[j]),
                                     qPrintable(QString::fromUtf8(t.name) + " " +
                                                QString::fromStdString(l.texts[i] + " / " + l.texts[j])));
                    }
                    if (q != Quantity::Moment) continue;
                    for (const auto& cd : s.tab.cases) {
                        long double big = 0, value = 0;
                        for (const auto& md : cd.members)
                            for (const auto& e : md.extremes)
                                if (std::fabs(e.m) > big) big = std::fabs(e.m), value = e.m;
                        if (big < 1e-9L) continue;
                        QVERIFY2(std::find(l.texts.begin(), l.texts.end(), valueText(value)) != l.texts.end(),
                                 qPrintable(QString::fromUtf8(t.name) + " case " + QString::number(cd.number) +
                                            " lacks " + QString::fromStdString(valueText(value))));
                    }
                }
            }
        }
    }

    // The drift list under the diagrams prints at the page's normal type:
    // no line is wider than its 180 mm (the renderer would squeeze it), for
    // every tab and setting.
    void driftLinesAreNotSqueezed() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kRenderDpi);
        setUpA4(writer);
        QPainter painter(&writer);
        const QFont font(reportFont(), &writer);
        const QFontMetricsF metrics(font, &writer);
        const qreal dotsPerMm = writer.logicalDpiX() / 25.4;
        for (const TabInput& t : everyTab()) {
            const DiagramSource s = diagramSource(t.kind, inputOf(t));
            PlacedPage page = diagramPage(s);
            appendDriftList(page, deflectionSource(t.kind, inputOf(t), mech::kSteelYoung));
            int lines = 0;
            for (const PlacedLine& l : page) {
                if (l.drawing) continue;
                ++lines;
                const qreal width = metrics.horizontalAdvance(QString::fromStdString(l.text));
                QVERIFY2(width <= l.width * dotsPerMm,
                         qPrintable(QString::fromUtf8(t.name) + ": " + QString::fromStdString(l.text)));
                QVERIFY2(l.top + 4 <= 297 - 10, qPrintable(QString::fromStdString(l.text)));
            }
            QVERIFY(lines >= 7);
        }
        painter.end();
    }

    // The diagram lies on the side of the tension: below the pinned portal's
    // girder at mid-span (inside, positive), above it beside the knee
    // (outside, negative).
    void curveOnTheTensionSide() {
        const TabInput t = everyTab()[0];  // portal pin
        DiagramSource s = diagramSource(t.kind, inputOf(t, {true, false, false, false, false, false}));
        QImage img(800, 600, QImage::Format_ARGB32);
        DiagramOptions one;
        one.onlyCase = 1;
        img.fill(Qt::white);
        QPainter p(&img);
        paintDiagrams(p, QRectF(img.rect()), s, Quantity::Moment, one);
        p.end();
        if (!qEnvironmentVariableIsEmpty("HONEGUMI_KEEP_PNG")) img.save(qEnvironmentVariable("HONEGUMI_KEEP_PNG"));
        // The frame is drawn in a dark grey, the curves in a dark red.
        auto frame = [](QRgb c) { return qGray(c) < 80 && std::abs(qRed(c) - qBlue(c)) < 15; };
        const int x = img.width() / 2;
        int girder = -1;
        for (int y = 0; y < img.height(); ++y)
            if (frame(img.pixel(x, y))) {
                girder = y;
                break;
            }
        QVERIFY(girder > 0);
        auto reddish = [](QRgb c) { return qRed(c) > qBlue(c) + 40; };
        auto bluish = [](QRgb c) { return qBlue(c) > qRed(c) + 40; };
        QVERIFY(reddish(img.pixel(x, girder + 12)));
        QVERIFY(!reddish(img.pixel(x, girder - 12)));
        // Near the left knee the moment is negative: blue above the girder.
        // The left column, looking left from the middle under the girder.
        int left = -1;
        for (int xx = x; xx > 0; --xx)
            if (frame(img.pixel(xx, girder + 20))) {
                left = xx;
                break;
            }
        QVERIFY(left > 0);
        QVERIFY(bluish(img.pixel(left + 15, girder - 10)));
    }

    // The report: off by default and then unchanged; on, one page more (PDF)
    // or a table after a form feed (text).
    void reportPage() {
        const TabInput t = everyTab()[0];
        FrameSheet sheet;
        calculate(t.kind, sheet, inputOf(t));
        auto choose = [&](OutputChoice::FileFormat f, const QString& name, bool diagrams) {
            QCOMPARE(OutputChoice{}.diagrams, false);
            setOutputChooser([=](QWidget*) {
                OutputChoice c;
                c.destination = OutputChoice::Destination::File;
                c.format = f;
                c.fileName = name;
                c.diagrams = diagrams;
                return std::optional<OutputChoice>(c);
            });
        };
        ParameterStore store;
        choose(OutputChoice::FileFormat::Pdf, path("off.pdf"), false);
        runReportCommand(nullptr, store, t.kind, sheet, 0, {}, {true, true, true, true, true, true});
        choose(OutputChoice::FileFormat::Pdf, path("on.pdf"), true);
        runReportCommand(nullptr, store, t.kind, sheet, 0, {}, {true, true, true, true, true, true});
        QCOMPARE(pdfPages(path("on.pdf")), pdfPages(path("off.pdf")) + 1);
        const QString last =
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(pdfPages(path("on.pdf"))), path("on.pdf"), QStringLiteral("-")});
        QVERIFY2(last.contains(QStringLiteral("応力図")), qPrintable(last));
        // The pinned portal's worked example: Mb = −54.348, Mmax 70.652 at
        // mid-span (hand calculation, tests/calc/portal_test.cpp).
        QVERIFY2(last.contains(QStringLiteral("-54.348")), qPrintable(last));
        QVERIFY2(last.contains(QStringLiteral("70.652")), qPrintable(last));
        // The other pages read the same as without the option.
        const QString offText = run(QStringLiteral("pdftotext"), {path("off.pdf"), QStringLiteral("-")});
        const QString onText = run(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-l"), QString::number(pdfPages(path("off.pdf"))), path("on.pdf"), QStringLiteral("-")});
        QCOMPARE(onText, offText);
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
             QString::number(pdfPages(path("on.pdf"))), path("on.pdf"), path("page")});

        choose(OutputChoice::FileFormat::Text, path("off.txt"), false);
        runReportCommand(nullptr, store, t.kind, sheet, 0, {}, {true, true, true, true, true, true});
        choose(OutputChoice::FileFormat::Text, path("on.txt"), true);
        runReportCommand(nullptr, store, t.kind, sheet, 0, {}, {true, true, true, true, true, true});
        QFile off(path("off.txt")), on(path("on.txt"));
        QVERIFY(off.open(QIODevice::ReadOnly) && on.open(QIODevice::ReadOnly));
        const QByteArray a = off.readAll(), b = on.readAll();
        QVERIFY(b.startsWith(a + "\f"));
        const QString table = QString::fromUtf8(b.mid(a.size() + 1));
        QVERIFY2(table.contains(QStringLiteral("1  等分布荷重")), qPrintable(table));
        QVERIFY2(table.contains(QStringLiteral("b-c  Mb = -54.348  Mc = -54.348  極値 70.652 (x = 5, y = 4)")),
                 qPrintable(table));
    }

    // Every report (kind and setting) gets its diagram page after its own
    // pages; the grabs go to HONEGUMI_DIAGRAM_PNG when it is set.
    void everyReportGetsItsPage() {
        const QString keep = qEnvironmentVariable("HONEGUMI_DIAGRAM_PNG");
        for (const TabInput& t : everyTab()) {
            if (QString::fromUtf8(t.name).contains(QLatin1String("uneven"))) continue;
            FrameSheet sheet;
            calculate(t.kind, sheet, inputOf(t));
            const QString pdf = path(QString::fromUtf8(t.name).replace(' ', '_') + ".pdf");
            setOutputChooser([=](QWidget*) {
                OutputChoice c;
                c.destination = OutputChoice::Destination::File;
                c.fileName = pdf;
                c.diagrams = true;
                return std::optional<OutputChoice>(c);
            });
            ParameterStore store;
            const int setting = t.kind == FrameKind::Arch || t.kind == FrameKind::IrregularPortal ? 0 : t.setting;
            runReportCommand(nullptr, store, t.kind, sheet, setting, {}, {true, true, true, true, true, true});
            const int n = pdfPages(pdf);
            QVERIFY(n >= 2);
            const QString last =
                run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n), pdf, QStringLiteral("-")});
            QVERIFY2(last.contains(QStringLiteral("応力図")), t.name);
            QVERIFY2(!last.contains(QStringLiteral("整合しません")), t.name);
            if (!keep.isEmpty())
                run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"),
                     QString::number(n), QStringLiteral("-singlefile"), pdf,
                     keep + QStringLiteral("/report_page_") + QString::fromUtf8(t.name).replace(' ', '_')});
        }
    }

    void commandLine() {
        const QString example = QStringLiteral(HONEGUMI_EXAMPLES "/gable.yrm");
        int code = -1;
        const QStringList formats = {QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("pdf")};
        for (const QString& ext : formats) {
            const QString out = path(QStringLiteral("d.") + ext);
            run(QStringLiteral(HONEGUMI_BINARY), {QStringLiteral("diagram"), example, QStringLiteral("-o"), out},
                &code);
            QCOMPARE(code, 0);
            QVERIFY(QFile(out).size() > 1000);
        }
        {
            QFile svg(path("d.svg"));
            QVERIFY(svg.open(QIODevice::ReadOnly));
            const QByteArray text = svg.readAll();
            QVERIFY(text.contains("<svg"));
        }
        QVERIFY(!QImage(path("d.png")).isNull());
        QCOMPARE(pdfPages(path("d.pdf")), 1);
        // The same finish as the report's PDF: exact A4, the program as author
        // and the drawing as title.
        const QString info =
            run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path("d.pdf")});
        QVERIFY2(info.contains(QStringLiteral("595.28 x 841.89 pts (A4)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +応力図　曲げモーメント M \\(kNm\\)\n"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Author: +骨組早見ＱＸ\n"))), qPrintable(info));
        run(QStringLiteral(HONEGUMI_BINARY),
            {QStringLiteral("diagram"), example, QStringLiteral("-o"), path("q.png"), QStringLiteral("--case"),
             QStringLiteral("3"), QStringLiteral("--quantity"), QStringLiteral("Q")},
            &code);
        QCOMPARE(code, 0);
        QCOMPARE(QImage(path("q.png")).size(), QSize(900, 640));
        run(QStringLiteral(HONEGUMI_BINARY), {QStringLiteral("diagram"), example, QStringLiteral("-o"), path("x.gif")},
            &code);
        QCOMPARE(code, 2);
        run(QStringLiteral(HONEGUMI_BINARY),
            {QStringLiteral("diagram"), example, QStringLiteral("-o"), path("x.png"), QStringLiteral("--case"),
             QStringLiteral("7")},
            &code);
        QCOMPARE(code, 2);
        run(QStringLiteral(HONEGUMI_BINARY),
            {QStringLiteral("diagram"), example, QStringLiteral("-o"), path("x.png"), QStringLiteral("--quantity"),
             QStringLiteral("V")},
            &code);
        QCOMPARE(code, 2);
    }
};

QTEST_MAIN(DiagramTest)
#include "diagram_qtest.moc"
