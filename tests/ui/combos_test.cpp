// The combination window and the combinations of a project: editing, the
// results for the current tab, the copy for a spreadsheet, and the file
// beside the project that Save writes and Open reads.
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

#include "combo_file.h"
#include "combo_window.h"
#include "diagram_window.h"
#include "ui_fixture.h"
#include "qt_files.h"

using namespace honegumi;
using honegumi::testing::fileBytes;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;

namespace {
constexpr FrameKind P = FrameKind::Portal;

// Replaces the whole content, since WriteOnly truncates. A failed QVERIFY returns from this helper
// alone: the test is marked failed but its caller runs on.
void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Types a text into a cell as the user does: the item's text changes.
void typeInto(QTableWidget* table, int row, int column, const QString& text) {
    // The cell must already hold an item, because item() is null for an empty one. The window has
    // dealt with the change when setText returns, so callers check the outcome on the next line.
    table->item(row, column)->setText(text);
}

// Finds a row by the symbol in column 0, so tests do not depend on row numbers. It gives -1 when
// there is none; check that before item(), which returns null for row -1.
int rowOf(QTableWidget* table, const QString& symbol) {
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == symbol) return r;
    return -1;
}
}  // namespace

class CombosTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void windowShowsTheDefaultsAndFollowsCalculate() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        // The file and help menus keep their items; the window has a menu of its own.
        t.trigger("CombosAction");
        ComboWindow* cw = t.w->comboWindow();
        QVERIFY(cw);
        QVERIFY(cw->isVisible());
        QCOMPARE(cw->windowTitle(), QStringLiteral("荷重組合せ"));
        QTableWidget* combos = cw->combinationTable();
        QCOMPARE(combos->rowCount(), 5);
        QCOMPARE(combos->item(0, 0)->text(), QStringLiteral("長期"));
        QCOMPARE(combos->item(2, 5)->text(), QStringLiteral("-1"));
        QCOMPARE(combos->item(2, 8)->text(), QString());

        QTableWidget* results = cw->resultTable();
        QCOMPARE(results->columnCount(), 2 + 5 + 4);
        QCOMPARE(results->horizontalHeaderItem(2)->text(), QStringLiteral("長期"));
        QCOMPARE(results->horizontalHeaderItem(7)->text(), QStringLiteral("最大"));
        const int va = rowOf(results, QStringLiteral("Va"));
        QVERIFY(va >= 0);
        // 長期 Va = the sum of the panels' Va of cases 1 to 4; by hand wl/2 + P/2 +
        // Pb/l + P = 50 + 10 + 14 + 15 = 89.
        double sum = 0;
        for (const char* panel : {"Panel4", "Panel9", "Panel14", "Panel22"}) sum += t.text(P, panel).toDouble();
        QVERIFY(std::fabs(results->item(va, 2)->text().toDouble() - sum) < 0.0025);

        // Unticking case 5 makes both wind combinations incomplete after 計算.
        t.box(P, "CheckBox5")->setChecked(false);
        t.press("Button1");
        QCOMPARE(combos->item(1, 8)->text(), QStringLiteral("不完全 (荷重5 なし)"));
        QCOMPARE(results->item(va, 3)->text(), QStringLiteral("不完全 (荷重5 なし)"));
        QCOMPARE(combos->item(3, 8)->text(), QString());
        QVERIFY(t.errors.isEmpty());
    }

    void editsAreCheckedAndCopied() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        t.trigger("CombosAction");
        ComboWindow* cw = t.w->comboWindow();
        QTableWidget* combos = cw->combinationTable();
        typeInto(combos, 0, 0, QStringLiteral("長期 (常時)"));
        QCOMPARE(t.w->combinations()[0].name, std::string("長期 (常時)"));
        typeInto(combos, 1, 5, QStringLiteral("0.5"));
        QCOMPARE(t.w->combinations()[1].factors[4], 0.5);
        // A refused edit: the error box, and the old text back.
        typeInto(combos, 1, 0, QStringLiteral("短期 風←"));
        QCOMPARE(t.errors.size(), 1);
        QCOMPARE(t.errors[0], QStringLiteral("組合せ '短期 風←' はすでにあります."));
        QCOMPARE(combos->item(1, 0)->text(), QStringLiteral("短期 風→"));
        typeInto(combos, 1, 3, QStringLiteral("x"));
        QCOMPARE(t.errors.size(), 2);
        QCOMPARE(combos->item(1, 3)->text(), QStringLiteral("1"));
        // The term: 短期 風→ checked as long-term, a word that is neither refused.
        QCOMPARE(combos->item(1, 7)->text(), QStringLiteral("短期"));
        typeInto(combos, 1, 7, QStringLiteral("長期"));
        QCOMPARE(t.w->combinations()[1].term, std::optional<mech::Term>(mech::Term::Long));
        QVERIFY(t.w->windowTitle().contains(QLatin1Char('*')));
        typeInto(combos, 1, 7, QStringLiteral("中期"));
        QCOMPARE(t.errors.size(), 3);
        QCOMPARE(t.errors[2], QStringLiteral("期間は 長期 か 短期 です."));
        QCOMPARE(combos->item(1, 7)->text(), QStringLiteral("長期"));

        // Add copies the selected row's factors under a new name; remove.
        combos->setCurrentCell(3, 0);
        t.press("AddCombination");
        QCOMPARE(combos->rowCount(), 6);
        QCOMPARE(combos->item(5, 0)->text(), QStringLiteral("組合せ1"));
        QCOMPARE(combos->item(5, 6)->text(), QStringLiteral("1"));
        combos->setCurrentCell(5, 0);
        QTest::mouseClick(cw->findChild<QPushButton*>("RemoveCombination"), Qt::LeftButton);
        QCOMPARE(combos->rowCount(), 5);

        // The copy: names across, symbols and units down.
        QApplication::clipboard()->clear();
        QTest::mouseClick(cw->findChild<QPushButton*>("CopyResults"), Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(
            lines[0],
            QStringLiteral(
                "\t\t長期 (常時)\t短期 風→\t短期 風←\t短期 地震→\t短期 地震←\t最大\t最大の組合せ\t最小\t最小の組合せ"));
        QVERIFY(lines[1].startsWith(QStringLiteral("Va\tkN\t")));
        QVERIFY(lines[2].startsWith(QStringLiteral("Ha\tkN\t")));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\nMb\tkNm\t")));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\nMmax(b-c)\tkNm\t")));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\ns(Mmax(b-c))\tm\t")));
        QCOMPARE(lines[1].split('\t').size(), 2 + 5 + 4);

        QTest::mouseClick(cw->findChild<QPushButton*>("DefaultCombinations"), Qt::LeftButton);
        QCOMPARE(t.w->combinations(), mech::defaultCombinations());

        // Look at it as a user does.
        cw->resize(1000, 640);
        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            typeInto(combos, 1, 5, QStringLiteral("0.5"));
            t.box(P, "CheckBox6")->setChecked(false);
            t.press("Button1");
            QVERIFY(cw->grab().save(out + "/combo_window.png"));
        }
    }

    void savedCloseAndReopenRestoresTheCombinations() {
        QTemporaryDir dir;
        const QString file = dir.filePath("frame.mrm");
        {
            WindowUnderTest t;
            portalExample(t);
            t.press("Button1");
            // Saved with the defaults: no combination file, the project file alone.
            t.saveAnswer = file;
            t.trigger("SaveAction");
            QVERIFY(QFile::exists(file));
            QVERIFY(!QFile::exists(file + ".combo"));
            const QByteArray project = fileBytes(file);

            t.trigger("CombosAction");
            typeInto(t.w->comboWindow()->combinationTable(), 4, 0, QStringLiteral("短期 地震← (0.8)"));
            typeInto(t.w->comboWindow()->combinationTable(), 4, 6, QStringLiteral("-0.8"));
            t.trigger("SaveAction");
            QVERIFY(t.errors.isEmpty());
            QCOMPARE(fileBytes(file), project);  // the project file, byte for byte
            QVERIFY(fileBytes(file + ".combo").contains("短期 地震← (0.8)\t1\t1\t1\t1\t0\t-0.8\n"));
        }
        {
            WindowUnderTest t;
            t.openAnswer = file;
            t.trigger("OpenAction");
            QVERIFY(t.errors.isEmpty());
            QCOMPARE(t.w->combinations().size(), size_t{5});
            QCOMPARE(t.w->combinations()[4].name, std::string("短期 地震← (0.8)"));
            QCOMPARE(t.w->combinations()[4].factors[5], -0.8);
            t.trigger("CombosAction");
            QCOMPARE(t.w->comboWindow()->combinationTable()->item(4, 6)->text(), QStringLiteral("-0.8"));

            // A damaged file: the error, the defaults, and the project still opens.
            write(file + ".combo", "honegumi-combinations 1\n長期\t1\t1\n");
            t.press("Button2");
            t.openAnswer = file;
            t.trigger("OpenAction");
            QCOMPARE(t.errors.size(), 1);
            QVERIFY(t.errors[0].contains(QStringLiteral("2 行目: 名称と 6 つの係数をタブで区切ってください")));
            QVERIFY(t.errors[0].endsWith(QStringLiteral("既定の荷重組合せを使います.")));
            QCOMPARE(t.w->combinations(), mech::defaultCombinations());
            QCOMPARE(t.w->comboWindow()->combinationTable()->rowCount(), 5);
            QCOMPARE(t.w->currentFileName(), file);
            QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("4"));
            QCOMPARE(t.w->comboWindow()->combinationTable()->item(4, 6)->text(), QStringLiteral("-1"));
        }
    }

    // Edited combinations are part of the project's work: the title's "*",
    // the save question on 新規, 開く, 終了 and close, and 保存 writing the
    // project and its combination file together.
    void editedCombinationsAreUnsavedWork() {
        QTemporaryDir dir;
        const QString file = dir.filePath("frame.mrm");
        struct Path {
            const char* name;
            std::function<void(WindowUnderTest&)> run;
        };
        const Path paths[] = {
            {"新規", [](WindowUnderTest& t) { t.trigger("NewAction"); }},
            {"開く", [](WindowUnderTest& t) { t.trigger("OpenAction"); }},
            {"終了", [](WindowUnderTest& t) { t.trigger("ExitAction"); }},
            {"close", [](WindowUnderTest& t) { t.w->close(); }},
        };
        for (const Path& path : paths) {
            QFile::remove(file);
            QFile::remove(file + ".combo");
            QVERIFY(QFile::copy(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/portal.mrm"), file));
            WindowUnderTest t;
            t.openAnswer = file;
            t.trigger("OpenAction");
            QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
            const QString question =
                QStringLiteral("「%1」タブの荷重組合せが保存されていません。").arg(t.w->pages()->tabText(0));
            t.trigger("CombosAction");
            QTableWidget* combos = t.w->comboWindow()->combinationTable();
            typeInto(combos, 1, 5, QStringLiteral("0.7"));
            QVERIFY(t.w->isModified(P));
            QVERIFY(t.w->combinationsModified(P));
            QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm* - 骨組早見ＱＸ"));
            // Back to the list as opened: nothing to ask.
            typeInto(combos, 1, 5, QStringLiteral("1"));
            QVERIFY(!t.w->isModified());
            QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
            typeInto(combos, 1, 5, QStringLiteral("0.7"));
            // Cancel: asked once, nothing set aside.
            t.saveAnswerGiven = SaveAnswer::Cancel;
            path.run(t);
            QVERIFY2(t.saveQuestions == QStringList{question}, path.name);
            QCOMPARE(t.w->combinations(P)[1].factors[4], 0.7);
            QCOMPARE(t.quits, 0);
            QVERIFY(!QFile::exists(file + ".combo"));
            // Save: the project and its combinations written together.
            t.saveQuestions.clear();
            t.saveAnswerGiven = SaveAnswer::Save;
            t.w->show();
            path.run(t);
            QCOMPARE(t.saveQuestions.size(), 1);
            QVERIFY2(fileBytes(file + ".combo").contains("短期 風→\t1\t1\t1\t1\t0.7\t0\n"), path.name);
            QVERIFY(!t.w->combinationsModified(P));
            // 新規 gives the defaults back, 開く the saved file's list.
            if (QByteArray(path.name) == "新規") QCOMPARE(t.w->combinations(P), mech::defaultCombinations());
            if (QByteArray(path.name) == "開く") QCOMPARE(t.w->combinations(P)[1].factors[4], 0.7);
        }
        // 上書き保存 writes both and clears the mark; changed inputs keep
        // the question about the inputs.
        WindowUnderTest t;
        t.openAnswer = file;
        t.trigger("OpenAction");
        t.trigger("CombosAction");
        typeInto(t.w->comboWindow()->combinationTable(), 1, 5, QStringLiteral("0.3"));
        t.trigger("SaveAction");
        QVERIFY(t.errors.isEmpty());
        QVERIFY(fileBytes(file + ".combo").contains("短期 風→\t1\t1\t1\t1\t0.3\t0\n"));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("frame.mrm - 骨組早見ＱＸ"));
        typeInto(t.w->comboWindow()->combinationTable(), 1, 5, QStringLiteral("0.4"));
        t.edit(P, "Edit1")->setText(QStringLiteral("5"));
        t.saveAnswerGiven = SaveAnswer::Cancel;
        t.trigger("NewAction");
        QCOMPARE(t.saveQuestions,
                 QStringList{QStringLiteral("「%1」タブの入力が保存されていません。").arg(t.w->pages()->tabText(0))});
    }

    // Each tab keeps its own combinations: opening a portal file replaces
    // the portal's set only.
    void eachTabKeepsItsOwnCombinations() {
        QTemporaryDir dir;
        WindowUnderTest t;
        t.w->setActiveKind(FrameKind::Gable);
        t.trigger("CombosAction");
        QTableWidget* combos = t.w->comboWindow()->combinationTable();
        typeInto(combos, 0, 0, QStringLiteral("長期 (雪)"));
        QCOMPARE(t.w->combinations(FrameKind::Gable)[0].name, std::string("長期 (雪)"));
        QCOMPARE(t.w->combinations(P)[0].name, std::string("長期"));
        // A portal file with a combination file of its own.
        const QString file = dir.filePath("p.mrm");
        QVERIFY(QFile::copy(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/portal.mrm"), file));
        write(file + ".combo", "honegumi-combinations 1\nP のみ\t1\t0\t0\t0\t0\t0\n");
        t.openAnswer = file;
        t.trigger("OpenAction");
        QVERIFY(t.errors.isEmpty());
        QCOMPARE(t.w->activeKind(), P);
        QCOMPARE(t.w->combinations(P).size(), size_t{1});
        QCOMPARE(combos->rowCount(), 1);
        QCOMPARE(combos->item(0, 0)->text(), QStringLiteral("P のみ"));
        QCOMPARE(t.w->combinations(FrameKind::Gable)[0].name, std::string("長期 (雪)"));
        QVERIFY(t.w->combinationsModified(FrameKind::Gable));
        // Back on the gable tab, the window and the diagram choice show the gable's set.
        t.w->setActiveKind(FrameKind::Gable);
        QCOMPARE(combos->rowCount(), 5);
        QCOMPARE(combos->item(0, 0)->text(), QStringLiteral("長期 (雪)"));
        t.trigger("DiagramAction");
        QCOMPARE(t.w->diagramWindow()->combinationChoice()->itemText(1), QStringLiteral("組合せ: 長期 (雪)"));
        t.w->setActiveKind(P);
        QCOMPARE(t.w->diagramWindow()->combinationChoice()->itemText(1), QStringLiteral("組合せ: P のみ"));
        // 終了 asks about the gable tab's combinations.
        t.saveQuestions.clear();
        t.saveAnswerGiven = SaveAnswer::Cancel;
        t.trigger("ExitAction");
        QCOMPARE(
            t.saveQuestions,
            QStringList{QStringLiteral("「%1」タブの荷重組合せが保存されていません。").arg(t.w->pages()->tabText(1))});
    }

    // The defaults of each kind and setting in the window: 長期 of the
    // irregular portal and of the mono-pitch lean-to carries no horizontal
    // load, and a setting change renews defaults the user has not edited.
    void defaultsFitEachKind() {
        struct Row {
            const char* file;
            FrameKind kind;
            int rows;
            const char* second;
        };
        const Row rows[] = {
            {"irregular.irm", FrameKind::IrregularPortal, 9, "短期 風1→"},
            {"leanto.grm", FrameKind::LeanTo, 7, "短期 風1→"},
            {"gable.yrm", FrameKind::Gable, 5, "短期 風→"},
        };
        for (const Row& r : rows) {
            WindowUnderTest t;
            t.openAnswer = QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/") + QString::fromLatin1(r.file);
            t.trigger("OpenAction");
            QVERIFY(t.errors.isEmpty());
            if (r.kind == FrameKind::LeanTo) t.group(r.kind, "RadioGroup7")->setItemIndex(0);  // mono-pitch
            t.press("Button1");
            t.trigger("CombosAction");
            ComboWindow* cw = t.w->comboWindow();
            QCOMPARE(cw->combinationTable()->rowCount(), r.rows);
            QCOMPARE(cw->combinationTable()->item(1, 0)->text(), QString::fromUtf8(r.second));
            const int ha = rowOf(cw->resultTable(), QStringLiteral("Ha"));
            if (r.kind == FrameKind::IrregularPortal) {
                // 長期 of cases 1 and 2 alone: Ha of the vertical loads, not 2.062.
                QVERIFY(ha >= 0);
                QVERIFY(cw->resultTable()->item(ha, 2)->text() != QStringLiteral("2.062"));
            }
            if (r.kind != FrameKind::LeanTo) QVERIFY(!t.w->combinationsModified(r.kind));
        }
        // The lean-to's shape changes the defaults while they are not edited.
        WindowUnderTest t;
        t.openAnswer = QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/leanto.grm");
        t.trigger("OpenAction");
        t.trigger("CombosAction");
        QTableWidget* combos = t.w->comboWindow()->combinationTable();
        RadioGroup* shape = t.group(FrameKind::LeanTo, "RadioGroup7");
        const int was = shape->itemIndex();
        shape->setItemIndex(was == 0 ? 1 : 0);
        QCOMPARE(t.w->combinations(FrameKind::LeanTo),
                 mech::defaultCombinations(FrameKind::LeanTo, shape->itemIndex()));
        QCOMPARE(combos->rowCount(), static_cast<int>(t.w->combinations(FrameKind::LeanTo).size()));
        // Edited, they stay through a change of the shape; 既定に戻す gives the shape's.
        typeInto(combos, 0, 0, QStringLiteral("長期 (自重)"));
        shape->setItemIndex(was);
        QCOMPARE(t.w->combinations(FrameKind::LeanTo)[0].name, std::string("長期 (自重)"));
        QTest::mouseClick(t.w->comboWindow()->findChild<QPushButton*>("DefaultCombinations"), Qt::LeftButton);
        QCOMPARE(t.w->combinations(FrameKind::LeanTo), mech::defaultCombinations(FrameKind::LeanTo, was));
    }

    // Names: at most 40 characters, no control characters; the editor is
    // named for assistive technology, and a refused value brings no
    // closeEditor warning.
    void namesAreBoundedAndTheEditorIsNamed() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        t.trigger("CombosAction");
        ComboWindow* cw = t.w->comboWindow();
        QTableWidget* combos = cw->combinationTable();
        const struct {
            QString text;
            QString error;
        } bad[] = {
            {QString(41, QChar(u'x')), QStringLiteral("組合せの名称は 40 文字までです (41 文字あります).")},
            {QString(200, QChar(u'風')), QStringLiteral("組合せの名称は 40 文字までです (200 文字あります).")},
            {QStringLiteral("a\x1b[31m"), QStringLiteral("組合せの名称に制御文字は使えません.")},
            {QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
             QStringLiteral("組合せの名称に制御文字は使えません.")},
            {QStringLiteral("a\u009bb"), QStringLiteral("組合せの名称に制御文字は使えません.")},
            {QStringLiteral("a\tb"), QStringLiteral("組合せの名称にタブや改行は使えません.")},
        };
        for (const auto& b : bad) {
            t.errors.clear();
            typeInto(combos, 0, 0, b.text);
            QCOMPARE(t.errors, QStringList{b.error});
            QCOMPARE(combos->item(0, 0)->text(), QStringLiteral("長期"));
        }
        typeInto(combos, 0, 0, QString(40, QChar(u'長')));
        QCOMPARE(t.w->combinations()[0].name, QString(40, QChar(u'長')).toStdString());

        // Through the cell editor, as the user types.
        cw->show();
        QVERIFY(QTest::qWaitForWindowExposed(cw));
        QStringList warnings;
        static QStringList* seen = nullptr;
        seen = &warnings;
        const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (seen) *seen << m;
        });
        combos->setCurrentCell(1, 0);
        combos->editItem(combos->item(1, 0));
        auto* editor = combos->findChild<QLineEdit*>(QStringLiteral("CombinationEditor"));
        QVERIFY(editor);
        QCOMPARE(editor->accessibleName(), QStringLiteral("組合せの名称"));
        QCOMPARE(editor->maxLength(), 40);
        t.errors.clear();
        editor->setText(QStringLiteral("短期 地震→"));  // another combination's name
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(t.errors.size(), 1);
        QCoreApplication::processEvents();
        combos->setCurrentCell(1, 3);
        combos->editItem(combos->item(1, 3));
        editor = nullptr;
        for (auto* e : combos->findChildren<QLineEdit*>(QStringLiteral("CombinationEditor")))
            if (e->isVisible()) editor = e;
        QVERIFY(editor);
        QCOMPARE(editor->accessibleName(), QStringLiteral("短期 風→ の 荷重3 の係数"));
        editor->setText(QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(t.errors.size(), 2);
        QCoreApplication::processEvents();
        qInstallMessageHandler(old);
        seen = nullptr;
        for (const QString& w : warnings) QVERIFY2(!w.contains(QStringLiteral("closeEditor")), qPrintable(w));
        QCOMPARE(combos->item(1, 0)->text(), QStringLiteral("短期 風→"));
        QCOMPARE(combos->item(1, 3)->text(), QStringLiteral("1"));
        // The diagram canvas has a name too.
        t.trigger("DiagramAction");
        QCOMPARE(t.w->diagramWindow()->canvas()->accessibleName(), QStringLiteral("応力図"));
    }

    // 変形 of a combination: its deflected shape, with the combination's
    // caption; its displacements are the cases' own stiffness solutions
    // summed with the factors (the frame is linear). M is never drawn under
    // a pressed 変形.
    void deformedOfACombinationSumsTheCases() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        t.trigger("DiagramAction");
        DiagramWindow* dw = t.w->diagramWindow();
        auto* deformed = dw->findChild<QToolButton*>("DiagramDeformed");
        QTest::mouseClick(deformed, Qt::LeftButton);
        QVERIFY(dw->deformed());
        const report::DeflectionSource cases = *dw->deflections();
        for (int chosen : {1, 2, 5}) {
            dw->showCombination(chosen);
            QVERIFY(dw->deformed());
            QVERIFY(deformed->isEnabled() && deformed->isChecked());
            const report::DeflectionSource* shown = dw->shownDeflections();
            QVERIFY(shown);
            QVERIFY(!shown->check.error);
            QCOMPARE(shown->check.cases.size(), size_t{1});
            const mech::Combination& c = t.w->combinations()[static_cast<size_t>(chosen - 1)];
            QVERIFY(QString::fromStdString(shown->combination)
                        .startsWith(QStringLiteral("組合せ「%1」").arg(QString::fromStdString(c.name))));
            for (size_t node = 0; node < shown->check.model.nodes.size(); ++node) {
                long double ux = 0, uy = 0;
                for (size_t k = 0; k < cases.check.solution.cases.size(); ++k) {
                    const double f = c.factors[static_cast<size_t>(cases.check.model.cases[k].number - 1)];
                    ux += f * cases.check.solution.cases[k].nodes[node].ux;
                    uy += f * cases.check.solution.cases[k].nodes[node].uy;
                }
                const auto& got = shown->check.solution.cases[0].nodes[node];
                QVERIFY2(std::fabs(static_cast<double>(got.ux - ux)) < 1e-9 * (1 + std::fabs(static_cast<double>(ux))),
                         qPrintable(QString::number(static_cast<double>(got.ux)) + " / " +
                                    QString::number(static_cast<double>(ux))));
                QVERIFY(std::fabs(static_cast<double>(got.uy - uy)) < 1e-9 * (1 + std::fabs(static_cast<double>(uy))));
            }
            // The canvas draws the deflected shape, one cell over the canvas, with the combination's caption.
            dw->canvas()->grab();
            QCOMPARE(dw->canvas()->lastLayout().cells.size(), size_t{1});
            const auto& texts = dw->canvas()->lastLayout().texts;
            QVERIFY(std::any_of(texts.begin(), texts.end(), [](const std::string& x) { return x.rfind("δ", 0) == 0; }));
        }
        // An incomplete combination: its note, no shape.
        t.box(P, "CheckBox5")->setChecked(false);
        t.press("Button1");
        dw->showCombination(2);  // 短期 風→ uses case 5
        QVERIFY(dw->deformed());
        QVERIFY(dw->shownDeflections() && dw->shownDeflections()->check.cases.empty());
        QVERIFY(dw->findChild<QLabel*>("DiagramStatus")->text().contains(QStringLiteral("不完全 (荷重5 なし)")));
        // Back to the cases: their six shapes.
        dw->showCombination(0);
        dw->canvas()->grab();
        QCOMPARE(dw->canvas()->lastLayout().cells.size(), size_t{5});
        QTest::mouseClick(dw->findChild<QToolButton*>("DiagramMoment"), Qt::LeftButton);
        QVERIFY(!dw->deformed());
        QVERIFY(!deformed->isChecked());
    }

    // A project file that changed without its combination file (a save
    // stopped half-way, an earlier version, an edit): Open says so, shows
    // the file's combinations as they are and marks them; Save ties the
    // two again.
    void aPairNotSavedTogetherIsReportedAndMarked() {
        QTemporaryDir dir;
        const QString file = dir.filePath("frame.mrm"), other = dir.filePath("other.mrm");
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        t.trigger("CombosAction");
        typeInto(t.w->comboWindow()->combinationTable(), 4, 0, QStringLiteral("短期 地震← (0.8)"));
        t.saveAnswer = file;
        t.trigger("SaveasAction");
        QVERIFY(fileBytes(file + ".combo").contains("\n#project-sha256 "));
        auto* mark = t.w->comboWindow()->findChild<QLabel*>(QStringLiteral("ComboMismatch"));
        QVERIFY(mark);
        QVERIFY(!mark->isVisibleTo(t.w->comboWindow()));
        // Another project saved alone takes the place of the first.
        t.setFields(P, {{"Edit1", "5"}});
        t.saveAnswer = other;
        t.trigger("SaveasAction");
        QFile::remove(file);
        QVERIFY(QFile::copy(other, file));
        QVERIFY(t.errors.isEmpty());

        t.openAnswer = file;
        t.trigger("OpenAction");
        QCOMPARE(t.errors.size(), 1);
        QCOMPARE(t.errors[0],
                 QString::fromStdString(files::notSavedTogether(files::comboFileName(file.toStdString()))));
        QCOMPARE(t.w->currentFileName(), file);
        QCOMPARE(t.edit(P, "Edit1")->text(), QStringLiteral("5"));
        QCOMPARE(t.w->combinations()[4].name, std::string("短期 地震← (0.8)"));
        QVERIFY(mark->isVisibleTo(t.w->comboWindow()));
        QCOMPARE(t.w->comboWindow()->windowTitle(), QStringLiteral("荷重組合せ（プロジェクトと不一致）"));
        if (const QString out = qEnvironmentVariable("HONEGUMI_SNAPSHOT_DIR"); !out.isEmpty()) {
            t.w->comboWindow()->show();
            QVERIFY(t.w->comboWindow()->grab().save(out + "/combo_window_mismatch.png"));
        }

        // Saved: the pair is one again, and opens without a word.
        t.trigger("SaveAction");
        QCOMPARE(t.errors.size(), 1);
        QVERIFY(!mark->isVisibleTo(t.w->comboWindow()));
        QCOMPARE(t.w->comboWindow()->windowTitle(), QStringLiteral("荷重組合せ"));
        t.openAnswer = file;
        t.trigger("OpenAction");
        QCOMPARE(t.errors.size(), 1);
        QVERIFY(!mark->isVisibleTo(t.w->comboWindow()));
    }

    void diagramWindowShowsAChosenCombination() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        t.trigger("DiagramAction");
        DiagramWindow* dw = t.w->diagramWindow();
        QVERIFY(dw);
        QComboBox* choice = dw->combinationChoice();
        QCOMPARE(choice->count(), 1 + 5);
        QCOMPARE(choice->itemText(0), QStringLiteral("荷重ごと"));
        QCOMPARE(choice->itemText(2), QStringLiteral("組合せ: 短期 風→"));
        QVERIFY(dw->shown()->combination.empty());

        dw->showCombination(2);
        QVERIFY(dw->shown()->combination.starts_with("組合せ「短期 風→」"));
        QCOMPARE(dw->shown()->tab.cases.size(), size_t{1});
        // The summed girder moment at mid-span, as the combination window gives it.
        t.trigger("CombosAction");
        const mech::CombinationTable& table = t.w->comboWindow()->table();
        size_t row = 0;
        while (table.rows[row].symbol != "Mb") ++row;
        const auto& cd = dw->shown()->tab.cases[0];
        QVERIFY(std::fabs(static_cast<double>(cd.members[1].samples.front().f.m) - table.columns[1].cells[row].value) <
                1e-9);

        // A rename in the combination window reaches the choice; the chosen one stays.
        typeInto(t.w->comboWindow()->combinationTable(), 1, 0, QStringLiteral("短期 風→ (強)"));
        QCOMPARE(choice->itemText(2), QStringLiteral("組合せ: 短期 風→ (強)"));
        QCOMPARE(choice->currentIndex(), 2);
        QVERIFY(dw->shown()->combination.starts_with("組合せ「短期 風→ (強)」"));

        // Unticking case 5: the combination is incomplete and nothing is summed.
        t.box(P, "CheckBox5")->setChecked(false);
        t.press("Button1");
        QVERIFY(dw->shown()->tab.cases.empty());

        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            t.box(P, "CheckBox5")->setChecked(true);
            t.press("Button1");
            QCoreApplication::processEvents();
            QVERIFY(dw->grab().save(out + "/diagram_combination.png"));
        }
    }

    // The arch: the crown's moment Me between Mb and Mc, one member b-c.
    void archShowsTheCrown() {
        WindowUnderTest t;
        // Button1 is not pressed in this test: opening the file is enough for the table to have
        // its rows.
        t.openAnswer = QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/arch.arm");
        t.trigger("OpenAction");
        QVERIFY(t.errors.isEmpty());
        t.trigger("CombosAction");
        QTableWidget* results = t.w->comboWindow()->resultTable();
        const int mb = rowOf(results, "Mb"), me = rowOf(results, "Me"), mc = rowOf(results, "Mc");
        // The three moments stand in adjacent rows in the order Mb, Me, Mc. Testing mb >= 0 is
        // enough, since the other two follow from it.
        QVERIFY(mb >= 0 && me == mb + 1 && mc == me + 1);
        QVERIFY(rowOf(results, "Mmax(b-c)") > mc);
        // The crown is a point within member b-c, so there must be no maximum for a part b-e.
        QCOMPARE(rowOf(results, "Mmax(b-e)"), -1);
        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            t.w->comboWindow()->resize(1000, 640);
            QCoreApplication::processEvents();
            QVERIFY(t.w->comboWindow()->grab().save(out + "/combo_window_arch.png"));
        }
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CombosTest)
#include "combos_test.moc"
