// Printing on a real print queue: a CUPS scheduler of the test's own (its
// configuration, spool and socket in a temporary folder, so a scheduler
// already running is left alone) with a CUPS-PDF queue. The report command
// prints the two-page report of the fixed portal there, as "印刷" does, and
// the PDF the queue writes must look like the program's own PDF: the same
// page count and size, and the pages rendered alike pixel by pixel.
//
// CUPS-PDF runs the job through Ghostscript, which re-encodes the fonts so
// that its text does not extract: the pages are compared as pictures.
// The test skips, saying why, where the scheduler cannot run (not root,
// CUPS or CUPS-PDF not installed). It takes away what it leaves on the
// system: the queue's CUPS-PDF log (in /var/log/cups, named after the queue,
// whose name is this process's own), the printed PDF, and the CUPS-PDF
// output folder (~/PDF) when the test made it.
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "portal_example.h"
#include "engine.h"
#include "output_dialog.h"
#include "page_render.h"
#include "pdf_tools.h"
#include "report_command.h"
#include "report_template.h"

using namespace honegumi;
using namespace honegumi::report;
using namespace honegumi::testing;

namespace {

// The queue of this process: runs at the same time each have their own,
// and with it their own CUPS-PDF log.
const QString kQueue = QStringLiteral("honegumi-test-pdf-%1").arg(QCoreApplication::applicationPid());
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kCupsPdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");
constexpr int kDpi = 100;

QString findProgram(const QString& name) {
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                 QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")});
}

// A setting of the CUPS-PDF configuration, or its default.
QString cupsPdfSetting(const QString& key, const QString& fallback) {
    QString value = fallback;
    QFile conf(kCupsPdfConf);
    if (conf.open(QIODevice::ReadOnly)) {
        const QRegularExpression line(QStringLiteral("^\\s*%1\\s+(\\S.*?)\\s*$").arg(key));
        for (const QString& l : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'))) {
            const auto m = line.match(l);
            if (m.hasMatch()) value = m.captured(1);
        }
    }
    return value;
}

// The log CUPS-PDF keeps for a queue: cups-pdf-QUEUE_log in its "Log"
// folder (Debian's default /var/log/cups).
QString cupsPdfLog(const QString& queue) {
    return QDir(cupsPdfSetting(QStringLiteral("Log"), QStringLiteral("/var/log/cups")))
        .filePath(QStringLiteral("cups-pdf-%1_log").arg(queue));
}

// Where CUPS-PDF puts the jobs of this user: the "Out" setting of its
// configuration (Debian's is ${HOME}/PDF), with the home from the user
// database as CUPS-PDF reads it.
QString cupsPdfOutput() {
    QString out = cupsPdfSetting(QStringLiteral("Out"), QStringLiteral("/var/spool/cups-pdf/${USER}"));
    const passwd* pw = getpwuid(geteuid());
    if (pw) {
        out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(pw->pw_dir));
        out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(pw->pw_name));
    }
    return out;
}

