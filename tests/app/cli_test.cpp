// Runs `honegumi calc` as its own process, without a display, and checks
// what it prints and how it exits.
#include <algorithm>
#include <string>
#include <vector>

#include "cli_fixture.h"

using namespace honegumi::testing;

// The portal sample (h 4, l 10, Ig 20000, Ic 10000, pinned bases, every case
// loaded): hand calculations with the textbook closed forms (e.g. case 2:
// Ha = 3Pl/(8h(2k + 3)) = 600/147.2 = 4.076). When this comment was written
// every reaction and knee moment here was checked against a separate
// plane-frame stiffness analysis (Python): they agree to the last digit.
TEST_F(Cli, PrintsThePortalSampleAsTheTabShowsIt) {
    const Result r = run("calc " + example("portal.mrm"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "k = 0.8\n"
              "等分布荷重\n"
              "  Va=Vd = 50 kN\n"
              "  Ha=-Hd = 13.587 kN\n"
              "  Mb=Mc = -54.348 kNm\n"
              "  Mmax = 70.652 kNm\n"
              "中央集中荷重\n"
              "  Va=Vd = 10 kN\n"
              "  Ha=-Hd = 4.076 kN\n"
              "  Mb=Mc = -16.304 kNm\n"
              "  Mp = 33.696 kNm\n"
              "１点集中荷重\n"
              "  b = 7 m\n"
              "  Va = 14 kN\n"
              "  Vd = 6 kN\n"
              "  Ha=-Hd = 3.424 kN\n"
              "  Mb=Mc = -13.696 kNm\n"
              "  MP = 28.304 kNm\n"
              "２点集中荷重\n"
              "  Va=Vd = 10 kN\n"
              "  Ha=-Hd = 3.057 kN\n"
              "  Mb=Mc = -12.228 kNm\n"
              "  Mp = 12.772 kNm\n"
              "水平等分布荷重\n"
              "  Va=-Vd = -12 kN\n"
              "  Ha = -34.565 kN\n"
              "  Hd = -25.435 kN\n"
              "  Mb = 58.261 kNm\n"
              "  Mc = -61.739 kNm\n"
              "水平集中荷重\n"
              "  Va=-Vd = -4 kN\n"
              "  Ha=-Hd = -5 kN\n"
              "  Mb=-Mc = 20 kNm\n");
}

// The samples hold the tabs' worked examples: the expected values are the hand
// calculations of tests/calc (gable_test, arch_test, irregular_test,
// leanto_test).
TEST_F(Cli, EverySampleComputes) {
    struct Case {
        const char* file;
        std::vector<const char*> lines;
    } cases[] = {
        {"gable.yrm", {"N = 123.034\n", "半分等分布荷重\n", "  Me = 4.43 kNm\n", "  Mc = -4.841 kNm\n"}},
        {"arch.arm", {"β = 560\n", "y = 1.5 m\n", "  ha=-Hd = 6.702 kN\n", "  Hd = -24.286 kN\n"}},
        {"irregular.irm", {"N = 8.182\n", "  Mo = 77.258 kNm (x=l/2の場合)\n", "  Mc = -18.586 kNm\n"}},
        {"leanto.grm", {"m = 2.333\n", "  Mx = 33.571 kNm\n", "  Va = 33.215 kN\n", "  Ha = -6.83 kN\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Result r = run("calc " + example(c.file));
        EXPECT_EQ(r.code, 0) << r.err;
        for (const char* line : c.lines) EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
}

TEST_F(Cli, PrintsOnlyTickedCases) {
    std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm");
    // Untick CheckBox2 (case 2) and CheckBox3 (case 4).
    const size_t at = text.find("True\r\nTrue\r\nTrue\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 18, "True\r\nFalse\r\nFalse\r\n");
    const Result r = run("calc " + file("part.mrm", text));
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("等分布荷重\n"), std::string::npos);
    EXPECT_NE(r.out.find("１点集中荷重\n"), std::string::npos);
    EXPECT_EQ(r.out.find("中央集中荷重"), std::string::npos);
    EXPECT_EQ(r.out.find("２点集中荷重"), std::string::npos);
}

TEST_F(Cli, Json) {
    const Result r = run("calc --json " + example("leanto.grm"));
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("\"kind\": \"LeanTo\""), std::string::npos);
    EXPECT_NE(r.out.find("\"settings\": {\"RadioGroup7\": 1, \"RadioGroup8\": 0}"), std::string::npos);
    EXPECT_NE(r.out.find("\"CheckBox25\": true"), std::string::npos);
    // Slots as doubles with 17 significant digits: 33.571 and 2.333 print as
    // 33.570999999999998 and 2.3330000000000002 (printf("%.17g"), checked in
    // Python); Mx 33.571 is the lean-to sample's worked value (leanto_test.cpp).
    EXPECT_NE(r.out.find("\"slots\": [4, 6, 2, 1, 2, 33.570999999999998, 1.333, 2.3330000000000002,"),
              std::string::npos);
    EXPECT_NE(r.out.find("[\"Panel165\", \"1.333\"],\n    [\"Panel166\", \"2.333\"],\n    [\"Panel171\", \"33.571\"]"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"error\": null\n}\n"), std::string::npos);
    const size_t open = r.out.find("\"slots\": ["), close = r.out.find(']', open);
    const std::string slots = r.out.substr(open, close - open);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), ','), 64);
}

