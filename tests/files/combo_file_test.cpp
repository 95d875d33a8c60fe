// The combination file: its text, its reading with the line of the first
// error, and Open's and Save's handling beside a project file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "combo_file.h"
#include "labels.h"
#include "numeric.h"
#include "scratch_dir.h"

namespace honegumi::files {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ComboFile, TextOfTheDefaults) {
    const std::string t = writeCombinationText(mech::defaultCombinations());
    const std::string want =
        "honegumi-combinations 1\n"
        "# 骨組早見ＱＸ 荷重組合せ: 名称<TAB>荷重1<TAB>荷重2<TAB>荷重3<TAB>荷重4<TAB>荷重5<TAB>荷重6 の係数\n"
        "長期\t1\t1\t1\t1\t0\t0\n"
        "短期 風→\t1\t1\t1\t1\t1\t0\n"
        "短期 風←\t1\t1\t1\t1\t-1\t0\n"
        "短期 地震→\t1\t1\t1\t1\t0\t1\n"
        "短期 地震←\t1\t1\t1\t1\t0\t-1\n";
    EXPECT_EQ(t, want);
    EXPECT_EQ(readCombinationText(t), mech::defaultCombinations());
}

TEST(ComboFile, ReadsCrLfCommentsBlankLinesAndAByteOrderMark) {
    const std::string t =
        "\xef\xbb\xbfhonegumi-combinations 1\r\n\r\n# 注記\r\n長期 積雪\t1\t0.7\t1\t1\t0\t0\r\n空\t0\t0\t0\t0\t0\t0";
    const mech::CombinationList l = readCombinationText(t);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].name, "長期 積雪");
    EXPECT_EQ(l[0].factors[1], 0.7);
    EXPECT_EQ(l[1].name, "空");
    EXPECT_TRUE(readCombinationText("honegumi-combinations 1\n").empty());
}

TEST(ComboFile, BadTextsNameTheirLine) {
    struct Row {
        std::string text;
        std::string error;
    };
    const std::string h = "honegumi-combinations 1\n";
    const Row rows[] = {
        {"", "空のファイルです."},
        {"長期\t1\t1\t1\t1\t0\t0\n", "1 行目: 荷重組合せのファイルではありません."},
        {"honegumi-combinations 3\n", "1 行目: この版では読めない形式です (版 3)."},
        {"honegumi-combinations 2\n長期\t1\t1\t1\t1\t0\t0\n",
         "2 行目: 名称と 6 つの係数と期間をタブで区切ってください (7 項目あります)."},
        {"honegumi-combinations 2\n長期\t1\t1\t1\t1\t0\t0\t中期\n", "2 行目: 期間 '中期' は 長期 か 短期 です."},
        {h + "長期\t1\t1\t1\t1\t0\n", "2 行目: 名称と 6 つの係数をタブで区切ってください (6 項目あります)."},
        {h + "# x\n長期\t1\t1\tx\t1\t0\t0\n", "3 行目: 荷重3 の係数 'x' が数値ではありません."},
        {h + "長期\t1\t1\t1\t1\t0\t0\n長期\t1\t1\t1\t1\t0\t0\n", "3 行目: 組合せ '長期' はすでにあります."},
        {h + "\t1\t1\t1\t1\t0\t0\n", "2 行目: 組合せの名称を入力してください."},
        {h + "a\t1,5\t1\t1\t1\t0\t0\n", "2 行目: 荷重1 の係数 '1,5' が数値ではありません."},
        {h + "a\t1\t1\t1\t1\t0\t1e4\n", "2 行目: 荷重6: 係数は -1000 から 1000 までです."},
        {h + "\x92\xb7\x8a\xfa\t1\t1\t1\t1\t0\t0\n", "UTF-8 のテキストではありません."},  // Shift_JIS
        // Control characters in a name would cut a command's output or
        // drive a terminal: refused, naming the line.
        {h + "# ok\nab" + std::string(1, '\0') + "c\t1\t1\t1\t1\t0\t0\n",
         "3 行目: 組合せの名称に制御文字は使えません."},
        {h + "\x1b]0;title\x07\t1\t1\t1\t1\t0\t0\n", "2 行目: 組合せの名称に制御文字は使えません."},
        {h + "a\rb\t1\t1\t1\t1\t0\t0\n", "2 行目: 組合せの名称にタブや改行は使えません."},
        {h + "a\xc2\x9b"
             "31m\t1\t1\t1\t1\t0\t0\n",
         "2 行目: 組合せの名称に制御文字は使えません."},  // C1 CSI
        {h + "a\x7f\t1\t1\t1\t1\t0\t0\n", "2 行目: 組合せの名称に制御文字は使えません."},
        // At most 40 characters, counted as characters, not bytes.
        {h + std::string(41, 'x') + "\t1\t1\t1\t1\t0\t0\n",
         "2 行目: 組合せの名称は 40 文字までです (41 文字あります)."},
        {h +
             [] {
                 std::string n;
                 for (int i = 0; i < 41; ++i) n += "風";
                 return n;
             }() +
             "\t1\t1\t1\t1\t0\t0\n",
         "2 行目: 組合せの名称は 40 文字までです (41 文字あります)."},
        {h + std::string(900000, 'x') + "\t1\t1\t1\t1\t0\t0\n",
         "2 行目: 組合せの名称は 40 文字までです (900000 文字あります)."},
        // The version line is shown as every message shows a file's text.
        {"honegumi-combinations 2\x1b[2J\n", "1 行目: この版では読めない形式です (版 2\\x1B[2J)."},
        {"honegumi-combinations " + std::string(100, '9') + "\n",
         "1 行目: この版では読めない形式です (版 " + std::string(80, '9') + "…)."},
    };
    for (const Row& r : rows) {
        try {
            readCombinationText(r.text);
            ADD_FAILURE() << "accepted: " << r.text;
        } catch (const CommandError& e) {
            EXPECT_EQ(std::string(e.what()), r.error);
        }
    }
    std::string many = h;
    for (int i = 0; i <= mech::kMaxCombinations; ++i) {
        many += 'c';
        many += std::to_string(i);
        many += "\t1\t0\t0\t0\t0\t0\n";
    }
    EXPECT_THROW(readCombinationText(many), CommandError);
    // Forty characters are a name.
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "地";
    EXPECT_EQ(readCombinationText(h + forty + "\t1\t0\t0\t0\t0\t0\n").at(0).name, forty);
}

