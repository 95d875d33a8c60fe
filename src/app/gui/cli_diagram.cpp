// honegumi diagram FILE -o OUT.png|.pdf [--case N] [--quantity M|Q|N]:
// loads a project file as Open does, runs its formulas before rounding and
// draws the stress diagrams of the computed cases. Needs no display. (The
// executable writes SVG itself, without this library.)
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QtGlobal>

#include "../diagram_args.h"
#include "diagram_paint.h"
#include "gui_entry.h"

namespace honegumi {

namespace {

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

}  // namespace

int runDiagramCommand(int argc, char** argv) {
    DiagramArguments a;
    if (const int status = readDiagramArguments(argc, argv, a); status >= 0) return status;
    try {
        const report::DiagramSource source = diagramSourceOfFile(a.file);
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
        report::writeDiagramFile(a.out, source, a.quantity, a.loadCase);
        return diagramStatus(source);
    } catch (const CommandError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace honegumi
