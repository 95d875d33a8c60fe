// The member design's companion file: its text, read back, and the lines it
// refuses with their line numbers.
#include <gtest/gtest.h>

#include "design_file.h"
#include "numeric.h"
#include "scratch_folder.h"

using namespace honegumi;
using namespace honegumi::files;
using honegumi::testing::errorOf;

TEST(DesignFile, TextOfTheDefaultsAndBack) {
    const std::string t = writeDesignText(defaultDesign());
    EXPECT_EQ(t,
              "honegumi-design 1\n"
              "# 骨組早見ＱＸ 断面検定\n"
              "girder\t細幅\tH-400×200×8×13\tSS400\n"
              "column\t広幅\tH-300×300×10×15\tSS400\n"
              "method\t従来式\n"
              "deflection\t300\n"
              "drift\t200\n");
    EXPECT_TRUE(readDesignText(t) == defaultDesign());
    // Only the header: every default.
    EXPECT_TRUE(readDesignText("honegumi-design 1\r\n") == defaultDesign());
}

TEST(DesignFile, EverySettingReadsBack) {
    DesignFile d = defaultDesign();
    d.girderSeries = mech::Series::User;
    mech::SectionProperties p;
    p.A = 50.5;
    p.Ix = 8123.25;
    p.Zx = 540.1;
    p.Iy = 700;
    p.iy = 3.72;
    p.Aw = 20;
    d.settings.girder.section = *mech::userSection(p, 16);
    d.settings.girder.material = "SN490B";
    d.columnSeries = mech::Series::BCP325;
    d.settings.column.section = *mech::sectionByName("□-450×450×22", mech::Series::BCP325);
    d.settings.column.material = "BCP325";
    d.settings.lk = {{"ab", 8.5}, {"cd", 8.5}};
    d.settings.lb = {{"bc", 1.25}};
    d.settings.method = mech::FbMethod::LambdaB;
    d.settings.deflectionLimit = 250;
    d.settings.driftLimit = 120;
    const std::string t = writeDesignText(d);
    const DesignFile back = readDesignText("\xEF\xBB\xBF" + t);
    EXPECT_TRUE(back == d) << t;
    EXPECT_EQ(back.settings.column.section.dims.r, 3.5 * 22);
    EXPECT_EQ(back.settings.girder.section.thickness, 16);
    EXPECT_EQ(writeDesignText(back), t);
}

TEST(DesignFile, BadLinesNameTheirLine) {
    const std::string head = "honegumi-design 1\n";
    struct Case {
        std::string text, error;
    } cases[] = {
        {"honegumi-design 2\n", "1 行目: 断面検定のファイルではないか, 読めない版です (honegumi-design 2)."},
        {"", "1 行目: 断面検定のファイルではないか, 読めない版です ()."},
        {head + "girder\t極厚\tH-400×200×8×13\tSS400\n", "2 行目: 系列 極厚 は扱えません."},
        {head + "# c\ngirder\t細幅\tH-390×300×10×16\tSS400\n", "3 行目: 断面 H-390×300×10×16 は 細幅 にありません."},
        {head + "column\t広幅\tH-300×300×10×15\tSS490\n", "2 行目: 鋼材 SS490 は扱えません."},
        {head + "lb\tbc\t-2\n", "2 行目: lb の長さ -2 が読めません."},
        {head + "lb\tbc\t2\nlb\tbc\t3\n", "3 行目: lb が二度あります."},
        {head + "method\tLRFD\n", "2 行目: fb の式は 従来式 か λb式 です."},
        {head + "drift\t0\n", "2 行目: drift の制限値が読めません."},
        {head + "girder\t任意断面\tSS400\tA=10\tIx=100\n", "2 行目: 任意断面には A, Ix, Zx が要ります."},
        {head + "girder\t任意断面\tSS400\tA=10\tQ=3\n", "2 行目: 断面の値 Q=3 が読めません."},
        {head + "colour\tred\n", "2 行目: 読めない行です (colour\tred)."},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf([&] { readDesignText(c.text); }), c.error) << c.text;
    // lk of two members is two lines, not one twice.
    EXPECT_EQ(readDesignText(head + "lk\tab\t5\nlk\tcd\t6\n").settings.lk.size(), 2u);
}
