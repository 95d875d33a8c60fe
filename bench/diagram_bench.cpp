// `honegumi diagram` as a user runs it, the whole process timed (start-up,
// Qt and the GUI library where the output needs them): the SVG file, which
// the executable writes itself without Qt, the PNG and the PDF, the gable
// example's six cases on one page. The PNG's goal is at most 1.5 times the
// time of the SVG as the program wrote it through Qt (about a bare Qt
// program's start-up plus the drawing); diagramSvg is the drawing and the
// writer alone, in this process.
#include <benchmark/benchmark.h>

#ifdef HONEGUMI_BINARY
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "diagram_render.h"
#include "project.h"
#include "project_run.h"

#ifdef HONEGUMI_BINARY
extern char** environ;
#endif

namespace {

const std::string kExample = HONEGUMI_EXAMPLES "/gable.yrm";

void command(benchmark::State& state, const char* extension) {
#ifndef HONEGUMI_BINARY
    (void)extension;
    state.SkipWithError("the build has no honegumi executable to run");
#else
    const std::string out =
        (std::filesystem::temp_directory_path() / ("honegumi-bench-diagram." + std::string(extension))).string();
    std::vector<std::string> args = {HONEGUMI_BINARY, "diagram", kExample, "-o", out};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start honegumi");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("honegumi diagram failed");
            break;
        }
    }
    std::filesystem::remove(out);
#endif
}

void svgInProcess(benchmark::State& state) {
    const honegumi::files::ProjectState project = honegumi::files::loadProjectFile(kExample);
    const honegumi::report::DiagramSource source =
        honegumi::report::diagramSource(project.kind, honegumi::files::projectInput(project));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = honegumi::report::diagramSvg(source, honegumi::report::Quantity::Moment);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK_CAPTURE(command, diagram_svg, "svg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(command, diagram_png, "png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(command, diagram_pdf, "pdf")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(svgInProcess)->Unit(benchmark::kMillisecond);