TEST_F(Cli, FailuresAndUsage) {
    // Bad usage: exit 2 with the usage line.
    for (const std::string& args : std::vector<std::string>{"calc", "calc --bogus " + example("arch.arm"),
                                                            "calc --json --jsonl a.mrm", "calc --files-from"}) {
        SCOPED_TRACE(args);
        const Result r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err,
                  "usage: honegumi calc FILE... [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n"
                  "       honegumi calc --files-from LIST|- [FILE...] [--json|--jsonl] [--young N] [--no-mechanics] "
                  "[--jobs N]\n");
        EXPECT_EQ(r.out, "");
    }
    // A file that cannot be read, or is not a project file.
    Result r = run("calc " + quote((dir_ / "none.mrm").string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile((dir_ / "none.mrm").string(), "ファイルが見つかりません (I/O エラー 2)"));
    r = run("calc " + file("frame.txt", "0\r\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile((dir_ / "frame.txt").string(),
                               "'" + (dir_ / "frame.txt").string() + "' は骨組早見ＱＸのファイルではありません."));
    // A bad line in the file.
    r = run("calc " + file("bad.arm", "x\r\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile((dir_ / "bad.arm").string(), "''x'' は整数ではありません."));
    EXPECT_EQ(r.out, "");
    // A file whose calculation fails: l = 0 divides by zero at k.
    std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm");
    text.replace(text.find("\r\n10\r\n20000\r\n"), 6, "\r\n0\r\n");
    r = run("calc " + file("zero.mrm", text));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile((dir_ / "zero.mrm").string(), "0 による浮動小数点数除算."));
    r = run("calc --json " + file("zero.mrm", text));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("\"panels\": []"), std::string::npos);
    EXPECT_NE(r.out.find("\"error\": \"0 による浮動小数点数除算.\""), std::string::npos);
    r = run("calc --json " + file("bad.arm", "\x01\xff\r\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("\"kind\": \"Arch\",\n  \"settings\": null"), std::string::npos);
    // The control character is shown as "\x01" (escaped once more in JSON).
    EXPECT_NE(r.out.find("\"error\": \"''\\\\x01\xef\xbf\xbd'' は整数ではありません.\""), std::string::npos);
}

