#include "web_views.h"

#include <algorithm>
#include <optional>

#include "combo_file.h"
#include "combo_table.h"
#include "deflection_drawing.h"
#include "design_run.h"
#include "numeric.h"
#include "project_run.h"
#include "svg_writer.h"
#include "view_texts.h"

namespace honegumi::web {

namespace {

// An error of a run, after the text, as the commands write it to standard
// error.
std::string withError(std::string text, const std::optional<std::string>& error) {
    if (error) text += (text.empty() ? "" : "\n") + *error + "\n";
    return text;
}

// The tspans of a word that starts at a column: its runs of ASCII and wide
// characters as they are, and each other character (×, →, δ, ≤, which a
// terminal counts one column and IPA Gothic draws a whole em) squeezed to
// its column, so that what follows it keeps its place.
std::string wordSpans(const std::string& word, int column, int margin, int columnPx) {
    std::string out, run;
    int runColumn = column;
    auto flush = [&] {
        if (!run.empty())
            out += "<tspan x=\"" + std::to_string(margin + runColumn * columnPx) + "\">" + draw::xmlEscaped(run) +
                   "</tspan>";
        run.clear();
    };
    for (size_t i = 0; i < word.size();) {
        const auto c = static_cast<unsigned char>(word[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        const std::string ch = word.substr(i, len);
        const int w = files::displayWidth(ch);
        if (c >= 0x80 && w == 1) {
            flush();
            out += "<tspan x=\"" + std::to_string(margin + column * columnPx) + "\" textLength=\"" +
                   std::to_string(columnPx) + "\" lengthAdjust=\"spacingAndGlyphs\">" + draw::xmlEscaped(ch) +
                   "</tspan>";
            runColumn = column + 1;
        } else {
            if (run.empty()) runColumn = column;
            run += ch;
        }
        column += w;
        i += len;
    }
    flush();
    return out;
}

}  // namespace

ViewProject projectOf(const files::ProjectState& state, const std::string& comboText, const std::string& designText) {
    ViewProject p;
    p.kind = state.kind;
    p.setting = state.setting;
    p.sheet = state.sheet;
    p.ticked = state.ticked;
    p.input = files::projectInput(state);
    p.combinations = mech::defaultCombinations(state.kind, state.setting);
    // A companion that cannot be read leaves the defaults, as Open does.
    if (!comboText.empty()) {
        try {
            p.combinations = files::readCombinationFileText(comboText).list;
        } catch (const CommandError&) {
        }
    }
    if (!designText.empty()) {
        try {
            p.design = files::readDesignText(designText);
        } catch (const CommandError&) {
        }
    }
    return p;
}

std::string viewText(const ViewProject& p, const std::string& what) {
    if (what == "check") {
        const mech::TabCheck check = files::runCheck(p.kind, p.input, p.young);
        if (check.error) return *check.error + "\n";
        return report::checkText(p.kind, p.setting, check, p.young);
    }
    if (what == "combos") {
        const files::CombinationRun run = files::runCombinations(p.kind, p.input, p.combinations);
        return withError(files::combinationText(p.combinations, run.table), run.error);
    }
    if (what == "design") {
        const std::vector<mech::Term> terms = files::combinationTerms(p.combinations);
        const files::DesignRun run = files::runDesign(p.kind, p.input, p.combinations, terms, p.design, p.young);
        return withError(report::designText(p.design, run, p.young), run.error);
    }
    return {};
}

std::string textSvg(const std::string& text) {
    // Each word at its column, half an em a column: IPA Gothic draws a wide
    // character a whole em, and some that a terminal counts one column (the
    // arrows, ×) a whole em too, so the words after them keep their columns
    // only when placed each on its own.
    constexpr int kFontPx = 14, kLinePx = 20, kMargin = 8, kSpare = 6;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    int columns = 1;
    std::string body;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        std::string spans;
        for (size_t at = l.find_first_not_of(' '); at != std::string::npos; at = l.find_first_not_of(' ', at)) {
            const size_t end = std::min(l.find(' ', at), l.size());
            const int column = files::displayWidth(l.substr(0, at));
            const std::string word = l.substr(at, end - at);
            columns = std::max(columns, column + files::displayWidth(word));
            spans += wordSpans(word, column, kMargin, kFontPx / 2);
            at = end;
        }
        if (spans.empty()) continue;
        body += "<text y=\"" + std::to_string(kMargin + static_cast<int>(i) * kLinePx + kFontPx) + "\">" + spans +
                "</text>\n";
    }
    const int width = 2 * kMargin + (columns + kSpare) * kFontPx / 2;
    const int height = 2 * kMargin + static_cast<int>(lines.size()) * kLinePx;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
           std::to_string(height) + "\">\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" fill=\"#ffffff\"/>\n";
    out += "<g font-family=\"IPAGothic, 'MS Gothic', 'Noto Sans Mono CJK JP', monospace\" font-size=\"" +
           std::to_string(kFontPx) + "\" fill=\"#000000\">\n";
    out += body;
    out += "</g>\n</svg>\n";
    return out;
}

std::string diagramWindowText(const ViewProject& p, bool deformed, report::Quantity quantity) {
    // As the window solves its tab: the diagrams with the cases the
    // formulas refuse by stiffness, and the chosen combination's sum.
    report::DiagramSource source = report::diagramSource(p.kind, p.input);
    const report::DeflectionSource deflections = report::deflectionSource(p.kind, p.input, p.young);
    report::addStiffnessCases(source, deflections);
    report::DiagramShown shown;
    shown.source = &source;
    shown.deflections = &deflections;
    shown.deformed = deformed;
    shown.quantity = quantity;
    shown.young = p.young;
    std::optional<report::DeflectionSource> combined;
    const bool chosen = p.combination >= 1 && p.combination <= static_cast<int>(p.combinations.size());
    if (chosen) {
        const mech::Combination& c = p.combinations[static_cast<size_t>(p.combination - 1)];
        report::combinationSource(source, c, &shown.missing);
        combined = report::combinationDeflections(deflections, c, report::combinationCaption(c));
        shown.combinedDeflections = &*combined;
    }
    std::string text;
    for (const std::string& line : report::diagramNotes(shown)) text += line + "\n";
    if (!chosen)
        for (const std::string& line : report::checkLines(deflections)) text += line + "\n";
    return text;
}

std::string viewSvg(const ViewProject& p, const std::string& what, report::Quantity quantity, int onlyCase) {
    const mech::Combination* chosen = p.combination >= 1 && p.combination <= static_cast<int>(p.combinations.size())
                                          ? &p.combinations[static_cast<size_t>(p.combination - 1)]
                                          : nullptr;
    if (what == "forces") {
        report::DiagramSource source = report::diagramSource(p.kind, p.input);
        if (!chosen) return report::diagramSvg(source, quantity, onlyCase);
        // As the diagram window solves its tab: the cases the formulas
        // refuse by stiffness, then the combination's sum.
        report::addStiffnessCases(source, report::deflectionSource(p.kind, p.input, p.young));
        // One diagram: the picture of one case's size.
        return report::diagramSvg(report::combinationSource(source, *chosen), quantity, 1);
    }
    if (what == "deflection") {
        const report::DeflectionSource cases = report::deflectionSource(p.kind, p.input, p.young);
        if (!chosen) return report::deflectionSvg(cases);
        return report::deflectionSvg(
            report::combinationDeflections(cases, *chosen, report::combinationCaption(*chosen)));
    }
    if (what == "check" || what == "combos" || what == "design") return textSvg(viewText(p, what));
    return {};
}

}  // namespace honegumi::web
