#include "name_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace honegumi {

NameList::NameList(int fd) : fd_(fd) {
#ifndef _WIN32
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    waits_ = known && !S_ISREG(st.st_mode);
    if (known && S_ISDIR(st.st_mode)) {
        error_ = EISDIR;
        done_ = true;
    }
#endif
}

bool NameList::next(std::string& name, const std::function<void()>& beforeWait) {
    name.clear();
    while (!done_) {
        // One piece, as fgets reads it.
        constexpr size_t kPiece = 4095;
        size_t taken = 0;
        bool lineEnd = false;
        while (taken < kPiece && !lineEnd) {
            if (pos_ == len_ && !fill(beforeWait)) break;
            const char* p = buf_ + pos_;
            const size_t avail = std::min(len_ - pos_, kPiece - taken);
            const auto* nl = static_cast<const char*>(std::memchr(p, '\n', avail));
            const size_t run = nl ? static_cast<size_t>(nl - p) + 1 : avail;
            if (std::memchr(p, '\0', run)) {
                nulLine_ = lines_ + 1;
                done_ = true;
                name.clear();
                return false;
            }
            name.append(p, run);
            pos_ += run;
            taken += run;
            lineEnd = nl != nullptr;
            if (lineEnd) ++lines_;
        }
        if (taken == 0) {
            done_ = true;
            break;
        }
        if ((name.empty() || name.back() != '\n') && !ended_) continue;
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) return true;
    }
    return !name.empty();
}

bool NameList::fill(const std::function<void()>& beforeWait) {
    if (ended_ || failed_) return false;
#ifdef _WIN32
    (void)beforeWait;  // no waiting test here: the list is read as it comes
#else
    if (waits_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) == 0) beforeWait();
    }
#endif
    for (;;) {
#ifdef _WIN32
        const int n = ::_read(fd_, buf_, sizeof buf_);
#else
        const ssize_t n = ::read(fd_, buf_, sizeof buf_);
#endif
        if (n > 0) {
            pos_ = 0;
            len_ = static_cast<size_t>(n);
            return true;
        }
        if (n == 0) {
            ended_ = true;
        } else if (errno == EINTR) {
            continue;
        } else {
            failed_ = true;  // what was read stands
            error_ = errno != 0 ? errno : EIO;
        }
        return false;
    }
}

}  // namespace honegumi
