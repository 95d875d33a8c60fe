// The fast paths of the engine against plain reference versions kept here:
// the calculation with the fault flags tested once per run of formulas
// against the same formula units with a test around every formula, number
// formatting without printf against the printf-based rounding, the exact
// parse of short decimals against the C library's conversion, and the
// rounding rules against the C library's truncl.
//
// HONEGUMI_DIFFERENTIAL_SCALE multiplies the number of random cases (for a
// longer run by hand, e.g. 100 for tens of millions of numbers).
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

#include "engine.h"
#include "formula.h"
#include "rounding.h"
#include "extended.h"

using honegumi::ext;
using honegumi::xfabs;
using honegumi::xisfinite;
using honegumi::xisinf;
using honegumi::xtrunc;
using namespace honegumi;

namespace {

long scaled(long base) {
    const char* s = std::getenv("HONEGUMI_DIFFERENTIAL_SCALE");
    const long k = s ? std::atol(s) : 1;
    return base * (k > 0 ? k : 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// --- reference number rules ------------------------------------------------

// General format with 15 significant digits: 18 digits from printf, then 15
// by half up on the digit string.
std::string referenceFormat(double x) {
    if (x == 0 || !xisfinite(x)) return "0";
    char buf[64];
#if HONEGUMI_SOFT_X87
    formatE(buf, sizeof buf, 17, static_cast<ext>(xfabs(x)));
#else
    std::snprintf(buf, sizeof buf, "%.17Le", static_cast<ext>(xfabs(x)));
#endif
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) digits += *p;
    int exp10 = std::atoi(p + 1) + 1;
    if (digits[15] >= '5') {
        digits.resize(15);
        int i = 14;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.resize(15);
            ++exp10;
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    } else {
        digits.resize(15);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = x < 0 ? "-" : "";
    const int nd = static_cast<int>(digits.size());
    if (exp10 >= -3 && exp10 <= 15) {
        if (exp10 <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exp10), '0');
            out += digits;
        } else if (nd <= exp10) {
            out += digits;
            out.append(static_cast<size_t>(exp10 - nd), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exp10));
            out += '.';
            out += digits.substr(static_cast<size_t>(exp10));
        }
    } else {
        out += digits[0];
        if (nd > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exp10 - 1);
    }
    return out;
}

// The accepted form checked by hand, the value from the C library in the C locale.
#if HONEGUMI_SOFT_X87
ext strtoldC(const char* s, char** end) {
    const char* stop = nullptr;
    const ext v = strtoSoft(s, &stop);
    *end = const_cast<char*>(stop);
    return v;
}
#elif defined(_WIN32)
// The tests run in the C locale, which they never change.
ext strtoldC(const char* s, char** end) { return std::strtold(s, end); }
#else
ext strtoldC(const char* s, char** end) {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(s, end, c);
}
#endif

bool referenceParseExtended(const std::string& text, ext& out) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    const size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    const size_t end = i;
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;
    const std::string body = text.substr(start, end - start);
    errno = 0;
    char* stop = nullptr;
    const ext v = strtoldC(body.c_str(), &stop);
    if (stop != body.c_str() + body.size()) return false;
    if (errno == ERANGE && xisinf(v)) return false;
    if (!xisfinite(v)) return false;
    out = v;
    return true;
}

// parseNumber's outcome as one comparable text: the bits of the double or
// the error message.
std::string outcome(double (*parse)(const std::string&), const std::string& text) {
    try {
        const double d = parse(text);
        unsigned long long bits;
        std::memcpy(&bits, &d, sizeof bits);
        return std::to_string(bits);
    } catch (const CommandError& e) {
        return std::string("error: ") + e.what();
    }
}

double referenceParseNumber(const std::string& text) {
    ext v = 0;
    if (!referenceParseExtended(text, v)) throw CommandError(texts::notAFloat(text));
    double d = 0;
    if (const char* err = fpErrorText(storeChecked(&d, &v))) throw CommandError(err);
    return d;
}

bool sameBits(ext a, ext b) { return std::memcmp(&a, &b, 10) == 0; }

// --- random numbers and texts ------------------------------------------------

class Numbers {
public:
    explicit Numbers(unsigned seed) : rng_(seed) {}

