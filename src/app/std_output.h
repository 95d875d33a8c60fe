// A command's standard output. Output that is lost (a full disk, a closed
// pipe, /dev/full) must not look like success: the command exits with 1 and
// says why on standard error.
#pragma once

#include <cstddef>
#include <string>

namespace honegumi {

// Writes the text to standard output and flushes it; on failure keeps the
// reason for finishStandardOutput. Returns false when the text was lost.
bool writeStandardOutput(const std::string& text);

// Writes the bytes to a descriptor, all of them (a short write goes on, an
// interrupted one is repeated). Returns 0, or the system's error number.
int writeToDescriptor(int fd, const char* data, size_t size);

// writeToDescriptor for a command's results, written past the standard
// output's buffer (which must be empty): a failure is kept for
// finishStandardOutput. Returns false when the bytes were lost.
bool writeResults(int fd, const char* data, size_t size);

// Flushes standard output and checks that every write to it went through
// (also writes that did not pass writeStandardOutput). Returns `code` when
// they did; otherwise reports the failure on standard error and returns 1
// (or `code` when that already tells of a failure).
int finishStandardOutput(int code);

}  // namespace honegumi
