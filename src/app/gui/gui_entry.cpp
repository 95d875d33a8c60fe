#include "gui_entry.h"

#include <cstdio>
#include <cstring>

extern "C" int honegumi_gui_run(const char* version, int command, int argc, char** argv) {
    if (!version || std::strcmp(version, HONEGUMI_VERSION) != 0) {
        std::fprintf(stderr, "honegumi: the GUI library is version %s, the program %s\n", HONEGUMI_VERSION,
                     version ? version : "?");
        return 2;
    }
    switch (command) {
    case HONEGUMI_GUI_WINDOW:
        return honegumi::runWindow(argc, argv);
    case HONEGUMI_GUI_REPORT:
        return honegumi::runReportCommand(argc, argv);
    case HONEGUMI_GUI_DIAGRAM:
        return honegumi::runDiagramCommand(argc, argv);
    }
    return 2;
}