namespace {

// The stiffness check from the command line: every sample checks OK, the
// JSON carries the check and the displacements, Young's modulus scales the
// displacements alone, and a load beyond mid-span is solved by stiffness.
TEST_F(Cli, CheckEverySample) {
    for (const char* name : {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"}) {
        SCOPED_TRACE(name);
        const Result r = run("check " + example(name));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("検算 OK\n"), std::string::npos);
        EXPECT_EQ(r.out.find("不一致"), std::string::npos);
    }
}

// The reactions of the check table are in the frame's axes, not in the
// panels' signs: the line says so, and on a fixed base, where the table's Ma
// stands beside the reaction's M, it names both signs. The fixed gable's
// uniform load: Ma = 11.958 on the panel (inside in tension) is a clockwise
// moment on the support. A column top that does not move reads 0, not "(0)".
TEST_F(Cli, CheckReactionsStateTheirSigns) {
    const Result r = run("check " + example("gable.yrm"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("  Ma     "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  反力 (kN, kNm; H は右向き, V は上向き, M は反時計回りを正; 表の M は内側引張を正):  "
                         "a H=7.109 V=12.000 M=-11.958  d H=-7.109 V=12.000 M=11.958\n"),
              std::string::npos)
        << r.out;
    const Result pinned = run("check " + example("portal.mrm"));
    EXPECT_NE(pinned.out.find("  反力 (kN, kNm; H は右向き, V は上向き, M は反時計回りを正):  a H=13.587"),
              std::string::npos)
        << pinned.out;
    EXPECT_NE(pinned.out.find("  変位:  δb = 0 mm  δc = 0 mm\n"), std::string::npos) << pinned.out;
    EXPECT_NE(pinned.out.find("  変位:  δb = 8.455 mm (1/473)  δc = 8.455 mm (1/473)\n"), std::string::npos)
        << pinned.out;
    EXPECT_EQ(pinned.out.find("(0)"), std::string::npos) << pinned.out;
}

TEST_F(Cli, CheckAndDisplacementsInJson) {
    const Result r = run("calc --json " + example("portal.mrm"));
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("\"check\": [\n    {\"case\": 1, \"outsideFormulas\": false, \"note\": null, \"ok\": true,"),
              std::string::npos);
    EXPECT_NE(r.out.find("{\"slot\": 6, \"symbol\": \"Va\", \"stiffness\": 50, \"formula\": 50, \"panel\": 50,"),
              std::string::npos);
    // The pinned portal's drift under P = 10 kN at b: 8.4553 mm, 1/473 (hand
    // calculation by virtual work, δ = Ph²(2h/Ic + l/Ig)/(12E) with E 205000
    // N/mm², as in tests/mech/stiffness_test.cpp; 4000/8.4553 = 473.08).
    EXPECT_NE(r.out.find("{\"case\": 6, \"young\": 205000,"), std::string::npos);
    EXPECT_NE(r.out.find("\"b\": {\"ux\": 8.45528455284552"), std::string::npos);
    EXPECT_NE(r.out.find("\"ratio\": \"1/473\""), std::string::npos);
    // Half the modulus, twice the drift (16.9106 mm, 4000/16.9106 = 236.5); the forces stay.
    const Result soft = run("calc --json --young 102500 " + example("portal.mrm"));
    EXPECT_EQ(soft.code, 0);
    EXPECT_NE(soft.out.find("\"b\": {\"ux\": 16.91056910569105"), std::string::npos);
    EXPECT_NE(soft.out.find("\"ratio\": \"1/237\""), std::string::npos);
    for (const std::string bad : {"0", "-5", "abc", "1e999", ""}) {
        SCOPED_TRACE(bad);
        const Result b = run("check --young '" + bad + "' " + example("portal.mrm"));
        EXPECT_EQ(b.code, 2);
        EXPECT_NE(b.err.find("--young"), std::string::npos);
    }
    EXPECT_EQ(run("check").code, 2);
}

TEST_F(Cli, CheckSolvesALoadBeyondMidSpan) {
    std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/arch.arm");
    // Slots 19 to 21 of the arch: P, a, b of the point load; a = 7 of l = 10.
    const std::string near = "\r\n20\r\n4\r\n6\r\n";
    const size_t at = text.find(near);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, near.size(), "\r\n20\r\n7\r\n3\r\n");
    const std::string f = file("far.arm", text);
    // The formulas refuse the case ...
    const Result calc = run("calc " + f);
    EXPECT_EQ(calc.code, 1);
    EXPECT_NE(calc.err.find("l/2"), std::string::npos);
    // ... the check solves it by stiffness, the moment under the load
    // included, and the cases after it, which the core never reached.
    const Result r = run("check " + f);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("１点集中荷重\n  公式の適用範囲外: 剛性法による値（a は 0 以上 l/2 以下で入力してください.）\n"
                         "  記号   欄    剛性法\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n  Mp     27  "), std::string::npos);
    EXPECT_NE(r.out.find("中央集中荷重\n  検算 OK"), std::string::npos);
    EXPECT_NE(r.out.find("水平集中荷重\n  公式は計算されていません: 剛性法による値（a は"), std::string::npos);
    // The same as JSON, the stiffness-only cases with their notes.
    const Result j = run("check --json " + f);
    EXPECT_EQ(j.code, 0);
    EXPECT_NE(j.out.find("{\"case\": 3, \"outsideFormulas\": true, \"note\": \"公式の適用範囲外: 剛性法による値\""),
              std::string::npos)
        << j.out.substr(0, 400);
    EXPECT_NE(
        j.out.find("{\"case\": 6, \"outsideFormulas\": false, \"note\": \"公式は計算されていません: 剛性法による値\""),
        std::string::npos);
    EXPECT_NE(j.out.find("{\"slot\": 27, \"symbol\": \"Mp\", \"stiffness\": "), std::string::npos);
    EXPECT_NE(j.out.find("\"formula\": null, \"panel\": null"), std::string::npos);
    EXPECT_NE(j.out.find("\"displacements\": [\n    {\"case\": 1,"), std::string::npos);
    EXPECT_NE(j.out.find("\n    {\"case\": 6, \"young\": "), std::string::npos);
}

