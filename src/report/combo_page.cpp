#include "combo_page.h"

#include "combo_table.h"

#include <algorithm>

namespace honegumi::report {

namespace {

constexpr int kLeft = 20;  // mm
constexpr int kTop = 20;
constexpr int kBottom = 277;  // no row starts below this
constexpr int kRowPitch = 5;  // the report's own pitch
// The plain-text grid has 6 lines per inch (4.23 mm): at 4 mm every row
// takes the next line, where 5 mm would leave a blank line now and then.
constexpr int kTextRowPitch = 4;

struct Writer {
    std::vector<PlacedPage> pages{PlacedPage{}};
    int top = kTop;
    int item = 0;
    int pitch = kRowPitch;

    void line(const std::string& text, int left, int width) {
        PlacedLine l;
        l.param = "combo" + std::to_string(++item);
        l.text = text;
        l.left = left;
        l.top = top;
        l.width = width;
        pages.back().push_back(std::move(l));
    }
    // An empty row between sections (two text lines make one blank line).
    void gap() { next(pitch == kTextRowPitch ? 2 : 1); }
    void next(int rows = 1) {
        top += pitch * rows;
        if (top > kBottom) {
            pages.emplace_back();
            top = kTop;
        }
    }
};

// Whether a cell holds a number as the tables write them ("-12.5", "0").
bool isNumber(const std::string& t) {
    size_t i = t.size() > 1 && t[0] == '-' ? 1 : 0, digits = 0, points = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if (t[i] == '.' && points++ == 0)
            continue;
        else
            return false;
    }
    return digits > 0;
}

// The numbers of each column written so that their decimal points line up
// once the cells are right-aligned: the fraction is filled to the column's
// longest with blanks of a digit's width (a figure space; on the text grid a
// blank), and a number without a point gets a point's width of blank. On
// the text grid the numbers are right-aligned by blanks too. Other cells
// stay as they are. Returns which cells hold numbers (the head row's cells:
// whether their column does).
std::vector<std::vector<bool>> alignDecimals(files::TextGrid& g, bool forTextGrid) {
    const std::string digitBlank = forTextGrid ? " " : "\u2007";
    const std::string pointBlank = forTextGrid ? " " : "\u2008";
    std::vector<std::vector<bool>> number;
    for (const auto& row : g) {
        number.emplace_back();
        for (const std::string& t : row) number.back().push_back(isNumber(t));
    }
    const size_t columns = g.empty() ? 0 : g.front().size();
    for (size_t c = 0; c < columns; ++c) {
        size_t fraction = 0, widest = 0;
        bool any = false;
        for (size_t r = 1; r < g.size(); ++r) {
            if (c >= g[r].size() || !number[r][c]) continue;
            any = true;
            const std::string& t = g[r][c];
            const size_t dot = t.find('.');
            fraction = std::max(fraction, dot == std::string::npos ? 0 : t.size() - dot - 1);
        }
        if (!g.empty() && c < number[0].size()) number[0][c] = any;
        if (!any) continue;
        for (size_t r = 1; r < g.size(); ++r) {
            if (c >= g[r].size() || !number[r][c]) continue;
            std::string& t = g[r][c];
            const size_t dot = t.find('.');
            const size_t has = dot == std::string::npos ? 0 : t.size() - dot - 1;
            if (fraction > 0 && dot == std::string::npos) t += pointBlank;
            for (size_t k = has; k < fraction; ++k) t += digitBlank;
            widest = std::max(widest, t.size());
        }
        if (forTextGrid)
            for (size_t r = 1; r < g.size(); ++r)
                if (c < g[r].size() && number[r][c]) g[r][c].insert(0, widest - g[r][c].size(), ' ');
    }
    return number;
}

// A table: header row and body rows, with column widths in mm. The numbers
// stand right-aligned on their decimal points.
void table(Writer& w, files::TextGrid g, const std::vector<int>& widths, bool forTextGrid) {
    const std::vector<std::vector<bool>> number = alignDecimals(g, forTextGrid);
    if (forTextGrid) {
        const std::string text = files::gridText(g);
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t eol = text.find('\n', pos);
            w.line(text.substr(pos, eol - pos), kLeft, 170);
            w.next();
            pos = eol + 1;
        }
        return;
    }
    auto put = [&](size_t r) {
        const auto& row = g[r];
        int left = kLeft;
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            if (!row[c].empty()) {
                w.line(row[c], left, widths[c] - (number[r][c] ? 4 : 2));
                // Numbers and the heads of their columns stand at the right.
                w.pages.back().back().alignRight = number[r][c];
            }
            left += widths[c];
        }
        w.next();
    };
    for (size_t r = 0; r < g.size(); ++r) {
        const size_t page = w.pages.size();
        put(r);
        // A table that goes on over a page break gets its head again.
        if (w.pages.size() != page && r + 1 < g.size()) put(0);
    }
}

