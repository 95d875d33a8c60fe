// honegumi check FILE [--young N] [--json]: loads a project file as Open does, solves
// every ticked case by the stiffness method and compares it, result by
// result, with the formulas evaluated with nothing rounded. Prints a table,
// the displacements, and exits 1 when a result differs. A case whose load
// lies beyond mid-span, which the formulas refuse, is solved by stiffness
// alone and marked so.
#include <cstdio>
#include <string>

#include "command_line.h"
#include "commands.h"
#include "formula_check.h"
#include "json_out.h"
#include "project.h"
#include "project_run.h"
#include "std_output.h"
#include "extended.h"
#include "view_texts.h"

namespace honegumi {

int runCheckCommand(int argc, char** argv) {
    const cli::Parse p = cli::parse(*cli::findCommand("check"), argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    const std::string& file = p.args.operands.front();
    const bool json = p.args.has("--json");
    const ext young = p.args.young(mech::kSteelYoung);
    const std::optional<files::ProjectState> loaded = cli::loadCommandProject(file);
    if (!loaded) return 1;
    const files::ProjectState& state = *loaded;
    const mech::TabCheck check = files::runCheck(state.kind, files::projectInput(state), young);
    if (json) {
        // The same check as JSON, the case beyond mid-span included.
        std::string j = "{\n  \"ok\": " + std::string(check.ok() ? "true" : "false") +
                        ",\n  \"error\": " + (check.error ? jsonString(*check.error) : std::string("null")) +
                        ",\n  \"check\": " + jsonCheck(check) +
                        ",\n  \"displacements\": " + jsonDisplacements(check, young) + "\n}\n";
        writeStandardOutput(j);
        return check.ok() ? 0 : 1;
    }
    if (check.error) {
        std::fputs(cli::fileError(file, *check.error).c_str(), stderr);
        return 1;
    }
    const std::string out = report::checkText(state.kind, state.setting, check, young);
    writeStandardOutput(out);
    return check.ok() ? 0 : 1;
}

}  // namespace honegumi
