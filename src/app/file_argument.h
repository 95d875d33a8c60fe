// The one project file that a command takes among its arguments.
#pragma once

#include <string>

namespace honegumi {

// Takes arg as the command's file: false when it is an option the command
// does not know or a second file, which the command reports as a usage error.
inline bool takeFileArgument(const std::string& arg, std::string& file, bool& haveFile) {
    if ((arg.size() > 1 && arg[0] == '-') || haveFile) return false;
    file = arg;
    haveFile = true;
    return true;
}

}  // namespace honegumi
