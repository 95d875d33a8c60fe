// The texts of the check (検算) and member design (断面検定) as
// `honegumi check` and `honegumi design` print them, without Qt: the
// commands write them to standard output, the browser module shows them in
// its views.
#pragma once

#include <string>

#include "design_file.h"
#include "design_run.h"
#include "engine.h"
#include "extended.h"
#include "formula_check.h"

namespace honegumi::report {

// A number of a text by a printf format ("%.3f"), at most 63 characters.
std::string textNumber(const char* fmt, ext v);

// The check of every case: the heading with E and the tolerance, the note on
// relative moments of inertia where it applies, per case its verdict, the
// table of results, the reactions and the displacements, and the last line
// "検算 OK" or "検算で不一致があります". For a check without an error.
std::string checkText(FrameKind kind, int setting, const mech::TabCheck& check, ext young);

// The member design of every member under every complete combination, its
// settings first and the verdict last.
std::string designText(const files::DesignFile& d, const files::DesignRun& run, ext young);

}  // namespace honegumi::report
