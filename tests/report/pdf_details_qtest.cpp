// The report's PDF as other programs read it: exact A4 pages, blanks that
// copy as blanks, and the document information, for the file written by
// the report command.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "portal_example.h"
#include "engine.h"
#include "output_dialog.h"
#include "page_render.h"
#include "pdf_tools.h"
#include "preview_dialog.h"
#include "report_command.h"
#include "report_template.h"

using namespace honegumi;
using namespace honegumi::report;
using namespace honegumi::testing;

namespace {

// The destinations every glyph of the file's character maps goes to, from
// their bfrange lines ("<lo> <hi> [<u> ...]" and "<lo> <hi> <u>").
QStringList mappedCharacters(const QByteArray& pdf) {
    QStringList out;
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression section(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(
        QStringLiteral("<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> (\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto s = section.globalMatch(text); s.hasNext();) {
        const QString body = s.next().captured(1);
        for (auto l = line.globalMatch(body); l.hasNext();) {
            const auto m = l.next();
            if (m.captured(3).startsWith(QLatin1Char('['))) {
                for (auto h = hex.globalMatch(m.captured(3)); h.hasNext();) out << h.next().captured(1).toUpper();
            } else {
                const int lo = m.captured(1).toInt(nullptr, 16), hi = m.captured(2).toInt(nullptr, 16);
                const int first = m.captured(3).mid(1, m.captured(3).size() - 2).toInt(nullptr, 16);
                for (int g = lo; g <= hi; ++g)
                    out << QStringLiteral("%1").arg(first + g - lo, 4, 16, QLatin1Char('0')).toUpper();
            }
        }
    }
    return out;
}

}  // namespace

class PdfDetailsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString pdf_;
    std::vector<PlacedPage> placed_;

private slots:
    // The two-page report of the fixed portal, through the report command
    // as the window runs it for a saved project.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        pdf_ = dir_.filePath(QStringLiteral("sheet.pdf"));
        ParameterStore store;
        setOutputChooser([&](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::File;
            c.format = OutputChoice::FileFormat::Pdf;
            c.fileName = pdf_;
            return std::optional<OutputChoice>(c);
        });
        runReportCommand(nullptr, store, FrameKind::Portal, portalExample(1), 1, "/home/user/設計/倉庫 A.mrm");
        setOutputChooser({});
        placed_ = layoutReport(*findReport("Report2"), store);
        QVERIFY(QFile::exists(pdf_));
    }

    // A4 is 210 × 297 mm = 595.28 × 841.89 pt (published size, ISO 216; ×72/25.4).
    void everyPageIsExactlyA4() {
        const auto info = pdfInfo(pdf_, true);
        QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
        for (const QString& page : {QStringLiteral("Page 1 size"), QStringLiteral("Page 2 size")})
            QCOMPARE(info.value(page), QStringLiteral("595.28 x 841.89 pts (A4)"));
    }

    void documentInformationNamesKindAndFile() {
        const auto info = pdfInfo(pdf_);
        QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("門形ラーメン（固定）"));
        QCOMPARE(info.value(QStringLiteral("Subject")), QStringLiteral("倉庫 A.mrm"));
        QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("骨組早見ＱＸ"));
        QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("骨組早見ＱＸ"));
    }

    // The character maps give the blank glyph as U+0020 and nothing as a
    // tab, and the extracted text holds the report's blanks.
    void blanksCopyAsBlanks() {
        QFile f(pdf_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList mapped = mappedCharacters(f.readAll());
        QVERIFY2(mapped.size() > 40, qPrintable(mapped.join(QLatin1Char(' '))));
        QVERIFY(mapped.contains(QStringLiteral("0020")));
        QVERIFY(!mapped.contains(QStringLiteral("0009")));
        bool ok = false;
        const QString text =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf_, QStringLiteral("-")}, &ok);
        QVERIFY(ok);
        QVERIFY(!text.contains(QLatin1Char('\t')));
        QVERIFY2(text.contains(QStringLiteral("1. 等分布荷重 (w=10 kN/m)")), qPrintable(text));
    }

    // On the taller page every word keeps its distance from the paper's
    // top-left corner: its box is where Qt's own file, with the page of
    // whole points, has it (the height changed by 0.11 pt).
    void wordsKeepTheirPlaceFromTheTop() {
        const QString raw = dir_.filePath(QStringLiteral("qt.pdf"));
        {
            QPdfWriter writer(raw);
            writer.setResolution(kRenderDpi);
            setUpA4(writer);
            QPainter painter(&writer);
            paintPages(painter, writer, placed_);
        }
        QCOMPARE(pdfInfo(raw).value(QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
        const auto before = pdfWords(raw);
        const auto after = pdfWords(pdf_);
        QCOMPARE(after.size(), before.size());
        int checked = 0;
        for (qsizetype p = 0; p < before.size(); ++p) {
            QCOMPARE(after[p].size(), before[p].size());
            for (qsizetype w = 0; w < before[p].size(); ++w) {
                const PdfWord& a = after[p][w];
                const PdfWord& b = before[p][w];
                QCOMPARE(a.text, b.text);
                const double off = std::max({std::abs(a.xMin - b.xMin), std::abs(a.yMin - b.yMin),
                                             std::abs(a.xMax - b.xMax), std::abs(a.yMax - b.yMax)});
                QVERIFY2(off < 0.002, qPrintable(QStringLiteral("%1 moved %2 pt").arg(a.text).arg(off)));
                ++checked;
            }
        }
        QVERIFY(checked > 100);
    }

    // A PDF saved from the preview carries the same information.
    void previewSaveCarriesTheInformation() {
        const QString saved = dir_.filePath(QStringLiteral("from-preview.pdf"));
        PreviewDialog preview(placed_, nullptr, reportDocumentInfo("門形ラーメン（固定）", "/x/倉庫 B.mrm"));
        QAction* save = nullptr;
        for (QAction* a : preview.findChildren<QAction*>())
            if (a->text() == QStringLiteral("保存(&S)...")) save = a;
        QVERIFY(save);
        // The file dialog is answered from a timer that lives no longer than
        // this test; should no dialog come, trigger() simply returns.
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                answered = true;
                // selectFile() leaves the name field alone while it has the focus,
                // which it may already have once the dialog is shown: type the name
                // into the field, as the user does.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(saved);
                static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its button does
            }
        });
        poll.start();
        save->trigger();
        poll.stop();
        QVERIFY(answered);
        const auto info = pdfInfo(saved);
        QCOMPARE(info.value(QStringLiteral("Subject")), QStringLiteral("倉庫 B.mrm"));
        QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("門形ラーメン（固定）"));
        QCOMPARE(info.value(QStringLiteral("Page size")), QStringLiteral("595.28 x 841.89 pts (A4)"));
    }
};

QTEST_MAIN(PdfDetailsTest)
#include "pdf_details_qtest.moc"
