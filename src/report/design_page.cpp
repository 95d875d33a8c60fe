#include "design_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "allowable.h"
#include "extended.h"
#include "text_grid.h"

namespace honegumi::report {

namespace {

std::string f(const char* fmt, ext v) {
    if (v == 0) v = 0;  // no "-0.000"
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, static_cast<double>(v));
    return buf;
}

// A value to about four significant figures, as the tables print them.
std::string sig(ext v) {
    const ext a = xfabs(v);
    if (a >= 1000) return f("%.0f", v);
    if (a >= 100) return f("%.1f", v);
    if (a >= 10) return f("%.2f", v);
    return f("%.3f", v);
}

// A dimension in millimetres as the tables print it: "8", "5.5".
std::string mm(double v) { return f("%g", v); }

// The columns a text takes in the text output and on a fixed-pitch screen:
// two for the wide (Japanese) characters, one for the rest.
size_t columns(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Three-byte sequences from U+3000 on (kana, kanji, full-width forms)
        // are wide; the arrows and symbols below U+3000 are not.
        n += len == 3 && c >= 0xE3 ? 2 : 1;
        i += len;
    }
    return n;
}

std::string padded(const std::string& s, size_t width) {
    const size_t n = columns(s);
    return n >= width ? s + " " : s + std::string(width - n, ' ');
}

// "1/950" for a ratio δ/l, "0" when nothing moves.
std::string oneOver(ext ratio) {
    if (!(ratio > 0)) return "0";
    return "1/" + f("%.0f", 1 / ratio);
}

std::string okText(bool ok) { return ok ? "  OK" : "  NG"; }

std::string term(mech::Term t) { return std::string(mech::termName(t)); }

bool inTension(const mech::MemberResult& r) {
    return r.check.find("引張") != std::string::npos || (r.check.find("圧縮") == std::string::npos && r.N > 0);
}

// The table of combinations: each cell's columns in the text (a wide
// character takes two) and millimetres on the page.
constexpr size_t kCells[] = {14, 6, 7, 10};
constexpr int kCellMm[] = {36, 14, 15, 22};

struct Lines {
    std::vector<DesignLine> out;
    bool gap = false;
    void add(const std::string& text, int indent = 0) {
        out.push_back({text, indent, gap});
        gap = false;
    }
    void row(std::vector<std::string> cells, int indent) {
        std::string text;
        for (size_t c = 0; c < cells.size(); ++c) text += c + 1 < cells.size() ? padded(cells[c], kCells[c]) : cells[c];
        out.push_back({text, indent, gap, std::move(cells)});
        gap = false;
    }
    void blank() { gap = !out.empty(); }
};

void groupLines(Lines& l, const char* group, mech::Series series, const mech::GroupDesign& g,
                const mech::MemberCheck* m) {
    const mech::Section& s = g.section;
    std::string head = std::string(group) + "　" + (series == mech::Series::User ? std::string("任意断面") : s.name) +
                       "（" + std::string(mech::seriesName(series)) + ", " + g.material + "）";
    if (m) head += "　F = " + f("%.0f", m->F) + " N/mm²";
    l.add(head);
    if (s.shape == mech::Shape::H)
        l.add("H = " + mm(s.dims.H) + "  B = " + mm(s.dims.B) + "  t1 = " + mm(s.dims.t1) + "  t2 = " + mm(s.dims.t2) +
                  "  r = " + mm(s.dims.r) + " mm",
              1);
    else if (s.shape == mech::Shape::Box)
        l.add("D = " + mm(s.dims.H) + "  t = " + mm(s.dims.t1) + "  R = " + mm(s.dims.r) + " mm", 1);
    const mech::SectionProperties& p = s.props;
    l.add("A = " + sig(p.A) + " cm²  w = " + sig(p.w) + " kg/m  Ix = " + sig(p.Ix) + " cm⁴  Iy = " + sig(p.Iy) +
              " cm⁴  ix = " + sig(p.ix) + " cm  iy = " + sig(p.iy) + " cm",
          1);
    l.add("Zx = " + sig(p.Zx) + " cm³  Zy = " + sig(p.Zy) + " cm³  Zpx = " + sig(p.Zpx) + " cm³  Af = " + sig(p.Af) +
              " cm²  Aw = " + sig(p.Aw) + " cm²",
          1);
    l.add("i = " + sig(p.i) + " cm  J = " + sig(p.J) + " cm⁴  Iw = " + sig(p.Iw) + " cm⁶", 1);
    if (m && m->F > 0) {
        const ext F = m->F;
        l.add("ft = F/1.5 = " + f("%.1f", mech::tensionAllowable(F)) +
                  "  fs = F/(1.5√3) = " + f("%.1f", mech::shearAllowable(F)) +
                  "  Λ = √(π²E/(0.6F)) = " + f("%.2f", mech::limitSlenderness(F)) + "（長期, N/mm²）",
              1);
    }
}

