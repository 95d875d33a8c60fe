// hq_forms(): every tab as the window builds it, from the same tables.
#include <string>

#include "form_metrics.h"
#include "form_names.h"
#include "form_tables.h"
#include "sketch_drawing.h"
#include "svg_writer.h"
#include "web_api.h"
#include "web_codec.h"

namespace honegumi::web {

namespace {

using ui::Kind;

// The button face of the page: the colour the window's palette gives
// (Fusion's), which the sketches' kBtnFace stands for.
constexpr draw::Color kButtonFace{0xEF, 0xEF, 0xEF, 255};

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Box:
        return "Box";
    case Kind::Line:
        return "Line";
    case Kind::Label:
        return "Label";
    case Kind::Sketch:
        return "Sketch";
    case Kind::ColourPanel:
        return "ColourPanel";
    case Kind::CaptionPanel:
        return "CaptionPanel";
    case Kind::ResultPanel:
        return "ResultPanel";
    case Kind::Edit:
        return "Edit";
    case Kind::CheckBox:
        return "CheckBox";
    case Kind::RadioGroup:
        return "RadioGroup";
    }
    return "";
}

const char* whenName(ui::When w) {
    switch (w) {
    case ui::When::Always:
        return "Always";
    case ui::When::OnShow:
        return "OnShow";
    case ui::When::OnClick:
        return "OnClick";
    }
    return "";
}

const char* copyName(ui::Copy c) {
    switch (c) {
    case ui::Copy::None:
        return "None";
    case ui::Copy::Click:
        return "Click";
    case ui::Copy::DoubleClick:
        return "DoubleClick";
    }
    return "";
}

std::string num(int v) { return std::to_string(v); }

std::string strings(const std::vector<std::string>& v) {
    std::string j = "[";
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) j += ',';
        j += jsonQuote(v[i]);
    }
    return j + "]";
}

std::string ranges(const std::vector<ui::NameRange>& v) {
    std::string j = "[";
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) j += ',';
        j += "{\"prefix\":" + jsonQuote(v[i].prefix) + ",\"first\":" + num(v[i].first) + ",\"last\":" + num(v[i].last) +
             "}";
    }
    return j + "]";
}

const ui::ControlRow* rowOf(const ui::TabTable& t, const char* name) {
    for (const ui::ControlRow& c : t.controls)
        if (std::string(c.name) == name) return &c;
    return nullptr;
}

// A sketch as an SVG document under a setting: the steps drawn by the
// window's own routine, the form font at its pixel size.
std::string sketchSvg(const ui::SketchTable& sk, int w, int h, int setting) {
    draw::Canvas canvas(ui::formFontMetrics());
    ui::drawSketch(canvas, sk.ops, setting, kButtonFace);
    draw::Picture picture = canvas.take();
    for (draw::Primitive& p : picture.items)
        if (p.state.font.face == draw::Face::Form && p.state.font.pixels <= 0) p.state.font.pixels = ui::kFormPixels;
    for (draw::Picture::Call& c : picture.calls)
        if (c.state.font.face == draw::Face::Form && c.state.font.pixels <= 0) c.state.font.pixels = ui::kFormPixels;
    return draw::svgDocument(picture, w, h, sk.image, ui::formFontMetrics());
}

