// The tabs of the main window as data: each tab describes its controls, what
// its setting group ("柱脚" or "形状") changes, and the drawing steps of its
// sketches in tables of the types below. One builder (form_builder.h) makes
// the widgets from them; TabView (tab_view.h) runs the tab's behaviour.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet.h"

namespace honegumi::ui {

// Colours as 0xRRGGBB, plus two named ones.
constexpr int kBtnFace = -1;  // the system's button face colour
constexpr int kDefault = -2;  // whatever the widget has by default
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kFrameBlue = 0x005AB5;  // the geometry panels (RGB 0, 90, 181)

enum class Kind {
    // Drawn controls: always stacked beneath the widgets of the next group
    // (boxes lowest, then sketches, then labels and bars).
    Box,     // load-case rectangle: button-face fill, black one-pixel border
    Line,    // solid black bar (fraction line)
    Label,   // text at its top-left corner, sized to the text
    Sketch,  // a picture drawn by the program (SketchTable)
    // Widgets, stacked in table order above the drawn controls.
    ColourPanel,   // plain container filled with its colour (geometry panel)
    CaptionPanel,  // borderless panel with a centred caption; may hold labels
    ResultPanel,   // white, single border, centred text (default 50 x 18)
    Edit,          // single-line input field (default 40 x 21)
    CheckBox,
    RadioGroup,  // framed group of exclusive items; text = caption, items below
};

// What makes a sketch copy its picture to the clipboard.
enum class Copy { None, Click, DoubleClick };

struct ControlRow {
    Kind kind;
    const char* name;                     // objectName, the design name ("Edit5", "Panel4")
    int x = 0, y = 0;                     // top-left within the parent
    int w = 0, h = 0;                     // 0: the kind's default or the natural size
    std::string text = {};                // caption, label text or group caption
    int tab = 0;                          // keyboard order within the tab, from 1; 0 = none
    const char* parent = nullptr;         // a ColourPanel or CaptionPanel; nullptr = the tab
    int fg = kDefault;                    // text colour
    int bg = kDefault;                    // background colour
    int fontPx = 0;                       // font pixel size; 0 = the window's font
    bool visible = true;                  // at design
    Copy copy = Copy::None;               // sketches only
    std::vector<std::string> items = {};  // radio groups only
};

// When a row of the condition table applies.
enum class When { Always, OnShow, OnClick };

// One change that a setting makes to a control. A row for setting 1 applies
// when the group's item is 1; a row for setting 0 applies otherwise (item 0,
// or -1 when nothing is selected).
struct ConditionRow {
    const char* control;
    int setting;
    std::optional<std::string> text = std::nullopt;
    int left = -1;     // new left edge, -1 = unchanged
    int top = -1;      // new top edge, -1 = unchanged
    int visible = -1;  // 1 shown, 0 hidden, -1 unchanged
    When when = When::Always;
};

// Drawing steps of a sketch, in the canvas's terms: a pen colour for lines
// and outlines, a brush colour for fills, rectangles and ellipses by their
// corners with the right and bottom edges excluded, texts at their top-left.
enum class Op { Pen, Brush, Fill, Polyline, Ellipse, Text };

struct SketchOp {
    Op op;
    std::vector<int> v;  // colour; l, t, r, b; or x0, y0, x1, y1, ...
    std::string text = {};
    int when = -1;  // -1: every setting; 0 or 1: that setting only
};

struct SketchTable {
    const char* image;     // the Sketch control it draws
    bool onSettingChange;  // also redrawn when the setting changes
    std::vector<SketchOp> ops = {};
};

// A run of numbered names: {"Panel", 2, 41} is Panel2 ... Panel41.
struct NameRange {
    const char* prefix;
    int first, last;
};

struct TabTable {
    FrameKind kind;
    const char* sheetName;  // "TabSheet1"
    std::vector<ControlRow> controls = {};
    std::vector<ConditionRow> conditions = {};
    std::vector<SketchTable> sketches = {};
    std::vector<const char*> clearGroups = {};  // radio groups Clear sets to item 0, in order
    std::vector<NameRange> clearEdits = {};     // Edits Clear empties
    std::vector<NameRange> clearPanels = {};    // result panels Clear empties
    std::vector<NameRange> settingPanels = {};  // result panels a setting change empties
};

// The tabs in FrameKind order. Each comes from its own data file
// (tab_portal.cpp, tab_gable.cpp, tab_arch.cpp, tab_irregular.cpp, tab_leanto.cpp);
// filling in a data file is all a tab needs: the window builds every tab
// from tabTable(), and the setting group, tick-all group and load-case boxes
// are found by the names in kindInfo().
const TabTable& portalTab();
const TabTable& gableTab();
const TabTable& archTab();
const TabTable& irregularTab();
const TabTable& leanToTab();
const TabTable& tabTable(FrameKind kind);

// ---- Helpers that keep the data files readable -------------------------

// A result label: symbol, 18 blanks, unit ("Va =Vd =                  kN").
std::string resultText(const std::string& symbol, const std::string& unit);
// A load or geometry label: symbol, 15 blanks, unit ("w=               kN/m").
std::string inputText(const std::string& symbol, const std::string& unit);

// Row modifiers: hidden at design, a sketch's copy gesture, a radio
// group's items.
ControlRow hidden(ControlRow c);
ControlRow copying(Copy gesture, ControlRow c);
ControlRow withItems(std::vector<std::string> items, ControlRow c);

// Condition rows: the controls are shown under one setting and hidden under
// the other.
std::vector<ConditionRow> shownOnlyUnder(int setting, const std::vector<const char*>& controls);

// Drawing steps.
SketchOp pen(int colour, int when = -1);
SketchOp brush(int colour, int when = -1);
SketchOp fill(int l, int t, int r, int b, int when = -1);
SketchOp polyline(std::vector<int> points, int when = -1);
SketchOp ellipse(int l, int t, int r, int b, int when = -1);
SketchOp text(int x, int y, std::string s, int when = -1);

// Appends the steps of `more` to `ops`, each limited to `when` unless it
// already names a setting.
void append(std::vector<SketchOp>& ops, const std::vector<SketchOp>& more, int when = -1);

// A downward arrow: the shaft (x, y0)-(x, y1) and the head (x-4, y1-7) (x, y1) (x+4, y1-7).
std::vector<SketchOp> arrowDown(int x, int y0, int y1, int when = -1);

}  // namespace honegumi::ui
