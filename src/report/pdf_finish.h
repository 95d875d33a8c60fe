// The last touches on a PDF file as Qt's PDF writer makes it: the exact A4
// page, a blank that copies as a blank, and the document information. Works
// on the file's bytes; no window toolkit here.
#pragma once

#include <optional>
#include <string>

namespace honegumi::report {

// The document information of a report's PDF, in UTF-8. Empty texts are
// written as empty strings.
struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
};

// A4 in points, as PDF readers name it: 210 x 297 mm.
inline constexpr const char* kA4WidthPt = "595.28";
inline constexpr const char* kA4HeightPt = "841.89";

// Rewrites a PDF laid out like Qt 6's PDF writer output (one classic xref
// table, uncompressed object dictionaries and character maps):
// - every page whose media box is Qt's whole-point A4 (595 x 842) gets the
//   exact A4 box; a short content stream put before the page's own moves the
//   drawing down by the difference in height, so that everything keeps its
//   distance from the paper's top-left corner;
// - the glyph that the character maps give as U+0009 (Qt finds the tab
//   before the blank when both share the space glyph) is given as U+0020,
//   so text copied from the file holds blanks, not tabs;
// - the document information gets the title, author and subject;
// - the catalog gets the document's language, /Lang (ja), and XMP metadata
//   (a new uncompressed stream) that gives the same title, author, subject,
//   creator, producer and creation date as the document information.
// The offsets of the cross-reference table are written again. Returns
// nothing when the file is not laid out as expected.
std::optional<std::string> finishPdf(const std::string& pdf, const PdfDocumentInfo& info);

// The document information of a report: the title is its heading, which
// names the frame kind (e.g. "門形ラーメン（ピン）"), the subject the project's
// file name without its folder ("無題" while the project has no name, which
// the window shows as "*.mrm"), the author the program.
PdfDocumentInfo reportDocumentInfo(const std::string& heading, const std::string& projectFile);

// A UTF-8 text as a PDF hex string in UTF-16BE with its byte order mark,
// e.g. "<FEFF0041>" for "A".
std::string pdfTextString(const std::string& utf8);

}  // namespace honegumi::report
