// The diagram window's stiffness side: the "変形" view, the 検算 lines, Young's
// modulus kept in the settings, and a load beyond mid-span solved by
// stiffness. With HONEGUMI_PNG_DIR set, the views of every tab and setting
// are written there as PNG files for a look.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "painter_backend.h"
#include "diagram_window.h"
#include "displacements.h"
#include "ui_fixture.h"

using namespace honegumi;
using namespace honegumi::ui;
using honegumi::ui::testing::WindowUnderTest;

namespace {

// One run of everyTabChecksAndDeforms: an example file, the setting to choose in it and, where
// needed, one field to fill. The last two members default to nullptr, so most rows leave them out.
struct Shown {
    FrameKind kind;
    const char* file;
    const char* group;  // the setting's radio group, or nullptr
    int setting;
    // Becomes part of the PNG file names, so it has to differ from row to row.
    const char* name;
    const char* field = nullptr;  // a field the other setting's sample leaves empty or out of range
    const char* text = nullptr;
};

// The portal, gable and lean-to tabs appear once for each of their two settings, the arch and the
// irregular portal once. That makes eight runs over five tabs.
const Shown kShown[] = {
    {FrameKind::Portal, "portal.mrm", "RadioGroup1", 0, "portal-pin"},
    {FrameKind::Portal, "portal.mrm", "RadioGroup1", 1, "portal-fixed"},
    {FrameKind::Gable, "gable.yrm", "RadioGroup5", 0, "gable-pin", "Edit30", "2.5"},
    {FrameKind::Gable, "gable.yrm", "RadioGroup5", 1, "gable-fixed"},
    {FrameKind::Arch, "arch.arm", nullptr, 0, "arch"},
    {FrameKind::IrregularPortal, "irregular.irm", nullptr, 0, "irregular"},
    {FrameKind::LeanTo, "leanto.grm", "RadioGroup7", 0, "leanto-mono", "Edit51", "1.5"},
    {FrameKind::LeanTo, "leanto.grm", "RadioGroup7", 1, "leanto-flat"},
};

}  // namespace

class DeflectionViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { report::openSettings()->clear(); }

    void everyTabChecksAndDeforms() {
        const QString pngDir = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        for (const Shown& s : kShown) {
            WindowUnderTest t;
            QVERIFY(t.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/") + QString::fromLatin1(s.file)));
            if (s.group) t.group(s.kind, s.group)->setItemIndex(s.setting);
            if (s.field) t.edit(s.kind, s.field)->setText(QString::fromLatin1(s.text));
            t.w->calculate();
            t.w->diagramCommand();
            DiagramWindow* d = t.w->diagramWindow();
            QVERIFY(d);
            QVERIFY(d->deflections());
            const QString lines = d->checkLabel()->text();
            QVERIFY2(!lines.contains(QStringLiteral("NG")), qPrintable(lines));
            QVERIFY2(lines.count(QStringLiteral("検算 OK")) == static_cast<int>(d->deflections()->check.cases.size()),
                     qPrintable(lines));
            QVERIFY2(t.errors.isEmpty(), qPrintable(t.errors.join("; ")));
            QCOMPARE(d->deflections()->check.cases.size(), size_t(6));
            d->setDeformed(true);
            QVERIFY(d->deformed());
            // The lean-to sample's Ig, Ic are relative (2 and 1): the view says
            // what its displacements assume; the samples in cm⁴ say nothing.
            const QString status = d->findChild<QLabel*>(QStringLiteral("DiagramStatus"))->text();
            QCOMPARE(status.contains(QStringLiteral("※ 変位は Ig, Ic を cm⁴、E = 205000 N/mm² として求めています。")),
                     s.kind == FrameKind::LeanTo);
            d->canvas()->grab();
            const report::DiagramLayout& layout = d->canvas()->lastLayout();
            QCOMPARE(layout.cells.size(), d->deflections()->check.cases.size());
            // Every label inside the canvas, none over another.
            const QRectF canvas(QPointF(0, 0), QSizeF(d->canvas()->size()));
            for (size_t i = 0; i < layout.labels.size(); ++i) {
                QVERIFY2(canvas.contains(report::toQt(layout.labels[i])), layout.texts[i].c_str());
                for (size_t j = i + 1; j < layout.labels.size(); ++j)
                    QVERIFY2(!layout.labels[i].intersects(layout.labels[j]),
                             (layout.texts[i] + " / " + layout.texts[j]).c_str());
            }
            if (!pngDir.isEmpty()) {
                QVERIFY(d->grab().save(pngDir + "/deformed-" + s.name + ".png"));
                d->setQuantity(report::Quantity::Moment);
                QVERIFY(d->grab().save(pngDir + "/check-" + s.name + ".png"));
            }
        }
    }

    // A load near the largest doubles: the cases whose displacements do not
    // fit a double show the reason in their cell, never an infinite number,
    // and the others are drawn as always.
    void displacementsBeyondADoubleShowTheReason() {
        QTemporaryDir dir;
        QFile in(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/leanto.grm"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        lines[23] = "1e308\r";  // line 24
        const QString file = dir.filePath(QStringLiteral("big.grm"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        WindowUnderTest t;
        QVERIFY(t.w->openFile(file));
        t.w->diagramCommand();
        DiagramWindow* d = t.w->diagramWindow();
        QVERIFY(d && d->deflections());
        d->setDeformed(true);
        d->canvas()->grab();
        const report::DiagramLayout& layout = d->canvas()->lastLayout();
        const std::string beyond = mech::kBeyondRange;
        int told = 0;
        for (const std::string& text : layout.texts) {
            QVERIFY2(text.find("inf") == std::string::npos && text.find("nan") == std::string::npos, text.c_str());
            told += text == beyond;
        }
        QVERIFY(told >= 1);
        QVERIFY(told < static_cast<int>(layout.cells.size()));
        if (const QString png = qEnvironmentVariable("HONEGUMI_PNG_DIR"); !png.isEmpty())
            QVERIFY(d->grab().save(png + "/deformed-beyond-range.png"));
    }

    void youngIsKeptInTheSettings() {
        {
            WindowUnderTest t;
            QVERIFY(t.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/portal.mrm")));
            t.w->diagramCommand();
            DiagramWindow* d = t.w->diagramWindow();
            QCOMPARE(static_cast<double>(d->young()), 205000.0);
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("YoungEdit"));
            QVERIFY(edit);
            edit->setText(QStringLiteral("102500"));
            emit edit->editingFinished();
            QCOMPARE(static_cast<double>(d->young()), 102500.0);
            // A bad entry is refused with a message, as the tab's fields
            // refuse theirs, and the field shows the modulus in use.
            const struct {
                const char* text;
                const char* message;
            } bad[] = {
                {"-3", "'-3' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"abc", "'abc' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"0", "'0' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"-5", "'-5' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"4.9e-324",
                 "'4.9e-324' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"1e308", "'1e308' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"inf", "'inf' はヤング係数 E として使えません. 1 から 10000000 N/mm² の数値を入力してください."},
                {"", "ヤング係数 E を入力してください."},
                {"  ", "ヤング係数 E を入力してください."},
            };
            for (const auto& b : bad) {
                t.errors.clear();
                edit->setText(QString::fromUtf8(b.text));
                emit edit->editingFinished();
                QCOMPARE(edit->text(), QStringLiteral("102500"));
                QCOMPARE(t.errors, QStringList{QString::fromUtf8(b.message)});
                // The editing that ends when the box takes the focus asks nothing again.
                emit edit->editingFinished();
                QCOMPARE(t.errors.size(), 1);
                QCOMPARE(static_cast<double>(d->young()), 102500.0);
            }
            t.errors.clear();
        }
        WindowUnderTest again;
        QVERIFY(again.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/portal.mrm")));
        again.w->diagramCommand();
        DiagramWindow* d = again.w->diagramWindow();
        QCOMPARE(static_cast<double>(d->young()), 102500.0);
        // Half of steel's modulus: twice the portal's drift of 8.4553 mm (hand
        // calculation by virtual work, see tests/mech/stiffness_test.cpp).
        const auto& check = d->deflections()->check;
        const auto& case6 = check.solution.cases.back();
        QCOMPARE(case6.number, 6);
        QVERIFY(std::fabs(static_cast<double>(case6.nodes[1].ux) - 2 * 8.45528455) < 1e-6);
        d->setYoung(205000);
    }

    void aLoadBeyondMidSpanIsSolvedByStiffness() {
        WindowUnderTest t;
        QVERIFY(t.w->openFile(QStringLiteral(HONEGUMI_SOURCE_DIR "/examples/arch.arm")));
        t.edit(FrameKind::Arch, "Edit23")->setText(QStringLiteral("7"));
        t.w->calculate();
        QCOMPARE(t.errors.size(), 1);  // the tab keeps the core's error
        t.w->diagramCommand();
        DiagramWindow* d = t.w->diagramWindow();
        const QString lines = d->checkLabel()->text();
        QVERIFY2(lines.contains(QStringLiteral("3  １点集中荷重: 公式の適用範囲外: 剛性法による値")),
                 qPrintable(lines));
        // Its stress diagram is drawn from the stiffness solution.
        bool drawn = false;
        for (const auto& c : d->source()->tab.cases) drawn = drawn || c.number == 3;
        QVERIFY(drawn);
        const QString pngDir = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!pngDir.isEmpty()) {
            QVERIFY(d->grab().save(pngDir + "/check-arch-beyond-mid-span.png"));
            d->setDeformed(true);
            QVERIFY(d->grab().save(pngDir + "/deformed-arch-beyond-mid-span.png"));
        }
    }
};

QTEST_MAIN(DeflectionViewTest)
#include "deflection_view_test.moc"
