// The main window and the portal and gable tabs, driven through their
// controls by design name.
#include <QClipboard>
#include <QFontMetricsF>
#include <QMenu>
#include <QOperatingSystemVersion>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QToolButton>

#include "numeric.h"
#include "gable_slots.h"
#include "portal_slots.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;
namespace ga = honegumi::gable_slots;
namespace po = honegumi::portal_slots;

namespace {
// The test tables store a frame kind as a plain int, 0 or 1, and the tests cast it back to
// FrameKind, so FrameKind needs no column type of its own.
constexpr FrameKind P = FrameKind::Portal;
constexpr FrameKind G = FrameKind::Gable;

using Texts = std::map<std::string, std::string>;

// Control names are the keys, and the texts are what a user would type. These four give the
// stiffness ratio in Panel2: (20000 / 10000) x (4 / 10) = 0.8.
const Texts kPortalGeometry = {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}};
// Half the span is 6 and the rise 1.5, so the rafter length in Panel117 is sqrt(36 + 2.25) =
// 6.185, and Panel115 is (30000 / 20000) x 4 / 6.185 = 0.97.
const Texts kGableGeometry = {
    {"Edit33", "4"}, {"Edit34", "12"}, {"Edit35", "30000"}, {"Edit36", "20000"}, {"Edit37", "1.5"}};

