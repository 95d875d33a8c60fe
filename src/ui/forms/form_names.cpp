#include "form_names.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace honegumi::ui {

namespace {

const std::string kIdeographicSpace = "\xE3\x80\x80";

// Digits only, ASCII or full-width (QChar::isDigit of the texts here).
bool isDigits(const std::string& t) {
    if (t.empty()) return false;
    for (size_t i = 0; i < t.size();) {
        if (t[i] >= '0' && t[i] <= '9') {
            ++i;
        } else if (t.compare(i, 2, "\xEF\xBC") == 0 && i + 2 < t.size() &&
                   static_cast<unsigned char>(t[i + 2]) >= 0x90 && static_cast<unsigned char>(t[i + 2]) <= 0x99) {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Blanks at both ends dropped, the ideographic blank too (QString::trimmed).
std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (true) {
        if (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r')) {
            ++b;
        } else if (e - b >= 3 && s.compare(b, 3, kIdeographicSpace) == 0) {
            b += 3;
        } else {
            break;
        }
    }
    while (true) {
        if (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r')) {
            --e;
        } else if (e - b >= 3 && s.compare(e - 3, 3, kIdeographicSpace) == 0) {
            e -= 3;
        } else {
            break;
        }
    }
    return s.substr(b, e - b);
}

// The length in UTF-16 code units, as QString counts it.
size_t utf16Length(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// A label's symbol as a name: blanks dropped, the closing "=" too
// ("Va =Vd =" -> "Va=Vd", "k =   =" -> "k").
std::string symbolOf(const std::string& text) {
    std::string s;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.compare(i, 3, kIdeographicSpace) == 0) {
            i += 3;
        } else {
            s += text[i++];
        }
    }
    while (!s.empty() && s.back() == '=') s.pop_back();
    return s;
}

// A caption as it reads with its exponents ("N= (kh+f)  +4k(h  +hf+f  )="
// with three "2" above its blanks -> "N= (kh+f)²+4k(h²+hf+f²)=").
std::string spokenText(const NamedLabel& l) {
    std::string text = l.text;
    if (l.exponents.empty()) return text;
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    size_t next = 0;
    for (size_t i = 0; i + 1 < text.size() && next < l.exponents.size(); ++i) {
        if (text[i] != ' ' || text[i + 1] != ' ') continue;
        size_t end = i;
        while (end < text.size() && text[end] == ' ') ++end;
        std::string sup;
        for (char c : l.exponents[next++])
            if (c >= '0' && c <= '9') sup += superscripts[c - '0'];
        text.replace(i, end - i, sup);
        i += sup.size() - 1;
    }
    return text;
}

int midY(const Rect& r) { return r.top() + r.h / 2; }

struct Found {
    std::string symbol, unit;
};

using Labels = std::vector<const NamedLabel*>;

// A label whose blank run the control covers: symbol before the run, unit
// after it.
std::optional<Found> covering(const Labels& labels, const Rect& r, const Measure& measure) {
    std::optional<Found> best;
    int bestDistance = INT_MAX;
    for (const NamedLabel* l : labels) {
        const std::string& t = l->text;
        const size_t run = t.find("   ");
        if (run == std::string::npos) continue;
        size_t end = run;
        while (end < t.size() && t[end] == ' ') ++end;
        const Rect& lr = l->rect;
        const int distance = std::abs(midY(r) - midY(lr));
        if (distance > r.h / 2 + 4 || distance >= bestDistance) continue;
        const int from = lr.left() + measure(*l, t.substr(0, run));
        const int to = lr.left() + measure(*l, t.substr(0, end));
        if (r.right() < from || r.left() > to) continue;
        bestDistance = distance;
        best = Found{symbolOf(t.substr(0, run)), trimmed(t.substr(end))};
        // "(xm=   mの場合)": the symbol and unit of a condition.
        if (!best->symbol.empty() && best->symbol[0] == '(') best->symbol.erase(0, 1);
        if (endsWith(best->unit, "の場合)")) best->unit.resize(best->unit.size() - std::string("の場合)").size());
    }
    return best;
}

// The nearest label on the control's row to one side, or above it. A symbol
// (to the left or above) is a label ending in "=".
const NamedLabel* beside(const Labels& labels, const Rect& r, int side) {
    const NamedLabel* best = nullptr;
    int bestGap = INT_MAX;
    for (const NamedLabel* l : labels) {
        if (side <= 0 && !endsWith(trimmed(l->text), "=")) continue;
        const Rect& lr = l->rect;
        int gap = 0;
        if (side == 0) {  // above, overlapping in x
            if (lr.right() < r.left() || lr.left() > r.right()) continue;
            gap = r.top() - lr.bottom();
            if (gap < -4 || gap > 16) continue;
        } else {
            if (std::abs(midY(lr) - midY(r)) > 8) continue;
            gap = side < 0 ? r.left() - lr.right() : lr.left() - r.right();
            if (gap < -4 || gap > (side < 0 ? 60 : 24)) continue;
        }
        if (gap < bestGap) {
            bestGap = gap;
            best = l;
        }
    }
    return best;
}

Found labelledBy(const Labels& labels, const Rect& r, const Measure& measure) {
    Found f;
    if (auto c = covering(labels, r, measure)) return *c;
    const NamedLabel* left = beside(labels, r, -1);
    const NamedLabel* above = left ? nullptr : beside(labels, r, 0);
    if (const NamedLabel* s = left ? left : above) f.symbol = symbolOf(spokenText(*s));
    if (const NamedLabel* u = beside(labels, r, 1); u && utf16Length(trimmed(u->text)) <= 6) f.unit = trimmed(u->text);
    return f;
}

enum class Shown { Yes, No, Any };

// The labels a name can come from: shown (or hidden) under the current
// setting, and not an exponent.
Labels labelsOf(const TabLayout& layout, Shown which) {
    Labels out;
    for (const NamedLabel& l : layout.labels) {
        if (which != Shown::Any && l.shown != (which == Shown::Yes)) continue;
        const std::string t = trimmed(l.text);
        if (t.empty() || isDigits(t)) continue;
        out.push_back(&l);
    }
    return out;
}

// The caption of the load case whose box holds the point.
std::string loadCaseAt(const TabLayout& layout, int x, int y) {
    for (const LayoutBox& box : layout.boxes) {
        if (!box.rect.contains(x, y)) continue;
        for (const LayoutCheck& c : layout.checks)
            if (box.rect.contains(c.rect.centreX(), c.rect.centreY())) return c.text;
    }
    return {};
}

}  // namespace

std::string nameOf(const TabLayout& layout, const std::string& objectName, const Rect& r, bool shown,
                   const Measure& measure) {
    // A control hidden under the current setting is named by the labels
    // hidden with it, which the other setting shows.
    Found f = labelledBy(labelsOf(layout, shown ? Shown::Yes : Shown::No), r, measure);
    if (f.symbol.empty() && !shown) f = labelledBy(labelsOf(layout, Shown::Any), r, measure);
    std::string name = f.symbol.empty() ? objectName : f.symbol;
    if (!f.unit.empty()) name += " (" + f.unit + ")";
    const std::string loadCase = loadCaseAt(layout, r.centreX(), r.centreY());
    if (!loadCase.empty()) name += ", " + loadCase;
    return name;
}

// ---- The tab laid out from its table -------------------------------------

namespace {

int layerOf(Kind k) {
    switch (k) {
    case Kind::Box:
        return 0;
    case Kind::Sketch:
        return 1;
    case Kind::Line:
    case Kind::Label:
        return 2;
    default:
        return 3;
    }
}

draw::Font formFont(int fontPx) { return draw::Font{fontPx > 0 ? fontPx : 0, 0, draw::Face::Form}; }

// The natural size of a control the window sizes to its content.
struct Item {
    const ControlRow* row;
    std::string text;
    int x, y, w, h;  // within the parent
    bool visible;
    int parent;  // index, -1 = the tab
};

int lineHeight(const draw::FontMetrics& m, int fontPx) {
    const draw::Font f = formFont(fontPx);
    return static_cast<int>(std::lround(m.ascent(f))) + static_cast<int>(std::lround(m.descent(f)));
}

void adjustSize(Item& it, const draw::FontMetrics& m) {
    const draw::Font f = formFont(it.row->fontPx);
    if (it.row->kind == Kind::CheckBox) {
        // The indicator, its spacing and the text.
        it.w = 13 + 4 + static_cast<int>(std::ceil(m.advance(f, it.text))) + 2;
        it.h = std::max(13, lineHeight(m, it.row->fontPx)) + 2;
        return;
    }
    it.w = static_cast<int>(std::ceil(m.advance(f, it.text)));
    it.h = lineHeight(m, it.row->fontPx);
}

struct Tab {
    std::vector<Item> items;
    std::vector<int> order;  // the window's child order (preorder, by layer and table order)

