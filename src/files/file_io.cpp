#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "numeric.h"
#include "project.h"
#include "temp_files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace honegumi::files::io {

namespace {

// A head longer than this without the lines wanted is not a project file
// but a device or a stream without end.
constexpr size_t kReadLimit = size_t{64} << 20;

}  // namespace

#ifdef _WIN32

namespace {

std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    UINT page = CP_UTF8;
    int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) {
        page = CP_ACP;
        n = MultiByteToWideChar(page, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    }
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(page, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

// The system's error numbers, as the platform reports them.
[[noreturn]] void failWith(DWORD code) {
    if (code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT) throw CommandError(texts::kAccessDenied);
    throw CommandError(texts::ioError(static_cast<int>(code)));
}

}  // namespace

void readHeadInto(const std::string& path, int lines, std::string& text) {
    text.clear();
    const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) failWith(GetLastError());
    // A pipe, console or device may never end or never answer.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        throw CommandError(notARegularFile(path));
    }
    char buf[65536];
    int seen = 0;
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            const DWORD err = GetLastError();
            CloseHandle(h);
            failWith(err);
        }
        if (n == 0) break;
        text.append(buf, n);
        seen += static_cast<int>(std::count(buf, buf + n, '\n'));
        if (seen >= lines) break;
        if (text.size() > kReadLimit) {
            CloseHandle(h);
            failWith(ERROR_FILE_TOO_LARGE);
        }
    }
    CloseHandle(h);
}

void replaceFile(const std::string& path, const std::string& text) {
    const std::wstring target = wide(path);
    const DWORD attrs = GetFileAttributesW(target.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES) {
        if (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) failWith(ERROR_ACCESS_DENIED);
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        failWith(GetLastError());
    }
    const size_t slash = path.find_last_of("/\\:");
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);

    temp::removeStale(folder);
    std::wstring tempName;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; h == INVALID_HANDLE_VALUE; ++attempt) {
        tempName = wide(temp::stem(folder) + "." + std::to_string(GetTickCount64() + static_cast<ULONGLONG>(attempt)));
        h = CreateFileW(tempName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 99))
            failWith(GetLastError());
    }
    auto abandon = [&](DWORD err) {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        DeleteFileW(tempName.c_str());
        failWith(err);
    };
    size_t done = 0;
    while (done < text.size()) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 20));
        if (!WriteFile(h, text.data() + done, chunk, &n, nullptr)) abandon(GetLastError());
        done += n;
    }
    if (!FlushFileBuffers(h)) abandon(GetLastError());
    CloseHandle(h);
    h = INVALID_HANDLE_VALUE;
    if (!MoveFileExW(tempName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        abandon(GetLastError());
}

#else

namespace {

[[noreturn]] void failWith(int err) { throw CommandError(fileErrorText(err)); }

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a name stands for: symbolic links followed, also one that points
// to a file not yet there (the save then creates that file).
std::string followLinks(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) failWith(errno);
        if (static_cast<size_t>(n) >= link.size()) failWith(ENAMETOOLONG);  // changed while read
        link.resize(static_cast<size_t>(n));
        target = (!link.empty() && link[0] == '/') ? link : folderOf(target) + link;
    }
    failWith(ELOOP);
}

// Whether the user may write the file. The superuser passes every
// permission test; a file without any write permission is still refused,
// as the user has marked it read-only.
bool mayWrite(const std::string& path, const struct stat& st) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

void readHeadInto(const std::string& path, int lines, std::string& text) {
    text.clear();
    // Opened without waiting (a pipe's open waits for a writer) and never as
    // the controlling terminal; anything but a plain file is then refused,
    // since a pipe or device may never end or never answer. The descriptor
    // keeps O_NONBLOCK, which has no effect on a plain file's reads.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) failWith(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        failWith(err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        failWith(EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw CommandError(notARegularFile(path));
    }
    char buf[65536];
    int seen = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            failWith(err);
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        seen += static_cast<int>(std::count(buf, buf + n, '\n'));
        if (seen >= lines) break;
        if (text.size() > kReadLimit) {
            ::close(fd);
            failWith(EFBIG);
        }
    }
    ::close(fd);
}

void replaceFile(const std::string& path, const std::string& text) {
    // Write through symbolic links to the file they name, so that the link
    // stays and the file it points to gets the new text.
    const std::string target = followLinks(path);
    mode_t mode = newFileMode();
    bool existed = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) failWith(EISDIR);
        if (!S_ISREG(st.st_mode)) throw CommandError(notARegularFile(path));
        // The replacement must not get around a file that may not be written.
        if (!mayWrite(target, st)) failWith(EACCES);
        mode = st.st_mode & 07777;
        existed = true;
    } else if (errno != ENOENT) {
        failWith(errno);
    }

    const std::string folder = folderOf(target);
    temp::removeStale(folder);
    std::string tempName = temp::stem(folder) + ".XXXXXX";
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) failWith(errno);
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tempName.c_str());
        failWith(err);
    };
    // The owner first: a change of owner may clear the set-id bits that the
    // mode then restores. Where the process may not give the file away it
    // keeps at least the group if it can, and is owned by the user.
    if (existed && ::fchown(fd, st.st_uid, st.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    if (::fchmod(fd, mode) != 0) abandon(errno);
    if (!writeAll(fd, text)) abandon(errno);
    if (::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        failWith(err);
    }
    if (::rename(tempName.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        failWith(err);
    }
    const std::string dir = folder.empty() ? std::string(".") : folder;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

#endif

std::FILE* openStream(const std::string& path, const char* mode) {
#ifdef _WIN32
    const std::wstring w = wide(path);
    std::wstring m;
    for (const char* c = mode; *c; ++c) m += static_cast<wchar_t>(*c);
    return ::_wfopen(w.c_str(), m.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

std::string readHead(const std::string& path, int lines) {
    std::string text;
    readHeadInto(path, lines, text);
    return text;
}

}  // namespace honegumi::files::io
