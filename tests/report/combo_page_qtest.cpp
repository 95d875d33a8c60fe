// The combination pages of the report: off by default, so that the report
// stays as it is; when "荷重組合せを印刷" is on, the page follows the report in
// the PDF and the same table in the text output.
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "combo_page.h"
#include "engine.h"
#include "frame_cases.h"
#include "output_dialog.h"
#include "project.h"
#include "report_command.h"
#include "qt_files.h"
#include "portal_example.h"

using namespace honegumi;
using honegumi::testing::fileBytes;
using honegumi::testing::pdfText;
using honegumi::testing::portalInput;
using namespace honegumi::report;

namespace {}  // namespace

class ComboPageTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Runs the report command of the fixed portal to a file, with the
    // combination pages on offer and the box as given.
    void run(const QString& file, OutputChoice::FileFormat format, bool printCombinations) {
        ParameterStore store;
        FrameSheet sheet;
        const CalcInput in = portalInput(1);
        calculate(FrameKind::Portal, sheet, in);
        setOutputChooser([&](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::File;
            c.format = format;
            c.fileName = file;
            c.printCombinations = printCombinations;
            return std::optional<OutputChoice>(c);
        });
        ReportPageOptions options;
        options.combinations = true;
        options.combinationList = mech::defaultCombinations();
        runReportCommand(nullptr, store, {FrameKind::Portal, 1, sheet, in.ticked}, options);
        setOutputChooser({});
    }

