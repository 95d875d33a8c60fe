#include "report_template.h"

#include <algorithm>
#include <cctype>

namespace honegumi::report {

namespace {

// One row of a page table: parameters first..last of the page's family, the
// first at top, each next one 5 mm lower, all at the same left. The box is
// 180 mm wide, 175 mm for items at left 27 and for rows marked narrow.
struct Row {
    // In millimetres from the top page edge, for the item numbered first; the others follow from
    // it.
    int top;
    int left;
    int first;
    // Inclusive: a row for a single item has first equal to last.
    int last;
    bool narrow = false;
};

// Applies only inside a row. The next row has its own fixed top, so a larger pitch closes the
// gaps: at 6, rm21 of Report2 would move from 150 to 151 while rm53 below it stays at 155.
constexpr int kRowPitchMm = 5;

// Expands each row into items named family plus number. The items keep the order of the rows, and
// reportHeading relies on this: the first row must hold the report's heading.
TemplatePage page(const char* family, std::initializer_list<Row> rows) {
    TemplatePage p;
    for (const Row& r : rows) {
        // Left 27 with 175 and left 22 with 180 both end at 202 mm, so an indented line keeps the
        // same right edge as its neighbours. A narrow row at 22 ends at 197.
        const int width = (r.narrow || r.left == 27) ? 175 : 180;
        // For the row {45, 22, 4, 7} and family "rm" this gives rm4 to rm7 at tops 45, 50, 55 and
        // 60.
        for (int n = r.first; n <= r.last; ++n)
            p.items.push_back({family + std::to_string(n), r.left, r.top + (n - r.first) * kRowPitchMm, width});
    }
    return p;
}

// Gives the bare true at the end of a row a readable name.
constexpr bool kNarrow = true;

std::vector<ReportDef> buildTemplate() {
    std::vector<ReportDef> t;

    t.push_back({"Report1",
                 {page("rm", {{20, 15, 1, 1},
                              {25, 17, 2, 2},
                              {40, 20, 3, 3},
                              {45, 22, 4, 7},
                              {75, 20, 8, 8},
                              {80, 22, 9, 12},
                              {110, 20, 13, 13},
                              {115, 22, 14, 18},
                              {150, 20, 19, 19},
                              {155, 22, 20, 23},
                              {185, 20, 24, 24},
                              {190, 22, 25, 26},
                              {200, 27, 27, 27},
                              {205, 22, 28, 28},
                              {210, 27, 29, 29},
                              {215, 22, 30, 31},
                              {235, 20, 32, 32},
                              {240, 22, 33, 35}})}});

    t.push_back(
        {"Report2",
         {page("rm", {{20, 15, 1, 1},    {25, 17, 2, 2},    {40, 20, 3, 3},    {45, 22, 4, 8},    {80, 20, 9, 9},
                      {85, 22, 10, 14},  {120, 20, 15, 15}, {125, 22, 16, 16}, {130, 27, 17, 17}, {135, 22, 18, 18},
                      {140, 27, 19, 19}, {145, 22, 20, 21}, {155, 27, 53, 53}, {160, 22, 22, 22}, {165, 27, 54, 54},
                      {170, 22, 23, 23}, {175, 27, 55, 55}, {180, 22, 24, 24}, {185, 27, 56, 56}, {190, 22, 25, 25},
                      {205, 20, 26, 26}, {210, 22, 27, 31}}),
          page("rm", {{25, 20, 32, 32},
                      {30, 22, 33, 36},
                      {50, 27, 37, 37},
                      {55, 22, 38, 38},
                      {60, 27, 39, 39},
                      {65, 22, 40, 40},
                      {70, 27, 41, 41},
                      {75, 22, 42, 42},
                      {80, 27, 43, 43},
                      {85, 22, 44, 45},
                      {105, 20, 46, 46},
                      {110, 22, 47, 50},
                      {131, 22, 51, 52}})}});

    t.push_back({"Report3", {page("ry", {{20, 15, 1, 1},    {25, 17, 2, 5},    {50, 20, 6, 6},    {55, 22, 7, 11},
                                         {85, 20, 12, 12},  {90, 22, 13, 16},  {115, 20, 17, 17}, {120, 22, 18, 20},
                                         {135, 27, 21, 21}, {140, 22, 22, 24}, {160, 20, 25, 25}, {165, 22, 26, 27},
                                         {175, 21, 28, 28}, {180, 22, 29, 30}, {195, 20, 31, 31}, {200, 22, 32, 33},
                                         {210, 27, 34, 34}, {215, 22, 35, 35}, {220, 27, 36, 36}, {230, 20, 37, 37},
                                         {235, 22, 38, 43}})}});

    t.push_back(
        {"Report4",
         {page("ry", {{20, 15, 1, 1},    {25, 17, 2, 5},    {50, 20, 6, 6},    {55, 22, 7, 11},   {85, 20, 12, 12},
                      {90, 22, 13, 17},  {120, 20, 18, 18}, {125, 22, 19, 23}, {150, 27, 24, 24}, {155, 27, 66, 66},
                      {160, 22, 25, 26}, {170, 22, 67, 67}, {175, 27, 27, 27}, {179, 27, 28, 28}, {184, 22, 29, 30},
                      {202, 20, 31, 31}, {207, 22, 32, 35}, {227, 27, 36, 36}, {232, 22, 37, 37}, {237, 27, 38, 38},
                      {242, 22, 39, 39}, {247, 27, 40, 40}, {252, 22, 41, 41}, {257, 27, 42, 42}, {262, 22, 43, 43}}),
          page("ry", {{20, 20, 44, 44},
                      {25, 22, 45, 48},
                      {45, 27, 49, 49},
                      {50, 22, 50, 52},
                      {65, 27, 53, 53},
                      {70, 22, 54, 54},
                      {80, 20, 55, 55},
                      {85, 22, 56, 59},
                      {105, 27, 60, 60},
                      {110, 22, 61, 63},
                      {125, 27, 64, 64},
                      {130, 22, 65, 65}})}});

    t.push_back({"Report5",
                 {page("ra", {{20, 15, 1, 1},
                              {25, 17, 2, 5},
                              {52, 20, 6, 6},
                              {57, 22, 7, 10},
                              {84, 20, 11, 11},
                              {89, 22, 12, 15},
                              {116, 20, 16, 16},
                              {121, 22, 17, 19},
                              {136, 27, 20, 20},
                              {141, 22, 21, 23},
                              {163, 19, 24, 24},
                              {168, 22, 25, 28},
                              {195, 20, 29, 29},
                              {200, 22, 30, 31},
                              {210, 27, 32, 32},
                              {215, 22, 33, 33},
                              {220, 27, 34, 34},
                              {232, 20, 35, 35},
                              {237, 22, 36, 41}})}});

    t.push_back({"Report6",
                 {page("ri", {{20, 15, 1, 1},
                              {25, 17, 2, 7},
                              {60, 20, 8, 8},
                              {65, 22, 9, 13},
                              {95, 20, 14, 14},
                              {100, 22, 15, 19},
                              {125, 22, 20, 20, kNarrow},
                              {135, 20, 21, 21},
                              {140, 22, 22, 26},
                              {170, 20, 27, 27},
                              {175, 22, 28, 31},
                              {195, 22, 32, 32, kNarrow},
                              {205, 20, 33, 33},
                              {210, 22, 34, 34, kNarrow},
                              {215, 22, 35, 38},
                              {240, 20, 39, 39},
                              {245, 22, 40, 42},
                              {260, 22, 43, 43, kNarrow},
                              {265, 22, 44, 44}})}});

    t.push_back({"Report7", {page("rg", {{20, 15, 1, 1},    {25, 17, 2, 5},
                                         {50, 20, 6, 6},    {55, 22, 7, 10},
                                         {75, 21, 11, 11},  {80, 22, 12, 12},
                                         {90, 20, 13, 13},  {95, 22, 14, 18},
                                         {125, 20, 19, 19}, {130, 22, 20, 20, kNarrow},
                                         {135, 22, 21, 24}, {160, 20, 25, 25},
                                         {165, 22, 26, 29}, {185, 21, 30, 30},
                                         {190, 22, 31, 31}, {200, 20, 32, 32, kNarrow},
                                         {205, 22, 33, 33}, {210, 22, 34, 34, kNarrow},
                                         {215, 22, 35, 36}, {225, 21, 37, 37},
                                         {230, 22, 38, 38}, {240, 20, 39, 39},
                                         {245, 22, 40, 42}})}});

    t.push_back({"Report8", {page("rg", {{20, 15, 1, 1},    {25, 17, 2, 4},
                                         {45, 20, 5, 5},    {50, 22, 6, 10},
                                         {75, 21, 11, 11},  {80, 22, 12, 12},
                                         {90, 20, 13, 13},  {95, 22, 14, 18},
                                         {125, 20, 19, 19}, {130, 22, 20, 20, kNarrow},
                                         {135, 22, 21, 24}, {160, 20, 25, 25},
                                         {165, 22, 26, 29}, {190, 20, 30, 30},
                                         {195, 22, 31, 31}, {200, 22, 32, 32, kNarrow},
                                         {205, 22, 33, 33}, {210, 22, 34, 34, kNarrow},
                                         {215, 21, 35, 35}, {220, 22, 36, 36},
                                         {230, 20, 37, 37}, {235, 22, 38, 42}})}});
    return t;
}

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// characters go through unsigned char, since tolower is undefined for negative values other than
// EOF.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

// Built at the first call and never changed afterwards, so references and pointers into it stay
// valid until the program ends.
const std::vector<ReportDef>& reportTemplate() {
    static const std::vector<ReportDef> t = buildTemplate();
    return t;
}

// "report1" finds "Report1". The result points into the shared template, so the caller must not
// delete it; runReportCommand turns a nullptr into an error message.
const ReportDef* findReport(std::string_view name) {
    for (const ReportDef& r : reportTemplate())
        if (sameName(r.name, name)) return &r;
    return nullptr;
}

// The heading is the value of the first item on the first page, rm1 for Report1. A report without
// pages, or with an empty first page, gives an empty string.
std::string reportHeading(const ReportDef& report, const ParameterStore& store) {
    if (report.pages.empty() || report.pages.front().items.empty()) return {};
    return store.get(report.pages.front().items.front().param);
}

// Tops are fixed by the template, so a left-out item leaves a gap and the lines below don't move
// up.
std::vector<PlacedPage> layoutReport(const ReportDef& report, const ParameterStore& store) {
    std::vector<PlacedPage> pages;
    for (const TemplatePage& tp : report.pages) {
        // Added before any item is looked at, so a page whose values are all empty still counts
        // and later pages keep their numbers.
        PlacedPage& out = pages.emplace_back();
        for (const TextItem& item : tp.items) {
            std::string text = store.get(item.param);
            if (text.empty()) continue;
            // Height stays 0 and drawing stays null, which marks the line as plain text for the
            // renderer.
            out.push_back({item.param, std::move(text), item.left, item.top, item.width});
        }
    }
    return pages;
}

}  // namespace honegumi::report
