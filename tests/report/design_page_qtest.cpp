// The member design pages of the report: off by default, so that the report
// stays as it is; when "断面検定を印刷" is on, the pages follow the report in
// the PDF and the same lines in the text output, with every step of the
// check written out; `honegumi report --design` adds the same pages.
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "design_page.h"
#include "engine.h"
#include "output_dialog.h"
#include "project.h"
#include "report_command.h"
#include "section_selection.h"
#include "qt_files.h"
#include "portal_example.h"

using namespace honegumi;
using honegumi::testing::fileBytes;
using honegumi::testing::pdfText;
using honegumi::testing::portalInput;
using namespace honegumi::report;

namespace {

QString joined(const std::vector<DesignLine>& lines) {
    QString out;
    for (const DesignLine& l : lines) out += QString::fromStdString(l.text) + QLatin1Char('\n');
    return out;
}

}  // namespace

class DesignPageTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Runs the report command of the fixed portal to a file, with the design
    // pages on offer and the box as given.
    void run(const QString& file, OutputChoice::FileFormat format, bool printDesign,
             const files::DesignFile& design = files::defaultDesign()) {
        ParameterStore store;
        FrameSheet sheet;
        const CalcInput in = portalInput(1);
        calculate(FrameKind::Portal, sheet, in);
        setOutputChooser([&](QWidget*) {
            OutputChoice c;
            c.destination = OutputChoice::Destination::File;
            c.format = format;
            c.fileName = file;
            c.printDesign = printDesign;
            return std::optional<OutputChoice>(c);
        });
        ReportPageOptions options;
        options.combinations = true;
        options.combinationList = mech::defaultCombinations();
        options.design = true;
        options.designFile = design;
        runReportCommand(nullptr, store, {FrameKind::Portal, 1, sheet, in.ticked}, options);
        setOutputChooser({});
    }

