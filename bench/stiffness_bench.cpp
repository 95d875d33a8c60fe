// The stiffness check of a full tab (every case ticked): the formulas with
// nothing rounded and as the tab rounds them, the frame, its stiffness
// solution and the comparison of every result slot; and the stiffness
// solution of a built frame alone.
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "formula_check.h"
#include "stiffness.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

void stiffnessCheck(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, fields);
    size_t results = 0;
    for (auto _ : state) {
        const mech::TabCheck check = mech::checkTab(kind, in);
        if (!check.ok()) state.SkipWithError("check failed");
        results = 0;
        for (const auto& c : check.cases) results += c.results.size();
        benchmark::DoNotOptimize(check);
    }
    state.counters["results"] = static_cast<double>(results);
    // Goal: the arch's check (one exact curved element) within 200 µs.
    if (kind == FrameKind::Arch) state.counters["goal_us"] = 200;
}

// The stiffness side of the check alone, from sheets already computed.
void stiffnessCheckSheets(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, fields);
    const UnroundedRun exact = calculateUnrounded(kind, in, Rounding::None);
    const UnroundedRun shown = calculateUnrounded(kind, in, Rounding::All);
    for (auto _ : state) {
        const mech::TabCheck check = mech::checkSheets(kind, setting, exact.sheet, shown.sheet, exact.computed);
        if (!check.ok()) state.SkipWithError("check failed");
        benchmark::DoNotOptimize(check);
    }
}

void stiffnessSolve(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const UnroundedRun run = calculateUnrounded(kind, inputOf(setting, fields), Rounding::None);
    const mech::FrameModel model = mech::buildFrameModel(kind, setting, run.sheet, run.computed);
    for (auto _ : state) {
        const mech::StiffnessResult r = mech::solveStiffness(model);
        if (r.error) state.SkipWithError(r.error->c_str());
        benchmark::DoNotOptimize(r);
    }
}

HONEGUMI_BENCH_EVERY_TAB(stiffnessCheck);
HONEGUMI_BENCH_EVERY_TAB(stiffnessCheckSheets);
BENCHMARK_CAPTURE(stiffnessSolve, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(stiffnessSolve, gable_fixed, FrameKind::Gable, 1, kGable);
BENCHMARK_CAPTURE(stiffnessSolve, arch, FrameKind::Arch, 0, kArch);

}  // namespace
