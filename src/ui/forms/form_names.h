// Names for assistive technologies, without Qt: every input field and
// result panel of a tab is called what its label says ("h (m)",
// "Va=Vd (kN), 等分布荷重"), read from the labels around it as a sighted user
// reads them. The window (accessible_names.h) lays the tab out with its
// widgets and names them by nameOf(); the browser module lays it out from
// the tables (tabLayout) with the form font's metrics.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drawing.h"
#include "form_tables.h"

namespace honegumi::ui {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int left() const { return x; }
    int top() const { return y; }
    int right() const { return x + w - 1; }  // as QRect counts it
    int bottom() const { return y + h - 1; }
    bool contains(int px, int py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
    int centreX() const { return (x + right()) / 2; }  // as QRect::center
    int centreY() const { return (y + bottom()) / 2; }
};

// What the names are read from: the tab's labels (with the exponents of a
// caption), its load-case boxes and check boxes, in tab coordinates.
struct NamedLabel {
    std::string text;
    Rect rect;
    bool shown = true;                   // under the current setting
    std::vector<std::string> exponents;  // a caption's digit labels, left to right
    int fontPx = 0;                      // 0: the form font
};
struct LayoutBox {
    Rect rect;
};
struct LayoutCheck {
    std::string text;
    Rect rect;
};
struct TabLayout {
    std::vector<NamedLabel> labels;  // neither empty nor digits only, nor a panel
    std::vector<LayoutBox> boxes;    // load-case boxes (not the bars)
    std::vector<LayoutCheck> checks;
};

// The width of a part of a label's text in whole pixels, as the window's
// font measures it (QFontMetrics::horizontalAdvance).
using Measure = std::function<int(const NamedLabel& label, const std::string& text)>;

// The name of a control at `r` (shown: under the current setting) among the
// layout's labels.
std::string nameOf(const TabLayout& layout, const std::string& objectName, const Rect& r, bool shown,
                   const Measure& measure);

// A control of the tab as the window lays it out from the table: its place
// in tab coordinates after the conditions of the setting, and whether it is
// shown.
struct PlacedControl {
    const ControlRow* row = nullptr;
    std::string text;
    Rect rect;
    bool shown = true;
};

// The tab as the window has it under a setting: setting 0 as it is shown
// first (the conditions that always apply and those on showing), setting 1
// after that setting is clicked (those that always apply and those on a
// click), with the labels sized and fitted into their boxes by the form
// font's metrics. Controls in the window's child order.
std::vector<PlacedControl> placeControls(const TabTable& table, int setting, const draw::FontMetrics& metrics);

// The naming input of such a tab.
TabLayout layoutOf(const std::vector<PlacedControl>& controls);

// The names of every Edit and ResultPanel under setting 0 and setting 1,
// from the tables and the metrics: the names the window gives them.
using TabNames = std::map<std::string, std::array<std::string, 2>>;
TabNames tabNames(const TabTable& table, const draw::FontMetrics& metrics);

// The form font's whole-pixel width of a text, as QFontMetrics measures it.
int formTextWidth(const draw::FontMetrics& metrics, int fontPx, const std::string& text);

}  // namespace honegumi::ui