    unsigned below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng_); }

    // Doubles of every kind the program meets: any bit pattern (subnormals
    // included), thousandths and their neighbours, short and long decimals,
    // the boundaries of the fixed format, powers of two.
    double anyDouble() {
        switch (below(8)) {
        case 0: {
            unsigned long long bits = rng_();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return xisfinite(d) ? d : 1.5;
        }
        case 1:
            return sign() * static_cast<double>(below(2000000000)) * (below(2) ? 1 : 1000) / 1000.0;
        case 2: {
            const double t = sign() * static_cast<double>(rng_() % 1000000000000000ULL) / 1000.0;
            const int steps = static_cast<int>(below(7)) - 3;
            double d = t;
            for (int i = 0; i < std::abs(steps); ++i) d = std::nextafter(d, steps > 0 ? INFINITY : -INFINITY);
            return d;
        }
        case 3:
            return sign() * std::ldexp(1.0, static_cast<int>(below(2098)) - 1074);
        case 4: {
            const double boundaries[] = {1e-4, 1e-3, 1e15, 1e12, 999999999999999.5, 1e-5, 0.1, 1.0};
            double d = boundaries[below(8)];
            const int steps = static_cast<int>(below(41)) - 20;
            for (int i = 0; i < std::abs(steps); ++i) d = std::nextafter(d, steps > 0 ? INFINITY : -INFINITY);
            return sign() * d;
        }
        case 5:
            return std::strtod(decimalText(1 + below(15), static_cast<int>(below(60)) - 30).c_str(), nullptr);
        case 6:
            return std::strtod(decimalText(16 + below(4), static_cast<int>(below(600)) - 300).c_str(), nullptr);
        default:
            return sign() * std::exp(std::uniform_real_distribution<double>(-50.0, 50.0)(rng_));
        }
    }

    // A decimal of n digits scaled by 10^exp, written as digits with a point.
    std::string decimalText(unsigned n, int exp) {
        std::string s = below(2) ? "-" : "";
        std::string digits;
        for (unsigned i = 0; i < n; ++i) digits += static_cast<char>('0' + below(10));
        s += digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exp);
        return s;
    }

    // Texts in the accepted form and near it: blanks, signs, leading and
    // trailing zeros, up to 25 digits, exponents near and beyond the limits
    // of the exact path and of the double range; now and then a bad text.
    std::string numberText() {
        std::string s(below(3), ' ');
        const unsigned signKind = below(4);
        if (signKind == 1) s += '-';
        if (signKind == 2) s += '+';
        const unsigned lead = below(4) == 0 ? below(5) : 0;
        s.append(lead, '0');
        const unsigned intDigits = below(14);
        for (unsigned i = 0; i < intDigits; ++i) s += static_cast<char>('0' + below(10));
        if (below(3) != 0) {
            s += '.';
            const unsigned fracDigits = below(4) == 0 ? below(26) : below(6);
            for (unsigned i = 0; i < fracDigits; ++i) s += static_cast<char>('0' + below(10));
        }
        if (below(4) == 0) {
            s += below(2) ? 'e' : 'E';
            const unsigned expSign = below(3);
            if (expSign == 1) s += '-';
            if (expSign == 2) s += '+';
            const unsigned range[] = {10, 40, 400, 5000};
            s += std::to_string(below(range[below(4)]));
        }
        s.append(below(3), ' ');
        if (!s.empty() && below(50) == 0) s[below(static_cast<unsigned>(s.size()))] = 'x';
        return s;
    }

    // A field text for the calculation: mostly ordinary inputs, with zeros
    // (division by zero, 0/0), huge and tiny values (overflow), negative and
    // odd values, empty and bad texts.
    std::string fieldText() {
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
            return "0";
        case 3:
            return below(2) ? "1e300" : "-1e200";
        case 4:
            return below(2) ? "1e-300" : "1e160";
        case 5:
            return below(8) == 0 ? "" : "-0";
        case 6:
            return below(10) == 0 ? "x" : numberText();
        case 7:
            return std::to_string(below(100)) + ".3333333333333333333333";
        default: {
            std::string s = below(5) == 0 ? "-" : "";
            s += std::to_string(below(40));
            if (below(2)) {
                s += '.';
                s += std::to_string(below(1000));
            }
            return s;
        }
        }
    }

