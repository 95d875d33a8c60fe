// The load combinations and their results as tables of texts, one layout
// for every view: the combination window, its copy for a spreadsheet, the
// report page and the command line. No window toolkit here.
#pragma once

#include <string>
#include <vector>

#include "combinations.h"
#include "superpose.h"

namespace honegumi::files {

using TextGrid = std::vector<std::vector<std::string>>;

// A value as the panels write it: three decimals (formatNumber of
// roundResult), so "-12.5" and "0".
std::string panelText(double v);

// The combinations: a header row ("組合せ", "荷重1" ... "荷重6", "状態"), then
// one row per combination with its factors and, for an incomplete one, the
// incomplete text with the missing cases.
TextGrid factorGrid(const mech::CombinationList& list, const mech::CombinationTable& table);

// The results. First row: two empty cells, the combination names, then
// "最大", "最大の組合せ", "最小", "最小の組合せ". Every other row: the row's
// symbol, its unit, the value of each combination (the incomplete text for
// an incomplete one), and the envelope over the complete combinations
// ("—" when there is none). Each member extreme is followed by a row
// "s(Mmax(a-b))" in m with where it stands.
TextGrid resultGrid(const mech::CombinationTable& table);

// Tab-separated lines, "\n" after each, for a spreadsheet.
std::string gridTsv(const TextGrid& grid);

// Columns padded to the widest cell (East Asian wide characters count two),
// two blanks between them, for a terminal or the text report.
std::string gridText(const TextGrid& grid);

// The combinations and then, after an empty line, the results, each by
// gridText: what `honegumi combos` prints.
std::string combinationText(const mech::CombinationList& list, const mech::CombinationTable& table);

// The width of a text in terminal columns.
int displayWidth(const std::string& s);

}  // namespace honegumi::files
