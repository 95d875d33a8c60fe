// The arch, irregular portal and lean-to tabs, driven through their controls
// by design name: calculations through fields and panels, the lean-to's shape
// switch, Clear, keyboard order, labels over their panels, sketches and the
// clipboard, and Save then Open of each kind's file.
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "arch_slots.h"
#include "leanto_slots.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;
namespace ar = honegumi::arch_slots;
namespace le = honegumi::leanto_slots;

namespace {
// Short names for the tabs these tests drive. Their enum values also appear as plain numbers: the
// data rows pass 2, 3 and 4 and cast them back to FrameKind, and clicks on tab bar positions 2 and
// 4 expect arch and lean-to. Reordering the enum or the tabs therefore breaks tests that never
// name a constant.
constexpr FrameKind A = FrameKind::Arch;
constexpr FrameKind I = FrameKind::IrregularPortal;
constexpr FrameKind L = FrameKind::LeanTo;

using Texts = std::map<std::string, std::string>;

// Merges two field tables. The first is taken by value, so the shared constants stay untouched,
// and where both hold the same control name the text from b wins.
Texts with(Texts a, const Texts& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

// h 4, l 10 and f 2, with 20000 and 10000 as the two moments of inertia. They give round
// coefficients that can be checked by hand: k = (20000/10000)·(4/10) = 0.8.
const Texts kArchGeometry = {
    {"Edit41", "4"}, {"Edit42", "10"}, {"Edit43", "20000"}, {"Edit44", "10000"}, {"Edit45", "2"}};
// Edit32 is the distance x at which the arch's height is asked for; the remaining fields are the
// loads of the six cases. Keeping loads apart from geometry lets the Clear test fill in the
// geometry alone.
const Texts kArchLoads = {{"Edit32", "2.5"}, {"Edit20", "10"}, {"Edit21", "20"}, {"Edit22", "20"}, {"Edit23", "4"},
                          {"Edit24", "20"},  {"Edit25", "10"}, {"Edit26", "5"},  {"Edit27", "10"}};
// The same frame size as the arch, h 4, l 10 and f 2, but here the right column is taller by f.
// The girder length is s = √(10² + 2²) = 10.198.
const Texts kIrregularGeometry = {
    {"Edit28", "4"}, {"Edit38", "10"}, {"Edit39", "20000"}, {"Edit40", "10000"}, {"Edit46", "2"}};
// Loads for all six irregular portal cases. Case 2 takes two fields, a load of 20 at distance 4;
// the other cases take one field each.
const Texts kIrregularLoads = {{"Edit52", "10"}, {"Edit53", "20"}, {"Edit54", "4"}, {"Edit55", "10"},
                               {"Edit56", "10"}, {"Edit57", "10"}, {"Edit58", "10"}};
// h 4, l 6, Ig 2, Ic 1.
const Texts kLeanToGeometry = {{"Edit47", "4"}, {"Edit48", "6"}, {"Edit49", "2"}, {"Edit50", "1"}};

QColor pixel(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

// The names met when tabbing through a tab from its first control; a radio
// group counts once per item.
QStringList focusChain(const WindowUnderTest& t, FrameKind k, const char* first, int count) {
    // Walks Qt's focus chain rather than sending Tab keys. Only focus policy and ancestry are
    // tested, not visibility, so controls hidden by the lean-to's current shape are listed as
    // well.
    QStringList got;
    QWidget* w = t.control(k, first);
    // A radio group is entered through its first button, because the buttons take the focus. From
    // there each button is one stop in the chain.
    if (auto* g = qobject_cast<RadioGroup*>(w)) w = g->button(0);
    for (int i = 0; i < count; ++i) {
        // Climbs to the nearest ancestor with an object name. A group's buttons are reported under
        // the group's name this way, which is why the expected lists hold each two-item group
        // twice in a row.
        QWidget* named = w;
        while (named && named->objectName().isEmpty()) named = named->parentWidget();
        got << named->objectName();
        // The focus chain runs through the whole window, so labels, the tab bar and the other
        // tabs' controls have to be stepped over before the next stop is counted.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !t.tab(k)->isAncestorOf(w));
    }
    return got;
}

// Records the caption a check box has when it is first painted.
struct FirstPaint : QObject {
    QString caption;
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter sees the paint event before the box handles it, so the text read here is the
        // one about to be drawn. The isNull test keeps the first caption and ignores later paints.
        if (e->type() == QEvent::Paint && caption.isNull()) caption = qobject_cast<QAbstractButton*>(o)->text();
        // Returning false lets the event go on to the box, which paints as usual.
        return false;
    }
};

QStringList fileLines(const QString& path) {
    QFile f(path);
    // A file that can't be opened gives an empty list. The callers compare the number of lines
    // first, so the test stops there and doesn't index into nothing.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString all = QString::fromLatin1(f.readAll());
    QStringList lines = all.split(QStringLiteral("\r\n"));
    // A file ending in a line break splits into one extra empty string: "a\r\nb\r\n" gives three
    // parts. Dropping the last one makes the size equal the number of lines written.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Texts of the result panels that are visible on the tab.
Texts visiblePanels(const WindowUnderTest& t, FrameKind k) {
    Texts out;
    // isVisibleTo asks whether a panel would show if the tab did, so the answer doesn't depend on
    // which tab is in front. Panels hidden by the lean-to's shape are left out, because their
    // texts needn't survive Save and Open.
    for (ResultPanel* p : t.tab(k)->findChildren<ResultPanel*>())
        if (p->isVisibleTo(t.tab(k))) out[p->objectName().toStdString()] = p->text().toStdString();
    return out;
}
}  // namespace

// Lets QTest::addColumn and QFETCH carry a whole field table in a data row. The macro has to stand
// at global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(Texts)

class TabsMoreTest : public QObject {
    Q_OBJECT

    static void expectPanels(const WindowUnderTest& t, FrameKind k, const Texts& panels) {
        // Compares texts, not numbers, so rounding and trailing zeros count too. QVERIFY2 returns
        // from this helper only: after a mismatch the test is marked failed, but the calling test
        // carries on with its next line.
        for (const auto& [panel, text] : panels)
            QVERIFY2(t.text(k, panel.c_str()) == QString::fromStdString(text),
                     qPrintable(QString::fromStdString(panel) + " = '" + t.text(k, panel.c_str()) + "', want " +
                                QString::fromStdString(text)));
    }

private slots:
    HONEGUMI_UI_TEST_INIT()

    // The program starts its window with only the visible tab built; each
    // other tab builds itself when it is first shown or reached, and then
    // looks and works as a tab built at once.
    void tabsBuiltOnDemandAreTheSame() {
        WindowUnderTest eager;
        // The switch belongs to the class, not to one window. The eager window is made before it
        // is turned on, and it is turned off again right after the lazy one is constructed, so
        // that later windows are built in full.
        TabView::setBuildOnDemand(true);
        MainWindow lazy;
        TabView::setBuildOnDemand(false);
        lazy.show();
        QVERIFY(lazy.tab(FrameKind::Portal)->isBuilt());
        for (FrameKind k : {FrameKind::Gable, A, I, L}) QVERIFY(!lazy.tab(k)->isBuilt());
        QCOMPARE(lazy.grab().toImage(), eager.w->grab().toImage());

        // Reached by name: built on the spot.
        QVERIFY(lazy.tab(A)->control(QStringLiteral("Edit41")) != nullptr);
        // The arch tab is still hidden here, so it was the lookup by name that built it and not a
        // change of tab.
        QVERIFY(lazy.tab(A)->isBuilt());
        // Goes from the last tab to the first. Lean-to, irregular portal and gable are built by
        // being activated, the arch was already built by name, and the portal was built at the
        // start, so all three ways are compared with the eager window.
        for (int k = kFrameKindCount - 1; k >= 0; --k) {
            const auto kind = static_cast<FrameKind>(k);
            lazy.setActiveKind(kind);
            eager.w->setActiveKind(kind);
            QVERIFY(lazy.tab(kind)->isBuilt());
            // The count also covers hidden widgets, which a difference between two grabbed
            // pictures would not reveal.
            QCOMPARE(lazy.tab(kind)->findChildren<QWidget*>().size(), eager.tab(kind)->findChildren<QWidget*>().size());
            QVERIFY2(lazy.grab().toImage() == eager.w->grab().toImage(), qPrintable(QString::number(k)));
        }
    }

    // The program's window also leaves the accessible names of its fields
    // and panels until after its first frame: it looks the same without
    // them, and once named every control has the name of a window built at
    // once, on every tab.
    void namesDeferredUntilNamed() {
        WindowUnderTest eager;
        TabView::setBuildOnDemand(true);
        TabView::setNamingDeferred(true);
        MainWindow lazy;
        TabView::setBuildOnDemand(false);
        lazy.show();
        TabView::setNamingDeferred(false);
        TabView* portal = lazy.tab(FrameKind::Portal);
        const auto named = [](const TabView* t) {
            QStringList names;
            for (const QLineEdit* e : t->findChildren<QLineEdit*>())
                names << e->objectName() + '=' + e->accessibleName();
            for (const ResultPanel* p : t->findChildren<ResultPanel*>())
                names << p->objectName() + '=' + p->accessibleName();
            return names;
        };
        for (const QLineEdit* e : portal->findChildren<QLineEdit*>()) QVERIFY(e->accessibleName().isEmpty());
        QCOMPARE(lazy.grab().toImage(), eager.w->grab().toImage());
        portal->nameNow();
        QCOMPARE(named(portal), named(eager.tab(FrameKind::Portal)));
        QVERIFY(named(portal).contains(QStringLiteral("Edit1=h (m)")));
        portal->nameNow();  // a second call changes nothing
        QCOMPARE(named(portal), named(eager.tab(FrameKind::Portal)));
        // Tabs built after the start are named as they are built.
        for (FrameKind k : {FrameKind::Gable, A, I, L}) {
            lazy.setActiveKind(k);
            eager.w->setActiveKind(k);
            QCOMPARE(named(lazy.tab(k)), named(eager.tab(k)));
        }
        // And the portal's names follow its setting as before.
        lazy.setActiveKind(FrameKind::Portal);
        eager.w->setActiveKind(FrameKind::Portal);
        lazy.tab(FrameKind::Portal)->settingGroup()->setItemIndex(1);
        eager.tab(FrameKind::Portal)->settingGroup()->setItemIndex(1);
        QCOMPARE(named(portal), named(eager.tab(FrameKind::Portal)));
    }

    // A tab built on demand counts for the modified mark from the moment it
    // is built: before, it is unmodified; a file opened into it starts
    // unmarked; an edit marks it.
    void tabsBuiltOnDemandTrackTheirInputs() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frame.arm"));
        {
            // The file is written by a window of its own that is gone before the window under test
            // exists, so the values seen later can only come from the file.
            WindowUnderTest saved;
            saved.w->setActiveKind(A);
            saved.edit(A, "Edit20")->setText(QStringLiteral("12"));
            saved.saveAnswer = path;
            saved.w->saveAsCommand();
            QVERIFY(QFile::exists(path));
        }
        TabView::setBuildOnDemand(true);
        WindowUnderTest t;
        TabView::setBuildOnDemand(false);
        QVERIFY(!t.w->tab(A)->isBuilt() && !t.w->tab(L)->isBuilt());
        QVERIFY(!t.w->isModified());
        QCOMPARE(t.w->windowTitle(), QStringLiteral("骨組早見ＱＸ"));
        QVERIFY(t.w->openFile(path));
        // The arch tab was not built before openFile, so loading a file has to build the tab it
        // fills.
        QVERIFY(t.w->tab(A)->isBuilt());
        QCOMPARE(t.edit(A, "Edit20")->text(), QStringLiteral("12"));
        QVERIFY(!t.w->isModified());
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.arm - 骨組早見ＱＸ"));
        t.edit(A, "Edit20")->setText(QStringLiteral("13"));
        QVERIFY(t.w->isModified(A));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.arm* - 骨組早見ＱＸ"));
        // Typing the stored text back removes the mark. Being modified means differing from the
        // opened state, not having been touched: 12 to 13 marks the tab, 13 to 12 unmarks it.
        t.edit(A, "Edit20")->setText(QStringLiteral("12"));
        QVERIFY(!t.w->isModified());
        // Reached by name while hidden: built then, and watched from then on.
        QVERIFY(!t.w->tab(L)->isBuilt());
        t.edit(L, "Edit47")->setText(QStringLiteral("5"));
        QVERIFY(t.w->isModified(L));
        // The arch tab in front equals its file again, so the star in the title comes from the
        // hidden lean-to tab alone.
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.arm* - 骨組早見ＱＸ"));
    }

    // The arch tab's worked example (hand calculations with the tab's closed
    // forms, see tests/calc/arch_test.cpp).
    void archWorkedExample() {
        WindowUnderTest t;
        QTest::mouseClick(t.w->pages()->tabBar(), Qt::LeftButton, {}, t.w->pages()->tabBar()->tabRect(2).center());
        QCOMPARE(t.w->activeKind(), A);
        t.setFields(A, with(kArchGeometry, kArchLoads));
        t.press("Button1");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        expectPanels(t, A,
                     {{"Panel118", "0.8"},
                      {"Panel119", "560"},
                      {"Panel121", "1.5"},
                      // case 1
                      {"Panel88", "50"},
                      {"Panel89", "12.5"},
                      {"Panel90", "-50"},
                      {"Panel91", "50"},
                      // case 2
                      {"Panel92", "10"},
                      {"Panel93", "3.795"},
                      {"Panel94", "-15.179"},
                      {"Panel95", "27.232"},
                      // case 3
                      {"Panel96", "6"},
                      {"Panel97", "12"},
                      {"Panel98", "8"},
                      {"Panel99", "3.634"},
                      {"Panel100", "-14.537"},
                      {"Panel101", "18.194"},
                      {"Panel102", "26.485"},
                      // case 4
                      {"Panel103", "20"},
                      {"Panel104", "6.702"},
                      {"Panel105", "-26.808"},
                      {"Panel106", "26.455"},
                      // case 5
                      {"Panel107", "-12"},
                      {"Panel108", "-35.714"},
                      {"Panel109", "-24.286"},
                      // case 6: Hd in Panel112, Ha in Panel111
                      {"Panel110", "-4"},
                      {"Panel112", "-4"},
                      {"Panel111", "-6"},
                      {"Panel113", "24"},
                      {"Panel114", "-16"},
                      {"Panel122", "-4"}});
        QCOMPARE(t.w->sheet(A)[ar::X], 2.5);

        // Unticked cases keep their panels; an empty x gives y 0.
        t.box(A, "CheckBox13")->setChecked(false);
        t.edit(A, "Edit20")->setText("99");
        t.edit(A, "Edit32")->clear();
        t.press("Button1");
        QCOMPARE(t.text(A, "Panel88"), QStringLiteral("50"));
        QCOMPARE(t.text(A, "Panel121"), QStringLiteral("0"));
        QCOMPARE(t.w->sheet(A)[ar::W1], 0.0);
    }

    // The labels that name the panels' quantities: the crown moment in cases
    // 3 and 4, and Va in cases 5 and 6.
    void archLabels() {
        WindowUnderTest t;
        t.w->setActiveKind(A);
        QCOMPARE(t.text(A, "Label166"), resultLabel("Me =", "kNm"));
        QCOMPARE(t.text(A, "Label168"), resultLabel("Me =", "kNm"));
        QCOMPARE(t.text(A, "Label174"), resultLabel("Va=-Vd=", "kN"));
        QCOMPARE(t.text(A, "Label177"), resultLabel("Va=-Vd=", "kN"));
        QCOMPARE(t.text(A, "Label130"), resultLabel("Mmax =", "kNm"));
        QCOMPARE(t.text(A, "Label148"), resultLabel("ha=-Hd=", "kN"));
        // The gap after 5h is where the formula has a square. With h 4, k 0.8 and f 2 it gives
        // 5·16·4.6 + 8·24 = 368 + 192 = 560, the value in Panel119.
        QCOMPARE(t.text(A, "Label192"), QStringLiteral("β=5h  (2k+3)+4f(5h+2f)="));
        QCOMPARE(t.text(A, "Label189"), QStringLiteral("k =           ="));
        QCOMPARE(t.text(A, "Label197"), inputLabel("x=", "m"));
        QCOMPARE(t.edit(A, "Edit32")->size(), QSize(37, 21));
        // Positions and sizes are pinned to the pixel, because panels lie on top of their labels
        // and a small shift would cover a symbol or a unit.
        QCOMPARE(t.control(A, "Panel121")->geometry(), QRect(68, 434, 39, 18));
        QCOMPARE(t.control(A, "Panel96")->geometry(), QRect(233, 447, 40, 18));
        QCOMPARE(t.control(A, "Edit45")->parentWidget()->objectName(), QStringLiteral("Panel74"));
        QCOMPARE(t.label(A, "Label140")->pos(), QPoint(73, 20));
        const QColor white(Qt::white);
        QCOMPARE(t.label(A, "Label140")->palette().color(QPalette::WindowText), white);
        QCOMPARE(t.label(A, "Label132")->palette().color(QPalette::WindowText), white);
    }

    // The irregular portal tab's worked example (hand calculations, see
    // tests/calc/irregular_test.cpp).
    void irregularWorkedExample() {
        WindowUnderTest t;
        t.w->setActiveKind(I);
        t.setFields(I, with(kIrregularGeometry, kIrregularLoads));
        t.press("Button1");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        expectPanels(t, I,
                     {{"Panel127", "10.198"},
                      {"Panel128", "0.784"},
                      {"Panel129", "1.5"},
                      {"Panel130", "5.069"},
                      {"Panel131", "8.182"},
                      // case 1
                      {"Panel132", "50"},
                      {"Panel133", "9.548"},
                      {"Panel134", "-38.194"},
                      {"Panel135", "-57.29"},
                      {"Panel136", "77.258"},
                      // case 2
                      {"Panel143", "6"},
                      {"Panel137", "12"},
                      {"Panel138", "8"},
                      {"Panel139", "2.713"},
                      {"Panel140", "-10.853"},
                      {"Panel141", "-16.28"},
                      {"Panel142", "34.976"},
                      // case 3
                      {"Panel144", "8"},
                      {"Panel146", "-6.673"},
                      {"Panel145", "-33.327"},
                      {"Panel147", "53.307"},
                      {"Panel148", "-40.039"},
                      // case 4
                      {"Panel149", "18"},
                      {"Panel150", "23.127"},
                      {"Panel151", "36.873"},
                      {"Panel152", "-92.508"},
                      {"Panel153", "41.238"},
                      // case 5
                      {"Panel154", "10"},
                      {"Panel156", "-6.577"},
                      {"Panel155", "-13.423"},
                      {"Panel157", "53.691"},
                      {"Panel158", "-39.463"},
                      // case 6
                      {"Panel159", "4"},
                      {"Panel161", "-3.098"},
                      {"Panel160", "-6.902"},
                      {"Panel162", "27.609"},
                      {"Panel163", "-18.586"}});
        QCOMPARE(t.text(I, "Label231"), QStringLiteral("N =1+n+n +k(1+n )="));
        QCOMPARE(t.text(I, "Label230"), QStringLiteral("β=2(1+k)+n="));
        QCOMPARE(t.text(I, "Label240"), QStringLiteral("n=1+f/h="));
        QCOMPARE(t.text(I, "Label233"), QStringLiteral("Ic  s"));
        QCOMPARE(t.text(I, "Label236"), resultLabel("Mo =", "kNm(x=l/2の場合)"));
        QCOMPARE(t.control(I, "Panel131")->pos(), QPoint(105, 430));
        QCOMPARE(t.control(I, "Panel143")->geometry(), QRect(234, 262, 40, 18));
    }

    // The lean-to tab's worked examples (hand calculations, see
    // tests/calc/leanto_test.cpp).
    void leanToWorkedExamples_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<Texts>("fields");
        QTest::addColumn<Texts>("panels");
        QTest::newRow("片流れ with a rise, every box")
            << 0
            << with(kLeanToGeometry, {{"Edit51", "2"},
                                      {"Edit59", "10"},
                                      {"Edit61", "10"},
                                      {"Edit62", "10"},
                                      {"Edit63", "2"},
                                      {"Edit64", "10"},
                                      {"Edit65", "10"},
                                      {"Edit66", "10"}})
            << Texts{{"Panel164", "6.325"},  {"Panel165", "1.265"},  {"Panel166", "2.265"},   {"Panel167", "34.967"},
                     {"Panel168", "25.033"}, {"Panel169", "4.967"},  {"Panel170", "-19.868"}, {"Panel173", "2.669"},
                     {"Panel172", "35.614"}, {"Panel174", "6.242"},  {"Panel178", "12.517"},  {"Panel179", "4"},
                     {"Panel184", "10.063"}, {"Panel185", "3.885"},  {"Panel186", "0.552"},   {"Panel187", "-20.552"},
                     {"Panel188", "-2.208"}, {"Panel190", "0.89"},   {"Panel189", "3.957"},   {"Panel191", "9.459"},
                     {"Panel196", "1.721"},  {"Panel195", "14.805"}, {"Panel198", "3.333"},   {"Panel199", "0"},
                     {"Panel200", "-10"}};
        // With no rise the mono-pitch frame gives the flat one's results.
        QTest::newRow("片流れ, f 0, uniform load")
            << 0 << with(kLeanToGeometry, {{"Edit51", "0"}, {"Edit59", "10"}})
            << Texts{{"Panel164", "6"}, {"Panel165", "1.333"}, {"Panel166", "2.333"}, {"Panel167", "33.215"}};
        QTest::newRow("フラット, uniform load with x empty")
            << 1 << with(kLeanToGeometry, {{"Edit59", "10"}})
            << Texts{{"Panel165", "1.333"}, {"Panel166", "2.333"}, {"Panel171", "0"}, {"Panel167", "33.215"}};
        QTest::newRow("フラット, x 2, two point loads, load on the column")
            << 1
            << with(kLeanToGeometry,
                    {{"Edit59", "10"}, {"Edit60", "2"}, {"Edit64", "10"}, {"Edit66", "10"}, {"Edit67", "1"}})
            << Texts{{"Panel171", "33.571"}, {"Panel185", "11.429"}, {"Panel186", "8.571"}, {"Panel187", "2.143"},
                     {"Panel188", "-8.573"}, {"Panel197", "3"},      {"Panel198", "0.446"}, {"Panel199", "-6.83"},
                     {"Panel200", "-3.17"},  {"Panel201", "-2.678"}, {"Panel202", "6.83"}};
    }
    void leanToWorkedExamples() {
        QFETCH(int, shape);
        QFETCH(Texts, fields);
        QFETCH(Texts, panels);
        WindowUnderTest t;
        t.w->setActiveKind(L);
        if (shape == 1) t.choose(L, "RadioGroup7", 1);
        t.setFields(L, fields);
        t.press("Button1");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        expectPanels(t, L, panels);
        for (const auto& [panel, text] : panels) QVERIFY2(t.shown(L, panel.c_str()), panel.c_str());
    }