// The pinned gable's uniform load with x beyond mid-span: the panels keep the
// core's error, and calc --json and check give Mx by stiffness and every
// ticked case after it.
TEST_F(Cli, MxBeyondMidSpanThroughCalcAndCheck) {
    std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/gable.yrm");
    // Line 2: the base (pinned); slot 17 (line 26): x = 8 of l = 12.
    std::vector<std::string> lines;
    for (size_t at = 0, next; at < text.size(); at = next + 2) {
        next = text.find("\r\n", at);
        if (next == std::string::npos) break;
        lines.push_back(text.substr(at, next - at));
    }
    ASSERT_GT(lines.size(), 26u);
    lines[1] = "0";
    lines[8 + 17] = "8";
    std::string changed;
    for (const std::string& l : lines) changed += l + "\r\n";
    const std::string f = file("far.yrm", changed);
    const Result calc = run("calc --json " + f);
    EXPECT_EQ(calc.code, 1);
    EXPECT_NE(calc.out.find("\"error\": \"x は 0 以上 l/2 以下で入力してください.\""), std::string::npos);
    // Mx at x = 8 is the formulas' Mx at 12 − 8 = 4: 10.781764087707...
    for (const Result& r : {calc, run("check --json " + f)}) {
        EXPECT_NE(r.out.find("{\"case\": 1, \"outsideFormulas\": true"), std::string::npos) << r.out.substr(0, 600);
        EXPECT_NE(r.out.find("{\"slot\": 13, \"symbol\": \"Mx\", \"stiffness\": 10.78176408770"), std::string::npos);
        EXPECT_NE(
            r.out.find(
                "{\"case\": 2, \"outsideFormulas\": false, \"note\": \"公式は計算されていません: 剛性法による値\""),
            std::string::npos);
    }
    const Result t = run("check " + f);
    EXPECT_EQ(t.code, 0);
    EXPECT_NE(t.out.find("  Mx     13        10.78176408770"), std::string::npos) << t.out;
}

}  // namespace

