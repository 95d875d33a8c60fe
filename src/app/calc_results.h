// What `honegumi calc` computes for one file and the two ways it is written
// out, shared by the one-file command (cli_calc.cpp) and the run over many
// files (cli_calc_files.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combo_file.h"
#include "design_file.h"
#include "design_run.h"
#include "engine.h"
#include "forces.h"
#include "formula_check.h"
#include "project.h"
#include "superpose.h"
#include "extended.h"

namespace honegumi {

// The usage lines of `honegumi calc`, from its table of options.
std::string calcUsage();

// One calculation: the file as loaded, the sheet after the calculation and
// what it wrote; for the JSON also the mechanics of the computed cases.
struct Run {
    files::ProjectState state;
    CalcOutput out;
    FrameSheet sheet;
    mech::TabDiagrams diagrams;  // the computed cases before rounding
    files::ComboLoad combos;     // the combinations beside the file
    mech::CombinationTable combinationResults;
    mech::TabCheck check;  // the stiffness solution of every computed case
    ext young = mech::kSteelYoung;
    // The member design, where the project has sections (a design file
    // beside it): the file as read and the check of the computed cases.
    std::optional<files::DesignLoad> designFile;
    std::optional<files::DesignRun> design;
};

// A file's outcome: no run when it could not be loaded; the kind when known
// (from the file name when it could not be loaded); the error of loading or
// of the calculation.
struct FileResult {
    std::optional<Run> run;
    std::optional<FrameKind> kind;
    std::optional<std::string> error;
};

// Loads the file as Open does and runs the calculation of its kind; with
// mechanics also the stress diagrams, the stiffness check and the
// displacements (Young's modulus young, N/mm²) that the JSON carries.
FileResult calcFile(const std::string& file, bool mechanics = false, ext young = mech::kSteelYoung);

// The results as the tab shows them, one line per panel.
std::string resultText(const Run& run);
void appendResultText(std::string& text, const Run& run);  // resultText appended to text

// The JSON object of a result, over several lines, ending in a line end;
// with file, its first member is "file"; with mechanics, the "diagrams",
// "check" and "displacements" of the run follow the panels.
std::string jsonText(const std::optional<Run>& run, std::optional<FrameKind> kind,
                     const std::optional<std::string>& error, const std::string* file = nullptr, bool mechanics = true);

struct CalcFilesOptions {
    std::vector<std::string> files;
    std::optional<std::string> list;  // --files-from: a file of names, "-" for standard input
    bool json = false;                // --json: one JSON array of the files' objects
    bool jsonLines = false;           // --jsonl: one JSON object a line
    ext young = mech::kSteelYoung;    // --young N
    // --no-mechanics: the JSON without the diagrams, the check and the
    // displacements, which cost about a hundred times the calculation.
    bool mechanics = true;
    // --jobs N: the threads that compute files at the same time; 0 for
    // defaultCalcJobs(). The output is the same for every number.
    unsigned jobs = 0;
};

// One job a processor that the process may run on, at most eight.
unsigned defaultCalcJobs();

// Where the run over many files writes: descriptors for the results and
// for the failures' lines.
struct CalcFilesOutput {
    int out = 1;
    int err = 2;
};

// Runs every file and writes the results in the order of the names; 0 when
// all computed, 1 when any failed, 2 when the list cannot be read. A failed
// write of the results is kept for finishStandardOutput (std_output.h).
int runCalcFiles(const CalcFilesOptions& options);
int runCalcFiles(const CalcFilesOptions& options, const CalcFilesOutput& to);

}  // namespace honegumi
