#include "combinations.h"

#include <charconv>
#include <cmath>

#include "numeric.h"
#include "extended.h"

namespace honegumi::mech {

CombinationList defaultCombinations() {
    const std::array<double, kCaseCount> longTerm{1, 1, 1, 1, 0, 0};
    auto with = [&](int loadCase, double f) {
        std::array<double, kCaseCount> a = longTerm;
        a[static_cast<size_t>(loadCase - 1)] = f;
        return a;
    };
    return {
        {"長期", longTerm},           {"短期 風→", with(5, 1.0)},    {"短期 風←", with(5, -1.0)},
        {"短期 地震→", with(6, 1.0)}, {"短期 地震←", with(6, -1.0)},
    };
}

CaseRole caseRole(FrameKind kind, int setting, int loadCase) {
    // Cases 1 to 4 vertical, 5 the horizontal uniform load, 6 the horizontal
    // point load, except where a kind's boxes say otherwise.
    if (loadCase == 6) return CaseRole::Earthquake;
    switch (kind) {
    case FrameKind::IrregularPortal:  // 3 to 5: 水平等分布荷重１ to ３
        if (loadCase >= 3) return CaseRole::Wind;
        break;
    case FrameKind::LeanTo:  // the mono-pitch shape (item 0): 4, 5 水平等分布荷重１, ２
        if (setting == 0 && loadCase >= 4) return CaseRole::Wind;
        if (loadCase == 5) return CaseRole::Wind;
        break;
    default:
        if (loadCase == 5) return CaseRole::Wind;
        break;
    }
    return CaseRole::Vertical;
}

CombinationList defaultCombinations(FrameKind kind, int setting) {
    std::array<double, kCaseCount> longTerm{};
    int winds = 0;
    for (int k = 1; k <= kCaseCount; ++k) {
        const CaseRole r = caseRole(kind, setting, k);
        if (r == CaseRole::Vertical) longTerm[static_cast<size_t>(k - 1)] = 1;
        if (r == CaseRole::Wind) ++winds;
    }
    CombinationList list{{"長期", longTerm}};
    int wind = 0;
    for (int k = 1; k <= kCaseCount; ++k) {
        const CaseRole r = caseRole(kind, setting, k);
        if (r == CaseRole::Vertical) continue;
        std::string name = r == CaseRole::Wind ? "短期 風" : "短期 地震";
        if (r == CaseRole::Wind && winds > 1) name += std::to_string(++wind);
        for (const double f : {1.0, -1.0}) {
            std::array<double, kCaseCount> a = longTerm;
            a[static_cast<size_t>(k - 1)] = f;
            list.push_back({name + (f > 0 ? "→" : "←"), a});
        }
    }
    return list;
}

std::string_view termName(Term t) { return t == Term::Long ? "長期" : "短期"; }

std::optional<Term> termByName(std::string_view name) {
    if (name == "長期") return Term::Long;
    if (name == "短期") return Term::Short;
    return std::nullopt;
}

Term defaultTerm(std::string_view name) { return name.rfind("長期", 0) == 0 ? Term::Long : Term::Short; }

Term termOf(const Combination& c) { return c.term ? *c.term : defaultTerm(c.name); }

// With factors {1, 1, 1, 1, 0, 1} and cases 3 and 6 not computed the result is {3, 6}, in
// ascending order. A case of factor 0 is not reported even when it was not computed.
std::vector<int> missingCases(const Combination& c, const std::array<bool, kCaseCount>& computed) {
    std::vector<int> missing;
    for (int i = 0; i < kCaseCount; ++i)
        if (c.factors[static_cast<size_t>(i)] != 0 && !computed[static_cast<size_t>(i)]) missing.push_back(i + 1);
    return missing;
}

std::string incompleteText(const std::vector<int>& missing) {
    if (missing.empty()) return {};
    std::string t = "不完全 (荷重";
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i) t += ", ";
        t += std::to_string(missing[i]);
    }
    return t + " なし)";
}

