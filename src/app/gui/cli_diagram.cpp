// honegumi diagram FILE -o OUT.svg|.png|.pdf [--case N] [--quantity M|Q|N]:
// loads a project file as Open does, runs its formulas before rounding and
// draws the stress diagrams of the computed cases. Needs no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QtGlobal>

#include "diagram_render.h"
#include "../file_argument.h"
#include "file_error.h"
#include "gui_entry.h"
#include "numeric.h"
#include "project.h"

namespace honegumi {

namespace {

const char kUsage[] = "usage: honegumi diagram FILE -o OUT.svg|OUT.png|OUT.pdf [--case N] [--quantity M|Q|N]\n";

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

bool knownExtension(const std::string& out) {
    const auto dot = out.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = out.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == "svg" || ext == "png" || ext == "pdf";
}

}  // namespace

int runDiagramCommand(int argc, char** argv) {
    std::string file, out, quantity = "M";
    int loadCase = 0;
    bool haveFile = false, haveOut = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if ((arg == "-o" || arg == "--output") && i + 1 < argc && !haveOut) {
            out = argv[++i];
            haveOut = true;
        } else if (arg == "--case" && i + 1 < argc) {
            const std::string n = argv[++i];
            if (n.size() != 1 || n[0] < '1' || n[0] > '6') {
                std::fprintf(stderr, "--case: 1 から 6 の番号を指定してください\n%s", kUsage);
                return 2;
            }
            loadCase = n[0] - '0';
        } else if (arg == "--quantity" && i + 1 < argc) {
            quantity = argv[++i];
        } else if (!takeFileArgument(arg, file, haveFile)) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!haveFile || !haveOut || out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!knownExtension(out)) {
        std::fprintf(stderr, "%s: the output must end in .svg, .png or .pdf\n%s", out.c_str(), kUsage);
        return 2;
    }
    report::Quantity q;
    if (!report::quantityOf(quantity, q)) {
        std::fprintf(stderr, "--quantity: M、Q、N のいずれかを指定してください\n%s", kUsage);
        return 2;
    }
    bool loaded = false;
    try {
        const files::ProjectState state = files::loadProjectFile(file);
        loaded = true;
        CalcInput in;
        in.fields = files::fieldTexts(state.kind, state.setting, state.sheet);
        in.setting = state.setting;
        in.ticked = state.ticked;
        // No display needed. On Windows the system's own platform needs
        // none and finds the installed fonts, where offscreen would read
        // fonts from one folder only.
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        qInstallMessageHandler(quietQtMessages);
        int qtArgc = 1;
        char* qtArgv[] = {argv[0], nullptr};
        QGuiApplication app(qtArgc, qtArgv);
        const report::DiagramSource source = report::diagramSource(state.kind, in);
        report::writeDiagramFile(out, source, q, loadCase);
        int status = 0;
        if (source.tab.error) {
            std::fprintf(stderr, "%s\n", source.tab.error->c_str());
            status = 1;
        }
        for (const auto& c : source.tab.cases)
            if (!c.consistent) {
                std::fprintf(stderr, "case %d: 式と整合しません (closure %.3g)\n", c.number, static_cast<double>(c.closure));
                status = 1;
            }
        return status;
    } catch (const CommandError& e) {
        // A file that failed is the project until it is read, then the output.
        std::fprintf(stderr, "%s\n", files::commandFileMessage(loaded ? out : file, e).c_str());
        return 1;
    }
}

}  // namespace honegumi