private:
    double sign() { return below(2) ? -1.0 : 1.0; }
    std::mt19937_64 rng_;
};

// --- the tests -----------------------------------------------------------------

TEST(FastFormat, MatchesThePrintfRounding) {
    Numbers r(1);
    const long n = scaled(400000);
    long failures = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        const double x = r.anyDouble();
        const std::string want = referenceFormat(x);
        const std::string got = formatNumber(x);
        if (got != want) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << ": " << got << " != " << want;
        }
    }
}

TEST(FastFormat, EdgeValues) {
    const double cases[] = {DBL_MIN,
                            -DBL_MIN,
                            DBL_TRUE_MIN,
                            DBL_MAX,
                            -DBL_MAX,
                            std::nextafter(DBL_MIN, 0.0),
                            0.0005,
                            0.0015,
                            0.9995,
                            999999999999.999,
                            999999999999.9995,
                            1e-300,
                            123456.789,
                            std::ldexp(1.0, -26),
                            std::ldexp(1.0, -70),
                            5e-324,
                            2.2250738585072009e-308};
    for (double x : cases) {
        EXPECT_EQ(formatNumber(x), referenceFormat(x)) << std::hexfloat << x;
        EXPECT_EQ(formatNumber(-x), referenceFormat(-x)) << std::hexfloat << -x;
    }
}

// The rounding rules with the C library's truncl, as they were written first.
double referenceRoundResult(double x, ext posThreshold) {
    const ext y = ext(1000.0) * static_cast<ext>(x);
    const ext ip = xtrunc(y), frac = y - ip;
    if (x >= 0) return static_cast<double>((frac >= posThreshold ? ip + 1 : ip) / ext(1000.0));
    return static_cast<double>((frac > -ext(0.5) ? ip : ip - 1) / ext(1000.0));
}
double referenceRoundGeometry(double x) {
    const ext y = ext(1000.0) * static_cast<ext>(x);
    const ext ip = xtrunc(y), frac = y - ip;
    return static_cast<double>((frac >= ext(0.5) ? ip + 1 : ip) / ext(1000.0));
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(FastRounding, MatchesTruncl) {
    Numbers r(4);
    const long n = scaled(400000);
    long failures = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        double x = r.anyDouble();
        if (i % 5 == 0) x = std::nextafter(std::round(x * 1000) / 1000 + 0.0005 * (r.below(2) ? 1 : -1), 0.0);
        const ext threshold = r.below(2) ? ext(0.5) : HQ_X(0.499999);
        if (!sameBits(roundResult(x, threshold), referenceRoundResult(x, threshold)) ||
            !sameBits(roundGeometry(x), referenceRoundGeometry(x))) {
            ++failures;
            ADD_FAILURE() << std::hexfloat << x;
        }
    }
    for (double x : {0.0, -0.0, 0.0005, -0.0005, 1e-300, -1e-300, 1e300, -1e300, 9.3e15, 1e16, -0.0004999})
        EXPECT_TRUE(sameBits(roundResult(x), referenceRoundResult(x, ext(0.5))) &&
                    sameBits(roundGeometry(x), referenceRoundGeometry(x)))
            << x;
}

