#include <cstring>

#include "commands.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "calc") == 0) return honegumi::runCalcCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0) return honegumi::runReportCommand(argc, argv);
    return honegumi::runWindow(argc, argv);
}
