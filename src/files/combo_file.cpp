#include "combo_file.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "digest.h"
#include "file_io.h"
#include "message_text.h"
#include "numeric.h"

namespace honegumi::files {

namespace {

// A combination file is a few hundred bytes; anything far larger is not one.
constexpr size_t kComboFileLimit = size_t{1} << 20;

bool validUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        size_t len = c < 0x80                 ? 1
                     : c >= 0xc2 && c < 0xe0  ? 2
                     : c >= 0xe0 && c < 0xf0  ? 3
                     : c >= 0xf0 && c <= 0xf4 ? 4
                                              : 0;
        if (len == 0 || i + len > n) return false;
        for (size_t j = 1; j < len; ++j)
            if ((p[i + j] & 0xc0) != 0x80) return false;
        if (len == 3) {
            const unsigned cp = ((c & 0x0fu) << 12) | ((p[i + 1] & 0x3fu) << 6);
            if (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        }
        if (len == 4) {
            const unsigned cp = ((c & 0x07u) << 18) | ((p[i + 1] & 0x3fu) << 12);
            if (cp < 0x10000 || cp > 0x10ffff) return false;
        }
        i += len;
    }
    return true;
}

std::filesystem::path fsPath(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

bool exists(const std::string& path) {
    std::error_code ec;
    const auto st = std::filesystem::status(fsPath(path), ec);
    return st.type() != std::filesystem::file_type::not_found && st.type() != std::filesystem::file_type::none;
}

[[noreturn]] void lineError(int line, const std::string& text) {
    throw CommandError(std::to_string(line) + " 行目: " + text);
}

// A long or odd text is cut and its control characters escaped, as every
// message shows what a file holds.
std::string shown(const std::string& s) { return texts::shownText(s); }

}  // namespace

std::string comboFileName(const std::string& projectPath) { return projectPath + ".combo"; }

std::string writeCombinationText(const mech::CombinationList& list, const std::string& projectDigest) {
    // Version 1 while every term follows its name, so that such a file
    // stays as earlier versions wrote it; version 2 carries the terms.
    bool terms = false;
    for (const mech::Combination& c : list) terms = terms || c.term.has_value();
    const int version = terms ? kComboVersion : 1;
    std::string t = std::string(kComboHeader) + " " + std::to_string(version) + "\n";
    if (!projectDigest.empty()) t += kProjectDigestTag + projectDigest + "\n";
    t += terms ? "# 骨組早見ＱＸ 荷重組合せ: 名称<TAB>荷重1<TAB>荷重2<TAB>荷重3<TAB>荷重4<TAB>荷重5<TAB>荷重6 "
                 "の係数<TAB>期間\n"
               : "# 骨組早見ＱＸ 荷重組合せ: 名称<TAB>荷重1<TAB>荷重2<TAB>荷重3<TAB>荷重4<TAB>荷重5<TAB>荷重6 の係数\n";
    for (const mech::Combination& c : list) {
        t += c.name;
        for (double f : c.factors) {
            t += '\t';
            t += mech::formatFactor(f);
        }
        if (terms) {
            t += '\t';
            t += mech::termName(mech::termOf(c));
        }
        t += "\n";
    }
    return t;
}

mech::CombinationList readCombinationText(const std::string& whole) { return readCombinationFileText(whole).list; }

CombinationText readCombinationFileText(const std::string& whole) {
    if (!validUtf8(whole)) throw CommandError("UTF-8 のテキストではありません.");
    std::string text = whole;
    if (text.compare(0, 3, "\xef\xbb\xbf") == 0) text.erase(0, 3);
    CombinationText read;
    mech::CombinationList& list = read.list;
    bool header = false;
    int version = 1;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!header) {
            const std::string prefix = std::string(kComboHeader) + " ";
            if (line.compare(0, prefix.size(), prefix) != 0) lineError(lineNo, "荷重組合せのファイルではありません.");
            const std::string given = line.substr(prefix.size());
            if (given != "1" && given != std::to_string(kComboVersion))
                lineError(lineNo, "この版では読めない形式です (版 " + shown(given) + ").");
            version = given == "1" ? 1 : kComboVersion;
            header = true;
            continue;
        }
        if (line.empty() || line[0] == '#') {
            if (line.rfind(kProjectDigestTag, 0) == 0)
                read.projectDigest = line.substr(std::string(kProjectDigestTag).size());
            continue;
        }
        std::vector<std::string> fields;
        for (size_t a = 0;;) {
            const size_t tab = line.find('\t', a);
            fields.push_back(line.substr(a, tab == std::string::npos ? std::string::npos : tab - a));
            if (tab == std::string::npos) break;
            a = tab + 1;
        }
        const size_t want = 1 + mech::kCaseCount + (version >= 2 ? 1 : 0);
        if (fields.size() != want)
            lineError(lineNo, std::string(version >= 2 ? "名称と 6 つの係数と期間" : "名称と 6 つの係数") +
                                  "をタブで区切ってください (" + std::to_string(fields.size()) + " 項目あります).");
        mech::Combination c;
        c.name = fields[0];
        if (const std::string p = mech::nameProblem(list, c.name); !p.empty()) lineError(lineNo, p);
        for (int k = 0; k < mech::kCaseCount; ++k) {
            const std::string& f = fields[static_cast<size_t>(k + 1)];
            if (!mech::parseFactor(f, c.factors[static_cast<size_t>(k)]))
                lineError(lineNo, "荷重" + std::to_string(k + 1) + " の係数 '" + shown(f) + "' が数値ではありません.");
            if (const std::string p = mech::factorProblem(c.factors[static_cast<size_t>(k)]); !p.empty())
                lineError(lineNo, "荷重" + std::to_string(k + 1) + ": " + p);
        }
        if (version >= 2) {
            const std::string& term = fields.back();
            const std::optional<mech::Term> t = mech::termByName(term);
            if (!t) lineError(lineNo, "期間 '" + shown(term) + "' は 長期 か 短期 です.");
            // A term that the name gives anyway is kept as following it.
            if (*t != mech::defaultTerm(c.name)) c.term = t;
        }
        if (static_cast<int>(list.size()) >= mech::kMaxCombinations)
            lineError(lineNo, "組合せは " + std::to_string(mech::kMaxCombinations) + " までです.");
        list.push_back(c);
    }
    if (!header) throw CommandError("空のファイルです.");
    return read;
}

