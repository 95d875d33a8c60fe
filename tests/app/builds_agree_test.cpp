// The software extended type against the hardware's, through the whole
// program: this build's honegumi and a reference build's (the default build
// on x86-64, named by the CMake cache variable HONEGUMI_REFERENCE_BINARY,
// which scripts/test.sh sets for the software build) print the same bytes
// and write the same diagrams for the samples and for a few hundred random
// project files. Without a reference program the test is skipped.
//
// The two programs are compared with each other rather than with stored
// outputs, so that a change of the outputs themselves (a new JSON field, a
// new line of a text) needs no new stored files: only a difference between
// the two kinds of arithmetic fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli_fixture.h"

using namespace honegumi::testing;

namespace {

#ifdef HONEGUMI_REFERENCE_BINARY

// A project file of the samples with its numbers changed: most numbers of
// the file scaled by a random factor and written with 0 to 6 decimals, a few
// check boxes cleared, and in one file of six a few numbers replaced by
// extreme or malformed ones (0, negative, 1e300, 1e-4000, a letter), so that
// the faults and their messages are compared too.
std::string randomProject(const std::string& sample, std::mt19937_64& rng) {
    std::istringstream in(sample);
    std::string line, out;
    auto uniform = [&] { return std::uniform_real_distribution<double>(0, 1)(rng); };
    const bool wild = uniform() < 1.0 / 6;
    for (int k = 0; std::getline(in, line); ++k) {
        if (k > 0) out += '\n';
        // The files end their lines with CR LF: the CR is put back after
        // the line's new text, so that the numbers are read and changed.
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.pop_back();
        struct LineEnd {
            std::string& out;
            bool cr;
            ~LineEnd() {
                if (cr) out += '\r';
            }
        } lineEnd{out, cr};
        char* end = nullptr;
        const double v = std::strtod(line.c_str(), &end);
        const bool number = !line.empty() && *end == '\0';
        if (k < 2 || line.empty()) {
            out += line;
        } else if (line == "True" || line == "False") {
            out += uniform() < 0.1 ? "False" : line;
        } else if (!number) {
            out += line;
        } else if (wild && uniform() < 0.05) {
            static const char* const kWild[] = {"0",
                                                "-1",
                                                "1e300",
                                                "1e-300",
                                                "1e4000",
                                                "1e-4000",
                                                "4.9e-324",
                                                "x",
                                                "",
                                                "-0",
                                                "123456789012345678901234567890"};
            out += kWild[rng() % std::size(kWild)];
        } else if (line.find_first_not_of("-0123456789") == std::string::npos && v > -50 && v < 50) {
            out += uniform() < 0.2 ? std::to_string(static_cast<long>(v) + static_cast<long>(rng() % 3) - 1) : line;
        } else if (uniform() < 0.7) {
            const double f = 0.2 + 2.8 * uniform();
            const double nv = v != 0 ? v * f : uniform() < 0.3 ? -5 + 25 * uniform() : 0;
            char buf[64];
            if (uniform() < 0.05)
                std::snprintf(buf, sizeof buf, "%.17g", nv);
            else
                std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 7), nv);
            out += buf;
        } else {
            out += line;
        }
    }
    return out;
}

class BuildsAgree : public Cli {
protected:
    // The standard output, the error output and the exit status of a
    // command line of one program, with the file it wrote to `written`.
    std::string runWith(const std::string& binary, const std::string& args, const std::string& written = "") const {
        const std::filesystem::path out = dir_ / "run.out", err = dir_ / "run.err";
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME=" +
                                quote((dir_ / "config").string()) + " " + quote(binary) + " " + args + " >" +
                                quote(out.string()) + " 2>" + quote(err.string());
        const int status = std::system(cmd.c_str());
        std::string r = "status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n" + slurp(out) +
                        "\n--- stderr\n" + slurp(err);
        if (!written.empty()) {
            r += "\n--- " + written + "\n" + slurp(dir_ / written);
            std::filesystem::remove(dir_ / written);
        }
        return r;
    }
    // The first line where the two outputs differ, for the failure message.
    static std::string firstDifference(const std::string& a, const std::string& b) {
        std::istringstream x(a), y(b);
        std::string la, lb;
        for (int n = 1;; ++n) {
            const bool ma = static_cast<bool>(std::getline(x, la)), mb = static_cast<bool>(std::getline(y, lb));
            if (!ma && !mb) return "same";
            if (la != lb || ma != mb)
                return "line " + std::to_string(n) + ":\n  this build: " + la + "\n  reference:  " + lb;
        }
    }
    void expectSame(const std::string& args, const std::string& written = "") const {
        const std::string mine = runWith(HONEGUMI_BINARY, args, written);
        const std::string reference = runWith(HONEGUMI_REFERENCE_BINARY, args, written);
        EXPECT_TRUE(mine == reference) << args << "\n" << firstDifference(mine, reference);
    }
};

TEST_F(BuildsAgree, EveryCommandOnTheSamplesAndOnRandomFiles) {
    std::vector<std::string> files;
    for (const char* name : {"portal.mrm", "gable.yrm", "arch.arm", "irregular.irm", "leanto.grm"})
        files.push_back(std::string(HONEGUMI_EXAMPLES) + "/" + name);
    std::mt19937_64 rng(20270104);
    constexpr int kRandom = 300;
    for (int i = 0; i < kRandom; ++i) {
        const std::string sample = files[static_cast<size_t>(i) % 5];
        std::string name = "r";  // appended: GCC 12 warns falsely (-Wrestrict) about "r" + a temporary
        name += std::to_string(i);
        name += sample.substr(sample.rfind('.'));
        std::ofstream(dir_ / name, std::ios::binary) << randomProject(slurp(sample), rng);
        files.push_back((dir_ / name).string());
    }
    // calc takes every file in one run.
    std::string all;
    for (const std::string& f : files) {
        all += ' ';
        all += quote(f);
    }
    expectSame("calc --json" + all);
    expectSame("calc --no-mechanics" + all);
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const std::string f = quote(files[i]);
        expectSame("check --json " + f);
        expectSame("combos " + f);
        expectSame("design --json " + f);
        expectSame("diagram " + f + " -o " + quote((dir_ / "d.svg").string()), "d.svg");
        // The selection tries every section of the tables: one file in twenty.
        if (i % 20 == 0) expectSame("design --json --select " + f);
        if (i % 10 == 0) expectSame("check --young 100000 " + f);
    }
}

#else

TEST(BuildsAgree, EveryCommandOnTheSamplesAndOnRandomFiles) {
    GTEST_SKIP() << "no reference program: configure with -DHONEGUMI_REFERENCE_BINARY=PATH";
}

#endif

}  // namespace
