// Project files: one frame kind's settings, load-case ticks and sheet as
// text lines, and the copy between the tab's input fields and the sheet.
// No window toolkit here: the window and the command line both use it.
//
// The file commands put together:
//   Open:    state = loadProjectFile(name) (throws before anything changes);
//            then the tab, its radio groups (their click behaviour runs), the
//            check boxes, the sheet, fieldTexts() and panelTexts(), and last
//            the current name.
//   Save:    copyFieldsToSheet(); if saveNeedsDialog(kind, current name) run
//            Save As, else saveProjectFile(current name, state).
//   Save As: copyFieldsToSheet(); ask for a name; name = withExtension(kind,
//            name); saveProjectFile(name, state).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "sheet.h"

namespace honegumi::files {

// What a project file holds for one kind.
struct ProjectState {
    FrameKind kind = FrameKind::Portal;
    int setting = 0;               // item of the "柱脚"/"形状" group; 0 for the arch and irregular portal
    int tickAll = 0;               // item of the "チェック" group
    std::array<bool, 6> ticked{};  // load cases 1..6 (not check-box number order)
    FrameSheet sheet;
};

// The load cases (0..5) in the order of their check-box numbers, which is
// the order of the check-box lines of a file (the portal's CheckBox3 is load
// case 4).
const std::array<int, 6>& caseBoxOrder(FrameKind kind);

// The radio groups of a kind's file in the order their lines stand in it:
// the setting group ("柱脚"/"形状", where the kind has one) and the "チェック"
// group. The gable's file has its "チェック" line first. Open sets the
// window's groups in this order, since each group's behaviour runs as it is set.
enum class RadioLine { Setting, TickAll };
const std::vector<RadioLine>& radioLines(FrameKind kind);

// The kind named by a file name's extension, without regard to case
// ("frame.MRM" is a portal file). Nothing for any other name.
std::optional<FrameKind> kindFromFileName(const std::string& name);

// The error text for a name without one of the five extensions.
std::string notAProjectFile(const std::string& name);

// The error text for a name that is a pipe, a device or a socket: Open
// reads, and the file commands replace, nothing but plain files.
std::string notARegularFile(const std::string& name);

// True when Save must ask for a name: the current name is empty, an untitled
// pattern ("*.mrm" ...), or names a file of another kind (or of none).
bool saveNeedsDialog(FrameKind kind, const std::string& currentName);

// The name typed in Save As, with the kind's extension added unless it
// already ends in it (compared without regard to case).
std::string withExtension(FrameKind kind, std::string name);

// The text of a failed file operation: access denied for EACCES, EPERM and
// EROFS, otherwise the I/O error with the system's error number.
std::string fileErrorText(int err);

// The platform's text-to-integer conversion: optional leading blanks, an
// optional sign, decimal digits, within 32 bits. Throws CommandError with
// the integer conversion text.
int parseInteger(const std::string& text);

// The number of lines of a kind's layout.
int projectLineCount(FrameKind kind);

// The file text of a state: CR LF lines in the kind's layout.
std::string writeProject(const ProjectState& state);

// Reads and checks a whole file text (CR LF or LF lines). Throws
// CommandError with the error-box text; returns the complete state only
// when every line is good.
ProjectState readProject(FrameKind kind, const std::string& text);

// Loads a file: the kind from its extension (an unknown extension throws
// CommandError), then readProject. Nothing is changed by a failure.
ProjectState loadProjectFile(const std::string& path);

// Writes a file through a temporary file in the same folder that replaces
// the target only once complete. Throws CommandError on failure.
void saveProjectFile(const std::string& path, const ProjectState& state);

// An input field and its slot, in the order Save copies them.
struct FieldSlot {
    std::string field;
    int slot;
};
// The field map under a setting (the lean-to's rise comes from Edit51 or
// Edit60 by the shape).
std::vector<FieldSlot> fieldMap(FrameKind kind, int setting);

// Save's copy of the non-empty fields into the sheet, in map order. Throws
// the conversion error at the first bad text (fields before it stay
// copied). A hidden field never overwrites a slot that holds a result under
// the setting (the portal's Edit10 and the gable's Edit30 under fixed bases).
void copyFieldsToSheet(FrameKind kind, int setting, const std::map<std::string, std::string>& fields,
                       FrameSheet& sheet);

// Open's field texts: formatNumber of each mapped slot.
std::map<std::string, std::string> fieldTexts(FrameKind kind, int setting, const FrameSheet& sheet);

// fieldTexts into `fields`, whose nodes are kept when they already have the
// names of the field map (the next file of the same kind and setting).
void fieldTextsInto(FrameKind kind, int setting, const FrameSheet& sheet, std::map<std::string, std::string>& fields);

// Open's panel texts: formatNumber of the slot each result panel shows
// under the setting (resultPanels of the engine).
std::vector<PanelWrite> panelTexts(FrameKind kind, int setting, const FrameSheet& sheet);

}  // namespace honegumi::files