void compressionLines(Lines& l, const mech::MemberCheck& m) {
    const mech::SectionProperties& p = m.section.props;
    const ext iMin = std::min(p.ix > 0 ? p.ix : p.iy, p.iy > 0 ? p.iy : p.ix);
    const char* axis = p.iy > 0 && p.iy <= p.ix ? "iy" : "ix";
    l.add("λ = lk/i = " + f("%.1f", m.lk * 100) + " cm / " + sig(iMin) + " cm = " + f("%.2f", m.lambda) +
              "（i = " + axis + "）  λ/Λ = " + f("%.3f", m.lambda / m.Lambda),
          1);
    const mech::CompressionAllowable c = mech::compressionAllowable(m.F, m.lambda);
    if (m.lambda <= c.Lambda)
        l.add("ν = 3/2 + (2/3)(λ/Λ)² = " + f("%.3f", c.nu) + "  fc = (1 − 0.4(λ/Λ)²)F/ν = " + f("%.1f", c.fc) +
                  " N/mm²（長期）",
              1);
    else
        l.add("λ > Λ: fc = 0.277F/(λ/Λ)² = " + f("%.1f", c.fc) + " N/mm²（長期）", 1);
}

void bendingLines(Lines& l, const mech::MemberCheck& m, const mech::MemberResult& r, mech::FbMethod method) {
    const std::string scaled = r.term == mech::Term::Short ? "  ×1.5 → " + f("%.1f", r.fb) + " N/mm²（短期）" : "";
    if (m.section.shape != mech::Shape::H) {
        l.add("fb = ft = " + f("%.1f", r.fb) + " N/mm²（" + term(r.term) + "; H 形鋼でない断面は横座屈を考えない）", 2);
        return;
    }
    l.add("横補剛区間 " + f("%.3f", r.segment) + " m:  M1 = " + f("%.2f", r.m1) + " kNm  M2 = " + f("%.2f", r.m2) +
              " kNm",
          2);
    mech::SegmentMoments sm;
    sm.a = r.m1;
    sm.b = r.m2;
    sm.insideExceeds = r.insideExceeds;
    const mech::BendingAllowable b = mech::bendingAllowable(method, m.section, m.F, r.segment * 1000, sm);
    const ext F = m.F, ft = mech::tensionAllowable(F);
    if (method == mech::FbMethod::Traditional) {
        if (r.insideExceeds || r.m1 == 0)
            l.add("C = 1（区間内の曲げモーメントが M1 を超える）", 2);
        else
            l.add("M2/M1 = " + f("%.3f", b.ratio) +
                      "（単曲率を正）  C = min(1.75 − 1.05(M2/M1) + 0.3(M2/M1)², 2.3) = " + f("%.3f", b.C),
                  2);
        const mech::SectionProperties& p = m.section.props;
        const ext lb = r.segment * 1000, i = p.i * 10, af = p.Af * 100;
        const ext first = (1 - HQ_X(0.4) * (lb / i) * (lb / i) / (b.C * m.Lambda * m.Lambda)) * ft;
        const ext second = HQ_X(89000.0) / (lb * m.section.dims.H / af);
        l.add("(1 − 0.4(lb/i)²/(CΛ²))ft = " + f("%.1f", first) + "  89000/(lb·h/Af) = " + f("%.1f", second) +
                  "  ft = " + f("%.1f", ft),
              2);
        l.add("fb = min(ft, max(両式)) = " + f("%.1f", b.fb) + " N/mm²（長期, 従来式）" + scaled, 2);
    } else {
        if (r.insideExceeds || r.m1 == 0)
            l.add("C = 1, pλb = 0.3（区間内の曲げモーメントが M1 を超える）", 2);
        else
            l.add("M2/M1 = " + f("%.3f", b.ratio) +
                      "（複曲率を正）  C = min(1.75 + 1.05(M2/M1) + 0.3(M2/M1)², 2.3) = " + f("%.3f", b.C) +
                      "  pλb = 0.6 + 0.3(M2/M1) = " + f("%.3f", b.pLambdaB),
                  2);
        l.add("My = F·Zx = " + f("%.2f", b.My / HQ_X(1e6)) +
                  " kNm  Me = C√(π⁴EIy·EIw/lb⁴ + π²EIy·GJ/lb²) = " + f("%.2f", b.Me / HQ_X(1e6)) + " kNm",
              2);
        l.add("λb = √(My/Me) = " + f("%.3f", b.lambdaB) + "  eλb = 1/√0.6 = " + f("%.3f", b.eLambdaB) +
                  "  ν = 3/2 + (2/3)(λb/eλb)² = " + f("%.3f", b.nu),
              2);
        std::string formula;
        if (b.lambdaB <= b.pLambdaB)
            formula = "λb ≤ pλb: fb = F/ν";
        else if (b.lambdaB <= b.eLambdaB)
            formula = "pλb < λb ≤ eλb: fb = (1 − 0.4(λb − pλb)/(eλb − pλb))F/ν";
        else
            formula = "λb > eλb: fb = F/(2.17λb²)";
        l.add(formula + " = " + f("%.1f", b.fb) + " N/mm²（長期, λb式）" + scaled, 2);
    }
}