// The PDF files of a folder with their sizes and times.
QMap<QString, QString> pdfFiles(const QString& dir) {
    QMap<QString, QString> files;
    for (const QFileInfo& f : QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        files[f.absoluteFilePath()] =
            QString::number(f.size()) + QLatin1Char(' ') + QString::number(f.lastModified().toMSecsSinceEpoch());
    return files;
}

// A CUPS scheduler of its own, stopped when this goes away.
class PrivateCups {
public:
    ~PrivateCups() { stop(); }

    // Starts the scheduler and adds the queue; on failure, why.
    bool start(QString* why) {
        if (!dir_.isValid()) return fail(why, QStringLiteral("no temporary folder"));
        // The filters run as the user lp and must reach the spool.
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
        for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log"})
            QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        socket_ = dir_.filePath(QStringLiteral("cups.sock"));
        const QString conf = dir_.filePath(QStringLiteral("conf"));
        if (!write(conf + QStringLiteral("/cupsd.conf"),
                   "LogLevel warn\nListen " + socket_ +
                       "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n") ||
            !write(conf + QStringLiteral("/cups-files.conf"),
                   "ServerRoot " + conf + "\nRequestRoot " + dir_.filePath(QStringLiteral("spool")) + "\nTempDir " +
                       dir_.filePath(QStringLiteral("spool/tmp")) + "\nCacheDir " +
                       dir_.filePath(QStringLiteral("cache")) + "\nStateDir " + dir_.filePath(QStringLiteral("state")) +
                       "\nErrorLog " + dir_.filePath(QStringLiteral("log/error_log")) + "\nAccessLog " +
                       dir_.filePath(QStringLiteral("log/access_log")) + "\nPageLog " +
                       dir_.filePath(QStringLiteral("log/page_log")) + "\n"))
            return fail(why, QStringLiteral("cannot write the scheduler's configuration"));
        // CUPS-PDF names its files by title and job number, and every run's
        // scheduler would count from 1: start from a number of this process,
        // so that runs at the same time do not write the same file.
        firstJob_ = 100000 + int(QCoreApplication::applicationPid() % 800000);
        if (!write(dir_.filePath(QStringLiteral("cache/job.cache")),
                   QStringLiteral("# Job cache file for CUPS\nNextJobId %1\n").arg(firstJob_)))
            return fail(why, QStringLiteral("cannot write the scheduler's job cache"));

        cupsd_.setProgram(findProgram(QStringLiteral("cupsd")));
        cupsd_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), conf + QStringLiteral("/cupsd.conf"),
                             QStringLiteral("-s"), conf + QStringLiteral("/cups-files.conf")});
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // Should this test be killed (ctest's time limit), the scheduler goes too.
        cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_.start();
        if (!cupsd_.waitForStarted(10000))
            return fail(why, QStringLiteral("cupsd does not start: ") + cupsd_.errorString());
        // Ready once it answers on its socket, within 20 s.
        QElapsedTimer clock;
        clock.start();
        bool ready = false;
        while (!ready && cupsd_.state() == QProcess::Running && clock.elapsed() < 20000) {
            if (QFileInfo::exists(socket_)) ready = client(QStringLiteral("lpstat"), {QStringLiteral("-r")}, 5000);
            if (!ready) QTest::qWait(100);
        }
        if (!ready) {
            QString text = QStringLiteral("cupsd does not answer: ") + QString::fromLocal8Bit(cupsd_.readAll()) + log();
            QFile apparmor(QStringLiteral("/sys/module/apparmor/parameters/enabled"));
            if (apparmor.open(QIODevice::ReadOnly) && apparmor.readAll().startsWith('Y'))
                text += QStringLiteral(" (AppArmor is on: its profile for cupsd may forbid the test's folder)");
            return fail(why, text);
        }
        if (!client(
                QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), kQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                 kPpd, QStringLiteral("-o"), QStringLiteral("PageSize=A4"), QStringLiteral("-E")},
                30000))
            return fail(why, QStringLiteral("lpadmin cannot add the queue") + log());
        return true;
    }

    void stop() {
        if (cupsd_.state() == QProcess::NotRunning) return;
        client(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kQueue}, 10000);
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(15000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    // Runs a CUPS client program against this scheduler.
    bool client(const QString& program, const QStringList& args, int timeoutMs, QString* out = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket_);
        p.setProcessEnvironment(env);
        p.start(findProgram(program), args);
        const bool finished = p.waitForFinished(timeoutMs);
        if (!finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput());
        return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // True once the queue has no job that is not completed.
    bool idle() {
        QString out;
        return client(QStringLiteral("lpstat"),
                      {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"), kQueue}, 10000,
                      &out) &&
               out.trimmed().isEmpty();
    }

    QString socket() const { return socket_; }
    int firstJob() const { return firstJob_; }
    QString log() const {
        QFile f(dir_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QStringLiteral("\n") + QString::fromLocal8Bit(f.readAll().right(2000))
                                           : QString();
    }

private:
    static bool fail(QString* why, const QString& text) {
        *why = text;
        return false;
    }
    static bool write(const QString& path, const QString& text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
    }

    QTemporaryDir dir_;
    QString socket_;
    int firstJob_ = 1;
    QProcess cupsd_;
};

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups_;
    QTemporaryDir dir_;
    QString outDir_;
    bool madeOutDir_ = false;
    int firstJob_ = 0;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // HONEGUMI_KEEP_TEST_FILES keeps both PDFs and their pictures to look at.
        if (qEnvironmentVariableIsSet("HONEGUMI_KEEP_TEST_FILES")) {
            dir_.setAutoRemove(false);
            qInfo("the files stay in %s", qPrintable(dir_.path()));
        }
        QStringList missing;
        for (const QString& p : {QStringLiteral("cupsd"), QStringLiteral("lpadmin"), QStringLiteral("lpstat")})
            if (findProgram(p).isEmpty()) missing << p;
        for (const QString& f : {kBackend, kPpd})
            if (!QFileInfo::exists(f)) missing << f;
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("CUPS cannot run here: %1 missing (Debian packages cups and "
                                            "printer-driver-cups-pdf, see scripts/deps.sh)")
                                 .arg(missing.join(QStringLiteral(", ")))));
        if (geteuid() != 0)
            QSKIP(
                "CUPS cannot run here: the CUPS-PDF backend needs a scheduler running as root, and this test "
                "runs as another user");
        bool ok = false;
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}, &ok);
        QVERIFY2(ok, "pdftoppm (poppler-utils) is needed");

        outDir_ = cupsPdfOutput();
        madeOutDir_ = !QFileInfo::exists(outDir_);
        cups_ = std::make_unique<PrivateCups>();
        QString why;
        if (!cups_->start(&why)) {
            cups_.reset();
            QSKIP(qPrintable(QStringLiteral("CUPS cannot run here: ") + why));
        }
        firstJob_ = cups_->firstJob();
        // Qt's printer list and the print job reach this scheduler only.
        qputenv("CUPS_SERVER", cups_->socket().toLocal8Bit());
    }

    void cleanupTestCase() {
        if (!cups_) return;  // skipped: nothing was made
        cups_.reset();
        // What the queue left: the job's PDF (also of a run that failed
        // half-way), the log of this process's queue, and the output folder
        // when it was made for this test and is empty.
        for (const QString& f : QDir(outDir_).entryList({QStringLiteral("*job_%1.pdf").arg(firstJob_)}, QDir::Files))
            QFile::remove(QDir(outDir_).filePath(f));
        const QString log = cupsPdfLog(kQueue);
        QFile::remove(log);
        QVERIFY2(!QFileInfo::exists(log), qPrintable(log + " is left"));
        if (madeOutDir_) {
            QDir().rmdir(outDir_);
            QVERIFY2(!QFileInfo::exists(outDir_), qPrintable(outDir_ + " is left"));
        }
    }

    void reportPrintsLikeItsPdf() {
        ParameterStore store;
        const FrameSheet sheet = portalExample(1);
        const auto pages = layoutReport(*findReport(fillPortal(store, sheet, 1)), store);
        QCOMPARE(pages.size(), size_t(2));
        const QString own = dir_.filePath(QStringLiteral("own.pdf"));
        writePdfFile(own.toStdString(), pages);

        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(kQueue),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(QLatin1Char(' '))));
        const auto before = pdfFiles(outDir_);
        setOutputChooser([](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::Printer;
            c.printerName = kQueue;
            return std::optional<OutputChoice>(c);
        });
        ParameterStore commandStore;
        runReportCommand(nullptr, commandStore, FrameKind::Portal, sheet, 1, "/tmp/print.mrm");
        setOutputChooser({});

        // The job is done when the queue is idle and a new file is there;
        // it takes about a second here, and 60 s at most.
        QString printed;
        QElapsedTimer clock;
        clock.start();
        while (printed.isEmpty() && clock.elapsed() < 60000) {
            QTest::qWait(100);
            if (!cups_->idle()) continue;
            const auto now = pdfFiles(outDir_);
            const QString suffix = QStringLiteral("job_%1.pdf").arg(cups_->firstJob());
            for (auto f = now.cbegin(); f != now.cend(); ++f)
                if (before.value(f.key()) != f.value() && f.key().endsWith(suffix)) printed = f.key();
        }
        QVERIFY2(!printed.isEmpty(),
                 qPrintable(QStringLiteral("no job in %1 after 60 s%2").arg(outDir_, cups_->log())));
        qInfo("the queue wrote %s", qPrintable(printed));
        const QString copy = dir_.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(QFile::copy(printed, copy));
        QFile::remove(printed);
        // The queue has logged the job: the log is the test's to take away.
        QVERIFY2(QFileInfo::exists(cupsPdfLog(kQueue)), qPrintable(cupsPdfLog(kQueue)));

        const auto ownInfo = pdfInfo(own, true);
        const auto printedInfo = pdfInfo(copy, true);
        QCOMPARE(printedInfo.value(QStringLiteral("Pages")), QStringLiteral("2"));
        for (const QString& key : {QStringLiteral("Page 1 size"), QStringLiteral("Page 2 size")}) {
            static const QRegularExpression size(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
            const auto a = size.match(ownInfo.value(key));
            const auto b = size.match(printedInfo.value(key));
            QVERIFY2(a.hasMatch() && b.hasMatch(), qPrintable(ownInfo.value(key) + " / " + printedInfo.value(key)));
            // A4 either way: the queue's page is A4 in whole points.
            QVERIFY2(std::abs(a.captured(1).toDouble() - b.captured(1).toDouble()) < 1.0 &&
                         std::abs(a.captured(2).toDouble() - b.captured(2).toDouble()) < 1.0,
                     qPrintable(ownInfo.value(key) + " / " + printedInfo.value(key)));
        }

        const auto ownPages = renderPages(own, dir_.filePath(QStringLiteral("own")), kDpi);
        const auto printedPages = renderPages(copy, dir_.filePath(QStringLiteral("printed")), kDpi);
        QCOMPARE(ownPages.size(), 2);
        QCOMPARE(printedPages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            QVERIFY(std::abs(ownPages[p].width() - printedPages[p].width()) <= 2);
            QVERIFY(std::abs(ownPages[p].height() - printedPages[p].height()) <= 2);
            const PageDifference d = comparePages(ownPages[p], printedPages[p], kRadius);
            qInfo(
                "page %d at %d dpi: %lld and %lld ink pixels, %lld and %lld of them without ink within %d px in "
                "the other",
                p + 1, kDpi, static_cast<long long>(d.inkA), static_cast<long long>(d.inkB),
                static_cast<long long>(d.unmatchedA), static_cast<long long>(d.unmatchedB), kRadius);
            QVERIFY2(d.inkA > 10000 && d.inkB > 10000, "a page is (nearly) blank");
            QVERIFY2(
                d.unmatchedShare() <= kUnmatchedShare,
                qPrintable(
                    QStringLiteral("page %1: %2 of the ink pixels have no match").arg(p + 1).arg(d.unmatchedShare())));
        }
    }

private:
    static constexpr int kRadius = 1;
    static constexpr double kUnmatchedShare = 0.01;
};

QTEST_MAIN(PrintTest)
#include "print_qtest.moc"
