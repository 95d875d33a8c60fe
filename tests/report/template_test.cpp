// The built-in report template: reports, pages, items and their boxes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "report_template.h"

using namespace honegumi::report;

namespace {

std::set<std::string> names(const TemplatePage& page) {
    std::set<std::string> s;
    for (const TextItem& i : page.items) s.insert(i.param);
    return s;
}

std::set<std::string> range(const std::string& family, int first, int last) {
    std::set<std::string> s;
    for (int n = first; n <= last; ++n) s.insert(family + std::to_string(n));
    return s;
}

std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

const TextItem* item(const char* report, int page, const char* param) {
    const ReportDef* r = findReport(report);
    if (!r || page > static_cast<int>(r->pages.size())) return nullptr;
    for (const TextItem& i : r->pages[static_cast<size_t>(page - 1)].items)
        if (i.param == param) return &i;
    return nullptr;
}

}  // namespace

// The expected pages, parameters and positions (mm from the page's top left)
// are the report layout's given values, copied from its line tables, not
// computed: a change to the template shows here.
TEST(Template, ReportsPagesAndTheirParameters) {
    struct Want {
        const char* report;
        std::vector<size_t> itemCounts;
        std::vector<std::set<std::string>> params;
    } wants[] = {
        {"Report1", {35}, {range("rm", 1, 35)}},
        {"Report2", {35, 21}, {range("rm", 1, 31) + range("rm", 53, 56), range("rm", 32, 52)}},
        {"Report3", {43}, {range("ry", 1, 43)}},
        {"Report4", {45, 22}, {range("ry", 1, 43) + range("ry", 66, 67), range("ry", 44, 65)}},
        {"Report5", {41}, {range("ra", 1, 41)}},
        {"Report6", {44}, {range("ri", 1, 44)}},
        {"Report7", {42}, {range("rg", 1, 42)}},
        {"Report8", {42}, {range("rg", 1, 42)}},
    };
    ASSERT_EQ(reportTemplate().size(), std::size(wants));
    for (size_t r = 0; r < std::size(wants); ++r) {
        const ReportDef& def = reportTemplate()[r];
        SCOPED_TRACE(def.name);
        EXPECT_EQ(def.name, wants[r].report);
        ASSERT_EQ(def.pages.size(), wants[r].itemCounts.size());
        for (size_t p = 0; p < def.pages.size(); ++p) {
            EXPECT_EQ(def.pages[p].items.size(), wants[r].itemCounts[p]) << "page " << p + 1;
            EXPECT_EQ(names(def.pages[p]), wants[r].params[p]) << "page " << p + 1;
        }
    }
}

TEST(Template, EveryItemFitsTheA4PageOnItsOwnLine) {
    const std::set<std::string> narrow = {"ri20", "ri32", "ri34", "ri43", "rg20", "rg32", "rg34"};
    for (const ReportDef& r : reportTemplate())
        for (const TemplatePage& page : r.pages) {
            std::set<int> tops;
            int lastTop = 0;
            for (const TextItem& i : page.items) {
                SCOPED_TRACE(r.name + " " + i.param);
                const bool is175 = i.left == 27 || narrow.count(i.param) > 0;
                EXPECT_EQ(i.width, is175 ? 175 : 180);
                EXPECT_LE(i.left + i.width, kPageWidthMm);
                EXPECT_GE(i.left, 15);
                EXPECT_GT(i.top, lastTop) << "items run down the page in order";
                EXPECT_LE(i.top, 265);
                EXPECT_TRUE(tops.insert(i.top).second);
                lastTop = i.top;
            }
        }
}

TEST(Template, PositionsOfSingleRows) {
    struct Want {
        const char* report;
        int page;
        const char* param;
        int left, top;
    } wants[] = {
        {"Report1", 1, "rm1", 15, 20},   {"Report1", 1, "rm27", 27, 200}, {"Report1", 1, "rm35", 22, 250},
        {"Report2", 1, "rm53", 27, 155}, {"Report2", 1, "rm56", 27, 185}, {"Report2", 1, "rm31", 22, 230},
        {"Report2", 2, "rm32", 20, 25},  {"Report2", 2, "rm50", 22, 125}, {"Report2", 2, "rm51", 22, 131},
        {"Report2", 2, "rm52", 22, 136}, {"Report3", 1, "ry28", 21, 175}, {"Report3", 1, "ry43", 22, 260},
        {"Report4", 1, "ry66", 27, 155}, {"Report4", 1, "ry67", 22, 170}, {"Report4", 1, "ry28", 27, 179},
        {"Report4", 1, "ry29", 22, 184}, {"Report4", 1, "ry43", 22, 262}, {"Report4", 2, "ry65", 22, 130},
        {"Report5", 1, "ra24", 19, 163}, {"Report5", 1, "ra41", 22, 262}, {"Report6", 1, "ri44", 22, 265},
        {"Report7", 1, "rg11", 21, 75},  {"Report7", 1, "rg32", 20, 200}, {"Report8", 1, "rg5", 20, 45},
        {"Report8", 1, "rg35", 21, 215}, {"Report8", 1, "rg42", 22, 255},
    };
    for (const auto& w : wants) {
        const TextItem* i = item(w.report, w.page, w.param);
        ASSERT_NE(i, nullptr) << w.report << " " << w.param;
        EXPECT_EQ(i->left, w.left) << w.report << " " << w.param;
        EXPECT_EQ(i->top, w.top) << w.report << " " << w.param;
    }
}

TEST(Template, FindsReportsWithoutRegardToCase) {
    ASSERT_NE(findReport("report5"), nullptr);
    EXPECT_EQ(findReport("report5")->name, "Report5");
    EXPECT_EQ(findReport("REPORT1")->name, "Report1");
    EXPECT_EQ(findReport("report9"), nullptr);
    EXPECT_EQ(findReport(""), nullptr);
}

TEST(Template, LayoutTakesTheStoreValuesAndLeavesOutEmptyOnes) {
    ParameterStore p;
    p.set("RM1", "門形ラーメン（ピン）");
    p.set("rm35", "x");
    const auto pages = layoutReport(*findReport("Report1"), p);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][0].text, "門形ラーメン（ピン）");
    EXPECT_EQ(pages[0][0].left, 15);
    EXPECT_EQ(pages[0][0].top, 20);
    EXPECT_EQ(pages[0][1].param, "rm35");
    EXPECT_EQ(pages[0][1].top, 250);

    // A report with nothing set still has its pages, blank.
    const auto blank = layoutReport(*findReport("Report2"), ParameterStore{});
    ASSERT_EQ(blank.size(), 2u);
    EXPECT_TRUE(blank[0].empty() && blank[1].empty());
}

TEST(ParameterStore, NamesIgnoreCaseAndValuesPersist) {
    ParameterStore p;
    EXPECT_EQ(p.get("rm1"), "");
    p.set("rm1", "a");
    EXPECT_EQ(p.get("RM1"), "a");
    p.set("Rm1", "b");
    EXPECT_EQ(p.get("rm1"), "b");
    p.set("rg11", "c");
    EXPECT_EQ(p.get("rm1"), "b");
}