// The roles of the cases agree with the captions the tabs give their boxes:
// 水平等分布荷重 is wind, 水平集中荷重 the earthquake, everything else vertical.
TEST(ComboFile, CaseRolesAgreeWithTheBoxCaptions) {
    for (int k = 0; k < kFrameKindCount; ++k)
        for (int setting : {0, 1})
            for (int c = 1; c <= 6; ++c) {
                const auto kind = static_cast<FrameKind>(k);
                const std::string caption = caseCaption(kind, setting, c);
                const mech::CaseRole want = caption.rfind("水平等分布荷重", 0) == 0 ? mech::CaseRole::Wind
                                            : caption.rfind("水平集中荷重", 0) == 0 ? mech::CaseRole::Earthquake
                                                                                    : mech::CaseRole::Vertical;
                EXPECT_EQ(mech::caseRole(kind, setting, c), want) << k << " " << setting << " " << c << " " << caption;
            }
}

TEST(ComboFile, OpenGivesTheDefaultsOfTheProjectsKindAndSetting) {
    honegumi::testing::ScratchDir t("honegumi-combo-");
    const std::string project = (t.path() / "frame.irm").string();
    const ComboLoad none = loadCombinationFile(project, FrameKind::IrregularPortal, 0);
    EXPECT_EQ(none.list, mech::defaultCombinations(FrameKind::IrregularPortal, 0));
    EXPECT_FALSE(combinationFileWanted(project, none.list, FrameKind::IrregularPortal, 0));
    // The portal's five are not the irregular portal's defaults: a file keeps them.
    EXPECT_TRUE(combinationFileWanted(project, mech::defaultCombinations(), FrameKind::IrregularPortal, 0));
    {
        std::ofstream out(project + ".combo", std::ios::binary | std::ios::trunc);
        out << writeCombinationText(mech::defaultCombinations());
    }
    const ComboLoad kept = loadCombinationFile(project, FrameKind::IrregularPortal, 0);
    EXPECT_EQ(kept.list, mech::defaultCombinations());
    {
        std::ofstream out(project + ".combo", std::ios::binary | std::ios::trunc);
        out << "honegumi-combinations 1\nx\t1\n";
    }
    const ComboLoad bad = loadCombinationFile(project, FrameKind::LeanTo, 0);
    EXPECT_TRUE(bad.error);
    EXPECT_EQ(bad.list, mech::defaultCombinations(FrameKind::LeanTo, 0));
}

