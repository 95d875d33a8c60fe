// The --young N option of the commands that solve by stiffness: Young's
// modulus in N/mm², a number written with a decimal point from 1 to 10⁷
// (steel has 205,000; a value far outside is a typing error, and one near
// zero or the largest doubles would overflow the displacements).
#pragma once

#include <charconv>
#include <cmath>
#include <cstring>

#include "stiffness.h"
#include "extended.h"

namespace honegumi {

inline constexpr const char* kYoungError =
    "--young にはヤング係数 (N/mm², 1 以上 10000000 以下の数) を指定してください\n";

inline bool parseYoung(const char* text, ext& young) {
    double v = 0;
    const char* end = text + std::strlen(text);
    const auto r = std::from_chars(text, end, v);
    if (r.ec != std::errc() || r.ptr != end || !mech::plausibleYoung(v)) return false;
    young = v;
    return true;
}

}  // namespace honegumi
