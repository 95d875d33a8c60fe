// honegumi combos FILE [--tsv]: loads a project file and its combination
// file as Open does, runs the calculation of its kind and prints the results
// of the load combinations, as a table or tab-separated for a spreadsheet.
// Also the "combinations" value of `honegumi calc --json`. Needs no display.
#include <cstdio>
#include <string>

#include "combo_file.h"
#include "combo_table.h"
#include "commands.h"
#include "file_argument.h"
#include "file_error.h"
#include "frame_cases.h"
#include "json_out.h"
#include "numeric.h"
#include "project.h"
#include "std_output.h"

namespace honegumi {

namespace {

const char kUsage[] = "usage: honegumi combos FILE [--tsv]\n";

CalcInput inputOf(const files::ProjectState& st) {
    CalcInput in;
    in.fields = files::fieldTexts(st.kind, st.setting, st.sheet);
    in.setting = st.setting;
    in.ticked = st.ticked;
    return in;
}

}  // namespace

int runCombosCommand(int argc, char** argv) {
    std::string file;
    bool haveFile = false, tsv = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tsv") {
            tsv = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!takeFileArgument(arg, file, haveFile)) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!haveFile) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    files::ProjectState state;
    try {
        state = files::loadProjectFile(file);
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s\n", files::commandFileMessage(file, e).c_str());
        return 1;
    }
    const files::ComboLoad load = files::loadCombinationFile(file);
    const CalcInput in = inputOf(state);
    const mech::FrameCases fc = mech::computeFrameCases(state.kind, in);
    const mech::CombinationTable t = mech::combine(fc.model, fc.cases, load.list);
    if (tsv) {
        writeStandardOutput(files::gridTsv(files::resultGrid(t)));
    } else {
        std::string text = files::gridText(files::factorGrid(load.list, t));
        text += "\n";
        text += files::gridText(files::resultGrid(t));
        writeStandardOutput(text);
    }
    int code = 0;
    // The list is the file's own, shown as it is; the warning tells that it
    // was not saved with this project file.
    if (load.mismatch) std::fprintf(stderr, "警告: %s\n", load.mismatch->c_str());
    if (load.error) {
        std::fprintf(stderr, "%s\n", load.error->c_str());
        code = 1;
    }
    if (fc.error) {
        std::fprintf(stderr, "%s\n", fc.error->c_str());
        code = 1;
    }
    return code;
}

}  // namespace honegumi
