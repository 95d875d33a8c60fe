// One full calculation of each frame kind with every load case ticked: the
// field texts go in, the panel texts come out.
#include <benchmark/benchmark.h>

#include "engine.h"

using namespace honegumi;

namespace {

using Fields = std::map<std::string, std::string>;

void calculation(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    size_t panels = 0;
    for (auto _ : state) {
        FrameSheet sheet;
        CalcOutput out = calculate(kind, sheet, in);
        if (out.error) state.SkipWithError(out.error->c_str());
        panels = out.writes.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["panels"] = static_cast<double>(panels);
}

const Fields kPortal = {{"Edit1", "4"},  {"Edit2", "10"},  {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"},
                        {"Edit6", "20"}, {"Edit7", "20"},  {"Edit8", "3"},     {"Edit9", "10"},    {"Edit10", "2.5"},
                        {"Edit11", "10"}, {"Edit29", "5"}, {"Edit12", "10"}};
const Fields kGable = {{"Edit33", "4"},  {"Edit34", "12"},  {"Edit35", "30000"}, {"Edit36", "20000"}, {"Edit37", "1.5"},
                       {"Edit13", "2"},  {"Edit30", "2.5"}, {"Edit14", "10"},    {"Edit15", "10"},    {"Edit16", "3.5"},
                       {"Edit17", "2"},  {"Edit18", "3"},   {"Edit31", "1"},     {"Edit19", "10"}};
const Fields kArch = {{"Edit41", "4"},  {"Edit42", "10"}, {"Edit43", "20000"}, {"Edit44", "10000"}, {"Edit45", "2"},
                      {"Edit32", "2.5"}, {"Edit20", "10"}, {"Edit21", "20"},   {"Edit22", "20"},    {"Edit23", "4"},
                      {"Edit24", "20"},  {"Edit25", "10"}, {"Edit26", "5"},    {"Edit27", "10"}};
const Fields kIrregular = {{"Edit28", "4"},  {"Edit38", "10"}, {"Edit39", "20000"}, {"Edit40", "10000"},
                           {"Edit46", "2"},  {"Edit52", "10"}, {"Edit53", "20"},    {"Edit54", "4"},
                           {"Edit55", "10"}, {"Edit56", "10"}, {"Edit57", "10"},    {"Edit58", "10"}};
const Fields kLeanTo = {{"Edit47", "4"},  {"Edit48", "6"},  {"Edit49", "2"},  {"Edit50", "1"},  {"Edit51", "1.5"},
                        {"Edit60", "2"},  {"Edit59", "10"}, {"Edit61", "10"}, {"Edit62", "10"}, {"Edit63", "2"},
                        {"Edit64", "10"}, {"Edit65", "10"}, {"Edit66", "10"}, {"Edit67", "1"}};

BENCHMARK_CAPTURE(calculation, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(calculation, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(calculation, gable_pin, FrameKind::Gable, 0, kGable);
BENCHMARK_CAPTURE(calculation, gable_fixed, FrameKind::Gable, 1, kGable);
BENCHMARK_CAPTURE(calculation, arch, FrameKind::Arch, 0, kArch);
BENCHMARK_CAPTURE(calculation, irregular_portal, FrameKind::IrregularPortal, 0, kIrregular);
BENCHMARK_CAPTURE(calculation, lean_to_mono_pitch, FrameKind::LeanTo, 0, kLeanTo);
BENCHMARK_CAPTURE(calculation, lean_to_flat, FrameKind::LeanTo, 1, kLeanTo);

}  // namespace

BENCHMARK_MAIN();
