// The differential check of the software x87 type against the hardware's
// long double on x86-64: random operands from the edge classes, each
// operation done both ways, results and status flags compared. Shared by
// tests/calc/soft_x87_test.cpp (CI counts) and tools/soft_x87_long.cpp
// (long runs).
#pragma once

#include <cstdint>
#include <string>

namespace honegumi {
namespace softdiff {

enum class Op {
    Add,
    Sub,
    Mul,
    Div,
    Sqrt,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    FromDouble,
    FromInt,
    ToDouble,
    ToFloat,
    ToInt,
    ToLong,
    ToUnsigned,
    ToUnsignedLong,
    ToBool,
    Floor,
    Ceil,
    Trunc,
    Lround,
    Hypot,
    Parse,
    FormatE17,
    FormatE3,
    FormatF0,
    FormatAny,  // %.*Le and %.*Lf at precisions 0..60
    Count
};

const char* opName(Op op);

struct Outcome {
    uint64_t count = 0;
    uint64_t mismatches = 0;
    std::string first;  // the first mismatch, readable
};

// Runs count random cases of op from seed (operands and results reproducible
// from the seed alone).
Outcome run(Op op, uint64_t seed, uint64_t count);

}  // namespace softdiff
}  // namespace honegumi
