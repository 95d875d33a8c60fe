#include "form_tables.h"

namespace honegumi::ui {

std::string resultText(const std::string& symbol, const std::string& unit) {
    return symbol + std::string(18, ' ') + unit;
}

std::string inputText(const std::string& symbol, const std::string& unit) {
    return symbol + std::string(15, ' ') + unit;
}

ControlRow hidden(ControlRow c) {
    c.visible = false;
    return c;
}

ControlRow copying(Copy gesture, ControlRow c) {
    c.copy = gesture;
    return c;
}

ControlRow withItems(std::vector<std::string> items, ControlRow c) {
    c.items = std::move(items);
    return c;
}

std::vector<ConditionRow> shownOnlyUnder(int setting, const std::vector<const char*>& controls) {
    std::vector<ConditionRow> rows;
    for (const char* c : controls) {
        rows.push_back({c, setting, std::nullopt, -1, -1, 1});
        rows.push_back({c, 1 - setting, std::nullopt, -1, -1, 0});
    }
    return rows;
}

SketchOp pen(int colour, int when) { return {Op::Pen, {colour}, {}, when}; }
SketchOp brush(int colour, int when) { return {Op::Brush, {colour}, {}, when}; }
SketchOp fill(int l, int t, int r, int b, int when) { return {Op::Fill, {l, t, r, b}, {}, when}; }
SketchOp polyline(std::vector<int> points, int when) { return {Op::Polyline, std::move(points), {}, when}; }
SketchOp ellipse(int l, int t, int r, int b, int when) { return {Op::Ellipse, {l, t, r, b}, {}, when}; }
SketchOp text(int x, int y, std::string s, int when) { return {Op::Text, {x, y}, std::move(s), when}; }

void append(std::vector<SketchOp>& ops, const std::vector<SketchOp>& more, int when) {
    for (SketchOp op : more) {
        if (op.when == -1) op.when = when;
        ops.push_back(std::move(op));
    }
}

std::vector<SketchOp> arrowDown(int x, int y0, int y1, int when) {
    return {polyline({x, y0, x, y1}, when), polyline({x - 4, y1 - 7, x, y1, x + 4, y1 - 7}, when)};
}

const TabTable& tabTable(FrameKind kind) {
    switch (kind) {
    case FrameKind::Portal:
        return portalTab();
    case FrameKind::Gable:
        return gableTab();
    case FrameKind::Arch:
        return archTab();
    case FrameKind::IrregularPortal:
        return irregularTab();
    case FrameKind::LeanTo:
        return leanToTab();
    }
    return portalTab();
}

}  // namespace honegumi::ui
