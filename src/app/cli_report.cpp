/*
 * Answers the report command with a message on stderr and status 2.
 */
#include <cstdio>

#include "commands.h"

namespace honegumi {
int runReportCommand(int, char**) {
    std::fputs("report: not built yet\n", stderr);
    return 2;
}
}  // namespace honegumi
