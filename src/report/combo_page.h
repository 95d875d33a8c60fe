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

// The heading is "荷重組合せ" and the kind's name, the tab's caption without
// its letter-spacing blanks ("門　形" gives "荷重組合せ　門形").
// For the page renderer, each table cell is an item of its own. For the
// plain-text grid, which holds one item per line, each table row is one
// item with its columns padded with blanks.
std::vector<PlacedPage> combinationPages(const std::string& caption, const mech::CombinationList& list,
                                         const mech::CombinationTable& table, bool forTextGrid);

}  // namespace honegumi::report
