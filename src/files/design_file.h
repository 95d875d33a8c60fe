// The member design of a project (sections, grades, buckling and bracing
// lengths, the fb method and the limits), kept beside its project file in a
// file of the same name plus ".design" ("frame.mrm" → "frame.mrm.design"),
// so that the project file keeps its layout byte for byte. No window toolkit.
//
// The format, version 1: UTF-8 text, LF or CR LF line ends, an optional
// byte-order mark; the first line "honegumi-design 1", then lines of fields
// separated by tabs, in any order, each at most once (lk and lb once per
// member):
//   girder <tab> SERIES <tab> SECTION <tab> GRADE     the 梁 group
//   column <tab> SERIES <tab> SECTION <tab> GRADE     the 柱 group
//       SERIES as the window names it (細幅, 中幅, 広幅, BCR295, BCP235,
//       BCP325), SECTION as it lists it ("H-400×200×8×13", "□-450×450×12");
//       for a typed-in section SERIES is 任意断面 and SECTION is replaced by
//       the values NAME=NUMBER (A, Ix, Iy, ix, iy, Zx, Zy, Zpx, Af, Aw, i, J,
//       Iw in cm units, t the thickest plate in mm), each in a field of its own
//       after GRADE
//   lk <tab> MEMBER <tab> METRES   a member's buckling length ("bc")
//   lb <tab> MEMBER <tab> METRES   the spacing of its lateral braces
//   method <tab> 従来式 | λb式
//   deflection <tab> N    the girder's deflection at most span / N (300)
//   drift <tab> N         the column tops' drift at most height / N (200)
// Empty lines and lines that begin with "#" are ignored; a missing line
// keeps the default.
#pragma once

#include <optional>
#include <string>

#include "member_design.h"

namespace honegumi::files {

inline constexpr const char* kDesignHeader = "honegumi-design";
inline constexpr int kDesignVersion = 1;

// The design's settings with each group's series (the catalogue the window
// lists for it).
struct DesignFile {
    mech::DesignSettings settings;
    mech::Series girderSeries = mech::Series::HNarrow;
    mech::Series columnSeries = mech::Series::HWide;
    bool operator==(const DesignFile& o) const;
};

// The defaults: H-400×200×8×13 (細幅) girder and H-300×300×10×15 (広幅)
// columns of SS400, lk and lb the members' lengths, 従来式, 1/300 and 1/200.
DesignFile defaultDesign();

std::string designFileName(const std::string& projectPath);

std::string writeDesignText(const DesignFile& d);

// Reads a whole text. Throws CommandError with "N 行目: ..." for the first
// bad line.
DesignFile readDesignText(const std::string& text);

struct DesignLoad {
    DesignFile design;                 // the file's settings, or the defaults
    bool found = false;                // a design file was there
    std::optional<std::string> error;  // the error-box text when it could not be used
};

// Open's reading: no file gives the defaults without an error; a file that
// cannot be read or is not good gives the defaults and the error text.
DesignLoad loadDesignFile(const std::string& projectPath);

// Whether Save writes the design file: when the settings differ from the
// defaults, or when the file already exists (so that it follows them, back
// to the defaults too), as the combination file does.
bool designFileWanted(const std::string& projectPath, const DesignFile& d);

// Save's writing, through the one safe replace. Throws CommandError with the
// file error text.
void saveDesignFile(const std::string& projectPath, const DesignFile& d);

}  // namespace honegumi::files
