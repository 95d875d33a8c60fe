// Renders the main window offscreen to PNG files for looking at it:
//   ui_snapshots OUTDIR
// Every tab is grabbed under each of its settings, with every result panel
// showing a long number so that overlaps with the labels stand out.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTabWidget>

#include "app_font.h"
#include "main_window.h"
#include "tab_view.h"
#include "widgets.h"

using namespace honegumi;
using namespace honegumi::ui;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installApplicationFont();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    QDir().mkpath(out);
    const char* names[] = {"portal", "gable", "arch", "irregular", "leanto"};
    MainWindow w;
    w.show();
    app.processEvents();
    for (int k = 0; k < kFrameKindCount; ++k) {
        w.setActiveKind(static_cast<FrameKind>(k));
        TabView* t = w.activeTab();
        for (int s = 0; s < 2; ++s) {
            if (RadioGroup* g = t->settingGroup())
                g->setItemIndex(s);
            else if (s == 1)
                break;
            for (ResultPanel* p : t->findChildren<ResultPanel*>()) p->setText(QStringLiteral("-88.888"));
            app.processEvents();
            w.grab().save(out + QStringLiteral("/%1_%2.png").arg(QString::fromLatin1(names[k])).arg(s));
            // The sketches enlarged four times, side by side.
            const QList<SketchImage*> sketches = t->findChildren<SketchImage*>();
            if (sketches.isEmpty()) continue;
            QImage sheet(4 * 4 * 185, 2 * 4 * 165, QImage::Format_RGB32);
            sheet.fill(Qt::darkGray);
            QPainter p(&sheet);
            int i = 0;
            for (SketchImage* img : sketches) {
                const QImage big = img->image().scaled(img->image().size() * 4);
                p.drawImage((i % 4) * 4 * 185, (i / 4) * 4 * 165, big);
                ++i;
            }
            p.end();
            sheet.save(out + QStringLiteral("/%1_%2_sketches.png").arg(QString::fromLatin1(names[k])).arg(s));
        }
        if (RadioGroup* g = t->settingGroup()) g->setItemIndex(0);
    }
    return 0;
}
