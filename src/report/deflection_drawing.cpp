#include "deflection_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "displacements.h"
#include "frame_cases.h"
#include "labels.h"
#include "extended.h"
#include "svg_writer.h"
#include "text_metrics.h"

namespace honegumi::report {

using namespace draw;

namespace {

const Color kFrame{150, 150, 150, 255};
const Color kShape{20, 70, 170, 255};
const Color kText{30, 30, 30, 255};
const Color kMuted{110, 110, 110, 255};
const Color kWarn{200, 0, 0, 255};

// Numbers as the window has always written them: fixed decimals, and the
// magnification in six significant digits.
std::string number(ext v, int decimals = 3) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}
std::string gNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string title(const DeflectionSource& s, int n) {
    if (!s.combination.empty()) return s.combination;
    return std::to_string(n) + "  " + files::caseCaption(s.kind, s.setting, n);
}

Font font(double px) { return Font{std::max(1, static_cast<int>(xlround(px)))}; }

struct FontMetricsAt {
    const FontMetrics& metrics;
    int pixels;
    double height() const { return metrics.height(pixels); }
    double horizontalAdvance(const std::string& text) const { return metrics.advance(pixels, text); }
};

// The sample points of every member, t equally spaced.
constexpr int kSamples = 41;

}  // namespace

DeflectionSource combinationDeflections(const DeflectionSource& cases, const mech::Combination& c,
                                        const std::string& caption) {
    DeflectionSource s;
    s.kind = cases.kind;
    s.setting = cases.setting;
    s.young = cases.young;
    s.combination = caption;
    s.check.model = cases.check.model;
    s.check.model.cases.clear();
    if (cases.check.solution.error || cases.check.model.cases.empty()) {
        s.check.error =
            cases.check.error ? cases.check.error : std::optional<std::string>("計算された荷重ケースがありません");
        return s;
    }
    std::array<bool, mech::kCaseCount> solved{};
    for (const mech::LoadCase& lc : cases.check.model.cases) solved[static_cast<size_t>(lc.number - 1)] = true;
    const std::vector<int> missing = mech::missingCases(c, solved);
    if (!missing.empty()) {
        s.check.error = mech::incompleteText(missing);
        return s;
    }
    s.check.model.cases = {mech::combinedCase(cases.check.model, c)};
    mech::StiffnessOptions options;
    options.young = cases.young;
    s.check.solution = mech::solveStiffness(s.check.model, options);
    if (s.check.solution.error) {
        s.check.error = s.check.solution.error;
        return s;
    }
    mech::CaseCheck one;
    one.number = 1;
    s.check.cases = {one};
    return s;
}

DeflectionSource deflectionSource(FrameKind kind, const CalcInput& input, ext young) {
    DeflectionSource s;
    s.kind = kind;
    s.setting = input.setting;
    s.young = young;
    s.check = mech::checkTab(kind, input, young);
    return s;
}

ext magnification(const DeflectionSource& source, size_t c) {
    const mech::FrameModel& m = source.check.model;
    const mech::CaseSolution& s = source.check.solution.cases.at(c);
    ext extent = 0, largest = 0;
    for (const mech::Node& n : m.nodes) extent = std::max({extent, xfabs(n.x), xfabs(n.y)});
    for (size_t k = 0; k < m.members.size(); ++k)
        for (const mech::MemberPoint& p : s.shape(static_cast<int>(k), kSamples))
            largest = std::max(largest, xhypot(p.motion.ux, p.motion.uy) / 1000);
    // Below a nanometre per metre of frame nothing moves but the rounding
    // (a load that the members carry by axial force alone).
    if (!(largest > HQ_X(1e-9) * extent) || !(extent > 0)) return 1;
    const ext want = extent / 8 / largest;
    const ext decade = xdecade(want);
    for (ext step : {ext(5.0), ext(2.0), ext(1.0)})
        if (step * decade <= want) return step * decade;
    return decade;
}

