#include "project.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "file_io.h"
#include "message_text.h"

namespace honegumi::files {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (lower(s[s.size() - tail.size() + i]) != lower(tail[i])) return false;
    return true;
}

// The file name without its folder.
std::string baseName(const std::string& path) {
#ifdef _WIN32
    const size_t slash = path.find_last_of("/\\:");
#else
    const size_t slash = path.find_last_of('/');
#endif
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::array<int, 6> makeBoxOrder(FrameKind kind) {
    const KindInfo& info = kindInfo(kind);
    std::array<int, 6> cases{0, 1, 2, 3, 4, 5};
    auto number = [&](int c) { return std::atoi(info.caseCheckBoxes[static_cast<size_t>(c)] + 8); };  // after "CheckBox"
    std::sort(cases.begin(), cases.end(), [&](int a, int b) { return number(a) < number(b); });
    return cases;
}

const std::array<int, 6>& casesInBoxOrder(FrameKind kind) { return caseBoxOrder(kind); }

}  // namespace

const std::vector<RadioLine>& radioLines(FrameKind kind) {
    static const std::vector<RadioLine> settingFirst = {RadioLine::Setting, RadioLine::TickAll},
                                        tickAllFirst = {RadioLine::TickAll, RadioLine::Setting},
                                        tickAllOnly = {RadioLine::TickAll};
    switch (kind) {
        case FrameKind::Portal:
        case FrameKind::LeanTo: return settingFirst;
        case FrameKind::Gable: return tickAllFirst;
        case FrameKind::Arch:
        case FrameKind::IrregularPortal: break;
    }
    return tickAllOnly;
}

namespace {

int radioLineCount(FrameKind kind) { return static_cast<int>(radioLines(kind).size()); }

// Every radio group of the five tabs has two items; a file's index is kept
// within -1 (nothing selected) and the last item.
int clampItem(int index) { return std::clamp(index, -1, 1); }

// The lines of a file text: LF ends a line, a CR before it is dropped. A
// line past the end of the text reads as empty. Each line is found when it
// is asked for.
class Lines {
public:
    explicit Lines(const std::string& text) : text_(text) {}
    std::string next() {
        if (at_ >= text_.size()) return std::string();
        size_t end = text_.find('\n', at_);
        const size_t next = end == std::string::npos ? text_.size() : end + 1;
        if (end == std::string::npos) end = text_.size();
        std::string_view line(text_.data() + at_, end - at_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        at_ = next;
        return std::string(line);
    }

private:
    const std::string& text_;
    size_t at_ = 0;
};

// formatNumber writes the largest doubles as 1.79769313486232E308, a
// little above the largest double. Read back, that text would overflow and
// the file could not be opened again; it stands for the largest double.
constexpr long double kLargestWritten = 1.79769313486232e308L;

double readSlot(const std::string& text) {
    try {
        return parseNumber(text);
    } catch (const CommandError&) {
        long double v = 0;
        if (parseExtended(text, v) && std::fabs(v) <= kLargestWritten) return v < 0 ? -DBL_MAX : DBL_MAX;
        throw;
    }
}

// A text left in a hidden field must not replace a result: under fixed
// bases the portal's slot 29 holds Va = Vd of case 4 and the gable's slot 17
// Ma = Md of case 2.
bool hiddenOverResult(FrameKind kind, int setting, const std::string& field) {
    if (setting != 1) return false;
    return (kind == FrameKind::Portal && field == "Edit10") || (kind == FrameKind::Gable && field == "Edit30");
}

}  // namespace

const std::array<int, 6>& caseBoxOrder(FrameKind kind) {
    static const auto orders = [] {
        std::array<std::array<int, 6>, kFrameKindCount> all{};
        for (int k = 0; k < kFrameKindCount; ++k) all[static_cast<size_t>(k)] = makeBoxOrder(static_cast<FrameKind>(k));
        return all;
    }();
    return orders[static_cast<size_t>(kind)];
}

std::optional<FrameKind> kindFromFileName(const std::string& name) {
    const std::string base = baseName(name);
    for (int k = 0; k < kFrameKindCount; ++k) {
        const auto kind = static_cast<FrameKind>(k);
        const std::string ext = std::string(".") + kindInfo(kind).extension;
        if (base.size() > ext.size() && endsWithNoCase(base, ext)) return kind;
    }
    return std::nullopt;
}

namespace {
std::string quotedName(const std::string& name) {
    std::string s = "'";
    s += texts::shownText(name, texts::kQuotedNameLimit);
    return s + "'";
}
}  // namespace

std::string notAProjectFile(const std::string& name) { return quotedName(name) + " は骨組早見ＱＸのファイルではありません."; }

std::string notARegularFile(const std::string& name) { return quotedName(name) + " は通常のファイルではありません."; }

bool saveNeedsDialog(FrameKind kind, const std::string& currentName) {
    if (currentName.empty()) return true;
    // An untitled pattern such as "*.mrm" names no file.
    const std::string base = baseName(currentName);
    for (int k = 0; k < kFrameKindCount; ++k)
        if (base.size() == 5 && base[0] == '*' && endsWithNoCase(base, std::string(".") + kindInfo(static_cast<FrameKind>(k)).extension))
            return true;
    const auto named = kindFromFileName(currentName);
    return !named || *named != kind;
}

std::string withExtension(FrameKind kind, std::string name) {
    const std::string ext = std::string(".") + kindInfo(kind).extension;
    if (!(baseName(name).size() > ext.size() && endsWithNoCase(name, ext))) name += ext;
    return name;
}

std::string fileErrorText(int err) {
    if (err == EACCES || err == EPERM || err == EROFS) return texts::kAccessDenied;
    return texts::ioError(err);
}

int parseInteger(const std::string& text) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) throw CommandError(texts::notAnInteger(text));
    long long v = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') throw CommandError(texts::notAnInteger(text));
        v = v * 10 + (text[i] - '0');
        if (v > 1LL + INT_MAX) throw CommandError(texts::notAnInteger(text));
    }
    if (negative) v = -v;
    if (v > INT_MAX) throw CommandError(texts::notAnInteger(text));
    return static_cast<int>(v);
}

