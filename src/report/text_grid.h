// The plain-text form of a report: every page laid on a grid of 10
// characters per inch and 6 lines per inch, pages separated by a form feed.
// No window toolkit here.
#pragma once

#include <string>
#include <vector>

#include "report_template.h"

namespace honegumi::report {

constexpr double kGridColumnsPerInch = 10.0;
constexpr double kGridLinesPerInch = 6.0;

// The grid cell of a position in millimetres: the nearest column and line.
int gridColumn(int leftMm);
int gridLine(int topMm);

// UTF-8 text: each line starts at its item's column on its item's grid line
// (a later line that would fall on an occupied grid line goes to the next
// free one, so nothing is lost); lines end with "\n", pages are separated by
// "\f". Texts are never cut, however long.
std::string renderTextGrid(const std::vector<PlacedPage>& pages);

// Writes a report file (plain text or PDF) as the project files are written
// (files::io::replaceFile): through a temporary file in the same folder that
// replaces the target only once complete and on disk, so a failure leaves an
// existing file as it was. Throws CommandError with the text for the error
// box: "ファイル 'NAME' に書き込めません: " and the file error text.
void saveReportFile(const std::string& path, const std::string& bytes);

// saveReportFile of the report's plain text.
void saveTextFile(const std::string& path, const std::string& text);

}  // namespace honegumi::report
