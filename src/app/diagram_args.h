// The arguments of `honegumi diagram FILE -o OUT.svg|.png|.pdf [--case N]
// [--quantity M|Q|N]`, read alike by the executable (which writes SVG itself,
// without Qt) and by the GUI library (PNG and PDF), and what both do with a
// loaded project.
#pragma once

#include <cstdio>
#include <string>

#include "diagram_render.h"
#include "file_argument.h"
#include "numeric.h"
#include "project.h"

namespace honegumi {

inline constexpr char kDiagramUsage[] =
    "usage: honegumi diagram FILE -o OUT.svg|OUT.png|OUT.pdf [--case N] [--quantity M|Q|N]\n";

struct DiagramArguments {
    std::string file, out;
    report::Quantity quantity = report::Quantity::Moment;
    int loadCase = 0;
};

inline bool knownDiagramExtension(const std::string& out) {
    const auto dot = out.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = out.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == "svg" || ext == "png" || ext == "pdf";
}

// -1 when the command is to run, else its exit status (the usage text or
// the error printed).
inline int readDiagramArguments(int argc, char** argv, DiagramArguments& a) {
    std::string quantity = "M";
    bool haveFile = false, haveOut = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kDiagramUsage, stdout);
            return 0;
        } else if ((arg == "-o" || arg == "--output") && i + 1 < argc && !haveOut) {
            a.out = argv[++i];
            haveOut = true;
        } else if (arg == "--case" && i + 1 < argc) {
            const std::string n = argv[++i];
            if (n.size() != 1 || n[0] < '1' || n[0] > '6') {
                std::fprintf(stderr, "--case: 1 から 6 の番号を指定してください\n%s", kDiagramUsage);
                return 2;
            }
            a.loadCase = n[0] - '0';
        } else if (arg == "--quantity" && i + 1 < argc) {
            quantity = argv[++i];
        } else if (!takeFileArgument(arg, a.file, haveFile)) {
            std::fputs(kDiagramUsage, stderr);
            return 2;
        }
    }
    if (!haveFile || !haveOut || a.out.empty()) {
        std::fputs(kDiagramUsage, stderr);
        return 2;
    }
    if (!knownDiagramExtension(a.out)) {
        std::fprintf(stderr, "%s: the output must end in .svg, .png or .pdf\n%s", a.out.c_str(), kDiagramUsage);
        return 2;
    }
    if (!report::quantityOf(quantity, a.quantity)) {
        std::fprintf(stderr, "--quantity: M、Q、N のいずれかを指定してください\n%s", kDiagramUsage);
        return 2;
    }
    return -1;
}

// The project file's diagrams: its formulas run before rounding.
inline report::DiagramSource diagramSourceOfFile(const std::string& file) {
    const files::ProjectState state = files::loadProjectFile(file);
    CalcInput in;
    in.fields = files::fieldTexts(state.kind, state.setting, state.sheet);
    in.setting = state.setting;
    in.ticked = state.ticked;
    return report::diagramSource(state.kind, in);
}

// The exit status after the file is written: 1 with the message where the
// tab had an error or a case disagrees with its formulas.
inline int diagramStatus(const report::DiagramSource& source) {
    int status = 0;
    if (source.tab.error) {
        std::fprintf(stderr, "%s\n", source.tab.error->c_str());
        status = 1;
    }
    for (const auto& c : source.tab.cases)
        if (!c.consistent) {
            std::fprintf(stderr, "case %d: 式と整合しません (closure %.3g)\n", c.number, static_cast<double>(c.closure));
            status = 1;
        }
    return status;
}

}  // namespace honegumi
