// The formulas as the mechanics read them: calculateUnrounded with nothing
// rounded and as the tab rounds them, beside the tab's own calculation
// (`calculation` in bench.cpp), which also writes the panel texts. Goal: no
// slower than that calculation of the same tab (it writes no panel texts).
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "engine.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

void unrounded(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
    for (auto _ : state) {
        UnroundedRun run = calculateUnrounded(kind, in, Rounding::None);
        if (run.error) state.SkipWithError(run.error->c_str());
        benchmark::DoNotOptimize(run);
    }
}

void unroundedAsShown(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
    for (auto _ : state) {
        UnroundedRun run = calculateUnrounded(kind, in, Rounding::All);
        if (run.error) state.SkipWithError(run.error->c_str());
        benchmark::DoNotOptimize(run);
    }
}

HONEGUMI_BENCH_EVERY_TAB(unrounded);
HONEGUMI_BENCH_EVERY_TAB(unroundedAsShown);

}  // namespace
