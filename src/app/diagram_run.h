// honegumi diagram FILE -o OUT.svg|.png|.pdf [--case N] [--quantity M|Q|N],
// read alike by the executable (which writes SVG itself, without Qt) and by
// the GUI library (PNG and PDF), and what both say once the file is written.
#pragma once

#include <cstdio>
#include <string>

#include "command_line.h"
#include "diagram_render.h"
#include "extended.h"

namespace honegumi {

struct DiagramRequest {
    std::string file, out;
    report::Quantity quantity = report::Quantity::Moment;
    int loadCase = 0;
};

// -1 when the command is to run, else its exit status (the usage text or
// the error printed).
inline int readDiagramRequest(int argc, char** argv, DiagramRequest& r) {
    const cli::Command& command = *cli::findCommand("diagram");
    const cli::Parse p = cli::parse(command, argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    r.file = p.args.operands.front();
    r.out = *p.args.value("-o");
    const std::string quantity = p.args.value("--quantity").value_or("M");
    r.loadCase = p.args.has("--case") ? p.args.value("--case")->front() - '0' : 0;
    const std::string usage = cli::usageText(command);
    if (r.out.empty()) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    const auto dot = r.out.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : r.out.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext != "svg" && ext != "png" && ext != "pdf") {
        std::fprintf(stderr, "%s: the output must end in .svg, .png or .pdf\n%s", r.out.c_str(), usage.c_str());
        return 2;
    }
    if (!report::quantityOf(quantity, r.quantity)) {
        std::fprintf(stderr, "--quantity: M、Q、N のいずれかを指定してください\n%s", usage.c_str());
        return 2;
    }
    return -1;
}

// The exit status once the file is written: 1, with the message, where the
// tab had an error or a case disagrees with its formulas.
inline int diagramStatus(const std::string& file, const report::DiagramSource& source) {
    int status = 0;
    if (source.tab.error) {
        std::fputs(cli::fileError(file, *source.tab.error).c_str(), stderr);
        status = 1;
    }
    for (const auto& c : source.tab.cases)
        if (!c.consistent) {
            std::fprintf(stderr, "honegumi: %s: case %d: 式と整合しません (closure %.3g)\n", file.c_str(), c.number,
                         static_cast<double>(c.closure));
            status = 1;
        }
    return status;
}

}  // namespace honegumi
