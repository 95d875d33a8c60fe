#include "design_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <climits>
#include <filesystem>
#include <system_error>

#include "file_io.h"
#include "message_text.h"
#include "numeric.h"
#include "extended.h"

namespace honegumi::files {

namespace {

using texts::shownText;

struct UserField {
    const char* name;
    double mech::SectionProperties::*field;
};
constexpr UserField kUserFields[] = {
    {"A", &mech::SectionProperties::A},   {"Ix", &mech::SectionProperties::Ix},   {"Iy", &mech::SectionProperties::Iy},
    {"ix", &mech::SectionProperties::ix}, {"iy", &mech::SectionProperties::iy},   {"Zx", &mech::SectionProperties::Zx},
    {"Zy", &mech::SectionProperties::Zy}, {"Zpx", &mech::SectionProperties::Zpx}, {"Af", &mech::SectionProperties::Af},
    {"Aw", &mech::SectionProperties::Aw}, {"i", &mech::SectionProperties::i},     {"J", &mech::SectionProperties::J},
    {"Iw", &mech::SectionProperties::Iw},
};

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

[[noreturn]] void lineError(int line, const std::string& text) {
    throw CommandError(std::to_string(line) + " 行目: " + text);
}

// A positive finite decimal number, or nullopt.
std::optional<double> positive(const std::string& text) {
    ext v = 0;
    if (!parseExtended(text, v) || !xisfinite(v) || v <= 0 || v > ext(1e12)) return std::nullopt;
    return static_cast<double>(v);
}

void writeGroup(std::string& t, const char* key, mech::Series series, const mech::GroupDesign& g) {
    t += key;
    t += '\t';
    t += mech::seriesName(series);
    if (series == mech::Series::User) {
        t += "\t" + g.material;
        for (const UserField& f : kUserFields) t += std::string("\t") + f.name + "=" + number(g.section.props.*f.field);
        t += "\tt=" + number(g.section.thickness);
    } else {
        t += "\t" + g.section.name + "\t" + g.material;
    }
    t += "\n";
}

void readGroup(const std::vector<std::string>& f, int line, mech::Series& series, mech::GroupDesign& g) {
    if (f.size() < 4) lineError(line, "断面の行には 系列・断面・鋼材 が要ります.");
    const std::optional<mech::Series> s = mech::seriesByName(f[1]);
    if (!s) lineError(line, "系列 " + shownText(f[1]) + " は扱えません.");
    if (*s == mech::Series::User) {
        if (!mech::materialByName(f[2])) lineError(line, "鋼材 " + shownText(f[2]) + " は扱えません.");
        mech::SectionProperties p;
        double thickness = 0;
        for (size_t k = 3; k < f.size(); ++k) {
            const size_t eq = f[k].find('=');
            const std::string name = f[k].substr(0, eq);
            const std::string value = eq == std::string::npos ? std::string() : f[k].substr(eq + 1);
            const double v = value == "0" ? 0.0 : positive(value).value_or(-1.0);
            bool known = false;
            for (const UserField& u : kUserFields)
                if (name == u.name) {
                    known = true;
                    if (v >= 0) p.*u.field = v;
                }
            if (name == "t") {
                known = true;
                thickness = v >= 0 ? v : 0;
            }
            if (!known || v < 0) lineError(line, "断面の値 " + shownText(f[k]) + " が読めません.");
        }
        const std::optional<mech::Section> sec = mech::userSection(p, thickness);
        if (!sec) lineError(line, "任意断面には A, Ix, Zx が要ります.");
        g.section = *sec;
        g.material = f[2];
    } else {
        if (f.size() != 4) lineError(line, "断面の行には 系列・断面・鋼材 が要ります.");
        const std::optional<mech::Section> sec = mech::sectionByName(f[2], *s);
        if (!sec || sec->series != *s) lineError(line, "断面 " + shownText(f[2]) + " は " + f[1] + " にありません.");
        if (!mech::materialByName(f[3])) lineError(line, "鋼材 " + shownText(f[3]) + " は扱えません.");
        g.section = *sec;
        g.material = f[3];
    }
    series = *s;
}

bool sameSection(const mech::Section& a, const mech::Section& b) {
    if (a.name != b.name || a.series != b.series || a.thickness != b.thickness) return false;
    for (const UserField& f : kUserFields)
        if (a.props.*f.field != b.props.*f.field) return false;
    return true;
}

bool sameLengths(const std::vector<mech::MemberLength>& a, const std::vector<mech::MemberLength>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].member != b[k].member || a[k].metres != b[k].metres) return false;
    return true;
}

}  // namespace

bool DesignFile::operator==(const DesignFile& o) const {
    const mech::DesignSettings &a = settings, &b = o.settings;
    return girderSeries == o.girderSeries && columnSeries == o.columnSeries &&
           sameSection(a.girder.section, b.girder.section) && sameSection(a.column.section, b.column.section) &&
           a.girder.material == b.girder.material && a.column.material == b.column.material &&
           sameLengths(a.lk, b.lk) && sameLengths(a.lb, b.lb) && a.method == b.method &&
           a.deflectionLimit == b.deflectionLimit && a.driftLimit == b.driftLimit;
}

