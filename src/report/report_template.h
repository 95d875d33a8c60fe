// The built-in report template: eight reports of A4 pages, each page a list
// of one-line text items bound to named parameters and placed in whole
// millimetres from the page's top-left corner. No window toolkit here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "params.h"

namespace honegumi::report {

constexpr int kPageWidthMm = 210;  // A4 portrait
constexpr int kPageHeightMm = 297;

struct TextItem {
    std::string param;  // the bound parameter, e.g. "rm1"
    int left = 0;       // mm from the left page edge to the line's start
    int top = 0;        // mm from the top page edge to the line's top
    int width = 0;      // mm, width of the item's box
};

struct TemplatePage {
    std::vector<TextItem> items;
};

struct ReportDef {
    std::string name;  // "Report1" ... "Report8"
    std::vector<TemplatePage> pages;
};

// The eight reports in order.
const std::vector<ReportDef>& reportTemplate();

// The report of that name, compared without regard to case; nullptr if none.
const ReportDef* findReport(std::string_view name);

// Something a page shows besides its text lines (the stress diagrams); the
// renderer that knows its kind draws it into the item's box.
struct PageDrawing {
    virtual ~PageDrawing() = default;
};

// One item with its current value: what a renderer draws. An item with a
// drawing has no text; its box is width × height millimetres.
struct PlacedLine {
    std::string param;
    std::string text;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::shared_ptr<const PageDrawing> drawing{};
    bool alignRight = false;  // the text ends at left + width (a table's numbers)
};
using PlacedPage = std::vector<PlacedLine>;

// The report's heading: the value of its first page's first item, which
// names the frame kind; empty for a report without items.
std::string reportHeading(const ReportDef& report, const ParameterStore& store);

// The report's pages with the store's current values. Items whose value is
// empty print nothing and are left out.
std::vector<PlacedPage> layoutReport(const ReportDef& report, const ParameterStore& store);

}  // namespace honegumi::report
