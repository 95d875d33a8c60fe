// Numbers in the command line's JSON: every double as %.17g writes it (17
// significant digits, enough to read the same double back).
#pragma once

#include <string>

namespace honegumi {

// Appends v as %.17g (std::to_chars general with precision 17) writes it;
// an infinity or NaN as null.
void appendJsonNumber(std::string& out, double v);

}  // namespace honegumi
