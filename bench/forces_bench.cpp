// The internal forces of a full tab: every case ticked, the frame built from
// the sheet before rounding, and for every case all the points of the JSON
// output (M, Q, N), the exact extremes and the closure.
#include <benchmark/benchmark.h>

#include "forces.h"

using namespace honegumi;

namespace {

using Fields = std::map<std::string, std::string>;

CalcInput inputOf(int setting, Fields fields) {
    CalcInput in;
    in.fields = std::move(fields);
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    return in;
}

// From the sheet before rounding to the diagrams of all six cases.
void forces(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
    const UnroundedRun run = calculateUnrounded(kind, in);
    if (run.error) state.SkipWithError(run.error->c_str());
    size_t points = 0;
    for (auto _ : state) {
        const mech::FrameModel model = mech::buildFrameModel(kind, setting, run.sheet, run.computed);
        points = 0;
        for (const mech::LoadCase& c : model.cases) {
            const mech::CaseDiagram d = mech::diagramOf(model, c);
            for (const auto& m : d.members) points += m.samples.size();
            benchmark::DoNotOptimize(d);
        }
    }
    state.counters["points"] = static_cast<double>(points);
}

// The same with the formulas' run before rounding included.
void tabDiagrams(benchmark::State& state, FrameKind kind, int setting, Fields fields) {
    const CalcInput in = inputOf(setting, std::move(fields));
    for (auto _ : state) {
        mech::TabDiagrams d = mech::tabDiagrams(kind, in);
        benchmark::DoNotOptimize(d);
    }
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

BENCHMARK_CAPTURE(forces, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(forces, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(forces, gable_pin, FrameKind::Gable, 0, kGable);
BENCHMARK_CAPTURE(forces, gable_fixed, FrameKind::Gable, 1, kGable);
BENCHMARK_CAPTURE(forces, arch, FrameKind::Arch, 0, kArch);
BENCHMARK_CAPTURE(forces, irregular_portal, FrameKind::IrregularPortal, 0, kIrregular);
BENCHMARK_CAPTURE(forces, lean_to_mono_pitch, FrameKind::LeanTo, 0, kLeanTo);
BENCHMARK_CAPTURE(forces, lean_to_flat, FrameKind::LeanTo, 1, kLeanTo);
BENCHMARK_CAPTURE(tabDiagrams, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(tabDiagrams, arch, FrameKind::Arch, 0, kArch);

}  // namespace