    Rect absolute(int i) const {
        int x = items[i].x, y = items[i].y;
        for (int p = items[i].parent; p >= 0; p = items[p].parent) x += items[p].x, y += items[p].y;
        return Rect{x, y, items[i].w, items[i].h};
    }
    bool shown(int i) const {
        for (int k = i; k >= 0; k = items[k].parent)
            if (!items[k].visible) return false;
        return true;
    }
    int find(const char* name) const {
        for (size_t i = 0; i < items.size(); ++i)
            if (std::string(items[i].row->name) == name) return static_cast<int>(i);
        return -1;
    }
};

Tab build(const TabTable& table, const draw::FontMetrics& m) {
    Tab t;
    for (const ControlRow& c : table.controls) {
        Item it{&c, c.text, c.x, c.y, c.w, c.h, c.visible, -1};
        if (c.kind == Kind::Edit) {
            if (!it.w) it.w = 40;
            if (!it.h) it.h = 21;
        } else if (c.kind == Kind::ResultPanel) {
            if (!it.w) it.w = 50;
            if (!it.h) it.h = 18;
        } else if (c.kind == Kind::Sketch) {
            if (!it.w) it.w = 100;
            if (!it.h) it.h = 85;
        }
        if (!it.w || !it.h) adjustSize(it, m);
        t.items.push_back(it);
    }
    for (Item& it : t.items)
        if (it.row->parent) it.parent = t.find(it.row->parent);
    // Children in the order the window's raise() leaves them: by layer, then
    // table order; the tab's descendants depth first.
    std::vector<std::vector<int>> children(t.items.size() + 1);
    for (int layer = 0; layer < 4; ++layer)
        for (size_t i = 0; i < t.items.size(); ++i)
            if (layerOf(t.items[i].row->kind) == layer)
                children[static_cast<size_t>(t.items[i].parent + 1)].push_back(static_cast<int>(i));
    std::vector<int> stack(children[0].rbegin(), children[0].rend());
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        t.order.push_back(i);
        const auto& kids = children[static_cast<size_t>(i + 1)];
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
    }
    return t;
}

// fitLabels of the window: a label that starts inside a load-case box is
// narrowed to keep clear of the box's right border and of the next label.
void fitLabels(Tab& t, const draw::FontMetrics& m) {
    constexpr int kLabelGap = 4;
    constexpr double kMinSqueeze = 0.8;
    for (int i : t.order) {
        Item& l = t.items[static_cast<size_t>(i)];
        if (l.row->kind != Kind::Label || !l.visible || l.text.empty()) continue;
        const Rect at = t.absolute(i);
        double limit = -1;
        for (int b : t.order)
            if (t.items[static_cast<size_t>(b)].row->kind == Kind::Box && t.absolute(b).contains(at.x + 1, at.y + 1))
                limit = t.absolute(b).right() - 1;
        if (limit < 0) continue;
        const double natural = m.advance(formFont(l.row->fontPx), l.text);
        const int top = at.y, bottom = at.y + l.h - 1;
        for (int o : t.order) {
            const Item& other = t.items[static_cast<size_t>(o)];
            if (o == i || other.row->kind != Kind::Label || !other.visible || other.text.empty()) continue;
            const Rect oat = t.absolute(o);
            const bool sameRow = oat.y < bottom && oat.y + other.h > top;
            if (sameRow && oat.x > at.x && oat.x - kLabelGap < limit) limit = oat.x - kLabelGap;
        }
        const double room = limit - at.x;
        double factor = natural > room && natural > 0 ? room / natural : 1;
        factor = std::clamp(factor, kMinSqueeze, 1.0);
        l.w = static_cast<int>(std::ceil(natural * factor));
    }
}

void applyConditions(Tab& t, const TabTable& table, int setting, When trigger, const draw::FontMetrics& m) {
    for (const ConditionRow& c : table.conditions) {
        if (c.setting != setting) continue;
        if (c.when != When::Always && c.when != trigger) continue;
        const int i = t.find(c.control);
        if (i < 0) continue;
        Item& it = t.items[static_cast<size_t>(i)];
        if (c.text) {
            it.text = *c.text;
            if (it.row->kind == Kind::Label || it.row->kind == Kind::CheckBox) adjustSize(it, m);
        }
        if (c.left >= 0) it.x = c.left;
        if (c.top >= 0) it.y = c.top;
        if (c.visible >= 0) it.visible = c.visible == 1;
    }
    fitLabels(t, m);
}

}  // namespace

