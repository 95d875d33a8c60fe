// The software x87 type beside the hardware's long double: one operation
// on 1024 operand pairs of ordinary magnitudes per iteration (the time per
// operation is the iteration's time / 1024 for the arithmetic). Goals: add
// and mul about 10 ns, div and sqrt about 40 ns.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "soft_x87.h"

using namespace honegumi;

namespace {

constexpr int kPairs = 1024;

struct Operands {
    std::vector<SoftX87> a, b;
    std::vector<long double> ha, hb;
    std::vector<std::string> texts;
    Operands() {
        std::mt19937_64 rng(20270104);
        std::uniform_real_distribution<double> mag(-6.0, 6.0);
        for (int i = 0; i < kPairs; ++i) {
            const double x = std::pow(10.0, mag(rng)) * ((rng() & 1) ? -1 : 1);
            const double y = std::pow(10.0, mag(rng));
            // Full 64-bit significands: a quotient of two doubles.
            const SoftX87 sx = SoftX87(x) / SoftX87(3.0), sy = SoftX87(y) / SoftX87(7.0);
            a.push_back(sx);
            b.push_back(sy);
            ha.push_back(static_cast<long double>(x) / 3.0L);
            hb.push_back(static_cast<long double>(y) / 7.0L);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*g", 1 + static_cast<int>(rng() % 17), x);
            texts.push_back(buf);
        }
    }
};
const Operands& operands() {
    static const Operands o;
    return o;
}

template <typename Op>
void soft(benchmark::State& state, Op op) {
    const Operands& o = operands();
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            SoftX87 r = op(o.a[static_cast<size_t>(i)], o.b[static_cast<size_t>(i)]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
template <typename Op>
void hard(benchmark::State& state, Op op) {
    const Operands& o = operands();
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            long double r = op(o.ha[static_cast<size_t>(i)], o.hb[static_cast<size_t>(i)]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}

void softAdd(benchmark::State& s) {
    soft(s, [](const SoftX87& x, const SoftX87& y) { return x + y; });
}
void softMul(benchmark::State& s) {
    soft(s, [](const SoftX87& x, const SoftX87& y) { return x * y; });
}
void softDiv(benchmark::State& s) {
    soft(s, [](const SoftX87& x, const SoftX87& y) { return x / y; });
}
void softSqrt(benchmark::State& s) {
    soft(s, [](const SoftX87&, const SoftX87& y) { return sqrt(y); });
}
void hardAdd(benchmark::State& s) {
    hard(s, [](long double x, long double y) { return x + y; });
}
void hardMul(benchmark::State& s) {
    hard(s, [](long double x, long double y) { return x * y; });
}
void hardDiv(benchmark::State& s) {
    hard(s, [](long double x, long double y) { return x / y; });
}
void hardSqrt(benchmark::State& s) {
    hard(s, [](long double, long double y) { return std::sqrt(y); });
}

void softParse(benchmark::State& state) {
    const Operands& o = operands();
    for (auto _ : state) {
        for (const std::string& t : o.texts) {
            SoftX87 r = strtoSoft(t.c_str(), nullptr);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
void hardParse(benchmark::State& state) {
    const Operands& o = operands();
    for (auto _ : state) {
        for (const std::string& t : o.texts) {
            long double r = std::strtold(t.c_str(), nullptr);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
void softFormatE(benchmark::State& state) {
    const Operands& o = operands();
    char buf[64];
    for (auto _ : state) {
        for (const SoftX87& x : o.a) {
            benchmark::DoNotOptimize(formatE(buf, sizeof buf, 17, x));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
void hardFormatE(benchmark::State& state) {
    const Operands& o = operands();
    char buf[64];
    for (auto _ : state) {
        for (long double x : o.ha) {
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.17Le", x));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}

BENCHMARK(softAdd)->Name("softX87/add");
BENCHMARK(hardAdd)->Name("softX87/add_hardware");
BENCHMARK(softMul)->Name("softX87/mul");
BENCHMARK(hardMul)->Name("softX87/mul_hardware");
BENCHMARK(softDiv)->Name("softX87/div");
BENCHMARK(hardDiv)->Name("softX87/div_hardware");
BENCHMARK(softSqrt)->Name("softX87/sqrt");
BENCHMARK(hardSqrt)->Name("softX87/sqrt_hardware");
BENCHMARK(softParse)->Name("softX87/parse");
BENCHMARK(hardParse)->Name("softX87/parse_hardware");
BENCHMARK(softFormatE)->Name("softX87/formatE17");
BENCHMARK(hardFormatE)->Name("softX87/formatE17_hardware");

}  // namespace
