#include "win_console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace honegumi {

namespace {

std::string utf8(const wchar_t* s) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string out(static_cast<size_t>(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
    return out;
}

// How many bytes at the end of `data` begin a UTF-8 sequence that the next
// read completes.
size_t unfinishedTail(const char* data, size_t size) {
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(data[size - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// A console stream: the program writes UTF-8 into a pipe in place of the
// console, and a thread hands the text to the console in UTF-16 through
// WriteConsoleW, which shows every character whatever the console's code
// page (bytes written to a console are read in its code page, and even with
// the UTF-8 code page some consoles show a sequence split between two writes
// as U+FFFD). Pipes and files get the bytes as they are.
struct ConsoleStream {
    HANDLE console = nullptr;
    HANDLE reader = nullptr;
    HANDLE thread = nullptr;
    int fd = -1;
    int consoleFd = -1;  // the console itself, put back at the end
};
ConsoleStream streams[2];

DWORD WINAPI copyToConsole(void* param) {
    auto* s = static_cast<ConsoleStream*>(param);
    std::string pending;
    std::vector<wchar_t> wide;
    char buf[8192];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(s->reader, buf, sizeof buf, &n, nullptr) || n == 0) break;
        pending.append(buf, n);
        const size_t keep = unfinishedTail(pending.data(), pending.size());
        const int take = static_cast<int>(pending.size() - keep);
        if (take > 0) {
            const int w = MultiByteToWideChar(CP_UTF8, 0, pending.data(), take, nullptr, 0);
            wide.resize(static_cast<size_t>(w > 0 ? w : 1));
            MultiByteToWideChar(CP_UTF8, 0, pending.data(), take, wide.data(), w);
            for (int done = 0; done < w;) {
                DWORD written = 0;
                if (!WriteConsoleW(s->console, wide.data() + done, static_cast<DWORD>(w - done), &written, nullptr) ||
                    written == 0)
                    break;
                done += static_cast<int>(written);
            }
            pending.erase(0, static_cast<size_t>(take));
        }
    }
    CloseHandle(s->reader);
    return 0;
}

// Puts the pipe in place of the console behind descriptor fd (1 or 2) when
// that is a console.
void redirectConsole(int fd, DWORD which) {
    const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    if (console == nullptr || console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) return;
    HANDLE reader = nullptr, writer = nullptr;
    if (!CreatePipe(&reader, &writer, nullptr, 1 << 16)) return;
    const int pipeFd = _open_osfhandle(reinterpret_cast<intptr_t>(writer), _O_BINARY | _O_WRONLY);
    if (pipeFd < 0) {
        CloseHandle(reader);
        CloseHandle(writer);
        return;
    }
    ConsoleStream& s = streams[fd - 1];
    s.consoleFd = _dup(fd);
    if (s.consoleFd < 0) {
        _close(pipeFd);
        CloseHandle(reader);
        return;
    }
    // The descriptor's own handle closes when the pipe takes its place: the
    // copy writes to the console.
    s.console = reinterpret_cast<HANDLE>(_get_osfhandle(s.consoleFd));
    s.reader = reader;
    s.fd = fd;
    s.thread = CreateThread(nullptr, 0, copyToConsole, &s, 0, nullptr);
    if (!s.thread || _dup2(pipeFd, fd) != 0) {
        _close(pipeFd);
        _close(s.consoleFd);
        if (s.thread)
            WaitForSingleObject(s.thread, INFINITE);
        else
            CloseHandle(reader);
        s = ConsoleStream{};
        return;
    }
    _close(pipeFd);
    // Handles the program asks for by GetStdHandle name the pipe too.
    SetStdHandle(which, reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

// At exit, and before the window opens: what the streams still hold goes
// through the pipes, the descriptors get the console back (which closes the
// pipes), and the threads write the rest to the console.
void drainConsoles() {
    std::fflush(stdout);
    std::fflush(stderr);
    for (ConsoleStream& s : streams) {
        if (!s.thread) continue;
        _dup2(s.consoleFd, s.fd);
        SetStdHandle(s.fd == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(s.fd)));
        WaitForSingleObject(s.thread, 5000);
        CloseHandle(s.thread);
        _close(s.consoleFd);
        s = ConsoleStream{};
    }
}

}  // namespace

void prepareConsole(int& argc, char**& argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        if (count == argc) {
            args.clear();
            for (int i = 0; i < count; ++i) args.push_back(utf8(wide[i]));
            pointers.clear();
            for (std::string& a : args) pointers.push_back(a.data());
            pointers.push_back(nullptr);
            argv = pointers.data();
        }
        LocalFree(wide);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    redirectConsole(1, STD_OUTPUT_HANDLE);
    redirectConsole(2, STD_ERROR_HANDLE);
    if (streams[0].thread || streams[1].thread) std::atexit(drainConsoles);
}

void releaseOwnConsole() {
    drainConsoles();
    DWORD processes[2];
    if (GetConsoleWindow() != nullptr && GetConsoleProcessList(processes, 2) == 1) FreeConsole();
}

}  // namespace honegumi

#else

namespace honegumi {
void prepareConsole(int&, char**&) {}
void releaseOwnConsole() {}
}  // namespace honegumi

#endif
