// The --young N option of the commands that solve by stiffness: Young's
// modulus in N/mm², a positive finite number written with a decimal point.
#pragma once

#include <charconv>
#include <cmath>
#include <cstring>

namespace honegumi {

inline constexpr const char* kYoungError = "--young にはヤング係数 (N/mm², 正の数) を指定してください\n";

inline bool parseYoung(const char* text, long double& young) {
    double v = 0;
    const char* end = text + std::strlen(text);
    const auto r = std::from_chars(text, end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || !(v > 0)) return false;
    young = v;
    return true;
}

}  // namespace honegumi
