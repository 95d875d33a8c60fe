#include "std_output.h"

#include <cerrno>
#include <cstdio>

#include "project.h"

namespace honegumi {

namespace {
// The system's error number of the first failed write, 0 while none failed.
int firstError = 0;

void noteFailure(int err) {
    if (firstError == 0) firstError = err != 0 ? err : EIO;
}
}  // namespace

bool writeStandardOutput(const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        noteFailure(errno);
        return false;
    }
    return true;
}

int finishStandardOutput(int code) {
    // The error indicator stays set after any failed write, so one test at
    // the end covers every write of the run; the flush writes what the
    // buffer still holds and tells why it could not.
    errno = 0;
    if (std::fflush(stdout) != 0) noteFailure(errno);
    if (std::ferror(stdout)) noteFailure(0);
    if (firstError == 0) return code;
    const std::string reason = files::fileErrorText(firstError);
    std::fprintf(stderr, "標準出力への書き込みに失敗しました: %s\n", reason.c_str());
    return code != 0 ? code : 1;
}

}  // namespace honegumi
