// The load combinations of a project, kept beside its project file in a
// file of the same name plus ".combo" ("frame.mrm" → "frame.mrm.combo"), so
// that the project file keeps its layout byte for byte. No window toolkit.
//
// The format, version 1: UTF-8 text, LF or CR LF line ends, an optional
// byte-order mark.
//   line 1:   honegumi-combinations 1
//   then one line per combination, in table order:
//             NAME <tab> F1 <tab> F2 <tab> F3 <tab> F4 <tab> F5 <tab> F6
//   where NAME is the combination's name (no tab, not blank, unique) and F1
//   to F6 the factors of load cases 1 to 6 as decimal numbers with a point
//   ("1", "-1", "0.5", "1.2e0"). Empty lines and lines that begin with "#"
//   are ignored. At most 50 combinations. A file with no combination line
//   holds an empty list.
// Version 2 is the same with "honegumi-combinations 2" and a last field on
// each line, the combination's term: 長期 or 短期. A version-1 line's term
// follows its name (長期… is 長期, else 短期). Save writes version 1 while
// every term follows its name, version 2 once one does not; both are read.
#pragma once

#include <optional>
#include <string>

#include "combinations.h"

namespace honegumi::files {

inline constexpr const char* kComboHeader = "honegumi-combinations";
inline constexpr int kComboVersion = 2;

// The name of a project file's combination file.
std::string comboFileName(const std::string& projectPath);

// The text of a list in the format above.
std::string writeCombinationText(const mech::CombinationList& list);

// Reads a whole text. Throws CommandError with "N 行目: ..." for the first
// bad line; returns the list only when every line is good.
mech::CombinationList readCombinationText(const std::string& text);

struct ComboLoad {
    mech::CombinationList list;        // the file's list, or the defaults
    bool found = false;                // a combination file was there
    std::optional<std::string> error;  // the error-box text when it could not be used
};

// Open's reading: no file gives the defaults of the project's kind and
// setting without an error; a file that cannot be read or is not good gives
// those defaults and the error text. A file that is good keeps what it says.
ComboLoad loadCombinationFile(const std::string& projectPath, FrameKind kind, int setting);

// Save's writing, through a temporary file that replaces the old one only
// once complete. Throws CommandError with the file error text.
void saveCombinationFile(const std::string& projectPath, const mech::CombinationList& list);

// Whether Save writes the combination file: when the list differs from the
// defaults of the kind and setting, or when the file already exists (so
// that it follows the list, back to the defaults too). A project whose
// combinations were never changed gets no second file.
bool combinationFileWanted(const std::string& projectPath, const mech::CombinationList& list, FrameKind kind,
                           int setting);

}  // namespace honegumi::files