void governingLines(Lines& l, const mech::MemberCheck& m, const mech::MemberResult& r, mech::FbMethod method) {
    l.add("支配的な組合せ " + r.combination + "（" + term(r.term) + "）  (x, y) = (" + f("%.3f", r.x) + ", " +
              f("%.3f", r.y) + ") m",
          1);
    l.add("N = " + f("%.2f", r.N) + " kN（引張を正）  M = " + f("%.2f", r.M) + " kNm  Q = " + f("%.2f", r.Q) + " kN",
          2);
    l.add("fc = " + f("%.1f", r.fc) + "  ft = " + f("%.1f", r.ft) + "  fs = " + f("%.1f", r.fs) + " N/mm²（" +
              term(r.term) + "）",
          2);
    bendingLines(l, m, r, method);
    const bool tension = inTension(r);
    const char* sa = tension ? "σt" : "σc";
    l.add(std::string(sa) + " = |N|/A = " + f("%.2f", r.sigmaAxial) + "  σb = |M|/Zx = " + f("%.2f", r.sigmaB) +
              "  τ = |Q|/" + (m.section.shape == mech::Shape::Box ? "(A/2)" : "Aw") + " = " + f("%.2f", r.tau) +
              " N/mm²",
          2);
    const ext fb = r.fb > 0 ? r.fb : 1, fc = r.fc > 0 ? r.fc : 1, ft = r.ft > 0 ? r.ft : 1, fs = r.fs > 0 ? r.fs : 1;
    if (tension)
        l.add("(σt + σb)/ft = " + f("%.3f", (r.sigmaAxial + r.sigmaB) / ft) +
                  "  (σb − σt)/fb = " + f("%.3f", (r.sigmaB - r.sigmaAxial) / fb) + "  τ/fs = " + f("%.3f", r.tau / fs),
              2);
    else
        l.add("σc/fc + σb/fb = " + f("%.3f", r.sigmaAxial / fc + r.sigmaB / fb) +
                  "  (σb − σc)/ft = " + f("%.3f", (r.sigmaB - r.sigmaAxial) / ft) + "  τ/fs = " + f("%.3f", r.tau / fs),
              2);
    l.add("検定比 " + ratioText(r.ratio) + "（" + r.check + "）" + (r.ratio > 1 ? "" : "  OK"), 2);
}

}  // namespace