void addStiffnessCases(DiagramSource& diagrams, const DeflectionSource& source) {
    const mech::TabCheck& check = source.check;
    mech::FrameModel& model = diagrams.tab.model;
    if (model.nodes.size() != check.model.nodes.size()) return;
    for (size_t c = 0; c < check.cases.size(); ++c) {
        if (!check.cases[c].byStiffness()) continue;
        const mech::CaseSolution& s = check.solution.cases[c];
        mech::LoadCase lc = check.model.cases[static_cast<size_t>(s.loadCase)];
        const mech::FrameModel& m = check.model;
        const int last = m.members.back().to;
        for (const mech::SupportForce& r : s.reactions) {
            if (r.node == m.members.front().from)
                lc.first = {r.fy, r.fx, s.moment(0, 0)};
            else if (r.node == last)
                lc.last = {r.fy, r.fx, s.moment(static_cast<int>(m.members.size()) - 1, 1)};
        }
        lc.nodeMoments.clear();
        model.cases.push_back(lc);
        diagrams.tab.cases.push_back(mech::diagramOf(model, model.cases.back()));
    }
    std::sort(diagrams.tab.cases.begin(), diagrams.tab.cases.end(),
              [](const mech::CaseDiagram& a, const mech::CaseDiagram& b) { return a.number < b.number; });
}

void drawOutsideNotes(Canvas& p, const DiagramLayout& diagrams, const DeflectionSource& source) {
    if (diagrams.cells.size() != 6) return;
    p.save();
    for (const mech::CaseCheck& c : source.check.cases) {
        if (!c.byStiffness()) continue;
        const RectF cell = diagrams.cells[static_cast<size_t>(c.number - 1)];
        const double px = std::clamp(cell.height() / 15, 9.0, 14.0);
        p.setFont(font(px));
        const FontMetricsAt fm{p.metrics(), p.font().pixels};
        p.setPen(kWarn);
        p.drawText(RectF(cell.left() + 6, cell.bottom() - fm.height() - 4, cell.width() - 12, fm.height()),
                   AlignLeft | AlignVCenter, std::string(c.note()));
    }
    p.restore();
}

