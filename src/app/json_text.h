// The pieces of the command line's JSON output, shared by its commands.
#pragma once

#include <string>

namespace honegumi {

// A JSON string; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(const std::string& s);
// A number with 17 significant digits, as the slots hold it.
std::string jsonNumber(double v);

}  // namespace honegumi
