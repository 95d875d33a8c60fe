// Loads the GUI library (libhonegumi_gui) for the window and the report and
// hands the command over to it. It is looked up beside the executable (the
// build tree, Windows) and in the private library folder of an installed
// program (<prefix>/lib/honegumi), so the one `honegumi` command starts every
// part of the program while calc, --help and --version load no Qt at all.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "gui_loader_fonts.h"

#if HONEGUMI_HAVE_GUI
#include "gui/gui_entry.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif
#endif

namespace honegumi {

#if HONEGUMI_HAVE_GUI

namespace {

// The folder of the running executable, with a trailing separator.
std::string executableFolder() {
#if defined(_WIN32)
    std::vector<wchar_t> buf(32768);
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    std::wstring path(buf.data(), n);
    const size_t cut = path.find_last_of(L"\\/");
    path = cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
    const int len = WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(len > 0 ? len - 1 : 0), '\0');
    if (len > 1) WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, out.data(), len, nullptr, nullptr);
    return out;
#else
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return "";
    std::string path(buf.data(), static_cast<size_t>(n));
    const size_t cut = path.rfind('/');
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
#endif
}

#if defined(_WIN32)
using Library = HMODULE;
Library openLibrary(const std::string& path) {
    const int len = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    std::wstring w(static_cast<size_t>(len > 0 ? len : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, w.data(), len);
    // The Qt DLLs lie beside the library: look there first.
    return LoadLibraryExW(w.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
void* entryOf(Library lib) { return reinterpret_cast<void*>(GetProcAddress(lib, HONEGUMI_GUI_ENTRY)); }
std::string loadError() { return "error " + std::to_string(GetLastError()); }
#else
using Library = void*;
// Lazy binding, as for a program linked with the libraries: binding every
// symbol of Qt at once would cost more than the rest of the start.
Library openLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL); }
void* entryOf(Library lib) { return dlsym(lib, HONEGUMI_GUI_ENTRY); }
std::string loadError() {
    const char* e = dlerror();
    return e ? e : "";
}
#endif

}  // namespace

int runGuiCommand(GuiCommand command, int argc, char** argv) {
    FontSetupAhead fonts;  // read while the library loads
    const std::string here = executableFolder();
    const std::string candidates[] = {here + HONEGUMI_GUI_LIBRARY,
                                      here + HONEGUMI_GUI_INSTALL_FOLDER "/" HONEGUMI_GUI_LIBRARY};
    std::string errors;
    for (const std::string& path : candidates) {
        Library lib = openLibrary(path);
        if (!lib) {
            errors += "\n  " + path + ": " + loadError();
            continue;
        }
        auto entry = reinterpret_cast<HonegumiGuiEntry>(entryOf(lib));
        if (!entry) {
            errors += "\n  " + path + ": no entry " HONEGUMI_GUI_ENTRY;
            continue;
        }
        // The library stays loaded until the process ends.
        fonts.wait();
        return entry(HONEGUMI_VERSION, static_cast<int>(command), argc, argv);
    }
    std::fprintf(stderr, "honegumi: the window library " HONEGUMI_GUI_LIBRARY " could not be loaded:%s\n",
                 errors.c_str());
    return 2;
}

#else

// A build without Qt (HONEGUMI_GUI=OFF) has neither the window nor the report.
int runGuiCommand(GuiCommand command, int, char**) {
    if (command == GuiCommand::Report) {
        std::fputs("report: this build has no report output (built without Qt)\n", stderr);
        return 1;
    }
    std::fputs("honegumi: this build has no window; use honegumi calc FILE\n", stderr);
    return 2;
}

#endif

}  // namespace honegumi
