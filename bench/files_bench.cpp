// `honegumi calc` over many small files in one process, as the command runs
// it: 2,000 project files of the five kinds (copies of the samples) in a
// scratch folder, the results written to /dev/null. Reported per file and
// as files a second, for the text, --jsonl --no-mechanics and --jsonl
// output, in one thread (--jobs 1) and with the default number of jobs.
// The full --jsonl (diagrams, check, displacements, combinations) runs the
// first 200 files only: it costs some hundred times the calculation. Last,
// the full --jsonl written to a file in a process of its own, for its files a
// second and its peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_results.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;

// The scratch folder with its files, made once for every benchmark here
// and removed at the end of the program.
class Folder {
public:
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "honegumi-files-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        dir_ = tmpl;
        const char* samples[] = {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"};
        std::vector<std::string> texts;
        for (const char* s : samples) {
            std::ifstream in(fs::path(HONEGUMI_EXAMPLES) / s, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            texts.push_back(ss.str());
        }
        for (int i = 0; i < kFiles; ++i) {
            const size_t k = static_cast<size_t>(i) % 5;
            const fs::path p = dir_ / ("study-" + std::to_string(i) + "-" + samples[k]);
            std::ofstream(p, std::ios::binary) << texts[k];
            names_.push_back(p.string());
        }
    }
    ~Folder() { fs::remove_all(dir_); }
    const std::vector<std::string>& names() const { return names_; }

private:
    fs::path dir_;
    std::vector<std::string> names_;
};

const Folder& folder() {
    static const Folder f;
    return f;
}

enum class Format { Text, JsonLinesNoMechanics, JsonLines };

void manyFiles(benchmark::State& state, Format format, unsigned jobs) {
    honegumi::CalcFilesOptions o;
    const auto& names = folder().names();
    const size_t files = format == Format::JsonLines ? names.size() / 10 : names.size();
    o.files.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(files));
    o.jsonLines = format != Format::Text;
    o.mechanics = format == Format::JsonLines;
    o.jobs = jobs;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) {
        state.SkipWithError("/dev/null");
        return;
    }
    const honegumi::CalcFilesOutput to{null, null};
    for (auto _ : state) {
        const int code = honegumi::runCalcFiles(o, to);
        if (code != 0) state.SkipWithError("a file failed");
    }
    ::close(null);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files));
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(files),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["jobs"] = jobs == 0 ? honegumi::defaultCalcJobs() : jobs;
}

BENCHMARK_CAPTURE(manyFiles, text_1job, Format::Text, 1u)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(manyFiles, text, Format::Text, 0u)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(manyFiles, jsonl_no_mechanics_1job, Format::JsonLinesNoMechanics, 1u)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(manyFiles, jsonl_no_mechanics, Format::JsonLinesNoMechanics, 0u)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(manyFiles, jsonl_1job, Format::JsonLines, 1u)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(manyFiles, jsonl, Format::JsonLines, 0u)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// `calc --json` of one sample file in process, all the mechanics included:
// loading, the calculation, the diagrams, the check, the displacements, the
// combinations and the JSON text.
void calcJson(benchmark::State& state, const char* sample, bool arch) {
    const std::string file = (fs::path(HONEGUMI_EXAMPLES) / sample).string();
    size_t bytes = 0;
    for (auto _ : state) {
        const honegumi::FileResult r = honegumi::calcFile(file, true);
        const std::string j = honegumi::jsonText(r.run, r.kind, r.error, nullptr, true);
        bytes = j.size();
        benchmark::DoNotOptimize(j);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // Goal ≤ 150 µs for the straight kinds, ≤ 400 µs for the arch.
    state.counters["goal_us"] = arch ? 400 : 150;
}

}  // namespace

BENCHMARK_CAPTURE(calcJson, portal, "portal.mrm", false);
BENCHMARK_CAPTURE(calcJson, gable, "gable.yrm", false);
BENCHMARK_CAPTURE(calcJson, arch, "arch.arm", true);
BENCHMARK_CAPTURE(calcJson, irregular_portal, "irregular.irm", false);
BENCHMARK_CAPTURE(calcJson, lean_to, "leanto.grm", false);

namespace {

// `calc --files-from LIST --jsonl` with the mechanics and the default jobs,
// written to a file, run in a child process so that its peak resident memory
// is its own: 2,000 and 8,000 names (the 2,000 files over again), for the
// memory that must not grow with the count.
void jsonlToFile(benchmark::State& state) {
    const auto& names = folder().names();
    const size_t count = static_cast<size_t>(state.range(0));
    honegumi::CalcFilesOptions o;
    for (size_t i = 0; i < count; ++i) o.files.push_back(names[i % names.size()]);
    o.jsonLines = true;
    o.mechanics = true;
    const std::string out =
        (fs::temp_directory_path() / ("honegumi-jsonl-bench-" + std::to_string(::getpid()))).string();
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const int code = fd < 0 ? 3 : honegumi::runCalcFiles(o, honegumi::CalcFilesOutput{fd, fd});
            ::_exit(code);
        }
        int status = 0;
        struct rusage usage {};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    fs::remove(out);
    state.counters["files_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(count), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
    state.counters["jobs"] = honegumi::defaultCalcJobs();
    // Goals: at least 20,000 files a second, a peak of at most 40 MB.
    state.counters["goal_files_per_s"] = 20000;
    state.counters["goal_peak_MB"] = 40;
}

}  // namespace

BENCHMARK(jsonlToFile)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