int projectLineCount(FrameKind kind) { return radioLineCount(kind) + 6 + kSlotCount; }

std::string writeProject(const ProjectState& state) {
    std::string out;
    auto line = [&out](const std::string& s) {
        out += s;
        out += "\r\n";
    };
    for (RadioLine r : radioLines(state.kind)) line(std::to_string(r == RadioLine::Setting ? state.setting : state.tickAll));
    for (int c : casesInBoxOrder(state.kind)) line(state.ticked[static_cast<size_t>(c)] ? "True" : "False");
    for (int i = 0; i < kSlotCount; ++i) line(formatNumber(state.sheet[i]));
    return out;
}

ProjectState readProject(FrameKind kind, const std::string& text) {
    Lines lines(text);
    ProjectState st;
    st.kind = kind;
    auto item = [&lines] { return clampItem(parseInteger(lines.next())); };
    for (RadioLine r : radioLines(kind)) (r == RadioLine::Setting ? st.setting : st.tickAll) = item();
    for (int c : casesInBoxOrder(kind)) st.ticked[static_cast<size_t>(c)] = lines.next() == "True";
    for (int i = 0; i < kSlotCount; ++i) st.sheet[i] = readSlot(lines.next());
    return st;
}

ProjectState loadProjectFile(const std::string& path) {
    const auto kind = kindFromFileName(path);
    if (!kind) throw CommandError(notAProjectFile(path));
    // The text's storage stays with the thread for its next file, unless a
    // damaged file made it large.
    thread_local std::string text;
    struct Trim {
        ~Trim() {
            if (text.capacity() > (size_t{1} << 20)) std::string().swap(text);
        }
    } trim;
    io::readHeadInto(path, projectLineCount(*kind), text);
    return readProject(*kind, text);
}

void saveProjectFile(const std::string& path, const ProjectState& state) {
    io::replaceFile(path, writeProject(state));
}

