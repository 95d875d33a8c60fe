// The browser module's functions: JSON (UTF-8) in and out, file contents as
// base64. The C functions (hq_*) are what the page calls; each returns a
// string that stays valid until the next call. The C++ functions of the same
// names give the same texts for the native tests.
//
//   hq_version()                 "0.5.0"
//   hq_exact()                   "true" when the engine computes in the x87 format (the
//                                software type): its numbers are then the desktop's bit for bit
//   hq_forms()                   every tab as data: controls, conditions, the Clear and setting
//                                ranges, the sketches as SVG under each setting, each field's
//                                and panel's accessible name under each setting
//   hq_calculate(in)             {"kind","fields","setting","ticked"} -> {"ran","writes","error"}
//   hq_open(name, base64)        a project file -> its state and panels, or the error text
//   hq_open_companion(name, b64) a ".combo" or ".design" file, read with its project's next Open
//   hq_save(state)               {"kind","name","setting","tickAll","ticked","fields"} -> the files
//                                Save writes (project, and its companions where Save writes them)
//   hq_new(kind)                 what 新規作成 resets besides the tab: the kind's combinations
//                                back to the defaults of its setting, its member design to the
//                                default (the sheet and the name stay, as in the window)
// WEB-PLAN.md describes the documents in full.
#pragma once

#include <string>

namespace honegumi::web {

std::string version();
bool exact();
std::string forms();
std::string calculate(const std::string& in);
std::string open(const std::string& name, const std::string& base64);
std::string openCompanion(const std::string& name, const std::string& base64);
std::string save(const std::string& state);
std::string newProject(int kind);

}  // namespace honegumi::web

extern "C" {
const char* hq_version();
const char* hq_exact();
const char* hq_forms();
const char* hq_calculate(const char* in);
const char* hq_open(const char* name, const char* base64);
const char* hq_open_companion(const char* name, const char* base64);
const char* hq_save(const char* state);
const char* hq_new(int kind);
}
