// Placeholder: forwards every operation to the x86 hardware's long double,
// with the hardware's flags copied into the type's own. Only for bringing the
// engine onto the interface; replaced by the software implementation.
#include "soft_x87.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace honegumi {

namespace softfp {
namespace {
thread_local int g_flags = 0;
}
int flags() { return g_flags; }
void clear(int mask) { g_flags &= ~mask; }
void raise(int mask) { g_flags |= mask; }
}  // namespace softfp

namespace {
long double hw(const SoftX87& a) {
    long double r = 0;
    const uint64_t m = a.significand();
    const uint16_t se = a.signExponent();
    std::memcpy(&r, &m, 8);
    std::memcpy(reinterpret_cast<char*>(&r) + 8, &se, 2);
    return r;
}
SoftX87 sw(long double r) {
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, &r, 8);
    std::memcpy(&se, reinterpret_cast<char*>(&r) + 8, 2);
    return SoftX87::fromBits(se, m);
}
struct Collect {
    Collect() { std::feclearexcept(FE_ALL_EXCEPT); }
    ~Collect() { softfp::raise(std::fetestexcept(FE_ALL_EXCEPT)); }
};
}  // namespace

SoftX87::SoftX87(double d) { *this = sw(d); }
SoftX87::SoftX87(int i) { *this = sw(i); }
SoftX87::SoftX87(long i) { *this = sw(i); }
SoftX87::SoftX87(long long i) { *this = sw(i); }
SoftX87::SoftX87(unsigned i) { *this = sw(i); }
SoftX87::SoftX87(unsigned long i) { *this = sw(i); }
SoftX87::SoftX87(unsigned long long i) { *this = sw(i); }

SoftX87::operator double() const {
    Collect c;
    return static_cast<double>(hw(*this));
}
SoftX87::operator float() const {
    Collect c;
    return static_cast<float>(hw(*this));
}
SoftX87::operator int() const {
    Collect c;
    return static_cast<int>(hw(*this));
}
SoftX87::operator long() const {
    Collect c;
    return static_cast<long>(hw(*this));
}
SoftX87::operator long long() const {
    Collect c;
    return static_cast<long long>(hw(*this));
}
SoftX87::operator unsigned() const {
    Collect c;
    return static_cast<unsigned>(hw(*this));
}
SoftX87::operator unsigned long() const {
    Collect c;
    return static_cast<unsigned long>(hw(*this));
}
SoftX87::operator unsigned long long() const {
    Collect c;
    return static_cast<unsigned long long>(hw(*this));
}
SoftX87::operator bool() const {
    Collect c;
    return hw(*this) != 0;
}

SoftX87& SoftX87::operator+=(const SoftX87& b) { return *this = *this + b; }
SoftX87& SoftX87::operator-=(const SoftX87& b) { return *this = *this - b; }
SoftX87& SoftX87::operator*=(const SoftX87& b) { return *this = *this * b; }
SoftX87& SoftX87::operator/=(const SoftX87& b) { return *this = *this / b; }

SoftX87 operator+(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return sw(hw(a) + hw(b));
}
SoftX87 operator-(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return sw(hw(a) - hw(b));
}
SoftX87 operator*(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return sw(hw(a) * hw(b));
}
SoftX87 operator/(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return sw(hw(a) / hw(b));
}
SoftX87 operator-(const SoftX87& a) { return SoftX87::fromBits(a.signExponent() ^ 0x8000, a.significand()); }
bool operator==(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return hw(a) == hw(b);
}
bool operator!=(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return hw(a) != hw(b);
}
bool operator<(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return hw(a) < hw(b);
}
bool operator<=(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return hw(a) <= hw(b);
}
bool operator>(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return hw(a) > hw(b);
}
bool operator>=(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return hw(a) >= hw(b);
}

SoftX87 sqrt(const SoftX87& a) {
    Collect c;
    return sw(std::sqrt(hw(a)));
}
SoftX87 fabs(const SoftX87& a) { return SoftX87::fromBits(a.signExponent() & 0x7fff, a.significand()); }
SoftX87 hypot(const SoftX87& a, const SoftX87& b) {
    Collect c;
    return sw(std::hypot(hw(a), hw(b)));
}
SoftX87 copysign(const SoftX87& a, const SoftX87& b) {
    return SoftX87::fromBits((a.signExponent() & 0x7fff) | (b.signExponent() & 0x8000), a.significand());
}
SoftX87 floor(const SoftX87& a) {
    Collect c;
    return sw(std::floor(hw(a)));
}
SoftX87 ceil(const SoftX87& a) {
    Collect c;
    return sw(std::ceil(hw(a)));
}
SoftX87 trunc(const SoftX87& a) {
    Collect c;
    return sw(std::trunc(hw(a)));
}
long lround(const SoftX87& a) {
    Collect c;
    return std::lround(hw(a));
}
bool isfinite(const SoftX87& a) { return std::isfinite(hw(a)); }
bool isinf(const SoftX87& a) { return std::isinf(hw(a)); }
bool isnan(const SoftX87& a) { return std::isnan(hw(a)); }
bool signbit(const SoftX87& a) { return (a.signExponent() & 0x8000) != 0; }

SoftX87 strtoSoft(const char* text, const char** end) {
    Collect c;
    char* e = nullptr;
    const long double v = std::strtold(text, &e);
    if (end) *end = e;
    return sw(v);
}
int formatE(char* buf, size_t size, int precision, const SoftX87& x) {
    return std::snprintf(buf, size, "%.*Le", precision, hw(x));
}
int formatF(char* buf, size_t size, int precision, const SoftX87& x) {
    return std::snprintf(buf, size, "%.*Lf", precision, hw(x));
}

}  // namespace honegumi
