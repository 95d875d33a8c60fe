// honegumi diagram FILE -o OUT.svg ...: the SVG file is drawn and written by
// the program's own writer, without Qt; PNG and PDF go to the GUI library.
#include <cstdio>

#include "commands.h"
#include "diagram_run.h"
#include "file_error.h"
#include "numeric.h"
#include "project.h"
#include "project_run.h"

namespace honegumi {

int runDiagramCli(int argc, char** argv, int (*withQt)(int, char**)) {
    DiagramRequest r;
    if (const int status = readDiagramRequest(argc, argv, r); status >= 0) return status;
    if (!report::isSvgName(r.out)) return withQt(argc, argv);
    try {
        const files::ProjectState state = files::loadProjectFile(r.file);
        const report::DiagramSource source = report::diagramSource(state.kind, files::projectInput(state));
        try {
            report::writeDiagramSvg(r.out, source, r.quantity, r.loadCase);
        } catch (const CommandError& e) {
            std::fputs(cli::fileError(r.out, files::commandReason(e)).c_str(), stderr);  // the output failed
            return 1;
        }
        return diagramStatus(r.file, source);
    } catch (const CommandError& e) {
        std::fputs(cli::fileError(r.file, files::commandReason(e)).c_str(), stderr);
        return 1;
    }
}

}  // namespace honegumi