std::string ratioText(ext ratio) { return f("%.3f", ratio) + (ratio > 1 ? " NG" : ""); }

std::vector<std::string> widthThicknessLines(const mech::MemberCheck& m) {
    std::vector<std::string> out;
    const bool box = m.section.shape == mech::Shape::Box;
    const mech::PlateRatio& fl = m.widthThickness.flange;
    const mech::PlateRatio& web = m.widthThickness.web;
    const std::string factor = m.member.group == mech::MemberGroup::Girder && !box ? "2.4" : "1.6";
    if (fl.present)
        out.push_back("幅厚比 " + m.member.name + " フランジ B/2t2 = " + f("%.2f", fl.value) +
                      (fl.ok() ? " ≤ " : " > ") + "0.53√(E/F) = " + f("%.2f", fl.limit) + okText(fl.ok()));
    if (web.present)
        out.push_back("幅厚比 " + m.member.name + (box ? " 板 D/t = " : " ウェブ (H − 2t2)/t1 = ") +
                      f("%.2f", web.value) + (web.ok() ? " ≤ " : " > ") + factor + "√(E/F) = " + f("%.2f", web.limit) +
                      okText(web.ok()));
    return out;
}

std::string deflectionLine(const mech::DeflectionCheck& c) {
    return "たわみ " + c.combination + ": 部材 " + c.member + " 中央 δ = " + f("%.3f", c.delta) +
           " mm  δ/l = " + oneOver(c.ratio) + (c.ok ? " ≤ " : " > ") + oneOver(c.limit) + okText(c.ok);
}

std::string driftLine(const mech::DriftCheck& c) {
    return "層間変形角 " + c.combination + ": " + std::string(1, c.node) + " δ = " + f("%.3f", c.delta) +
           " mm  δ/h = " + oneOver(c.ratio) + (c.ok ? " ≤ " : " > ") + oneOver(c.limit) + okText(c.ok);
}

std::string verdictLine(const mech::MemberDesign& d) { return d.pass ? "断面検定 OK" : "断面検定で NG があります"; }