// The first map is taken by value, so the shared geometry constants stay unchanged. Where both
// maps have a key, the second wins: the "zero Ic" row swaps Edit4 "10000" for "0" this way.
Texts with(Texts a, const Texts& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

// Separators become "-", so one list comparison covers the captions, their order and the grouping
// of a menu.
QStringList menuTexts(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// For a point outside the image pixelColor gives an invalid colour, which differs from every
// expected one, so a sketch of the wrong size fails the comparison.
QColor pixel(const QImage& img, int x, int y) { return img.pixelColor(x, y); }
}  // namespace

// Lets the _data functions use Texts as a column type. The macro has to stand at global scope,
// hence outside the unnamed namespace, and the alias hides the comma of the map type, which the
// preprocessor would take for a second argument.
Q_DECLARE_METATYPE(Texts)

class TabsTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void windowFrame() {
        WindowUnderTest t;
        QCOMPARE(t.w->windowTitle(), QStringLiteral("骨組早見ＱＸ"));
        QTabWidget* pages = t.w->pages();
        QCOMPARE(pages->count(), 5);
        const QStringList captions = {"門　形", "山　形", "アーチ形", "異形門形", "下屋式"};
        for (int i = 0; i < 5; ++i) QCOMPARE(pages->tabText(i), captions[i]);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(t.w->findChild<QToolButton*>("ToolButton1")->text(), QStringLiteral("ファイル(&F)"));
        QCOMPARE(t.w->findChild<QToolButton*>("ToolButton2")->text(), QStringLiteral("ヘルプ(&H)"));
        QCOMPARE(menuTexts(t.w->findChild<QMenu*>("PopupMenu1")),
                 QStringList({"新規作成(&N)", "-", "開く(&O)", "最近使ったファイル(&F)", "-", "上書き保存(&S)",
                              "名前を付けて保存(&A)", "-", "レポート(&R)", "-", "終了(&X)"}));
        QCOMPARE(menuTexts(t.w->findChild<QMenu*>("PopupMenu2")), QStringList({"Help(&H)", "-", "バージョン情報(&A)"}));
        QCOMPARE(t.w->findChild<QAction*>("NewAction")->text(), QStringLiteral("新規作成&N"));
        // Shortcuts only where the desktop's habits put them (desktop_test.cpp).
        const QStringList withKeys = {"NewAction1", "OpenAction", "SaveAction",    "SaveasAction", "RpAction",
                                      "HelpAction", "CalcAction", "DiagramAction", "ExitAction"};
        for (QAction* a : t.w->findChildren<QAction*>())
            QCOMPARE(a->shortcut().isEmpty(), !withKeys.contains(a->objectName()));
        QCOMPARE(t.w->findChild<QPushButton*>("Button1")->text(), QStringLiteral("計算"));
        QCOMPARE(t.w->findChild<QPushButton*>("Button2")->text(), QStringLiteral("クリア"));
#ifdef Q_OS_WIN
        // On Windows the outer size is the one of the Windows version.
        const auto v = QOperatingSystemVersion::current();
        const auto outer = startupOuterSize(v.majorVersion(), v.minorVersion());
        const QSize frame = t.w->frameGeometry().size() - t.w->geometry().size();
        QCOMPARE(t.w->size(), outer ? *outer - frame : QSize(716, 656));
#else
        QCOMPARE(t.w->size(), QSize(716, 656));
#endif
    }

    // The window's fixed sizes by Windows version (major, minor), as the
    // window's layout defines them: given values, not computed ones.
    void startupSizes() {
        QCOMPARE(startupOuterSize(5, 2), std::optional<QSize>());
        QCOMPARE(startupOuterSize(5, 1), std::optional<QSize>(QSize(723, 690)));
        QCOMPARE(startupOuterSize(6, 1), std::optional<QSize>(QSize(732, 693)));
        QCOMPARE(startupOuterSize(4, 90), std::optional<QSize>(QSize(722, 682)));
        QCOMPARE(startupOuterSize(5, 0), std::optional<QSize>(QSize(722, 682)));
        QCOMPARE(startupOuterSize(6, 10), std::optional<QSize>(QSize(722, 682)));  // the last test wins
        QCOMPARE(startupOuterSize(10, 0), std::optional<QSize>());
    }

    // The portal tab's worked example: hand calculations with the textbook
    // closed forms, checked against a separate frame analysis (see
    // tests/calc/portal_test.cpp); here they show through the window.
    void portalWorkedExamples_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<Texts>("fields");
        QTest::addColumn<Texts>("panels");
        QTest::newRow("pin, uniform load and one point load")
            << 0 << with(kPortalGeometry, {{"Edit5", "10"}, {"Edit7", "20"}, {"Edit8", "3"}})
            << Texts{{"Panel2", "0.8"},    {"Panel4", "50"},       {"Panel5", "13.587"}, {"Panel6", "-54.348"},
                     {"Panel7", "70.652"}, {"Panel3", "7"},        {"Panel14", "14"},    {"Panel15", "6"},
                     {"Panel16", "3.424"}, {"Panel17", "-13.696"}, {"Panel21", "28.304"}};
        QTest::newRow("fixed, uniform load")
            << 1 << with(kPortalGeometry, {{"Edit5", "10"}})
            << Texts{{"Panel2", "0.8"},    {"Panel4", "50"},      {"Panel5", "22.321"},
                     {"Panel8", "29.762"}, {"Panel6", "-59.524"}, {"Panel7", "65.476"}};
        QTest::newRow("fixed, horizontal uniform load")
            << 1 << with(kPortalGeometry, {{"Edit11", "10"}, {"Edit29", "99"}})
            << Texts{{"Panel27", "-2.207"},  {"Panel28", "-31.786"}, {"Panel29", "-8.214"},
                     {"Panel30", "-38.013"}, {"Panel33", "19.918"},  {"Panel31", "9.13"},
                     {"Panel32", "-12.939"}, {"Panel41", "3.179"},   {"Panel34", "12.503"}};
        QTest::newRow("pin, h 3: Mb from the unrounded Ha")
            << 0 << Texts{{"Edit1", "3"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"}}
            << Texts{{"Panel2", "0.6"}, {"Panel5", "19.841"}, {"Panel6", "-59.524"}, {"Panel7", "65.476"}};
    }
    void portalWorkedExamples() {
        QFETCH(int, setting);
        QFETCH(Texts, fields);
        QFETCH(Texts, panels);
        WindowUnderTest t;
        if (setting == 1) t.choose(P, "RadioGroup1", 1);
        t.setFields(P, fields);
        t.press("Button1");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        for (const auto& [panel, text] : panels)
            QVERIFY2(t.text(P, panel.c_str()) == QString::fromStdString(text),
                     qPrintable(QString::fromStdString(panel) + " = " + t.text(P, panel.c_str())));
        QCOMPARE(t.w->sheet(P)[po::H], std::stod(fields.at("Edit1")));
    }

    // The gable tab's worked example (hand calculations, see
    // tests/calc/gable_test.cpp).
    void gableWorkedExamples_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<Texts>("fields");
        QTest::addColumn<Texts>("panels");
        const Texts loads = {{"Edit13", "2"},   {"Edit30", "2.5"}, {"Edit14", "10"}, {"Edit15", "10"},
                             {"Edit16", "3.5"}, {"Edit18", "3"},   {"Edit31", "1"},  {"Edit19", "10"}};
        QTest::newRow("pin, every case") << 0 << with(with(kGableGeometry, loads), {{"Edit17", "10"}})
                                         << Texts{{"Panel117", "6.185"},  {"Panel115", "0.97"},  {"Panel116", "83.77"},
                                                  {"Panel42", "12"},      {"Panel43", "4.244"},  {"Panel44", "-16.975"},
                                                  {"Panel46", "12.659"},  {"Panel45", "4.123"},  {"Panel48", "2.686"},
                                                  {"Panel49", "-10.744"}, {"Panel50", "15.227"}, {"Panel52", "8.5"},
                                                  {"Panel53", "7.083"},   {"Panel54", "2.917"},  {"Panel55", "2.192"},
                                                  {"Panel56", "-8.77"},   {"Panel57", "5.442"},  {"Panel120", "14.104"},
                                                  {"Panel61", "20"},      {"Panel62", "6.648"},  {"Panel63", "-26.591"},
                                                  {"Panel64", "23.438"},  {"Panel68", "13.424"}, {"Panel69", "-2.667"},
                                                  {"Panel70", "-10.176"}, {"Panel71", "-5.824"}, {"Panel80", "-3.333"},
                                                  {"Panel82", "-4.329"},  {"Panel81", "-5.671"}, {"Panel84", "22.686"},
                                                  {"Panel85", "-17.314"}, {"Panel86", "-3.807"}};
        QTest::newRow("fixed, every case")
            << 1 << with(with(kGableGeometry, loads), {{"Edit17", "2"}})
            << Texts{{"Panel116", "123.034"}, {"Panel42", "12"},     {"Panel43", "7.109"},   {"Panel46", "11.958"},
                     {"Panel44", "-16.477"},  {"Panel45", "8.86"},   {"Panel48", "4.623"},   {"Panel51", "8.086"},
                     {"Panel49", "-10.407"},  {"Panel50", "12.658"}, {"Panel53", "7.303"},   {"Panel54", "2.697"},
                     {"Panel55", "3.675"},    {"Panel56", "4.865"},  {"Panel59", "7.507"},   {"Panel57", "-9.833"},
                     {"Panel58", "-7.191"},   {"Panel60", "3.476"},  {"Panel120", "12.514"}, {"Panel61", "9.192"},
                     {"Panel62", "2.808"},    {"Panel63", "3.554"},  {"Panel64", "4.828"},   {"Panel67", "7.13"},
                     {"Panel65", "-9.389"},   {"Panel66", "-7.088"}, {"Panel68", "4.43"},    {"Panel69", "0.496"},
                     {"Panel70", "-10.214"},  {"Panel71", "-1.786"}, {"Panel75", "-12.988"}, {"Panel78", "5.058"},
                     {"Panel76", "3.868"},    {"Panel77", "-2.086"}, {"Panel79", "-1.789"},  {"Panel80", "1.24"},
                     {"Panel82", "-3.844"},   {"Panel81", "-6.156"}, {"Panel83", "-14.579"}, {"Panel86", "10.536"},
                     {"Panel84", "10.044"},   {"Panel85", "-4.841"}, {"Panel87", "-3.165"}};
    }
    void gableWorkedExamples() {
        QFETCH(int, setting);
        QFETCH(Texts, fields);
        QFETCH(Texts, panels);
        WindowUnderTest t;
        QTest::mouseClick(t.w->pages()->tabBar(), Qt::LeftButton, {}, t.w->pages()->tabBar()->tabRect(1).center());
        QCOMPARE(t.w->activeKind(), G);
        if (setting == 1) t.choose(G, "RadioGroup5", 1);
        t.setFields(G, fields);
        t.press("Button1");
        QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
        for (const auto& [panel, text] : panels)
            QVERIFY2(t.text(G, panel.c_str()) == QString::fromStdString(text),
                     qPrintable(QString::fromStdString(panel) + " = " + t.text(G, panel.c_str())));
        // The portal tab was not touched.
        QVERIFY(t.text(P, "Panel2").isEmpty());
    }

    void failuresGoToTheErrorBox_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Texts>("fields");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Texts>("written");
        QTest::newRow("bad load text") << 0 << with(kPortalGeometry, {{"Edit6", "abc"}})
                                       << "'abc' は浮動小数点数ではありません."
                                       << Texts{{"Panel2", "0.8"}, {"Panel4", "0"}};
        QTest::newRow("zero Ic") << 0 << with(kPortalGeometry, {{"Edit4", "0"}}) << "0 による浮動小数点数除算."
                                 << Texts{};
        QTest::newRow("gable a beyond half the span")
            << 1 << with(kGableGeometry, {{"Edit15", "10"}, {"Edit16", "7"}})
            << "a は 0 以上 l/2 以下で入力してください." << Texts{{"Panel115", "0.97"}, {"Panel47", "0"}};
    }
    void failuresGoToTheErrorBox() {
        QFETCH(int, kind);
        QFETCH(Texts, fields);
        QFETCH(QString, error);
        QFETCH(Texts, written);
        WindowUnderTest t;
        const auto k = static_cast<FrameKind>(kind);
        t.w->setActiveKind(k);
        t.setFields(k, fields);
        t.press("Button1");
        QCOMPARE(t.errors, QStringList{error});
        for (const auto& [panel, text] : written) QCOMPARE(t.text(k, panel.c_str()), QString::fromStdString(text));
    }

    // An empty geometry field makes Button1 do nothing at all, without a message. This differs
    // from an empty load, which is read as zero, and from a geometry of "0", which raises an
    // error.
    void emptyGeometryChangesNothing() {
        WindowUnderTest t;
        t.setFields(P, kPortalGeometry);
        t.edit(P, "Edit5")->setText("10");
        t.press("Button1");
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("50"));
        const FrameSheet before = t.w->sheet(P);
        // If the calculation ran, this load would turn Panel4 into 20 x 10 / 2 = 100. The old 50
        // therefore proves that it did not.
        t.edit(P, "Edit5")->setText("20");
        t.edit(P, "Edit3")->clear();
        t.press("Button1");
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("50"));
        QVERIFY(t.w->sheet(P).slot == before.slot);
        QVERIFY(t.errors.isEmpty());
    }

    // Goes from pinned to fixed and back to pinned. Each change empties the panels, swaps labels
    // and visible controls and redraws the sketches, but the typed inputs and the stored sheet
    // must survive it.
    void portalBaseCondition() {
        WindowUnderTest t;
        t.setFields(P, with(kPortalGeometry, {{"Edit5", "10"}, {"Edit9", "5"}, {"Edit10", "2"}, {"Edit29", "3"}}));
        t.press("Button1");
        const FrameSheet sheet = t.w->sheet(P);
        // Kept for two later comparisons: the fixed sketch must differ from it, and the sketch
        // after the return to pinned must equal it.
        const QImage pinSketch = t.sketch(P, "Image2")->image();
        QCOMPARE(pixel(pinSketch, 10, 79), QColor(colourOf(kBtnFace)));

        t.choose(P, "RadioGroup1", 1);
        for (const auto& [panel, text] : t.panelTexts(P)) QVERIFY2(text.empty(), panel.c_str());
        QVERIFY(t.w->sheet(P).slot == sheet.slot);
        QCOMPARE(t.edit(P, "Edit10")->text(), QStringLiteral("2"));
        // Hiding a field does not clear it: Edit10 still holds the "2" checked just above, ready
        // for the return to pinned bases.
        QVERIFY(!t.shown(P, "Edit10") && !t.shown(P, "Label37") && !t.shown(P, "Edit29"));
        QVERIFY(t.shown(P, "Panel41") && t.shown(P, "Panel8") && t.shown(P, "Label64"));
        QCOMPARE(t.text(P, "Label29"), resultLabel("Ma =", "kNm"));
        QCOMPARE(t.label(P, "Label29")->x(), 224);
        QCOMPARE(t.text(P, "Label55"), resultLabel("Ma =", "kNm"));
        QCOMPARE(t.text(P, "Label44"), resultLabel("My =", "kNm"));
        QCOMPARE(t.text(P, "Label61"), resultLabel("Ma =", "kNm"));
        QCOMPARE(t.label(P, "Label61")->x(), 480);
        // Label52 has two uses, as a result label for ym with fixed bases and as the input label
        // for w' with pinned ones. Choosing the setting writes "ym=" with 15 blanks, whereas
        // re-entering the tab writes "ym =" with 16, so the text depends on the path taken.
        QCOMPARE(t.text(P, "Label52"), "ym=" + QString(15, ' ') + "m");
        // The supports are redrawn as ground lines.
        QCOMPARE(pixel(t.sketch(P, "Image2")->image(), 10, 79), QColor(Qt::black));
        QVERIFY(t.sketch(P, "Image2")->image() != pinSketch);

        // Leaving the tab and coming back shows the other ym text, panels kept.
        t.press("Button1");
        QCOMPARE(t.text(P, "Panel8"), QStringLiteral("29.762"));
        // The results are calculated again just before this, because the change of setting had
        // emptied them. Without that step the check that panels are kept would have nothing to
        // look at.
        t.w->setActiveKind(G);
        t.w->setActiveKind(P);
        QCOMPARE(t.text(P, "Label52"), "ym =" + QString(16, ' ') + "m");
        QCOMPARE(t.text(P, "Panel8"), QStringLiteral("29.762"));

        t.choose(P, "RadioGroup1", 0);
        QVERIFY(t.text(P, "Panel8").isEmpty());
        QCOMPARE(t.text(P, "Label44"), resultLabel("Mc =", "kNm"));
        QCOMPARE(t.text(P, "Label61"), resultLabel("Mb=-Mc=", "kNm"));
        QCOMPARE(t.label(P, "Label61")->x(), 458);
        QCOMPARE(t.text(P, "Label29"), resultLabel("Mb= Mc=", "kNm"));
        QCOMPARE(t.text(P, "Label52"), inputLabel("w' =", "kN/m"));
        QVERIFY(t.shown(P, "Edit10") && !t.shown(P, "Panel41") && !t.shown(P, "Panel8"));
        // The sketch must match pixel for pixel, so nothing of the ground lines may remain after
        // the redraw.
        QCOMPARE(t.sketch(P, "Image2")->image(), pinSketch);

        // Choosing the item already selected runs nothing.
        t.label(P, "Panel4")->setText("kept");
        t.choose(P, "RadioGroup1", 0);
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("kept"));
    }

    void portalMendedLabel() {
        WindowUnderTest t;
        // Item 0 is already selected in a new window, so the first pass checks the starting text
        // and the second the text written by a real change of setting.
        for (int s : {0, 1}) {
            t.choose(P, "RadioGroup1", s);
            QCOMPARE(t.text(P, "Label60"), resultLabel("Ha= Hd=", "kN"));
        }
    }

    // The gable counterpart of portalBaseCondition. Several labels carry a different symbol or
    // position for each setting, so they are checked before the change, after it and partly again
    // after the return.
    void gableBaseCondition() {
        WindowUnderTest t;
        t.w->setActiveKind(G);
        t.setFields(G, with(kGableGeometry, {{"Edit13", "2"}, {"Edit15", "10"}, {"Edit16", "3.5"}, {"Edit30", "1"}}));
        t.press("Button1");
        QCOMPARE(t.text(G, "Panel52"), QStringLiteral("8.5"));
        QCOMPARE(t.text(G, "Label105"), resultLabel("Va=-Vd=", "kN"));
        QCOMPARE(t.text(G, "Label107"), resultLabel("Va=-Vd=", "kN"));
        QCOMPARE(t.text(G, "Label96"), resultLabel("Va =Vd =", "kN"));
        QCOMPARE(t.text(G, "Label92"), resultLabel("Mp =", "kNm"));

        t.choose(G, "RadioGroup5", 1);
        for (const auto& [panel, text] : t.panelTexts(G)) QVERIFY2(text.empty(), panel.c_str());
        // Panel123 and Panel124 take turns: one is shown with pinned bases, the other with fixed
        // ones.
        QVERIFY(t.shown(G, "Panel124") && !t.shown(G, "Panel123"));
        for (const char* c : {"Label195", "Edit30", "Label196", "Edit31"}) QVERIFY2(!t.shown(G, c), c);
        for (const char* c : {"Panel51", "Panel75", "Panel87", "Label67", "Label111"}) QVERIFY2(t.shown(G, c), c);
        QCOMPARE(t.edit(G, "Edit30")->text(), QStringLiteral("1"));
        // The check box caption follows the load behind it, which is why the two gable examples
        // enter different values in Edit17.
        QCOMPARE(t.box(G, "CheckBox10")->text(), QStringLiteral("半分等分布荷重"));
        QCOMPARE(t.text(G, "Label88"), inputLabel("w=", "kN/m"));
        QCOMPARE(t.text(G, "Label53"), resultLabel("Mb= Mc=", "kNm"));
        QCOMPARE(t.label(G, "Label53")->x(), 203);
        QCOMPARE(t.text(G, "Label66"), resultLabel("Ma=Md=", "kNm"));
        QCOMPARE(t.label(G, "Label66")->x(), 329);
        QCOMPARE(t.text(G, "Label82"), resultLabel("Ma =", "kNm"));
        QCOMPARE(t.label(G, "Label82")->x(), 224);
        QCOMPARE(t.text(G, "Label112"), resultLabel("Md =", "kNm"));
        // The sign moves to the other support when the bases are fixed. Showing the pinned label
        // here would reverse the meaning of the printed reaction.
        QCOMPARE(t.text(G, "Label105"), resultLabel("-Va=Vd=", "kN"));
        QCOMPARE(t.text(G, "Label107"), resultLabel("-Va=Vd=", "kN"));
        QCOMPARE(t.text(G, "Label93"), resultLabel("Ma =", "kNm"));

        t.choose(G, "RadioGroup5", 0);
        QVERIFY(!t.shown(G, "Panel124") && t.shown(G, "Panel123") && t.shown(G, "Edit31"));
        QCOMPARE(t.box(G, "CheckBox10")->text(), QStringLiteral("５点集中荷重"));
        QCOMPARE(t.text(G, "Label51"), resultLabel("Mx =", "kNm"));
        QCOMPARE(t.text(G, "Label66"), resultLabel("Me=", "kNm"));
        QCOMPARE(t.label(G, "Label66")->x(), 352);
        QCOMPARE(t.text(G, "Label105"), resultLabel("Va=-Vd=", "kN"));
    }

    // The group acts only when its item changes, and the expected ticks follow from that. The
    // steps build on each other in one window, so their order matters.
    void tickAllAndClear() {
        WindowUnderTest t;
        const char* const boxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"};
        // Reads the six boxes into one string, first box on the left, so a failed comparison shows
        // which box is wrong. "101111" means that only CheckBox2 is unticked.
        auto ticks = [&] {
            QString s;
            for (const char* b : boxes) s += t.box(P, b)->isChecked() ? '1' : '0';
            return s;
        };
        QCOMPARE(ticks(), QStringLiteral("111111"));

        // Unticked by hand: Clear leaves the boxes, as "全てチェック" does not change.
        t.box(P, "CheckBox2")->setChecked(false);
        t.press("Button2");
        QCOMPARE(ticks(), QStringLiteral("101111"));

        // "全てクリア" unticks all; choosing it again after ticking one by hand does nothing.
        t.label(P, "Panel4")->setText("50");
        t.choose(P, "RadioGroup2", 1);
        QCOMPARE(ticks(), QStringLiteral("000000"));
        QCOMPARE(t.text(P, "Panel4"), QStringLiteral("50"));
        t.box(P, "CheckBox5")->setChecked(true);
        t.choose(P, "RadioGroup2", 1);
        QCOMPARE(ticks(), QStringLiteral("000010"));

        // Clear returns the group to "全てチェック", which ticks all six.
        t.press("Button2");
        QCOMPARE(t.group(P, "RadioGroup2")->itemIndex(), 0);
        QCOMPARE(ticks(), QStringLiteral("111111"));
    }

    // The button and both actions must clear alike, so each gets a new window with the same state:
    // gable results on the other tab, and portal results calculated with fixed bases.
    void clearAndNew() {
        for (const char* command : {"Button2", "NewAction", "NewAction1"}) {
            WindowUnderTest t;
            t.setFields(G, with(kGableGeometry, {{"Edit13", "2"}}));
            t.w->setActiveKind(G);
            t.press("Button1");
            t.w->setActiveKind(P);
            t.setFields(P, with(kPortalGeometry, {{"Edit5", "10"}, {"Edit29", "1"}}));
            t.press("Button1");
            t.choose(P, "RadioGroup1", 1);
            // Choosing the fixed bases has just emptied the panels. This second run fills them
            // again, so the check for empty panels tests the command and not the change of
            // setting.
            t.press("Button1");
            const FrameSheet sheet = t.w->sheet(P);

            if (QByteArray(command).startsWith("Button"))
                t.press(command);
            else
                t.trigger(command);

            QCOMPARE(t.group(P, "RadioGroup1")->itemIndex(), 0);
            QCOMPARE(t.text(P, "Label44"), resultLabel("Mc =", "kNm"));  // the pin relabelling ran
            for (const auto& [panel, text] : t.panelTexts(P)) QVERIFY2(text.empty(), panel.c_str());
            for (const auto& [field, text] : t.tab(P)->fieldTexts()) QVERIFY2(text.empty(), field.c_str());
            // Clearing affects only what is on screen. The sheet still holds the numbers of the
            // last calculation.
            QVERIFY(t.w->sheet(P).slot == sheet.slot);
            // The other tab keeps its inputs and results.
            QCOMPARE(t.edit(G, "Edit13")->text(), QStringLiteral("2"));
            QCOMPARE(t.text(G, "Panel42"), QStringLiteral("12"));
        }
    }

    void keyboardOrder_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("portal") << 0
                                << QStringList{"CheckBox1",   "CheckBox2",   "CheckBox3", "CheckBox4",   "CheckBox5",
                                               "CheckBox6",   "Edit5",       "Edit6",     "Edit7",       "Edit8",
                                               "Edit9",       "Edit10",      "Edit11",    "Edit12",      "Edit3",
                                               "Edit4",       "Edit1",       "Edit2",     "RadioGroup2", "RadioGroup2",
                                               "RadioGroup1", "RadioGroup1", "Edit29"};
        QTest::newRow("gable") << 1 << QStringList{"Edit33",      "Edit34",      "Edit35",      "Edit36",      "Edit37",
                                                   "RadioGroup3", "RadioGroup3", "RadioGroup5", "RadioGroup5", "Edit13",
                                                   "CheckBox7",   "Edit14",      "CheckBox8",   "CheckBox9",   "Edit15",
                                                   "Edit16",      "CheckBox10",  "Edit17",      "CheckBox11",  "Edit18",
                                                   "Edit19",      "CheckBox12",  "Edit30",      "Edit31"};
    }
    void keyboardOrder() {
        QFETCH(int, kind);
        QFETCH(QStringList, order);
        WindowUnderTest t;
        const auto k = static_cast<FrameKind>(kind);
        t.w->setActiveKind(k);
        QStringList got;
        QWidget* w = t.control(k, order[0].toLatin1().constData());
        for (int i = 0; i < order.size(); ++i) {
            QWidget* named = w;
            while (named && named->objectName().isEmpty()) named = named->parentWidget();
            got << named->objectName();
            do {
                w = w->nextInFocusChain();
            } while (!(w->focusPolicy() & Qt::TabFocus) || !t.tab(k)->isAncestorOf(w));
        }
        QCOMPARE(got, order);
    }

    // Every label with a blank run has its panel or field over that run,
    // so that neither the symbol nor the unit is hidden.
    void panelsLieOverTheBlankRuns_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("setting");
        QTest::newRow("portal pin") << 0 << 0;
        QTest::newRow("portal fixed") << 0 << 1;
        QTest::newRow("gable pin") << 1 << 0;
        QTest::newRow("gable fixed") << 1 << 1;
    }
    void panelsLieOverTheBlankRuns() {
        QFETCH(int, kind);
        QFETCH(int, setting);
        WindowUnderTest t;
        const auto k = static_cast<FrameKind>(kind);
        t.w->setActiveKind(k);
        // The group is fetched through the tab because its name differs, RadioGroup1 on the portal
        // and RadioGroup5 on the gable.
        t.tab(k)->settingGroup()->setItemIndex(setting);
        int checked = 0;
        const QStringList problems = blankRunProblems(t, k, &checked);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Guards against an empty success: with no labels found there would be no problems to
        // report either.
        QVERIFY(checked > 30);
    }

    // The larger load sketches are copied by a double click and not by a single one, while Image4
    // to Image7 need just one click.
    void sketchesGoToTheClipboard() {
        WindowUnderTest t;
        auto copied = [&](FrameKind k, const char* image, bool twice) { return t.copiesSketch(k, image, twice); };
        QVERIFY(copied(P, "Image2", true));
        QVERIFY(copied(P, "Image3", true));
        QVERIFY(!copied(P, "Image2", false));
        for (const char* image : {"Image4", "Image5", "Image6", "Image7"}) QVERIFY2(copied(P, image, false), image);
        QVERIFY(!copied(P, "Image1", true));  // the geometry sketch has no handler
        QVERIFY(t.sketch(P, "Image2")->cursor().shape() == Qt::PointingHandCursor);
        t.w->setActiveKind(G);
        for (const char* image : {"Image8", "Image10", "Image13"}) QVERIFY2(copied(G, image, true), image);
        QVERIFY(!copied(G, "Image8", false));
    }

    void sketchesFollowTheirCoordinates() {
        WindowUnderTest t;
        const QColor face = colourOf(kBtnFace), blue = colourOf(kFrameBlue);
        const QImage geo = t.sketch(P, "Image1")->image();
        QCOMPARE(geo.size(), QSize(180, 160));
        QCOMPARE(pixel(geo, 0, 0), blue);
        QCOMPARE(pixel(geo, 20, 80), face);  // left column
        QCOMPARE(pixel(geo, 70, 35), face);  // girder
        QCOMPARE(pixel(geo, 70, 60), blue);
        const QImage c4 = t.sketch(P, "Image4")->image();
        QCOMPARE(c4.size(), QSize(100, 85));
        QCOMPARE(pixel(c4, 30, 30), QColor(Qt::black));  // dimension line
        QCOMPARE(pixel(c4, 30, 40), QColor(Qt::black));  // black dot
        QCOMPARE(pixel(c4, 50, 50), face);
        t.w->setActiveKind(G);
        const QImage gable = t.sketch(G, "Image24")->image();
        QCOMPARE(pixel(gable, 70, 30), face);  // ridge
        QCOMPARE(pixel(gable, 20, 50), face);  // eave
        const QImage g5 = t.sketch(G, "Image12")->image();
        QCOMPARE(pixel(g5, 90, 25), QColor(Qt::black));  // pin only: arrows at the right column
        t.choose(G, "RadioGroup5", 1);
        QCOMPARE(pixel(t.sketch(G, "Image12")->image(), 90, 25), face);
    }

    void helpAboutExit() {
        WindowUnderTest t;
        t.trigger("AboutAction");
        QCOMPARE(t.infos, QStringList{"バージョン情報|骨組早見ＱＸ　ver0.5"});
        t.trigger("ExitAction");
        QCOMPARE(t.quits, 1);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("help"));
        QFile page(dir.filePath("help/help.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        // A help page in the working folder is not the program's: the test
        // program runs from its build folder, which shows its source's help
        // (the source is named from the build folder, the working folder of
        // the test).
        const QString own = QFileInfo(QStringLiteral(HONEGUMI_SOURCE_DIR "/help/help.htm")).absoluteFilePath();
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        t.trigger("HelpAction");
        QDir::setCurrent(old);
        QCOMPARE(t.documents, QStringList{own});
        QVERIFY(!t.w->helpViewer());

        // Without a browser the page comes up in the program's own viewer.
        t.browserStarts = false;
        t.trigger("HelpAction");
        QCOMPARE(t.documents.size(), 2);
        QWidget* viewer = t.w->helpViewer();
        QVERIFY(viewer && viewer->isVisible());
        auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
        QVERIFY(browser);
        QCOMPARE(browser->source(), QUrl::fromLocalFile(own));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("骨組早見")));
        QVERIFY(!viewer->windowTitle().isEmpty());
        QVERIFY(t.errors.isEmpty());
        // HONEGUMI_PNG_DIR keeps the viewer and the File menu (with Ctrl+Q) to look at.
        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            viewer->grab().save(out + QStringLiteral("/help_viewer.png"));
            auto* fileMenu = t.w->findChild<QMenu*>("PopupMenu1");
            fileMenu->popup(QPoint(0, 0));
            QTest::qWait(50);
            fileMenu->grab().save(out + QStringLiteral("/file_menu.png"));
            fileMenu->hide();
        }
    }

    void reportUsesTheSheetAndShowsItsError() {
        WindowUnderTest t;
        int calls = 0;
        t.w->hooks().report = [&](QWidget*, report::ParameterStore& store, FrameKind kind, const FrameSheet& sheet,
                                  int setting) {
            ++calls;
            QCOMPARE(&store, &t.w->parameterStore());
            QCOMPARE(kind, G);
            QCOMPARE(sheet[ga::H], 4.0);
            QCOMPARE(setting, 1);
            throw CommandError("I/O エラー (5).");
        };
        t.w->setActiveKind(G);
        t.setFields(G, kGableGeometry);
        t.choose(G, "RadioGroup5", 1);
        t.press("Button1");
        t.trigger("RpAction");
        QCOMPARE(calls, 1);
        QCOMPARE(t.errors, QStringList{"I/O エラー (5)."});
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TabsTest)
#include "tabs_test.moc"
