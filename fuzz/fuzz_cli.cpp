// Fuzz target for the command line: the input, split at NUL bytes, is the
// argument list after the program name (at most 8 arguments), run through
// main's dispatch and the calc, check, combos, report and diagram commands
// in this process. After two NUL bytes in a row, the rest of the input is
// text of a companion file put beside each sample project for this run, as
// its combination file and as its design file ("p.mrm.combo",
// "p.mrm.design" ...). Every
// path stays inside a temporary folder made at start: the working directory
// is that folder and no argument holds a "/" (one that does has it replaced
// by "_"; "." and ".." become "_"). The folder holds the sample files, a bad
// file, a pipe held open, a symbolic link, a read-only file and a folder,
// under short names a fuzzer finds ("p.mrm", "f.mrm", "ro.txt" ...).
//
// Checked for every input: no crash, hang or sanitizer report; the exit
// code is 0, 1 or 2; no temporary file of the program is left behind; the
// fixed files of the folder keep what they are (the read-only file its
// text, the link and the pipe their kind). The window is not started here
// (the window command does nothing here, and lists that main would send to it are skipped).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "gui_entry.h"
#include "temp_files.h"

int honegumiMain(int argc, char** argv);  // main.cpp's main, renamed for this target

namespace honegumi {
// The GUI library's commands are linked into this target; the window is
// never started.
int runGuiCommand(GuiCommand command, int argc, char** argv) {
    switch (command) {
    case GuiCommand::Report:
        return runReportCommand(argc, argv);
    case GuiCommand::Diagram:
        return runDiagramCommand(argc, argv);
    case GuiCommand::Window:
        break;
    }
    return 0;
}
}  // namespace honegumi

namespace {

void check(bool ok, const char* what, const std::string& detail = {}) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n%s\n", what, detail.c_str());
        std::abort();
    }
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> fixedNames;
std::string readOnlyText;

std::set<std::string> entries() {
    std::set<std::string> names;
    if (DIR* d = ::opendir(".")) {
        while (dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.insert(e->d_name);
        ::closedir(d);
    }
    return names;
}

void put(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/honegumi-fuzz-cli-XXXXXX";
    check(::mkdtemp(tmpl) != nullptr, "mkdtemp");
    check(::chdir(tmpl) == 0, "chdir");
    const std::string examples = HONEGUMI_EXAMPLES;
    put("p.mrm", slurp(examples + "/portal.mrm"));
    put("g.yrm", slurp(examples + "/gable.yrm"));
    put("a.arm", slurp(examples + "/arch.arm"));
    put("i.irm", slurp(examples + "/irregular.irm"));
    put("l.grm", slurp(examples + "/leanto.grm"));
    put("x.mrm", "1\r\nx\x01\r\n");
    put("n.txt", "not a project\r\n");
    put("r.txt", "old report\n");
    check(::symlink("r.txt", "s.txt") == 0, "symlink");
    put("ro.txt", "read-only\n");
    ::chmod("ro.txt", 0444);
    readOnlyText = slurp("ro.txt");
    ::mkdir("d.pdf", 0755);
    check(::mkfifo("f.mrm", 0600) == 0, "mkfifo");
    // A writer that stays: a command that waited on the pipe would hang.
    check(::open("f.mrm", O_RDWR | O_CLOEXEC) >= 0, "open pipe");
    fixedNames = entries();
    // The commands' standard output goes nowhere; their errors go to
    // standard error (run with -close_fd_mask=2 to silence them).
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"honegumi"};
    std::string arg;
    size_t end = size;
    for (size_t i = 0; i + 1 < size; ++i)
        if (data[i] == 0 && data[i + 1] == 0) {
            end = i;
            break;
        }
    const bool companion = end < size;
    for (size_t i = 0; i <= end && args.size() < 9; ++i) {
        if (i == end || data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += data[i] == '/' ? '_' : static_cast<char>(data[i]);
        }
    }
    for (std::string& a : args)
        if (a == "." || a == "..") a = "_";
    // The window would need a display and an event loop: a list that main
    // sends to it is not run, so the calc and report commands get the time.
    static const std::set<std::string> commands{"calc", "check", "combos", "report", "diagram", "design"};
    if (args.size() < 2 || (!commands.count(args[1]) && args[1].rfind("-", 0) != 0)) return 0;
    if (companion) {
        const std::string combo(reinterpret_cast<const char*>(data) + end + 2, size - end - 2);
        for (const char* project : {"p.mrm", "g.yrm", "a.arm", "i.irm", "l.grm"}) {
            put(std::string(project) + ".combo", combo);
            put(std::string(project) + ".design", combo);
        }
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::clearerr(stdout);
    const int code = honegumiMain(static_cast<int>(args.size()), argv.data());
    check(code >= 0 && code <= 2, "exit code", std::to_string(code));

    // What the command wrote: new files are removed again; none may be a
    // temporary file, and the fixed files stay as they were.
    for (const std::string& name : entries()) {
        check(name.rfind(honegumi::files::temp::kPrefix, 0) != 0, "temporary file left", name);
        if (!fixedNames.count(name)) {
            struct stat st {};
            if (::lstat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                ::rmdir(name.c_str());
            else
                ::unlink(name.c_str());
        }
    }
    struct stat st {};
    check(::lstat("s.txt", &st) == 0 && S_ISLNK(st.st_mode), "link replaced");
    check(::lstat("f.mrm", &st) == 0 && S_ISFIFO(st.st_mode), "pipe replaced");
    check(slurp("ro.txt") == readOnlyText, "read-only file written");
    put("r.txt", "old report\n");
    return 0;
}