DiagramLayout drawDeflections(Canvas& p, const RectF& rect, const DeflectionSource& source, double fontPixels) {
    DiagramLayout layout;
    const mech::TabCheck& check = source.check;
    p.save();
    p.setAntialiasing(true);
    const double cw = rect.width() / 2, ch = rect.height() / 3;
    const double px = fontPixels > 0 ? fontPixels : std::clamp(ch / 15, 9.0, 14.0);
    p.setFont(font(px));
    const FontMetricsAt fm{p.metrics(), p.font().pixels};
    if (check.error && check.cases.empty()) {
        p.setPen(kWarn);
        p.drawText(rect, AlignCenter | WordWrap, *check.error);
        p.restore();
        return layout;
    }
    const mech::FrameModel& model = check.model;
    for (size_t c = 0; c < check.cases.size(); ++c) {
        const mech::CaseCheck& cc = check.cases[c];
        const mech::CaseSolution& s = check.solution.cases[c];
        const int col = (cc.number - 1) / 3, row = (cc.number - 1) % 3;
        const RectF cell =
            source.combination.empty() ? RectF(rect.left() + col * cw, rect.top() + row * ch, cw, ch) : rect;
        layout.cells.push_back(cell);
        p.setPen(Pen{false, Color{200, 200, 200}, 1});
        p.setBrush(Brush{});
        p.drawRect(cell.adjusted(1, 1, -1, -1));
        p.setPen(kText);
        const RectF head(cell.left() + 6, cell.top() + 3, cell.width() - 12, fm.height());
        p.drawText(head, AlignLeft | AlignVCenter, title(source, cc.number));
        const ext mag = magnification(source, c);
        const mech::CaseDisplacements d = mech::displacementsOf(model, s);
        if (!mech::withinRange(s, d)) {
            // Nothing to draw to scale: the reason in the cell.
            const std::string why = mech::kBeyondRange;
            p.setPen(kWarn);
            const RectF box = cell.adjusted(6, head.height() + 6, -6, -6);
            p.drawText(box, AlignCenter | WordWrap, why);
            layout.labels.push_back(box);
            layout.texts.push_back(why);
            continue;
        }
        const double k = static_cast<double>(mag) / 1000;  // mm → m, magnified
        // The box of the frame and of its deflected shape.
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        auto grow = [&](double x, double y) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        };
        std::vector<std::vector<mech::MemberPoint>> shapes;
        for (size_t m = 0; m < model.members.size(); ++m) {
            shapes.push_back(s.shape(static_cast<int>(m), kSamples));
            for (const mech::MemberPoint& mp : shapes.back()) {
                grow(static_cast<double>(mp.x), static_cast<double>(mp.y));
                grow(static_cast<double>(mp.x) + k * static_cast<double>(mp.motion.ux),
                     static_cast<double>(mp.y) + k * static_cast<double>(mp.motion.uy));
            }
        }
        // Two lines at the bottom: the magnification and the girder's deflection, or the note.
        std::string foot = "変形倍率 ×" + gNumber(static_cast<double>(mag));
        for (const mech::GirderPoint& g : d.girder)
            if (g.midSpan) foot += "　中央のたわみ " + number(g.uy) + " mm";
        std::string note;
        if (cc.byStiffness()) note = std::string(cc.note());
        const double footH = fm.height() * (note.empty() ? 1 : 2) + 4;
        // Room beside the frame for the drift labels.
        const double side = fm.horizontalAdvance("δ=-888.888mm") + 10;
        const RectF area(cell.left() + side, head.bottom() + fm.height() * 0.6, cell.width() - 2 * side,
                         cell.height() - head.height() - footH - fm.height() * 1.4);
        const double w = std::max(1e-9, x1 - x0), h = std::max(1e-9, y1 - y0);
        const double scale = std::min(area.width() / w, area.height() / h);
        const PointF origin(area.center().x() - (x0 + x1) / 2 * scale, area.center().y() + (y0 + y1) / 2 * scale);
        auto map = [&](double x, double y) { return PointF(origin.x() + x * scale, origin.y() - y * scale); };
        // The frame, then the supports.
        p.setPen(Pen{false, kFrame, 1.2});
        for (const auto& shape : shapes) {
            Polygon line;
            for (const mech::MemberPoint& mp : shape) line << map(static_cast<double>(mp.x), static_cast<double>(mp.y));
            p.drawPolyline(line);
        }
        const double tri = std::max(4.0, px * 0.6);
        for (const mech::Node& n : model.nodes) {
            if (n.support == mech::Support::Free) continue;
            const PointF at = map(static_cast<double>(n.x), static_cast<double>(n.y));
            p.setPen(Pen{false, kFrame, 1});
            if (n.support == mech::Support::Fixed) {
                p.drawLine(at + PointF(-tri, 0), at + PointF(tri, 0));
                for (int k = -2; k <= 2; ++k)
                    p.drawLine(at + PointF(k * tri / 2.5, 0), at + PointF(k * tri / 2.5 - tri / 2, tri / 1.5));
            } else {
                Polygon t;
                t << at << at + PointF(-tri * 0.7, tri) << at + PointF(tri * 0.7, tri);
                p.drawPolygon(t);
            }
        }
        // The deflected shape.
        p.setPen(Pen{false, kShape, 2});
        for (const auto& shape : shapes) {
            Polygon line;
            for (const mech::MemberPoint& mp : shape)
                line << map(static_cast<double>(mp.x) + k * static_cast<double>(mp.motion.ux),
                            static_cast<double>(mp.y) + k * static_cast<double>(mp.motion.uy));
            p.drawPolyline(line);
        }
        // The drift of the column tops beside them, outside the frame.
        p.setPen(kText);
        for (const mech::Drift& dr : d.drift) {
            // The ridge's drift is in the lists; a column top that does not
            // move (by symmetry, or held as the lean-to's knee) gets no label.
            if (dr.node == 'e' || dr.ux == 0) continue;
            const int ni = mech::nodeIndex(model, dr.node);
            const mech::Node& n = model.nodes[static_cast<size_t>(ni)];
            const mech::Motion& mo = s.nodes[static_cast<size_t>(ni)];
            const PointF still = map(static_cast<double>(n.x), static_cast<double>(n.y));
            const PointF moved = map(static_cast<double>(n.x) + k * static_cast<double>(mo.ux),
                                     static_cast<double>(n.y) + k * static_cast<double>(mo.uy));
            const bool left = n.x <= (x0 + x1) / 2;
            // Beside the node on the outer side, clear of both shapes.
            const PointF at(left ? std::min(still.x(), moved.x()) : std::max(still.x(), moved.x()), still.y());
            const std::string t1 = "δ=" + number(dr.ux) + "mm";
            const std::string t2 = mech::driftText(dr.angle);
            for (int line = 0; line < 2; ++line) {
                const std::string& t = line ? t2 : t1;
                const double tw = fm.horizontalAdvance(t) + 2;
                const RectF box(left ? at.x() - tw - 6 : at.x() + 6,
                                at.y() + (line - 1) * fm.height() + fm.height() * 0.5, tw, fm.height());
                p.drawText(box, AlignLeft | AlignVCenter, t);
                layout.labels.push_back(box);
                layout.texts.push_back(t);
            }
        }
        // The foot lines.
        RectF footBox(cell.left() + 6, cell.bottom() - footH, cell.width() - 12, fm.height());
        p.setPen(kMuted);
        p.drawText(footBox, AlignLeft | AlignVCenter, foot);
        layout.labels.push_back(footBox);
        layout.texts.push_back(foot);
        if (!note.empty()) {
            footBox.translate(0, fm.height());
            p.setPen(kWarn);
            p.drawText(footBox, AlignLeft | AlignVCenter, note);
            layout.labels.push_back(footBox);
            layout.texts.push_back(note);
        }
    }
    p.restore();
    return layout;
}

