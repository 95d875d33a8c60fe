// The JSON numbers against the C++ library's own %.17g conversion, on
// random doubles of every kind (HONEGUMI_DIFFERENTIAL_SCALE multiplies the
// count for a longer run by hand).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "json_number.h"

namespace {

std::string reference(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17).ptr);
}

std::string fast(double v) {
    std::string s;
    honegumi::appendJsonNumber(s, v);
    return s;
}

}  // namespace

TEST(JsonNumber, SameAsSeventeenDigitGeneralFormat) {
    const char* scale = std::getenv("HONEGUMI_DIFFERENTIAL_SCALE");
    const long n = 1000000L * (scale && std::atol(scale) > 0 ? std::atol(scale) : 1);
    std::mt19937_64 rng(7);
    long failures = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        double v = 0;
        switch (i % 6) {
        case 0: {
            const uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) v = 0.5;
            break;
        }
        case 1:
            v = std::exp(std::uniform_real_distribution<double>(-12.0, 37.0)(rng));
            break;
        case 2:
            v = static_cast<double>(rng() % 100000000000000ULL) / 1000.0;
            break;
        case 3: {
            v = static_cast<double>(rng() % 2000000) / 1000.0;
            for (int s = static_cast<int>(rng() % 5); s > 0; --s) v = std::nextafter(v, 1e300);
            break;
        }
        case 4: {
            const double edges[] = {1e-4, 1e-5, 1e15, 1e16, 1e17, 0.5, 1.0, 10.0, 99999.99999999999};
            v = edges[rng() % 9];
            for (int s = static_cast<int>(rng() % 9) - 4; s != 0; s += s > 0 ? -1 : 1)
                v = std::nextafter(v, s > 0 ? 1e300 : 0.0);
            break;
        }
        default:
            v = std::ldexp(static_cast<double>(rng() % (1ULL << 53)), static_cast<int>(rng() % 120) - 100);
        }
        if (rng() & 1) v = -v;
        const std::string want = reference(v), got = fast(v);
        if (want != got) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << v << ": " << got << " != " << want;
        }
    }
    for (double v : {0.0, -0.0, 1.0, -1.0, 0.1, 0.8, 13.587, -54.348, 1e-4, 1e15, 123456789012345.6, 5e-324, 1e308})
        EXPECT_EQ(fast(v), reference(v)) << v;
    // Around every power of ten and two of the fixed range, where the
    // decimal exponent changes.
    for (int p = -6; p <= 18; ++p)
        for (double edge : {std::pow(10.0, p), std::ldexp(1.0, p * 10 / 3)}) {
            double v = edge;
            for (int s = 0; s < 8; ++s) v = std::nextafter(v, 0.0);
            for (int s = 0; s < 16; ++s, v = std::nextafter(v, 1e300)) {
                EXPECT_EQ(fast(v), reference(v)) << std::hexfloat << v;
                EXPECT_EQ(fast(-v), reference(-v)) << std::hexfloat << -v;
            }
        }
}
