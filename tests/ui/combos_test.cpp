// The combination window and the combinations of a project: editing, the
// results for the current tab, the copy for a spreadsheet, and the file
// beside the project that Save writes and Open reads.
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <QComboBox>

#include "combo_file.h"
#include "combo_window.h"
#include "diagram_window.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;

namespace {
constexpr FrameKind P = FrameKind::Portal;

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void portalExample(WindowUnderTest& t) {
    t.setFields(P, {{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"},
                    {"Edit6", "20"}, {"Edit7", "20"}, {"Edit8", "3"}, {"Edit9", "15"}, {"Edit10", "2.5"},
                    {"Edit11", "10"}, {"Edit29", "4"}, {"Edit12", "10"}});
}

// Types a text into a cell as the user does: the item's text changes.
void typeInto(QTableWidget* table, int row, int column, const QString& text) {
    table->item(row, column)->setText(text);
}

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
        QCOMPARE(combos->item(2, 7)->text(), QString());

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
        QCOMPARE(combos->item(1, 7)->text(), QStringLiteral("不完全 (荷重5 なし)"));
        QCOMPARE(results->item(va, 3)->text(), QStringLiteral("不完全 (荷重5 なし)"));
        QCOMPARE(combos->item(3, 7)->text(), QString());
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
        QCOMPARE(lines[0], QStringLiteral("\t\t長期 (常時)\t短期 風→\t短期 風←\t短期 地震→\t短期 地震←\t最大\t最大の組合せ\t最小\t最小の組合せ"));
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
            const QByteArray project = bytes(file);

            t.trigger("CombosAction");
            typeInto(t.w->comboWindow()->combinationTable(), 4, 0, QStringLiteral("短期 地震← (0.8)"));
            typeInto(t.w->comboWindow()->combinationTable(), 4, 6, QStringLiteral("-0.8"));
            t.trigger("SaveAction");
            QVERIFY(t.errors.isEmpty());
            QCOMPARE(bytes(file), project);  // the project file, byte for byte
            QVERIFY(bytes(file + ".combo").contains("短期 地震← (0.8)\t1\t1\t1\t1\t0\t-0.8\n"));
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
        QVERIFY(bytes(file + ".combo").contains("\n#project-sha256 "));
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
        QCOMPARE(t.errors[0], QString::fromStdString(files::notSavedTogether(files::comboFileName(file.toStdString()))));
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
        QVERIFY(std::fabs(static_cast<double>(cd.members[1].samples.front().f.m) - table.columns[1].cells[row].value) < 1e-9);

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
        t.openAnswer = QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/arch.arm");
        t.trigger("OpenAction");
        QVERIFY(t.errors.isEmpty());
        t.trigger("CombosAction");
        QTableWidget* results = t.w->comboWindow()->resultTable();
        const int mb = rowOf(results, "Mb"), me = rowOf(results, "Me"), mc = rowOf(results, "Mc");
        QVERIFY(mb >= 0 && me == mb + 1 && mc == me + 1);
        QVERIFY(rowOf(results, "Mmax(b-c)") > mc);
        QCOMPARE(rowOf(results, "Mmax(b-e)"), -1);
        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            t.w->comboWindow()->resize(1000, 640);
            QCoreApplication::processEvents();
            QVERIFY(t.w->comboWindow()->grab().save(out + "/combo_window_arch.png"));
        }
    }
};

QTEST_MAIN(CombosTest)
#include "combos_test.moc"
