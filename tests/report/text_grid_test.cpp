// The plain-text form of a report on its 10 by 6 per inch grid, and the
// text file writer.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>

#include "numeric.h"
#include "scratch_dir.h"
#include "text_grid.h"

using namespace honegumi;
using namespace honegumi::report;

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(TextGrid, CellsOfTheTemplatePositions) {
    // 10 columns and 6 lines per inch, to the nearest cell. Hand calculation:
    // column = mm × 10/25.4, line = mm × 6/25.4, rounded (15 mm → 5.91 → 6,
    // 19 mm → 7.48 → 7, 179 mm → 42.28 → 42).
    EXPECT_EQ(gridColumn(15), 6);
    EXPECT_EQ(gridColumn(17), 7);
    EXPECT_EQ(gridColumn(19), 7);
    EXPECT_EQ(gridColumn(20), 8);
    EXPECT_EQ(gridColumn(22), 9);
    EXPECT_EQ(gridColumn(27), 11);
    EXPECT_EQ(gridLine(20), 5);
    EXPECT_EQ(gridLine(25), 6);
    EXPECT_EQ(gridLine(175), 41);
    EXPECT_EQ(gridLine(179), 42);
    EXPECT_EQ(gridLine(265), 63);
}

// Every line of every report lands on its own cell: its grid line and column.
TEST(TextGrid, EveryReportLineStartsAtItsCell) {
    for (const ReportDef& r : reportTemplate()) {
        ParameterStore p;
        for (const TemplatePage& page : r.pages)
            for (const TextItem& i : page.items) p.set(i.param, i.param + " 値");
        const auto pages = split(renderTextGrid(layoutReport(r, p)), '\f');
        ASSERT_EQ(pages.size(), r.pages.size()) << r.name;
        for (size_t pg = 0; pg < r.pages.size(); ++pg) {
            const auto lines = split(pages[pg], '\n');
            for (const TextItem& i : r.pages[pg].items) {
                SCOPED_TRACE(r.name + " " + i.param);
                const size_t row = static_cast<size_t>(gridLine(i.top));
                ASSERT_LT(row, lines.size());
                EXPECT_EQ(lines[row], std::string(static_cast<size_t>(gridColumn(i.left)), ' ') + i.param + " 値");
            }
        }
    }
}

TEST(TextGrid, PagesLinesAndLongText) {
    const std::string longText(400, 'x');
    std::vector<PlacedPage> pages = {
        {{"a", "門形ラーメン（ピン）", 15, 20, 180}, {"b", longText, 27, 30, 175}},
        {{"c", "second", 20, 25, 180}},
    };
    const std::string text = renderTextGrid(pages);
    EXPECT_EQ(text, std::string(5, '\n') + std::string(6, ' ') + "門形ラーメン（ピン）\n" + "\n" +
                        std::string(11, ' ') + longText + "\n" + "\f" + std::string(6, '\n') + std::string(8, ' ') +
                        "second\n");
}

TEST(TextGrid, LinesThatShareAGridLineAreNotLost) {
    std::vector<PlacedPage> pages = {{{"a", "first", 20, 20, 180}, {"b", "second", 20, 21, 180}}};
    const auto lines = split(renderTextGrid(pages), '\n');
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[5], std::string(8, ' ') + "first");
    EXPECT_EQ(lines[6], std::string(8, ' ') + "second");
}

TEST(TextGrid, SaveReplacesTheFileOnlyWhenComplete) {
    honegumi::testing::ScratchDir dir("honegumi-grid-");
    const auto file = dir.path() / "report.txt";
    saveTextFile(file.string(), "one\n");
    EXPECT_EQ(readFile(file), "one\n");
    saveTextFile(file.string(), "two\n");
    EXPECT_EQ(readFile(file), "two\n");
#ifndef _WIN32
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IRGRP, 0u) << "not left private like a temporary file";
#endif

    // A folder that does not exist, and a target that is a folder: both fail
    // with a message and leave no temporary file behind.
    EXPECT_THROW(saveTextFile((dir.path() / "missing" / "r.txt").string(), "x"), CommandError);
    std::filesystem::create_directory(dir.path() / "taken");
    std::ofstream(dir.path() / "taken" / "keep") << "kept";
    try {
        saveTextFile((dir.path() / "taken").string(), "x");
        ADD_FAILURE() << "no error";
    } catch (const CommandError& e) {
        EXPECT_NE(std::string(e.what()).find("taken"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).back(), '.');
    }
    EXPECT_EQ(readFile(dir.path() / "taken" / "keep"), "kept");
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++entries;
    EXPECT_EQ(entries, 2u);  // report.txt and taken
}