int formTextWidth(const draw::FontMetrics& metrics, int fontPx, const std::string& text) {
    return static_cast<int>(std::lround(metrics.advance(formFont(fontPx), text)));
}

std::vector<PlacedControl> placeControls(const TabTable& table, int setting, const draw::FontMetrics& metrics) {
    Tab t = build(table, metrics);
    fitLabels(t, metrics);
    applyConditions(t, table, 0, When::OnShow, metrics);
    if (setting == 1) applyConditions(t, table, 1, When::OnClick, metrics);
    std::vector<PlacedControl> out;
    for (int i : t.order) {
        const Item& it = t.items[static_cast<size_t>(i)];
        out.push_back({it.row, it.text, t.absolute(i), t.shown(i)});
    }
    return out;
}

TabLayout layoutOf(const std::vector<PlacedControl>& controls) {
    TabLayout layout;
    for (const PlacedControl& c : controls) {
        const Kind k = c.row->kind;
        if (k == Kind::Label || k == Kind::CaptionPanel) {
            NamedLabel l{c.text, c.rect, c.shown, {}, c.row->fontPx};
            // A caption's exponents: its digit labels, left to right.
            std::vector<const PlacedControl*> digits;
            for (const PlacedControl& e : controls)
                if (e.row->parent && std::string(e.row->parent) == c.row->name && e.row->kind == Kind::Label &&
                    isDigits(e.text))
                    digits.push_back(&e);
            std::stable_sort(digits.begin(), digits.end(),
                             [](const PlacedControl* a, const PlacedControl* b) { return a->row->x < b->row->x; });
            for (const PlacedControl* e : digits) l.exponents.push_back(e->text);
            layout.labels.push_back(std::move(l));
        } else if (k == Kind::Box) {
            layout.boxes.push_back({c.rect});
        } else if (k == Kind::CheckBox) {
            layout.checks.push_back({c.text, c.rect});
        }
    }
    return layout;
}

TabNames tabNames(const TabTable& table, const draw::FontMetrics& metrics) {
    TabNames names;
    for (int setting = 0; setting < 2; ++setting) {
        const std::vector<PlacedControl> placed = placeControls(table, setting, metrics);
        const TabLayout layout = layoutOf(placed);
        const Measure measure = [&metrics](const NamedLabel& l, const std::string& text) {
            return formTextWidth(metrics, l.fontPx, text);
        };
        for (const PlacedControl& c : placed)
            if (c.row->kind == Kind::Edit || c.row->kind == Kind::ResultPanel)
                names[c.row->name][static_cast<size_t>(setting)] =
                    nameOf(layout, c.row->name, c.rect, c.shown, measure);
    }
    return names;
}

}  // namespace honegumi::ui