    // The rise is required with "片流れ" and means nothing with "フラット".
    void leanToRiseField() {
        WindowUnderTest t;
        t.w->setActiveKind(L);
        t.setFields(L, kLeanToGeometry);
        t.press("Button1");
        // The whole list is compared: an empty rise leads to exactly one message, although the
        // load fields are empty as well.
        QCOMPARE(t.errors, QStringList{"'' は浮動小数点数ではありません."});
        // Messages pile up in the fixture, so the list is emptied before the next calculation is
        // judged.
        t.errors.clear();
        t.choose(L, "RadioGroup7", 1);
        t.press("Button1");
        QVERIFY(t.errors.isEmpty());
        QCOMPARE(t.text(L, "Panel165"), QStringLiteral("1.333"));
    }

    void leanToShapeSwitch() {
        WindowUnderTest t;
        // The design captions are replaced before the tab is first painted.
        QCOMPARE(t.box(L, "CheckBox28")->text(), QStringLiteral("２点集中荷重"));
        FirstPaint painted;
        t.box(L, "CheckBox28")->installEventFilter(&painted);
        QTest::mouseClick(t.w->pages()->tabBar(), Qt::LeftButton, {}, t.w->pages()->tabBar()->tabRect(4).center());
        t.tab(L)->grab();
        QCOMPARE(painted.caption, QStringLiteral("水平等分布荷重１"));
        QCOMPARE(t.box(L, "CheckBox29")->text(), QStringLiteral("水平等分布荷重２"));
        QCOMPARE(t.box(L, "CheckBox30")->text(), QStringLiteral("水平集中荷重"));
        t.box(L, "CheckBox28")->removeEventFilter(&painted);

        // 片流れ.
        auto monoState = [&] {
            for (const char* c : {"Label226", "Edit51", "Label225", "Label276", "Panel164", "Label314", "Label315",
                                  "Panel189", "Panel190"})
                QVERIFY2(t.shown(L, c), c);
            for (const char* c : {"Label288", "Edit60", "Label286", "Panel171", "Edit67", "Label324", "Label325",
                                  "Panel197", "Label329", "Label330", "Panel201", "Panel202"})
                QVERIFY2(!t.shown(L, c), c);
            QCOMPARE(t.label(L, "Label219")->y(), 36);
            QCOMPARE(t.label(L, "Label224")->y(), 41);
            QCOMPARE(t.text(L, "Label278"), QStringLiteral("Ic  s"));
            QCOMPARE(t.text(L, "Label310"), resultLabel("Va=-Vc=", "kN"));
            QCOMPARE(t.label(L, "Label310")->x(), 461);
            QCOMPARE(t.text(L, "Label311"), resultLabel("Ha =", "kN"));
            QCOMPARE(t.label(L, "Label311")->x(), 480);
            QCOMPARE(t.text(L, "Label312"), resultLabel("Hc =", "kN"));
            QCOMPARE(t.label(L, "Label312")->x(), 481);
            QCOMPARE(t.box(L, "CheckBox28")->text(), QStringLiteral("水平等分布荷重１"));
            QCOMPARE(t.box(L, "CheckBox29")->text(), QStringLiteral("水平等分布荷重２"));
            // Box 4's input label reads P although the load is per metre of height.
            QCOMPARE(t.text(L, "Label306"), inputLabel("P=", "kN"));
        };
        monoState();

        t.setFields(L, with(kLeanToGeometry, {{"Edit51", "2"}, {"Edit59", "10"}, {"Edit64", "10"}}));
        t.press("Button1");
        QCOMPARE(t.text(L, "Panel164"), QStringLiteral("6.325"));
        const FrameSheet sheet = t.w->sheet(L);
        const QImage monoFrame = t.sketch(L, "Image21")->image();
        const QImage monoBox4 = t.sketch(L, "Image33")->image();

        // フラット: every box panel emptied; s, k and m keep their texts.
        t.edit(L, "Edit60")->setText("1.5");
        t.choose(L, "RadioGroup7", 1);
        for (int i = 167; i <= 202; ++i) {
            const QByteArray name = "Panel" + QByteArray::number(i);
            QVERIFY2(t.text(L, name.constData()).isEmpty(), name.constData());
        }
        QCOMPARE(t.text(L, "Panel164"), QStringLiteral("6.325"));
        QVERIFY(!t.shown(L, "Panel164"));
        QCOMPARE(t.text(L, "Panel165"), QStringLiteral("1.265"));
        QCOMPARE(t.text(L, "Panel166"), QStringLiteral("2.265"));
        QVERIFY(t.w->sheet(L).slot == sheet.slot);
        for (const char* c :
             {"Label226", "Edit51", "Label225", "Label276", "Panel164", "Label314", "Label315", "Panel189", "Panel190"})
            QVERIFY2(!t.shown(L, c), c);
        for (const char* c : {"Label288", "Edit60", "Label286", "Panel171", "Edit67", "Label324", "Label325",
                              "Panel197", "Label329", "Label330", "Panel201", "Panel202"})
            QVERIFY2(t.shown(L, c), c);
        QCOMPARE(t.edit(L, "Edit51")->text(), QStringLiteral("2"));  // hidden, text kept
        QCOMPARE(t.label(L, "Label219")->y(), 30);
        QCOMPARE(t.label(L, "Label224")->y(), 30);
        QCOMPARE(t.text(L, "Label278"), QStringLiteral("Ic  l"));
        QCOMPARE(t.text(L, "Label310"), resultLabel("Va =", "kN"));
        QCOMPARE(t.label(L, "Label310")->x(), 481);
        QCOMPARE(t.text(L, "Label311"), resultLabel("Vc =", "kN"));
        QCOMPARE(t.label(L, "Label311")->x(), 482);
        QCOMPARE(t.text(L, "Label312"), resultLabel("Ha =", "kN"));
        QCOMPARE(t.label(L, "Label312")->x(), 480);
        QCOMPARE(t.box(L, "CheckBox28")->text(), QStringLiteral("２点集中荷重"));
        QCOMPARE(t.box(L, "CheckBox29")->text(), QStringLiteral("水平等分布荷重"));
        QCOMPARE(t.box(L, "CheckBox30")->text(), QStringLiteral("水平集中荷重"));
        // Every sketch is redrawn for the new shape.
        QVERIFY(t.sketch(L, "Image21")->image() != monoFrame);
        QVERIFY(t.sketch(L, "Image33")->image() != monoBox4);

        // Choosing the shape already selected runs nothing.
        t.label(L, "Panel167")->setText("kept");
        t.choose(L, "RadioGroup7", 1);
        QCOMPARE(t.text(L, "Panel167"), QStringLiteral("kept"));

        // Leaving the tab and coming back keeps the shape's state and panels.
        t.w->setActiveKind(A);
        t.w->setActiveKind(L);
        QCOMPARE(t.text(L, "Panel167"), QStringLiteral("kept"));
        QCOMPARE(t.box(L, "CheckBox28")->text(), QStringLiteral("２点集中荷重"));
        QVERIFY(t.shown(L, "Edit60") && !t.shown(L, "Edit51"));

        // Back to 片流れ: the hidden s shows its last text again.
        t.choose(L, "RadioGroup7", 0);
        monoState();
        QCOMPARE(t.text(L, "Panel164"), QStringLiteral("6.325"));
        QVERIFY(t.text(L, "Panel167").isEmpty());
        QCOMPARE(t.edit(L, "Edit60")->text(), QStringLiteral("1.5"));
        QCOMPARE(t.sketch(L, "Image21")->image(), monoFrame);
        QCOMPARE(t.sketch(L, "Image33")->image(), monoBox4);

        // Clear from フラット returns to 片流れ through the same relabelling.
        t.choose(L, "RadioGroup7", 1);
        t.press("Button2");
        QCOMPARE(t.group(L, "RadioGroup7")->itemIndex(), 0);
        monoState();
    }

