// The load combinations of a full tab (every case ticked, the five default
// combinations): the formulas before rounding, the frame, statics of every
// case, and the superposition with the exact member extremes.
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "frame_cases.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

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
    state.counters["goal_us"] = 30;  // the combinations of a tab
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

}  // namespace

// The combinations of a tab: goal ≤ 30 µs.
HONEGUMI_BENCH_EVERY_TAB(combinations);
BENCHMARK_CAPTURE(superposition, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(superposition, arch, FrameKind::Arch, 0, kArch);
