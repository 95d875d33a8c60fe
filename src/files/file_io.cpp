#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "numeric.h"
#include "project.h"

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

std::string readHead(const std::string& path, int lines) {
    const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) failWith(GetLastError());
    std::string text;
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
    return text;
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

    std::wstring temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; h == INVALID_HANDLE_VALUE; ++attempt) {
        temp = wide(folder + ".honegumi." + std::to_string(GetCurrentProcessId()) + "." +
                    std::to_string(GetTickCount64() + static_cast<ULONGLONG>(attempt)));
        h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 99))
            failWith(GetLastError());
    }
    auto abandon = [&](DWORD err) {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        DeleteFileW(temp.c_str());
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
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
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

}  // namespace

std::string readHead(const std::string& path, int lines) {
    // Opened without waiting, so that a pipe without a writer reads as empty
    // instead of blocking; reads then wait as usual.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) failWith(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string text;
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
    return text;
}

void replaceFile(const std::string& path, const std::string& text) {
    // Write through a symbolic link to the file it names.
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    mode_t mode = newFileMode();
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) failWith(EISDIR);
        // The replacement must not get around a file that may not be written.
        if (::access(target.c_str(), W_OK) != 0) failWith(errno);
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        failWith(errno);
    }

    const size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string temp = folder + ".honegumi.XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) failWith(errno);
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        failWith(err);
    };
    if (::fchmod(fd, mode) != 0) abandon(errno);
    if (!writeAll(fd, text)) abandon(errno);
    if (::fsync(fd) != 0) abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        failWith(err);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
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

}  // namespace honegumi::files::io
