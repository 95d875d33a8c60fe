// The page renderer read back from PDF files with poppler's pdftotext, and
// the report command's destinations chosen through the chooser seam.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

#include "portal_example.h"
#include "engine.h"
#include "numeric.h"
#include "output_dialog.h"
#include "page_render.h"
#include "preview_dialog.h"
#include "report_command.h"
#include "report_output.h"
#include "report_template.h"

using namespace honegumi;
using namespace honegumi::report;
using honegumi::testing::portalExample;

namespace {

// pdftotext gives its boxes in points, 72 to the inch of 25.4 mm, so dividing by this factor
// (about 2.835) gives millimetres: 595.28 pt becomes 210 mm, the width of A4.
constexpr double kPtPerMm = 72.0 / 25.4;
// How far a word's edge may be from the place the layout gave it. It applies to the left and top
// of items and to the right end of a condensed line.
constexpr double kToleranceMm = 0.5;

// A word as pdftotext cuts the text, at blanks. The box is measured from the page's top left
// corner with y growing downward, so yMin can be compared with an item's top directly.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;  // mm
};
using PageWords = QList<Word>;

// Runs a program to its end and returns its standard output. ok must point to a bool, since it is
// written on every call: it is true only when the program ended within 60 s, did not crash and
// returned 0. After a failure the output so far is still returned, so callers have to look at ok
// first.
QString run(const QString& program, const QStringList& args, bool* ok) {
    QProcess p;
    p.start(program, args);
    *ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // errorString tells why a program did not start or timed out, while the standard error holds
    // what a program that did run complained about.
    if (!*ok) qWarning() << program << args << p.errorString() << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of every page with their boxes, from pdftotext -bbox.
QList<PageWords> readBoxes(const QString& pdf) {
    bool ok = false;
    const QString xml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &ok);
    // An empty list counts as no pages, so a caller comparing the page count fails there.
    if (!ok) return {};
    QList<PageWords> pages;
    QXmlStreamReader r(xml);
    // atEnd also becomes true on malformed XML, so the loop ends in that case too, with the pages
    // read so far.
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        if (r.name() == QLatin1String("page")) {
            // The words that follow go into this new list. A page without words still gets its
            // entry, so an index in the result stays the page number less one.
            pages.append(PageWords());
        } else if (r.name() == QLatin1String("word") && !pages.isEmpty()) {
            // The attributes have to be taken before readElementText below, which moves the reader
            // on to the word's end tag.
            const auto a = r.attributes();
            Word w;
            w.xMin = a.value(QLatin1String("xMin")).toDouble() / kPtPerMm;
            w.yMin = a.value(QLatin1String("yMin")).toDouble() / kPtPerMm;
            w.xMax = a.value(QLatin1String("xMax")).toDouble() / kPtPerMm;
            w.yMax = a.value(QLatin1String("yMax")).toDouble() / kPtPerMm;
            w.text = r.readElementText();
            pages.last().append(w);
        }
    }
    return pages;
}

// The text of the page's line whose top is near topMm, blanks removed.
QString lineAt(const PageWords& words, double topMm) {
    // Words are joined in the order pdftotext lists them, not sorted by x. The window is 1.5 mm up
    // and down, so lines closer together than that would run into one string; no word in the
    // window gives an empty string.
    QString s;
    for (const Word& w : words)
        if (std::abs(w.yMin - topMm) < 1.5) s += w.text;
    return s;
}

// The expected side of a comparison with lineAt. Only the ASCII blank is removed; a full-width
// Japanese space would stay.
QString noBlanks(const std::string& s) { return QString::fromStdString(s).remove(QLatin1Char(' ')); }

// Fills each item with its own parameter name, a blank and a Japanese tail. The blank makes
// pdftotext report the name as a word of its own: rm1 gets "rm1 位置", found as the word "rm1" and
// joined by lineAt to "rm1位置".
ParameterStore namesAsValues(const ReportDef& r) {
    ParameterStore p;
    for (const TemplatePage& page : r.pages)
        for (const TextItem& i : page.items) p.set(i.param, i.param + " 位置");
    return p;
}

