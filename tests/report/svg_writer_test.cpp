// The drawings' primitives, the report font's width table and the SVG
// writer, without Qt.
#include <gtest/gtest.h>

#include <string>

#include "diagram_render.h"
#include "drawing.h"
#include "mech_fixture.h"
#include "page_drawing.h"
#include "svg_writer.h"
#include "text_metrics.h"

using namespace honegumi;
using namespace honegumi::draw;

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

// Liberation Sans: 2048 units to the em, ascender 1854, descender −434,
// digits 1139 units wide, the full stop 569 (its hhea and hmtx tables). By
// hand, with FreeType's arithmetic at 8 px: the ascent 1854 × 8 / 2048 =
// 7.2421875 px rounds to 464/64 = 7.25; a digit's 4.4492 px truncates to
// 284/64 = 4.4375; "-46.106" = 682 + 5 × 1139 + 569 units, each truncated.
TEST(TextMetrics, LiberationSansByHand) {
    const ReportFontMetrics& m = reportFontMetrics();
    EXPECT_EQ(m.ascent(8), 7.25);
    EXPECT_EQ(m.descent(8), 109 / 64.0);  // 434 × 8 / 2048 = 1.6953 → 108.5/64 rounds up
    EXPECT_EQ(m.height(8), 7.25 + 109 / 64.0);
    EXPECT_EQ(m.advance(8, "0"), 4.4375);
    EXPECT_EQ(m.advance(8, "-46.106"), (170 + 5 * 284 + 142) / 64.0);  // 682 → 170.5, 569 → 142.25 64ths
    EXPECT_EQ(m.advance(20, "00"), 2 * m.advance(20, "0"));
    // A character outside the table (a kanji) counts one em.
    EXPECT_EQ(m.advance(12, "荷"), 12);
    EXPECT_EQ(m.advance(12, ""), 0);
}

