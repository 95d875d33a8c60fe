// honegumi calc FILE [--json] [--young N]: loads a project file as Open does,
// runs the calculation of its kind and prints the results as the tab shows
// them, or as JSON (with the stress diagrams, the stiffness check and the
// displacements). Needs no display: nothing here touches the window toolkit.
// Several files, --files-from and --jsonl are run by cli_calc_files.cpp with
// the same loading, text and JSON as here.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "combo_file.h"
#include "file_error.h"
#include "calc_results.h"
#include "commands.h"
#include "frame_cases.h"
#include "engine.h"
#include "forces.h"
#include "formula_check.h"
#include "json_out.h"
#include "young_option.h"
#include "labels.h"
#include "message_text.h"
#include "project.h"
#include "std_output.h"

namespace honegumi {

namespace {

const char* kindName(FrameKind kind) {
    switch (kind) {
        case FrameKind::Portal: return "Portal";
        case FrameKind::Gable: return "Gable";
        case FrameKind::Arch: return "Arch";
        case FrameKind::IrregularPortal: return "IrregularPortal";
        case FrameKind::LeanTo: return "LeanTo";
    }
    return "";
}

}  // namespace

const char kCalcUsage[] =
    "usage: honegumi calc FILE... [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n"
    "       honegumi calc --files-from LIST|- [FILE...] [--json|--jsonl] [--young N] [--no-mechanics] [--jobs N]\n";

namespace {

constexpr const char* kJobsError = "--jobs には同時に計算するスレッドの数 (1〜256 の整数) を指定してください\n";

bool parseJobs(const char* text, unsigned& jobs) {
    const char* end = text + std::strlen(text);
    unsigned v = 0;
    const auto r = std::from_chars(text, end, v);
    if (r.ec != std::errc() || r.ptr != end || v < 1 || v > 256) return false;
    jobs = v;
    return true;
}

}  // namespace

std::string jsonText(const std::optional<Run>& run, std::optional<FrameKind> kind,
                     const std::optional<std::string>& error, const std::string* file, bool mechanics) {
    std::string j;
    j.reserve(4096);
    j += "{\n";
    if (file) {
        j += "  \"file\": ";
        appendJsonString(j, *file);
        j += ",\n";
    }
    j += "  \"kind\": ";
    j += kind ? jsonString(kindName(*kind)) : "null";
    j += ",\n  \"settings\": ";
    if (run) {
        const files::ProjectState& st = run->state;
        const KindInfo& info = kindInfo(st.kind);
        j += "{";
        if (info.settingGroup) j += jsonString(info.settingGroup) + ": " + std::to_string(st.setting) + ", ";
        j += jsonString(info.tickAllGroup) + ": " + std::to_string(st.tickAll) + "}";
        // The check boxes in the order of their numbers, as the file has them.
        j += ",\n  \"checks\": {";
        const std::array<int, 6>& cases = files::caseBoxOrder(st.kind);
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto c = static_cast<size_t>(cases[i]);
            if (i) j += ", ";
            j += '"';
            j += info.caseCheckBoxes[c];  // a plain name
            j += st.ticked[c] ? "\": true" : "\": false";
        }
        j += "},\n  \"slots\": [";
        for (int i = 0; i < kSlotCount; ++i) {
            if (i) j += ", ";
            appendJsonNumber(j, run->sheet[i]);
        }
        j += "],\n  \"panels\": [";
        for (size_t i = 0; i < run->out.writes.size(); ++i) {
            j += i ? ",\n    " : "\n    ";
            j += '[';
            appendJsonString(j, run->out.writes[i].panel);
            j += ", ";
            appendJsonString(j, run->out.writes[i].text);
            j += ']';
        }
        j += run->out.writes.empty() ? "]" : "\n  ]";
        if (mechanics) {
            j += ",\n  \"diagrams\": " + jsonDiagrams(run->diagrams);
            j += ",\n  \"check\": " + jsonCheck(run->check);
            j += ",\n  \"displacements\": " + jsonDisplacements(run->check, run->young);
            j += ",\n  \"combinations\": " +
                 jsonCombinations(run->combinationResults, run->combos.list, run->combos.error);
        }
    } else {
        j += "null,\n  \"checks\": null,\n  \"slots\": null,\n  \"panels\": []";
        if (mechanics) j += ",\n  \"diagrams\": [],\n  \"check\": [],\n  \"displacements\": [],\n  \"combinations\": null";
    }
    j += ",\n  \"error\": ";
    j += error ? jsonString(*error) : "null";
    j += "\n}\n";
    return j;
}

// The results as the tab shows them: the derived values, then each
// computed case under its caption, one line per panel.
std::string resultText(const Run& run) {
    std::string text;
    appendResultText(text, run);
    return text;
}

