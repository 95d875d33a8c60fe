// The floating-point <charconv> of the WebAssembly build (cmake/web_charconv.h,
// made from printf and strtod) against the host's std::to_chars and
// std::from_chars, on doubles of every kind the program formats.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "web_charconv.h"

namespace {

using Format = std::chars_format;

class Doubles {
public:
    explicit Doubles(unsigned seed) : rng_(seed) {}
    unsigned below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng_); }
    double next() {
        switch (below(6)) {
        case 0: {
            const unsigned long long bits = rng_();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return std::isfinite(d) ? d : 0.5;
        }
        case 1:  // thousandths, as the panels show them
            return (below(2) ? -1 : 1) * static_cast<double>(rng_() % 100000000000ULL) / 1000.0;
        case 2:  // powers of two, where the gaps on either side differ
            return std::ldexp(1.0, static_cast<int>(below(2098)) - 1074);
        case 3: {  // short decimals, as the combination factors
            const double d = static_cast<double>(below(20001)) / std::pow(10.0, below(5));
            return below(2) ? -d : d;
        }
        case 4:
            return std::nextafter(std::ldexp(1.0, static_cast<int>(below(200)) - 100), below(2) ? 0.0 : 1e300);
        default:
            return std::exp(std::uniform_real_distribution<double>(-700.0, 700.0)(rng_));
        }
    }

private:
    std::mt19937_64 rng_;
};

// Format::general stands for the plain std::to_chars(first, last, value):
// the shortest digits, fixed or scientific whichever is shorter. The program
// uses that, the shortest scientific, and both formats with a precision.
std::string host(double v, Format f, int precision = -1) {
    char buf[512];
    const auto r = precision >= 0         ? std::to_chars(buf, buf + sizeof buf, v, f, precision)
                   : f == Format::general ? std::to_chars(buf, buf + sizeof buf, v)
                                          : std::to_chars(buf, buf + sizeof buf, v, f);
    return std::string(buf, r.ptr);
}

std::string shim(double v, Format f, int precision = -1) {
    char buf[512];
    const auto r = precision < 0 ? honegumi_charconv::shortest(buf, buf + sizeof buf, v, f)
                                 : honegumi_charconv::withPrecision(buf, buf + sizeof buf, v, f, precision);
    return std::string(buf, r.ptr);
}

}  // namespace

TEST(CharconvShim, ShortestAndFixedDigitsAsTheStandardLibrarys) {
    Doubles d(7);
    int failures = 0;
    for (int i = 0; i < 300000 && failures < 10; ++i) {
        const double v = d.next();
        for (const Format f : {Format::general, Format::scientific}) {
            const std::string want = host(v, f), got = shim(v, f);
            if (want != got) {
                ++failures;
                ADD_FAILURE() << std::hexfloat << v << ": " << want << " / " << got;
            }
        }
        if (host(v, Format::scientific, 17) != shim(v, Format::scientific, 17)) ++failures;
        if (std::fabs(v) < 1e30 && host(v, Format::fixed, 3) != shim(v, Format::fixed, 3)) ++failures;
    }
    EXPECT_EQ(failures, 0);
    for (const double v : {0.0, -0.0, 1.0, -1.0, 0.5, 1e21, 1e22, 123456789012345678.0, 5e-324, 1.7976931348623157e308})
        for (const Format f : {Format::general, Format::scientific}) {
            EXPECT_EQ(host(v, f), shim(v, f)) << v;
        }
}

TEST(CharconvShim, ReadsAsTheStandardLibrary) {
    for (const char* t : {"1", "-1", "0.5", "1.2e0", "1e400", "-1e-400", "abc", "+1", " 1", "12x", "0x10", "-", ".5",
                          "5.", "1e", "nan", "inf", "2.2250738585072011e-308"}) {
        double a = 7, b = 7;
        const char* end = t + std::strlen(t);
        const auto ra = std::from_chars(t, end, a);
        const auto rb = honegumi_charconv::fromChars(t, end, b);
        EXPECT_EQ(ra.ec, rb.ec) << t;
        EXPECT_EQ(ra.ptr, rb.ptr) << t;
        if (ra.ec == std::errc()) {
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t;
        }
    }
}