namespace {
// How wide a line prints, in half-width characters: a Japanese character
// takes two.
size_t halfWidths(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        n += len == 1 ? 1 : 2;
        i += len;
    }
    return n;
}

// The drift lines as the page prints them at its normal type: a line too
// long for the 180 mm of the page goes on, indented, on the next lines,
// broken before a drift ("δb"), before the deflections ("たわみ"), after a
// comma or between sentences, instead of being squeezed.
std::vector<std::string> pageDriftLines(const std::vector<std::string>& lines) {
    constexpr size_t kRoom = 84;  // half-width characters in 180 mm of the report's type
    const std::string indent = "　　";
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // The pieces between the places where the line may break; a note
        // breaks between its sentences only.
        const bool note = line.rfind("※", 0) == 0;
        std::vector<std::string> pieces;
        size_t from = 0;
        for (size_t i = 1; i < line.size(); ++i) {
            const bool before = !note && (line.compare(i, 3, " \xce\xb4") == 0 || line.compare(i, 12, "　たわみ") == 0);
            const bool after =
                (!note && i >= 2 && line.compare(i - 2, 2, ", ") == 0) || (i >= 3 && line.compare(i - 3, 3, "。") == 0);
            if (before || after) {
                pieces.push_back(line.substr(from, i - from));
                from = i;
            }
        }
        pieces.push_back(line.substr(from));
        std::string cur;
        for (std::string piece : pieces) {
            if (!cur.empty() && halfWidths(cur) + halfWidths(piece) > kRoom) {
                out.push_back(cur);
                while (!piece.empty() && piece[0] == ' ') piece.erase(0, 1);
                if (piece.compare(0, 3, "　") == 0) piece.erase(0, 3);
                cur = indent;
            }
            cur += piece;
        }
        out.push_back(cur);
    }
    return out;
}
}  // namespace

void appendDriftList(PlacedPage& page, const DeflectionSource& source) {
    bool drawn = false;
    for (const PlacedLine& item : page) drawn = drawn || item.drawing;
    const std::vector<std::string> lines = drawn ? pageDriftLines(driftLines(source)) : driftLines(source);
    const int pitch = 4, room = static_cast<int>(lines.size()) * pitch + 4;
    int top = 15;
    bool drawing = false;
    for (PlacedLine& item : page)
        if (item.drawing) {
            item.height = std::max(60, item.height - room);
            top = item.top + item.height + 4;
            drawing = true;
        }
    if (!drawing) {
        for (const PlacedLine& item : page) top = std::max(top, item.top + pitch);
        top += pitch;
    }
    for (const std::string& line : lines) {
        page.push_back({"drift", line, 15, top, 180});
        top += pitch;
    }
}

