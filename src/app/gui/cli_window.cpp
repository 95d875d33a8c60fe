// honegumi [FILE]: the main window; a FILE given is opened at start as the
// Open command opens it.
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "../command_line.h"
#include "app_font.h"
#include "app_icon.h"
#include "gui_entry.h"
#include "main_window.h"
#include "qt_translation.h"
#include "tab_view.h"

namespace honegumi {

namespace {

// Runs a function once, in the event loop's next turn after the window has
// painted its first frame.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> run) : QObject(window), run_(std::move(run)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && run_) {
            QTimer::singleShot(0, qApp, std::exchange(run_, nullptr));
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> run_;
};

}  // namespace

int runWindow(int argc, char** argv) {
#ifdef Q_OS_WIN
    // Qt gets the C run time's own arguments: it then reads the names from
    // the wide command line, so that any file name arrives whole. The
    // commands' UTF-8 copy of the arguments (win_console.h) would be read in
    // the ANSI code page.
    argc = __argc;
    argv = __argv;
#endif
    QApplication app(argc, argv);  // takes Qt's own options out of the arguments
    const QStringList args = QApplication::arguments();
    if (args.size() > 2) {
        std::fputs(cli::usageText(cli::windowCommand()).c_str(), stderr);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("honegumi"));
    // Up to the first frame Qt looks in no plug-in folder: the platform's
    // plug-ins are loaded by now, and the window's first frame reads only PNG
    // files (the style's group-box frame, the tool bar's icons), which Qt
    // reads itself, but to read one it would load every image format plug-in
    // (and libjpeg) to ask whether it reads PNG too. The folders come back
    // right after the first frame.
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    ui::installApplicationFont();
    ui::installQtTranslation(app);

    // The window comes up with only the visible tab built and without the
    // accessible names of its fields; the names, the other tabs and the icon
    // with its eight sizes to decode follow right after the first frame (a
    // tab that is reached before builds itself then, with its names).
    ui::TabView::setBuildOnDemand(true);
    ui::TabView::setNamingDeferred(true);
    ui::MainWindow window;
    ui::TabView::setBuildOnDemand(false);
    new AfterFirstFrame(&window, [&window, &pluginFolders] {
        // HONEGUMI_QUIT_AFTER_FIRST_FRAME=1 ends the program here, at once:
        // the whole run then times the start of the window up to its first
        // frame, without the time it takes to take the window down again.
        if (qEnvironmentVariableIsSet("HONEGUMI_QUIT_AFTER_FIRST_FRAME")) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        QCoreApplication::setLibraryPaths(pluginFolders);
        window.activeTab()->nameNow();
        for (int k = 0; k < kFrameKindCount; ++k) window.tab(static_cast<FrameKind>(k))->nameNow();
        QApplication::setWindowIcon(appIcon());
        for (int k = 0; k < kFrameKindCount; ++k) window.tab(static_cast<FrameKind>(k))->ensureBuilt();
    });
    window.show();
    ui::TabView::setNamingDeferred(false);
    if (args.size() == 2) window.openFile(args.at(1));
    return app.exec();
}

}  // namespace honegumi
