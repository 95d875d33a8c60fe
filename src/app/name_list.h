// The names of a list file (or standard input), one a line, for the run of
// `calc` over many files.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace honegumi {

// The names as a loop of fgets with a buffer of 4,096 bytes gives them: a
// piece of at most 4,095 bytes, or up to and including a line end; a piece
// that does not end in a line end joins the next one unless the list ended
// there; then the line ends and CRs at the end are taken off and an empty
// name is skipped. What the last pieces leave when the list ends is the
// last name, as it is.
// A line with a NUL byte (no file name holds one) ends the list there, as
// do a read that fails and a list that is a folder: error() and nulLine()
// then tell why, and the names before stand.
class NameList {
public:
    explicit NameList(int fd);

    // The next name; false at the end of the list. Before a read that would
    // wait for more of a pipe or a terminal, beforeWait runs, so that the
    // caller can finish what the names so far asked for.
    bool next(std::string& name, const std::function<void()>& beforeWait);

    // The system's error number of a failed read (EISDIR for a folder), or 0.
    int error() const { return error_; }
    // The number (from 1) of the line that holds a NUL byte, or 0.
    long long nulLine() const { return nulLine_; }

private:
    bool fill(const std::function<void()>& beforeWait);

    const int fd_;
    bool waits_ = false;   // not a plain file: a read may wait
    bool ended_ = false;   // the end of the file was read
    bool failed_ = false;  // a read failed: nothing more comes
    bool done_ = false;    // no piece is left
    int error_ = 0;
    long long lines_ = 0;  // line ends read so far
    long long nulLine_ = 0;
    char buf_[65536];
    size_t pos_ = 0, len_ = 0;
};

}  // namespace honegumi
