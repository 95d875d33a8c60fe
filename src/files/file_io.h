// The operating system's side of the project files: reading the head of a
// file and replacing a file safely. Names are UTF-8.
#pragma once

#include <string>

namespace honegumi::files::io {

// Reads the file until it holds `lines` line ends, or to its end. Throws
// CommandError with the file error text.
std::string readHead(const std::string& path, int lines);

// Writes text to a temporary file in the target's folder and moves it over
// the target only once it is complete and on disk: a failure leaves the old
// file as it was and no temporary file behind. A file that may not be
// written is not replaced. Throws CommandError with the file error text.
void replaceFile(const std::string& path, const std::string& text);

}  // namespace honegumi::files::io
