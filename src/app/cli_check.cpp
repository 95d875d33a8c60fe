// honegumi check FILE [--young N] [--json]: loads a project file as Open does, solves
// every ticked case by the stiffness method and compares it, result by
// result, with the formulas evaluated with nothing rounded. Prints a table,
// the displacements, and exits 1 when a result differs. A case whose load
// lies beyond mid-span, which the formulas refuse, is solved by stiffness
// alone and marked so.
#include <cmath>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "commands.h"
#include "displacements.h"
#include "formula_check.h"
#include "json_out.h"
#include "labels.h"
#include "project.h"
#include "project_run.h"
#include "std_output.h"
#include "extended.h"

namespace honegumi {

namespace {

using cli::format;

std::string nodeName(const mech::FrameModel& m, int node) {
    return std::string(1, m.nodes[static_cast<size_t>(node)].name);
}

void printCase(const mech::TabCheck& check, size_t c, FrameKind kind, int setting, std::string& out) {
    const mech::CaseCheck& cc = check.cases[c];
    const mech::CaseSolution& s = check.solution.cases[c];
    out += files::caseCaption(kind, setting, cc.number) + "\n";
    if (cc.byStiffness()) {
        out += "  " + std::string(cc.note()) + "（" + cc.formulaError + "）\n";
        if (!cc.results.empty()) out += "  記号   欄    剛性法\n";
        for (const mech::SlotComparison& sc : cc.results) {
            char line[128];
            std::snprintf(line, sizeof line, "  %-6s %-4d %20.12f\n", sc.symbol.c_str(), sc.slot,
                          static_cast<double>(sc.stiffness));
            out += line;
        }
    } else {
        out += cc.ok ? "  検算 OK" : "  検算 NG";
        out += "  公式との差 " + format("%.1e", cc.formulaDifference) + "  表示値との差 " +
               format("%.1e", cc.panelDifference) + "\n";
        out += "  記号   欄    剛性法               公式（丸めなし）     差        表示値      表示値との差\n";
        for (const mech::SlotComparison& sc : cc.results) {
            char line[256];
            std::snprintf(line, sizeof line, "  %-6s %-4d %20.12f %20.12f %9.1e %12.3f %9.1e%s\n", sc.symbol.c_str(),
                          sc.slot, static_cast<double>(sc.stiffness), static_cast<double>(sc.formula),
                          static_cast<double>(sc.formulaDifference), static_cast<double>(sc.panel),
                          static_cast<double>(sc.panelDifference), sc.flagged ? "  ← 不一致" : "");
            out += line;
        }
    }
    const mech::CaseDisplacements d = mech::displacementsOf(check.model, s);
    if (!mech::withinRange(s, d)) {
        out += "  " + std::string(mech::kBeyondRange) + "\n";
        return;
    }
    // fx, fy and mz in the frame's axes, unlike the panels' Ma or Hd: on a
    // fixed base the table's M (inside in tension) and the reaction's M
    // (counter-clockwise) differ in sign at a, so both are named.
    bool fixedBase = false;
    for (const mech::SupportForce& r : s.reactions)
        fixedBase = fixedBase || check.model.nodes[static_cast<size_t>(r.node)].support == mech::Support::Fixed;
    out += fixedBase && !cc.results.empty()
               ? "  反力 (kN, kNm; H は右向き, V は上向き, M は反時計回りを正; 表の M は内側引張を正):"
               : "  反力 (kN, kNm; H は右向き, V は上向き, M は反時計回りを正):";
    for (const mech::SupportForce& r : s.reactions) {
        out += "  " + nodeName(check.model, r.node) + " H=" + format("%.3f", r.fx) + " V=" + format("%.3f", r.fy);
        if (check.model.nodes[static_cast<size_t>(r.node)].support == mech::Support::Fixed)
            out += " M=" + format("%.3f", r.mz);
    }
    out += "\n";
    out += "  変位:";
    for (const mech::Drift& dr : d.drift) {
        // A node that does not move reads 0, without a drift angle.
        const std::string ratio = mech::driftText(dr.angle);
        out += std::string("  δ") + dr.node + " = ";
        out +=
            dr.ux == 0 ? std::string("0 mm") : format("%.3f", dr.ux) + " mm" + (ratio == "0" ? "" : " (" + ratio + ")");
    }
    out += "\n";
    for (const mech::GirderPoint& g : d.girder)
        out += std::string(g.midSpan ? "  中央のたわみ" : "  荷重点のたわみ") + " (x = " + format("%.3f", g.x) +
               " m) = " + format("%.3f", g.uy) + " mm\n";
    for (const mech::MemberDeflection& m : d.members)
        out += std::string("  部材 ") + m.from + m.to + " の最大たわみ " + format("%.3f", m.peak.value) +
               " mm (x = " + format("%.3f", m.peak.x) + " m, y = " + format("%.3f", m.peak.y) + " m)\n";
}

}  // namespace

int runCheckCommand(int argc, char** argv) {
    const cli::Parse p = cli::parse(*cli::findCommand("check"), argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    const std::string& file = p.args.operands.front();
    const bool json = p.args.has("--json");
    const ext young = p.args.young(mech::kSteelYoung);
    const std::optional<files::ProjectState> loaded = cli::loadCommandProject(file);
    if (!loaded) return 1;
    const files::ProjectState& state = *loaded;
    const mech::TabCheck check = files::runCheck(state.kind, files::projectInput(state), young);
    if (json) {
        // The same check as JSON, the case beyond mid-span included.
        std::string j = "{\n  \"ok\": " + std::string(check.ok() ? "true" : "false") +
                        ",\n  \"error\": " + (check.error ? jsonString(*check.error) : std::string("null")) +
                        ",\n  \"check\": " + jsonCheck(check) +
                        ",\n  \"displacements\": " + jsonDisplacements(check, young) + "\n}\n";
        writeStandardOutput(j);
        return check.ok() ? 0 : 1;
    }
    if (check.error) {
        std::fputs(cli::fileError(file, *check.error).c_str(), stderr);
        return 1;
    }
    std::string out = "検算（剛性法, E = " + format("%.0f", young) + " N/mm²; 差は各ケースの最大値に対する比, 許容 " +
                      format("%.0e", check.tolerance) + "）\n";
    // Relative I: the moments hold, the displacements do not; said before them.
    if (mech::inertiaLooksRelative(check.model)) out += mech::relativeInertiaNote(young) + "\n";
    for (size_t c = 0; c < check.cases.size(); ++c) printCase(check, c, state.kind, state.setting, out);
    out += check.ok() ? "検算 OK\n" : "検算で不一致があります\n";
    writeStandardOutput(out);
    return check.ok() ? 0 : 1;
}

}  // namespace honegumi