// The run form of the result rule (integer arithmetic where it can) against
// the plain rule slot by slot, on runs of random values with the thresholds
// of the tabs and a few others.
TEST(FastRounding, RunsMatchTruncl) {
    Numbers r(6);
    const long n = scaled(40000);
    long failures = 0;
    const ext thresholds[] = {ext(0.5), HQ_X(0.499999), ext(0.5), ext(0.75), HQ_X(1e-30), ext(0.0), -ext(0.25)};
    for (long i = 0; i < n && failures < 20; ++i) {
        double run[12];
        const int count = 1 + static_cast<int>(r.below(12));
        for (int k = 0; k < count; ++k) {
            double x = r.anyDouble();
            switch (r.below(7)) {
            case 0:
                x = std::nextafter(std::round(x * 1000) / 1000 + 0.0005 * (r.below(2) ? 1 : -1), 0.0);
                break;
            case 1:
                x = r.below(2) ? 0.0 : -0.0;
                break;
            case 2:
                x = std::ldexp(r.below(2) ? 1.0 : -1.0, static_cast<int>(r.below(80)) - 20);
                break;
            case 3: {
                // Thousandfolds around 2^53, where the division changes its form.
                const double t = std::ldexp(1.0, 53) + static_cast<double>(r.below(4000)) - 2000.0;
                x = (r.below(2) ? t : -t) / 1000.0 + (r.below(2) ? 0.0004 : 0.0);
                break;
            }
            default:
                break;
            }
            run[k] = x;
        }
        const ext threshold = thresholds[r.below(7)];
        double fast[12];
        std::memcpy(fast, run, sizeof run);
        rounding::resultRun(fast, fast + count - 1, threshold);
        for (int k = 0; k < count; ++k)
            if (!sameBits(fast[k], referenceRoundResult(run[k], threshold))) {
                ++failures;
                ADD_FAILURE() << std::hexfloat << run[k] << " threshold " << static_cast<double>(threshold);
            }
    }
}

TEST(FastParse, MatchesTheCLibrary) {
    Numbers r(2);
    const long n = scaled(400000);
    long failures = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        const std::string t = r.numberText();
        ext want = 0, got = 0;
        const bool wantOk = referenceParseExtended(t, want);
        const bool gotOk = parseExtended(t, got);
        const std::string wantNumber = outcome(referenceParseNumber, t);
        const std::string gotNumber = outcome(parseNumber, t);
        if (wantOk != gotOk || (wantOk && !sameBits(want, got)) || wantNumber != gotNumber) {
            ++failures;
            ADD_FAILURE() << "'" << t << "': " << gotNumber << " != " << wantNumber;
        }
    }
}

// Texts of the plain form (an optional "-", digits and at most one ".")
// around its limit of 18 characters, leading and trailing zeros included.
TEST(FastParse, PlainDecimals) {
    Numbers r(7);
    const long n = scaled(200000);
    long failures = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        std::string t = r.below(3) == 0 ? "-" : "";
        const unsigned digits = r.below(22);
        const unsigned point = r.below(3) == 0 ? digits + 1 : r.below(digits + 1);
        for (unsigned k = 0; k < digits; ++k) {
            if (k == point) t += '.';
            const unsigned kind = r.below(4);
            t += static_cast<char>(kind == 0 ? '0' : kind == 1 ? '9' : '0' + r.below(10));
        }
        if (point == digits) t += '.';
        ext want = 0, got = 0;
        const bool wantOk = referenceParseExtended(t, want);
        const bool gotOk = parseExtended(t, got);
        if (wantOk != gotOk || (wantOk && !sameBits(want, got)) ||
            outcome(parseNumber, t) != outcome(referenceParseNumber, t)) {
            ++failures;
            ADD_FAILURE() << "'" << t << "'";
        }
    }
}

TEST(FastParse, EdgeTexts) {
    for (const char* t : {"0",
                          "-0",
                          "+0.000",
                          "0e99999",
                          "1e27",
                          "1e-27",
                          "1e28",
                          "1e-28",
                          "9999999999999999999",
                          "99999999999999999999",
                          "18446744073709551615",
                          "0.0000000000000000000000000001",
                          "1.000000000000000000",
                          "123456789.123456789",
                          "4.9406564584124654e-324",
                          "1e-400",
                          "1e400",
                          "1e4933",
                          "-1.5e308",
                          "1.7976931348623158e308",
                          "1.7976931348623159e308"}) {
        ext want = 0, got = 0;
        EXPECT_EQ(parseExtended(t, got), referenceParseExtended(t, want)) << t;
        EXPECT_TRUE(sameBits(want, got)) << t;
        EXPECT_EQ(outcome(parseNumber, t), outcome(referenceParseNumber, t)) << t;
    }
}

struct KindFields {
    FrameKind kind;
    bool hasSetting;
    std::vector<const char*> fields;
};