// The tab's caption spaces its letters out ("門　形"); the heading names the
// kind as a word ("門形"), which a PDF reader then finds and copies whole.
std::string withoutLetterSpacing(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size();) {
        if (caption.compare(i, 3, "\u3000") == 0) {
            i += 3;
        } else if (caption[i] == ' ') {
            ++i;
        } else {
            out += caption[i++];
        }
    }
    return out;
}

}  // namespace

std::vector<PlacedPage> combinationPages(const std::string& caption, const mech::CombinationList& list,
                                         const mech::CombinationTable& t, bool forTextGrid) {
    Writer w;
    if (forTextGrid) w.pitch = kTextRowPitch;
    w.line("荷重組合せ　" + withoutLetterSpacing(caption), kLeft, 170);
    w.next(2);

    w.line("組合せと係数", kLeft, 170);
    w.next();
    table(w, files::factorGrid(list, t), {46, 14, 14, 14, 14, 14, 14, 12, 28}, forTextGrid);
    w.gap();

    const files::TextGrid results = files::resultGrid(t);
    const size_t n = results.empty() ? 0 : results.front().size();
    // Every combination's values, five combinations to a table.
    constexpr size_t kPerTable = 5;
    const size_t combos = t.columns.size();
    if (!t.rows.empty() && combos > 0) {
        w.line("組合せごとの値", kLeft, 170);
        w.next();
        for (size_t first = 0; first < combos; first += kPerTable) {
            const size_t last = std::min(combos, first + kPerTable);
            files::TextGrid values;
            std::vector<int> widths{32, 12};
            for (size_t r = 0; r < results.size(); ++r) {
                std::vector<std::string> row{r == 0 ? "記号" : results[r][0], r == 0 ? "単位" : results[r][1]};
                for (size_t c = first; c < last; ++c) row.push_back(results[r][2 + c]);
                values.push_back(std::move(row));
            }
            for (size_t c = first; c < last; ++c) widths.push_back(25);
            table(w, values, widths, forTextGrid);
            w.gap();
        }
    }

    // The envelope: symbol, unit, then largest and smallest with their combinations.
    files::TextGrid env;
    env.push_back({"記号", "単位", "最大", "組合せ", "最小", "組合せ"});
    for (size_t r = 1; r < results.size(); ++r) {
        const auto& row = results[r];
        env.push_back({row[0], row[1], row[n - 4], row[n - 3], row[n - 2], row[n - 1]});
    }
    w.line("包絡（完全な組合せの最大・最小）", kLeft, 170);
    w.next();
    if (t.rows.empty()) {
        w.line("計算された荷重がありません.", kLeft, 170);
        w.next();
    } else {
        table(w, env, {32, 12, 24, 46, 24, 46}, forTextGrid);
    }
    w.line("M は骨組の内側が引張となる向きを正, V は上向き, H は右向きを正とする. s は部材の始端からの距離 (m).", kLeft,
           170);
    if (w.pages.back().empty()) w.pages.pop_back();
    return w.pages;
}

}  // namespace honegumi::report
