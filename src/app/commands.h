// The ways the program runs, chosen by main() from the arguments. The
// executable itself has no Qt: the window and the report live in the GUI
// library (src/app/gui), which runGuiCommand loads only when one of them is
// asked for.
#pragma once

namespace honegumi {
int runCalcCommand(int argc, char** argv);  // honegumi calc FILE... [--json|--jsonl]

enum class GuiCommand { Window = 1, Report = 2 };
int runGuiCommand(GuiCommand command, int argc, char** argv);  // honegumi [FILE], honegumi report ...
}  // namespace honegumi
