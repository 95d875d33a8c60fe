// The file commands of the window with odd names and damaged files: the
// names Save As completes, and the texts the error box shows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;

namespace {
constexpr FrameKind P = FrameKind::Portal;

// The portal sample with line `lineNo` (1-based) replaced.
QByteArray portalWithLine(int lineNo, const QByteArray& text) {
    QFile f(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/portal.mrm"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    lines[lineNo - 1] = text + '\r';
    return lines.join('\n');
}

void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
}  // namespace

class FileSafetyTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    // Save As completes a typed name by the file layer's rule: a name that
    // is only the extension gets it once more, so that it names a file Open
    // reads, not the hidden ".mrm".
    void saveAsCompletesNamesAsTheFileLayerDoes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("only the extension") << ".mrm"
                                            << ".mrm.mrm";
        QTest::newRow("only the extension, capitals") << ".MRM"
                                                      << ".MRM.mrm";
        QTest::newRow("no extension") << "frame"
                                      << "frame.mrm";
        QTest::newRow("capital extension") << "frame.MRM"
                                           << "frame.MRM";
        QTest::newRow("another kind's") << "frame.yrm"
                                        << "frame.yrm.mrm";
    }
    void saveAsCompletesNamesAsTheFileLayerDoes() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        WindowUnderTest t;
        t.setFields(P, {{"Edit1", "4"}});
        t.saveAnswer = dir.filePath(typed);
        t.trigger("SaveasAction");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        QCOMPARE(t.w->currentFileName(), dir.filePath(written));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        // What was written opens again.
        t.openAnswer = dir.filePath(written);
        t.trigger("OpenAction");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("4"));
    }

    void theErrorBoxShowsTheWholeLineSafely_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("NUL byte") << QByteArray(
                                         "1\0"
                                         "2",
                                         3)
                                  << QStringLiteral("'1\\x002' は浮動小数点数ではありません.");
        QTest::newRow("escape sequence") << QByteArray("\x1b[31m")
                                         << QStringLiteral("'\\x1B[31m' は浮動小数点数ではありません.");
        QTest::newRow("ten million characters")
            << QByteArray(10'000'000, '5') + 'x'
            << QStringLiteral("'") + QString(80, QLatin1Char('5')) + QStringLiteral("…' は浮動小数点数ではありません.");
    }
    void theErrorBoxShowsTheWholeLineSafely() {
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        QTemporaryDir dir;
        WindowUnderTest t;
        write(dir.filePath("bad.mrm"), portalWithLine(11, line));
        t.openAnswer = dir.filePath("bad.mrm");
        t.trigger("OpenAction");
        QCOMPARE(t.errors, QStringList{message});
    }
};

QTEST_MAIN(FileSafetyTest)
#include "file_safety_test.moc"
