// The software type's literals (soft_x87_literal.h), computed by the compiler:
// every HQ_X literal of the sources (found by reading them) against
// strtoSoft's run-time parse of its text and, on x86, the C library's
// strtold, which rounds as the compiler rounds lit##L; a table of literals
// that the compiler itself gives as lit##L, rounding cases among them; and,
// at compile time, that the engine's constants and the conversions they are
// written with are constant expressions, so constant-initialised in either
// build.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "allowable.h"
#include "displacements.h"
#include "extended.h"
#include "forces.h"
#include "formula_check.h"
#include "member_path.h"
#include "rounding.h"
#include "soft_x87.h"
#include "soft_x87_literal.h"
#include "stiffness.h"

using namespace honegumi;

namespace {

constexpr bool same(const SoftX87& a, const SoftX87& b) {
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

std::string show(const SoftX87& a) {
    std::ostringstream out;
    out << std::hex << a.signExponent() << ':' << a.significand();
    return out.str();
}

#if defined(__x86_64__) || defined(__i386__)
SoftX87 hardware(long double x) {
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    return SoftX87::fromBits(se, m);
}
#endif

// The texts inside HQ_X( ) in the sources that are literals (not a macro's
// parameter).
std::set<std::string> sourceLiterals() {
    std::set<std::string> found;
    namespace fs = std::filesystem;
    for (const char* folder : {"src", "tests", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(HONEGUMI_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t at = text.find("HQ_X("); at != std::string::npos; at = text.find("HQ_X(", at + 1)) {
                const size_t begin = at + 5, end = text.find(')', begin);
                if (end == std::string::npos) continue;
                const std::string lit = text.substr(begin, end - begin);
                if (!lit.empty() && (std::isdigit(static_cast<unsigned char>(lit[0])) || lit[0] == '.'))
                    found.insert(lit);
            }
        }
    }
    return found;
}

TEST(SoftLiteral, EveryLiteralOfTheSourcesAsStrtoSoftAndTheLibrary) {
    const std::set<std::string> literals = sourceLiterals();
    // The decade table alone has 682; a scan that finds few read no sources.
    ASSERT_GT(literals.size(), 700u);
    for (const std::string& lit : literals) {
        SoftX87 parsed;
        try {
            parsed = softliteral::parse(lit.c_str());
        } catch (const char* why) {
            ADD_FAILURE() << lit << ": " << why;
            continue;
        }
        const char* end = nullptr;
        const SoftX87 runtime = strtoSoft(lit.c_str(), &end);
        EXPECT_EQ(*end, '\0') << lit;
        EXPECT_TRUE(same(parsed, runtime)) << lit << ": " << show(parsed) << " vs " << show(runtime);
#if defined(__x86_64__) || defined(__i386__)
        const SoftX87 library = hardware(std::strtold(lit.c_str(), nullptr));
        EXPECT_TRUE(same(parsed, library)) << lit << ": " << show(parsed) << " vs " << show(library);
#endif
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The compiler's constant (consteval) beside the hardware literal.
#define CASE(lit) \
    { #lit, softliteral::literal(#lit), lit##L }

struct Case {
    const char* text;
    SoftX87 soft;
    long double hard;
};

TEST(SoftLiteral, AsTheCompilersLongDoubleLiterals) {
    const Case cases[] = {
        CASE(0.4),
        CASE(1e-9),
        CASE(0.1),
        CASE(3.141592653589793238462643383279502884),
        CASE(0.861136311594052575223946488892809505),
        CASE(1.79769313486232e308),
        CASE(1e300),
        CASE(1e-30),
        CASE(4e-19),
        CASE(1e27),
        CASE(89000.0),
        CASE(205000),
        CASE(0.0),
        CASE(.5),
        CASE(0x9.fffffffffffffffp+0),
        CASE(0xc.ccccccccccccccdp-7),
        CASE(0xd.953e8624b85dd77p-1100),
        // Halfway between two 64-bit values: to the even one, down and up.
        CASE(0x1.0000000000000001p0),
        CASE(0x1.0000000000000003p0),
        // Just above and below the half.
        CASE(0x1.00000000000000010000001p0),
        CASE(0x1.0000000000000002fffffffp0),
        // Rounding up carries into the exponent.
        CASE(0x1.ffffffffffffffffp0),
        CASE(18446744073709551615.0),
        CASE(18446744073709551615.5),
        // 2^64 + 2^-1 exactly halfway in decimal, and longer than the 64 bits.
        CASE(9223372036854775808.5),
        CASE(9223372036854775809.5),
        CASE(123456789012345678901234567890123456789e-20),
        CASE(1e-400),
        CASE(1e400),
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(c.soft, hardware(c.hard)))
            << c.text << ": " << show(c.soft) << " vs " << show(hardware(c.hard));
        EXPECT_TRUE(same(c.soft, strtoSoft(c.text, nullptr))) << c.text;
    }
}
#undef CASE
#endif

TEST(SoftLiteral, SignsAndFormsOutsideTheRangeAreNoConstant) {
    EXPECT_TRUE(same(softliteral::parse("-0.4"), -softliteral::parse("0.4")));
    EXPECT_TRUE(same(softliteral::parse("-0"), SoftX87::fromBits(0x8000, 0)));
    for (const char* text : {"1e-4940", "1e4933", "0x1p-16383", "1f", "1e", "0x", "", "1.5L", "1e+"}) {
        bool refused = false;
        try {
            softliteral::parse(text);
        } catch (const char*) {
            refused = true;
        }
        EXPECT_TRUE(refused) << text;
    }
}

// At compile time: the literals and the exact conversions are constant
// expressions of the software type, with the bits of the hardware's.
static_assert(same(softliteral::literal("0.4"), SoftX87::fromBits(0x3ffd, 0xCCCCCCCCCCCCCCCDULL)));
static_assert(same(softliteral::literal("0x8p-3"), SoftX87::fromBits(0x3fff, 0x8000000000000000ULL)));
static_assert(same(SoftX87(1.0), SoftX87::fromBits(0x3fff, 0x8000000000000000ULL)));
static_assert(same(SoftX87(-0.0), SoftX87::fromBits(0x8000, 0)));
// The least subnormal double, 2^-1074, is a normal extended value.
static_assert(same(SoftX87(4.9406564584124654e-324), SoftX87::fromBits(0x3bcd, 0x8000000000000000ULL)));
static_assert(same(SoftX87(0x0.fffffffffffffp-1022), SoftX87::fromBits(0x3c00, 0xfffffffffffff000ULL)));
static_assert(same(SoftX87(__builtin_inf()), SoftX87::fromBits(0x7fff, 0x8000000000000000ULL)));
static_assert(same(SoftX87(-__builtin_nan("")), SoftX87::fromBits(0xffff, 0xC000000000000000ULL)));
static_assert(same(SoftX87(0), SoftX87()));
static_assert(same(SoftX87(-1), SoftX87::fromBits(0xbfff, 0x8000000000000000ULL)));
static_assert(same(SoftX87(-9223372036854775807LL - 1), SoftX87::fromBits(0xc03e, 0x8000000000000000ULL)));
static_assert(same(SoftX87(~0ULL), SoftX87::fromBits(0x403e, ~0ULL)));

// The engine's constants are constant-initialised: constinit refuses any
// dynamic initialisation, and these copy them in constant expressions.
constinit ext kCopies[] = {
    rounding::kNegativePowersOfTwo[63],
    mech::kSteelYoung,
    mech::kSteelE,
    mech::kSteelG,
    mech::kGaussX[0],
    mech::kGaussW[3],
    mech::kCheckTolerance,
    mech::kInconsistentClosure,
    mech::kPlainlyRelativeInertia,
};

TEST(SoftLiteral, EngineConstantsCopiedAtCompileTime) {
    EXPECT_TRUE(kCopies[1] == ext(205000));
    EXPECT_TRUE(kCopies[8] == ext(10));
}

#if HONEGUMI_SOFT_X87
static_assert(same(rounding::kNegativePowersOfTwo[63], SoftX87::fromBits(0x3fff - 63, 0x8000000000000000ULL)));
static_assert(same(mech::kGaussX[0], -HQ_X(0.861136311594052575223946488892809505)));

TEST(SoftLiteral, EngineConstantsAsTheirTexts) {
    EXPECT_TRUE(same(kCopies[1], strtoSoft("205000", nullptr)));
    EXPECT_TRUE(same(kCopies[4], strtoSoft("-0.861136311594052575223946488892809505", nullptr)));
    EXPECT_TRUE(same(kCopies[6], strtoSoft("1e-6", nullptr)));
    for (int s = 0; s < 64; ++s)
        EXPECT_TRUE(same(rounding::kNegativePowersOfTwo[s], SoftX87::fromBits(0x3fff - s, 1ULL << 63)));
}
#endif

}  // namespace
