// honegumi report FILE -o OUT: loads a project file as Open does and writes
// the calculation sheet of its kind, base condition or shape from the sheet
// as loaded (nothing is recalculated), as PDF or plain text by OUT's
// extension. Needs no display. The pages are those of the window's report
// (report_pages.h); the drift list under the diagrams takes Young's modulus
// from --young N, else the one stored by the diagram window, as the
// window's report does. --design adds the member design pages of the
// design file beside FILE.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QtGlobal>

#include "../command_line.h"
#include "../young_option.h"
#include "combo_file.h"
#include "design_file.h"
#include "file_error.h"
#include "gui_entry.h"
#include "message_text.h"
#include "numeric.h"
#include "page_render.h"
#include "params.h"
#include "program_settings.h"
#include "project.h"
#include "report_pages.h"
#include "report_template.h"
#include "text_grid.h"

namespace honegumi {

namespace {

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
    const cli::Command& command = *cli::findCommand("report");
    const cli::Parse p = cli::parse(command, argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    const std::string& file = p.args.operands.front();
    const std::string out = *p.args.value("-o");
    const bool diagrams = p.args.has("--diagrams"), combinations = p.args.has("--combinations");
    const bool design = p.args.has("--design");
    if (out.empty()) {
        std::fputs(cli::usageText(command).c_str(), stderr);
        return 2;
    }
    const OutFormat format = formatOf(out);
    if (format == OutFormat::Unknown) {
        std::fprintf(stderr, "%s: the output must end in .pdf or .txt\n%s",
                     texts::shownText(out, texts::kQuotedNameLimit).c_str(), cli::usageText(command).c_str());
        return 2;
    }

    try {
        const files::ProjectState state = files::loadProjectFile(file);
        const report::ReportProject project{state.kind, state.setting, state.sheet, state.ticked};
        report::ParameterStore store;
        const report::ReportDef& def = report::fillProjectReport(store, project);
        report::ReportPageOptions options;
        options.diagrams = diagrams;
        options.textGrid = format == OutFormat::Text;
        // "荷重組合せを印刷": the combinations beside the file (or the defaults).
        std::optional<std::string> comboError, designError;
        if (combinations || design) {
            const files::ComboLoad load = files::loadCombinationFile(file, state.kind, state.setting);
            comboError = load.error;
            if (load.mismatch) std::fprintf(stderr, "警告: %s\n", load.mismatch->c_str());
            options.combinations = combinations;
            options.combinationList = load.list;
        }
        // "断面検定を印刷": the design file beside it (or the defaults), checked
        // under those combinations.
        if (design) {
            const files::DesignLoad load = files::loadDesignFile(file);
            designError = load.error;
            options.design = true;
            options.designFile = load.design;
        }
        // The window's modulus (the diagram window's setting) unless --young
        // gives one: the same drift list as the window's report.
        if (const auto young = p.args.value("--young"))
            parseYoung(young->c_str(), options.young);
        else if (diagrams || design)
            options.young = report::storedYoung();
        // A failure from here on is the output's.
        auto write = [&](const std::function<void()>& save) {
            try {
                save();
                return true;
            } catch (const CommandError& e) {
                std::fputs(cli::fileError(out, files::commandReason(e)).c_str(), stderr);
                return false;
            }
        };
        if (format == OutFormat::Text) {
            const auto pages = report::reportPages(def, store, project, options);
            if (!write([&] { report::saveTextFile(out, report::renderTextGrid(pages)); })) return 1;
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
            const auto pages = report::reportPages(def, store, project, options);
            if (!write([&] {
                    report::writePdfFile(out, pages, {},
                                         report::reportDocumentInfo(report::reportHeading(def, store), file));
                }))
                return 1;
        }
        int code = 0;
        for (const std::optional<std::string>& e : {comboError, designError})
            if (e) {
                std::fputs(cli::fileError(file, *e).c_str(), stderr);
                code = 1;
            }
        if (code) return code;
    } catch (const CommandError& e) {
        std::fputs(cli::fileError(file, files::commandReason(e)).c_str(), stderr);
        return 1;
    }
    return 0;
}

}  // namespace honegumi
