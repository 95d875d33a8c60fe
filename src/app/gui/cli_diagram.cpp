// honegumi diagram FILE -o OUT.svg|.png|.pdf [--case N] [--quantity M|Q|N]:
// loads a project file as Open does, runs its formulas before rounding and
// draws the stress diagrams of the computed cases. Needs no display.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QtGlobal>

#include "diagram_render.h"
#include "../command_line.h"
#include "file_error.h"
#include "gui_entry.h"
#include "numeric.h"
#include "project.h"
#include "project_run.h"

namespace honegumi {

namespace {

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
    const cli::Command& command = *cli::findCommand("diagram");
    const cli::Parse p = cli::parse(command, argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    const std::string& file = p.args.operands.front();
    const std::string out = *p.args.value("-o");
    const std::string quantity = p.args.value("--quantity").value_or("M");
    const int loadCase = p.args.has("--case") ? p.args.value("--case")->front() - '0' : 0;
    const std::string usage = cli::usageText(command);
    if (out.empty()) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    if (!knownExtension(out)) {
        std::fprintf(stderr, "%s: the output must end in .svg, .png or .pdf\n%s", out.c_str(), usage.c_str());
        return 2;
    }
    report::Quantity q;
    if (!report::quantityOf(quantity, q)) {
        std::fprintf(stderr, "--quantity: M、Q、N のいずれかを指定してください\n%s", usage.c_str());
        return 2;
    }
    try {
        const files::ProjectState state = files::loadProjectFile(file);
        const CalcInput in = files::projectInput(state);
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
        try {
            report::writeDiagramFile(out, source, q, loadCase);
        } catch (const CommandError& e) {
            std::fputs(cli::fileError(out, files::commandReason(e)).c_str(), stderr);  // the output failed
            return 1;
        }
        int status = 0;
        if (source.tab.error) {
            std::fputs(cli::fileError(file, *source.tab.error).c_str(), stderr);
            status = 1;
        }
        for (const auto& c : source.tab.cases)
            if (!c.consistent) {
                std::fprintf(stderr, "honegumi: %s: case %d: 式と整合しません (closure %.3g)\n", file.c_str(), c.number,
                             static_cast<double>(c.closure));
                status = 1;
            }
        return status;
    } catch (const CommandError& e) {
        std::fputs(cli::fileError(file, files::commandReason(e)).c_str(), stderr);
        return 1;
    }
}

}  // namespace honegumi
