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
#include "command_line.h"
#include "commands.h"
#include "engine.h"
#include "forces.h"
#include "formula_check.h"
#include "json_design.h"
#include "json_out.h"
#include "jobs_option.h"
#include "labels.h"
#include "project.h"
#include "project_run.h"
#include "std_output.h"
#include "extended.h"

namespace honegumi {

namespace {

const char* kindName(FrameKind kind) {
    switch (kind) {
    case FrameKind::Portal:
        return "Portal";
    case FrameKind::Gable:
        return "Gable";
    case FrameKind::Arch:
        return "Arch";
    case FrameKind::IrregularPortal:
        return "IrregularPortal";
    case FrameKind::LeanTo:
        return "LeanTo";
    }
    return "";
}

}  // namespace

std::string calcUsage() { return cli::usageText(*cli::findCommand("calc")); }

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
            j += ",\n  \"diagrams\": ";
            appendJsonDiagrams(j, run->diagrams);
            j += ",\n  \"check\": ";
            j += jsonCheck(run->check);
            j += ",\n  \"displacements\": ";
            j += jsonDisplacements(run->check, run->young);
            j += ",\n  \"combinations\": ";
            j += jsonCombinations(run->combinationResults, run->combos.list, run->combos.error);
            if (run->design) {
                j += ",\n  \"design\": ";
                j += jsonDesign(run->design->design, run->designFile->design.settings.method, run->design->provisional);
                if (run->designFile->error) {
                    j += ",\n  \"designFileError\": ";
                    appendJsonString(j, *run->designFile->error);
                }
            }
        }
    } else {
        j += "null,\n  \"checks\": null,\n  \"slots\": null,\n  \"panels\": []";
        if (mechanics)
            j += ",\n  \"diagrams\": [],\n  \"check\": [],\n  \"displacements\": [],\n  \"combinations\": null";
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

// Appends and never clears, since a run over several files has already put its "==> FILE <==" line
// in text.
void appendResultText(std::string& text, const Run& run) {
    const FrameKind kind = run.state.kind;
    const int setting = run.state.setting;
    int shownCase = 0;
    for (const PanelWrite& w : run.out.writes) {
        const files::PanelLabel* label = files::findPanelLabel(kind, setting, w.panel);
        // A panel without a label stays under the case being shown and is printed by its panel
        // name, with no unit. shownCase starts at 0, so leading panels of case 0 get no caption:
        // load cases 0, 0, 1, 1, 2 put captions before the third and the fifth panel.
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

FileResult calcFile(const std::string& file, bool mechanics, ext young) {
    FileResult r;
    Run& run = r.run.emplace();
    try {
        run.state = files::loadProjectFile(file);
    } catch (const CommandError& e) {
        r.run.reset();
        r.kind = files::kindFromFileName(file);
        // A file that cannot be read is told by its reason.
        r.error = files::commandReason(e);
        return r;
    }
    const FrameKind kind = run.state.kind;
    // The input of the last file of this kind and setting in this thread:
    // its field names stay, only their texts are written anew.
    thread_local std::array<std::array<CalcInput, 2>, kFrameKindCount> inputs;
    CalcInput& in = inputs[static_cast<size_t>(kind)][run.state.setting == 0 ? 0 : 1];
    files::projectInputInto(run.state, in);
    run.out = files::runFormulas(run.state, in, run.sheet);
    run.young = young;
    if (mechanics) {
        run.diagrams = files::runDiagrams(kind, in);
        run.combos = files::loadCombinationFile(file, kind, run.state.setting);
        run.combinationResults = files::runCombinations(kind, in, run.combos.list).table;
        // The check and the displacements of every ticked case: those this
        // run computed, and a case the core refused with the cases after it,
        // by stiffness alone and marked so (the panels keep the error).
        run.check = files::runCheck(kind, in, young);
        files::DesignLoad design = files::loadDesignFile(file);
        if (design.found) {
            run.design = files::runDesign(kind, in, run.combos.list, files::combinationTerms(run.combos.list),
                                          design.design, young);
            run.designFile = std::move(design);
        }
    }
    r.kind = kind;
    r.error = run.out.error;
    return r;
}

int runCalcCommand(int argc, char** argv) {
    const cli::Parse p = cli::parse(*cli::findCommand("calc"), argc, argv);
    if (p.outcome != cli::Parse::Ok) return cli::finishParse(p);
    CalcFilesOptions opt;
    opt.files = p.args.operands;
    opt.list = p.args.value("--files-from");
    opt.json = p.args.has("--json");
    opt.jsonLines = p.args.has("--jsonl");
    opt.mechanics = !p.args.has("--no-mechanics");
    opt.young = p.args.young(opt.young);
    if (const auto jobs = p.args.value("--jobs")) parseJobs(jobs->c_str(), opt.jobs);
    if (opt.files.empty() && !opt.list) {
        std::fputs(calcUsage().c_str(), stderr);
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
        std::fputs(cli::fileError(file, *r.error).c_str(), stderr);
        return 1;
    }
    return 0;
}

}  // namespace honegumi