namespace {

std::vector<FieldSlot> makeFieldMap(FrameKind kind, int setting) {
    switch (kind) {
        case FrameKind::Portal:
            return {{"Edit1", 0},   {"Edit2", 1},   {"Edit3", 2},   {"Edit4", 3},   {"Edit5", 5},
                    {"Edit6", 11},  {"Edit7", 17},  {"Edit8", 18},  {"Edit9", 28},  {"Edit10", 29},
                    {"Edit11", 34}, {"Edit29", 51}, {"Edit12", 44}};
        case FrameKind::Gable:
            return {{"Edit33", 0},  {"Edit34", 1},  {"Edit35", 2},  {"Edit36", 3},  {"Edit37", 4},
                    {"Edit13", 8},  {"Edit30", 17}, {"Edit14", 14}, {"Edit15", 20}, {"Edit16", 21},
                    {"Edit17", 32}, {"Edit18", 41}, {"Edit31", 59}, {"Edit19", 58}};
        case FrameKind::Arch:
            return {{"Edit41", 0},  {"Edit42", 1},  {"Edit43", 2},  {"Edit44", 3},  {"Edit45", 4},
                    {"Edit20", 9},  {"Edit21", 14}, {"Edit22", 19}, {"Edit23", 20}, {"Edit24", 44},
                    {"Edit25", 32}, {"Edit26", 33}, {"Edit27", 37}, {"Edit32", 7}};
        case FrameKind::IrregularPortal:
            return {{"Edit28", 0},  {"Edit38", 1},  {"Edit39", 2},  {"Edit40", 3},
                    {"Edit46", 4},  {"Edit52", 10}, {"Edit53", 16}, {"Edit54", 17},
                    {"Edit55", 25}, {"Edit56", 31}, {"Edit57", 37}, {"Edit58", 43}};
        case FrameKind::LeanTo:
            // The mono-pitch rise and the flat frame's x share slot 4.
            return {{"Edit47", 0},  {"Edit48", 1},  {"Edit49", 2},  {"Edit50", 3},
                    {setting == 0 ? "Edit51" : "Edit60", 4},
                    {"Edit59", 8},  {"Edit61", 15}, {"Edit62", 21}, {"Edit63", 22},
                    {"Edit64", 29}, {"Edit65", 36}, {"Edit66", 43}, {"Edit67", 49}};
    }
    return {};
}

// The field maps, made once: each kind's under setting 0 and under any
// other setting (only the lean-to's differ).
const std::vector<FieldSlot>& fieldSlots(FrameKind kind, int setting) {
    static const auto maps = [] {
        std::array<std::array<std::vector<FieldSlot>, 2>, kFrameKindCount> all;
        for (int k = 0; k < kFrameKindCount; ++k) {
            all[static_cast<size_t>(k)][0] = makeFieldMap(static_cast<FrameKind>(k), 0);
            all[static_cast<size_t>(k)][1] = makeFieldMap(static_cast<FrameKind>(k), 1);
        }
        return all;
    }();
    return maps[static_cast<size_t>(kind)][setting == 0 ? 0 : 1];
}

}  // namespace

std::vector<FieldSlot> fieldMap(FrameKind kind, int setting) { return fieldSlots(kind, setting); }

void copyFieldsToSheet(FrameKind kind, int setting, const std::map<std::string, std::string>& fields,
                       FrameSheet& sheet) {
    for (const FieldSlot& fs : fieldSlots(kind, setting)) {
        const auto it = fields.find(fs.field);
        if (it == fields.end() || it->second.empty()) continue;
        if (hiddenOverResult(kind, setting, fs.field)) continue;
        sheet[fs.slot] = parseNumber(it->second);
    }
}

std::map<std::string, std::string> fieldTexts(FrameKind kind, int setting, const FrameSheet& sheet) {
    std::map<std::string, std::string> out;
    fieldTextsInto(kind, setting, sheet, out);
    return out;
}

void fieldTextsInto(FrameKind kind, int setting, const FrameSheet& sheet, std::map<std::string, std::string>& fields) {
    const std::vector<FieldSlot>& map = fieldSlots(kind, setting);
    // The same names as before: only the texts are written again.
    bool same = fields.size() == map.size();
    for (size_t i = 0; same && i < map.size(); ++i) same = fields.count(map[i].field) == 1;
    if (!same) {
        fields.clear();
        for (const FieldSlot& fs : map) fields[fs.field];
    }
    char buf[kFormatBufferSize];
    for (const FieldSlot& fs : map) fields.find(fs.field)->second.assign(buf, formatNumberTo(sheet[fs.slot], buf));
}

std::vector<PanelWrite> panelTexts(FrameKind kind, int setting, const FrameSheet& sheet) {
    std::vector<PanelWrite> out;
    for (const PanelSlot& ps : resultPanels(kind, setting)) out.push_back({ps.panel, formatNumber(sheet[ps.slot])});
    return out;
}

}  // namespace honegumi::files
