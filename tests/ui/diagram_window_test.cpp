// The diagram window "応力図": opened from its menu and its shortcut, not
// modal, following the tab through 計算, tab changes and Open; M, Q and N;
// copy and save. With HONEGUMI_DIAGRAM_PNG set to a folder it also leaves a
// grab of the window for every tab and setting there.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolButton>

#include <vector>

#include "diagram_window.h"
#include "mech_fixture.h"
#include "project.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;

class DiagramWindowTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void menuAndShortcut() {
        WindowUnderTest t;
        QCOMPARE(t.w->findChild<QToolButton*>("ViewButton")->text(), QStringLiteral("表示(&V)"));
        auto* menu = t.w->findChild<QMenu*>("ViewMenu");
        QVERIFY(menu);
        // The diagram window first, then the combination and the member design windows.
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("応力図(&D)"));
        QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("荷重組合せ(&K)..."));
        QCOMPARE(menu->actions()[2]->text(), QStringLiteral("断面検定(&E)..."));
        QVERIFY(!t.w->diagramWindow());
        menu->actions()[0]->trigger();
        DiagramWindow* d = t.w->diagramWindow();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QVERIFY(!d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("応力図"));
        QVERIFY(!d->source());  // nothing calculated yet
        t.trigger("DiagramAction");
        QCOMPARE(t.w->diagramWindow(), d);  // one window
    }

    void followsCalculationTabAndOpen() {
        WindowUnderTest t;
        t.trigger("DiagramAction");
        DiagramWindow* d = t.w->diagramWindow();
        const auto tabs = honegumi::testing::everyTab();
        const auto& portal = tabs[0];
        t.setFields(FrameKind::Portal, portal.fields);
        t.press("Button1");
        QVERIFY(d->source());
        QCOMPARE(d->source()->kind, FrameKind::Portal);
        QCOMPARE(d->source()->tab.cases.size(), size_t(6));
        // Another tab: nothing calculated there yet.
        t.w->setActiveKind(FrameKind::Arch);
        QVERIFY(!d->source());
        t.setFields(FrameKind::Arch, tabs[8].fields);
        t.press("Button1");
        QCOMPARE(d->source()->kind, FrameKind::Arch);
        // Back: the portal's diagrams again.
        t.w->setActiveKind(FrameKind::Portal);
        QCOMPARE(d->source()->kind, FrameKind::Portal);
        // A refused case (its load lies beyond mid-span) and the ticked cases
        // after it, which the core never reached, are drawn from the
        // stiffness solution, each with its note; the tab keeps the error.
        t.w->setActiveKind(FrameKind::Arch);
        t.edit(FrameKind::Arch, "Edit23")->setText(QStringLiteral("7"));
        t.press("Button1");
        QCOMPARE(t.errors.size(), 1);
        QCOMPARE(d->source()->tab.cases.size(), size_t(6));
        QCOMPARE(d->source()->tab.cases.back().number, 6);
        QVERIFY(d->deflections()->check.cases[2].outsideFormulas);
        QVERIFY(d->deflections()->check.cases.back().notComputed);
        QVERIFY(d->source()->tab.error);
        // Open: the file's tab and its computed cases.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.mrm"));
        t.w->setActiveKind(FrameKind::Portal);
        t.saveAnswer = file;
        t.trigger("SaveasAction");
        t.w->setActiveKind(FrameKind::Gable);
        QVERIFY(t.w->openFile(file));
        QCOMPARE(d->source()->kind, FrameKind::Portal);
        QCOMPARE(d->source()->tab.cases.size(), size_t(6));
    }

    void quantitiesCopyAndSave() {
        WindowUnderTest t;
        t.trigger("DiagramAction");
        DiagramWindow* d = t.w->diagramWindow();
        t.setFields(FrameKind::Portal, honegumi::testing::everyTab()[0].fields);
        t.press("Button1");
        QCOMPARE(d->quantity(), report::Quantity::Moment);
        QTest::mouseClick(d->findChild<QToolButton*>("DiagramShear"), Qt::LeftButton);
        QCOMPARE(d->quantity(), report::Quantity::Shear);
        QTest::mouseClick(d->findChild<QToolButton*>("DiagramAxial"), Qt::LeftButton);
        QCOMPARE(d->quantity(), report::Quantity::Axial);
        QTest::mouseClick(d->findChild<QToolButton*>("DiagramMoment"), Qt::LeftButton);
        QApplication::clipboard()->clear();
        QTest::mouseClick(d->findChild<QToolButton*>("DiagramCopy"), Qt::LeftButton);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), d->canvas()->size());
        QTemporaryDir dir;
        for (const char* ext : {"png", "svg", "pdf"}) {
            const QString name = dir.filePath(QStringLiteral("d.") + QString::fromLatin1(ext));
            d->saveFileName = [&](QWidget*, const QString&, const QString&) { return std::optional<QString>(name); };
            QTest::mouseClick(d->findChild<QToolButton*>("DiagramSave"), Qt::LeftButton);
            QVERIFY2(QFileInfo(name).size() > 1000, ext);
        }
        // The drawing scales with the window.
        d->resize(1200, 1000);
        QApplication::processEvents();
        d->canvas()->grab();
        const auto big = d->canvas()->lastLayout().cells;
        d->resize(700, 600);
        QApplication::processEvents();
        d->canvas()->grab();
        const auto small = d->canvas()->lastLayout().cells;
        QCOMPARE(big.size(), size_t(6));
        QCOMPARE(small.size(), size_t(6));
        QVERIFY(big[0].width() > small[0].width() * 1.5);
    }

    // The window's saves go through the program's one safe replace: a
    // read-only file (the superuser's too), a folder or a pipe is refused
    // with the program's texts and stays as it was, and nothing is left
    // beside it.
    void saveRefusesWhatEveryOutputRefuses() {
        WindowUnderTest t;
        t.trigger("DiagramAction");
        DiagramWindow* d = t.w->diagramWindow();
        t.setFields(FrameKind::Portal, honegumi::testing::everyTab()[0].fields);
        t.press("Button1");
        QStringList shown;
        d->errorBox = [&](QWidget*, const QString& text) { shown << text; };
        QTemporaryDir dir;
        for (bool deformed : {false, true}) {
            d->setDeformed(deformed);
            for (const char* ext :
                 deformed ? std::vector<const char*>{"png"} : std::vector<const char*>{"png", "svg", "pdf"}) {
                const QString ro = dir.filePath(QStringLiteral("ro.") + QString::fromLatin1(ext));
                QFile f(ro);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("mine");
                f.close();
                QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
                const QString folder = dir.filePath(QStringLiteral("folder.") + QString::fromLatin1(ext));
                QDir().mkpath(folder);
                for (const QString& name : {ro, folder}) {
                    shown.clear();
                    d->saveFileName = [&](QWidget*, const QString&, const QString&) {
                        return std::optional<QString>(name);
                    };
                    QTest::mouseClick(d->findChild<QToolButton*>("DiagramSave"), Qt::LeftButton);
                    QCOMPARE(shown.size(), 1);
                    const QString want =
                        deformed ? QStringLiteral("'%1' に書き込めません.").arg(name)
                                 : QStringLiteral("ファイル '%1' に書き込めません: %2")
                                       .arg(name, name == ro ? QStringLiteral("ファイルへのアクセスが拒否されました.")
                                                             : QStringLiteral("I/O エラー (21)."));
                    QCOMPARE(shown[0], want);
                }
                QFile back(ro);
                QVERIFY(back.open(QIODevice::ReadOnly));
                QCOMPARE(back.readAll(), QByteArray("mine"));
                QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                QFile::remove(ro);
                QDir(folder).removeRecursively();
            }
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The Young's modulus field shows its whole value, also a seven-digit
    // one, with the toolbar full (a calculated tab fills the combination
    // selector), in the program's font and in the platform's own.
    void youngFieldShowsItsWholeValue_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("program font") << QString();
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
    }
    void youngFieldShowsItsWholeValue() {
        QFETCH(QString, family);
        const QFont programFont = QApplication::font();
        if (!family.isEmpty()) {
            QFont font(family);
            font.setPointSizeF(programFont.pointSizeF());
            QApplication::setFont(font);
        }
        const auto restore = qScopeGuard([&] { QApplication::setFont(programFont); });
        WindowUnderTest t;
        QVERIFY(t.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/gable.yrm")));
        t.w->calculate();
        t.trigger("DiagramAction");
        DiagramWindow* d = t.w->diagramWindow();
        QVERIFY(d);
        QApplication::processEvents();
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("YoungEdit"));
        QVERIFY(edit);
        for (double e : {205000.0, 2050000.0}) {
            d->setYoung(e);
            d->grab();
            // the frame and the line edit's inner margins take about 8 px
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 8;
            QVERIFY2(edit->width() >= needed,
                     qPrintable(
                         QStringLiteral("%1: %2 px wide, %3 needed").arg(edit->text()).arg(edit->width()).arg(needed)));
        }
        d->setYoung(205000.0);
    }

    // At its default size, for every tab and setting: labels inside their
    // cells and apart (the grabs go to HONEGUMI_DIAGRAM_PNG when set).
    void everyTabAtTheDefaultSize() {
        const QString out = qEnvironmentVariable("HONEGUMI_DIAGRAM_PNG");
        if (!out.isEmpty()) QDir().mkpath(out);
        for (const auto& tab : honegumi::testing::everyTab()) {
            WindowUnderTest t;
            t.w->setActiveKind(tab.kind);
            if (RadioGroup* g = t.tab(tab.kind)->settingGroup()) g->setItemIndex(tab.setting);
            t.setFields(tab.kind, tab.fields);
            t.press("Button1");
            QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
            t.trigger("DiagramAction");
            DiagramWindow* d = t.w->diagramWindow();
            QCOMPARE(d->size(), QSize(860, 760));
            for (report::Quantity q : {report::Quantity::Moment, report::Quantity::Shear, report::Quantity::Axial}) {
                d->setQuantity(q);
                const QImage img = d->grab().toImage();
                const auto& l = d->canvas()->lastLayout();
                QCOMPARE(l.cells.size(), size_t(6));
                for (size_t i = 0; i < l.labels.size(); ++i)
                    for (size_t j = i + 1; j < l.labels.size(); ++j) QVERIFY(!l.labels[i].intersects(l.labels[j]));
                QVERIFY(!l.labels.empty());
                if (!out.isEmpty())
                    img.save(QStringLiteral("%1/window_%2_%3.png")
                                 .arg(out, QString::fromUtf8(tab.name).replace(' ', '_'),
                                      QString::fromStdString(report::quantityLetter(q))));
            }
        }
    }
};

QTEST_MAIN(DiagramWindowTest)
#include "diagram_window_test.moc"
