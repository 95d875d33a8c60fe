// honegumi report FILE -o OUT, run as its own process without a display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf_tools.h"
#include "portal_slots.h"
#include "settings_folder.h"
#include "project.h"
#include "qt_files.h"

using namespace honegumi;
using honegumi::testing::pdfText;

namespace {

struct Result {
    int code = -1;
    QString out, err;
};

// Runs the program with neither a display nor a chosen Qt platform.
Result runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), honegumi::testing::scratchSettingsFolder());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HONEGUMI_BINARY), args);
    Result r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString readText(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class CliReportTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void examplesToPdfAndText_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("portal") << "portal.mrm"
                                << "門形ラーメン";
        QTest::newRow("gable") << "gable.yrm"
                               << "山形ラーメン";
        QTest::newRow("arch") << "arch.arm"
                              << "アーチ形ラーメン";
        QTest::newRow("irregular") << "irregular.irm"
                                   << "異形門形ラーメン";
        QTest::newRow("lean-to") << "leanto.grm"
                                 << "下屋式ラーメン";
    }
    void examplesToPdfAndText() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        const QString in = QStringLiteral(HONEGUMI_EXAMPLES "/") + file;
        const QString pdf = path(file + QStringLiteral(".pdf"));
        const QString txt = path(file + QStringLiteral(".TXT"));  // the extension is matched without case
        Result r = runProgram({QStringLiteral("report"), in, QStringLiteral("-o"), pdf});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY2(pdfText(pdf).contains(title), qPrintable(pdfText(pdf)));
        // The document information names the frame kind and the project file.
        const auto info = testing::pdfInfo(pdf);
        QVERIFY2(info.value(QStringLiteral("Title")).startsWith(title),
                 qPrintable(info.value(QStringLiteral("Title"))));
        QCOMPARE(info.value(QStringLiteral("Subject")), file);
        // A4 is 210 × 297 mm = 595.28 × 841.89 pt (published size, ISO 216; ×72/25.4).
        QCOMPARE(info.value(QStringLiteral("Page size")), QStringLiteral("595.28 x 841.89 pts (A4)"));
        r = runProgram({QStringLiteral("report"), QStringLiteral("-o"), txt, in});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString text = readText(txt);
        QVERIFY(text.contains(title));
        QVERIFY(text.startsWith(QStringLiteral("\n\n\n\n\n      ")));
    }

    // The sheet is printed as the file holds it, without recalculating.
    void printsTheSheetAsLoaded() {
        files::ProjectState s;
        s.kind = FrameKind::Portal;
        s.setting = 1;
        s.sheet[portal_slots::H] = 4;
        s.sheet[portal_slots::L] = 10;
        s.sheet[portal_slots::HA1] = 123.456;  // no calculation gives this Ha
        QFile f(path(QStringLiteral("odd.mrm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(files::writeProject(s)));
        f.close();
        const QString txt = path(QStringLiteral("odd.txt"));
        const Result r = runProgram({QStringLiteral("report"), f.fileName(), QStringLiteral("-o"), txt});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString text = readText(txt);
        QVERIFY(text.contains(QStringLiteral("門形ラーメン（固定）")));
        QVERIFY(text.contains(QStringLiteral("Ha=-Hd=wl^2/{4h(2+k)}=0×10^2/{4×4×(2+0)}=123.456 kN")));
        QCOMPARE(text.count(QLatin1Char('\f')), 1);  // two pages
    }

    void failuresAndUsage() {
        const QString in = QStringLiteral(HONEGUMI_EXAMPLES "/portal.mrm");
        struct Case {
            QStringList args;
            int code;
        } cases[] = {
            {{"report"}, 2},
            {{"report", in}, 2},
            {{"report", in, "-o"}, 2},
            {{"report", in, "-o", path("a.doc")}, 2},
            {{"report", in, "extra", "-o", path("a.pdf")}, 2},
            {{"report", in, "--bogus", "-o", path("a.pdf")}, 2},
            {{"report", path("none.mrm"), "-o", path("a.pdf")}, 1},
            {{"report", path("none.xyz"), "-o", path("a.txt")}, 1},
            {{"report", in, "-o", path("missing/a.pdf")}, 1},
            {{"report", in, "-o", path("missing/a.txt")}, 1},
        };
        for (const Case& c : cases) {
            const Result r = runProgram(c.args);
            QVERIFY2(r.code == c.code, qPrintable(c.args.join(' ') + " -> " + QString::number(r.code)));
            QVERIFY2(!r.err.trimmed().isEmpty(), qPrintable(c.args.join(' ')));
        }
        QVERIFY(!QFile::exists(path("a.pdf")) && !QFile::exists(path("a.txt")));
        QCOMPARE(runProgram({"report", "--help"}).code, 0);
    }
};

QTEST_GUILESS_MAIN(CliReportTest)
#include "cli_report_qtest.moc"
