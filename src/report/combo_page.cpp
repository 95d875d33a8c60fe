#include "combo_page.h"

#include "combo_table.h"

namespace honegumi::report {

namespace {

constexpr int kLeft = 20;         // mm
constexpr int kTop = 20;
constexpr int kBottom = 277;      // no row starts below this
constexpr int kRowPitch = 5;      // the report's own pitch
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

// A table: header row and body rows, with column widths in mm.
void table(Writer& w, const files::TextGrid& g, const std::vector<int>& widths, bool forTextGrid) {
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
    for (const auto& row : g) {
        int left = kLeft;
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            if (!row[c].empty()) w.line(row[c], left, widths[c] - 1);
            left += widths[c];
        }
        w.next();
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
    table(w, files::factorGrid(list, t), {46, 14, 14, 14, 14, 14, 14, 40}, forTextGrid);
    w.gap();

    // The envelope: symbol, unit, then largest and smallest with their combinations.
    const files::TextGrid results = files::resultGrid(t);
    const size_t n = results.empty() ? 0 : results.front().size();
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
