// The long differential run of the software x87 type against the hardware:
// every operation of tests/calc/soft_x87_diff.h with --count cases, split
// into slices over --threads threads; prints per operation the cases, the
// mismatches (with the first one) and the time.
//   soft_x87_long --count 1000000000 --threads 4 [--seed 1] [--ops add,mul]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "soft_x87_diff.h"

using honegumi::softdiff::Op;

int main(int argc, char** argv) {
    uint64_t count = 1000000000ULL, seed = 1;
    unsigned threads = 4;
    std::string ops;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--count"))
            count = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--threads"))
            threads = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--ops")) {
            ops.assign(1, ',');
            ops.append(argv[i + 1]);
            ops.push_back(',');
        } else {
            std::fprintf(stderr, "usage: %s --count N [--threads T] [--seed S] [--ops a,b]\n", argv[0]);
            return 2;
        }
    }
    if (threads == 0) threads = 1;
    // Slices of a million cases, each with its own seed, taken by the
    // threads in turn.
    constexpr uint64_t kSlice = 1000000;
    bool allClean = true;
    for (int o = 0; o < static_cast<int>(Op::Count); ++o) {
        const Op op = static_cast<Op>(o);
        std::string key(1, ',');
        key.append(honegumi::softdiff::opName(op));
        key.push_back(',');
        if (!ops.empty() && ops.find(key) == std::string::npos) continue;
        const uint64_t slices = (count + kSlice - 1) / kSlice;
        std::atomic<uint64_t> next{0}, done{0}, bad{0};
        std::mutex firstLock;
        std::string first;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                for (uint64_t s; (s = next++) < slices;) {
                    const uint64_t n = s + 1 == slices ? count - s * kSlice : kSlice;
                    const auto out = honegumi::softdiff::run(op, seed * 1000003 + s, n);
                    done += out.count;
                    if (out.mismatches) {
                        bad += out.mismatches;
                        std::lock_guard<std::mutex> lock(firstLock);
                        if (first.empty()) first = out.first;
                    }
                }
            });
        for (std::thread& t : pool) t.join();
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-16s %llu cases, %llu mismatches, %.1f s%s%s\n", honegumi::softdiff::opName(op),
                    static_cast<unsigned long long>(done.load()), static_cast<unsigned long long>(bad.load()), secs,
                    first.empty() ? "" : ": ", first.c_str());
        std::fflush(stdout);
        if (bad) allClean = false;
    }
    return allClean ? 0 : 1;
}
