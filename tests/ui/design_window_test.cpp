// The member design window (表示 → 断面検定): the check of the current tab
// with its marks, the selection and its use, "Ig・Ic に反映", the settings
// per tab with the modified mark, and the design file beside the project
// that Save writes and Open reads.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "combo_window.h"
#include "output_dialog.h"
#include "design_window.h"
#include "section_selection.h"
#include "ui_fixture.h"
#include "qt_files.h"

using namespace honegumi;
using honegumi::testing::fileBytes;
using namespace honegumi::ui;
using namespace honegumi::ui::testing;

namespace {
constexpr FrameKind P = FrameKind::Portal;

DesignWindow* openDesign(WindowUnderTest& t) {
    t.trigger("DesignAction");
    return t.w->designWindow();
}

// Every cell's text of the results table.
QStringList cells(const QTableWidget* table) {
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

int ngCells(const QTableWidget* table) {
    int n = 0;
    for (const QString& c : cells(table)) n += c.contains(QStringLiteral(" NG")) ? 1 : 0;
    return n;
}

template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no child %s", name);
    return c;
}

void grab(QWidget* w, const char* name) {
    const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
    if (out.isEmpty()) return;
    w->grab().save(out + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

}  // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT
private slots:
    HONEGUMI_UI_TEST_INIT()

    void showsAFailingFrameWithItsMarks() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        DesignWindow* d = openDesign(t);
        QVERIFY(d && d->isVisible());
        QVERIFY(!d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("断面検定"));
        // Members × complete combinations: the portal's three members under the five defaults.
        QTableWidget* results = d->resultTable();
        QCOMPARE(results->rowCount(), 3);
        QCOMPARE(results->columnCount(), 5);
        QVERIFY(results->verticalHeaderItem(1)->text().startsWith(QStringLiteral("bc")));
        QVERIFY(results->horizontalHeaderItem(0)->text().contains(QStringLiteral("長期")));
        // The H-400×200 girder, unbraced over 10 m, fails: the number says so
        // besides the colour, and the columns pass.
        const mech::MemberCheck& girder = d->run().design.members[1];
        QVERIFY(girder.results[0].ratio > 1);
        const QString cell = results->item(1, 0)->text();
        QVERIFY2(cell.startsWith(QString::asprintf("%.3f NG", double(girder.results[0].ratio))), qPrintable(cell));
        QVERIFY(cell.contains(QString::fromStdString(girder.results[0].check)));
        QVERIFY(!results->item(0, 0)->text().contains(QStringLiteral("NG")));
        QVERIFY(results->item(1, 0)->background().color() != results->item(0, 0)->background().color());
        QVERIFY(d->notesText().contains(QStringLiteral("断面検定で NG があります")));
        QVERIFY(d->notesText().contains(QStringLiteral("幅厚比 bc フランジ")));
        QVERIFY(d->notesText().contains(QStringLiteral("たわみ 長期: 部材 bc")));
        QVERIFY(d->notesText().contains(QStringLiteral("層間変形角 短期 風→: b")));
        // Ig 20000 and Ic 10000 are not the sections' Ix: provisional.
        auto* note = child<QLabel>(d, "DesignProvisional");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("断面と Ig・Ic が一致しません")));
        QVERIFY(d->notesText().contains(QStringLiteral("断面と Ig・Ic が一致しません")));
        // The lengths table: each member with its length, lk and lb empty (= its length).
        QCOMPARE(d->lengthTable()->rowCount(), 3);
        QCOMPARE(d->lengthTable()->item(1, 2)->text(), QStringLiteral("10.000"));
        QVERIFY(d->lengthTable()->item(1, 4)->text().isEmpty());
        d->resize(1000, 780);
        grab(d, "design_window_failing");
        // Looking is no change: the design is not modified.
        QVERIFY(!t.w->designs().isModified(P));
    }

    void selectionListsPairsAndUsingOneWritesIgAndIc() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        DesignWindow* d = openDesign(t);
        QVERIFY(d->candidates().empty());
        QTest::mouseClick(child<QPushButton>(d, "SelectSections"), Qt::LeftButton);
        QCOMPARE(d->candidates().size(), size_t{5});
        QCOMPARE(d->candidateTable()->rowCount(), 5);
        for (size_t k = 1; k < 5; ++k) QVERIFY(d->candidates()[k - 1].weight <= d->candidates()[k].weight);
        QCOMPARE(d->candidateTable()->item(0, 0)->text(), QString::fromStdString(d->candidates()[0].girder.name));
        const mech::SelectionCandidate first = d->candidates()[0];

        d->candidateTable()->setCurrentCell(0, 0);
        QTest::mouseClick(child<QPushButton>(d, "ApplyCandidate"), Qt::LeftButton);
        const mech::InertiaFields f = mech::inertiaFields(P);
        QCOMPARE(t.edit(P, f.girder)->text(), QString::fromStdString(mech::inertiaText(first.girder.props.Ix)));
        QCOMPARE(t.edit(P, f.column)->text(), QString::fromStdString(mech::inertiaText(first.column.props.Ix)));
        // Computed again with them: the check is the pair's, no longer provisional, and passes.
        QVERIFY(!d->run().provisional);
        QVERIFY(d->run().design.pass);
        QCOMPARE(ngCells(d->resultTable()), 0);
        QVERIFY(!child<QLabel>(d, "DesignProvisional")->isVisible());
        QVERIFY(d->notesText().endsWith(QStringLiteral("断面検定 OK")));
        QVERIFY(std::fabs(mech::largestRatio(d->run().design) - first.maxRatio) < 1e-9);
        // The list stays for the same frame.
        QCOMPARE(d->candidates().size(), size_t{5});
        QVERIFY(t.w->isModified(P));
        QVERIFY(t.w->windowTitle().contains(QLatin1Char('*')));
        d->resize(1000, 780);
        grab(d, "design_window_passing");
    }

    void applyingTheIxFollowsASectionChange() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        DesignWindow* d = openDesign(t);
        auto* series = child<QComboBox>(d, "GirderSeries");
        auto* section = child<QComboBox>(d, "GirderSection");
        series->setCurrentIndex(series->findText(QStringLiteral("中幅")));
        QCOMPARE(t.w->designs().design(P).girderSeries, mech::Series::HMiddle);
        section->setCurrentIndex(section->findText(QStringLiteral("H-588×300×12×20")));
        QCOMPARE(QString::fromStdString(t.w->designs().design(P).settings.girder.section.name),
                 QStringLiteral("H-588×300×12×20"));
        QVERIFY(t.w->isModified(P));  // a design change alone marks the tab
        QVERIFY(d->run().provisional);
        QTest::mouseClick(child<QPushButton>(d, "ApplyInertias"), Qt::LeftButton);
        const mech::Section s = *mech::sectionByName("H-588×300×12×20");
        QCOMPARE(t.edit(P, mech::inertiaFields(P).girder)->text(),
                 QString::fromStdString(mech::inertiaText(s.props.Ix)));
        QCOMPARE(t.edit(P, mech::inertiaFields(P).column)->text(),
                 QString::fromStdString(mech::inertiaText(mech::sectionByName("H-300×300×10×15")->props.Ix)));
        QVERIFY(!d->run().provisional);

        // A tube's grade is its series.
        auto* columns = child<QComboBox>(d, "ColumnSeries");
        columns->setCurrentIndex(columns->findText(QStringLiteral("BCR295")));
        QCOMPARE(t.w->designs().design(P).settings.column.material, std::string("BCR295"));
        QVERIFY(!child<QComboBox>(d, "ColumnGrade")->isEnabled());
        QCOMPARE(d->run().design.members[0].section.series, mech::Series::BCR295);

        // lb typed for the girder: a member's own, empty again the default.
        QTableWidget* lengths = d->lengthTable();
        lengths->item(1, 4)->setText(QStringLiteral("2.5"));
        QCOMPARE(t.w->designs().design(P).settings.lb.size(), size_t{1});
        QCOMPARE(double(d->run().design.members[1].lb), 2.5);
        lengths->item(1, 4)->setText(QString());
        QVERIFY(t.w->designs().design(P).settings.lb.empty());
        QCOMPARE(double(d->run().design.members[1].lb), 10.0);
        lengths->item(1, 4)->setText(QStringLiteral("abc"));  // refused, the default stays
        QVERIFY(t.w->designs().design(P).settings.lb.empty());
        QVERIFY(lengths->item(1, 4)->text().isEmpty());
    }

    void followsTheTabAndTheCombinations() {
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        DesignWindow* d = openDesign(t);
        QCOMPARE(d->resultTable()->columnCount(), 5);
        // One combination fewer in the combination window: one column fewer.
        t.trigger("CombosAction");
        ComboWindow* c = t.w->comboWindow();
        c->combinationTable()->setCurrentCell(4, 0);
        QTest::mouseClick(c->findChild<QPushButton*>(QStringLiteral("RemoveCombination")), Qt::LeftButton);
        QCOMPARE(d->resultTable()->columnCount(), 4);
        // Another tab: its own settings, not calculated yet.
        t.w->setActiveKind(FrameKind::Gable);
        QCOMPARE(d->resultTable()->rowCount(), 0);
        QVERIFY(child<QLabel>(d, "DesignSource")->text().contains(QStringLiteral("計算されていません")));
        auto* series = child<QComboBox>(d, "GirderSeries");
        series->setCurrentIndex(series->findText(QStringLiteral("広幅")));
        QCOMPARE(t.w->designs().design(FrameKind::Gable).girderSeries, mech::Series::HWide);
        QCOMPARE(t.w->designs().design(P).girderSeries, mech::Series::HNarrow);
        t.w->setActiveKind(P);
        QCOMPARE(series->currentText(), QStringLiteral("細幅"));
        QCOMPARE(d->resultTable()->rowCount(), 3);
    }

    void saveAndOpenKeepTheDesignBesideTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("frame.mrm"));
        {
            // Nothing changed in the design: no second file.
            WindowUnderTest t;
            portalExample(t);
            t.saveAnswer = file;
            t.trigger("SaveAction");
            QVERIFY(QFile::exists(file));
            QVERIFY(!QFile::exists(file + ".design"));
        }
        const QByteArray project = fileBytes(file);
        {
            WindowUnderTest t;
            QVERIFY(t.w->openFile(file));
            DesignWindow* d = openDesign(t);
            auto* method = child<QComboBox>(d, "FbMethod");
            method->setCurrentIndex(1);
            auto* drift = child<QLineEdit>(d, "DriftLimit");
            drift->setText(QStringLiteral("150"));
            emit drift->editingFinished();
            auto* grade = child<QComboBox>(d, "ColumnGrade");
            grade->setCurrentIndex(grade->findText(QStringLiteral("SN490B")));
            QVERIFY(t.w->isModified(P));
            QVERIFY(t.w->windowTitle().startsWith(QStringLiteral("frame.mrm*")) ||
                    t.w->windowTitle().contains(QLatin1Char('*')));
            t.trigger("SaveAction");
            QVERIFY(!t.w->isModified(P));
            QVERIFY(t.errors.isEmpty());
        }
        QCOMPARE(fileBytes(file), project);  // the project file itself stays as it was
        const QByteArray design = fileBytes(file + ".design");
        QVERIFY(design.startsWith("honegumi-design 1\n"));
        QVERIFY(design.contains("method\tλb式\n"));
        QVERIFY(design.contains("drift\t150\n"));
        QVERIFY(design.contains("column\t広幅\tH-300×300×10×15\tSN490B\n"));
        {
            WindowUnderTest t;
            QVERIFY(t.w->openFile(file));
            const files::DesignFile& got = t.w->designs().design(P);
            QCOMPARE(got.settings.method, mech::FbMethod::LambdaB);
            QCOMPARE(got.settings.driftLimit, 150.0);
            QCOMPARE(got.settings.column.material, std::string("SN490B"));
            QVERIFY(!t.w->isModified(P));
            DesignWindow* d = openDesign(t);
            QCOMPARE(child<QComboBox>(d, "FbMethod")->currentText(), QStringLiteral("λb式"));
            QCOMPARE(child<QLineEdit>(d, "DriftLimit")->text(), QStringLiteral("150"));
            // Back to the defaults: the existing file follows.
            child<QComboBox>(d, "FbMethod")->setCurrentIndex(0);
            t.w->designs().design(P) = files::defaultDesign();
            t.trigger("SaveAction");
            QCOMPARE(files::readDesignText(fileBytes(file + ".design").toStdString()), files::defaultDesign());
        }
        {
            // A bad file: the error box, and the defaults.
            QFile f(file + ".design");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("honegumi-design 1\nmethod\tなし\n");
            f.close();
            WindowUnderTest t;
            QVERIFY(t.w->openFile(file));
            QCOMPARE(t.errors.size(), 1);
            QVERIFY(t.errors[0].contains(QStringLiteral("断面検定のファイル")));
            QCOMPARE(t.w->designs().design(P), files::defaultDesign());
        }
    }

    // Every example frame opens into the window: one row per member of its
    // kind, the check computed without an error.
    void everyKindsExampleIsChecked() {
        const std::pair<const char*, int> examples[] = {
            {"portal.mrm", 3}, {"gable.yrm", 4}, {"arch.arm", 3}, {"irregular.irm", 3}, {"leanto.grm", 2}};
        WindowUnderTest t;
        DesignWindow* d = openDesign(t);
        for (const auto& [name, members] : examples) {
            QVERIFY(t.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/") + QLatin1String(name)));
            QVERIFY2(!d->run().error && !d->run().design.error, name);
            QCOMPARE(d->resultTable()->rowCount(), members);
            QCOMPARE(d->lengthTable()->rowCount(), members);
            QVERIFY(d->resultTable()->columnCount() > 0);
            d->resize(1000, 780);
            grab(d, (std::string("design_window_") + name).c_str());
        }
        QVERIFY(t.errors.isEmpty());
    }

    // The window's report prints the tab's own design when "断面検定を印刷" is on.
    void theReportPrintsTheTabsDesign() {
        QTemporaryDir dir;
        WindowUnderTest t;
        portalExample(t);
        t.press("Button1");
        DesignWindow* d = openDesign(t);
        auto* section = child<QComboBox>(d, "GirderSection");
        section->setCurrentIndex(section->findText(QStringLiteral("H-500×200×10×16")));
        auto report = [&](const QString& file, bool design) {
            report::setOutputChooser([&](QWidget*) {
                report::OutputChoice c;
                c.destination = report::OutputChoice::Destination::File;
                c.format = report::OutputChoice::FileFormat::Text;
                c.fileName = file;
                c.printDesign = design;
                return std::optional<report::OutputChoice>(c);
            });
            t.trigger("RpAction");
            report::setOutputChooser({});
            return QString::fromUtf8(fileBytes(file));
        };
        const QString with = report(dir.filePath(QStringLiteral("with.txt")), true);
        QVERIFY(with.contains(QStringLiteral("梁　H-500×200×10×16（細幅, SS400）")));
        QVERIFY(with.contains(QStringLiteral("断面と Ig・Ic が一致しません")));
        const QString without = report(dir.filePath(QStringLiteral("without.txt")), false);
        QVERIFY(!without.contains(QStringLiteral("断面検定")));
        QVERIFY(with.startsWith(without));
        QVERIFY(t.errors.isEmpty());
    }

    void newGivesTheDefaultsAgain() {
        WindowUnderTest t;
        DesignWindow* d = openDesign(t);
        auto* grade = child<QComboBox>(d, "GirderGrade");
        grade->setCurrentIndex(grade->findText(QStringLiteral("SM490A")));
        QVERIFY(t.w->isModified(P));
        t.saveAnswerGiven = SaveAnswer::Discard;
        t.trigger("NewAction");
        QCOMPARE(t.w->designs().design(P), files::defaultDesign());
        QCOMPARE(grade->currentText(), QStringLiteral("SS400"));
        QVERIFY(!t.w->isModified(P));
    }
};

QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