namespace {

// The report's diagram page lists the drift and the deflections of every
// case; without the diagram page the report has none of it.
TEST_F(Cli, ReportDiagramPageListsTheDrift) {
    if (!HONEGUMI_HAVE_GUI) GTEST_SKIP() << "built without Qt: no report output";
    const std::string out = quote((dir_ / "r.txt").string());
    Result r = run("report " + example("portal.mrm") + " --diagrams -o " + out);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = slurp(dir_ / "r.txt");
    EXPECT_NE(text.find("変位（剛性法, E = 205000 N/mm²）"), std::string::npos);
    EXPECT_NE(text.find("6  水平集中荷重: δb 8.455 mm (1/473) δc 8.455 mm (1/473)　たわみ 中央 0.000 mm"),
              std::string::npos);
    r = run("report " + example("portal.mrm") + " -o " + out);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(slurp(dir_ / "r.txt").find("変位"), std::string::npos);
}

}  // namespace
// calc --json carries the diagrams of every computed case: 21 points per
// straight member and 41 along the arch, values before rounding.
TEST_F(Cli, JsonDiagrams) {
    auto count = [](const std::string& s, const std::string& what) {
        size_t n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    Result r = run("calc --json " + example("portal.mrm"));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto at = r.out.find("\"diagrams\": [");
    ASSERT_NE(at, std::string::npos);
    // The diagrams array alone: the displacements after it name the members too.
    const std::string d = r.out.substr(at, r.out.find("\n  \"check\": ", at) - at);
    for (int c = 1; c <= 6; ++c)
        EXPECT_NE(d.find("{\"case\": " + std::to_string(c) + ", \"closure\": "), std::string::npos) << c;
    EXPECT_EQ(count(d, "\"consistent\": true"), 6u);
    EXPECT_EQ(count(d, "{\"from\": \"a\", \"to\": \"b\""), 6u);
    EXPECT_EQ(count(d, "{\"from\": \"b\", \"to\": \"c\""), 6u);
    EXPECT_EQ(count(d, "{\"from\": \"c\", \"to\": \"d\""), 6u);
    // Case 1, pinned bases: Mb = −Ha·h before rounding, then Va − w·x along the girder.
    // Hand calculation: Ha = 1000/73.6 = 13.586956…, Mb = −54.347826…, at
    // x 0.5: Mb + 50·0.5 − 5·0.25 = −30.597826…, extreme wl²/8 + Mb = 70.652174.
    EXPECT_NE(d.find("\"points\": [[0, 4, -54.347826086956523, 50, -13.586956521739131], "
                     "[0.5, 4, -30.597826086956523, 45, -13.586956521739131]"),
              std::string::npos);
    EXPECT_NE(d.find("\"extremes\": [[5, 4, 70.65217391304347], [0, 4, -54.347826086956523]]"), std::string::npos);
    // The output stays one JSON object that ends as before.
    EXPECT_EQ(r.out.substr(r.out.size() - 16), "\"error\": null\n}\n");

    r = run("calc --json " + example("arch.arm"));
    ASSERT_EQ(r.code, 0);
    const std::string a = r.out.substr(r.out.find("\"diagrams\""));
    // 41 points along the arch, 21 along a column: count the points of case 1.
    const std::string c1 = a.substr(0, a.find("{\"case\": 2"));
    const auto arch = c1.find("{\"from\": \"b\", \"to\": \"c\"");
    const std::string archPts = c1.substr(arch, c1.find("\"extremes\"", arch) - arch);
    EXPECT_EQ(count(archPts, "["), 42u);  // the list and its 41 points
    const std::string col = c1.substr(0, arch);
    EXPECT_EQ(count(col.substr(col.find("\"points\""), col.find("\"extremes\"") - col.find("\"points\"")), "["), 22u);

    // A file that fails before any case: no diagrams.
    std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm");
    text.replace(text.find("\r\n10\r\n20000\r\n"), 6, "\r\n0\r\n");
    r = run("calc --json " + file("zero.mrm", text));
    EXPECT_NE(r.out.find("\"diagrams\": []"), std::string::npos);
}

// --help names every option that a command's own usage line names.
TEST_F(Cli, HelpNamesEveryOptionOfEveryCommand) {
    const Result help = run("--help");
    ASSERT_EQ(help.code, 0);
    for (const char* name : {"calc", "check", "report", "diagram", "combos"}) {
        const std::string command = name;
        SCOPED_TRACE(command);
        if (!HONEGUMI_HAVE_GUI && command == "report") continue;  // built without Qt: no report
        const Result r = run(command);                            // no file: the usage line
        ASSERT_EQ(r.code, 2);
        ASSERT_EQ(r.err.rfind("usage: honegumi " + command + " FILE", 0), 0u) << r.err;
        EXPECT_NE(help.out.find("honegumi " + command + " FILE"), std::string::npos);
        for (size_t at = r.err.find("--"); at != std::string::npos; at = r.err.find("--", at + 2)) {
            const std::string option =
                r.err.substr(at, r.err.find_first_not_of("-abcdefghijklmnopqrstuvwxyz", at) - at);
            EXPECT_NE(help.out.find(option), std::string::npos) << option;
        }
    }
}

// An argument that is neither a command, nor Qt's own option, nor a project
// file is a usage error of the program itself: exit 2 and the usage on
// stderr, found before the GUI library is loaded (so no window, and no
// display needed).
TEST_F(Cli, UnknownWordsAreUsageErrors) {
    const Result help = run("--help");
    ASSERT_EQ(help.code, 0);
    for (const std::string& args :
         {std::string("--bogus"), std::string("version"), std::string("-x"), std::string("--version extra"),
          std::string("--help more"), std::string("notes.txt"), example("portal.mrm") + " " + example("gable.yrm"),
          std::string("-style"), std::string("-reverse=1"), std::string("-platform=offscreen"),
          std::string("--bogus=1 ") + example("portal.mrm")}) {
        SCOPED_TRACE(args);
        Result r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, help.out);
        r = run(args, "LD_DEBUG=libs");
        EXPECT_NE(r.err.find("libstdc++"), std::string::npos) << "LD_DEBUG gave no record";
        EXPECT_EQ(r.err.find("honegumi_gui"), std::string::npos);
        EXPECT_EQ(r.err.find("libQt"), std::string::npos);
    }
}

