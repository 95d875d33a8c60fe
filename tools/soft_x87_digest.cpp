// A digest of the software x87 type's results and flags over random
// operands, for comparing builds on different platforms: the WebAssembly
// build (em++, run with node) must print the same lines as the x86-64 one,
// where the differential test has pinned the type to the hardware.
//   soft_x87_digest [COUNT]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "soft_x87.h"

using honegumi::SoftX87;
namespace softfp = honegumi::softfp;

namespace {

uint64_t g_state = 0x9e3779b97f4a7c15ULL;
uint64_t next() {
    uint64_t z = (g_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Operands from the edge classes, from bits alone.
SoftX87 operand() {
    const uint64_t c = next() % 16, m = next(), s = (next() & 1) ? 0x8000 : 0;
    const int near = static_cast<int>(next() % 141) - 70;
    switch (c) {
    case 0:
        return SoftX87::fromBits(static_cast<uint16_t>(s), m >> (next() % 64));  // denormals, zeros
    case 1:
        return SoftX87::fromBits(static_cast<uint16_t>(s | 0x7fff), 0x8000000000000000ULL | (m >> (next() % 64)));
    case 2:
        return SoftX87::fromBits(static_cast<uint16_t>(s | (0x7ffe - (next() % 64))), m | (1ULL << 63));
    case 3:
        return SoftX87::fromBits(static_cast<uint16_t>(s | (1 + next() % 64)), m | (1ULL << 63));
    case 4:
        return SoftX87::fromBits(static_cast<uint16_t>(s | (1 + next() % 0x7ffe)), m | (1ULL << 63));
    case 5:
        return SoftX87(static_cast<long long>(m >> (next() % 64)) * (s ? -1 : 1));
    default:
        return SoftX87::fromBits(static_cast<uint16_t>(s | (16383 + near)),
                                 (m | (1ULL << 63)) & (~0ULL << (next() % 64)));
    }
}

struct Digest {
    uint64_t h = 1469598103934665603ULL;
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ULL;
        }
    }
    void add(const SoftX87& x) {
        add(x.significand());
        add(x.signExponent());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    const char* names[] = {"add",    "sub",     "mul",   "div",   "sqrt",  "compare",
                           "double", "integer", "hypot", "parse", "format"};
    constexpr int kOps = sizeof names / sizeof names[0];
    Digest d[kOps];
    char text[128];
    for (long i = 0; i < count; ++i) {
        const SoftX87 a = operand(), b = operand();
        for (int op = 0; op < kOps; ++op) {
            softfp::clear();
            Digest& g = d[op];
            switch (op) {
            case 0:
                g.add(a + b);
                break;
            case 1:
                g.add(a - b);
                break;
            case 2:
                g.add(a * b);
                break;
            case 3:
                g.add(a / b);
                break;
            case 4:
                g.add(sqrt(a));
                break;
            case 5:
                g.add(static_cast<uint64_t>((a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 |
                                            (a >= b) << 5));
                break;
            case 6: {
                const double x = static_cast<double>(a);
                uint64_t bits;
                std::memcpy(&bits, &x, 8);
                g.add(bits);
                g.add(SoftX87(x));
                break;
            }
            case 7:
                g.add(static_cast<uint64_t>(static_cast<long long>(a)));
                g.add(static_cast<uint64_t>(static_cast<int>(a)));
                g.add(static_cast<unsigned long long>(a));
                break;
            case 8:
                g.add(hypot(a, b));
                break;
            case 9: {
                // Each draw in its own statement: the order of a call's
                // arguments differs between compilers.
                const long long whole = static_cast<long long>(next() % 100000000000ULL);
                const long long frac = static_cast<long long>(next() % 1000000000ULL);
                const int exp = static_cast<int>(next() % 700) - 350;
                std::snprintf(text, sizeof text, "%lld.%llde%d", whole, frac, exp);
                g.add(honegumi::strtoSoft(text, nullptr));
                break;
            }
            default: {
                const int n = honegumi::formatE(text, sizeof text, 17, a);
                for (int k = 0; k < n && k < static_cast<int>(sizeof text) - 1; ++k)
                    g.add(static_cast<uint64_t>(static_cast<unsigned char>(text[k])));
                break;
            }
            }
            g.add(static_cast<uint64_t>(softfp::flags()));
        }
    }
    for (int op = 0; op < kOps; ++op)
        std::printf("%-8s %016llx\n", names[op], static_cast<unsigned long long>(d[op].h));
    return 0;
}
