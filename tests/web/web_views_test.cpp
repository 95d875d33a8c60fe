// The browser module's views and report pages against the desktop program
// on the sample files: the stress diagrams byte for byte as `honegumi
// diagram -o x.svg` writes them, the check, combination and design texts as
// the commands print them, and every text of the report's pages where the
// desktop's PDF has it (read back with poppler's pdftotext).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "combo_file.h"
#include "project.h"
#include "text_metrics.h"
#include "web_api.h"
#include "web_codec.h"
#include "web_view_calls.h"
#include "web_views.h"

namespace honegumi::web {
namespace {

using testing::quote;
using testing::slurp;

const std::vector<std::string> kExamples = {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"};

std::string examplePath(const std::string& name) { return std::string(HONEGUMI_EXAMPLES) + "/" + name; }

ViewProject exampleProject(const std::string& name) { return projectOf(files::loadProjectFile(examplePath(name))); }

class WebViews : public testing::Cli {};

TEST_F(WebViews, stressDiagramsAreTheDiagramCommandsBytes) {
    const std::pair<report::Quantity, const char*> quantities[] = {
        {report::Quantity::Moment, "M"}, {report::Quantity::Shear, "Q"}, {report::Quantity::Axial, "N"}};
    for (const std::string& name : kExamples) {
        const ViewProject project = exampleProject(name);
        for (const auto& [q, letter] : quantities)
            for (int onlyCase : {0, 1, 4}) {
                SCOPED_TRACE(name + " " + letter + " case " + std::to_string(onlyCase));
                const std::string out = (dir_ / "d.svg").string();
                std::string args = "diagram " + example(name) + " --quantity " + letter + " -o " + quote(out);
                if (onlyCase) args += " --case " + std::to_string(onlyCase);
                run(args);
                const std::string desktop = slurp(out);
                ASSERT_FALSE(desktop.empty());
                EXPECT_EQ(viewSvg(project, "forces", q, onlyCase), desktop);
            }
    }
}

TEST_F(WebViews, textsAreTheCommandsOutput) {
    for (const std::string& name : kExamples)
        for (const char* what : {"check", "combos", "design"}) {
            SCOPED_TRACE(name + " " + what);
            const testing::Result r = run(std::string(what) + " " + example(name));
            ASSERT_FALSE(r.out.empty());
            EXPECT_EQ(viewText(exampleProject(name), what), r.out);
        }
}

TEST_F(WebViews, companionFilesAreTheOnesBesideTheProject) {
    // A combination file of its own and a design file with another girder:
    // the texts are what the commands print for the project with them beside it.
    const std::string project = (dir_ / "p.mrm").string();
    std::filesystem::copy_file(examplePath("portal.mrm"), project);
    const std::string combo =
        "honegumi-combinations 2\n長期\t1\t0\t0\t0\t0\t0\t長期\n短期X\t1\t0\t0\t0.5\t0\t0\t短期\n";
    const mech::CombinationList list = files::readCombinationText(combo);
    ASSERT_EQ(list.size(), 2u);
    std::ofstream(files::comboFileName(project), std::ios::binary) << combo;
    files::DesignFile d = files::defaultDesign();
    d.settings.method = mech::FbMethod::LambdaB;
    const std::string design = files::writeDesignText(d);
    std::ofstream(files::designFileName(project), std::ios::binary) << design;
    const ViewProject p = projectOf(files::loadProjectFile(project), combo, design);
    for (const char* what : {"combos", "design"}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(viewText(p, what), run(std::string(what) + " " + quote(project)).out);
    }
}

TEST(WebViewSvg, textViewsAndDeflectionsAreWholeDocuments) {
    const ViewProject p = exampleProject("portal.mrm");
    for (const char* what : {"deflection", "check", "combos", "design"}) {
        SCOPED_TRACE(what);
        const std::string svg = viewSvg(p, what);
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
    }
    EXPECT_NE(viewSvg(p, "deflection").find("変形　（剛性法, E = 205000 N/mm²）"), std::string::npos);
    EXPECT_NE(viewSvg(p, "check").find(">検算</tspan><tspan x=\"43\">OK</tspan>"), std::string::npos);
    EXPECT_EQ(viewSvg(p, "nothing"), "");
    // Markup in a text is escaped; each word stands at its column, seven
    // pixels a column from the margin of eight, wide characters two, and a
    // character a terminal counts one column but the face draws a whole em
    // (the arrow) squeezed to its column.
    const std::string svg = textSvg("a < b&c\n\n短期 風→  x\n");
    EXPECT_NE(svg.find("<tspan x=\"8\">a</tspan><tspan x=\"22\">&lt;</tspan><tspan x=\"36\">b&amp;c</tspan>"),
              std::string::npos);
    EXPECT_NE(svg.find("<text y=\"62\"><tspan x=\"8\">短期</tspan><tspan x=\"43\">風</tspan><tspan x=\"57\" "
                       "textLength=\"7\" lengthAdjust=\"spacingAndGlyphs\">→</tspan><tspan x=\"78\">x</tspan>"),
              std::string::npos);
}

// The lines under the diagram window's picture: what it shows, then the
// check of each case; for the lean-to sample, whose Ig and Ic are relative,
// the deflected shapes say what their displacements assume.
TEST(WebViewNotes, whatTheDiagramWindowWritesUnderItsPicture) {
    const ViewProject portal = exampleProject("portal.mrm");
    const std::string forces = diagramWindowText(portal, false, report::Quantity::Shear);
    EXPECT_EQ(
        forces.rfind("せん断力 Q (kN)　M は内側引張を正、Q = dM/ds（a から進む向き）、N は引張を正とします。\n", 0),
        0u);
    size_t ok = 0;
    for (size_t at = forces.find("検算 OK（公式との差 "); at != std::string::npos; at = forces.find("検算 OK", at + 1))
        ++ok;
    EXPECT_EQ(ok, 6u) << forces;
    EXPECT_NE(forces.find("\n1  等分布荷重: 検算 OK"), std::string::npos) << forces;
    const std::string shapes = diagramWindowText(exampleProject("leanto.grm"), true, report::Quantity::Moment);
    EXPECT_EQ(shapes.rfind("変形（剛性法, E = 205000 N/mm²）　変位は倍率を掛けて描いています。", 0), 0u) << shapes;
    EXPECT_NE(shapes.find("\n※ 変位は Ig, Ic を cm⁴、E = 205000 N/mm² として求めています。"), std::string::npos);
    ViewProject combined = portal;
    combined.combination = 1;
    EXPECT_EQ(diagramWindowText(combined, false, report::Quantity::Moment).find("検算"), std::string::npos);
}

// ---- The report's pages against the desktop's PDF ----

struct PdfWord {
    std::string text;
    double x = 0, y = 0;  // mm from the paper's top-left corner: the word's left and top
};

std::string unescapeXml(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    return s;
}

double attribute(const std::string& tag, const std::string& name) {
    const size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? 0 : std::strtod(tag.c_str() + at + name.size() + 3, nullptr);
}

// The words of every page of pdftotext -bbox.
std::vector<std::vector<PdfWord>> pdfWords(const std::string& xml) {
    constexpr double kPtPerMm = 72 / 25.4;
    std::vector<std::vector<PdfWord>> pages;
    for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        if (xml.compare(at, 6, "<page ") == 0) pages.emplace_back();
        if (xml.compare(at, 6, "<word ") != 0 || pages.empty()) continue;
        const size_t close = xml.find('>', at), end = xml.find("</word>", at);
        const std::string tag = xml.substr(at, close - at);
        pages.back().push_back({unescapeXml(xml.substr(close + 1, end - close - 1)), attribute(tag, "xMin") / kPtPerMm,
                                attribute(tag, "yMin") / kPtPerMm});
    }
    return pages;
}

// pdftotext parts words at blanks: the ideographic one, and the figure
// and punctuation blanks that line up the combination tables' numbers, too.
const std::string kBlanks[] = {" ", "\u3000", "\u2007", "\u2008"};

// The length of the blank at i, 0 for none.
size_t blankAt(const std::string& s, size_t i) {
    for (const std::string& b : kBlanks)
        if (s.compare(i, b.size(), b) == 0) return b.size();
    return 0;
}

// A text of the page drawing: where its first glyph starts and its top
// (the baseline less the font's ascent), as a viewer lays the SVG out.
struct PlacedText {
    std::string text;
    double x = 0, y = 0;  // mm
    bool rotated = false;
};

std::vector<PlacedText> pageTexts(const report::PlacedPage& page) {
    const draw::FontMetrics& m = draw::reportFontMetrics();
    std::vector<PlacedText> out;
    for (const draw::Primitive& p : reportPagePicture(page).items) {
        if (p.shape != draw::Shape::Text) continue;
        const double asc = m.ascent(p.state.font), desc = m.descent(p.state.font);
        const double advance = m.advance(p.state.font, p.text);
        double x = p.rect.left(), base = p.rect.top() + asc;
        if (p.align & draw::AtBaseline) {
            base = p.rect.top();
        } else {
            if (p.align & draw::AlignRight)
                x = p.rect.right() - advance;
            else if (p.align & draw::AlignHCenter)
                x = p.rect.center().x() - advance / 2;
            if (p.align & draw::AlignBottom)
                base = p.rect.bottom() - desc;
            else if (p.align & draw::AlignVCenter)
                base = p.rect.top() + (p.rect.height() - asc - desc) / 2 + asc;
        }
        // Leading blanks move the first glyph.
        size_t first = 0;
        while (first < p.text.size() && blankAt(p.text, first)) first += blankAt(p.text, first);
        x += m.advance(p.state.font, p.text.substr(0, first));
        if (first == p.text.size()) continue;
        const draw::Transform& t = p.state.transform;
        out.push_back({p.text.substr(first), (t.sx * x + t.dx) / kReportDotsPerMm,
                       (t.sy * (base - asc) + t.dy) / kReportDotsPerMm, p.rotation != 0});
    }
    return out;
}

std::string noBlanks(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();)
        if (const size_t b = blankAt(s, i))
            i += b;
        else
            out += s[i++];
    return out;
}

std::string firstWord(const std::string& s) {
    size_t end = 0;
    while (end < s.size() && !blankAt(s, end)) ++end;
    return s.substr(0, end);
}

// Of every report, with every page the options add: each text of the
// page drawing is a word of the desktop PDF at the same place, and each
// word of the PDF is part of a text of the same page.
TEST_F(WebViews, reportPagesPutEveryTextWhereTheDesktopPdfHasIt) {
    if (!HONEGUMI_HAVE_GUI) GTEST_SKIP() << "no desktop report without the GUI";
    for (const std::string& name : kExamples)
        for (const bool all : {false, true}) {
            SCOPED_TRACE(name + (all ? " with diagrams, combinations and design" : ""));
            const std::string pdf = (dir_ / "r.pdf").string();
            const testing::Result r =
                run(std::string("report ") + example(name) + (all ? " --diagrams --combinations --design" : "") +
                    " --young 205000 -o " + quote(pdf));
            ASSERT_EQ(r.code, 0) << r.err;
            const std::string xml = (dir_ / "r.xml").string();
            ASSERT_EQ(std::system(("pdftotext -bbox " + quote(pdf) + " " + quote(xml)).c_str()), 0);
            const auto desktop = pdfWords(slurp(xml));
            ViewProject project = exampleProject(name);
            project.young = 205000;
            const auto pages = reportPlacedPages(project, ReportChoice{all, all, all});
            ASSERT_EQ(pages.size(), desktop.size());
            double worst = 0;
            size_t compared = 0;
            for (size_t n = 0; n < pages.size(); ++n) {
                SCOPED_TRACE("page " + std::to_string(n + 1));
                const std::vector<PlacedText> texts = pageTexts(pages[n]);
                const std::vector<PdfWord>& words = desktop[n];
                for (const PlacedText& t : texts) {
                    if (t.rotated) continue;
                    const PdfWord* near = nullptr;
                    double offset = 1e9;
                    for (const PdfWord& w : words)
                        if (w.text == firstWord(t.text)) {
                            const double d = std::max(std::abs(w.x - t.x), std::abs(w.y - t.y));
                            if (d < offset) offset = d, near = &w;
                        }
                    ASSERT_NE(near, nullptr) << "not in the PDF: " << t.text;
                    // Within 0.1 mm: poppler puts a word's top one ascent of
                    // its first glyph's font over the baseline, and a
                    // Japanese glyph's face has another ascent than Arial's.
                    EXPECT_LT(offset, 0.1)
                        << t.text << " at " << t.x << ", " << t.y << " mm; PDF " << near->x << ", " << near->y;
                    worst = std::max(worst, offset);
                    ++compared;
                }
                for (const PdfWord& w : words) {
                    bool found = false;
                    for (const PlacedText& t : texts)
                        found = found || noBlanks(t.text).find(w.text) != std::string::npos;
                    EXPECT_TRUE(found) << "only in the PDF: " << w.text;
                }
            }
            std::printf("%s%s: %zu texts compared, largest offset %.4f mm\n", name.c_str(), all ? " (all pages)" : "",
                        compared, worst);
        }
}

// Each page is an A4 sheet in millimetres over the PDF's device units.
TEST(WebReport, pagesAreA4Documents) {
    ViewProject p = exampleProject("portal.mrm");
    const std::vector<std::string> pages = reportSvgPages(p, ReportChoice{true, true, true});
    ASSERT_GE(pages.size(), 3u);
    for (const std::string& svg : pages) {
        EXPECT_NE(svg.find("width=\"210mm\" height=\"297mm\" viewBox=\"0 0 5952.756 8418.898\""), std::string::npos);
        EXPECT_NE(svg.find("font-size=\"100\""), std::string::npos);  // 10 pt at 720 dots an inch
        // Unkerned at the outlines' advances, as the desktop prints.
        EXPECT_NE(svg.find("text-rendering=\"geometricPrecision\" style=\"font-kerning: none\""), std::string::npos);
    }
    // A text of the report font's own characters carries its width; the
    // heading, in Japanese, does not.
    const std::string first = pages.front();
    auto element = [&](const std::string& text) {
        const size_t at = first.find(">" + text + "</text>");
        return at == std::string::npos ? std::string()
                                       : first.substr(first.rfind("<text", at), at - first.rfind("<text", at));
    };
    EXPECT_NE(element("Va=Vd=wl/2=10×10/2=50 kN").find(" textLength=\""), std::string::npos);
    ASSERT_NE(element("門形ラーメン（ピン）"), "");
    EXPECT_EQ(element("門形ラーメン（ピン）").find("textLength"), std::string::npos);
    // The diagram files stay as they were: no widths, kerned as any viewer likes.
    EXPECT_EQ(viewSvg(p, "forces").find("textLength="), std::string::npos);
}

// The page's calls: a project opened in the module gives the same views
// and report pages as the file itself.
TEST(WebCalls, anOpenedProjectsViewsAndReport) {
    for (const std::string& name : kExamples) {
        SCOPED_TRACE(name);
        const files::ProjectState state = files::loadProjectFile(examplePath(name));
        const Json opened = parseJson(open(name, base64Encode(slurp(examplePath(name)))));
        ASSERT_TRUE(opened["ok"].toBool()) << opened["error"].toString();
        std::string ticked;
        for (bool t : state.ticked) ticked += std::string(ticked.empty() ? "" : ",") + (t ? "true" : "false");
        const std::string in = "{\"kind\":" + std::to_string(static_cast<int>(state.kind)) +
                               ",\"setting\":" + std::to_string(state.setting) + ",\"ticked\":[" + ticked + "]";
        ViewProject p = exampleProject(name);
        EXPECT_EQ(view(in + "}", "forces"), viewSvg(p, "forces"));
        EXPECT_EQ(view(in + ",\"quantity\":\"Q\",\"case\":2}", "forces"),
                  viewSvg(p, "forces", report::Quantity::Shear, 2));
        EXPECT_EQ(view(in + "}", "check"), viewSvg(p, "check"));
        p.young = 100000;
        EXPECT_EQ(view(in + ",\"young\":100000}", "deflection"), viewSvg(p, "deflection"));
        const Json report = parseJson(reportPages(in + ",\"young\":100000,\"diagrams\":true,\"combinations\":true,"
                                                       "\"designPages\":true}"));
        EXPECT_EQ(report["error"].toString(), "");
        const std::vector<std::string> pages = reportSvgPages(p, ReportChoice{true, true, true});
        ASSERT_EQ(report["pages"].array.size(), pages.size());
        for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(report["pages"].array[i]["svg"].toString(), pages[i]);
    }
    // The diagram window's combinations: the diagram of the summed loads
    // and its deflected shape, under the combination's caption.
    open("portal.mrm", base64Encode(slurp(examplePath("portal.mrm"))));
    EXPECT_EQ(view("{\"kind\":0}", "combinationNames"),
              "[\"長期\",\"短期 風→\",\"短期 風←\",\"短期 地震→\",\"短期 地震←\"]");
    ViewProject p = exampleProject("portal.mrm");
    p.combination = 2;
    const std::string forces = view("{\"kind\":0,\"combination\":2}", "forces");
    EXPECT_EQ(forces, viewSvg(p, "forces"));
    EXPECT_NE(forces.find("組合せ「短期 風→」　荷重 1 + 2 + 3 + 4 + 5"), std::string::npos);
    EXPECT_NE(forces, viewSvg(exampleProject("portal.mrm"), "forces"));
    const std::string shape = view("{\"kind\":0,\"combination\":2}", "deflection");
    EXPECT_EQ(shape, viewSvg(p, "deflection"));
    EXPECT_NE(shape.find("組合せ「短期 風→」"), std::string::npos);
    // One drawing each: the picture of one case's size.
    for (const std::string* svg : {&forces, &shape})
        EXPECT_NE(svg->find("width=\"900\" height=\"640\""), std::string::npos);
    // A bad companion file gives its error as the view's text.
    EXPECT_NE(view("{\"kind\":0,\"combo\":\"" + base64Encode("honegumi-combinations 2\nx\n") + "\"}", "combos")
                  .find(">2</tspan><tspan x=\"22\">行目:</tspan>"),
              std::string::npos);
}

}  // namespace
}  // namespace honegumi::web
