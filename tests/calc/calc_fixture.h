// Shared helpers for the engine tests: run one calculation from field texts
// and look up the last text written to a panel.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine.h"

namespace honegumi::testing {

struct CalcRun {
    FrameSheet sheet;
    CalcOutput out;

    // The last text written to the panel, or "<unwritten>".
    std::string operator[](const std::string& panel) const {
        std::string text = "<unwritten>";
        for (const auto& w : out.writes)
            if (w.panel == panel) text = w.text;
        return text;
    }
};

inline CalcRun calc(FrameKind kind, std::map<std::string, std::string> fields, int setting = 0,
                    std::array<bool, 6> ticked = {true, true, true, true, true, true}, FrameSheet start = {}) {
    CalcRun r;
    r.sheet = start;
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = ticked;
    r.out = calculate(kind, r.sheet, in);
    return r;
}

// The ticks of a run with only one load case ticked, and with all six.
constexpr std::array<bool, 6> only(int loadCase) {
    std::array<bool, 6> t{};
    t[static_cast<size_t>(loadCase - 1)] = true;
    return t;
}
constexpr std::array<bool, 6> kAll = {true, true, true, true, true, true};

// The slot that a panel of a layout shows, or -1.
inline int slotOf(const std::vector<PanelSlot>& layout, const std::string& panel) {
    int s = -1;
    for (const auto& e : layout)
        if (e.panel == panel) s = e.slot;
    return s;
}

// Compares every listed panel text of a run.
inline void expectPanels(const CalcRun& r, const std::map<std::string, std::string>& want) {
    for (const auto& [panel, text] : want) EXPECT_EQ(r[panel], text) << panel;
}

}  // namespace honegumi::testing
