#include "view_texts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "displacements.h"
#include "labels.h"

namespace honegumi::report {

namespace {

std::string format(const char* fmt, ext v) { return textNumber(fmt, v); }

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

// "1/950" for a ratio δ/l, "0" when nothing moves.
std::string oneOver(ext ratio) {
    if (!(ratio > 0)) return "0";
    return "1/" + format("%.0f", 1 / ratio);
}

std::string groupLine(const char* group, mech::Series series, const mech::GroupDesign& g) {
    return std::string(group) + ": " + g.section.name + " (" + std::string(mech::seriesName(series)) + ", " +
           g.material + ")\n";
}

}  // namespace

std::string designText(const files::DesignFile& d, const files::DesignRun& run, ext young) {
    const mech::MemberDesign& md = run.design;
    std::string out = "断面検定（" + std::string(mech::fbMethodName(d.settings.method)) +
                      ", E = " + format("%.0f", young) + " N/mm²）\n";
    out += groupLine("梁", d.girderSeries, d.settings.girder);
    out += groupLine("柱", d.columnSeries, d.settings.column);
    if (run.provisional) out += std::string("※ ") + files::kProvisionalText + "（仮の検定）\n";
    for (const mech::MemberCheck& m : md.members) {
        out += "部材 " + m.member.name + " (" + std::string(mech::groupName(m.member.group)) + ", " + m.section.name +
               ", F = " + format("%.0f", m.F) + " N/mm²)  l = " + format("%.3f", m.member.length) +
               " m  lk = " + format("%.3f", m.lk) + " m  lb = " + format("%.3f", m.lb) +
               " m  λ = " + format("%.2f", m.lambda) + "\n";
        if (m.results.empty()) out += "  （完全な荷重組合せがありません）\n";
        for (const mech::MemberResult& r : m.results) {
            char line[512];
            std::snprintf(line, sizeof line,
                          "  %-12s %s  検定比 %6.3f %-6s  (x, y) = (%.3f, %.3f)  N = %.3f kN  M = %.3f kNm  Q = %.3f kN"
                          "  fc = %.1f  fb = %.1f  ft = %.1f  fs = %.1f N/mm²  C = %.3f%s\n",
                          r.combination.c_str(), std::string(mech::termName(r.term)).c_str(),
                          static_cast<double>(r.ratio), r.check.c_str(), static_cast<double>(r.x),
                          static_cast<double>(r.y), static_cast<double>(r.N), static_cast<double>(r.M),
                          static_cast<double>(r.Q), static_cast<double>(r.fc), static_cast<double>(r.fb),
                          static_cast<double>(r.ft), static_cast<double>(r.fs), static_cast<double>(r.C),
                          r.ratio > 1 ? "  ← NG" : "");
            out += line;
        }
        const std::pair<const char*, const mech::PlateRatio*> parts[] = {{"フランジ", &m.widthThickness.flange},
                                                                         {"ウェブ", &m.widthThickness.web}};
        for (const auto& [part, p] : parts)
            if (p->present)
                out += std::string("  幅厚比 ") + part + " " + format("%.2f", p->value) + (p->ok() ? " ≤ " : " > ") +
                       format("%.2f", p->limit) + (p->ok() ? "  OK\n" : "  NG\n");
    }
    for (const mech::DeflectionCheck& c : md.deflection)
        out += "たわみ " + c.combination + ": 部材 " + c.member + " 中央 δ = " + format("%.3f", c.delta) +
               " mm  δ/l = " + oneOver(c.ratio) + (c.ok ? " ≤ " : " > ") + oneOver(c.limit) +
               (c.ok ? "  OK\n" : "  NG\n");
    for (const mech::DriftCheck& c : md.drift)
        out += "層間変形角 " + c.combination + ": " + std::string(1, c.node) + " δ = " + format("%.3f", c.delta) +
               " mm  δ/h = " + oneOver(c.ratio) + (c.ok ? " ≤ " : " > ") + oneOver(c.limit) +
               (c.ok ? "  OK\n" : "  NG\n");
    if (md.error) out += "エラー: " + *md.error + "\n";
    out += md.pass ? "断面検定 OK\n" : "断面検定で NG があります\n";
    return out;
}

std::string textNumber(const char* fmt, ext v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, static_cast<double>(v));
    return buf;
}

std::string checkText(FrameKind kind, int setting, const mech::TabCheck& check, ext young) {
    std::string out = "検算（剛性法, E = " + format("%.0f", young) + " N/mm²; 差は各ケースの最大値に対する比, 許容 " +
                      format("%.0e", check.tolerance) + "）\n";
    // Relative I: the moments hold, the displacements do not; said before them.
    if (mech::inertiaLooksRelative(check.model)) out += mech::relativeInertiaNote(young) + "\n";
    for (size_t c = 0; c < check.cases.size(); ++c) printCase(check, c, kind, setting, out);
    out += check.ok() ? "検算 OK\n" : "検算で不一致があります\n";
    return out;
}

}  // namespace honegumi::report
