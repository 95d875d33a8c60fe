/*
 * Turns millimetre-placed pages into plain text on a character grid and writes text to a file by
 * way of a replacement. saveReport passes the rendered string straight to saveTextFile, which has
 * one body for Windows and one for POSIX systems; both report failure as CommandError.
 */
#include "text_grid.h"

#ifdef _WIN32
#include "file_io.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "numeric.h"

namespace honegumi::report {

namespace {
constexpr double kMmPerInch = 25.4;
}  // namespace

// Rounds to the nearest column: 127 mm is 5 inches, so it gives five times kGridColumnsPerInch.
int gridColumn(int leftMm) { return static_cast<int>(std::lround(leftMm * kGridColumnsPerInch / kMmPerInch)); }

int gridLine(int topMm) { return static_cast<int>(std::lround(topMm * kGridLinesPerInch / kMmPerInch)); }

std::string renderTextGrid(const std::vector<PlacedPage>& pages) {
    std::string out;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Form feeds stand between pages only, with none after the last.
        if (p > 0) out += '\f';
        // Grid line -> text, in the order of the items' tops.
        std::map<int, std::string> lines;
        std::vector<const PlacedLine*> items;
        for (const PlacedLine& l : pages[p]) items.push_back(&l);
        // Stable, so items with equal tops keep their order on the page.
        std::stable_sort(items.begin(), items.end(),
                         [](const PlacedLine* a, const PlacedLine* b) { return a->top < b->top; });
        int last = -1;
        for (const PlacedLine* l : items) {
            int row = std::max(gridLine(l->top), last + 1);
            last = row;
            lines[row] = std::string(static_cast<size_t>(std::max(0, gridColumn(l->left))), ' ') + l->text;
        }
        int row = 0;
        for (const auto& [r, text] : lines) {
            for (; row < r; ++row) out += '\n';
            out += text;
            out += '\n';
            ++row;
        }
    }
    return out;
}

#ifdef _WIN32

// Windows: the project files' safe replacement, through the wide-character
// file functions, so that any file name can be written.
void saveTextFile(const std::string& path, const std::string& text) {
    try {
        files::io::replaceFile(path, text);
    } catch (const CommandError& e) {
        std::string reason = e.what();
        // The message adds its own full stop.
        if (!reason.empty() && reason.back() == '.') reason.pop_back();
        throw CommandError("ファイル '" + path + "' に書き込めません: " + reason + ".");
    }
}

#else

void saveTextFile(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    // Takes the error number as a value, because the later unlink may change errno.
    auto failure = [&](int err) {
        return CommandError("ファイル '" + path + "' に書き込めません: " + std::strerror(err) + ".");
    };
    const fs::path target(path);
    fs::path dir = target.parent_path();
    // The temporary file must share the target's directory, as rename cannot cross file systems.
    if (dir.empty()) dir = ".";
    std::string tmpName(".");
    tmpName += target.filename().string();
    tmpName += ".XXXXXX";
    std::string tmpl = (dir / tmpName).string();
    // Writes the real name into tmpl, which rename and unlink use.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) throw failure(errno);

    // The new file gets the mode of the file it replaces, else the usual
    // mode under the process's umask (mkstemp creates it private).
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    const char* data = text.data();
    size_t left = text.size();
    int err = 0;
    while (left > 0) {
        // May write only part of the data, hence the loop.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // A delayed write error can surface at close; an earlier error takes precedence.
    if (::close(fd) != 0 && err == 0) err = errno;
    // Reached only with complete data, so a failed write leaves the old file as it was.
    if (err == 0 && ::rename(tmpl.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmpl.c_str());
        throw failure(err);
    }
}

#endif

}  // namespace honegumi::report
