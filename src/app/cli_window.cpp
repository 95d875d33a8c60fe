#include <cstdio>

#include "commands.h"

namespace honegumi {
int runWindow(int, char**) {
    std::fputs("window: not built yet\n", stderr);
    return 2;
}
}  // namespace honegumi
