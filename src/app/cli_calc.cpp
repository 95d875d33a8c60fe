#include <cstdio>

#include "commands.h"

namespace honegumi {
int runCalcCommand(int, char**) {
    std::fputs("calc: not built yet\n", stderr);
    return 2;
}
}  // namespace honegumi
