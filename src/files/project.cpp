#include "project.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "arch_slots.h"
#include "file_io.h"
#include "gable_slots.h"
#include "irregular_slots.h"
#include "leanto_slots.h"
#include "message_text.h"
#include "portal_slots.h"
#include "extended.h"

namespace honegumi::files {

namespace {

// Changes ASCII letters only and ignores the locale, so the bytes of a multi-byte character in a
// file name pass through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    // Without this test the subtraction below would wrap around for a short s and index far
    // outside it.
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (lower(s[s.size() - tail.size() + i]) != lower(tail[i])) return false;
    return true;
}

// The file name without its folder.
std::string baseName(const std::string& path) {
#ifdef _WIN32
    // The colon counts as a separator too, so "C:frame.mrm" gives "frame.mrm".
    const size_t slash = path.find_last_of("/\\:");
#else
    const size_t slash = path.find_last_of('/');
#endif
    // A path that ends in a separator gives an empty name, which the callers' size tests then
    // refuse.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::array<int, 6> makeBoxOrder(FrameKind kind) {
    const KindInfo& info = kindInfo(kind);
    std::array<int, 6> cases{0, 1, 2, 3, 4, 5};
    auto number = [&](int c) {
        return std::atoi(info.caseCheckBoxes[static_cast<size_t>(c)] + 8);
    };  // after "CheckBox"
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
    case FrameKind::LeanTo:
        return settingFirst;
    case FrameKind::Gable:
        return tickAllFirst;
    case FrameKind::Arch:
    case FrameKind::IrregularPortal:
        break;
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
    // Keeps a reference, not a copy: the text must outlive this object and stay unchanged while
    // lines are taken.
    explicit Lines(const std::string& text) : text_(text) {}
    std::string next() {
        // In a text cut short, a missing radio line therefore fails in parseInteger, while a
        // missing check-box line just reads as not ticked.
        if (at_ >= text_.size()) return std::string();
        // With "1\r\n0" the first call finds the LF at 2, drops the CR, returns "1" and moves to
        // 3; the second finds no LF, returns "0" and moves to the end.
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
HQ_XCONST ext kLargestWritten = HQ_X(1.79769313486232e308);

double readSlot(const std::string& text) {
    try {
        return parseNumber(text);
    } catch (const CommandError&) {
        ext v = 0;
        if (parseExtended(text, v) && xfabs(v) <= kLargestWritten) return v < 0 ? -DBL_MAX : DBL_MAX;
        throw;
    }
}

// A text left in a hidden field must not replace a result: under fixed
// bases the portal's slot of a (S29) holds Va = Vd of case 4 and the gable's
// slot of x (S17) Ma = Md of case 2.
bool hiddenOverResult(FrameKind kind, int setting, const std::string& field) {
    // Setting 1 is the fixed-base item. Under any other setting both fields are ordinary input and
    // are copied.
    if (setting != 1) return false;
    return (kind == FrameKind::Portal && field == "Edit10") || (kind == FrameKind::Gable && field == "Edit30");
}

}  // namespace

const std::array<int, 6>& caseBoxOrder(FrameKind kind) {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. The language makes this first initialisation happen once even when threads call
    // together.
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
        // The strict size test wants at least one character before the extension: ".mrm" alone
        // names no kind, even behind a folder.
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

std::string notAProjectFile(const std::string& name) {
    return quotedName(name) + " は骨組早見ＱＸのファイルではありません.";
}

std::string notARegularFile(const std::string& name) { return quotedName(name) + " は通常のファイルではありません."; }

bool saveNeedsDialog(FrameKind kind, const std::string& currentName) {
    if (currentName.empty()) return true;
    // An untitled pattern such as "*.mrm" names no file.
    const std::string base = baseName(currentName);
    for (int k = 0; k < kFrameKindCount; ++k)
        if (base.size() == 5 && base[0] == '*' &&
            endsWithNoCase(base, std::string(".") + kindInfo(static_cast<FrameKind>(k)).extension))
            return true;
    const auto named = kindFromFileName(currentName);
    return !named || *named != kind;
}

std::string withExtension(FrameKind kind, std::string name) {
    const std::string ext = std::string(".") + kindInfo(kind).extension;
    // The extension of another kind is not replaced: the new one goes behind it, and as the last
    // one it decides the kind on loading. "frame.MRM" stays as typed for the portal.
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
    // Catches an empty text, blanks alone and a sign with no digit after it.
    if (i == n) throw CommandError(texts::notAnInteger(text));
    long long v = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') throw CommandError(texts::notAnInteger(text));
        v = v * 10 + (text[i] - '0');
        // Allows one more than INT_MAX because the sign is applied later: "-2147483648" must pass.
        // Testing after each digit also keeps v from overflowing on a long run of digits.
        if (v > 1LL + INT_MAX) throw CommandError(texts::notAnInteger(text));
    }
    if (negative) v = -v;
    // Refuses the one value let through above when it has no minus: "2147483648" ends here.
    if (v > INT_MAX) throw CommandError(texts::notAnInteger(text));
    return static_cast<int>(v);
}

// Must equal the lines that writeProject writes and readProject takes, because loadProjectFile
// asks for just this many. For the portal that is 2 + 6 + kSlotCount, for the arch 1 + 6 +
// kSlotCount.
int projectLineCount(FrameKind kind) { return radioLineCount(kind) + 6 + kSlotCount; }

std::string writeProject(const ProjectState& state) {
    std::string out;
    auto line = [&out](const std::string& s) {
        out += s;
        out += "\r\n";
    };
    for (RadioLine r : radioLines(state.kind))
        line(std::to_string(r == RadioLine::Setting ? state.setting : state.tickAll));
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
    // A destructor does the trimming so that it also happens when reading or parsing throws.
    // Swapping with a new string gives the memory back, which clear() need not do; the limit is 1
    // MiB. The returned state is unaffected, as Lines hands out copies.
    struct Trim {
        ~Trim() {
            if (text.capacity() > (size_t{1} << 20)) std::string().swap(text);
        }
    } trim;
    io::readHeadInto(path, projectLineCount(*kind), text);
    return readProject(*kind, text);
}

void saveProjectFile(const std::string& path, const ProjectState& state) { io::replaceFile(path, writeProject(state)); }

namespace {

std::vector<FieldSlot> makeFieldMap(FrameKind kind, int setting) {
    namespace po = portal_slots;
    namespace ga = gable_slots;
    namespace ar = arch_slots;
    namespace ir = irregular_slots;
    namespace le = leanto_slots;
    switch (kind) {
    case FrameKind::Portal:
        return {
            {"Edit1", po::H},   {"Edit2", po::L},    {"Edit3", po::IG}, {"Edit4", po::IC}, {"Edit5", po::W1},
            {"Edit6", po::P2},  {"Edit7", po::P3},   {"Edit8", po::A3}, {"Edit9", po::P4}, {"Edit10", po::pinBases::A4},
            {"Edit11", po::W5}, {"Edit29", po::W5R}, {"Edit12", po::P6}};
    case FrameKind::Gable:
        return {{"Edit33", ga::H},   {"Edit34", ga::L},  {"Edit35", ga::IG},           {"Edit36", ga::IC},
                {"Edit37", ga::F},   {"Edit13", ga::W1}, {"Edit30", ga::pinBases::X1}, {"Edit14", ga::P2},
                {"Edit15", ga::P3},  {"Edit16", ga::A3}, {"Edit17", ga::S32},          {"Edit18", ga::W5},
                {"Edit31", ga::W5R}, {"Edit19", ga::P6}};
    case FrameKind::Arch:
        return {{"Edit41", ar::H},  {"Edit42", ar::L},   {"Edit43", ar::IG}, {"Edit44", ar::IC}, {"Edit45", ar::F},
                {"Edit20", ar::W1}, {"Edit21", ar::P2},  {"Edit22", ar::P3}, {"Edit23", ar::A3}, {"Edit24", ar::P4},
                {"Edit25", ar::W5}, {"Edit26", ar::W5R}, {"Edit27", ar::P6}, {"Edit32", ar::X}};
    case FrameKind::IrregularPortal:
        return {{"Edit28", ir::H},  {"Edit38", ir::L},  {"Edit39", ir::IG}, {"Edit40", ir::IC},
                {"Edit46", ir::F},  {"Edit52", ir::W1}, {"Edit53", ir::P2}, {"Edit54", ir::A2},
                {"Edit55", ir::W3}, {"Edit56", ir::W4}, {"Edit57", ir::W5}, {"Edit58", ir::P6}};
    case FrameKind::LeanTo:
        // The mono-pitch rise and the flat frame's x share one slot.
        return {{"Edit47", le::H},
                {"Edit48", le::L},
                {"Edit49", le::IG},
                {"Edit50", le::IC},
                setting == 0 ? FieldSlot{"Edit51", le::F} : FieldSlot{"Edit60", le::X},
                {"Edit59", le::W1},
                {"Edit61", le::P2},
                {"Edit62", le::P3},
                {"Edit63", le::A3},
                {"Edit64", le::LOAD4},
                {"Edit65", le::W5},
                {"Edit66", le::P6},
                {"Edit67", le::A6}};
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
    // A setting of -1, nothing selected, takes the second map, which for the lean-to means Edit60.
    return maps[static_cast<size_t>(kind)][setting == 0 ? 0 : 1];
}

}  // namespace

std::vector<FieldSlot> fieldMap(FrameKind kind, int setting) { return fieldSlots(kind, setting); }

void copyFieldsToSheet(FrameKind kind, int setting, const std::map<std::string, std::string>& fields,
                       FrameSheet& sheet) {
    for (const FieldSlot& fs : fieldSlots(kind, setting)) {
        const auto it = fields.find(fs.field);
        // A missing or empty field leaves its slot at the old value; it does not set it to zero.
        if (it == fields.end() || it->second.empty()) continue;
        // Tested before parsing, so bad text in a hidden field can't stop the copy either.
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
    // Equal sizes and every mapped name present mean the two sets of names are the same, since
    // neither side has duplicates.
    for (size_t i = 0; same && i < map.size(); ++i) same = fields.count(map[i].field) == 1;
    if (!same) {
        fields.clear();
        for (const FieldSlot& fs : map) fields[fs.field];
    }
    char buf[kFormatBufferSize];
    // Every name exists by now, so find() can't miss. Assigning into the existing string lets it
    // reuse its storage.
    for (const FieldSlot& fs : map) fields.find(fs.field)->second.assign(buf, formatNumberTo(sheet[fs.slot], buf));
}

std::vector<PanelWrite> panelTexts(FrameKind kind, int setting, const FrameSheet& sheet) {
    std::vector<PanelWrite> out;
    for (const PanelSlot& ps : resultPanels(kind, setting)) out.push_back({ps.panel, formatNumber(sheet[ps.slot])});
    return out;
}

}  // namespace honegumi::files
