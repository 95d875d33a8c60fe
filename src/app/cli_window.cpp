// honegumi [FILE]: the main window; a FILE given is opened at start as the
// Open command opens it. A build without the window says so.
#include <cstdio>

#include "commands.h"

#if __has_include("main_window.h")
#include <QApplication>
#include <QStringList>

#include "app_font.h"
#include "app_icon.h"
#include "main_window.h"
#include "qt_translation.h"

namespace honegumi {

int runWindow(int argc, char** argv) {
    QApplication app(argc, argv);  // takes Qt's own options out of the arguments
    const QStringList args = QApplication::arguments();
    if (args.size() > 2) {
        std::fputs("usage: honegumi [FILE]\n", stderr);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("honegumi"));
    QApplication::setWindowIcon(appIcon());
    ui::installApplicationFont();
    ui::installQtTranslation(app);

    ui::MainWindow window;
    window.show();
    if (args.size() == 2) window.openFile(args.at(1));
    return app.exec();
}

}  // namespace honegumi

#else

namespace honegumi {
int runWindow(int, char**) {
    std::fputs("honegumi: this build has no window; use honegumi calc FILE\n", stderr);
    return 2;
}
}  // namespace honegumi

#endif