const KindFields kKinds[] = {
    {FrameKind::Portal,
     true,
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12",
      "Edit29"}},
    {FrameKind::Gable,
     true,
     {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit30", "Edit31", "Edit33", "Edit34",
      "Edit35", "Edit36", "Edit37"}},
    {FrameKind::Arch,
     false,
     {"Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit32", "Edit41", "Edit42",
      "Edit43", "Edit44", "Edit45"}},
    {FrameKind::IrregularPortal,
     false,
     {"Edit28", "Edit38", "Edit39", "Edit40", "Edit46", "Edit52", "Edit53", "Edit54", "Edit55", "Edit56", "Edit57",
      "Edit58"}},
    {FrameKind::LeanTo,
     true,
     {"Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit59", "Edit60", "Edit61", "Edit62", "Edit63", "Edit64",
      "Edit65", "Edit66", "Edit67"}},
};

// A random input of kind k: nearly every field a random text, a random
// setting where the kind has one, and random ticks.
CalcInput randomInput(Numbers& r, const KindFields& k) {
    CalcInput in;
    for (const char* f : k.fields)
        if (r.below(40) != 0) in.fields[f] = r.fieldText();
    in.setting = k.hasSetting ? static_cast<int>(r.below(2)) : -1;
    for (bool& t : in.ticked) t = r.below(4) != 0;
    return in;
}

TEST(FastCalculation, SameResultsAsAFlagTestAroundEveryFormula) {
    Numbers r(3);
    const long n = scaled(100000);
    long failures = 0, completed = 0, divByZero = 0, overflow = 0, invalid = 0, other = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        const KindFields& k = kKinds[r.below(5)];
        const CalcInput in = randomInput(r, k);
        FrameSheet start;
        if (r.below(4) == 0)
            for (double& s : start.slot) s = r.anyDouble();

        FrameSheet fast = start, plain = start;
        const CalcOutput a = calculate(k.kind, fast, in, FaultChecks::PerRun);
        const CalcOutput b = calculate(k.kind, plain, in, FaultChecks::PerFormula);
        const bool same = a.ran == b.ran && a.error == b.error && a.writes == b.writes &&
                          std::memcmp(fast.slot.data(), plain.slot.data(), sizeof fast.slot) == 0;
        if (!same) {
            ++failures;
            ADD_FAILURE() << "case " << i << ": kind " << static_cast<int>(k.kind) << " error " << a.error.value_or("-")
                          << " / " << b.error.value_or("-");
        }
        // Every panel text is the printf-based format of the value shown.
        if (b.ran && !b.error && in.ticked == std::array<bool, 6>{true, true, true, true, true, true}) {
            for (const PanelSlot& ps : resultPanels(k.kind, in.setting)) {
                std::string last;
                for (const PanelWrite& w : a.writes)
                    if (w.panel == ps.panel) last = w.text;
                if (last != referenceFormat(plain[ps.slot])) {
                    ++failures;
                    ADD_FAILURE() << "case " << i << ": " << ps.panel << " " << last;
                }
            }
        }
        if (!b.error) {
            ++completed;
        } else if (*b.error == texts::kDivByZero) {
            ++divByZero;
        } else if (*b.error == texts::kOverflow) {
            ++overflow;
        } else if (*b.error == texts::kInvalidOp) {
            ++invalid;
        } else {
            ++other;
        }
    }
    // The random inputs reach every outcome.
    EXPECT_GT(completed, n / 50);
    EXPECT_GT(divByZero, n / 1000);
    EXPECT_GT(overflow, n / 1000);
    EXPECT_GT(invalid, n / 1000);
    EXPECT_GT(other, n / 1000);
    std::printf("%ld calculations: %ld completed, %ld division by zero, %ld overflow, %ld invalid, %ld other errors\n",
                n, completed, divByZero, overflow, invalid, other);
}