std::vector<std::string> driftLines(const DeflectionSource& source) {
    std::vector<std::string> out;
    const mech::TabCheck& check = source.check;
    char buf[160];
    std::snprintf(buf, sizeof buf, "変位（剛性法, E = %.0f N/mm²）", static_cast<double>(source.young));
    out.push_back(buf);
    if (mech::inertiaLooksRelative(check.model)) out.push_back(mech::relativeInertiaNote(source.young));
    for (size_t c = 0; c < check.solution.cases.size(); ++c) {
        const mech::CaseSolution& s = check.solution.cases[c];
        const mech::CaseDisplacements d = mech::displacementsOf(check.model, s);
        std::string line = title(source, s.number) + ":";
        if (!mech::withinRange(s, d)) {
            out.push_back(line + " " + mech::kBeyondRange);
            continue;
        }
        for (const mech::Drift& dr : d.drift) {
            if (dr.ux == 0)
                std::snprintf(buf, sizeof buf, " δ%c 0 mm", dr.node);
            else
                std::snprintf(buf, sizeof buf, " δ%c %.3f mm (%s)", dr.node, static_cast<double>(dr.ux),
                              mech::driftText(dr.angle).c_str());
            line += buf;
        }
        line += "　たわみ";
        for (const mech::GirderPoint& g : d.girder) {
            // A deflection that rounds to nothing is written without a sign ("0.000", not "-0.000").
            const double uy = xfabs(static_cast<double>(g.uy)) < 0.0005 ? 0.0 : static_cast<double>(g.uy);
            if (g.midSpan)
                std::snprintf(buf, sizeof buf, " 中央 %.3f mm", uy);
            else
                std::snprintf(buf, sizeof buf, ", x=%.3f m %.3f mm", static_cast<double>(g.x), uy);
            line += buf;
        }
        if (check.cases[c].byStiffness()) line += std::string("（") + check.cases[c].note() + "）";
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> checkLines(const DeflectionSource& source) {
    std::vector<std::string> out;
    const mech::TabCheck& check = source.check;
    if (check.error) out.push_back(*check.error);
    auto sci = [](ext v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1e", static_cast<double>(v));
        return std::string(buf);
    };
    for (const mech::CaseCheck& c : check.cases) {
        const std::string head = title(source, c.number) + ": ";
        if (c.byStiffness()) {
            out.push_back(head + c.note());
            continue;
        }
        if (c.ok) {
            out.push_back(head + "検算 OK（公式との差 " + sci(c.formulaDifference) + "、表示値との差 " +
                          sci(c.panelDifference) + "）");
            continue;
        }
        std::string bad;
        for (const mech::SlotComparison& r : c.results)
            if (r.flagged) {
                if (!bad.empty()) bad += "、";
                bad += r.symbol + " 剛性法 " + number(r.stiffness) + " / 公式 " + number(r.formula);
            }
        out.push_back(head + "検算 NG: " + bad);
    }
    return out;
}

std::vector<std::string> diagramNotes(const DiagramShown& shown) {
    std::vector<std::string> notes;
    if (!shown.missing.empty()) notes.push_back(mech::incompleteText(shown.missing));
    const DiagramSource* source = shown.source;
    if (!source) return notes;
    if (source->tab.error) notes.push_back(*source->tab.error);
    for (const auto& c : source->tab.cases)
        if (!c.consistent) {
            char closure[64];
            std::snprintf(closure, sizeof closure, "%.3g", static_cast<double>(c.closure));
            notes.push_back("ケース " + std::to_string(c.number) + ": 節点の値が式と整合しません（残差 " + closure +
                            "）");
        }
    const bool relative = shown.deflections && mech::inertiaLooksRelative(shown.deflections->check.model);
    if (shown.deformed && shown.combinedDeflections && shown.combinedDeflections->check.error)
        notes.push_back(*shown.combinedDeflections->check.error);
    if (notes.empty() && shown.deformed) {
        char e[64];
        std::snprintf(e, sizeof e, "%.10g", static_cast<double>(shown.young));
        notes.push_back(std::string("変形（剛性法, E = ") + e +
                        " N/mm²）　変位は倍率を掛けて描いています。δ は柱頭の水平変位（d 向きを正）です。");
        if (relative) notes.push_back(mech::relativeInertiaNote(shown.young));
    } else if (notes.empty()) {
        notes.push_back(quantityTitle(shown.quantity) +
                        "　M は内側引張を正、Q = dM/ds（a から進む向き）、N は引張を正とします。");
    }
    return notes;
}

std::string deflectionHeading(ext young) {
    char e[64];
    std::snprintf(e, sizeof e, "%.10g", static_cast<double>(young));
    return std::string("変形　（剛性法, E = ") + e + " N/mm²）";
}

std::string deflectionSvg(const DeflectionSource& source) {
    // A combination is one drawing: the size of a one-case diagram file.
    const bool one = !source.combination.empty();
    const double width = one ? 900 : 1200, height = one ? 640 : 1500;
    Canvas canvas(reportFontMetrics());
    const std::string head = deflectionHeading(source.young);
    const RectF rest = drawHeading(canvas, RectF(0, 0, width, height).adjusted(10, 10, -10, -10), head);
    drawDeflections(canvas, rest, source);
    return svgDocument(canvas.take(), width, height, head, reportFontMetrics());
}

}  // namespace honegumi::report
