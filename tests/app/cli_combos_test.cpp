// `honegumi combos` and the "combinations" of `honegumi calc --json`, run as
// their own processes without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace {

using honegumi::testing::aboutFile;
using honegumi::testing::Cli;
using honegumi::testing::quote;
using honegumi::testing::Result;
using honegumi::testing::slurp;

class CliCombos : public Cli {
protected:
    void SetUp() override {
        Cli::SetUp();
        // A copy of the portal example, so that a combination file can lie beside it.
        std::filesystem::copy_file(std::string(HONEGUMI_EXAMPLES) + "/portal.mrm", dir_ / "portal.mrm");
        project_ = (dir_ / "portal.mrm").string();
    }
    void writeCombo(const std::string& text) const { std::ofstream(project_ + ".combo", std::ios::binary) << text; }

    std::string project_;
};

}  // namespace

TEST_F(CliCombos, TableAndTsv) {
    Result r = run("combos " + quote(project_));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("組合せ      荷重1  荷重2  荷重3  荷重4  荷重5  荷重6  期間  状態\n長期        1      1      "
                         "1      1      0      0      長期\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\nVa "), std::string::npos);
    EXPECT_NE(r.out.find("\nMmax(b-c) "), std::string::npos);

    r = run("combos " + quote(project_) + " --tsv");
    EXPECT_EQ(r.code, 0);
    const std::string first = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(first, "\t\t長期\t短期 風→\t短期 風←\t短期 地震→\t短期 地震←\t最大\t最大の組合せ\t最小\t最小の組合せ");
    // Portal, pinned bases: Va Ha Vd Hd, Mb Mc, 3 members × (Mmax, s, Mmin, s).
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 4 + 2 + 12);
    // Hand addition of the sample's Va (tests/app/cli_test.cpp): 長期 = 50 + 10 +
    // 14 + 10 = 84; the wind adds ∓12 (case 5, Va = −12), the earthquake ∓4.
    EXPECT_NE(r.out.find("\nVa\tkN\t84\t72\t96\t80\t88\t96\t短期 風←\t72\t短期 風→\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nMmax(b-c)\tkNm\t"), std::string::npos);
    EXPECT_NE(r.out.find("\ns(Mmax(b-c))\tm\t"), std::string::npos);
}

TEST_F(CliCombos, CombinationFileBesideTheProject) {
    writeCombo("honegumi-combinations 1\n長期\t1\t1\t1\t1\t0\t0\n風のみ\t0\t0\t0\t0\t1\t0\n");
    Result r = run("combos " + quote(project_) + " --tsv");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "\t\t長期\t風のみ\t最大\t最大の組合せ\t最小\t最小の組合せ");

    r = run("calc --json " + quote(project_));
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(
        r.out.find("\"combinations\": {\n    \"fileError\": null,\n    \"rows\": [[\"Va\", \"kN\"], [\"Ha\", \"kN\"],"),
        std::string::npos);
    EXPECT_NE(r.out.find("{\"name\": \"風のみ\", \"factors\": [0, 0, 0, 0, 1, 0], \"complete\": true, \"missing\": [], "
                         "\"values\": [-12,"),
              std::string::npos);

    // A damaged file: the error on stderr, the defaults, exit 1.
    writeCombo("honegumi-combinations 1\n長期\t1\n");
    r = run("combos " + quote(project_) + " --tsv");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile(project_, "荷重組合せのファイル '" + project_ +
                                             ".combo' を読めません.\n2 行目: 名称と 6 つの係数をタブで区切ってください "
                                             "(2 項目あります).\n既定の荷重組合せを使います."));
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "\t\t長期\t短期 風→\t短期 風←\t短期 地震→\t短期 地震←\t最大\t最大の組合せ\t最小\t最小の組合せ");
    r = run("calc --json " + quote(project_));
    EXPECT_EQ(r.code, 0);  // the project computed; the combinations fell back to the defaults
    EXPECT_NE(r.out.find("\"fileError\": \"荷重組合せのファイル"), std::string::npos);
}

// Names that would cut the output or drive the terminal (NUL, ESC and an
// OSC sequence, CR) and a name of 900 000 characters: refused naming the
// line; the defaults' whole table follows, without a control character.
TEST_F(CliCombos, NamesThatCannotBeShownAreRefused) {
    const std::string tail = "\t1\t1\t1\t1\t0\t0\n";
    const struct {
        std::string name;
        std::string error;
    } rows[] = {
        {std::string("a") + '\0' + "b", "2 行目: 組合せの名称に制御文字は使えません."},
        {"\x1b]0;owned\x07", "2 行目: 組合せの名称に制御文字は使えません."},
        {"a\rb", "2 行目: 組合せの名称にタブや改行は使えません."},
        {std::string(900000, 'x'), "2 行目: 組合せの名称は 40 文字までです (900000 文字あります)."},
    };
    for (const auto& row : rows) {
        writeCombo("honegumi-combinations 1\n" + row.name + tail);
        const Result r = run("combos " + quote(project_));
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(row.error), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("短期 地震←"), std::string::npos);
        EXPECT_NE(r.out.find("Mmax(b-c)"), std::string::npos);  // the table to its end
        for (const char c : r.out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    }
}

TEST_F(CliCombos, IncompleteAndUsage) {
    // Case 5 unticked in the file: both wind combinations are incomplete.
    std::string text = slurp(project_);
    // The ticks are lines 3 to 8 (cases 1..6).
    size_t at = 0;
    for (int line = 0; line < 6; ++line) at = text.find("\r\n", at) + 2;
    text.replace(at, text.find("\r\n", at) - at, "False");
    std::ofstream(project_, std::ios::binary | std::ios::trunc) << text;
    Result r = run("combos " + quote(project_) + " --tsv");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(
        r.out.find("\nVa\tkN\t84\t不完全 (荷重5 なし)\t不完全 (荷重5 なし)\t80\t88\t88\t短期 地震←\t80\t短期 地震→\n"),
        std::string::npos)
        << r.out;
    r = run("calc --json " + quote(project_));
    EXPECT_NE(r.out.find("\"complete\": false, \"missing\": [5], \"values\": null, \"positions\": null"),
              std::string::npos);

    for (const std::string& args :
         std::vector<std::string>{"combos", "combos --bogus " + quote(project_), "combos a.mrm b.mrm"}) {
        r = run(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(r.err, "usage: honegumi combos FILE [--tsv]\n");
    }
    r = run("combos " + quote((dir_ / "none.mrm").string()));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, aboutFile((dir_ / "none.mrm").string(), "ファイルが見つかりません (I/O エラー 2)"));
}
