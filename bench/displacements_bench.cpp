// The displacements of a full tab (every case ticked) from its stiffness
// solution, computed once: the drifts, the girder's deflections and every
// member's largest deflection, case by case.
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "displacements.h"
#include "formula_check.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

void displacements(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const mech::TabCheck check = mech::checkTab(kind, inputOf(setting, fields));
    if (check.error) {
        state.SkipWithError(check.error->c_str());
        return;
    }
    size_t members = 0;
    for (auto _ : state) {
        members = 0;
        for (const mech::CaseSolution& s : check.solution.cases) {
            const mech::CaseDisplacements d = mech::displacementsOf(check.model, s);
            members += d.members.size();
            benchmark::DoNotOptimize(d);
        }
    }
    state.counters["members"] = static_cast<double>(members);
    // The displacements of a tab: goal ≤ 20 µs, the arch ≤ 100 µs.
    state.counters["goal_us"] = kind == FrameKind::Arch ? 100 : 20;
}

HONEGUMI_BENCH_EVERY_TAB(displacements);

}  // namespace
