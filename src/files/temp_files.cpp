#include "temp_files.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace honegumi::files::temp {

namespace {

namespace fs = std::filesystem;

long long ownPid() {
#ifdef _WIN32
    return static_cast<long long>(GetCurrentProcessId());
#else
    return static_cast<long long>(::getpid());
#endif
}

fs::path pathOf(const std::string& utf8) {
#ifdef _WIN32
    // On Windows a path made from plain char is read in the active code page. The detour through
    // char8_t has the bytes taken as UTF-8.
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
#else
    return fs::path(utf8);
#endif
}

std::string nameOf(const fs::path& p) {
#ifdef _WIN32
    const std::u8string u = p.filename().u8string();
    return std::string(reinterpret_cast<const char*>(u.data()), u.size());
#else
    return p.filename().string();
#endif
}

// The dot is left out on purpose: it separates HOST, PID and TAIL in the name.
bool tagChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The temporary files of earlier versions, ".honegumi." and six letters or
// digits, tell no process. A save takes milliseconds: one left for an hour
// is written by nobody.
bool staleEarlierFile(const std::string& name, const fs::directory_entry& entry) {
    const std::string prefix = ".honegumi.";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    // A file whose time cannot be read counts as fresh and stays, and so does one dated in the
    // future, whose age comes out negative.
    if (ec) return false;
    return fs::file_time_type::clock::now() - written > std::chrono::hours(1);
}

}  // namespace

std::string hostTag() {
    // Zero-filled, and both calls are told one byte less, so the loop below finds a terminator
    // even if gethostname cuts a long name without writing one.
    char buf[256] = {};
#ifdef _WIN32
    DWORD size = sizeof buf - 1;
    if (!GetComputerNameA(buf, &size)) buf[0] = '\0';
#else
    if (::gethostname(buf, sizeof buf - 1) != 0) buf[0] = '\0';
#endif
    std::string tag;
    for (const char* p = buf; *p && tag.size() < 64; ++p) tag += tagChar(*p) ? *p : '_';
    // The host part must not be empty, since ownerOf() refuses such a name.
    return tag.empty() ? std::string("_") : tag;
}

std::string stem(const std::string& folder) { return folder + kPrefix + hostTag() + "." + std::to_string(ownPid()); }

std::optional<Owner> ownerOf(const std::string& fileName) {
    const std::string prefix = kPrefix;
    if (fileName.size() <= prefix.size() || fileName.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string rest = fileName.substr(prefix.size());  // HOST.PID.TAIL
    // The name is split from the right: "pc-1.4711.aB3xYz" has tailDot 9 and pidDot 4, so host
    // "pc-1" and pid "4711". A further dot would land in the host, where tagChar() refuses it.
    const size_t tailDot = rest.rfind('.');
    if (tailDot == std::string::npos || tailDot == 0 || tailDot + 1 == rest.size()) return std::nullopt;
    const size_t pidDot = rest.rfind('.', tailDot - 1);
    if (pidDot == std::string::npos || pidDot == 0) return std::nullopt;
    Owner owner;
    owner.host = rest.substr(0, pidDot);
    for (char c : owner.host)
        if (!tagChar(c)) return std::nullopt;
    const std::string pid = rest.substr(pidDot + 1, tailDot - pidDot - 1);
    // Eighteen digits always fit a long long, so the sum below cannot overflow. Refusing a leading
    // zero also rules out pid 0.
    if (pid.empty() || pid.size() > 18 || pid[0] == '0') return std::nullopt;
    for (char c : pid) {
        if (c < '0' || c > '9') return std::nullopt;
        owner.pid = owner.pid * 10 + (c - '0');
    }
    return owner;
}

bool processRunning(long long pid) {
    // To kill(), zero and negative numbers mean process groups, so they never get that far.
    if (pid <= 0) return true;
    if (pid == ownPid()) return true;
#ifdef _WIN32
    const HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h) return GetLastError() != ERROR_INVALID_PARAMETER;  // no such process
    // A process that has ended can still be opened while others hold handles to it. The wait of
    // zero length tells the two apart: it times out only while the process runs.
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
#else
    if (pid > static_cast<long long>(INT32_MAX)) return true;
    // Signal 0 delivers nothing; it only checks that the process exists and may be signalled.
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno != ESRCH;  // EPERM: it runs under another user
#endif
}

int removeStale(const std::string& folder) {
    std::error_code ec;
    const fs::path dir = folder.empty() ? fs::path(".") : pathOf(folder);
    fs::directory_iterator it(dir, ec), end;
    if (ec) return 0;
    const std::string host = hostTag();
    int removed = 0;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = nameOf(it->path());
        const std::optional<Owner> owner = ownerOf(name);
        // With an owner, the file stays if it is another machine's or its process runs; without
        // one, it stays unless it is a stale file of the earlier naming.
        if (owner ? owner->host != host || processRunning(owner->pid) : !staleEarlierFile(name, *it)) continue;
        // symlink_status looks at the link itself, so a link with a matching name is kept.
        if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace honegumi::files::temp
