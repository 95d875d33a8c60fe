// The temporary files through which the program replaces files. Each is
// named after the program, the machine and the process writing it
// (".honegumi-tmp.HOST.PID.XXXXXX" in the target's folder), so that one left
// behind by a process that was killed half-way can be told from one that a
// running instance is still writing, and removed the next time the program
// writes to that folder.
#pragma once

#include <optional>
#include <string>

namespace honegumi::files::temp {

// The beginning of every temporary file name.
inline constexpr const char kPrefix[] = ".honegumi-tmp.";

// This machine's name as it stands in a temporary file name: letters,
// digits, "-" and "_", every other byte "_", at most 64 of them.
std::string hostTag();

// The name of a temporary file of this process in `folder` (empty or ending
// in a separator) without the unique tail: FOLDER.honegumi-tmp.HOST.PID.
std::string stem(const std::string& folder);

// The machine and process of a temporary file name (without folder), or
// nothing when the name is not one of ours.
struct Owner {
    std::string host;
    long long pid = 0;
};
std::optional<Owner> ownerOf(const std::string& fileName);

// True when the process is running (or may be: one that cannot be asked is
// taken as running).
bool processRunning(long long pid);

// Removes the temporary files in `folder` (empty: the working directory)
// that a process of this machine left when it ended, and those of earlier
// versions (".honegumi.XXXXXX") that are more than an hour old. Files of a
// running process, of another machine, and anything not a regular file
// stay.
// Failures are ignored: cleaning up never stops a save. Returns how many
// files were removed.
int removeStale(const std::string& folder);

}  // namespace honegumi::files::temp
