// hq_view and hq_report: the views and the report of a tab as the module
// holds it (web_state.h: the sheet of the last calculation or Open, the
// input the views draw, the combinations and the member design), through
// web_views.h. The input is hq_calculate's document with the views' and the
// report's options:
//   {"kind":0,"fields":{..},"setting":0,"ticked":[..],
//    "young":205000,                 Young's modulus (N/mm²) for the displacements, the drift
//                                    list and the design; 205000 when absent
//    "quantity":"M","case":0,        the stress diagrams' quantity and one case alone (1..6)
//    "combination":0,                the diagrams and deflected shape of the n-th combination
//    "combo":"<base64>","design":"<base64>"
//                                    a combination or design file's contents, used instead of
//                                    the ones the module read with the project
//    "diagrams":false,"combinations":false,"designPages":false}
//                                    the report's pages after the sheet, as `honegumi report
//                                    --diagrams --combinations --design` adds them
// hq_view(in, what) gives the SVG document of the view (web_views.h names
// them); a failure gives its text as the view. hq_view(in, "notes") gives
// the plain text under the diagram window's picture ("deformed": true for
// the deflected shapes). hq_view(in,
// "combinationNames") gives the names of the combinations the diagram
// window offers, as a JSON array. hq_report(in) gives
// {"pages":[{"svg":".."},..],"error":""}.
#include "web_view_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

#include "combo_file.h"
#include "numeric.h"
#include "project.h"
#include "web_codec.h"
#include "web_state.h"
#include "web_views.h"

namespace honegumi::web {

namespace {

FrameKind kindOf(const Json& j) {
    const int k = j.toInt(0);
    return static_cast<FrameKind>(k >= 0 && k < kFrameKindCount ? k : 0);
}

ext youngOf(const Json& j) {
    double e = static_cast<double>(mech::kSteelYoung);
    if (j.type == Json::Type::Number) e = j.number;
    if (j.type == Json::Type::String) e = std::strtod(j.string.c_str(), nullptr);
    return std::isfinite(e) && e > 0 ? ext(e) : mech::kSteelYoung;
}

// The tab of the input as the window holds it when its view or report is
// asked for.
ViewProject projectOf(const Json& in) {
    ViewProject p;
    p.kind = kindOf(in["kind"]);
    const KindState& ks = kindState(p.kind);
    const bool hasSetting = kindInfo(p.kind).settingGroup;
    p.setting = hasSetting ? std::max(0, in["setting"].toInt(0)) : 0;
    for (size_t i = 0; i < 6 && i < in["ticked"].array.size(); ++i) p.ticked[i] = in["ticked"].array[i].toBool();
    p.sheet = ks.sheet;
    if (ks.lastInput) {
        p.input = *ks.lastInput;
    } else {
        // Nothing calculated yet: the fields as they stand.
        for (const auto& [field, text] : in["fields"].object) p.input.fields[field] = text.toString();
        p.input.setting = hasSetting ? p.setting : -1;
        p.input.ticked = p.ticked;
    }
    p.young = youngOf(in["young"]);
    p.combinations = in.has("combo") ? files::readCombinationFileText(base64Decode(in["combo"].toString())).list
                                     : combinationsOf(p.kind, p.setting);
    p.design = in.has("design") ? files::readDesignText(base64Decode(in["design"].toString())) : ks.design;
    p.combination = in["combination"].toInt(0);
    return p;
}

}  // namespace

std::string view(const std::string& inText, const std::string& what) {
    try {
        const Json in = parseJson(inText);
        report::Quantity q = report::Quantity::Moment;
        report::quantityOf(in["quantity"].toString(), q);
        const int onlyCase = in["case"].toInt(0);
        if (what == "combinationNames") {
            std::string j = "[";
            for (const mech::Combination& c : projectOf(in).combinations) {
                if (j.size() > 1) j += ',';
                j += jsonQuote(c.name);
            }
            return j + "]";
        }
        if (what == "notes") return diagramWindowText(projectOf(in), in["deformed"].toBool(), q);
        return viewSvg(projectOf(in), what, q, onlyCase >= 1 && onlyCase <= 6 ? onlyCase : 0);
    } catch (const std::exception& e) {
        return textSvg(std::string(e.what()) + "\n");
    }
}

std::string reportPages(const std::string& inText) {
    try {
        const Json in = parseJson(inText);
        const ReportChoice choice{in["diagrams"].toBool(), in["combinations"].toBool(), in["designPages"].toBool()};
        std::string j = "{\"pages\":[";
        bool first = true;
        for (const std::string& svg : reportSvgPages(projectOf(in), choice)) {
            j += std::string(first ? "" : ",") + "{\"svg\":" + jsonQuote(svg) + "}";
            first = false;
        }
        return j + "],\"error\":\"\"}";
    } catch (const std::exception& e) {
        return "{\"pages\":[],\"error\":" + jsonQuote(e.what()) + "}";
    }
}

}  // namespace honegumi::web

namespace {
const char* keptView(std::string s) {
    static std::string last;
    last = std::move(s);
    return last.c_str();
}
std::string textOf(const char* s) { return s ? s : ""; }
}  // namespace

extern "C" {
const char* hq_view(const char* in, const char* what) {
    return keptView(honegumi::web::view(textOf(in), textOf(what)));
}
const char* hq_report(const char* in) { return keptView(honegumi::web::reportPages(textOf(in))); }
}
