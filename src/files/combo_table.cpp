#include "combo_table.h"

#include <algorithm>

#include "numeric.h"

namespace honegumi::files {

namespace {
const char kNone[] = "—";
}

std::string panelText(double v) { return formatNumber(roundResult(v)); }

TextGrid factorGrid(const mech::CombinationList& list, const mech::CombinationTable& table) {
    TextGrid g;
    std::vector<std::string> head{"組合せ"};
    for (int k = 1; k <= mech::kCaseCount; ++k) head.push_back("荷重" + std::to_string(k));
    head.push_back("期間");
    head.push_back("状態");
    g.push_back(head);
    for (size_t i = 0; i < list.size(); ++i) {
        std::vector<std::string> row{list[i].name};
        for (double f : list[i].factors) row.push_back(mech::formatFactor(f));
        row.emplace_back(mech::termName(mech::termOf(list[i])));
        row.push_back(i < table.columns.size() ? mech::incompleteText(table.columns[i].missing) : std::string());
        g.push_back(row);
    }
    return g;
}

TextGrid resultGrid(const mech::CombinationTable& table) {
    TextGrid g;
    std::vector<std::string> head{"", ""};
    for (const mech::CombinationColumn& c : table.columns) head.push_back(c.name);
    for (const char* h : {"最大", "最大の組合せ", "最小", "最小の組合せ"}) head.push_back(h);
    g.push_back(head);
    auto byName = [&](int c) { return c >= 0 ? table.columns[static_cast<size_t>(c)].name : std::string(kNone); };
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const mech::ResultRow& row = table.rows[r];
        const mech::EnvelopeCell& e = table.envelope[r];
        std::vector<std::string> line{row.symbol, row.unit};
        for (const mech::CombinationColumn& c : table.columns)
            line.push_back(c.complete() ? panelText(c.cells[r].value) : mech::incompleteText(c.missing));
        if (e.any) {
            line.insert(line.end(), {panelText(e.max.value), byName(e.maxBy), panelText(e.min.value), byName(e.minBy)});
        } else {
            line.insert(line.end(), {kNone, kNone, kNone, kNone});
        }
        g.push_back(line);
        if (row.kind == mech::RowKind::MemberMax || row.kind == mech::RowKind::MemberMin) {
            std::vector<std::string> at{"s(" + row.symbol + ")", "m"};
            for (const mech::CombinationColumn& c : table.columns)
                at.push_back(c.complete() ? panelText(c.cells[r].s) : mech::incompleteText(c.missing));
            if (e.any) {
                at.insert(at.end(), {panelText(e.max.s), byName(e.maxBy), panelText(e.min.s), byName(e.minBy)});
            } else {
                at.insert(at.end(), {kNone, kNone, kNone, kNone});
            }
            g.push_back(at);
        }
    }
    return g;
}

std::string gridTsv(const TextGrid& grid) {
    std::string t;
    for (const auto& row : grid) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) t += '\t';
            t += row[i];
        }
        t += '\n';
    }
    return t;
}

int displayWidth(const std::string& s) {
    int w = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0; i < s.size();) {
        unsigned cp = p[i];
        size_t len = cp < 0x80 ? 1 : cp < 0xe0 ? 2 : cp < 0xf0 ? 3 : 4;
        if (i + len > s.size()) len = s.size() - i;
        if (len == 2) cp = ((cp & 0x1fu) << 6) | (p[i + 1] & 0x3fu);
        if (len == 3) cp = ((cp & 0x0fu) << 12) | ((p[i + 1] & 0x3fu) << 6) | (p[i + 2] & 0x3fu);
        if (len == 4) cp = 0x10000;
        const bool wide = (cp >= 0x1100 && cp <= 0x115f) || (cp >= 0x2e80 && cp <= 0xa4cf) ||
                          (cp >= 0xac00 && cp <= 0xd7a3) || (cp >= 0xf900 && cp <= 0xfaff) ||
                          (cp >= 0xfe30 && cp <= 0xfe4f) || (cp >= 0xff00 && cp <= 0xff60) ||
                          (cp >= 0xffe0 && cp <= 0xffe6) || cp >= 0x10000;
        w += wide ? 2 : 1;
        i += len;
    }
    return w;
}

std::string gridText(const TextGrid& grid) {
    std::vector<int> widths;
    for (const auto& row : grid)
        for (size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i) widths.push_back(0);
            widths[i] = std::max(widths[i], displayWidth(row[i]));
        }
    std::string t;
    for (const auto& row : grid) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) line += "  ";
            line += row[i];
            if (i + 1 < row.size()) line.append(static_cast<size_t>(widths[i] - displayWidth(row[i])), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        t += line + "\n";
    }
    return t;
}

std::string combinationText(const mech::CombinationList& list, const mech::CombinationTable& table) {
    return gridText(factorGrid(list, table)) + "\n" + gridText(resultGrid(table));
}

}  // namespace honegumi::files
