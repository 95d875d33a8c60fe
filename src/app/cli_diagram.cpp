// honegumi diagram FILE -o OUT.svg ...: the SVG file is drawn and written by
// the program's own writer, without Qt; PNG and PDF go to the GUI library.
#include <cstdio>

#include "commands.h"
#include "diagram_args.h"

namespace honegumi {

int runDiagramCli(int argc, char** argv, int (*withQt)(int, char**)) {
    DiagramArguments a;
    if (const int status = readDiagramArguments(argc, argv, a); status >= 0) return status;
    if (!report::isSvgName(a.out)) return withQt(argc, argv);
    try {
        const report::DiagramSource source = diagramSourceOfFile(a.file);
        report::writeDiagramSvg(a.out, source, a.quantity, a.loadCase);
        return diagramStatus(source);
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace honegumi