DesignFile defaultDesign() {
    DesignFile d;
    d.settings.girder.section = *mech::sectionByName("H-400×200×8×13");
    d.settings.column.section = *mech::sectionByName("H-300×300×10×15");
    return d;
}

std::string designFileName(const std::string& projectPath) { return projectPath + ".design"; }

std::string writeDesignText(const DesignFile& d) {
    std::string t = std::string(kDesignHeader) + " " + std::to_string(kDesignVersion) + "\n";
    t += "# 骨組早見ＱＸ 断面検定\n";
    writeGroup(t, "girder", d.girderSeries, d.settings.girder);
    writeGroup(t, "column", d.columnSeries, d.settings.column);
    for (const mech::MemberLength& m : d.settings.lk) t += "lk\t" + m.member + "\t" + number(m.metres) + "\n";
    for (const mech::MemberLength& m : d.settings.lb) t += "lb\t" + m.member + "\t" + number(m.metres) + "\n";
    t += "method\t" + std::string(mech::fbMethodName(d.settings.method)) + "\n";
    t += "deflection\t" + number(d.settings.deflectionLimit) + "\n";
    t += "drift\t" + number(d.settings.driftLimit) + "\n";
    return t;
}

DesignFile readDesignText(const std::string& whole) {
    std::string text = whole;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    DesignFile d = defaultDesign();
    std::vector<std::string> seen;
    int line = 0;
    size_t at = 0;
    bool header = false;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string l = text.substr(at, end - at);
        at = end + 1;
        ++line;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!header) {
            if (l != std::string(kDesignHeader) + " " + std::to_string(kDesignVersion))
                lineError(line, "断面検定のファイルではないか, 読めない版です (" + shownText(l) + ").");
            header = true;
            continue;
        }
        if (l.empty() || l[0] == '#') continue;
        const std::vector<std::string> f = splitTabs(l);
        const std::string& key = f[0];
        std::string once = key;
        if ((key == "lk" || key == "lb") && f.size() > 1) once += "\t" + f[1];
        for (const std::string& s : seen)
            if (s == once) lineError(line, shownText(key) + " が二度あります.");
        seen.push_back(once);
        if (key == "girder") {
            readGroup(f, line, d.girderSeries, d.settings.girder);
        } else if (key == "column") {
            readGroup(f, line, d.columnSeries, d.settings.column);
        } else if (key == "lk" || key == "lb") {
            if (f.size() != 3 || f[1].empty()) lineError(line, key + " の行には 部材 と 長さ (m) が要ります.");
            const std::optional<double> v = positive(f[2]);
            if (!v) lineError(line, key + " の長さ " + shownText(f[2]) + " が読めません.");
            (key == "lk" ? d.settings.lk : d.settings.lb).push_back({f[1], *v});
        } else if (key == "method") {
            const std::optional<mech::FbMethod> m = f.size() == 2 ? mech::fbMethodByName(f[1]) : std::nullopt;
            if (!m) lineError(line, "fb の式は 従来式 か λb式 です.");
            d.settings.method = *m;
        } else if (key == "deflection" || key == "drift") {
            const std::optional<double> v = f.size() == 2 ? positive(f[1]) : std::nullopt;
            if (!v) lineError(line, key + " の制限値が読めません.");
            (key == "deflection" ? d.settings.deflectionLimit : d.settings.driftLimit) = *v;
        } else {
            lineError(line, "読めない行です (" + shownText(l) + ").");
        }
    }
    if (!header) lineError(1, "断面検定のファイルではありません.");
    return d;
}

namespace {

// A design file is a few hundred bytes; anything far larger is not one.
constexpr size_t kDesignFileLimit = size_t{1} << 20;

bool exists(const std::string& path) {
    std::error_code ec;
#ifdef _WIN32
    const auto st = std::filesystem::status(std::filesystem::path(std::u8string(path.begin(), path.end())), ec);
#else
    const auto st = std::filesystem::status(std::filesystem::path(path), ec);
#endif
    return st.type() != std::filesystem::file_type::not_found && st.type() != std::filesystem::file_type::none;
}

}  // namespace

DesignLoad loadDesignFile(const std::string& projectPath) {
    DesignLoad r;
    r.design = defaultDesign();
    const std::string path = designFileName(projectPath);
    if (!exists(path)) return r;
    r.found = true;
    try {
        const std::string text = io::readHead(path, INT_MAX);
        if (text.size() > kDesignFileLimit) throw CommandError("断面検定のファイルとしては大きすぎます.");
        r.design = readDesignText(text);
    } catch (const CommandError& e) {
        r.design = defaultDesign();
        r.error = "断面検定のファイル '" + shownText(path) + "' を読めません.\n" + e.what() + "\n既定の断面を使います.";
    }
    return r;
}

bool designFileWanted(const std::string& projectPath, const DesignFile& d) {
    return !(d == defaultDesign()) || exists(designFileName(projectPath));
}

void saveDesignFile(const std::string& projectPath, const DesignFile& d) {
    io::replaceFile(designFileName(projectPath), writeDesignText(d));
}

}  // namespace honegumi::files