// A slot that a rounding run stored and a later step changed shows its new
// value: the steps of the engine driven by hand, with every kind of change.
TEST(FastCalculation, ASlotChangedAfterItsRoundingShowsItsNewValue) {
    CalcInput in;
    in.fields["Edit1"] = "2.5";
    in.fields["Edit2"] = "1.23456";
    for (FaultChecks checks : {FaultChecks::PerRun, FaultChecks::PerFormula}) {
        FrameSheet sheet;
        CalcOutput out;
        Calc c(sheet, in, out);
        c.setFaultChecks(checks);
        c.zeroSheet();
        c.parse(0, "Edit1");
        c.f(1, [](Slots v) -> ext { return v[0] / 3; });
        c.f(2, [](Slots v) -> ext { return v[0] * 7; });
        c.f(3, [](Slots v) -> ext { return -v[0] / 7; });
        c.roundRun(1, 3);
        c.show("Panel1", 1);
        c.copy(1, 0);
        c.show("Panel2", 1);
        c.f(2, [](Slots v) -> ext { return v[2] + 1; });
        c.show("Panel3", 2);
        c.load(3, "Edit2");
        c.show("Panel4", 3);
        c.sync();
        const std::vector<PanelWrite> want = {
            {"Panel1", "0.833"}, {"Panel2", "2.5"}, {"Panel3", "18.5"}, {"Panel4", "1.23456"}};
        EXPECT_EQ(out.writes, want) << static_cast<int>(checks);
    }
}

// The panel texts at the edges of the short path (whole parts of up to eight
// digits), of the whole thousandths written at the end of the format buffer
// and of the general formats: each as formatNumber writes it. A text taken
// from the buffer reads 15 characters from its start, which must stay inside
// the buffer (a sanitizer build checks that).
TEST(FastCalculation, PanelTextsAtTheEdgesOfEveryPath) {
    const double values[] = {0.0,
                             -0.0,
                             0.001,
                             -0.001,
                             99999999.999,
                             -99999999.999,
                             100000000.0,
                             -100000000.0,
                             123456789.5,
                             100000000000.0,
                             999999999999.999,
                             -999999999999.999,
                             1e12,
                             1e15,
                             -1e15,
                             1.5e-7,
                             1.0 / 3,
                             5e-324,
                             2.2250738585072014e-308,
                             1.7976931348623157e308};
    for (FaultChecks checks : {FaultChecks::PerRun, FaultChecks::PerFormula}) {
        FrameSheet sheet;
        CalcInput in;
        CalcOutput out;
        Calc c(sheet, in, out);
        c.setFaultChecks(checks);
        std::vector<PanelWrite> want;
        int slot = 0;
        for (double v : values) {
            sheet.slot[static_cast<size_t>(slot)] = v;
            c.show("Panel1", slot);
            want.push_back({"Panel1", referenceFormat(v)});
            ++slot;
        }
        c.sync();
        EXPECT_EQ(out.writes, want) << static_cast<int>(checks);
    }
}

// The runs of formulas under each rounding mode of the mechanics: the same
// sheet, error and computed cases as with the flag test around every
// formula; with every rounding in force, the tab's own sheet and error.
TEST(FastCalculation, EveryRoundingModeAsAFlagTestAroundEveryFormula) {
    Numbers r(5);
    const long n = scaled(20000);
    long failures = 0, stopped = 0;
    for (long i = 0; i < n && failures < 20; ++i) {
        const KindFields& k = kKinds[r.below(5)];
        const CalcInput in = randomInput(r, k);
        for (Rounding mode : {Rounding::All, Rounding::DerivedOnly, Rounding::None}) {
            const UnroundedRun a = calculateUnrounded(k.kind, in, mode, FaultChecks::PerRun);
            const UnroundedRun b = calculateUnrounded(k.kind, in, mode, FaultChecks::PerFormula);
            bool same = a.ran == b.ran && a.error == b.error && a.computed == b.computed &&
                        std::memcmp(a.sheet.slot.data(), b.sheet.slot.data(), sizeof a.sheet.slot) == 0;
            if (mode == Rounding::All) {
                FrameSheet tab;
                const CalcOutput t = calculate(k.kind, tab, in, FaultChecks::PerFormula);
                same = same && t.ran == a.ran && t.error == a.error &&
                       std::memcmp(tab.slot.data(), a.sheet.slot.data(), sizeof tab.slot) == 0;
            }
            if (b.error) ++stopped;
            if (!same) {
                ++failures;
                ADD_FAILURE() << "case " << i << ": kind " << static_cast<int>(k.kind) << " mode "
                              << static_cast<int>(mode) << " error " << a.error.value_or("-") << " / "
                              << b.error.value_or("-");
            }
        }
    }
    // Stops inside a case are among the inputs.
    EXPECT_GT(stopped, n / 100);
}

}  // namespace