// Closes the next modal dialog once it is up, after handing it to inspect.
void whenModal(std::function<void(QWidget*)> inspect, int triesLeft = 500) {
    // To be called before the dialog opens: the call that opens it blocks, and this timer then
    // fires inside the dialog's own event loop. It looks every 10 ms, about 5 s in all with 500
    // tries. What inspect captures by reference must live until then.
    QTimer::singleShot(10, [inspect, triesLeft] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // A failing QVERIFY or QCOMPARE in inspect returns from inspect only, so the dialog is
            // still closed and the blocked test goes on.
            inspect(w);
            w->close();
        } else if (triesLeft > 0) {
            whenModal(inspect, triesLeft - 1);
        } else {
            // No modal window came up in time. Rejecting the dialogs that exist ends any event
            // loop one of them still holds, so the test fails instead of hanging.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(t)) d->reject();
        }
    });
}

}  // namespace

class RenderTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all the tests, so each writes under names of its own. Some tests list the
    // whole folder and compare it before and after.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        bool ok = false;
        // Asking for the version only shows that the program can be run. A failure in initTestCase
        // keeps the other tests from running at all.
        run(QStringLiteral("pdftotext"), {QStringLiteral("-v")}, &ok);
        QVERIFY2(ok, "pdftotext (poppler-utils) is needed");
    }

    // Runs after each test, failed ones included. Choosers here capture locals of their test by
    // reference and must not outlast it.
    void cleanup() { setOutputChooser({}); }

    // Every item of every report stands at its left and top on its page.
    void everyItemAtItsPosition_data() {
        QTest::addColumn<QString>("report");
        for (const ReportDef& r : reportTemplate()) QTest::newRow(r.name.c_str()) << QString::fromStdString(r.name);
    }
    void everyItemAtItsPosition() {
        QFETCH(QString, report);
        const ReportDef& r = *findReport(report.toStdString());
        const QString file = path(report + QStringLiteral(".pdf"));
        writePdfFile(file.toStdString(), layoutReport(r, namesAsValues(r)));
        const QList<PageWords> pages = readBoxes(file);
        QCOMPARE(pages.size(), static_cast<qsizetype>(r.pages.size()));
        for (size_t p = 0; p < r.pages.size(); ++p) {
            for (const TextItem& item : r.pages[p].items) {
                const QString name = QString::fromStdString(item.param);
                // Counted over all pages, so that an item missing, drawn twice or put on another
                // page is noticed.
                int found = 0;
                for (qsizetype q = 0; q < pages.size(); ++q)
                    for (const Word& w : pages[q]) {
                        if (w.text != name) continue;
                        ++found;
                        QVERIFY2(q == static_cast<qsizetype>(p), qPrintable(name + " on the wrong page"));
                        QVERIFY2(std::abs(w.xMin - item.left) <= kToleranceMm,
                                 qPrintable(QStringLiteral("%1 left %2").arg(name).arg(w.xMin)));
                        QVERIFY2(std::abs(w.yMin - item.top) <= kToleranceMm,
                                 qPrintable(QStringLiteral("%1 top %2").arg(name).arg(w.yMin)));
                    }
                QVERIFY2(found == 1, qPrintable(name + QStringLiteral(" found %1 times").arg(found)));
                // The whole line is compared here, so the Japanese tail must be there too, and no
                // other item may stand within 1.5 mm of this top.
                QCOMPARE(lineAt(pages[static_cast<qsizetype>(p)], item.top), name + QStringLiteral("位置"));
            }
            for (const Word& w : pages[static_cast<qsizetype>(p)])
                QVERIFY(w.xMin >= 0 && w.xMax <= kPageWidthMm && w.yMax <= kPageHeightMm);
        }
    }

    // A computed report reads back character for character, Japanese too.
    void computedReportReadsBack() {
        // Setting 0 is the portal with pinned bases, on one page, and 1 the one with fixed bases,
        // on two. fillPortal returns the name of the report that belongs to the setting.
        for (int setting : {0, 1}) {
            ParameterStore store;
            const ReportDef& r = *findReport(fillPortal(store, portalExample(setting), setting));
            const auto placed = layoutReport(r, store);
            const QString file = path(QStringLiteral("portal%1.pdf").arg(setting));
            writePdfFile(file.toStdString(), placed);
            const QList<PageWords> pages = readBoxes(file);
            QCOMPARE(pages.size(), static_cast<qsizetype>(placed.size()));
            for (qsizetype p = 0; p < pages.size(); ++p)
                for (const PlacedLine& l : placed[static_cast<size_t>(p)])
                    QCOMPARE(lineAt(pages[p], l.top), noBlanks(l.text));
        }
        // The loop compares the PDF with the layout's own lines; this compares it with a fixed
        // text, the title 20 mm from the top. It reads the file written in the loop's second
        // round.
        QCOMPARE(lineAt(readBoxes(path(QStringLiteral("portal1.pdf")))[0], 20), QStringLiteral("門形ラーメン（固定）"));
    }

    // A line wider than its box is condensed into it, whole.
    void longLineIsCondensedIntoItsBox() {
        // The 180 digits alone, at 0.556 em each in Arial, take about 100 em, or 353 mm at 10 pt:
        // twice the box of 175 mm.
        const std::string digits = "123456789012345";
        std::string text;
        for (int i = 0; i < 12; ++i) text += digits + "×";
        text += "=１点集中荷重 kNm";
        // The numbers are left, top and width in mm: the long line may reach from 27 to 202. The
        // short one fits its box and must not be condensed.
        const PlacedPage page = {{"x", text, 27, 50, 175}, {"y", "short", 22, 60, 180}};
        const QString file = path(QStringLiteral("long.pdf"));
        writePdfFile(file.toStdString(), {page});
        const QList<PageWords> pages = readBoxes(file);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(lineAt(pages[0], 50), noBlanks(text));
        // The line comes back as several words, so its ends are the extremes over them. Without a
        // word near 50 mm, left stays at 1e9 and the check below fails.
        double right = 0, left = 1e9;
        for (const Word& w : pages[0])
            if (std::abs(w.yMin - 50) < 1.5) {
                right = std::max(right, w.xMax);
                left = std::min(left, w.xMin);
            }
        QVERIFY2(std::abs(left - 27) <= kToleranceMm, qPrintable(QString::number(left)));
        // Together with the next check, the right end must lie between 200 and 202.5 mm.
        QVERIFY2(right <= 27 + 175 + kToleranceMm, qPrintable(QString::number(right)));
        QVERIFY2(right >= 27 + 175 - 2, qPrintable(QString::number(right)));  // condensed, not shrunk to nothing
        // The line below keeps Arial's width: "short" is 2.223 em, 7.842 mm at 10 pt.
        bool seen = false;
        for (const Word& w : pages[0])
            if (w.text == QLatin1String("short")) {
                seen = true;
                // The tolerance is about a quarter of a percent of the width, so a horizontal
                // scale carried over from the condensed line above would show.
                QVERIFY2(std::abs(w.xMax - w.xMin - 7.842) < 0.02, qPrintable(QString::number(w.xMax - w.xMin)));
            }
        QVERIFY(seen);
    }

    void fontsAreEmbedded() {
        ParameterStore store;
        fillPortal(store, portalExample(0), 0);
        const QString file = path(QStringLiteral("fonts.pdf"));
        writePdfFile(file.toStdString(), layoutReport(*findReport("Report1"), store));
        bool ok = false;
        const QString out = run(QStringLiteral("pdffonts"), {file}, &ok);
        QVERIFY(ok);
        // pdffonts prints a heading and a row of dashes first; mid(2) drops both.
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!lines.isEmpty());
        bool latin = false, japanese = false;
        for (const QString& l : lines) {
            const QStringList f = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(f.size() >= 5, qPrintable(l));
            // Counted from the end because names in the type column can contain blanks. A row ends
            // with emb, sub, uni and the two numbers of the object ID, so emb is the fifth from
            // the end.
            QCOMPARE(f[f.size() - 5], QStringLiteral("yes"));  // emb column
            // Liberation Sans has the same character widths as Arial and may stand in for it.
            latin = latin || l.contains(QLatin1String("Arial")) || l.contains(QLatin1String("LiberationSans"));
            japanese = japanese || l.contains(QLatin1String("IPA"));
        }
        QVERIFY2(latin && japanese, qPrintable(out));
    }

    // The command through the chooser: files of both formats.
    void commandWritesTheChosenFile() {
        ParameterStore store;
        const QString pdf = path(QStringLiteral("cmd.pdf"));
        setOutputChooser([&](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::File;
            c.format = OutputChoice::FileFormat::Pdf;
            c.fileName = pdf;
            return std::optional<OutputChoice>(c);
        });
        runReportCommand(nullptr, store, FrameKind::Portal, portalExample(1), 1);
        const QList<PageWords> pages = readBoxes(pdf);
        QCOMPARE(pages.size(), 2);  // fixed bases: Report2
        QCOMPARE(lineAt(pages[1], 25), QStringLiteral("5.水平等分布荷重(w=10kN/m)"));

        const QString txt = path(QStringLiteral("cmd.txt"));
        setOutputChooser([&](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::File;
            c.format = OutputChoice::FileFormat::Text;
            c.fileName = txt;
            return std::optional<OutputChoice>(c);
        });
        runReportCommand(nullptr, store, FrameKind::Portal, portalExample(0), 0);
        QFile f(txt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(!text.contains(QLatin1Char('\f')));  // pinned bases: one page
        QVERIFY(text.contains(QStringLiteral("      門形ラーメン（ピン）\n")));
        // The worked example's two-point case: Ha = 3Pa(l − a)/(hl(2k + 3)) =
        // 4.586 (hand calculation), Mb = −4 × 4.586.
        QVERIFY(text.contains(QStringLiteral("Mb=Mc=-Ha×h=-4.586×4=-18.342 kNm")));
    }

    void cancelGivesNoOutput() {
        ParameterStore store;
        bool asked = false;
        setOutputChooser([&](QWidget*) {
            asked = true;
            // An empty optional is how a chooser reports Cancel.
            return std::optional<OutputChoice>();
        });
        const auto before = QDir(dir_.path()).entryList(QDir::Files);
        runReportCommand(nullptr, store, FrameKind::Portal, portalExample(0), 0);
        QVERIFY(asked);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
        // The store was filled all the same.
        QCOMPARE(QString::fromStdString(store.get("rm1")), QStringLiteral("門形ラーメン（ピン）"));
    }

    // A file that cannot be written is an error for the error box; the old
    // file is kept and the store stays filled.
    void unwritableFileIsAnError() {
        ParameterStore store;
        for (auto format : {OutputChoice::FileFormat::Pdf, OutputChoice::FileFormat::Text}) {
            const QString target = path(QStringLiteral("folder"));
            // A folder stands where the first file should go, and the second name lies in a folder
            // that does not exist. The file inside shows that a failed attempt did not clear the
            // folder away.
            QDir().mkpath(target);
            QFile keep(target + QStringLiteral("/keep"));
            QVERIFY(keep.open(QIODevice::WriteOnly));
            keep.write("kept");
            keep.close();
            for (const QString& name : {target, path(QStringLiteral("missing/report.pdf"))}) {
                setOutputChooser([&](QWidget*) {
                    OutputChoice c;
                    c.destination = OutputChoice::Destination::File;
                    c.format = format;
                    c.fileName = name;
                    return std::optional<OutputChoice>(c);
                });
                try {
                    runReportCommand(nullptr, store, FrameKind::Portal, portalExample(0), 0);
                    // QFAIL returns from the test rather than throwing, so the catch below cannot
                    // swallow it.
                    QFAIL("no error");
                } catch (const CommandError& e) {
                    const QString msg = QString::fromUtf8(e.what());
                    QVERIFY2(msg.contains(name) && msg.endsWith(QLatin1Char('.')), e.what());
                }
            }
            QVERIFY(keep.open(QIODevice::ReadOnly));
            QCOMPARE(keep.readAll(), QByteArray("kept"));
            keep.close();
            QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep")});
            // Names with a leading dot are listed only with QDir::Hidden. The other files here
            // belong to earlier tests, so just the dot names are checked.
            for (const QString& e : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
                QVERIFY2(!e.startsWith(QLatin1Char('.')), qPrintable(e + " left behind"));
        }
        QCOMPARE(QString::fromStdString(store.get("rm1")), QStringLiteral("門形ラーメン（ピン）"));
    }

    void missingPrinterIsAnError() {
        // The choice below names no printer, so with one installed the outcome would depend on the
        // machine.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed here");
        ParameterStore store;
        setOutputChooser([](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::Printer;
            return std::optional<OutputChoice>(c);
        });
        try {
            runReportCommand(nullptr, store, FrameKind::Portal, portalExample(0), 0);
            QFAIL("no error");
        } catch (const CommandError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("プリンター")), e.what());
        }
    }

    void previewIsModalAtFullSize() {
        ParameterStore store;
        setOutputChooser([](QWidget*) { return std::optional<OutputChoice>(OutputChoice{}); });  // preview
        bool seen = false;
        // Armed before the command runs, because the command returns only after the preview is
        // closed.
        whenModal([&](QWidget* w) {
            seen = true;
            QCOMPARE(w->windowTitle(), QStringLiteral("レポートプレビュー"));
            auto* preview = qobject_cast<PreviewDialog*>(w);
            QVERIFY(preview);
            QVERIFY(preview->isModal());
            QCOMPARE(preview->pageCount(), 2);
            QCOMPARE(preview->zoomFactor(), 1.0);
            QCOMPARE(preview->currentPage(), 1);
            preview->goToPage(2);
            QCOMPARE(preview->currentPage(), 2);
            preview->setZoomPercent(200);
            QCOMPARE(preview->zoomFactor(), 2.0);
        });
        runReportCommand(nullptr, store, FrameKind::Portal, portalExample(1), 1);
        // Without this the test would pass if no preview had opened, since the checks above would
        // not have run.
        QVERIFY(seen);
    }

    void outputDialogOffersEveryChoice() {
        OutputOptionsDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("出力オプション"));
        QCOMPARE(d.choice().destination, OutputChoice::Destination::Preview);
        const auto radios = d.findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 3);
        QStringList formats;
        for (QComboBox* box : d.findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i) formats << box->itemText(i);
        QVERIFY(formats.contains(QStringLiteral("PDF")));
        QVERIFY(formats.contains(QStringLiteral("Plain Text (TXT)")));
        QCOMPARE(fileFilter(OutputChoice::FileFormat::Text), QStringLiteral("Plain Text (TXT) (*.txt);;PDF (*.pdf)"));

        // File output needs a name; a name without extension gets the format's.
        OutputChoice c;
        c.destination = OutputChoice::Destination::File;
        c.format = OutputChoice::FileFormat::Text;
        d.setChoice(c);
        // The dialog is not shown here; its buttons can be looked up and their enabled state read
        // all the same.
        QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        c.fileName = path(QStringLiteral("sheet"));
        c.copies = 3;
        c.collate = true;
        c.duplex = QPrinter::DuplexLongSide;
        d.setChoice(c);
        QVERIFY(ok->isEnabled());
        const OutputChoice back = d.choice();
        QCOMPARE(back.fileName, path(QStringLiteral("sheet.txt")));
        QCOMPARE(back.copies, 3);
        QVERIFY(back.collate);
        QCOMPARE(back.duplex, QPrinter::DuplexLongSide);

        // Cancel: no choice.
        setOutputChooser({});
        // With no chooser set, chooseOutput opens the real dialog. Closing it counts as Cancel and
        // gives an empty optional.
        whenModal([](QWidget* w) { QCOMPARE(w->windowTitle(), QStringLiteral("出力オプション")); });
        QVERIFY(!chooseOutput(nullptr));
    }

    void statusWindowCountsPages() {
        ReportStatus s(nullptr, kPrintingPage);
        s.page(3);
        QCOMPARE(s.text(), QStringLiteral("Printing page 3"));
        // Checked first, since the next lines use the pointer; a failing QVERIFY leaves the test
        // here.
        QVERIFY(s.window());
        QCOMPARE(s.window()->windowTitle(), QStringLiteral("Report Status"));
        QVERIFY(s.window()->isVisible());
        ReportStatus g(nullptr, kGeneratingPage);
        g.page(1);
        QCOMPARE(g.text(), QStringLiteral("Generating page 1"));
        QCOMPARE(kPrintJobTitle, QStringLiteral("Rave Report"));
    }
};

// QTEST_MAIN creates the application object the dialogs need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(RenderTest)
#include "render_qtest.moc"
