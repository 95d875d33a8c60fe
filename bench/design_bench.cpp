// The member design: one check of a full tab (every case ticked, the default
// combinations; H-400×200×8×13 girder, H-300×300×10×15 columns), and the
// selection of the lightest passing pairs of the portal example's geometry
// (細幅 girders × 広幅 columns, 22 × 29 pairs).
#include <benchmark/benchmark.h>

#include "bench_tabs.h"

#include "frame_cases.h"
#include "section_selection.h"

using namespace honegumi;

namespace {

using namespace honegumi::bench;

mech::DesignSettings designSettings() {
    mech::DesignSettings s;
    s.girder.section = *mech::sectionByName("H-400×200×8×13");
    s.column.section = *mech::sectionByName("H-300×300×10×15");
    return s;
}

void designCheck(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    const mech::FrameModel model = mech::computeFrameCases(kind, in).model;
    const mech::CombinationList list = mech::defaultCombinations();
    const mech::DesignSettings s = designSettings();
    size_t members = 0;
    for (auto _ : state) {
        const mech::MemberDesign d = mech::checkMembers(model, list, {}, s);
        members = d.members.size();
        benchmark::DoNotOptimize(d);
    }
    state.counters["members"] = static_cast<double>(members);
}

// Five candidates, and every passing pair (the search that finds fewer than
// five walks the whole list).
void selection(benchmark::State& state, size_t count) {
    mech::SelectionRequest req;
    req.kind = FrameKind::Portal;
    req.input.fields = kPortal;
    req.input.setting = 1;
    req.input.ticked = {true, true, true, true, true, true};
    req.combinations = mech::defaultCombinations();
    req.settings = designSettings();
    req.girderSeries = mech::Series::HNarrow;
    req.columnSeries = mech::Series::HWide;
    req.count = count;
    size_t found = 0;
    for (auto _ : state) {
        const auto got = mech::selectSections(req);
        found = got.size();
        benchmark::DoNotOptimize(got);
    }
    state.counters["found"] = static_cast<double>(found);
}

}  // namespace

HONEGUMI_BENCH_EVERY_TAB(designCheck);
BENCHMARK_CAPTURE(selection, five, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selection, every_pair, 100000)->Unit(benchmark::kMillisecond);
