// The ways the program runs, chosen by main() from the arguments. The
// executable itself has no Qt: the window, the report and the diagrams live
// in the GUI library (src/app/gui), which runGuiCommand loads only when one
// of them is asked for. calc and check (the mechanics included) and the SVG
// diagrams run without it.
#pragma once

namespace honegumi {
int runCalcCommand(int argc, char** argv);    // honegumi calc FILE... [--json|--jsonl] [--young N]
int runCheckCommand(int argc, char** argv);   // honegumi check FILE [--young N] [--json]
int runCombosCommand(int argc, char** argv);  // honegumi combos FILE [--tsv]
// honegumi diagram FILE -o OUT ...: SVG without Qt, PNG and PDF by withQt.
int runDiagramCli(int argc, char** argv, int (*withQt)(int, char**));
int runDesignCommand(int argc, char** argv);  // honegumi design FILE [--json] [--select [G,C]] ...

enum class GuiCommand { Window = 1, Report = 2, Diagram = 3 };
int runGuiCommand(GuiCommand command, int argc, char** argv);  // honegumi [FILE], report ..., diagram ...
}  // namespace honegumi
