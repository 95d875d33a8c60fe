// The tabs every benchmark runs: the field texts of one frame of each kind
// with every load case ticked, and the eight kind-and-setting pairs.
#pragma once

#include <map>
#include <string>

#include "engine.h"

namespace honegumi::bench {

using Fields = std::map<std::string, std::string>;

inline const Fields kPortal = {{"Edit1", "4"},  {"Edit2", "10"},   {"Edit3", "20000"}, {"Edit4", "10000"},
                               {"Edit5", "10"}, {"Edit6", "20"},   {"Edit7", "20"},    {"Edit8", "3"},
                               {"Edit9", "10"}, {"Edit10", "2.5"}, {"Edit11", "10"},   {"Edit29", "5"},
                               {"Edit12", "10"}};
inline const Fields kGable = {{"Edit33", "4"},   {"Edit34", "12"},  {"Edit35", "30000"}, {"Edit36", "20000"},
                              {"Edit37", "1.5"}, {"Edit13", "2"},   {"Edit30", "2.5"},   {"Edit14", "10"},
                              {"Edit15", "10"},  {"Edit16", "3.5"}, {"Edit17", "2"},     {"Edit18", "3"},
                              {"Edit31", "1"},   {"Edit19", "10"}};
inline const Fields kArch = {{"Edit41", "4"},  {"Edit42", "10"},  {"Edit43", "20000"}, {"Edit44", "10000"},
                             {"Edit45", "2"},  {"Edit32", "2.5"}, {"Edit20", "10"},    {"Edit21", "20"},
                             {"Edit22", "20"}, {"Edit23", "4"},   {"Edit24", "20"},    {"Edit25", "10"},
                             {"Edit26", "5"},  {"Edit27", "10"}};
inline const Fields kIrregular = {{"Edit28", "4"},  {"Edit38", "10"}, {"Edit39", "20000"}, {"Edit40", "10000"},
                                  {"Edit46", "2"},  {"Edit52", "10"}, {"Edit53", "20"},    {"Edit54", "4"},
                                  {"Edit55", "10"}, {"Edit56", "10"}, {"Edit57", "10"},    {"Edit58", "10"}};
inline const Fields kLeanTo = {{"Edit47", "4"},   {"Edit48", "6"}, {"Edit49", "2"},  {"Edit50", "1"},
                               {"Edit51", "1.5"}, {"Edit60", "2"}, {"Edit59", "10"}, {"Edit61", "10"},
                               {"Edit62", "10"},  {"Edit63", "2"}, {"Edit64", "10"}, {"Edit65", "10"},
                               {"Edit66", "10"},  {"Edit67", "1"}};

inline CalcInput inputOf(int setting, Fields fields) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    return in;
}

}  // namespace honegumi::bench

// Registers fn for each kind and setting, named as in every table of figures.
#define HONEGUMI_BENCH_EVERY_TAB(fn)                                                                       \
    BENCHMARK_CAPTURE(fn, portal_pin, FrameKind::Portal, 0, ::honegumi::bench::kPortal);                   \
    BENCHMARK_CAPTURE(fn, portal_fixed, FrameKind::Portal, 1, ::honegumi::bench::kPortal);                 \
    BENCHMARK_CAPTURE(fn, gable_pin, FrameKind::Gable, 0, ::honegumi::bench::kGable);                      \
    BENCHMARK_CAPTURE(fn, gable_fixed, FrameKind::Gable, 1, ::honegumi::bench::kGable);                    \
    BENCHMARK_CAPTURE(fn, arch, FrameKind::Arch, 0, ::honegumi::bench::kArch);                             \
    BENCHMARK_CAPTURE(fn, irregular_portal, FrameKind::IrregularPortal, 0, ::honegumi::bench::kIrregular); \
    BENCHMARK_CAPTURE(fn, lean_to_mono_pitch, FrameKind::LeanTo, 0, ::honegumi::bench::kLeanTo);           \
    BENCHMARK_CAPTURE(fn, lean_to_flat, FrameKind::LeanTo, 1, ::honegumi::bench::kLeanTo)
