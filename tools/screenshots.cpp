// Grabs the main window on every tab, with the sample project of the tab
// opened and calculated, under each setting of its "柱脚"/"形状" group.
//
//   screenshots EXAMPLES_DIR OUTDIR
//
// Writes <kind>[-<setting>].png, the window at its design size, and
// diagrams.png, the diagram window over the gable frame's sample.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>
#include <string>
#include <vector>

#include "app_font.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: screenshots EXAMPLES_DIR OUTDIR\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
            if (!window.grab().save(path, "PNG")) {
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
        if (!window.diagramWindow()->grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        window.diagramWindow()->close();
        ++written;
    }
    window.setActiveKind(FrameKind::Portal);
    std::printf("%d screenshots written to %s\n", written, argv[2]);
    return failures == 0 ? 0 : 1;
}