std::string tabJson(const ui::TabTable& t) {
    const KindInfo& info = kindInfo(t.kind);
    const ui::TabNames names = ui::tabNames(t, ui::formFontMetrics());
    std::string j = "{\"kind\":" + num(static_cast<int>(t.kind)) + ",\"caption\":" + jsonQuote(info.caption) +
                    ",\"sheet\":" + jsonQuote(t.sheetName) + ",\"extension\":" + jsonQuote(info.extension) +
                    ",\"settingGroup\":" + (info.settingGroup ? jsonQuote(info.settingGroup) : "null") +
                    ",\"tickAllGroup\":" + jsonQuote(info.tickAllGroup) + ",\"caseCheckBoxes\":[";
    for (size_t i = 0; i < info.caseCheckBoxes.size(); ++i) {
        if (i) j += ',';
        j += jsonQuote(info.caseCheckBoxes[i]);
    }
    j += "],\"controls\":[";
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const ui::ControlRow& c = t.controls[i];
        int w = c.w, h = c.h;
        if (c.kind == Kind::Edit) {
            if (!w) w = 40;
            if (!h) h = 21;
        } else if (c.kind == Kind::ResultPanel) {
            if (!w) w = 50;
            if (!h) h = 18;
        } else if (c.kind == Kind::Sketch) {
            if (!w) w = 100;
            if (!h) h = 85;
        }
        j += i ? ",\n" : "\n";
        j += "{\"kind\":" + jsonQuote(kindName(c.kind)) + ",\"name\":" + jsonQuote(c.name) + ",\"x\":" + num(c.x) +
             ",\"y\":" + num(c.y) + ",\"w\":" + num(w) + ",\"h\":" + num(h) + ",\"text\":" + jsonQuote(c.text) +
             ",\"tab\":" + num(c.tab) + ",\"parent\":" + (c.parent ? jsonQuote(c.parent) : "null") +
             ",\"fg\":" + num(c.fg) + ",\"bg\":" + num(c.bg) + ",\"fontPx\":" + num(c.fontPx) +
             ",\"visible\":" + (c.visible ? "true" : "false") + ",\"copy\":" + jsonQuote(copyName(c.copy)) +
             ",\"items\":" + strings(c.items);
        if (c.kind == Kind::Edit || c.kind == Kind::ResultPanel) {
            const auto it = names.find(c.name);
            const std::string first = it == names.end() ? c.name : it->second[0];
            const std::string second = it == names.end() ? c.name : it->second[1];
            j += ",\"accessibleName\":[";
            j += jsonQuote(first);
            j += ',';
            j += jsonQuote(second);
            j += ']';
        }
        j += "}";
    }
    j += "],\n\"conditions\":[";
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const ui::ConditionRow& c = t.conditions[i];
        j += i ? "," : "";
        j += "{\"control\":" + jsonQuote(c.control) + ",\"setting\":" + num(c.setting) +
             ",\"text\":" + (c.text ? jsonQuote(*c.text) : "null") + ",\"left\":" + num(c.left) +
             ",\"top\":" + num(c.top) + ",\"visible\":" + num(c.visible) + ",\"when\":" + jsonQuote(whenName(c.when)) +
             "}";
    }
    j += "],\n\"clearGroups\":[";
    for (size_t i = 0; i < t.clearGroups.size(); ++i) {
        if (i) j += ',';
        j += jsonQuote(t.clearGroups[i]);
    }
    j += "],\"clearEdits\":" + ranges(t.clearEdits) + ",\"clearPanels\":" + ranges(t.clearPanels) +
         ",\"settingPanels\":" + ranges(t.settingPanels) + ",\n\"sketches\":{";
    for (size_t i = 0; i < t.sketches.size(); ++i) {
        const ui::SketchTable& sk = t.sketches[i];
        const ui::ControlRow* row = rowOf(t, sk.image);
        const int w = row && row->w ? row->w : 100, h = row && row->h ? row->h : 85;
        j += i ? ",\n" : "\n";
        j += jsonQuote(sk.image) + ":{\"onSettingChange\":" + (sk.onSettingChange ? "true" : "false") + ",\"svg\":[" +
             jsonQuote(sketchSvg(sk, w, h, 0)) + "," + jsonQuote(sketchSvg(sk, w, h, 1)) + "]}";
    }
    return j + "}}";
}

}  // namespace

std::string forms() {
    std::string j = "{\"version\":" + jsonQuote(version()) + ",\"buttonFace\":\"#efefef\",\"tabs\":[";
    for (int k = 0; k < kFrameKindCount; ++k) {
        j += k ? ",\n" : "\n";
        j += tabJson(ui::tabTable(static_cast<FrameKind>(k)));
    }
    return j + "]}";
}

}  // namespace honegumi::web