private slots:
    void theBoxIsOffByDefault() {
        OutputOptionsDialog d;
        auto* box = d.findChild<QCheckBox*>(QStringLiteral("PrintCombinations"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("荷重組合せを印刷"));
        QVERIFY(!box->isChecked());
        QVERIFY(!d.choice().printCombinations);
        OutputChoice c;
        c.printCombinations = true;
        d.setChoice(c);
        QVERIFY(d.choice().printCombinations);
    }

    void offLeavesTheReportAsItIs() {
        // The text output byte for byte, and the PDF's pages, as without the offer.
        const QString plain = path("plain.txt"), offered = path("offered.txt");
        {
            ParameterStore store;
            FrameSheet sheet;
            calculate(FrameKind::Portal, sheet, portalInput(1));
            setOutputChooser([&](QWidget*) {
                OutputChoice c;
                c.destination = OutputChoice::Destination::File;
                c.format = OutputChoice::FileFormat::Text;
                c.fileName = plain;
                return std::optional<OutputChoice>(c);
            });
            runReportCommand(nullptr, store, FrameKind::Portal, sheet, 1);
            setOutputChooser({});
        }
        run(offered, OutputChoice::FileFormat::Text, false);
        QVERIFY(!fileBytes(plain).isEmpty());
        QCOMPARE(fileBytes(offered), fileBytes(plain));
        run(path("off.pdf"), OutputChoice::FileFormat::Pdf, false);
        QCOMPARE(pdfText(path("off.pdf")).count(QLatin1Char('\f')), 2);  // the report's two pages
    }

    void onAddsThePageAndTheTextTable() {
        const QString pdf = path("on.pdf");
        run(pdf, OutputChoice::FileFormat::Pdf, true);
        const QString text = pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), 4);  // two report pages and the combinations' two
        const QString last = text.section(QLatin1Char('\f'), 2, 3);
        // Every combination's values, not only the envelope.
        QVERIFY(last.contains(QStringLiteral("組合せごとの値")));
        QVERIFY(last.contains(QStringLiteral("荷重組合せ")));
        // The kind's name is one word, as a search for it finds it; the
        // tab's caption spaces its letters out.
        QVERIFY2(last.contains(QStringLiteral("門形")), qPrintable(last.left(80)));
        QVERIFY(!last.contains(QStringLiteral("門　形")) && !last.contains(QStringLiteral("門 形")));
        QVERIFY(last.contains(QStringLiteral("短期 地震←")));
        QVERIFY(last.contains(QStringLiteral("Mmax(b-c)")));
        QVERIFY(last.contains(QStringLiteral("最大")));

        const QString txt = path("on.txt");
        run(txt, OutputChoice::FileFormat::Text, true);
        const QString t = QString::fromUtf8(fileBytes(txt));
        QCOMPARE(t.count(QLatin1Char('\f')), 2);
        const QString page = t.section(QLatin1Char('\f'), 2, 2);
        QVERIFY2(page.contains(QStringLiteral("荷重組合せ　門形\n")), qPrintable(page.left(80)));
        // The values of every combination in a table whose numbers stand on
        // their decimal points: in each row, the points (or where a whole
        // number's point would be) at the same columns.
        const QString values = page.section(QStringLiteral("組合せごとの値"), 1).section(QStringLiteral("包絡"), 0, 0);
        QVERIFY(values.contains(QStringLiteral("長期")) && values.contains(QStringLiteral("短期 地震←")));
        const QRegularExpression numberAt(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
        QList<int> points;
        int rows = 0;
        for (const QString& line : values.split(QLatin1Char('\n'))) {
            if (!line.contains(QRegularExpression(QStringLiteral("^ +(V|H|M|s\\()")))) continue;
            QList<int> here;
            for (auto it = numberAt.globalMatch(line); it.hasNext();) {
                const auto m = it.next();
                const int dot = m.captured().indexOf(QLatin1Char('.'));
                here << m.capturedStart() + (dot >= 0 ? dot : m.capturedLength());
            }
            QCOMPARE(here.size(), 5);
            if (points.isEmpty()) points = here;
            QCOMPARE(here, points);
            ++rows;
        }
        QVERIFY(rows >= 10);
        // One line per table row, its columns lined up with blanks.
        QVERIFY(page.contains(QStringLiteral("長期        1      1      1      1       0      0")));  // " 0" over "-1"
        QVERIFY(page.contains(QRegularExpression(QStringLiteral("\n +Ma +kNm +[-0-9.]+ +短期"))));

        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            QProcess p;
            p.start(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                     QStringLiteral("3"), pdf, out + QStringLiteral("/report_combinations")});
            QVERIFY(p.waitForFinished(60000));
            QFile::remove(out + QStringLiteral("/report_combinations.txt"));
            QFile::copy(txt, out + QStringLiteral("/report_combinations.txt"));
        }
    }

    // honegumi report FILE -o OUT --combinations: the same pages, from the
    // combination file beside FILE (or the defaults).
    void commandLineSwitch() {
        const QString project = path("frame.mrm");
        QFile::remove(project);
        QVERIFY(QFile::copy(QStringLiteral(HONEGUMI_EXAMPLES "/portal.mrm"), project));
        auto run = [](const QStringList& args, QString* err = nullptr) {
            QProcess p;
            p.start(QStringLiteral(HONEGUMI_BINARY), args);
            p.waitForFinished(60000);
            if (err) *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        QCOMPARE(run({"report", project, "-o", path("plain.pdf")}), 0);
        QVERIFY(!pdfText(path("plain.pdf")).contains(QStringLiteral("荷重組合せ")));
        QFile combo(project + ".combo");
        QVERIFY(combo.open(QIODevice::WriteOnly));
        combo.write("honegumi-combinations 1\n長期 積雪\t1\t1\t1\t1\t0\t0\n");
        combo.close();
        QCOMPARE(run({"report", project, "-o", path("with.pdf"), "--combinations"}), 0);
        const QString text = pdfText(path("with.pdf"));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("荷重組合せ\\s+門形"))));
        QVERIFY(text.contains(QStringLiteral("長期 積雪")));
        QCOMPARE(run({"report", project, "-o", path("with.txt"), "--combinations"}), 0);
        QVERIFY(QString::fromUtf8(fileBytes(path("with.txt"))).contains(QStringLiteral("長期 積雪  1      1")));
        // A damaged combination file: the report with the defaults, the error, exit 1.
        QVERIFY(combo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        combo.write("x\n");
        combo.close();
        QString err;
        QCOMPARE(run({"report", project, "-o", path("bad.txt"), "--combinations"}, &err), 1);
        QVERIFY(err.contains(QStringLiteral("1 行目: 荷重組合せのファイルではありません.")));
        QVERIFY(QString::fromUtf8(fileBytes(path("bad.txt"))).contains(QStringLiteral("短期 地震←")));
    }
};

QTEST_MAIN(ComboPageTest)
#include "combo_page_qtest.moc"
