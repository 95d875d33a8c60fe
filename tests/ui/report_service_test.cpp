// The window's report and `honegumi report` put their pages together in one
// place: for the same project and the same settings they give the same
// pages, the drift list with the Young's modulus of the diagram window
// included. And the program's one settings store: the recent files and the
// modulus in one file, a modulus kept where an earlier version kept it moved
// into it.
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "output_dialog.h"
#include "program_settings.h"
#include "ui_fixture.h"
#include "qt_files.h"

using namespace honegumi;
using honegumi::testing::fileBytes;
using honegumi::testing::pdfText;
using namespace honegumi::ui::testing;

namespace {

// `honegumi ARGS` without a display, with this program's settings folder as
// the user's configuration folder, where it finds the same store.
int command(const QStringList& args, QString* err = nullptr) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), honegumi::testing::scratchSettingsFolder());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HONEGUMI_BINARY), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return -1;
    if (err) *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

QString example(const char* name) {
    return QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/") + QString::fromLatin1(name);
}

}  // namespace

class ReportServiceTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // The window's レポート of the opened project to a file, with the diagram
    // and the combination pages.
    static void windowReport(const QString& project, const QString& out, report::OutputChoice::FileFormat format) {
        WindowUnderTest t;
        QVERIFY(t.w->openFile(project));
        report::setOutputChooser([&](QWidget*) {
            report::OutputChoice c;
            c.destination = report::OutputChoice::Destination::File;
            c.format = format;
            c.fileName = out;
            c.diagrams = true;
            c.printCombinations = true;
            return std::optional<report::OutputChoice>(c);
        });
        t.w->reportCommand();
        report::setOutputChooser({});
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // A modulus other than steel's, as a user of timber or aluminium sets it.
        report::storeYoung(70000);
    }

    void theSamePagesAsTheWindow_data() {
        QTest::addColumn<QString>("file");
        for (const char* f : {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void theSamePagesAsTheWindow() {
        QFETCH(QString, file);
        const QString project = example(file.toLatin1().constData());
        const QString window = path(file + QStringLiteral(".window.txt")),
                      cli = path(file + QStringLiteral(".cli.txt"));
        windowReport(project, window, report::OutputChoice::FileFormat::Text);
        QString err;
        QCOMPARE(command({QStringLiteral("report"), project, QStringLiteral("-o"), cli, QStringLiteral("--diagrams"),
                          QStringLiteral("--combinations")},
                         &err),
                 0);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QVERIFY(!fileBytes(window).isEmpty());
        QCOMPARE(fileBytes(cli), fileBytes(window));

        // --young gives the modulus: the stored one again gives the same
        // pages, steel's another drift list.
        const QString given = path(file + QStringLiteral(".young.txt")),
                      steel = path(file + QStringLiteral(".steel.txt"));
        QCOMPARE(command({QStringLiteral("report"), project, QStringLiteral("-o"), given, QStringLiteral("--diagrams"),
                          QStringLiteral("--combinations"), QStringLiteral("--young"), QStringLiteral("70000")}),
                 0);
        QCOMPARE(fileBytes(given), fileBytes(window));
        QCOMPARE(command({QStringLiteral("report"), project, QStringLiteral("-o"), steel, QStringLiteral("--diagrams"),
                          QStringLiteral("--combinations"), QStringLiteral("--young"), QStringLiteral("205000")}),
                 0);
        QVERIFY(fileBytes(steel) != fileBytes(window));
    }

    void theSamePdfAsTheWindow() {
        for (const char* f : {"portal.mrm", "leanto.grm"}) {
            const QString project = example(f);
            const QString window = path(QString::fromLatin1(f) + QStringLiteral(".window.pdf")),
                          cli = path(QString::fromLatin1(f) + QStringLiteral(".cli.pdf"));
            windowReport(project, window, report::OutputChoice::FileFormat::Pdf);
            QCOMPARE(command({QStringLiteral("report"), project, QStringLiteral("-o"), cli,
                              QStringLiteral("--diagrams"), QStringLiteral("--combinations")}),
                     0);
            const QString text = pdfText(window);
            QCOMPARE(text.count(QLatin1Char('\f')), 3);  // the report, the diagrams, the combinations
            QCOMPARE(pdfText(cli), text);
        }
    }

    void oneStoreForRecentFilesAndYoung() {
        const QString ini = honegumi::testing::scratchSettingsFolder() + QStringLiteral("/honegumi/honegumi.ini");
        {
            ui::RecentFiles recent;
            recent.add(example("portal.mrm"));
        }
        report::storeYoung(81000);
        QSettings file(ini, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("diagram/young")).toDouble(), 81000.0);
        QCOMPARE(file.value(QStringLiteral("recentFiles")).toStringList().value(0), example("portal.mrm"));
        QCOMPARE(static_cast<double>(report::storedYoung()), 81000.0);
        report::storeYoung(70000);
    }

    void anEarlierVersionsModulusMovesIntoTheStore() {
        const QString folder = honegumi::testing::scratchSettingsFolder();
        report::openSettings()->remove(QString::fromLatin1(report::kYoungKey));
        // Where versions up to 0.5 kept it (the registry on Windows; this
        // program's scratch folder here).
        const QString old = folder + QStringLiteral("/honegumi/honegumi.conf");
        QSettings(old, QSettings::IniFormat).setValue(QStringLiteral("diagram/young"), 10000.0);
        QCOMPARE(static_cast<double>(report::storedYoung()), 10000.0);
        QVERIFY(!QSettings(old, QSettings::IniFormat).contains(QStringLiteral("diagram/young")));
        QCOMPARE(report::openSettings()->value(QString::fromLatin1(report::kYoungKey)).toDouble(), 10000.0);
        QCOMPARE(static_cast<double>(report::storedYoung()), 10000.0);  // read again from the one store
        // Without either: steel's.
        report::openSettings()->remove(QString::fromLatin1(report::kYoungKey));
        QCOMPARE(static_cast<double>(report::storedYoung()), 205000.0);
        report::storeYoung(70000);
    }
};

QTEST_MAIN(ReportServiceTest)
#include "report_service_test.moc"