    void clearEmptiesEveryFieldAndPanel_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("setting");
        QTest::newRow("arch") << 2 << 0;
        QTest::newRow("irregular portal") << 3 << 0;
        QTest::newRow("lean-to フラット") << 4 << 1;
    }
    // Clear is tested on one tab while the arch holds results of its own, which shows that it acts
    // only on the tab in front.
    void clearEmptiesEveryFieldAndPanel() {
        QFETCH(int, kind);
        QFETCH(int, setting);
        const auto k = static_cast<FrameKind>(kind);
        WindowUnderTest t;
        t.w->setActiveKind(A);  // another tab with inputs of its own
        t.setFields(A, kArchGeometry);
        t.press("Button1");
        t.w->setActiveKind(k);
        if (RadioGroup* g = t.tab(k)->settingGroup()) g->setItemIndex(setting);
        // findChildren also returns the hidden fields and panels, so these have to be filled and
        // emptied as well.
        for (QLineEdit* e : t.tab(k)->findChildren<QLineEdit*>()) e->setText("1");
        for (ResultPanel* p : t.tab(k)->findChildren<ResultPanel*>()) p->setText("1");
        // Item 1 unticks all six boxes and item 0 ticks them, so Clear has visible work to do when
        // it restores the group and the boxes.
        t.tab(k)->tickAllGroup()->setItemIndex(1);
        QCOMPARE(t.tab(k)->ticked(), (std::array<bool, 6>{}));
        const FrameSheet sheet = t.w->sheet(k);

        t.press("Button2");
        for (QLineEdit* e : t.tab(k)->findChildren<QLineEdit*>())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        for (ResultPanel* p : t.tab(k)->findChildren<ResultPanel*>())
            QVERIFY2(p->text().isEmpty(), qPrintable(p->objectName()));
        QCOMPARE(t.tab(k)->tickAllGroup()->itemIndex(), 0);
        QCOMPARE(t.tab(k)->ticked(), (std::array<bool, 6>{true, true, true, true, true, true}));
        if (RadioGroup* g = t.tab(k)->settingGroup()) QCOMPARE(g->itemIndex(), 0);
        // Clear empties what is displayed but not the numbers in the sheet. The arch row makes
        // this count, as its sheet holds real results from the calculation above.
        QVERIFY(t.w->sheet(k).slot == sheet.slot);
        // In the arch row the arch is the cleared tab itself, so its 0.8 is gone and the check
        // applies to the other rows only.
        if (k != A) QCOMPARE(t.text(A, "Panel118"), QStringLiteral("0.8"));
    }

    void tickAllActsOnTheTabsOwnBoxes() {
        WindowUnderTest t;
        const struct {
            FrameKind kind;
            const char* group;
            const char* first;
        } tabs[] = {
            {A, "RadioGroup4", "CheckBox13"}, {I, "RadioGroup6", "CheckBox19"}, {L, "RadioGroup8", "CheckBox25"}};
        for (const auto& tab : tabs) {
            t.w->setActiveKind(tab.kind);
            t.choose(tab.kind, tab.group, 1);
            QCOMPARE(t.tab(tab.kind)->ticked(), (std::array<bool, 6>{}));
            t.box(tab.kind, tab.first)->setChecked(true);
            t.choose(tab.kind, tab.group, 0);
            QCOMPARE(t.tab(tab.kind)->ticked(), (std::array<bool, 6>{true, true, true, true, true, true}));
        }
        // The other tabs' boxes were not touched.
        QVERIFY(t.box(FrameKind::Portal, "CheckBox1")->isChecked());
    }

    void keyboardOrder() {
        WindowUnderTest t;
        const QStringList arch = {"Edit41",      "Edit42",     "Edit43",     "Edit44", "Edit45",     "RadioGroup4",
                                  "RadioGroup4", "CheckBox13", "Edit20",     "Edit21", "CheckBox14", "CheckBox15",
                                  "Edit22",      "Edit23",     "CheckBox16", "Edit24", "Edit25",     "CheckBox17",
                                  "Edit26",      "CheckBox18", "Edit32",     "Edit27"};
        t.w->setActiveKind(A);
        QCOMPARE(focusChain(t, A, "Edit41", arch.size()), arch);
        const QStringList irregular = {"Edit28",      "Edit38",      "Edit39",     "Edit40", "Edit46",
                                       "RadioGroup6", "RadioGroup6", "CheckBox19", "Edit52", "Edit53",
                                       "CheckBox20",  "Edit54",      "CheckBox21", "Edit55", "CheckBox22",
                                       "Edit56",      "CheckBox23",  "Edit57",     "Edit58", "CheckBox24"};
        t.w->setActiveKind(I);
        QCOMPARE(focusChain(t, I, "Edit28", irregular.size()), irregular);
        const QStringList leanTo = {"RadioGroup7", "RadioGroup7", "RadioGroup8", "RadioGroup8", "Edit47", "Edit48",
                                    "Edit49",      "Edit50",      "Edit51",      "CheckBox25",  "Edit59", "Edit60",
                                    "CheckBox26",  "Edit61",      "CheckBox27",  "Edit62",      "Edit63", "CheckBox28",
                                    "Edit64",      "Edit65",      "CheckBox29",  "CheckBox30",  "Edit66", "Edit67"};
        t.w->setActiveKind(L);
        QCOMPARE(focusChain(t, L, "RadioGroup7", leanTo.size()), leanTo);
    }

    // Every label with a blank run has its panel or field over that run, so
    // that neither the symbol nor the unit is hidden.
    void panelsLieOverTheBlankRuns_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("setting");
        QTest::newRow("arch") << 2 << 0;
        QTest::newRow("irregular portal") << 3 << 0;
        QTest::newRow("lean-to 片流れ") << 4 << 0;
        QTest::newRow("lean-to フラット") << 4 << 1;
    }
    void panelsLieOverTheBlankRuns() {
        QFETCH(int, kind);
        QFETCH(int, setting);
        WindowUnderTest t;
        const auto k = static_cast<FrameKind>(kind);
        t.w->setActiveKind(k);
        if (RadioGroup* g = t.tab(k)->settingGroup()) g->setItemIndex(setting);
        int checked = 0;
        const QStringList problems = blankRunProblems(t, k, &checked);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Guards against passing without checking anything: if no blank runs were recognised, the
        // list of problems would be empty too.
        QVERIFY(checked > 25);
    }

    void sketchesGoToTheClipboard() {
        WindowUnderTest t;
        // The same sketch is tried both ways: with true as the last argument the copy has to
        // happen, with false it must not.
        auto copied = [&](FrameKind k, const char* image, bool twice) { return t.copiesSketch(k, image, twice); };
        const struct {
            FrameKind kind;
            const char* geometry;
            std::vector<const char*> loads;
        } tabs[] = {
            {A, "Image26", {"Image14", "Image15", "Image16", "Image17", "Image18", "Image19"}},
            {I, "Image20", {"Image22", "Image23", "Image25", "Image27", "Image28", "Image29"}},
            {L, "Image21", {"Image30", "Image31", "Image32", "Image33", "Image34", "Image35"}},
        };
        for (const auto& tab : tabs) {
            t.w->setActiveKind(tab.kind);
            for (const char* image : tab.loads) {
                QVERIFY2(copied(tab.kind, image, true), image);
                QVERIFY2(!copied(tab.kind, image, false), image);
                QVERIFY(t.sketch(tab.kind, image)->cursor().shape() == Qt::PointingHandCursor);
            }
            // The geometry sketch is not offered for copying, so even the call that copies a load
            // sketch must leave it out.
            QVERIFY2(!copied(tab.kind, tab.geometry, true), tab.geometry);
        }
        // After a shape change the picture of the new shape is copied.
        const QImage mono = t.sketch(L, "Image35")->image();
        t.choose(L, "RadioGroup7", 1);
        QVERIFY(copied(L, "Image35", true));
        // QImage treats pictures of different formats as unequal. Converting first makes sure that
        // a difference found here lies in the pixels and not just in the format the clipboard
        // hands back.
        QVERIFY(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) != mono);
    }

    void sketchesFollowTheirCoordinates() {
        WindowUnderTest t;
        const QColor face = colourOf(kBtnFace), blue = colourOf(kFrameBlue), black(Qt::black);

        t.w->setActiveKind(A);
        const QImage arch = t.sketch(A, "Image26")->image();
        QCOMPARE(arch.size(), QSize(180, 160));
        QCOMPARE(pixel(arch, 0, 0), blue);
        QCOMPARE(pixel(arch, 20, 100), face);   // left column
        QCOMPARE(pixel(arch, 120, 100), face);  // right column
        QCOMPARE(pixel(arch, 70, 60), blue);    // the chord is erased
        QCOMPARE(pixel(arch, 70, 80), blue);    // and so is the lower half of the ellipse
        QCOMPARE(pixel(arch, 40, 45), face);    // ordinate marker
        QCOMPARE(pixel(arch, 140, 59), face);   // dimension line between rise and height
        const QImage a4 = t.sketch(A, "Image17")->image();
        QCOMPARE(a4.size(), QSize(100, 85));
        QCOMPARE(pixel(a4, 38, 5), black);   // arrow shaft
        QCOMPARE(pixel(a4, 50, 40), black);  // dimension between the loads
        QCOMPARE(pixel(a4, 38, 40), black);  // black dot
        QCOMPARE(pixel(a4, 50, 45), face);   // the arch's lower half is erased
        QCOMPARE(pixel(a4, 15, 60), black);  // column
        QCOMPARE(pixel(a4, 15, 79), face);   // inside the pin
        QCOMPARE(pixel(a4, 15, 77), black);
        const QImage a5 = t.sketch(A, "Image18")->image();
        QCOMPARE(pixel(a5, 5, 35), black);
        QCOMPARE(pixel(a5, 5, 25), face);

        t.w->setActiveKind(I);
        const QImage irregular = t.sketch(I, "Image20")->image();
        QCOMPARE(pixel(irregular, 70, 40), face);  // rising girder
        QCOMPARE(pixel(irregular, 70, 60), blue);
        QCOMPARE(pixel(irregular, 120, 90), face);  // taller right column
        QCOMPARE(pixel(irregular, 140, 50), face);  // dimension between rise and height
        const QImage i4 = t.sketch(I, "Image27")->image();
        QCOMPARE(pixel(i4, 95, 15), black);  // arrows onto the right column
        QCOMPARE(pixel(i4, 5, 15), face);
        const QImage i2 = t.sketch(I, "Image23")->image();
        QCOMPARE(pixel(i2, 38, 12), black);  // the load's shaft
        QCOMPARE(pixel(i2, 38, 42), black);  // black dot
        QCOMPARE(pixel(i2, 60, 42), black);  // dimension line

        t.w->setActiveKind(L);
        const QImage mono = t.sketch(L, "Image21")->image();
        QCOMPARE(pixel(mono, 100, 34), face);  // girder rising to c
        QCOMPARE(pixel(mono, 100, 40), blue);
        QCOMPARE(pixel(mono, 20, 45), blue);
        QCOMPARE(pixel(mono, 155, 40), face);  // dimension of the rise
        QCOMPARE(pixel(t.sketch(L, "Image33")->image(), 5, 15), black);
        QCOMPARE(pixel(t.sketch(L, "Image33")->image(), 38, 5), face);
        QCOMPARE(pixel(t.sketch(L, "Image35")->image(), 45, 30), face);
        QCOMPARE(pixel(t.sketch(L, "Image31")->image(), 50, 20), black);
        t.choose(L, "RadioGroup7", 1);
        const QImage flat = t.sketch(L, "Image21")->image();
        QCOMPARE(pixel(flat, 100, 40), face);  // level girder
        QCOMPARE(pixel(flat, 20, 45), face);
        QCOMPARE(pixel(flat, 155, 30), blue);  // no rise
        QCOMPARE(pixel(t.sketch(L, "Image33")->image(), 5, 15), face);
        QCOMPARE(pixel(t.sketch(L, "Image33")->image(), 38, 5), black);
        QCOMPARE(pixel(t.sketch(L, "Image35")->image(), 45, 30), black);
        QCOMPARE(pixel(t.sketch(L, "Image35")->image(), 5, 50), black);
        QCOMPARE(pixel(t.sketch(L, "Image31")->image(), 50, 20), face);  // the load now ends at y 15

        // Showing the tab again draws the same pictures.
        t.w->setActiveKind(A);
        t.w->setActiveKind(L);
        QCOMPARE(t.sketch(L, "Image21")->image(), flat);
        t.w->setActiveKind(A);
        QCOMPARE(t.sketch(A, "Image26")->image(), arch);
    }

    void archSaveAndOpen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("arch.arm");
        Texts panels;
        {
            WindowUnderTest t;
            t.w->setActiveKind(A);
            t.setFields(A, with(kArchGeometry, kArchLoads));
            t.box(A, "CheckBox15")->setChecked(false);
            t.press("Button1");
            panels = visiblePanels(t, A);
            t.saveAnswer = dir.filePath("arch");  // the kind's extension is added
            t.trigger("SaveasAction");
            QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
            QCOMPARE(t.saveFilterSeen, saveFilter(A));
            QCOMPARE(t.saveInitialSeen, QStringLiteral("*.arm"));
        }
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.size(), 72);
        QCOMPARE(lines.mid(0, 7), QStringList({"0", "True", "True", "False", "True", "True", "True"}));
        QCOMPARE(lines[7 + ar::H], QStringLiteral("4"));  // the slots from line 7 on
        QCOMPARE(lines[7 + ar::X], QStringLiteral("2.5"));
        QCOMPARE(lines[7 + ar::P4], QStringLiteral("20"));

        WindowUnderTest t;
        t.openAnswer = path;
        t.trigger("OpenAction");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        QCOMPARE(t.w->activeKind(), A);
        QCOMPARE(t.tab(A)->ticked(), (std::array<bool, 6>{true, true, false, true, true, true}));
        for (const auto& [field, text] : with(kArchGeometry, kArchLoads))
            QCOMPARE(t.edit(A, field.c_str())->text(), QString::fromStdString(text));
        // Case 3 was not calculated: its panels, empty before, show the stored 0.
        for (int i = 96; i <= 102; ++i) {
            std::string& text = panels["Panel" + std::to_string(i)];
            QVERIFY(text.empty());
            text = "0";
        }
        QCOMPARE(visiblePanels(t, A), panels);
        QCOMPARE(t.w->currentFileName(), QFileInfo(path).absoluteFilePath());
    }

    void irregularSaveAndOpen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("frame.irm");
        Texts panels;
        {
            WindowUnderTest t;
            t.w->setActiveKind(I);
            t.setFields(I, with(kIrregularGeometry, kIrregularLoads));
            t.press("Button1");
            panels = visiblePanels(t, I);
            // The boxes are unticked after the calculation, so the file holds results for cases
            // that are marked as off. Opening it has to show these results all the same.
            t.choose(I, "RadioGroup6", 1);  // unticks all; results stay
            t.saveAnswer = path;
            t.trigger("SaveasAction");
            QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        }
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.size(), 72);
        QCOMPARE(lines.mid(0, 7), QStringList({"1", "False", "False", "False", "False", "False", "False"}));
        QCOMPARE(lines[7 + 5], QStringLiteral("10.198"));  // slot 5, s

        // Opened from another tab with other inputs on this one.
        WindowUnderTest t;
        t.w->setActiveKind(I);
        // A value that differs from the file's 10, to show that opening replaces the tab's own
        // input.
        t.edit(I, "Edit52")->setText("7");
        t.w->setActiveKind(L);
        t.openAnswer = path;
        t.trigger("OpenAction");
        QCOMPARE(t.w->activeKind(), I);
        QCOMPARE(t.group(I, "RadioGroup6")->itemIndex(), 1);
        QCOMPARE(t.tab(I)->ticked(), (std::array<bool, 6>{}));
        QCOMPARE(t.edit(I, "Edit52")->text(), QStringLiteral("10"));
        QCOMPARE(t.edit(I, "Edit46")->text(), QStringLiteral("2"));
        QCOMPARE(visiblePanels(t, I), panels);
    }

    void leanToSaveAndOpen_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<Texts>("fields");
        QTest::addColumn<QString>("slot4");
        QTest::newRow("フラット: slot 4 from Edit60") << 1
                                                      << with(kLeanToGeometry, {{"Edit51", "9"},
                                                                                {"Edit59", "10"},
                                                                                {"Edit60", "2"},
                                                                                {"Edit64", "10"},
                                                                                {"Edit66", "10"},
                                                                                {"Edit67", "1"}})
                                                      << "2";
        QTest::newRow("片流れ: slot 4 from Edit51")
            << 0
            << with(kLeanToGeometry,
                    {{"Edit51", "2"}, {"Edit60", "9"}, {"Edit59", "10"}, {"Edit64", "10"}, {"Edit65", "10"}})
            << "2";
    }
    void leanToSaveAndOpen() {
        QFETCH(int, shape);
        QFETCH(Texts, fields);
        QFETCH(QString, slot4);
        QTemporaryDir dir;
        const QString path = dir.filePath("leanto.grm");
        Texts panels;
        {
            WindowUnderTest t;
            t.w->setActiveKind(L);
            t.group(L, "RadioGroup7")->setItemIndex(shape);
            t.setFields(L, fields);
            t.press("Button1");
            QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
            panels = visiblePanels(t, L);
            t.saveAnswer = path;
            t.trigger("SaveasAction");
            QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        }
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.size(), 73);
        QCOMPARE(lines[0], QString::number(shape));
        QCOMPARE(lines[1], QStringLiteral("0"));
        QCOMPARE(lines[8 + le::F], slot4);  // the slots from line 8 on; F and X share one

        // Opened into a tab on the other shape, with results in its panels:
        // the shape change relabels the tab and empties the boxes before the
        // loaded values are shown.
        WindowUnderTest t;
        t.w->setActiveKind(L);
        t.group(L, "RadioGroup7")->setItemIndex(1 - shape);
        for (ResultPanel* p : t.tab(L)->findChildren<ResultPanel*>()) p->setText("old");
        t.edit(L, "Edit51")->clear();
        t.edit(L, "Edit60")->clear();
        t.w->setActiveKind(A);
        t.openAnswer = path;
        t.trigger("OpenAction");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        QCOMPARE(t.w->activeKind(), L);
        QCOMPARE(t.group(L, "RadioGroup7")->itemIndex(), shape);
        QCOMPARE(t.box(L, "CheckBox28")->text(),
                 shape == 1 ? QStringLiteral("２点集中荷重") : QStringLiteral("水平等分布荷重１"));
        QCOMPARE(t.edit(L, shape == 1 ? "Edit60" : "Edit51")->text(), slot4);
        QVERIFY(t.edit(L, shape == 1 ? "Edit51" : "Edit60")->text().isEmpty());
        QCOMPARE(visiblePanels(t, L), panels);
        QCOMPARE(t.w->sheet(L)[le::F], slot4.toDouble());
    }
};

// Generates a main() that creates the QApplication the widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TabsMoreTest)
#include "tabs_more_test.moc"
