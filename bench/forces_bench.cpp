// The internal forces of a full tab: every case ticked, the frame built from
// the sheet before rounding, and for every case all the points of the JSON
// output (M, Q, N), the exact extremes and the closure.
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "forces.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

// From the sheet before rounding to the diagrams of all six cases.
void forces(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
    const UnroundedRun run = calculateUnrounded(kind, in);
    if (run.error) state.SkipWithError(run.error->c_str());
    size_t points = 0;
    for (auto _ : state) {
        const mech::FrameModel model = mech::buildFrameModel(kind, setting, run.sheet, run.computed);
        const std::vector<mech::CaseDiagram> cases = mech::diagramsOf(model);
        points = 0;
        for (const mech::CaseDiagram& d : cases)
            for (const auto& m : d.members) points += m.samples.size();
        benchmark::DoNotOptimize(cases);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["goal_us"] = 10;  // the internal forces of a tab
}

// The same with the formulas' run before rounding included.
void tabDiagrams(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
    for (auto _ : state) {
        mech::TabDiagrams d = mech::tabDiagrams(kind, in);
        benchmark::DoNotOptimize(d);
    }
    state.counters["goal_us"] = 10;
}

HONEGUMI_BENCH_EVERY_TAB(forces);
// The internal forces of a tab as the program asks for them: goal ≤ 10 µs.
HONEGUMI_BENCH_EVERY_TAB(tabDiagrams);

}  // namespace