std::string formatFactor(double f) {
    if (f == 0) return "0";  // also -0
    char buf[32];
    // Without a precision to_chars picks the shortest text that reads back the same, whatever the
    // locale. That is at most 24 characters, so the buffer suffices. No terminator is written,
    // hence the end pointer.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

bool parseFactor(const std::string& text, double& out) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t end = n;
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    if (i == end) return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // digits [. digits] [e [sign] digits], with at least one digit before the exponent
    const size_t start = i;
    size_t digits = 0;
    while (i < end && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exp = 0;
        while (i < end && text[i] >= '0' && text[i] <= '9') ++i, ++exp;
        if (exp == 0) return false;
    }
    if (i != end) return false;
    double v = 0;
    const auto r = std::from_chars(text.data() + start, text.data() + end, v);
    if (r.ec != std::errc() || r.ptr != text.data() + end || !xisfinite(v)) return false;
    out = v == 0 ? 0.0 : negative ? -v : v;  // no -0 in a slot
    return true;
}

std::string factorProblem(double f) {
    if (!xisfinite(f)) return "係数が数値ではありません.";
    if (xfabs(f) > kMaxFactor) return "係数は -1000 から 1000 までです.";
    return {};
}

std::string nameProblem(const CombinationList& list, const std::string& name, int self) {
    // Blanks alone, half or full width, are no name.
    bool blank = true;
    for (size_t i = 0; i < name.size();) {
        if (name.compare(i, 3, "\u3000") == 0) {
            i += 3;
        } else if (name[i] == ' ') {
            ++i;
        } else {
            blank = false;
            break;
        }
    }
    if (blank) return "組合せの名称を入力してください.";
    if (name.find_first_of("\t\r\n") != std::string::npos) return "組合せの名称にタブや改行は使えません.";
    // Other control characters (NUL, ESC, DEL, the C1 set) would cut a
    // command's output or drive a terminal.
    int characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool c1 = c == 0xc2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) < 0xa0;
        if (c < 0x20 || c == 0x7f || c1) return "組合せの名称に制御文字は使えません.";
        if ((c & 0xc0) != 0x80) ++characters;
    }
    if (characters > kMaxNameLength)
        return "組合せの名称は " + std::to_string(kMaxNameLength) + " 文字までです (" + std::to_string(characters) +
               " 文字あります).";
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != self && list[i].name == name) return "組合せ '" + name + "' はすでにあります.";
    return {};
}

namespace {
void checkIndex(const CombinationList& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw CommandError("組合せがありません.");
}
}  // namespace

void addCombination(CombinationList& list, const Combination& c) {
    if (static_cast<int>(list.size()) >= kMaxCombinations)
        throw CommandError("組合せは " + std::to_string(kMaxCombinations) + " までです.");
    if (const std::string p = nameProblem(list, c.name); !p.empty()) throw CommandError(p);
    for (double f : c.factors)
        if (const std::string p = factorProblem(f); !p.empty()) throw CommandError(p);
    list.push_back(c);
}

void removeCombination(CombinationList& list, int index) {
    checkIndex(list, index);
    list.erase(list.begin() + index);
}

void renameCombination(CombinationList& list, int index, const std::string& name) {
    checkIndex(list, index);
    if (const std::string p = nameProblem(list, name, index); !p.empty()) throw CommandError(p);
    list[static_cast<size_t>(index)].name = name;
}

void setFactor(CombinationList& list, int index, int loadCase, double factor) {
    checkIndex(list, index);
    if (loadCase < 1 || loadCase > kCaseCount) throw CommandError("荷重の番号は 1 から 6 です.");
    if (const std::string p = factorProblem(factor); !p.empty()) throw CommandError(p);
    // The comparison also catches -0, which is stored as plain 0.
    list[static_cast<size_t>(index)].factors[static_cast<size_t>(loadCase - 1)] = factor == 0 ? 0.0 : factor;
}

void setTerm(CombinationList& list, int index, const std::string& term) {
    checkIndex(list, index);
    const std::optional<Term> t = termByName(term);
    if (!t) throw CommandError("期間は 長期 か 短期 です.");
    Combination& c = list[static_cast<size_t>(index)];
    c.term = *t == defaultTerm(c.name) ? std::nullopt : t;
}

std::string freshName(const CombinationList& list) {
    // The loop ends: a list of k combinations cannot occupy all of the first k + 1 names. Gaps are
    // reused, so with 1 and 3 taken the result is "組合せ2".
    for (int n = 1;; ++n) {
        const std::string name = "組合せ" + std::to_string(n);
        if (nameProblem(list, name).empty()) return name;
    }
}

}  // namespace honegumi::mech
