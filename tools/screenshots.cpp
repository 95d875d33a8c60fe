// Grabs the main window on every tab, with the sample project of the tab
// opened and calculated, under each setting of its "柱脚"/"形状" group.
//
//   screenshots EXAMPLES_DIR OUTDIR [--screen]
//
// Writes <kind>[-<setting>].png, the window at its design size. With
// --screen the picture is taken from the screen, as the window system shows
// the window (for a real display, such as Xvfb), instead of being rendered
// from the widgets. Also writes diagrams.png, the diagram window over the
// gable frame's sample, combinations.png, the combination window over the
// same sample, and design.png, the member design window over the portal
// frame's sample with the lightest passing pair of sections applied.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "app_font.h"
#include "combo_window.h"
#include "design_window.h"
#include "diagram_window.h"
#include "main_window.h"
#include "picture_names.h"
#include "sheet.h"
#include "tab_view.h"
#include "widgets.h"

using namespace honegumi;
using namespace honegumi::ui;

namespace {

// Inputs for the setting a sample file was not saved under: the file holds
// the slots of its own setting only, so these fields would be empty or hold
// a value of the other meaning.
struct ExtraInput {
    FrameKind kind;
    int setting;
    const char* field;
    const char* text;
};
const ExtraInput kExtraInputs[] = {
    {FrameKind::Gable, 0, "Edit30", "2.5"},   // x of the uniform load (pin)
    {FrameKind::LeanTo, 0, "Edit51", "1.5"},  // rise f (mono-pitch)
};

// The window as the screen shows it, once it has had time to paint (the
// diagram window, which solves the frame first, takes longer under Wine).
QPixmap grabFromScreen(QWidget& window, int waitMs = 500) {
    QEventLoop loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    const QRect r = window.frameGeometry();
    return window.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

int main(int argc, char** argv) {
    const bool fromScreen = argc == 4 && std::string(argv[3]) == "--screen";
    if (argc != 3 && !fromScreen) {
        std::fputs("usage: screenshots EXAMPLES_DIR OUTDIR [--screen]\n", stderr);
        return 2;
    }
    if (!fromScreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The samples opened here stay out of the user's recent files.
    QTemporaryDir settings;
    if (settings.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    installApplicationFont();
    const QDir examples(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }

    MainWindow window;
    int failures = 0;
    window.hooks().errorBox = [&failures](QWidget*, const QString& text) {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
        ++failures;
    };
    window.show();
    app.processEvents();

    int written = 0;
    for (int k = 0; k < kFrameKindCount; ++k) {
        const auto kind = static_cast<FrameKind>(k);
        const QString sample =
            examples.filePath(QString::fromLatin1(tools::kindName(kind)) + "." + kindInfo(kind).extension);
        const auto settings = tools::settingNames(kind);
        for (size_t s = 0; s < settings.size(); ++s) {
            window.setActiveKind(kind);
            if (QFileInfo::exists(sample) && !window.openFile(sample)) {
                std::fprintf(stderr, "cannot open %s\n", qPrintable(sample));
                return 1;
            }
            TabView* tab = window.tab(kind);
            const int fileSetting = tab->setting();
            if (tab->settingGroup()) tab->settingGroup()->setItemIndex(static_cast<int>(s));
            for (const ExtraInput& e : kExtraInputs)
                if (e.kind == kind && e.setting == static_cast<int>(s) && e.setting != fileSetting)
                    tab->setFieldText(e.field, e.text);
            window.calculate();
            app.processEvents();
            std::string name = tools::kindName(kind);
            if (!settings[s].empty()) name += "-" + settings[s];
            const QString path = out.filePath(QString::fromStdString(name + ".png"));
            const QPixmap picture = fromScreen ? grabFromScreen(window) : window.grab();
            if (!picture.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            ++written;
        }
    }
    // The diagram window over the gable frame's sample, at its default size.
    {
        const QString sample = examples.filePath(QString::fromLatin1(tools::kindName(FrameKind::Gable)) + "." +
                                                 kindInfo(FrameKind::Gable).extension);
        if (!window.openFile(sample)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(sample));
            return 1;
        }
        window.calculate();
        window.diagramCommand();
        app.processEvents();
        const QString path = out.filePath(QStringLiteral("diagrams.png"));
        const QPixmap picture =
            fromScreen ? grabFromScreen(*window.diagramWindow(), 3000) : window.diagramWindow()->grab();
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        window.diagramWindow()->close();
        ++written;
        // The combination window over the same sample.
        window.combinationsCommand();
        app.processEvents();
        const QString comboPath = out.filePath(QStringLiteral("combinations.png"));
        const QPixmap combos = !window.comboWindow() ? QPixmap()
                               : fromScreen          ? grabFromScreen(*window.comboWindow())
                                                     : window.comboWindow()->grab();
        if (combos.isNull() || !combos.save(comboPath, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(comboPath));
            return 1;
        }
        window.comboWindow()->close();
        ++written;
    }
    // The member design window over the portal frame's sample: 自動選定 and
    // the first pair used, so that the check is the sections' own.
    {
        const QString sample = examples.filePath(QString::fromLatin1(tools::kindName(FrameKind::Portal)) + "." +
                                                 kindInfo(FrameKind::Portal).extension);
        if (!window.openFile(sample)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(sample));
            return 1;
        }
        window.calculate();
        window.designCommand();
        DesignWindow* design = window.designWindow();
        design->selectSections();
        design->applyCandidate(0);
        app.processEvents();
        const QString path = out.filePath(QStringLiteral("design.png"));
        const QPixmap picture = fromScreen ? grabFromScreen(*design) : design->grab();
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        design->close();
        ++written;
    }
    window.setActiveKind(FrameKind::Portal);
    std::printf("%d screenshots written to %s\n", written, argv[2]);
    return failures == 0 ? 0 : 1;
}
