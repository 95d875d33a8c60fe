#include "win_console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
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
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void releaseOwnConsole() {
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
