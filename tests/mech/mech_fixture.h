// Inputs of every kind and setting with every load case loaded, for the
// mechanics tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine.h"

namespace honegumi::testing {

struct TabInput {
    const char* name;
    FrameKind kind;
    int setting;
    std::map<std::string, std::string> fields;
};

inline CalcInput inputOf(const TabInput& t, std::array<bool, 6> ticked = {true, true, true, true, true, true}) {
    CalcInput in;
    in.fields = t.fields;
    in.setting = t.setting;
    in.ticked = ticked;
    return in;
}

// The worked examples' geometry and a second, uneven one for each kind.
inline std::vector<TabInput> everyTab() {
    std::vector<TabInput> v;
    const std::map<std::string, std::string> portalLoads = {{"Edit5", "10"},  {"Edit6", "20"}, {"Edit7", "20"},
                                                            {"Edit8", "3"},   {"Edit9", "15"}, {"Edit10", "2.5"},
                                                            {"Edit11", "10"}, {"Edit29", "4"}, {"Edit12", "10"}};
    const std::map<std::string, std::string> gableLoads = {{"Edit13", "10"}, {"Edit30", "2"}, {"Edit14", "20"},
                                                           {"Edit15", "20"}, {"Edit16", "3"}, {"Edit17", "8"},
                                                           {"Edit18", "10"}, {"Edit31", "5"}, {"Edit19", "10"}};
    const std::map<std::string, std::string> archLoads = {{"Edit32", "2.5"}, {"Edit20", "10"}, {"Edit21", "20"},
                                                          {"Edit22", "20"},  {"Edit23", "4"},  {"Edit24", "20"},
                                                          {"Edit25", "10"},  {"Edit26", "5"},  {"Edit27", "10"}};
    const std::map<std::string, std::string> irregularLoads = {{"Edit52", "10"}, {"Edit53", "20"}, {"Edit54", "4"},
                                                               {"Edit55", "10"}, {"Edit56", "10"}, {"Edit57", "10"},
                                                               {"Edit58", "10"}};
    const std::map<std::string, std::string> leanLoads = {{"Edit59", "10"}, {"Edit60", "2"},   {"Edit61", "20"},
                                                          {"Edit62", "20"}, {"Edit63", "2.2"}, {"Edit64", "10"},
                                                          {"Edit65", "10"}, {"Edit66", "10"},  {"Edit67", "1"}};
    auto with = [](std::map<std::string, std::string> g, const std::map<std::string, std::string>& loads) {
        g.insert(loads.begin(), loads.end());
        return g;
    };
    for (int setting : {0, 1}) {
        const char* names[2][2] = {{"portal pin", "portal pin uneven"}, {"portal fixed", "portal fixed uneven"}};
        v.push_back({names[setting][0], FrameKind::Portal, setting,
                     with({{"Edit1", "4"}, {"Edit2", "10"}, {"Edit3", "20000"}, {"Edit4", "10000"}}, portalLoads)});
        v.push_back({names[setting][1], FrameKind::Portal, setting,
                     with({{"Edit1", "3.7"}, {"Edit2", "12.3"}, {"Edit3", "31000"}, {"Edit4", "14500"}}, portalLoads)});
    }
    for (int setting : {0, 1}) {
        const char* names[2][2] = {{"gable pin", "gable pin uneven"}, {"gable fixed", "gable fixed uneven"}};
        v.push_back(
            {names[setting][0], FrameKind::Gable, setting,
             with({{"Edit33", "4"}, {"Edit34", "10"}, {"Edit35", "20000"}, {"Edit36", "10000"}, {"Edit37", "2"}},
                  gableLoads)});
        v.push_back(
            {names[setting][1], FrameKind::Gable, setting,
             with({{"Edit33", "5.3"}, {"Edit34", "13.1"}, {"Edit35", "17000"}, {"Edit36", "26000"}, {"Edit37", "1.4"}},
                  gableLoads)});
    }
    v.push_back({"arch", FrameKind::Arch, 0,
                 with({{"Edit41", "4"}, {"Edit42", "10"}, {"Edit43", "20000"}, {"Edit44", "10000"}, {"Edit45", "2"}},
                      archLoads)});
    v.push_back(
        {"arch uneven", FrameKind::Arch, 0,
         with({{"Edit41", "3.2"}, {"Edit42", "14.5"}, {"Edit43", "12000"}, {"Edit44", "21000"}, {"Edit45", "3.6"}},
              archLoads)});
    v.push_back({"irregular", FrameKind::IrregularPortal, 0,
                 with({{"Edit28", "4"}, {"Edit38", "10"}, {"Edit39", "20000"}, {"Edit40", "10000"}, {"Edit46", "2"}},
                      irregularLoads)});
    v.push_back(
        {"irregular uneven", FrameKind::IrregularPortal, 0,
         with({{"Edit28", "3.1"}, {"Edit38", "11.7"}, {"Edit39", "27000"}, {"Edit40", "9000"}, {"Edit46", "1.9"}},
              irregularLoads)});
    v.push_back(
        {"lean-to mono-pitch", FrameKind::LeanTo, 0,
         with({{"Edit47", "4"}, {"Edit48", "6"}, {"Edit49", "2"}, {"Edit50", "1"}, {"Edit51", "1.5"}}, leanLoads)});
    v.push_back(
        {"lean-to mono-pitch uneven", FrameKind::LeanTo, 0,
         with({{"Edit47", "3.3"}, {"Edit48", "7.9"}, {"Edit49", "15000"}, {"Edit50", "23000"}, {"Edit51", "0.8"}},
              leanLoads)});
    v.push_back({"lean-to flat", FrameKind::LeanTo, 1,
                 with({{"Edit47", "4"}, {"Edit48", "6"}, {"Edit49", "2"}, {"Edit50", "1"}}, leanLoads)});
    v.push_back({"lean-to flat uneven", FrameKind::LeanTo, 1,
                 with({{"Edit47", "3.3"}, {"Edit48", "7.9"}, {"Edit49", "15000"}, {"Edit50", "23000"}}, leanLoads)});
    return v;
}

}  // namespace honegumi::testing
