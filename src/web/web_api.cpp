#include "web_api.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>

#include "combo_file.h"
#include "design_file.h"
#include "engine.h"
#include "extended.h"
#include "numeric.h"
#include "project.h"
#include "project_run.h"
#include "web_codec.h"
#include "web_state.h"

namespace honegumi::web {

namespace {

// The companion files handed over since the last Open: the ones Open reads.
std::set<std::string> pendingCompanions;

FrameKind kindOf(const Json& j) {
    const int k = j.toInt(0);
    return static_cast<FrameKind>(k >= 0 && k < kFrameKindCount ? k : 0);
}

// The name of a file as the folder holds it: what follows the last slash.
std::string fileName(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The C library's streams: the C++ ones would bring their locales into the module.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::string readBytes(const std::string& path) {
    std::string out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[65536];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

std::string boolArray(const std::array<bool, 6>& a) {
    std::string j = "[";
    for (size_t i = 0; i < a.size(); ++i) {
        if (i) j += ',';
        j += (a[i] ? "true" : "false");
    }
    return j + "]";
}

std::string writesJson(const std::vector<PanelWrite>& writes) {
    std::string j = "[";
    for (size_t i = 0; i < writes.size(); ++i) {
        if (i) j += ',';
        j += "{\"panel\":" + jsonQuote(writes[i].panel) + ",\"text\":" + jsonQuote(writes[i].text) + "}";
    }
    return j + "]";
}

std::string failed(const std::string& error) { return "{\"ok\":false,\"error\":" + jsonQuote(error) + "}"; }

// The setting as the tab reports it: -1 for a kind without a setting group.
int tabSetting(FrameKind kind, int setting) { return kindInfo(kind).settingGroup ? setting : -1; }
// The setting as Save and Open's copy take it: 0 for a kind without one.
int fileSetting(FrameKind kind, int setting) { return kindInfo(kind).settingGroup ? setting : 0; }

}  // namespace

KindState& kindState(FrameKind kind) {
    // Made on first use, not with the module's globals: the default design
    // computes its sections with the engine's extended constants, which the
    // software type initialises at run time, in an order across files that
    // the language leaves open.
    static std::array<KindState, kFrameKindCount> states;
    return states[static_cast<size_t>(kind)];
}

const mech::CombinationList& combinationsOf(FrameKind kind, int setting) {
    KindState& ks = kindState(kind);
    if (!ks.ownCombos) ks.combos = mech::defaultCombinations(kind, setting < 0 ? 0 : setting);
    return ks.combos;
}

const std::string& workFolder() {
    static const std::string folder = [] {
#ifdef __EMSCRIPTEN__
        // The in-memory file system starts with every permission masked
        // (umask reads 0777 until it is set), so that the files Save creates
        // would have mode 0: unreadable, and refused on the next save. The
        // usual mask gives them 0644, as on the desktop.
        ::umask(022);
        std::string f = "/honegumi";
        ::mkdir(f.c_str(), 0700);
#else
        char pattern[] = "/tmp/honegumi-web-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        std::string f = made ? made : "/tmp";
#endif
        // The files go by their bare names, so that every text that names
        // a file names it as the page showed it.
        if (::chdir(f.c_str()) != 0) std::perror("chdir");
        return f;
    }();
    return folder;
}

std::string version() { return "0.5.0"; }

namespace {
// The engine takes its intermediates in the extended type (not the
// platform's long double, which WebAssembly has as a 128-bit type).
template <typename T>
constexpr bool engineTakes = requires(T& x) {
    parseExtended(std::string(), x);
};
}  // namespace

bool exact() {
    if (!engineTakes<ext>) return false;
    // 1 + 2^-64 is a tie at 64 bits, rounded to even: 1 in the x87 format,
    // not in a wider one; 1 + 2^-63 is exact in it.
    const ext one = 1.0;
    const bool tie = one + ext(std::ldexp(1.0, -64)) == one;
    const bool kept = !(one + ext(std::ldexp(1.0, -63)) == one);
    return tie && kept;
}

std::string calculate(const std::string& inText) {
    try {
        const Json in = parseJson(inText);
        const FrameKind kind = kindOf(in["kind"]);
        CalcInput input;
        for (const auto& [field, text] : in["fields"].object) input.fields[field] = text.toString();
        input.setting = tabSetting(kind, in["setting"].toInt(-1));
        for (size_t i = 0; i < 6 && i < in["ticked"].array.size(); ++i)
            input.ticked[i] = in["ticked"].array[i].toBool();
        KindState& ks = kindState(kind);
        std::string error;
        CalcOutput out;
        try {
            out = honegumi::calculate(kind, ks.sheet, input);
            if (out.ran) ks.lastInput = input;
            if (out.error) error = *out.error;
        } catch (const std::exception& e) {
            error = e.what();
        }
        return std::string("{\"ran\":") + (out.ran ? "true" : "false") + ",\"writes\":" + writesJson(out.writes) +
               ",\"error\":" + jsonQuote(error) + "}";
    } catch (const std::exception& e) {
        return "{\"ran\":false,\"writes\":[],\"error\":" + jsonQuote(e.what()) + "}";
    }
}

std::string newProject(int kind) {
    if (kind < 0 || kind >= kFrameKindCount) return failed("kind");
    KindState& ks = kindState(static_cast<FrameKind>(kind));
    ks.ownCombos = false;
    ks.combos.clear();
    ks.design = files::defaultDesign();
    return "{\"ok\":true}";
}

std::string openCompanion(const std::string& nameIn, const std::string& base64) {
    workFolder();
    const std::string name = fileName(nameIn);
    try {
        writeBytes(name, base64Decode(base64));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    pendingCompanions.insert(name);
    return "{\"ok\":true}";
}

std::string open(const std::string& nameIn, const std::string& base64) {
    workFolder();
    const std::string name = fileName(nameIn);
    std::string bytes;
    try {
        bytes = base64Decode(base64);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    // Companions not handed over with this file are not the project's: a
    // file of the same name opened before leaves none behind.
    for (const std::string& companion : {files::comboFileName(name), files::designFileName(name)})
        if (!pendingCompanions.count(companion)) std::remove(companion.c_str());
    pendingCompanions.clear();
    writeBytes(name, bytes);
    files::ProjectState state;
    try {
        state = files::loadProjectFile(name);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    const FrameKind kind = state.kind;
    const int s = fileSetting(kind, state.setting);
    std::vector<std::string> errors;
    const files::ComboLoad combos = files::loadCombinationFile(name, kind, state.setting);
    const files::DesignLoad design = files::loadDesignFile(name);
    KindState& ks = kindState(kind);
    ks.sheet = state.sheet;
    ks.combos = combos.list;
    ks.ownCombos = combos.found && !combos.error;
    ks.design = design.design;
    ks.name = name;
    ks.lastInput = files::projectInput(kind, s, state.sheet, state.ticked);
    if (combos.error) errors.push_back(*combos.error);
    if (combos.mismatch) errors.push_back(*combos.mismatch);
    if (design.error) errors.push_back(*design.error);

    std::string j = "{\"ok\":true,\"name\":" + jsonQuote(name) + ",\"kind\":" + std::to_string(static_cast<int>(kind)) +
                    ",\"setting\":" + std::to_string(state.setting) + ",\"tickAll\":" + std::to_string(state.tickAll) +
                    ",\"ticked\":" + boolArray(state.ticked) + ",\"fields\":{";
    bool first = true;
    for (const auto& [field, text] : files::fieldTexts(kind, s, state.sheet)) {
        j += first ? "" : ",";
        j += jsonQuote(field) + ":" + jsonQuote(text);
        first = false;
    }
    j += "},\"panels\":" + writesJson(files::panelTexts(kind, s, state.sheet)) + ",\"errors\":[";
    for (size_t i = 0; i < errors.size(); ++i) {
        if (i) j += ',';
        j += jsonQuote(errors[i]);
    }
    return j + "]}";
}

std::string save(const std::string& stateText) {
    workFolder();
    try {
        const Json in = parseJson(stateText);
        const FrameKind kind = kindOf(in["kind"]);
        KindState& ks = kindState(kind);
        const int setting = fileSetting(kind, in["setting"].toInt(0));
        std::map<std::string, std::string> fields;
        for (const auto& [field, text] : in["fields"].object) fields[field] = text.toString();
        std::string name = fileName(in["name"].toString());
        if (name.empty()) name = ks.name;
        if (name.empty()) name = std::string("無題.") + kindInfo(kind).extension;
        name = files::withExtension(kind, name);
        files::ProjectState state;
        state.kind = kind;
        state.setting = setting;
        state.tickAll = in["tickAll"].toInt(0);
        for (size_t i = 0; i < 6 && i < in["ticked"].array.size(); ++i)
            state.ticked[i] = in["ticked"].array[i].toBool();
        try {
            files::copyFieldsToSheet(kind, setting, fields, ks.sheet);
            state.sheet = ks.sheet;
            files::saveProjectWithCombinations(name, state, combinationsOf(kind, setting));
            if (files::designFileWanted(name, ks.design)) files::saveDesignFile(name, ks.design);
        } catch (const std::exception& e) {
            return failed(e.what());
        }
        ks.name = name;
        std::string j = "{\"ok\":true,\"name\":" + jsonQuote(name) + ",\"files\":[";
        bool first = true;
        for (const std::string& f : {name, files::comboFileName(name), files::designFileName(name)}) {
            if (!exists(f)) continue;
            j += first ? "" : ",";
            j += "{\"name\":" + jsonQuote(f) + ",\"base64\":" + jsonQuote(base64Encode(readBytes(f))) + "}";
            first = false;
        }
        return j + "]}";
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

}  // namespace honegumi::web

namespace {
const char* kept(std::string s) {
    static std::string last;
    last = std::move(s);
    return last.c_str();
}
std::string text(const char* s) { return s ? s : ""; }
}  // namespace

extern "C" {
const char* hq_version() { return kept(honegumi::web::version()); }
const char* hq_exact() { return honegumi::web::exact() ? "true" : "false"; }
const char* hq_forms() { return kept(honegumi::web::forms()); }
const char* hq_calculate(const char* in) { return kept(honegumi::web::calculate(text(in))); }
const char* hq_open(const char* name, const char* base64) {
    return kept(honegumi::web::open(text(name), text(base64)));
}
const char* hq_open_companion(const char* name, const char* base64) {
    return kept(honegumi::web::openCompanion(text(name), text(base64)));
}
const char* hq_new(int kind) { return kept(honegumi::web::newProject(kind)); }
const char* hq_save(const char* state) { return kept(honegumi::web::save(text(state))); }
}
