// honegumi combos FILE [--tsv]: loads a project file and its combination
// file as Open does, runs the calculation of its kind and prints the results
// of the load combinations, as a table or tab-separated for a spreadsheet.
// Also the "combinations" value of `honegumi calc --json`. Needs no display.
#include <cstdio>
#include <string>

#include "combo_file.h"
#include "combo_table.h"
#include "command_line.h"
#include "commands.h"
#include "json_out.h"
#include "numeric.h"
#include "project.h"
#include "project_run.h"
#include "std_output.h"

namespace honegumi {

int runCombosCommand(int argc, char** argv) {
    const cli::Parse p = cli::parse(*cli::findCommand("combos"), argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    const std::string& file = p.args.operands.front();
    const bool tsv = p.args.has("--tsv");
    const std::optional<files::ProjectState> loaded = cli::loadCommandProject(file);
    if (!loaded) return 1;
    const files::ProjectState& state = *loaded;
    const files::ComboLoad load = files::loadCombinationFile(file, state.kind, state.setting);
    const files::CombinationRun run = files::runCombinations(state.kind, files::projectInput(state), load.list);
    const mech::CombinationTable& t = run.table;
    if (tsv) {
        writeStandardOutput(files::gridTsv(files::resultGrid(t)));
    } else {
        writeStandardOutput(files::combinationText(load.list, t));
    }
    int code = 0;
    // The list is the file's own, shown as it is; the warning tells that it
    // was not saved with this project file.
    if (load.mismatch) std::fprintf(stderr, "警告: %s\n", load.mismatch->c_str());
    if (load.error) {
        std::fputs(cli::fileError(file, *load.error).c_str(), stderr);
        code = 1;
    }
    if (run.error) {
        std::fputs(cli::fileError(file, *run.error).c_str(), stderr);
        code = 1;
    }
    return code;
}

}  // namespace honegumi
