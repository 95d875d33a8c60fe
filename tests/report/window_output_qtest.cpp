// The window's report output to a file, chosen through the chooser seam:
// replaced as the project files are, in both formats.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "numeric.h"
#include "output_dialog.h"
#include "report_command.h"

using namespace honegumi;
using namespace honegumi::report;

namespace {
OutputChoice fileChoice(OutputChoice::FileFormat format, const QString& name) {
    OutputChoice c;
    c.destination = OutputChoice::Destination::File;
    c.format = format;
    c.fileName = name;
    return c;
}

QString errorOf(const QString& name, OutputChoice::FileFormat format) {
    setOutputChooser([=](QWidget*) { return std::optional<OutputChoice>(fileChoice(format, name)); });
    ParameterStore store;
    FrameSheet sheet;
    try {
        runReportCommand(nullptr, store, FrameKind::Arch, sheet, 0);
    } catch (const CommandError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
}  // namespace

class WindowOutputTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setOutputChooser({}); }

    void fileOutputIsReplacedSafely_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("text") << static_cast<int>(OutputChoice::FileFormat::Text);
        QTest::newRow("pdf") << static_cast<int>(OutputChoice::FileFormat::Pdf);
    }
    void fileOutputIsReplacedSafely() {
        QFETCH(int, format);
        const auto f = static_cast<OutputChoice::FileFormat>(format);
        QTemporaryDir dir;
        // A read-only file of the user stays, with the Japanese text.
        const QString ro = dir.filePath(QStringLiteral("ro.out"));
        {
            QFile file(ro);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        QVERIFY(QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(errorOf(ro, f), QStringLiteral("ファイル '") + ro +
                                     QStringLiteral("' に書き込めません: ファイルへのアクセスが拒否されました."));
        QFile check(ro);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("mine"));

        // Through a link: the link stays, the file it names is new.
        const QString real = dir.filePath(QStringLiteral("real.out")), link = dir.filePath(QStringLiteral("link.out"));
        {
            QFile file(real);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        QVERIFY(QFile::link(real, link));
        QCOMPARE(errorOf(link, f), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QFile written(real);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll() != QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({"link.out", "real.out", "ro.out"}));
    }
};

QTEST_MAIN(WindowOutputTest)
#include "window_output_qtest.moc"
