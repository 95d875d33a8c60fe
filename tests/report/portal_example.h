// The portal frame the report tests print: its sheet after a calculation
// with every load case ticked, under either base setting.
#pragma once

#include "engine.h"

namespace honegumi::testing {

// Its input: h 4 m, l 10 m, Ig 20000, Ic 10000 cm⁴, every case loaded.
inline CalcInput portalInput(int setting) {
    CalcInput in;
    in.fields = {{"Edit1", "4"},   {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"},
                 {"Edit6", "20"},  {"Edit7", "20"}, {"Edit8", "3"},     {"Edit9", "15"},    {"Edit10", "2.5"},
                 {"Edit11", "10"}, {"Edit29", "5"}, {"Edit12", "10"}};
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    return in;
}

inline FrameSheet portalExample(int setting) {
    FrameSheet s;
    calculate(FrameKind::Portal, s, portalInput(setting));
    return s;
}

}  // namespace honegumi::testing