private slots:
    void theBoxIsOffByDefault() {
        OutputOptionsDialog d;
        auto* box = d.findChild<QCheckBox*>(QStringLiteral("PrintDesign"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("断面検定を印刷"));
        QVERIFY(!box->isChecked());
        QVERIFY(!d.choice().printDesign);
        OutputChoice c;
        c.printDesign = true;
        d.setChoice(c);
        QVERIFY(d.choice().printDesign);
        QVERIFY(!d.choice().printCombinations);
        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) d.grab().save(out + QStringLiteral("/output_options.png"));
    }

    void offLeavesTheReportAsItIs() {
        // The text output byte for byte, and the PDF's pages, as without the offer.
        const QString plain = path("plain.txt"), offered = path("offered.txt");
        {
            ParameterStore store;
            FrameSheet sheet;
            calculate(FrameKind::Portal, sheet, portalInput(1));
            setOutputChooser([&](QWidget*) {
                OutputChoice c;
                c.destination = OutputChoice::Destination::File;
                c.format = OutputChoice::FileFormat::Text;
                c.fileName = plain;
                return std::optional<OutputChoice>(c);
            });
            runReportCommand(nullptr, store, FrameKind::Portal, sheet, 1);
            setOutputChooser({});
        }
        run(offered, OutputChoice::FileFormat::Text, false);
        QVERIFY(!fileBytes(plain).isEmpty());
        QCOMPARE(fileBytes(offered), fileBytes(plain));
        run(path("off.pdf"), OutputChoice::FileFormat::Pdf, false);
        const QString off = pdfText(path("off.pdf"));
        QCOMPARE(off.count(QLatin1Char('\f')), 2);  // the report's two pages
        QVERIFY(!off.contains(QStringLiteral("断面検定")));
    }

    void onWritesEveryStep() {
        const QString pdf = path("on.pdf");
        run(pdf, OutputChoice::FileFormat::Pdf, true);
        const QString text = pdfText(pdf);
        QVERIFY(text.count(QLatin1Char('\f')) >= 4);  // two report pages and the design pages
        const QString design = text.section(QLatin1Char('\f'), 2);
        QVERIFY(design.contains(QRegularExpression(QStringLiteral("断面検定\\s+門\\s+形"))));
        // By hand for SS400, F = 235: ft = F/1.5 = 156.67, fs = F/(1.5√3) = 90.45,
        // Λ = √(π²·205000/(0.6·235)) = √14349.4 = 119.79.
        QVERIFY(design.contains(QStringLiteral("ft = F/1.5 = 156.7")));
        QVERIFY(design.contains(QStringLiteral("fs = F/(1.5√3) = 90.5")));
        QVERIFY(design.contains(QStringLiteral("Λ = √(π²E/(0.6F)) = 119.79")));
        // The H-300×300 column: iy 7.55 cm, λ = 400/7.55 = 53.0, under Λ:
        // ν = 1.5 + (2/3)(53.0/119.8)² = 1.630, fc = (1 − 0.4·0.1957)·235/1.630 = 132.9.
        QVERIFY(design.contains(QRegularExpression(QStringLiteral("λ = lk/i = 400.0 cm / 7.55\\d cm = 52.9\\d"))));
        QVERIFY(design.contains(QStringLiteral("fc = (1 − 0.4(λ/Λ)²)F/ν = 132.9")));
        // The girder, 10 m about its weak axis: λ = 1000/4.56 = 219 > Λ.
        QVERIFY(design.contains(QStringLiteral("λ > Λ: fc = 0.277F/(λ/Λ)²")));
        QVERIFY(design.contains(QStringLiteral("fb = min(ft, max(両式))")));
        QVERIFY(design.contains(QStringLiteral("σc/fc + σb/fb = ")));
        QVERIFY(design.contains(QStringLiteral("支配的な組合せ")));
        QVERIFY(design.contains(QRegularExpression(QStringLiteral("\\d\\.\\d{3} NG"))));
        QVERIFY(design.contains(QStringLiteral("幅厚比 bc フランジ B/2t2 = 7.69")));
        QVERIFY(design.contains(QStringLiteral("たわみ 長期: 部材 bc")));
        QVERIFY(design.contains(QStringLiteral("層間変形角 短期 風→: b")));
        QVERIFY(design.contains(QStringLiteral("断面と Ig・Ic が一致しません")));
        QVERIFY(design.contains(QStringLiteral("断面検定で NG があります")));

        // The text output: the same lines, the combination rows lined up.
        const QString txt = path("on.txt");
        run(txt, OutputChoice::FileFormat::Text, true);
        const QString t = QString::fromUtf8(fileBytes(txt));
        QVERIFY(t.count(QLatin1Char('\f')) >= 2);
        const QString pages = t.section(QLatin1Char('\f'), 1);
        for (const char* line : {"ft = F/1.5 = 156.7", "fc = (1 − 0.4(λ/Λ)²)F/ν = 132.9", "断面検定で NG があります",
                                 "幅厚比 bc ウェブ (H − 2t2)/t1 = 46.75 ≤ 2.4√(E/F) = 70.88  OK"})
            QVERIFY2(pages.contains(QString::fromUtf8(line)), line);
        QVERIFY(pages.contains(QRegularExpression(QStringLiteral("\n +長期          長期  検定比 \\d\\.\\d{3}"))));
        QVERIFY(pages.contains(QRegularExpression(QStringLiteral("\n +短期 地震→    短期  検定比 \\d\\.\\d{3}"))));

        const QString out = qEnvironmentVariable("HONEGUMI_PNG_DIR");
        if (!out.isEmpty()) {
            QProcess p;
            p.start(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                     QStringLiteral("3"), pdf, out + QStringLiteral("/report_design")});
            QVERIFY(p.waitForFinished(60000));
            QFile::remove(out + QStringLiteral("/report_design.txt"));
            QFile::copy(txt, out + QStringLiteral("/report_design.txt"));
        }
    }

    // The sections of the lightest passing pair with their Ix as Ig and Ic:
    // no NG, not provisional; λb式 writes its own steps; a square tube column.
    void aPassingDesignWithTheLambdaBMethod() {
        const CalcInput in = portalInput(1);
        files::DesignFile d = files::defaultDesign();
        d.settings.method = mech::FbMethod::LambdaB;
        d.settings.lb = {{"bc", 2.5}};  // the girder braced at quarter points
        const auto pairs =
            files::runSelection(FrameKind::Portal, in, mech::defaultCombinations(),
                                files::combinationTerms(mech::defaultCombinations()), d, mech::kSteelE, 1);
        QCOMPARE(pairs.size(), size_t{1});
        d.settings.girder.section = pairs[0].girder;
        d.settings.column.section = pairs[0].column;
        const CalcInput applied = mech::withSections(FrameKind::Portal, in, pairs[0].girder, pairs[0].column);
        const files::DesignRun run =
            files::runDesign(FrameKind::Portal, applied, mech::defaultCombinations(),
                             files::combinationTerms(mech::defaultCombinations()), d, mech::kSteelE);
        QVERIFY(run.design.pass);
        QVERIFY(!run.provisional);
        const QString text = joined(designLines("門　形", d, run, mech::kSteelE));
        QVERIFY(!text.contains(QStringLiteral(" NG")));
        QVERIFY(!text.contains(QStringLiteral("一致しません")));
        QVERIFY(text.contains(QStringLiteral("fb の式: λb式")));
        QVERIFY(text.contains(QStringLiteral("My = F·Zx = ")));
        QVERIFY(text.contains(QStringLiteral("λb = √(My/Me) = ")));
        QVERIFY(text.contains(QStringLiteral("eλb = 1/√0.6 = 1.291")));
        QVERIFY(text.endsWith(QStringLiteral("断面検定 OK\n")));
        // My of the girder by hand: F·Zx in kNm.
        const double my = 235.0 * pairs[0].girder.props.Zx * 1e3 / 1e6;
        QVERIFY2(text.contains(QStringLiteral("My = F·Zx = %1 kNm").arg(my, 0, 'f', 2)), qPrintable(text));
        // A square tube: fb = ft, the wall as the width–thickness line.
        d.columnSeries = mech::Series::BCR295;
        d.settings.column.section = *mech::sectionByName("□-350×350×12", mech::Series::BCR295);
        d.settings.column.material = "BCR295";
        const files::DesignRun tube =
            files::runDesign(FrameKind::Portal, in, mech::defaultCombinations(),
                             files::combinationTerms(mech::defaultCombinations()), d, mech::kSteelE);
        const QString tubeText = joined(designLines("門　形", d, tube, mech::kSteelE));
        QVERIFY(tubeText.contains(QStringLiteral("D = 350  t = 12  R = 30 mm")));
        QVERIFY(tubeText.contains(QStringLiteral("H 形鋼でない断面は横座屈を考えない")));
        QVERIFY(tubeText.contains(QStringLiteral("幅厚比 ab 板 D/t = 29.17")));
        QVERIFY(tubeText.contains(QStringLiteral("τ = |Q|/(A/2)")));
    }

    // A frame that cannot be computed has no members to check: the pages say
    // so instead of a pass.
    void aFrameWithoutInputsIsNotPassed() {
        CalcInput empty;
        empty.ticked = {true, true, true, true, true, true};
        const files::DesignFile d = files::defaultDesign();
        const files::DesignRun run =
            files::runDesign(FrameKind::Portal, empty, mech::defaultCombinations(),
                             files::combinationTerms(mech::defaultCombinations()), d, mech::kSteelE);
        QVERIFY(run.design.members.empty());
        const QString text = joined(designLines("門　形", d, run, mech::kSteelE));
        QVERIFY(text.contains(QStringLiteral("断面検定できません")));
        QVERIFY(!text.contains(QStringLiteral("断面検定 OK")));
    }

    // honegumi report FILE -o OUT --design: the same pages, from the design
    // file beside FILE (or the defaults).
    void commandLineSwitch() {
        const QString project = path("frame.mrm");
        QFile::remove(project);
        QVERIFY(QFile::copy(QStringLiteral(HONEGUMI_EXAMPLES "/portal.mrm"), project));
        auto run = [](const QStringList& args, QString* err = nullptr) {
            QProcess p;
            p.start(QStringLiteral(HONEGUMI_BINARY), args);
            p.waitForFinished(60000);
            if (err) *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        QCOMPARE(run({"report", project, "-o", path("plain.txt")}), 0);
        QVERIFY(!fileBytes(path("plain.txt")).contains("断面検定"));
        QCOMPARE(run({"report", project, "-o", path("with.pdf"), "--design"}), 0);
        const QString text = pdfText(path("with.pdf"));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("断面検定\\s+門\\s+形"))));
        QVERIFY(text.contains(QStringLiteral("H-400×200×8×13")));
        // The design file beside the project chooses the sections.
        QFile design(project + ".design");
        QVERIFY(design.open(QIODevice::WriteOnly));
        design.write("honegumi-design 1\ngirder\t細幅\tH-600×200×11×17\tSS400\n");
        design.close();
        QCOMPARE(run({"report", project, "-o", path("with.txt"), "--design"}), 0);
        const QString t = QString::fromUtf8(fileBytes(path("with.txt")));
        QVERIFY(t.contains(QStringLiteral("梁　H-600×200×11×17（細幅, SS400）")));
        // The report before the design pages is the report without them.
        QVERIFY(t.startsWith(QString::fromUtf8(fileBytes(path("plain.txt")))));
        // A damaged design file: the report with the defaults, the error, exit 1.
        QVERIFY(design.open(QIODevice::WriteOnly | QIODevice::Truncate));
        design.write("honegumi-design 1\nmethod\tなし\n");
        design.close();
        QString err;
        QCOMPARE(run({"report", project, "-o", path("bad.txt"), "--design"}, &err), 1);
        QVERIFY(err.contains(QStringLiteral("2 行目: fb の式は 従来式 か λb式 です.")));
        QVERIFY(fileBytes(path("bad.txt")).contains("梁　H-400×200×8×13"));
    }
};

QTEST_MAIN(DesignPageTest)
#include "design_page_qtest.moc"
