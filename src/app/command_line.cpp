#include "command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "file_error.h"
#include "jobs_option.h"
#include "numeric.h"
#include "view_texts.h"
#include "young_option.h"
#include "extended.h"

namespace honegumi::cli {

namespace {

bool youngValue(const char* text) {
    ext young = 0;
    return parseYoung(text, young);
}

bool jobsValue(const char* text) {
    unsigned jobs = 0;
    return parseJobs(text, jobs);
}

bool caseValue(const char* text) { return text[0] >= '1' && text[0] <= '6' && text[1] == '\0'; }

const Option kYoung{"--young", {}, "N", Option::Optional, false, youngValue, kYoungError, false, true};

const Command kCalc{"calc",
                    "FILE...",
                    "--files-from LIST|- [FILE...]",
                    true,
                    false,
                    {
                        {"--files-from", {}, "LIST|-", Option::FormHead, true},
                        {"--json", {}, {}, Option::Optional},
                        {"--jsonl", {}, {}, Option::OrPrevious},
                        kYoung,
                        {"--no-mechanics", {}, {}, Option::Optional},
                        {"--jobs", {}, "N", Option::Optional, false, jobsValue, kJobsError, false, true},
                    }};

const Command kCheck{"check", "FILE", {}, false, true, {kYoung, {"--json", {}, {}, Option::Optional}}};

const Command kCombos{"combos", "FILE", {}, false, true, {{"--tsv", {}, {}, Option::Optional}}};

const Command kReport{"report",
                      "FILE",
                      {},
                      false,
                      true,
                      {
                          {"-o", "--output", "OUT.pdf|OUT.txt", Option::Required, true},
                          {"--diagrams", {}, {}, Option::Optional},
                          {"--combinations", {}, {}, Option::Optional},
                          {"--design", {}, {}, Option::Optional},
                          kYoung,
                      }};

const Command kDiagram{
    "diagram",
    "FILE",
    {},
    false,
    true,
    {
        {"-o", "--output", "OUT.svg|OUT.png|OUT.pdf", Option::Required, true},
        {"--case", {}, "N", Option::Optional, false, caseValue, "--case: 1 から 6 の番号を指定してください\n", true},
        {"--quantity", {}, "M|Q|N", Option::Optional},
    }};

bool methodValue(const char* text) { return std::strcmp(text, "従来式") == 0 || std::strcmp(text, "λb式") == 0; }

// MEMBER=METRES: two node letters, then a positive length.
bool memberLengthValue(const char* text) {
    const char* eq = std::strchr(text, '=');
    if (!eq || eq == text) return false;
    char* end = nullptr;
    const double v = std::strtod(eq + 1, &end);
    return end != eq + 1 && *end == '\0' && v > 0 && v < 1e6;
}

const Command kDesign{
    "design",
    "FILE",
    {},
    false,
    true,
    {
        {"--json", {}, {}, Option::Optional},
        {"--select", {}, "SERIES_梁,SERIES_柱", Option::Optional, true, nullptr, nullptr, false, false, true},
        {"--girder", {}, "SECTION", Option::Optional, true},
        {"--column", {}, "SECTION", Option::Optional, true},
        {"--steel", {}, "GRADE", Option::Optional, true},
        {"--girder-steel", {}, "GRADE", Option::Optional, true},
        {"--column-steel", {}, "GRADE", Option::Optional, true},
        {"--lk",
         {},
         "MEMBER=METRES",
         Option::Optional,
         false,
         memberLengthValue,
         "--lk: 部材=長さ (m) で指定してください (例: ab=4.5)\n",
         true,
         true},
        {"--lb",
         {},
         "MEMBER=METRES",
         Option::Optional,
         false,
         memberLengthValue,
         "--lb: 部材=長さ (m) で指定してください (例: bc=2.5)\n",
         true,
         true},
        {"--method",
         {},
         "従来式|λb式",
         Option::Optional,
         true,
         methodValue,
         "--method: 従来式 か λb式 を指定してください\n",
         true,
         true},
        {"--apply", {}, {}, Option::Optional},
        kYoung,
    }};

const Command kWindow{{}, "[FILE]", {}, false, false, {}};

bool isOperand(const char* arg) { return arg[0] != '-' || arg[1] == '\0'; }

}  // namespace

const std::vector<const Command*>& commands() {
    static const std::vector<const Command*> all = {&kCalc, &kCheck, &kReport, &kDiagram, &kCombos, &kDesign};
    return all;
}

const Command& windowCommand() { return kWindow; }

const Command* findCommand(std::string_view name) {
    for (const Command* c : commands())
        if (c->name == name) return c;
    return nullptr;
}

std::string usageText(const Command& command) {
    std::string options;
    for (size_t i = 0; i < command.options.size(); ++i) {
        const Option& o = command.options[i];
        if (o.use == Option::FormHead || o.use == Option::OrPrevious) continue;
        const bool bracket = o.use != Option::Required;
        options += bracket ? " [" : " ";
        options += o.name;
        if (!o.value.empty()) {
            options += o.optionalValue ? " [" : " ";
            options += o.value;
            if (o.optionalValue) options += ']';
        }
        for (size_t j = i + 1; j < command.options.size() && command.options[j].use == Option::OrPrevious; ++j) {
            options += '|';
            options += command.options[j].name;
        }
        if (bracket) options += ']';
    }
    std::string program = "honegumi";
    if (!command.name.empty()) {
        program += ' ';
        program += command.name;
    }
    std::string text;
    auto form = [&](const char* lead, std::string_view operands) {
        text += lead;
        text += program;
        text += ' ';
        text += operands;
        text += options;
        text += '\n';
    };
    form("usage: ", command.operands);
    if (!command.secondForm.empty()) form("       ", command.secondForm);
    return text;
}

bool Arguments::has(std::string_view option) const {
    for (const auto& [name, v] : given)
        if (name == option) return true;
    return false;
}

std::string format(const char* fmt, ext v) { return report::textNumber(fmt, v); }

ext Arguments::young(ext otherwise) const {
    if (const auto given = value("--young")) parseYoung(given->c_str(), otherwise);
    return otherwise;
}

std::optional<std::string> Arguments::value(std::string_view option) const {
    std::optional<std::string> last;
    for (const auto& [name, v] : given)
        if (name == option) last = v;
    return last;
}

Parse parse(const Command& command, int argc, char** argv, int first) {
    Parse p;
    auto usageError = [&](std::string message) {
        p.outcome = Parse::UsageError;
        p.message = std::move(message);
        return p;
    };
    for (int i = first; i < argc; ++i) {
        const char* arg = argv[i];
        if (isOperand(arg)) {
            if (!command.manyOperands && !p.args.operands.empty()) return usageError(usageText(command));
            p.args.operands.emplace_back(arg);
            continue;
        }
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            p.outcome = Parse::Help;
            p.message = usageText(command);
            return p;
        }
        const std::string_view text(arg);
        const Option* option = nullptr;
        std::optional<std::string> inlineValue;
        for (size_t k = 0; k < command.options.size() && !option; ++k) {
            const Option& o = command.options[k];
            for (const std::string_view spelling : {o.name, o.alias}) {
                if (spelling.empty()) continue;
                if (text == spelling) {
                    option = &o;
                    break;
                }
                // "--jobs=4": a long option with its value in the same word.
                if (!o.value.empty() && spelling.size() > 2 && text.size() > spelling.size() &&
                    text.substr(0, spelling.size()) == spelling && text[spelling.size()] == '=') {
                    option = &o;
                    inlineValue = std::string(text.substr(spelling.size() + 1));
                    break;
                }
            }
        }
        if (!option) return usageError(usageText(command));
        auto optionError = [&] {
            std::string message = option->error;
            if (option->errorWithUsage) message += usageText(command);
            return usageError(std::move(message));
        };
        if (option->once && p.args.has(option->name)) return usageError(usageText(command));
        // One of a bracket's alternatives excludes the others.
        const auto index = static_cast<size_t>(option - command.options.data());
        for (size_t k = index; k > 0 && command.options[k].use == Option::OrPrevious; --k)
            if (p.args.has(command.options[k - 1].name)) return usageError(usageText(command));
        for (size_t k = index + 1; k < command.options.size() && command.options[k].use == Option::OrPrevious; ++k)
            if (p.args.has(command.options[k].name)) return usageError(usageText(command));
        std::string value;
        if (!option->value.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (option->optionalValue) {
                if (i + 1 < argc && std::strchr(argv[i + 1], ',') && argv[i + 1][0] != '-') value = argv[++i];
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                if (option->check && option->errorWhenMissing) return optionError();
                return usageError(usageText(command));
            }
            if (inlineValue && value.empty() && !option->check) return usageError(usageText(command));
            if (option->check && !option->check(value.c_str())) return optionError();
        }
        p.args.given.emplace_back(option->name, std::move(value));
    }
    if (command.operandRequired && p.args.operands.empty()) return usageError(usageText(command));
    for (const Option& o : command.options)
        if (o.use == Option::Required && !p.args.has(o.name)) return usageError(usageText(command));
    return p;
}

int finishParse(const Parse& parse) {
    std::fputs(parse.message.c_str(), parse.outcome == Parse::Help ? stdout : stderr);
    return parse.outcome == Parse::Help ? 0 : 2;
}

std::string fileError(const std::string& file, const std::string& message) {
    return "honegumi: " + file + ": " + message + "\n";
}

std::optional<files::ProjectState> loadCommandProject(const std::string& file) {
    try {
        return files::loadProjectFile(file);
    } catch (const CommandError& e) {
        std::fputs(fileError(file, files::commandReason(e)).c_str(), stderr);
        return std::nullopt;
    }
}

}  // namespace honegumi::cli