TEST(TextMetrics, Utf8Decoding) {
    const struct {
        std::string text;
        std::u32string codes;
    } cases[] = {
        {"a", U"a"},
        {"δ=", U"δ="},
        {"荷重", U"荷重"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xE8\x8D", U"\uFFFD"},  // cut short
        {"\x80x", U"\uFFFDx"},    // a continuation byte alone
    };
    for (const auto& c : cases) {
        std::u32string got;
        for (size_t i = 0; i < c.text.size();) got += nextCodePoint(c.text, i);
        EXPECT_EQ(got, c.codes) << c.text;
    }
}

// QRectF's rules, on which the label placement depends: touching rectangles
// do not intersect, an empty one contains nothing, adjusted moves the edges.
TEST(Drawing, RectanglesAsQt) {
    const RectF a(0, 0, 10, 10);
    EXPECT_FALSE(a.intersects(RectF(10, 0, 5, 5)));
    EXPECT_TRUE(a.intersects(RectF(9.5, 9.5, 5, 5)));
    EXPECT_TRUE(a.contains(RectF(0, 0, 10, 10)));
    EXPECT_FALSE(a.contains(RectF(1, 1, 0, 5)));
    EXPECT_FALSE(RectF(3, 3, 0, 0).contains(PointF(3, 3)));
    EXPECT_EQ(a.adjusted(1, 2, -3, -4), RectF(1, 2, 6, 4));
    EXPECT_TRUE(LineF(PointF(0, 0), PointF(10, 10)).crosses(LineF(PointF(0, 10), PointF(10, 0))));
    EXPECT_FALSE(LineF(PointF(0, 0), PointF(4, 4)).crosses(LineF(PointF(0, 10), PointF(10, 0))));
    EXPECT_FALSE(LineF(PointF(0, 0), PointF(1, 0)).crosses(LineF(PointF(0, 1), PointF(1, 1))));  // parallel
}

// Each text is one element at its box's anchor and baseline, with the font
// list; markup characters are escaped; shapes carry their pens and fills;
// the calls are kept in order with saves and restores balanced.
TEST(SvgWriter, TextsShapesAndClips) {
    Canvas c(reportFontMetrics());
    c.save();
    c.setFont(Font{10});
    c.setPen(Color{200, 0, 0, 255});
    c.drawText(RectF(0, 0, 100, 20), AlignCenter, "a < b & \"c\"");
    c.drawText(RectF(0, 20, 100, 20), AlignRight | AlignVCenter, "1  等分布荷重");
    c.setClipRect(RectF(5, 5, 50, 50));
    c.setAntialiasing(true);
    c.setPen(Pen::noPen());
    c.setBrush(Color{226, 96, 80, 120});
    Polygon tri;
    tri << PointF(0, 0) << PointF(10, 0) << PointF(0, 10.25);
    c.drawPolygon(tri);
    c.restore();
    c.drawLine(PointF(0, 0), PointF(3, 4));
    c.save();  // left open: take() closes it
    const Picture p = c.take();
    ASSERT_EQ(p.items.size(), 4u);
    EXPECT_EQ(p.calls.front().step, Step::Save);
    EXPECT_EQ(p.calls.back().step, Step::Restore);
    EXPECT_FALSE(p.items[3].state.clip);  // restored with the state
    const std::string svg = svgDocument(p, 100, 60, "題", reportFontMetrics());
    EXPECT_NE(svg.find("<title>題</title>"), std::string::npos);
    // The box's centre, and the baseline half the free height below the top plus the ascent.
    const double base = (20 - reportFontMetrics().height(10)) / 2 + reportFontMetrics().ascent(10);
    char expect[200];
    std::snprintf(
        expect, sizeof expect,
        "<text xml:space=\"preserve\" x=\"50\" y=\"%.3f\" font-size=\"10\" text-anchor=\"middle\" fill=\"#c80000\">"
        "a &lt; b &amp; &quot;c&quot;</text>",
        base);
    EXPECT_NE(svg.find(expect), std::string::npos) << svg;
    // The two blanks stay (xml:space on the element, which browsers heed).
    EXPECT_NE(svg.find("text-anchor=\"end\" fill=\"#c80000\">1  等分布荷重</text>"), std::string::npos);
    EXPECT_EQ(count(svg, "<text xml:space=\"preserve\" "), 2u);
    EXPECT_NE(svg.find(std::string("font-family=\"") + "Arial, 'Liberation Sans', IPAPGothic, IPAGothic"),
              std::string::npos);
    EXPECT_NE(svg.find("sans-serif\""), std::string::npos);
    EXPECT_NE(svg.find("<polygon points=\"0,0 10,0 0,10.25\" fill-rule=\"evenodd\" fill=\"#e26050\" "
                       "fill-opacity=\"0.471\" stroke=\"none\"/>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(count(svg, "<clipPath"), 1u);
    EXPECT_EQ(count(svg, "<g"), count(svg, "</g>"));
    EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"3\" y2=\"4\" stroke=\"#000000\" stroke-width=\"1\" "
                       "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" shape-rendering=\"crispEdges\"/>"),
              std::string::npos)
        << svg;
}

// The diagram files of every tab: one <text> element for each label the
// layout placed (at its box's centre), for each caption and the heading;
// no glyph outlines; the same bytes from the same input.
TEST(SvgWriter, DiagramFiles) {
    for (const auto& tab : honegumi::testing::everyTab()) {
        const report::DiagramSource s = report::diagramSource(tab.kind, honegumi::testing::inputOf(tab));
        for (report::Quantity q : {report::Quantity::Moment, report::Quantity::Shear}) {
            SCOPED_TRACE(std::string(tab.name) + " " + report::quantityLetter(q));
            const report::DiagramFilePicture f = report::diagramFilePicture(s, q, 0);
            Canvas c(reportFontMetrics());
            const report::DiagramLayout layout =
                report::drawDiagrams(c, RectF(10, 10, 1180, 1480), s, q, report::DiagramOptions{0, 0, true});
            const std::string svg = report::diagramSvg(s, q);
            EXPECT_EQ(svg, report::diagramSvg(s, q));
            size_t texts = 0;
            for (const Primitive& p : f.picture.items) texts += p.shape == Shape::Text && !p.state.pen.none;
            EXPECT_EQ(count(svg, "<text "), texts);
            EXPECT_GE(texts, layout.labels.size() + 6 + 1);
            EXPECT_EQ(count(svg, "<path"), 0u);
            EXPECT_EQ(count(svg, "<tspan"), 0u);
            // The labels centred in their boxes.
            EXPECT_GE(count(svg, "text-anchor=\"middle\""), layout.labels.size());
            for (const std::string& t : layout.texts) EXPECT_NE(svg.find(">" + t + "</text>"), std::string::npos) << t;
        }
    }
}

// A report page: each line's baseline one ascent below its top; a line wider
// than its box condensed to it by a scale about its start; the page's
// drawing in its box between a save and a restore.
TEST(PageDrawing, LinesAndCondensing) {
    using honegumi::report::PlacedLine;
    const ReportFontMetrics& m = reportFontMetrics();
    const Font font{0, 10.0};
    const std::string longText(80, 'W');
    const honegumi::report::PlacedPage page = {
        PlacedLine{"a", "Va = 12.5 kN", 15, 20, 60},
        PlacedLine{"b", longText, 15, 30, 40},
    };
    Canvas c(m);
    honegumi::report::drawPage(c, page, 2.0);
    const Picture p = c.take();
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].align, static_cast<unsigned>(AtBaseline));
    EXPECT_EQ(p.items[0].rect.topLeft(), PointF(30, 40 + m.ascent(font)));
    EXPECT_EQ(p.items[0].state.font, font);
    EXPECT_TRUE(p.items[0].state.transform.identity());
    const Transform& t = p.items[1].state.transform;
    EXPECT_EQ(t.dx, 30);
    EXPECT_EQ(t.dy, 60 + m.ascent(font));
    EXPECT_DOUBLE_EQ(t.sx * m.advance(font, longText), 40 * 2.0);  // exactly the box's width
    EXPECT_EQ(p.items[1].rect.topLeft(), PointF(0, 0));
    const std::string svg = svgDocument(p, 420, 594, "", m);
    EXPECT_NE(svg.find("transform=\"matrix("), std::string::npos);
    EXPECT_EQ(count(svg, "<text "), 2u);
}
