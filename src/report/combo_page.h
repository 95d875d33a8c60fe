// The pages of the load combinations that follow a report when
// "荷重組合せを印刷" is on: the combinations with their factors and state, and
// the envelope of every result row (largest and smallest value with the
// combination that gives it). Drawn by the report's own renderer.
#pragma once

#include <string>
#include <vector>

#include "combinations.h"
#include "report_template.h"
#include "superpose.h"

namespace honegumi::report {

// For the page renderer, each table cell is an item of its own. For the
// plain-text grid, which holds one item per line, each table row is one
// item with its columns padded with blanks.
std::vector<PlacedPage> combinationPages(const std::string& caption, const mech::CombinationList& list,
                                         const mech::CombinationTable& table, bool forTextGrid);

}  // namespace honegumi::report
