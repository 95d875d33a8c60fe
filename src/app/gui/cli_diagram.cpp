// honegumi diagram FILE -o OUT.png|.pdf [--case N] [--quantity M|Q|N]:
// loads a project file as Open does, runs its formulas before rounding and
// draws the stress diagrams of the computed cases. Needs no display. (The
// executable writes SVG itself, without this library.)
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QtGlobal>

#include "../diagram_run.h"
#include "diagram_paint.h"
#include "gui_entry.h"
#include "file_error.h"
#include "numeric.h"
#include "project.h"
#include "project_run.h"

namespace honegumi {

namespace {

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

}  // namespace

int runDiagramCommand(int argc, char** argv) {
    DiagramRequest r;
    if (const int status = readDiagramRequest(argc, argv, r); status >= 0) return status;
    try {
        const files::ProjectState state = files::loadProjectFile(r.file);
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
            report::writeDiagramFile(r.out, source, r.quantity, r.loadCase);
        } catch (const CommandError& e) {
            std::fputs(cli::fileError(r.out, files::commandReason(e)).c_str(), stderr);  // the output failed
            return 1;
        }
        return diagramStatus(r.file, source);
    } catch (const CommandError& e) {
        std::fputs(cli::fileError(r.file, files::commandReason(e)).c_str(), stderr);
        return 1;
    }
}

}  // namespace honegumi