std::vector<DesignLine> designLines(const std::string& caption, const files::DesignFile& d, const files::DesignRun& run,
                                    ext young) {
    Lines l;
    const mech::MemberDesign& md = run.design;
    l.add("断面検定　" + caption);
    l.add("fb の式: " + std::string(mech::fbMethodName(d.settings.method)) + "　許容応力度: E = " +
          f("%.0f", mech::kSteelE) + ", G = " + f("%.0f", mech::kSteelG) + " N/mm², 短期は長期の 1.5 倍");
    l.add("たわみ・層間変形角: E = " + f("%.0f", young) + " N/mm²　制限 スパン/" + f("%g", d.settings.deflectionLimit) +
          ", 1/" + f("%g", d.settings.driftLimit));
    if (run.provisional) l.add(std::string("※ ") + files::kProvisionalText + "（仮の検定）");
    if (run.error) l.add("計算できません: " + *run.error);

    l.blank();
    l.add("断面と許容応力度");
    auto firstOf = [&](mech::MemberGroup g) -> const mech::MemberCheck* {
        for (const mech::MemberCheck& m : md.members)
            if (m.member.group == g) return &m;
        return nullptr;
    };
    groupLines(l, "梁", d.girderSeries, d.settings.girder, firstOf(mech::MemberGroup::Girder));
    groupLines(l, "柱", d.columnSeries, d.settings.column, firstOf(mech::MemberGroup::Column));

    for (const mech::MemberCheck& m : md.members) {
        l.blank();
        l.add("部材 " + m.member.name + "（" + std::string(mech::groupName(m.member.group)) + ", " +
              (m.section.series == mech::Series::User ? std::string("任意断面") : m.section.name) + ", " + m.material +
              "）　l = " + f("%.3f", m.member.length) + " m　lk = " + f("%.3f", m.lk) + " m　lb = " + f("%.3f", m.lb) +
              " m");
        if (!(m.F > 0)) continue;
        compressionLines(l, m);
        if (m.results.empty()) {
            l.add("（完全な荷重組合せがありません）", 1);
        } else {
            const mech::MemberResult* worst = &m.results.front();
            for (const mech::MemberResult& r : m.results) {
                l.row({r.combination, term(r.term), "検定比", ratioText(r.ratio), r.check}, 1);
                if (r.ratio > worst->ratio) worst = &r;
            }
            governingLines(l, m, *worst, d.settings.method);
        }
        for (const std::string& w : widthThicknessLines(m)) l.add(w, 1);
    }

    l.blank();
    l.add("たわみと層間変形角（たわみは 長期, 層間変形角は 短期 の組合せ）");
    for (const mech::DeflectionCheck& c : md.deflection) l.add(deflectionLine(c), 1);
    for (const mech::DriftCheck& c : md.drift) l.add(driftLine(c), 1);
    if (md.deflection.empty() && md.drift.empty()) l.add("（該当する組合せがありません）", 1);
    if (md.error) l.add("エラー: " + *md.error);
    l.blank();
    if (md.members.empty())
        l.add("部材がないため断面検定できません（骨組を計算できません）");
    else
        l.add(verdictLine(md) + (run.provisional ? "（仮の検定: " + std::string(files::kProvisionalText) + "）" : ""));
    return l.out;
}

namespace {

constexpr int kLeft = 20;  // mm
constexpr int kTop = 20;
constexpr int kBottom = 277;  // no row starts below this
constexpr int kRowPitch = 5;
constexpr double kMmPerLine = 25.4 / kGridLinesPerInch;  // the plain-text grid's lines
constexpr int kIndent = 5;                               // mm per step: two columns of the text grid (10 per inch)

}  // namespace

std::vector<PlacedPage> designPages(const std::string& caption, const files::DesignFile& d, const files::DesignRun& run,
                                    ext young, bool forTextGrid) {
    std::vector<PlacedPage> pages{PlacedPage{}};
    // On the text grid every row takes a grid line of its own: the rows are
    // placed on the lines (whole millimetres nearest to them), not at a pitch
    // that drifts from them.
    const int firstLine = gridLine(kTop);
    int top = kTop, row = 0, item = 0;
    auto next = [&](int rows) {
        row += rows;
        top = forTextGrid ? static_cast<int>(xlround((firstLine + row) * kMmPerLine)) : kTop + kRowPitch * row;
        if (top > kBottom) {
            pages.emplace_back();
            row = 0;
            top = kTop;
        }
    };
    for (const DesignLine& line : designLines(caption, d, run, young)) {
        // An empty row between sections, but none at a page's top.
        if (line.gapBefore && row != 0) next(1);
        auto place = [&](const std::string& text, int left, int width) {
            PlacedLine p;
            p.param = "design" + std::to_string(++item);
            p.text = text;
            p.left = left;
            p.top = top;
            p.width = width;
            pages.back().push_back(std::move(p));
        };
        const int left = kLeft + kIndent * line.indent;
        if (line.cells.empty() || forTextGrid) {
            place(line.text, left, 190 - left);
        } else {
            int x = left;
            for (size_t c = 0; c < line.cells.size(); ++c) {
                const int w = c < std::size(kCellMm) ? kCellMm[c] : 190 - x;
                place(line.cells[c], x, w - 1);
                x += w;
            }
        }
        next(1);
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

}  // namespace honegumi::report
