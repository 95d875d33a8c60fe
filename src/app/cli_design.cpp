// honegumi design FILE [--json] [--select [SERIES_梁,SERIES_柱]] [--girder
// SECTION] [--column SECTION] [--steel GRADE] [--girder-steel GRADE]
// [--column-steel GRADE] [--lk MEMBER=METRES] [--lb MEMBER=METRES] [--method
// 従来式|λb式] [--apply] [--young N]: loads a project file with its
// combination and design files as Open does, and prints the member check
// (断面検定) of every member under every complete combination, or with
// --select the lightest pairs of sections that pass. The options override
// the design file's settings for this run. Exits 1 when a check fails (or
// no pair passes). Needs no display.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "combo_file.h"
#include "command_line.h"
#include "commands.h"
#include "design_file.h"
#include "design_run.h"
#include "json_design.h"
#include "json_out.h"
#include "numeric.h"
#include "project.h"
#include "project_run.h"
#include "std_output.h"
#include "extended.h"

namespace honegumi {

namespace {

using cli::format;

// "1/950" for a ratio δ/l, "0" when nothing moves.
std::string oneOver(ext ratio) {
    if (!(ratio > 0)) return "0";
    return "1/" + format("%.0f", 1 / ratio);
}

// Applies a --girder or --column option to a group: the section of that
// name in the group's series first, then in any series.
bool chooseSection(const std::string& name, mech::Series& series, mech::GroupDesign& group) {
    const std::optional<mech::Section> s = mech::sectionByName(name, series);
    if (!s) return false;
    series = s->series;
    group.section = *s;
    // A square tube's grade is its series.
    if (mech::isTube(series)) group.material = std::string(mech::seriesName(series));
    return true;
}

void setLength(std::vector<mech::MemberLength>& list, const std::string& given) {
    const size_t eq = given.find('=');
    const std::string member = given.substr(0, eq);
    const double metres = std::strtod(given.c_str() + eq + 1, nullptr);
    for (mech::MemberLength& m : list)
        if (m.member == member) {
            m.metres = metres;
            return;
        }
    list.push_back({member, metres});
}

std::string groupLine(const char* group, mech::Series series, const mech::GroupDesign& g) {
    return std::string(group) + ": " + g.section.name + " (" + std::string(mech::seriesName(series)) + ", " +
           g.material + ")\n";
}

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

}  // namespace

int runDesignCommand(int argc, char** argv) {
    const cli::Parse p = cli::parse(*cli::findCommand("design"), argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    const std::string& file = p.args.operands.front();
    const bool json = p.args.has("--json");
    const ext young = p.args.young(mech::kSteelYoung);
    const std::optional<files::ProjectState> loaded = cli::loadCommandProject(file);
    if (!loaded) return 1;
    const files::ProjectState& state = *loaded;
    const files::ComboLoad combos = files::loadCombinationFile(file, state.kind, state.setting);
    const files::DesignLoad load = files::loadDesignFile(file);
    int code = 0;
    for (const std::optional<std::string>& e : {combos.error, load.error})
        if (e) {
            std::fputs(cli::fileError(file, *e).c_str(), stderr);
            code = 1;
        }

    // The options over the file's settings.
    files::DesignFile d = load.design;
    auto usage = [&](const std::string& message) {
        std::fputs(("honegumi design: " + message + "\n").c_str(), stderr);
        return 2;
    };
    if (const auto s = p.args.value("--girder"))
        if (!chooseSection(*s, d.girderSeries, d.settings.girder)) return usage("断面 " + *s + " はありません");
    if (const auto s = p.args.value("--column"))
        if (!chooseSection(*s, d.columnSeries, d.settings.column)) return usage("断面 " + *s + " はありません");
    for (const char* option : {"--steel", "--girder-steel", "--column-steel"}) {
        const auto grade = p.args.value(option);
        if (!grade) continue;
        if (!mech::materialByName(*grade)) return usage("鋼材 " + *grade + " は扱えません");
        if (std::string(option) != "--column-steel") d.settings.girder.material = *grade;
        if (std::string(option) != "--girder-steel") d.settings.column.material = *grade;
    }
    for (const auto& [name, value] : p.args.given) {
        if (name == "--lk") setLength(d.settings.lk, value);
        if (name == "--lb") setLength(d.settings.lb, value);
    }
    if (const auto m = p.args.value("--method")) d.settings.method = *mech::fbMethodByName(*m);

    const CalcInput in = files::projectInput(state);
    const std::vector<mech::Term> terms = files::combinationTerms(combos.list);
    std::string out;
    if (p.args.has("--select")) {
        const std::string series = *p.args.value("--select");
        if (!series.empty()) {
            const size_t comma = series.find(',');
            const auto g = mech::seriesByName(series.substr(0, comma));
            const auto c = mech::seriesByName(series.substr(comma + 1));
            if (comma == std::string::npos || !g || !c || *g == mech::Series::User || *c == mech::Series::User)
                return usage(
                    "--select: 系列は 細幅, 中幅, 広幅, BCR295, BCP235, BCP325 から 梁,柱 の順に指定してください");
            d.girderSeries = *g;
            d.columnSeries = *c;
            if (mech::isTube(*g)) d.settings.girder.material = std::string(mech::seriesName(*g));
            if (mech::isTube(*c)) d.settings.column.material = std::string(mech::seriesName(*c));
        }
        const auto found = files::runSelection(state.kind, in, combos.list, terms, d, young);
        if (json) {
            out = jsonSelection(found);
        } else {
            // A square tube's series is its grade.
            auto group = [](mech::Series s, const mech::GroupDesign& g) {
                return std::string(mech::seriesName(s)) + (mech::isTube(s) ? "" : " " + g.material);
            };
            out = "自動選定（梁 " + group(d.girderSeries, d.settings.girder) + ", 柱 " +
                  group(d.columnSeries, d.settings.column) + "; 軽い順）\n";
            for (size_t k = 0; k < found.size(); ++k)
                out += "  " + std::to_string(k + 1) + "  梁 " + found[k].girder.name + "  柱 " + found[k].column.name +
                       "  鋼材量 " + format("%.1f", found[k].weight) + " kg  最大検定比 " +
                       format("%.3f", found[k].maxRatio) + "\n";
            if (found.empty()) out += "  すべての検定を満たす組合せはありません\n";
        }
        writeStandardOutput(out);
        return found.empty() ? 1 : code;
    }
    const files::DesignRun run = files::runDesign(state.kind, in, combos.list, terms, d, young, p.args.has("--apply"));
    if (json) {
        out = "{\n  \"error\": " + (run.error ? jsonString(*run.error) : std::string("null")) +
              ",\n  \"design\": " + jsonDesign(run.design, d.settings.method, run.provisional) + "\n}\n";
    } else {
        out = designText(d, run, young);
    }
    writeStandardOutput(out);
    if (run.error) {
        std::fputs(cli::fileError(file, *run.error).c_str(), stderr);
        code = 1;
    }
    return run.design.pass ? code : 1;
}

}  // namespace honegumi