void appendResultText(std::string& text, const Run& run) {
    const FrameKind kind = run.state.kind;
    const int setting = run.state.setting;
    int shownCase = 0;
    for (const PanelWrite& w : run.out.writes) {
        const files::PanelLabel* label = files::findPanelLabel(kind, setting, w.panel);
        const int loadCase = label ? label->loadCase : shownCase;
        if (loadCase != shownCase) {
            text += files::caseCaptionText(kind, setting, loadCase);
            text += '\n';
            shownCase = loadCase;
        }
        if (loadCase > 0) text += "  ";
        text += label ? label->symbol : w.panel;
        text += " = ";
        text += w.text;
        if (label && !label->unit.empty()) {
            text += ' ';
            text += label->unit;
        }
        text += '\n';
    }
}

FileResult calcFile(const std::string& file, bool mechanics, long double young) {
    FileResult r;
    Run& run = r.run.emplace();
    try {
        run.state = files::loadProjectFile(file);
    } catch (const CommandError& e) {
        r.run.reset();
        r.kind = files::kindFromFileName(file);
        // A file that cannot be read is told by its reason.
        r.error = files::commandReason(e);
        r.fileFailed = dynamic_cast<const files::FileError*>(&e) != nullptr;
        return r;
    }
    const FrameKind kind = run.state.kind;
    // The input of the last file of this kind and setting in this thread:
    // its field names stay, only their texts are written anew.
    thread_local std::array<std::array<CalcInput, 2>, kFrameKindCount> inputs;
    CalcInput& in = inputs[static_cast<size_t>(kind)][run.state.setting == 0 ? 0 : 1];
    files::fieldTextsInto(kind, run.state.setting, run.state.sheet, in.fields);
    in.setting = run.state.setting;
    in.ticked = run.state.ticked;
    run.sheet = run.state.sheet;
    run.out = calculate(kind, run.sheet, in);
    run.young = young;
    if (mechanics) {
        run.diagrams = mech::tabDiagrams(kind, in);
        run.combos = files::loadCombinationFile(file);
        run.combinationResults = mech::combinationTable(kind, in, run.combos.list);
        // The check and the displacements of the cases this run computed (a
        // case the core refused stays refused here).
        run.check = mech::checkTab(kind, in, young);
        const std::array<bool, 6> computed = calculateUnrounded(kind, in, Rounding::None).computed;
        std::vector<mech::CaseCheck> kept;
        std::vector<mech::CaseSolution> solved;
        for (size_t c = 0; c < run.check.cases.size(); ++c)
            if (computed[static_cast<size_t>(run.check.cases[c].number - 1)] && !run.check.cases[c].outsideFormulas) {
                kept.push_back(run.check.cases[c]);
                solved.push_back(run.check.solution.cases[c]);
            }
        run.check.cases = kept;
        run.check.solution.cases = solved;
    }
    r.kind = kind;
    r.error = run.out.error;
    return r;
}

int runCalcCommand(int argc, char** argv) {
    CalcFilesOptions opt;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json" && !opt.jsonLines) {
            opt.json = true;
        } else if (arg == "--jsonl" && !opt.json) {
            opt.jsonLines = true;
        } else if (arg == "--files-from" && i + 1 < argc && !opt.list) {
            opt.list = argv[++i];
        } else if (arg.rfind("--files-from=", 0) == 0 && arg.size() > 13 && !opt.list) {
            opt.list = arg.substr(13);
        } else if (arg == "--jobs" || arg.rfind("--jobs=", 0) == 0) {
            const char* value = arg.size() > 6 ? argv[i] + 7 : i + 1 < argc ? argv[++i] : "";
            if (!parseJobs(value, opt.jobs)) {
                std::fputs(kJobsError, stderr);
                return 2;
            }
        } else if (arg == "--no-mechanics") {
            opt.mechanics = false;
        } else if (arg == "--young") {
            if (i + 1 >= argc || !parseYoung(argv[i + 1], opt.young)) {
                std::fputs(kYoungError, stderr);
                return 2;
            }
            ++i;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kCalcUsage, stdout);
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fputs(kCalcUsage, stderr);
            return 2;
        } else {
            opt.files.push_back(arg);
        }
    }
    if (opt.files.empty() && !opt.list) {
        std::fputs(kCalcUsage, stderr);
        return 2;
    }
    if (opt.files.size() != 1 || opt.list || opt.jsonLines) return runCalcFiles(opt);

    // One file: its results alone, the error on stderr.
    const std::string& file = opt.files.front();
    const FileResult r = calcFile(file, opt.json && opt.mechanics, opt.young);
    if (opt.json)
        writeStandardOutput(jsonText(r.run, r.kind, r.error, nullptr, opt.mechanics));
    else if (r.run)
        writeStandardOutput(resultText(*r.run));
    if (r.error) {
        if (r.fileFailed)
            std::fprintf(stderr, "honegumi: %s: %s\n", texts::shownText(file, texts::kQuotedNameLimit).c_str(),
                         r.error->c_str());
        else
            std::fprintf(stderr, "%s\n", r.error->c_str());
        return 1;
    }
    return 0;
}

}  // namespace honegumi
