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
//   A line "#project-sha256 HEX" (written after the header by Save) records
//   the SHA-256 of the project file saved with it, so that Open can tell a
//   pair that was not saved together (Save stopped half-way, or one of the
//   two changed alone). As a comment line it is ignored by readers that do
//   not know it; a file without it is read as before, unchecked.
#pragma once

#include <optional>
#include <string>

#include "combinations.h"
#include "project.h"

namespace honegumi::files {

inline constexpr const char* kComboHeader = "honegumi-combinations";
inline constexpr int kComboVersion = 2;

// The name of a project file's combination file.
std::string comboFileName(const std::string& projectPath);

inline constexpr const char* kProjectDigestTag = "#project-sha256 ";

// The text of a list in the format above; with a project digest (64 hex
// digits) its line after the header.
std::string writeCombinationText(const mech::CombinationList& list, const std::string& projectDigest = {});

// A whole text read: the list and the project digest it records, if any.
struct CombinationText {
    mech::CombinationList list;
    std::optional<std::string> projectDigest;
};
CombinationText readCombinationFileText(const std::string& text);

// Reads a whole text. Throws CommandError with "N 行目: ..." for the first
// bad line; returns the list only when every line is good.
mech::CombinationList readCombinationText(const std::string& text);

struct ComboLoad {
    mech::CombinationList list;        // the file's list, or the defaults
    bool found = false;                // a combination file was there
    std::optional<std::string> error;  // the error-box text when it could not be used
    // The file records another project file than the one beside it: its
    // list is used as it is, and `mismatch` is the text that says so.
    std::optional<std::string> mismatch;
};

// The text for a combination file that was not saved with its project file.
std::string notSavedTogether(const std::string& comboPath);

// Open's reading: no file gives the defaults of the project's kind and
// setting without an error; a file that cannot be read or is not good gives
// those defaults and the error text. A file that is good keeps what it says;
// when its project digest is not that of the project file beside it, it
// also gives the mismatch text.
ComboLoad loadCombinationFile(const std::string& projectPath, FrameKind kind, int setting);

// Save's writing, through a temporary file that replaces the old one only
// once complete. Throws CommandError with the file error text.
void saveCombinationFile(const std::string& projectPath, const mech::CombinationList& list);

// Save of a project and its combinations as one: the project text is
// written to disk first (every check and write that can fail before either
// file changes), then the combination file with the project's digest
// replaces the old one, and last the project file is renamed into place.
// A failure before that leaves both files as they were; a save stopped
// between the two renames leaves a combination file whose digest the old
// project file does not match, which Open reports. Without a wanted
// combination file (combinationFileWanted) only the project is written.
void saveProjectWithCombinations(const std::string& projectPath, const ProjectState& state,
                                 const mech::CombinationList& list);

// Whether Save writes the combination file: when the list differs from the
// defaults of the kind and setting, or when the file already exists (so
// that it follows the list, back to the defaults too). A project whose
// combinations were never changed gets no second file.
bool combinationFileWanted(const std::string& projectPath, const mech::CombinationList& list, FrameKind kind,
                           int setting);

}  // namespace honegumi::files
