// honegumi [FILE]: the main window; a FILE given is opened at start as the
// Open command opens it.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app_font.h"
#include "app_icon.h"
#include "gui_entry.h"
#include "main_window.h"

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

    ui::MainWindow window;
    window.show();
    if (args.size() == 2) window.openFile(args.at(1));
    return app.exec();
}

}  // namespace honegumi
