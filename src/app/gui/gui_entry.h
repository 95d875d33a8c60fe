// The one entry of the GUI library (libhonegumi_gui), the part of the
// program that needs Qt: the window, the report and the diagram commands. The honegumi
// executable has no Qt of its own; it loads this library at run time, only
// for the commands that need it, and calls honegumi_gui_run.
#pragma once

#if defined(_WIN32)
#define HONEGUMI_GUI_EXPORT __declspec(dllexport)
#else
#define HONEGUMI_GUI_EXPORT __attribute__((visibility("default")))
#endif

// The commands the library runs.
enum HonegumiGuiCommand { HONEGUMI_GUI_WINDOW = 1, HONEGUMI_GUI_REPORT = 2, HONEGUMI_GUI_DIAGRAM = 3 };

// The name of the entry, for dlsym/GetProcAddress, and its type. version is
// the executable's HONEGUMI_VERSION: a library of another version refuses.
#define HONEGUMI_GUI_ENTRY "honegumi_gui_run"
extern "C" {
typedef int (*HonegumiGuiEntry)(const char* version, int command, int argc, char** argv);
HONEGUMI_GUI_EXPORT int honegumi_gui_run(const char* version, int command, int argc, char** argv);
}

namespace honegumi {
int runWindow(int argc, char** argv);  // honegumi [FILE]
int runReportCommand(int argc,
                     char** argv);  // honegumi report FILE -o OUT [--diagrams] [--combinations] [--design] [--young N]
int runDiagramCommand(int argc, char** argv);  // honegumi diagram FILE -o OUT [--case N] [--quantity M|Q|N]
}  // namespace honegumi