std::string notSavedTogether(const std::string& comboPath) {
    return "荷重組合せのファイル '" + texts::shownText(comboPath, texts::kQuotedNameLimit) +
           "' は、このプロジェクトファイルと一緒に保存されたものではありません (保存が途中で止まったか、"
           "どちらかだけが書き換えられています).\nファイルの荷重組合せをそのまま表示します. "
           "確かめてから保存してください.";
}

ComboLoad loadCombinationFile(const std::string& projectPath, FrameKind kind, int setting) {
    ComboLoad r;
    r.list = mech::defaultCombinations(kind, setting);
    const std::string path = comboFileName(projectPath);
    if (!exists(path)) return r;
    r.found = true;
    try {
        std::string text = io::readHead(path, INT_MAX);
        if (text.size() > kComboFileLimit) throw CommandError("荷重組合せのファイルとしては大きすぎます.");
        CombinationText read = readCombinationFileText(text);
        r.list = std::move(read.list);
        if (read.projectDigest) {
            // The project as it is on disk, all of it; one that cannot be
            // read now gives no judgement (Open reports it itself).
            std::optional<std::string> project;
            try {
                project = io::readHead(projectPath, INT_MAX);
            } catch (const CommandError&) {
            }
            if (project && sha256Hex(*project) != *read.projectDigest) r.mismatch = notSavedTogether(path);
        }
    } catch (const CommandError& e) {
        r.list = mech::defaultCombinations(kind, setting);
        r.error = "荷重組合せのファイル '" + path + "' を読めません.\n" + e.what() + "\n既定の荷重組合せを使います.";
    }
    return r;
}

void saveCombinationFile(const std::string& projectPath, const mech::CombinationList& list) {
    io::replaceFile(comboFileName(projectPath), writeCombinationText(list));
}

void saveProjectWithCombinations(const std::string& projectPath, const ProjectState& state,
                                 const mech::CombinationList& list) {
    const std::string project = writeProject(state);
    if (!combinationFileWanted(projectPath, list, state.kind, state.setting)) {
        io::replaceFile(projectPath, project);
        return;
    }
    io::PendingReplace pending(projectPath, project);
    io::replaceFile(comboFileName(projectPath), writeCombinationText(list, sha256Hex(project)));
    pending.commit();
}

bool combinationFileWanted(const std::string& projectPath, const mech::CombinationList& list, FrameKind kind,
                           int setting) {
    return list != mech::defaultCombinations(kind, setting) || exists(comboFileName(projectPath));
}

}  // namespace honegumi::files
