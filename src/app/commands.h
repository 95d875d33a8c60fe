// The ways the program runs, chosen by main() from the arguments.
#pragma once

namespace honegumi {
int runCalcCommand(int argc, char** argv);    // honegumi calc FILE [--json] [--young N]
int runCheckCommand(int argc, char** argv);   // honegumi check FILE [--young N] [--json]
int runReportCommand(int argc, char** argv);  // honegumi report FILE -o OUT
int runCombosCommand(int argc, char** argv);  // honegumi combos FILE [--tsv]
int runDiagramCommand(int argc, char** argv); // honegumi diagram FILE -o OUT [--case N] [--quantity M|Q|N]
int runWindow(int argc, char** argv);         // honegumi [FILE]

}  // namespace honegumi
