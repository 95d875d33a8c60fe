// SHA-256 (FIPS 180-4) of a text, by which a combination file names the
// project file it was saved with.
#pragma once

#include <string>

namespace honegumi::files {

// The digest as 64 lowercase hexadecimal digits.
std::string sha256Hex(const std::string& bytes);

}  // namespace honegumi::files
