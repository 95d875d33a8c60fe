// Open, Save and Save As through the window, with the dialogs answered by
// the test.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "arch_slots.h"
#include "diagram_window.h"
#include "dialog_folder.h"
#include "gable_slots.h"
#include "portal_slots.h"
#include "program_settings.h"
#include "ui_fixture.h"
#include "qt_files.h"

using namespace honegumi;
using honegumi::testing::fileBytes;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;
namespace ar = honegumi::arch_slots;
namespace ga = honegumi::gable_slots;
namespace po = honegumi::portal_slots;

namespace {
constexpr FrameKind P = FrameKind::Portal;
constexpr FrameKind G = FrameKind::Gable;

void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
}  // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void portalSaveThenOpen() {
        QTemporaryDir dir;
        WindowUnderTest t;
        t.setFields(P, {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"}});
        for (const char* b : {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
            t.box(P, b)->setChecked(false);
        t.press("Button1");
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("50"));

        // Save before any name: Save As, whose typed name gets the extension.
        t.saveAnswer = dir.filePath("frame");
        t.trigger("SaveAction");
        QCOMPARE(t.saveDialogs, 1);
        QCOMPARE(t.saveInitialSeen, QStringLiteral("*.mrm"));
        QCOMPARE(t.saveFilterSeen, QStringLiteral("門形ラーメン(*.mrm)"));
        const QString file = dir.filePath("frame.mrm");
        QCOMPARE(t.w->currentFileName(), file);
        const QStringList l = lines(file);
        QCOMPARE(l.size(), 74);  // 73 lines, each ended by CR LF
        QCOMPARE(l[0], QStringLiteral("0"));
        QCOMPARE(l.mid(2, 6), QStringList({"True", "False", "False", "False", "False", "False"}));
        QCOMPARE(l[8 + po::K], QStringLiteral("0.8"));  // the slots from line 8 on
        QCOMPARE(l[8 + po::W1], QStringLiteral("10"));

        // A second Save writes to the same name without asking.
        t.edit(P, "Edit5")->setText("12");
        t.trigger("SaveAction");
        QCOMPARE(t.saveDialogs, 1);
        QCOMPARE(lines(file)[8 + po::W1], QStringLiteral("12"));

        // Change everything, then open the file from another tab.
        t.edit(P, "Edit5")->setText("10");
        t.trigger("SaveAction");
        t.choose(P, "RadioGroup1", 1);
        t.press("Button2");
        t.w->setActiveKind(G);
        t.openAnswer = file;
        t.trigger("OpenAction");
        QCOMPARE(t.openDialogs, 1);
        QVERIFY(t.openFilterSeen.startsWith(QStringLiteral("骨組早見QX(*.mrm,*.yrm,*.arm,*.irm,*.grm)")));
        QVERIFY(t.errors.isEmpty());
        QCOMPARE(t.w->activeKind(), P);
        QCOMPARE(t.group(P, "RadioGroup1")->itemIndex(), 0);
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("4"));
        QCOMPARE(t.edit(P, "Edit5")->text(), QStringLiteral("10"));
        QVERIFY(t.box(P, "CheckBox1")->isChecked() && !t.box(P, "CheckBox3")->isChecked());
        // The portal's worked example (hand calculation, tests/calc/portal_test.cpp).
        QCOMPARE(t.text(P, "Panel2"), QStringLiteral("0.8"));
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("50"));
        QCOMPARE(t.text(P, "Panel7"), QStringLiteral("70.652"));
        QCOMPARE(t.text(P, "Panel9"), QStringLiteral("0"));  // unticked case: its stored 0
        QCOMPARE(t.w->currentFileName(), file);
    }

    void gableSaveThenOpen() {
        QTemporaryDir dir;
        WindowUnderTest t;
        t.w->setActiveKind(G);
        t.choose(G, "RadioGroup5", 1);
        t.choose(G, "RadioGroup3", 1);
        for (const char* b : {"CheckBox7", "CheckBox10"}) t.box(G, b)->setChecked(true);
        t.setFields(G, {{"Edit33", "4"},
                        {"Edit34", "12"},
                        {"Edit35", "30000"},
                        {"Edit36", "20000"},
                        {"Edit37", "1.5"},
                        {"Edit13", "2"},
                        {"Edit17", "2"}});
        t.press("Button1");
        // The fixed gable's half-span load, Va 9.192 (worked example, tests/calc/gable_test.cpp).
        QCOMPARE(t.text(G, "Panel61"), QStringLiteral("9.192"));
        t.saveAnswer = dir.filePath("g.YRM");  // the kind's extension in capitals is kept
        t.trigger("SaveasAction");
        const QString file = dir.filePath("g.YRM");
        QCOMPARE(t.w->currentFileName(), file);
        QCOMPARE(lines(file).mid(0, 8), QStringList({"1", "1", "True", "False", "False", "True", "False", "False"}));

        t.press("Button2");
        QCOMPARE(t.group(G, "RadioGroup5")->itemIndex(), 0);
        t.w->setActiveKind(P);
        QVERIFY(t.w->openFile(file));
        QCOMPARE(t.w->activeKind(), G);
        QCOMPARE(t.group(G, "RadioGroup5")->itemIndex(), 1);
        QCOMPARE(t.group(G, "RadioGroup3")->itemIndex(), 1);
        const bool want[] = {true, false, false, true, false, false};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(t.box(G, kindInfo(G).caseCheckBoxes[static_cast<size_t>(i)])->isChecked(), want[i]);
        QCOMPARE(t.edit(G, "Edit17")->text(), QStringLiteral("2"));
        QCOMPARE(t.edit(G, "Edit37")->text(), QStringLiteral("1.5"));
        QCOMPARE(t.text(G, "Panel116"), QStringLiteral("123.034"));  // N under fixed bases
        QCOMPARE(t.text(G, "Panel61"), QStringLiteral("9.192"));
        QCOMPARE(t.text(G, "Panel67"), QStringLiteral("7.13"));
        QCOMPARE(t.text(G, "Label105"), resultLabel("-Va=Vd=", "kN"));  // relabelled by the loaded setting
        QVERIFY(t.shown(G, "Panel124"));
    }

    void saveNeverWritesAnotherKindsFile() {
        QTemporaryDir dir;
        WindowUnderTest t;
        t.setFields(P, {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}});
        t.saveAnswer = dir.filePath("frame.mrm");
        t.trigger("SaveasAction");
        const QByteArray portal = fileBytes(dir.filePath("frame.mrm"));
        QVERIFY(!portal.isEmpty());

        // On the gable tab the portal name is not the gable's: Save asks.
        t.w->setActiveKind(G);
        t.saveAnswer = dir.filePath("frame.mrm");  // even typed again, it becomes a gable name
        t.trigger("SaveAction");
        QCOMPARE(t.saveDialogs, 2);
        QCOMPARE(t.saveInitialSeen, QStringLiteral("*.yrm"));
        QCOMPARE(t.saveFilterSeen, QStringLiteral("山形ラーメン(*.yrm)"));
        QCOMPARE(fileBytes(dir.filePath("frame.mrm")), portal);
        QVERIFY(QFile::exists(dir.filePath("frame.mrm.yrm")));

        // A cancelled Save As leaves the untitled name; the next Save asks again.
        t.saveAnswer.reset();
        t.trigger("SaveasAction");
        QCOMPARE(t.w->currentFileName(), QStringLiteral("*.yrm"));
        t.trigger("SaveAction");
        QCOMPARE(t.saveDialogs, 4);
    }

    void saveStopsAtABadField() {
        QTemporaryDir dir;
        WindowUnderTest t;
        t.setFields(P, {{"Edit1", "4"}, {"Edit2", "x1"}});
        t.saveAnswer = dir.filePath("bad.mrm");
        t.trigger("SaveasAction");
        QCOMPARE(t.errors, QStringList{"'x1' は浮動小数点数ではありません."});
        QCOMPARE(t.saveDialogs, 0);
        QCOMPARE(t.w->sheet(P)[po::H], 4.0);  // copied before the bad field
        QVERIFY(!QFile::exists(dir.filePath("bad.mrm")));
    }

    void writeFailureGoesToTheErrorBox() {
        QTemporaryDir dir;
        WindowUnderTest t;
        t.saveAnswer = dir.filePath("missing/folder/frame.mrm");
        t.trigger("SaveasAction");
        QCOMPARE(t.errors.size(), 1);
    }

    void failedOpenChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("bad integer line") << "bad.mrm" << QByteArray("x\r\n0\r\n");
        QTest::newRow("too few lines") << "short.yrm" << QByteArray("1\r\n1\r\nTrue\r\n");
        QTest::newRow("unknown extension") << "frame.txt" << QByteArray("0\r\n");
        QTest::newRow("missing file") << "" << QByteArray();
    }
    void failedOpenChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        WindowUnderTest t;
        t.setFields(P, {{"Edit1", "4"}});
        t.saveAnswer = dir.filePath("kept.mrm");
        t.trigger("SaveasAction");
        const QString path = name.isEmpty() ? dir.filePath("nothing.mrm") : dir.filePath(name);
        if (!name.isEmpty()) write(path, content);
        t.openAnswer = path;
        t.trigger("OpenAction");
        QCOMPARE(t.errors.size(), 1);
        if (name == "bad.mrm") QCOMPARE(t.errors[0], QStringLiteral("''x'' は整数ではありません."));
        QCOMPARE(t.w->activeKind(), P);
        QCOMPARE(t.w->currentFileName(), dir.filePath("kept.mrm"));
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("4"));
        QCOMPARE(t.w->sheet(G)[ga::H], 0.0);
    }

    void openFillsTheSheetOfAnEmptyPage() {
        WindowUnderTest t;
        t.openAnswer = QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/arch.arm");
        t.trigger("OpenAction");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        QCOMPARE(t.w->activeKind(), FrameKind::Arch);
        QVERIFY(t.w->sheet(FrameKind::Arch)[ar::H] != 0.0);
        QVERIFY(t.w->sheet(P)[po::H] == 0.0);
    }

    // The dialogs start in the open project's folder; without one, in the
    // folder of the file last chosen in a dialog (also in an earlier run);
    // without that, where the dialog itself starts.
    void dialogsStartInTheProjectFolderElseTheLastOne() {
        report::openSettings()->remove(report::kLastFolderKey);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("第一 フォルダー 🏗") && QDir(dir.path()).mkpath("second"));
        const QString first = QDir::cleanPath(dir.filePath("第一 フォルダー 🏗"));
        const QString second = QDir::cleanPath(dir.filePath("second"));
        {
            WindowUnderTest t;
            t.trigger("OpenAction");  // cancelled
            QCOMPARE(t.openFolderSeen, QString());
            t.edit(P, "Edit1")->setText("6");
            t.saveAnswer = first + "/frame.mrm";
            t.trigger("SaveasAction");
            QCOMPARE(t.saveFolderSeen, QString());
            QCOMPARE(t.w->currentFileName(), first + "/frame.mrm");
            t.trigger("OpenAction");
            QCOMPARE(t.openFolderSeen, first);
            // A file opened from elsewhere moves the start there.
            QFile::copy(first + "/frame.mrm", second + "/copy.mrm");
            t.openAnswer = second + "/copy.mrm";
            t.trigger("OpenAction");
            QCOMPARE(t.w->currentFileName(), second + "/copy.mrm");
            t.saveAnswer = std::nullopt;  // cancelled
            t.trigger("SaveasAction");
            QCOMPARE(t.saveFolderSeen, second);
            // The diagram window's save starts there too.
            t.trigger("DiagramAction");
            QString diagramFolder = "unset";
            t.w->diagramWindow()->saveFileName = [&](QWidget*, const QString& folder, const QString&) {
                diagramFolder = folder;
                return std::optional<QString>();
            };
            t.w->diagramWindow()->saveCommand();
            QCOMPARE(diagramFolder, second);
        }
        {
            // A new window has no project: the last folder chosen in a dialog.
            WindowUnderTest t;
            t.trigger("OpenAction");
            QCOMPARE(t.openFolderSeen, second);
            QCOMPARE(report::inStartFolder("計算書.pdf"), second + "/計算書.pdf");
            QCOMPARE(report::inStartFolder("/tmp/x.pdf"), QStringLiteral("/tmp/x.pdf"));
        }
        {
            // A folder that is gone is not offered.
            QVERIFY(QDir(second).removeRecursively());
            WindowUnderTest t;
            t.trigger("OpenAction");
            QCOMPARE(t.openFolderSeen, QString());
        }
    }

    // The Open dialog as the window shows it: its filter's caption once,
    // without the patterns added again behind it.
    void openDialogShowsTheFilterCaptionOnce() {
        MainWindow w;
        QString shown;
        int items = -1;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(types);
            items = types->count();
            shown = types->itemText(0);
            dialog->reject();
        });
        QVERIFY(!w.hooks().openFileName(&w, QString(), openFilter()));
        QCOMPARE(items, 1);
        QCOMPARE(shown, QStringLiteral("骨組早見QX(*.mrm,*.yrm,*.arm,*.irm,*.grm)"));
    }

    void cancelledOpenDoesNothing() {
        WindowUnderTest t;
        t.trigger("OpenAction");
        QCOMPARE(t.openDialogs, 1);
        QVERIFY(t.errors.isEmpty());
        QVERIFY(t.w->currentFileName().isEmpty());
    }
};

QTEST_MAIN(FilesTest)
#include "files_test.moc"