TEST(ComboFile, OpenGivesTheDefaultsWithoutAFileAndWithAnErrorForABadOne) {
    honegumi::testing::ScratchDir t("honegumi-combo-");
    const std::string project = (t.path() / "frame.mrm").string();
    EXPECT_EQ(comboFileName(project), project + ".combo");

    ComboLoad none = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.error);
    EXPECT_EQ(none.list, mech::defaultCombinations());
    EXPECT_FALSE(combinationFileWanted(project, none.list, FrameKind::Portal, 0));

    mech::CombinationList mine = mech::defaultCombinations();
    mech::renameCombination(mine, 0, "長期 (常時)");
    mech::setFactor(mine, 1, 5, 0.5);
    EXPECT_TRUE(combinationFileWanted(project, mine, FrameKind::Portal, 0));
    saveCombinationFile(project, mine);
    EXPECT_EQ(slurp(project + ".combo"), writeCombinationText(mine));
    // Nothing else appears beside it (no temporary file is left).
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path()), fs::directory_iterator()), 1);
    ComboLoad back = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_TRUE(back.found);
    EXPECT_FALSE(back.error);
    EXPECT_EQ(back.list, mine);
    // Once the file is there it follows the list, back to the defaults too.
    EXPECT_TRUE(combinationFileWanted(project, mech::defaultCombinations(), FrameKind::Portal, 0));

    {
        std::ofstream out(project + ".combo", std::ios::binary | std::ios::trunc);
        out << "honegumi-combinations 1\n長期\t1\t1\t?\t1\t0\t0\n";
    }
    ComboLoad bad = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_TRUE(bad.found);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(*bad.error, "荷重組合せのファイル '" + project +
                              ".combo' を読めません.\n2 行目: 荷重3 の係数 '?' が数値ではありません.\n"
                              "既定の荷重組合せを使います.");
    EXPECT_EQ(bad.list, mech::defaultCombinations());

    fs::remove(project + ".combo");
    fs::create_directory(project + ".combo");  // a folder of that name cannot be read
    ComboLoad folder = loadCombinationFile(project, FrameKind::Portal, 0);
    EXPECT_TRUE(folder.error);
    EXPECT_EQ(folder.list, mech::defaultCombinations());
    EXPECT_THROW(saveCombinationFile(project, mine), CommandError);
}

}  // namespace
// The terms: a file whose terms all follow the names stays version 1, as
// earlier versions wrote it; a term of its own makes it version 2, which
// reads back the same, and version-1 files still read.
TEST(ComboFile, TermsAndTheTwoVersions) {
    mech::CombinationList list = mech::defaultCombinations();
    EXPECT_EQ(writeCombinationText(list).substr(0, 24), "honegumi-combinations 1\n");
    mech::setTerm(list, 1, "長期");  // 短期 風→ checked as long-term
    mech::setTerm(list, 0, "長期");  // its own name's term: still following it
    EXPECT_FALSE(list[0].term);
    EXPECT_EQ(list[1].term, mech::Term::Long);
    const std::string t = writeCombinationText(list);
    EXPECT_EQ(t.substr(0, 24), "honegumi-combinations 2\n");
    EXPECT_NE(t.find("\n長期\t1\t1\t1\t1\t0\t0\t長期\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n短期 風→\t1\t1\t1\t1\t1\t0\t長期\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n短期 風←\t1\t1\t1\t1\t-1\t0\t短期\n"), std::string::npos) << t;
    EXPECT_EQ(readCombinationText(t), list);
    // A version-1 file: every term by its name.
    const mech::CombinationList v1 =
        readCombinationText("honegumi-combinations 1\n長期 雪\t1\t1\t1\t1\t0\t0\n地震\t1\t1\t1\t1\t0\t1\n");
    EXPECT_EQ(mech::termOf(v1[0]), mech::Term::Long);
    EXPECT_EQ(mech::termOf(v1[1]), mech::Term::Short);
    EXPECT_THROW(mech::setTerm(list, 0, "long"), CommandError);
}

}  // namespace honegumi::files
