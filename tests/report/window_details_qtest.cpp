// Where the report's windows open and where their keyboard focus starts.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "output_dialog.h"
#include "preview_dialog.h"
#include "window_placement.h"

using namespace honegumi::report;

Q_DECLARE_METATYPE(OutputChoice::Destination)

class WindowDetailsTest : public QObject {
    Q_OBJECT
private slots:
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
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())));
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