#if HONEGUMI_HAVE_GUI
// Qt's own options still reach the window, before or after the file.
TEST_F(Cli, QtOptionsGoToTheWindow) {
    for (const std::string& args : {"-platform offscreen " + example("portal.mrm"),
                                    "--platform offscreen -reverse " + example("gable.yrm") + " -style=Fusion"}) {
        SCOPED_TRACE(args);
        const Result r = run(args, "HONEGUMI_QUIT_AFTER_FIRST_FRAME=1 XDG_RUNTIME_DIR=" + quote(dir_.string()));
        EXPECT_EQ(r.code, 0) << r.err;
    }
}
#endif

// Relative I (the lean-to sample's Ig = 2, Ic = 1): `check` says before the
// displacements that they assume Ig, Ic in cm⁴ with the E in use; a sample
// in cm⁴ gets no such note.
TEST_F(Cli, CheckNotesRelativeInertia) {
    const Result leanTo = run("check " + example("leanto.grm") + " --young 100000");
    EXPECT_NE(leanTo.out.find("※ 変位は Ig, Ic を cm⁴、E = 100000 N/mm² として求めています。"), std::string::npos)
        << leanTo.out;
    EXPECT_LT(leanTo.out.find("※ 変位は"), leanTo.out.find("たわみ"));
    const Result portal = run("check " + example("portal.mrm"));
    EXPECT_EQ(portal.out.find("※ 変位は"), std::string::npos);
}
