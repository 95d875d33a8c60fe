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
#include "view_texts.h"

namespace honegumi {

namespace {

using cli::format;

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
        out = report::designText(d, run, young);
    }
    writeStandardOutput(out);
    if (run.error) {
        std::fputs(cli::fileError(file, *run.error).c_str(), stderr);
        code = 1;
    }
    return run.design.pass ? code : 1;
}

}  // namespace honegumi
