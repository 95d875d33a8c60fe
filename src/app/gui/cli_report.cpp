// honegumi report FILE -o OUT: loads a project file as Open does and writes
// the calculation sheet of its kind, base condition or shape from the sheet
// as loaded (nothing is recalculated), as PDF or plain text by OUT's
// extension. Needs no display.
#include <cstdio>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QtGlobal>

#include "combo_file.h"
#include "combo_page.h"
#include "deflection_render.h"
#include "diagram_render.h"
#include "../file_argument.h"
#include "file_error.h"
#include "frame_cases.h"
#include "gui_entry.h"
#include "message_text.h"
#include "numeric.h"
#include "page_render.h"
#include "params.h"
#include "project.h"
#include "report_template.h"
#include "text_grid.h"

namespace honegumi {

namespace {

const char kUsage[] = "usage: honegumi report FILE -o OUT.pdf|OUT.txt [--diagrams] [--combinations]\n";

enum class OutFormat { Pdf, Text, Unknown };

OutFormat formatOf(const std::string& out) {
    const auto dot = out.find_last_of('.');
    const auto slash = out.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return OutFormat::Unknown;
    std::string ext = out.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext == "pdf") return OutFormat::Pdf;
    if (ext == "txt") return OutFormat::Text;
    return OutFormat::Unknown;
}

// The report engine's warnings (font and platform notes) are no business of
// the command's output; its own errors go to stderr.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

}  // namespace

int runReportCommand(int argc, char** argv) {
    std::string file, out;
    bool haveFile = false, haveOut = false, diagrams = false, combinations = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--diagrams") {
            diagrams = true;
        } else if (arg == "--combinations") {
            combinations = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "-o" || arg == "--output") {
            if (haveOut || i + 1 >= argc) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            out = argv[++i];
            haveOut = true;
        } else if (!takeFileArgument(arg, file, haveFile)) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!haveFile || !haveOut || out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const OutFormat format = formatOf(out);
    if (format == OutFormat::Unknown) {
        std::fprintf(stderr, "%s: the output must end in .pdf or .txt\n%s",
                     texts::shownText(out, texts::kQuotedNameLimit).c_str(), kUsage);
        return 2;
    }

    bool loaded = false;
    try {
        const files::ProjectState state = files::loadProjectFile(file);
        loaded = true;
        report::ParameterStore store;
        const std::string name = report::fillReport(state.kind, store, state.sheet, state.setting);
        const report::ReportDef* def = report::findReport(name);
        if (!def) throw CommandError("レポート '" + name + "' がありません.");
        auto pages = report::layoutReport(*def, store);
        // "応力図を印刷": one page more, or its table in the text.
        auto inputOf = [&] {
            CalcInput in;
            in.fields = files::fieldTexts(state.kind, state.setting, state.sheet);
            in.setting = state.setting;
            in.ticked = state.ticked;
            return in;
        };
        // The drift list under the diagrams, with steel's modulus.
        auto withDrift = [&](report::PlacedPage page) {
            report::appendDriftList(page, report::deflectionSource(state.kind, inputOf(), mech::kSteelYoung));
            return page;
        };
        auto diagramSource = [&] {
            CalcInput in;
            in.fields = files::fieldTexts(state.kind, state.setting, state.sheet);
            in.setting = state.setting;
            in.ticked = state.ticked;
            return report::diagramSource(state.kind, in);
        };
        if (diagrams && format == OutFormat::Text) pages.push_back(withDrift(report::diagramTablePage(diagramSource())));
        // "荷重組合せを印刷": the combinations beside the file (or the defaults) after the report.
        std::optional<std::string> comboError;
        auto addCombinationPages = [&] {
            if (!combinations) return;
            const files::ComboLoad load = files::loadCombinationFile(file);
            comboError = load.error;
            if (load.mismatch) std::fprintf(stderr, "警告: %s\n", load.mismatch->c_str());
            CalcInput in;
            in.fields = files::fieldTexts(state.kind, state.setting, state.sheet);
            in.setting = kindInfo(state.kind).settingGroup ? state.setting : -1;
            in.ticked = state.ticked;
            const auto more = report::combinationPages(
                kindInfo(state.kind).caption, load.list, mech::combinationTable(state.kind, in, load.list),
                format == OutFormat::Text);
            pages.insert(pages.end(), more.begin(), more.end());
        };
        if (format == OutFormat::Text) addCombinationPages();
        if (format == OutFormat::Text) {
            report::saveTextFile(out, report::renderTextGrid(pages));
        } else {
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
            if (diagrams) pages.push_back(withDrift(report::diagramPage(diagramSource())));
            addCombinationPages();
            report::writePdfFile(out, pages, {},
                                 report::reportDocumentInfo(report::reportHeading(*def, store), file));
        }
        if (comboError) {
            std::fprintf(stderr, "%s\n", comboError->c_str());
            return 1;
        }
    } catch (const CommandError& e) {
        // A file that failed is the project until it is read, then the output.
        std::fprintf(stderr, "%s\n", files::commandFileMessage(loaded ? out : file, e).c_str());
        return 1;
    }
    return 0;
}

}  // namespace honegumi
