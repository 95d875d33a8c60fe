// The stiffness check of a full tab (every case ticked): the formulas with
// nothing rounded and as the tab rounds them, the frame, its stiffness
// solution and the comparison of every result slot; and the stiffness
// solution of a built frame alone.
#include <benchmark/benchmark.h>

#include "formula_check.h"
#include "stiffness.h"

using namespace honegumi;

namespace {

using Fields = std::map<std::string, std::string>;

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

CalcInput inputOf(int setting, const Fields& fields) {
    CalcInput in;
    in.fields = fields;
    in.setting = setting;
    in.ticked = {true, true, true, true, true, true};
    return in;
}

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

BENCHMARK_CAPTURE(stiffnessCheck, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(stiffnessCheck, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(stiffnessCheck, gable_pin, FrameKind::Gable, 0, kGable);
BENCHMARK_CAPTURE(stiffnessCheck, gable_fixed, FrameKind::Gable, 1, kGable);
BENCHMARK_CAPTURE(stiffnessCheck, arch, FrameKind::Arch, 0, kArch);
BENCHMARK_CAPTURE(stiffnessCheck, irregular_portal, FrameKind::IrregularPortal, 0, kIrregular);
BENCHMARK_CAPTURE(stiffnessCheck, lean_to_mono_pitch, FrameKind::LeanTo, 0, kLeanTo);
BENCHMARK_CAPTURE(stiffnessCheck, lean_to_flat, FrameKind::LeanTo, 1, kLeanTo);
BENCHMARK_CAPTURE(stiffnessCheckSheets, portal_pin, FrameKind::Portal, 0, kPortal);
BENCHMARK_CAPTURE(stiffnessCheckSheets, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(stiffnessCheckSheets, gable_pin, FrameKind::Gable, 0, kGable);
BENCHMARK_CAPTURE(stiffnessCheckSheets, gable_fixed, FrameKind::Gable, 1, kGable);
BENCHMARK_CAPTURE(stiffnessCheckSheets, arch, FrameKind::Arch, 0, kArch);
BENCHMARK_CAPTURE(stiffnessCheckSheets, irregular_portal, FrameKind::IrregularPortal, 0, kIrregular);
BENCHMARK_CAPTURE(stiffnessCheckSheets, lean_to_mono_pitch, FrameKind::LeanTo, 0, kLeanTo);
BENCHMARK_CAPTURE(stiffnessCheckSheets, lean_to_flat, FrameKind::LeanTo, 1, kLeanTo);
BENCHMARK_CAPTURE(stiffnessSolve, portal_fixed, FrameKind::Portal, 1, kPortal);
BENCHMARK_CAPTURE(stiffnessSolve, gable_fixed, FrameKind::Gable, 1, kGable);
BENCHMARK_CAPTURE(stiffnessSolve, arch, FrameKind::Arch, 0, kArch);

}  // namespace
