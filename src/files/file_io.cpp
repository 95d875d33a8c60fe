#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "file_error.h"
#include "message_text.h"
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

void (*stepHook)(const char*) = nullptr;

void step(const char* name) {
    if (stepHook) stepHook(name);
}

// A head longer than this without the lines wanted is not a project file
// but a device or a stream without end.
constexpr size_t kReadLimit = size_t{64} << 20;

}  // namespace

void setReplaceStepHook(void (*hook)(const char* step)) { stepHook = hook; }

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
// The POSIX number of a system code, for the commands' reasons.
int posixCode(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return ENOENT;
    case ERROR_PATH_NOT_FOUND:
        return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    default:
        return static_cast<int>(code);
    }
}

[[noreturn]] void failWith(DWORD code) {
    if (code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT)
        throw FileError(posixCode(code), texts::kAccessDenied);
    throw FileError(posixCode(code), texts::ioError(static_cast<int>(code)));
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

PendingReplace::PendingReplace(const std::string& path, const std::string& text) {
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
    step("created");
    size_t done = 0;
    while (done < text.size()) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 20));
        if (!WriteFile(h, text.data() + done, chunk, &n, nullptr)) abandon(GetLastError());
        done += n;
    }
    step("written");
    if (!FlushFileBuffers(h)) abandon(GetLastError());
    CloseHandle(h);
    tempWide_ = tempName;
    targetWide_ = target;
    step("prepared");
}

void PendingReplace::commit() {
    if (committed_) return;
    if (!MoveFileExW(tempWide_.c_str(), targetWide_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD err = GetLastError();
        DeleteFileW(tempWide_.c_str());
        committed_ = true;
        failWith(err);
    }
    committed_ = true;
    step("renamed");
}

PendingReplace::~PendingReplace() {
    if (!committed_) DeleteFileW(tempWide_.c_str());
}

#else

namespace {

[[noreturn]] void failWith(int err) { throw FileError(err, fileErrorText(err)); }

// The commands' reason for an output that is a pipe, a device or a socket.
constexpr const char* kNotAPlainFile = "通常のファイルではありません (パイプやデバイスには書き込みません)";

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

// The rule the kernel applies where fs.protected_symlinks is on, kept here
// since the program resolves links itself: a link in a sticky folder that
// everyone may write (/tmp) is followed only when it belongs to the user or
// to the folder's owner, so that nobody can plant a link there that sends
// the user's write to a file of the user's.
void refusePlantedLink(const std::string& link, const struct stat& linkStat) {
    const std::string folder = folderOf(link);
    struct stat dir {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return;
    if ((dir.st_mode & S_ISVTX) == 0 || (dir.st_mode & S_IWOTH) == 0) return;
    if (linkStat.st_uid == ::geteuid() || linkStat.st_uid == dir.st_uid) return;
    throw FileError(EACCES, texts::kAccessDenied,
                    "'" + texts::shownText(link, texts::kQuotedNameLimit) +
                        "' は誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンクなので、たどりません");
}

// The file a name stands for: symbolic links followed, also one that points
// to a file not yet there (the save then creates that file).
std::string followLinks(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        refusePlantedLink(target, st);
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

PendingReplace::PendingReplace(const std::string& path, const std::string& text) {
    // Write through symbolic links to the file they name, so that the link
    // stays and the file it points to gets the new text.
    const std::string target = followLinks(path);
    mode_t mode = newFileMode();
    bool existed = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) failWith(EISDIR);
        if (!S_ISREG(st.st_mode)) throw FileError::refusal(notARegularFile(path), kNotAPlainFile);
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
    step("created");
    // The owner first: a change of owner may clear the set-id bits that the
    // mode then restores. Where the process may not give the file away it
    // keeps at least the group if it can, and is owned by the user.
    if (existed && ::fchown(fd, st.st_uid, st.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    if (::fchmod(fd, mode) != 0) abandon(errno);
    if (!writeAll(fd, text)) abandon(errno);
    step("written");
    if (::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempName.c_str());
        failWith(err);
    }
    temp_ = tempName;
    target_ = target;
    folder_ = folder;
    step("prepared");
}

void PendingReplace::commit() {
    if (committed_) return;
    committed_ = true;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp_.c_str());
        failWith(err);
    }
    step("renamed");
    const std::string dir = folder_.empty() ? std::string(".") : folder_;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

PendingReplace::~PendingReplace() {
    if (!committed_) ::unlink(temp_.c_str());
}

#endif

void replaceFile(const std::string& path, const std::string& text) { PendingReplace(path, text).commit(); }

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
