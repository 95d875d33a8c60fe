// The load combinations of a full tab (every case ticked, the five default
// combinations): the formulas before rounding, the frame, statics of every
// case, and the superposition with the exact member extremes.
#include <benchmark/benchmark.h>

#include "frame_cases.h"

using namespace honegumi;

namespace {

using Fields = std::map<std::string, std::string>;

void combinations(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    const mech::CombinationList list = mech::defaultCombinations();
    size_t rows = 0;
    for (auto _ : state) {
        const mech::CombinationTable t = mech::combinationTable(kind, in, list);
        rows = t.rows.size();
        benchmark::DoNotOptimize(t);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The superposition alone, on cases computed once.
void superposition(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    const mech::FrameCases fc = mech::computeFrameCases(kind, in);
    const mech::CombinationList list = mech::defaultCombinations();
    for (auto _ : state) {
        const mech::CombinationTable t = mech::combine(fc.model, fc.cases, list);
        benchmark::DoNotOptimize(t);
    }
}

const Fields kPortal = {{"Edit1", "4"},  {"Edit2", "10"},  {"Edit3", "20000"}, {"Edit4", "10000"}, {"Edit5", "10"},
                        {"Edit6", "20"}, {"Edit7", "20"},  {"Edit8", "3"},     {"Edit9", "10"},    {"Edit10", "2.5"},
                        {"Edit11", "10"}, {"Edit29", "5"}, {"Edit12", "10"}};
const Fields kArch = {{"Edit41", "4"},  {"Edit42", "10"}, {"Edit43", "20000"}, {"Edit44", "10000"}, {"Edit45", "2"},
                      {"Edit32", "2.5"}, {"Edit20", "10"}, {"Edit21", "20"},   {"Edit22", "20"},    {"Edit23", "4"},
                      {"Edit24", "20"},  {"Edit25", "10"}, {"Edit26", "5"},    {"Edit27", "10"}};

}  // namespace

BENCHMARK_CAPTURE(combinations, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(combinations, arch, FrameKind::Arch, 0, kArch);
BENCHMARK_CAPTURE(superposition, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(superposition, arch, FrameKind::Arch, 0, kArch);
