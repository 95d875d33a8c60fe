// Where the report's windows open and where their keyboard focus starts.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <functional>

#include "output_dialog.h"
#include "program_settings.h"
#include "preview_dialog.h"
#include "window_placement.h"

using namespace honegumi::report;

Q_DECLARE_METATYPE(OutputChoice::Destination)

namespace {
// Runs `step` on the dialog once it is up, then closes it with OK or Cancel.
void onDialog(const std::function<void(QDialog&)>& step, bool accept) {
    QTimer::singleShot(0, [step, accept] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        step(*d);
        accept ? d->accept() : d->reject();
    });
}
}  // namespace

class WindowDetailsTest : public QObject {
    Q_OBJECT
private slots:
    // Each test program keeps its settings in a scratch folder of its own.
    void initTestCase() { openSettings()->clear(); }

    // The options of the last report come back with the next: 応力図を印刷,
    // 荷重組合せを印刷, the destination, the copies, the format; not the file
    // name, and nothing from a cancelled dialog.
    void reportOptionsAreRemembered() {
        const OutputChoice fresh = rememberedChoice();
        QCOMPARE(fresh.diagrams, false);
        QCOMPARE(fresh.printCombinations, false);
        QCOMPARE(fresh.destination, OutputChoice::Destination::Preview);
        QCOMPARE(fresh.copies, 1);
        onDialog(
            [](QDialog& d) {
                QCOMPARE(d.findChild<QCheckBox*>("DiagramsCheckBox")->isChecked(), false);
                d.findChild<QCheckBox*>("DiagramsCheckBox")->setChecked(true);
                d.findChild<QCheckBox*>("PrintCombinations")->setChecked(true);
                auto* od = static_cast<OutputOptionsDialog*>(&d);
                OutputChoice c = od->choice();
                c.destination = OutputChoice::Destination::File;
                c.format = OutputChoice::FileFormat::Text;
                c.copies = 3;
                c.fileName = QStringLiteral("/tmp/report.txt");
                od->setChoice(c);
            },
            true);
        const std::optional<OutputChoice> first = chooseOutput(nullptr);
        QVERIFY(first);
        QVERIFY(first->diagrams && first->printCombinations);
        // A cancelled dialog keeps nothing.
        onDialog([](QDialog& d) { d.findChild<QCheckBox*>("DiagramsCheckBox")->setChecked(false); }, false);
        QVERIFY(!chooseOutput(nullptr));
        bool seen = false;
        onDialog(
            [&seen](QDialog& d) {
                const OutputChoice c = static_cast<OutputOptionsDialog&>(d).choice();
                QVERIFY(c.diagrams);
                QVERIFY(c.printCombinations);
                QCOMPARE(c.destination, OutputChoice::Destination::File);
                QCOMPARE(c.format, OutputChoice::FileFormat::Text);
                QCOMPARE(c.copies, 3);
                QCOMPARE(c.fileName, QString());
                seen = true;
            },
            false);
        QVERIFY(!chooseOutput(nullptr));
        QVERIFY(seen);
        // Settings that are no choice give the defaults.
        openSettings()->setValue("report/destination", 9);
        openSettings()->setValue("report/copies", "x");
        QCOMPARE(rememberedChoice().destination, OutputChoice::Destination::Preview);
        QCOMPARE(rememberedChoice().copies, 1);
        QCOMPARE(rememberedChoice().diagrams, true);
        openSettings()->clear();
    }

    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("around");
        QTest::addColumn<QRect>("expected");
        // The frame allowance is 8 on the sides and below, 32 above.
        QTest::newRow("1024 x 768, centred on the screen")
            << QRect(0, 0, 1024, 768) << QRect() << QRect(62, 32, 900, 728);
        QTest::newRow("task bar below, opener at the left")
            << QRect(0, 0, 1024, 728) << QRect(0, 0, 300, 200) << QRect(8, 32, 900, 688);
        QTest::newRow("large screen: the full size, centred on the opener")
            << QRect(0, 0, 1920, 1200) << QRect(600, 100, 716, 690) << QRect(508, 32, 900, 1000);
        QTest::newRow("second screen to the right, opener near its bottom edge")
            << QRect(1920, 0, 1280, 1024) << QRect(2800, 900, 400, 300) << QRect(2292, 32, 900, 984);
        QTest::newRow("screen above the primary one")
            << QRect(0, -1080, 1920, 1080) << QRect() << QRect(510, -1028, 900, 1000);
    }
    void placement() {
        QFETCH(QRect, available);
        QFETCH(QRect, around);
        QFETCH(QRect, expected);
        const QRect got = placedWithin(QSize(900, 1000), available, around);
        QCOMPARE(got, expected);
        QVERIFY(available.contains(got.marginsAdded(kFrameAllowance)));
    }

    void previewOpensWithinTheScreen() {
        PreviewDialog d({});
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.contains(d.geometry().marginsAdded(kFrameAllowance)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())));
        QVERIFY(d.width() <= 900 && d.height() <= 1000);
    }

    void previewErrorsCarryTheProgramsTitle() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here: printing from the preview raises no error");
        PreviewDialog d({});
        QAction* print = nullptr;
        for (QAction* a : d.findChildren<QAction*>())
            if (a->text() == QStringLiteral("印刷(&P)...")) print = a;
        QVERIFY(print);
        QString title, text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            box->close();
        });
        print->trigger();
        QCOMPARE(text, QStringLiteral("プリンターがインストールされていません."));
        QCOMPARE(title, QStringLiteral("骨組早見ＱＸ"));
    }

    void outputFocusOnTheChosenItem_data() {
        QTest::addColumn<OutputChoice::Destination>("destination");
        QTest::newRow("preview") << OutputChoice::Destination::Preview;
        QTest::newRow("printer") << OutputChoice::Destination::Printer;
        QTest::newRow("file") << OutputChoice::Destination::File;
    }
    void outputFocusOnTheChosenItem() {
        QFETCH(OutputChoice::Destination, destination);
        OutputOptionsDialog d;
        OutputChoice c;
        c.destination = destination;
        c.fileName = QStringLiteral("out.pdf");
        d.setChoice(c);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QVERIFY(focused->isChecked());
        // Space on the focused item keeps the choice.
        QTest::keyClick(focused, Qt::Key_Space);
        QCOMPARE(d.choice().destination, destination);
    }
};

QTEST_MAIN(WindowDetailsTest)
#include "window_details_qtest.moc"
