// One full calculation of each frame kind with every load case ticked: the
// field texts go in, the panel texts come out.
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "engine.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

void calculation(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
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

HONEGUMI_BENCH_EVERY_TAB(calculation);

}  // namespace

BENCHMARK_MAIN();
