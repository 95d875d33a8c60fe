// The combination file: its text, its reading with the line of the first
// error, and Open's and Save's handling beside a project file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "combo_file.h"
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
        {"honegumi-combinations 2\n", "1 行目: この版では読めない形式です (版 2)."},
        {h + "長期\t1\t1\t1\t1\t0\n", "2 行目: 名称と 6 つの係数をタブで区切ってください (6 項目あります)."},
        {h + "# x\n長期\t1\t1\tx\t1\t0\t0\n", "3 行目: 荷重3 の係数 'x' が数値ではありません."},
        {h + "長期\t1\t1\t1\t1\t0\t0\n長期\t1\t1\t1\t1\t0\t0\n", "3 行目: 組合せ '長期' はすでにあります."},
        {h + "\t1\t1\t1\t1\t0\t0\n", "2 行目: 組合せの名称を入力してください."},
        {h + "a\t1,5\t1\t1\t1\t0\t0\n", "2 行目: 荷重1 の係数 '1,5' が数値ではありません."},
        {h + "a\t1\t1\t1\t1\t0\t1e4\n", "2 行目: 荷重6: 係数は -1000 から 1000 までです."},
        {h + "\x92\xb7\x8a\xfa\t1\t1\t1\t1\t0\t0\n", "UTF-8 のテキストではありません."},  // Shift_JIS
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
}

TEST(ComboFile, OpenGivesTheDefaultsWithoutAFileAndWithAnErrorForABadOne) {
    honegumi::testing::ScratchDir t("honegumi-combo-");
    const std::string project = (t.path() / "frame.mrm").string();
    EXPECT_EQ(comboFileName(project), project + ".combo");

    ComboLoad none = loadCombinationFile(project);
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.error);
    EXPECT_EQ(none.list, mech::defaultCombinations());
    EXPECT_FALSE(combinationFileWanted(project, none.list));

    mech::CombinationList mine = mech::defaultCombinations();
    mech::renameCombination(mine, 0, "長期 (常時)");
    mech::setFactor(mine, 1, 5, 0.5);
    EXPECT_TRUE(combinationFileWanted(project, mine));
    saveCombinationFile(project, mine);
    EXPECT_EQ(slurp(project + ".combo"), writeCombinationText(mine));
    // Nothing else appears beside it (no temporary file is left).
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path()), fs::directory_iterator()), 1);
    ComboLoad back = loadCombinationFile(project);
    EXPECT_TRUE(back.found);
    EXPECT_FALSE(back.error);
    EXPECT_EQ(back.list, mine);
    // Once the file is there it follows the list, back to the defaults too.
    EXPECT_TRUE(combinationFileWanted(project, mech::defaultCombinations()));

    {
        std::ofstream out(project + ".combo", std::ios::binary | std::ios::trunc);
        out << "honegumi-combinations 1\n長期\t1\t1\t?\t1\t0\t0\n";
    }
    ComboLoad bad = loadCombinationFile(project);
    EXPECT_TRUE(bad.found);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(*bad.error, "荷重組合せのファイル '" + project + ".combo' を読めません.\n2 行目: 荷重3 の係数 '?' が数値ではありません.\n"
                          "既定の荷重組合せを使います.");
    EXPECT_EQ(bad.list, mech::defaultCombinations());

    fs::remove(project + ".combo");
    fs::create_directory(project + ".combo");  // a folder of that name cannot be read
    ComboLoad folder = loadCombinationFile(project);
    EXPECT_TRUE(folder.error);
    EXPECT_EQ(folder.list, mech::defaultCombinations());
    EXPECT_THROW(saveCombinationFile(project, mine), CommandError);
}

}  // namespace
}  // namespace honegumi::files
