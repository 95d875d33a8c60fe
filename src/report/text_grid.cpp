#include "text_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "file_error.h"
#include "file_io.h"
#include "message_text.h"
#include "numeric.h"

namespace honegumi::report {

namespace {
constexpr double kMmPerInch = 25.4;
}  // namespace

// Rounds to the nearest column: 127 mm is 5 inches, so it gives five times kGridColumnsPerInch.
int gridColumn(int leftMm) { return static_cast<int>(std::lround(leftMm * kGridColumnsPerInch / kMmPerInch)); }

int gridLine(int topMm) { return static_cast<int>(std::lround(topMm * kGridLinesPerInch / kMmPerInch)); }

std::string renderTextGrid(const std::vector<PlacedPage>& pages) {
    std::string out;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) out += '\f';
        // Grid line -> text, in the order of the items' tops.
        std::map<int, std::string> lines;
        std::vector<const PlacedLine*> items;
        for (const PlacedLine& l : pages[p]) items.push_back(&l);
        std::stable_sort(items.begin(), items.end(),
                         [](const PlacedLine* a, const PlacedLine* b) { return a->top < b->top; });
        int last = -1;
        for (const PlacedLine* l : items) {
            int row = std::max(gridLine(l->top), last + 1);
            last = row;
            lines[row] = std::string(static_cast<size_t>(std::max(0, gridColumn(l->left))), ' ') + l->text;
        }
        int row = 0;
        for (const auto& [r, text] : lines) {
            for (; row < r; ++row) out += '\n';
            out += text;
            out += '\n';
            ++row;
        }
    }
    return out;
}

void saveReportFile(const std::string& path, const std::string& bytes) {
    const std::string prefix = "ファイル '" + texts::shownText(path, texts::kQuotedNameLimit) + "' に書き込めません: ";
    try {
        files::io::replaceFile(path, bytes);
    } catch (const files::FileError& e) {
        throw files::FileError(e, prefix);
    } catch (const CommandError& e) {
        throw CommandError(prefix + e.what());
    }
}

void saveTextFile(const std::string& path, const std::string& text) { saveReportFile(path, text); }

}  // namespace honegumi::report
