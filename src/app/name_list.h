// The names of a list file (or standard input), one a line, for the run of
// `calc` over many files.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace honegumi {

// The names as a loop of fgets with a buffer of 4,096 bytes gives them: a
// piece of at most 4,095 bytes, or up to and including a line end, taken up
// to a NUL byte; a piece that does not end in a line end joins the next one
// unless the list ended there; then the line ends and CRs at the end are
// taken off and an empty name is skipped. What the last pieces leave when
// the list ends (or cannot be read further) is the last name, as it is.
class NameList {
public:
    explicit NameList(int fd);

    // The next name; false at the end of the list. Before a read that would
    // wait for more of a pipe or a terminal, beforeWait runs, so that the
    // caller can finish what the names so far asked for.
    bool next(std::string& name, const std::function<void()>& beforeWait);

private:
    bool fill(const std::function<void()>& beforeWait);

    const int fd_;
    bool waits_ = false;   // not a plain file: a read may wait
    bool ended_ = false;   // the end of the file was read
    bool failed_ = false;  // a read failed: nothing more comes
    bool done_ = false;    // no piece is left
    char buf_[65536];
    size_t pos_ = 0, len_ = 0;
};

}  // namespace honegumi
