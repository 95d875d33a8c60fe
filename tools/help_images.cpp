// Writes every sketch of every tab to PNG, exactly as the window draws it:
// the tabs are built by the window's own builder and drawn by their show
// handlers, under each setting of the tab's "柱脚"/"形状" group.
//
//   help_images OUTDIR
//
// Names: <kind>[-<setting>]-geometry.png for the geometry panel, the frame
// sketch with its node letters and input fields (without the setting when
// both settings look the same), and
// <kind>[-<setting>]-<case>.png for the sketch of load case 1..6.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>

#include <cstdio>
#include <map>
#include <string>

#include "app_font.h"
#include "form_tables.h"
#include "main_window.h"
#include "picture_names.h"
#include "sheet.h"
#include "tab_view.h"
#include "widgets.h"

using namespace honegumi;
using namespace honegumi::ui;

namespace {

const ControlRow* findControl(const TabTable& table, const std::string& name) {
    for (const ControlRow& c : table.controls)
        if (name == c.name) return &c;
    return nullptr;
}

// The load case (1..6) whose box holds the sketch, 0 for the frame sketch
// of the geometry panel, -1 when it lies in no box. A box is the 250 x 180
// rectangle whose top-left corner lies 3 left of and 1 above its check box.
int caseOfSketch(const TabTable& table, const ControlRow& sketch) {
    if (sketch.parent) return 0;
    const auto& boxes = kindInfo(table.kind).caseCheckBoxes;
    for (int c = 0; c < 6; ++c) {
        const ControlRow* cb = findControl(table, boxes[static_cast<size_t>(c)]);
        if (!cb) continue;
        const int bx = cb->x - 3, by = cb->y - 1;
        if (sketch.x >= bx && sketch.x < bx + 250 && sketch.y >= by && sketch.y < by + 180) return c + 1;
    }
    return -1;
}

QString fileName(FrameKind kind, const std::string& setting, int loadCase) {
    std::string n = tools::kindName(kind);
    if (!setting.empty()) n += "-" + setting;
    if (loadCase == 0) {
        n += "-geometry";
    } else {
        n += '-';
        n += std::to_string(loadCase);
    }
    return QString::fromStdString(n + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: help_images OUTDIR\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installApplicationFont();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    MainWindow window;
    window.show();
    int written = 0;
    for (int k = 0; k < kFrameKindCount; ++k) {
        const auto kind = static_cast<FrameKind>(k);
        window.setActiveKind(kind);
        app.processEvents();
        TabView* tab = window.tab(kind);
        const TabTable& table = tab->table();
        const auto settings = tools::settingNames(kind);
        std::map<int, std::vector<QImage>> pictures;  // case -> one picture per setting
        for (size_t s = 0; s < settings.size(); ++s) {
            if (tab->settingGroup()) tab->settingGroup()->setItemIndex(static_cast<int>(s));
            tab->onShown();
            for (const SketchTable& sk : table.sketches) {
                const ControlRow* c = findControl(table, sk.image);
                auto* img = tab->get<SketchImage>(QString::fromLatin1(sk.image));
                if (!c || !img) continue;
                const int loadCase = caseOfSketch(table, *c);
                if (loadCase < 0) {
                    std::fprintf(stderr, "%s: %s lies in no load-case box\n", tools::kindName(kind), sk.image);
                    return 1;
                }
                if (loadCase == 0) {
                    // The whole blue panel: the sketch, its letters and fields.
                    QWidget* panel = tab->control(QString::fromLatin1(c->parent));
                    pictures[0].push_back(panel ? panel->grab().toImage() : img->image());
                } else {
                    pictures[loadCase].push_back(img->image());
                }
            }
        }
        if (tab->settingGroup()) tab->settingGroup()->setItemIndex(0);
        for (const auto& [loadCase, images] : pictures) {
            const bool same = images.size() == 1 || (loadCase == 0 && images[0] == images[1]);
            for (size_t s = 0; s < (same ? 1 : images.size()); ++s) {
                const std::string setting = same && loadCase == 0 ? "" : settings[s];
                const QString path = out.filePath(fileName(kind, setting, loadCase));
                if (!images[s].save(path, "PNG")) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                    return 1;
                }
                ++written;
            }
        }
    }
    std::printf("%d pictures written to %s\n", written, argv[1]);
    return 0;
}
