#include "std_output.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "file_error.h"

namespace honegumi {

namespace {
// The system's error number of the first failed write, 0 while none failed.
int firstError = 0;

void noteFailure(int err) {
    if (firstError == 0) firstError = err != 0 ? err : EIO;
}
}  // namespace

int writeToDescriptor(int fd, const char* data, size_t size) {
    while (size > 0) {
#ifdef _WIN32
        const int n = ::_write(fd, data, static_cast<unsigned>(size < (1u << 30) ? size : (1u << 30)));
#else
        const ssize_t n = ::write(fd, data, size);
#endif
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno != 0 ? errno : EIO;
        }
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

bool writeResults(int fd, const char* data, size_t size) {
    const int err = writeToDescriptor(fd, data, size);
    if (err != 0) noteFailure(err);
    return err == 0;
}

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
    const std::string reason = files::fileReason(firstError);
    std::fprintf(stderr, "標準出力への書き込みに失敗しました: %s\n", reason.c_str());
    return code != 0 ? code : 1;
}

}  // namespace honegumi
