// The three ways the program runs, chosen by main() from the arguments.
#pragma once

#include <string>

namespace honegumi {
int runCalcCommand(int argc, char** argv);    // honegumi calc FILE [--json]
int runReportCommand(int argc, char** argv);  // honegumi report FILE -o OUT
int runCombosCommand(int argc, char** argv);  // honegumi combos FILE [--tsv]
int runWindow(int argc, char** argv);         // honegumi [FILE]

struct CalcInput;
enum class FrameKind;
// The "combinations" value of calc --json: the project's combinations (from
// its combination file, or the defaults) and their results.
std::string combinationsJson(const std::string& projectFile, FrameKind kind, const CalcInput& in);
}  // namespace honegumi
