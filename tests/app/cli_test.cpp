// Runs `honegumi calc` as its own process, without a display, and checks
// what it prints and how it exits.
#include <algorithm>
#include <string>
#include <vector>

#include "cli_fixture.h"

using namespace honegumi::testing;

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
    EXPECT_NE(r.out.find("\"slots\": [4, 6, 2, 1, 2, 33.570999999999998, 1.333, 2.3330000000000002,"), std::string::npos);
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
                  "usage: honegumi calc FILE... [--json|--jsonl]\n"
                  "       honegumi calc --files-from LIST|- [FILE...] [--json|--jsonl]\n");
        EXPECT_EQ(r.out, "");
    }
    // A file that cannot be read, or is not a project file.
    Result r = run("calc " + quote((dir_ / "none.mrm").string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "I/O エラー (2).\n");
    r = run("calc " + file("frame.txt", "0\r\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "'" + (dir_ / "frame.txt").string() + "' は骨組早見ＱＸのファイルではありません.\n");
    // A bad line in the file.
    r = run("calc " + file("bad.arm", "x\r\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "''x'' は整数ではありません.\n");
    EXPECT_EQ(r.out, "");
    // A file whose calculation fails: l = 0 divides by zero at k.
    std::string text = slurp(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm");
    text.replace(text.find("\r\n10\r\n20000\r\n"), 6, "\r\n0\r\n");
    r = run("calc " + file("zero.mrm", text));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "0 による浮動小数点数除算.\n");
    r = run("calc --json " + file("zero.mrm", text));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("\"panels\": []"), std::string::npos);
    EXPECT_NE(r.out.find("\"error\": \"0 による浮動小数点数除算.\""), std::string::npos);
    r = run("calc --json " + file("bad.arm", "\x01\xff\r\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("\"kind\": \"Arch\",\n  \"settings\": null"), std::string::npos);
    EXPECT_NE(r.out.find("\"error\": \"''\\u0001\xef\xbf\xbd'' は整数ではありません.\""), std::string::npos);
}
