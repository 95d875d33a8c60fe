// A decimal text read in the engine's extended type, as std::stold reads it
// in the C locale (the software type's own conversion in its build).
#pragma once

#include <string>

#include "extended.h"

namespace honegumi {

inline ext stoldExt(const std::string& text) {
#if HONEGUMI_SOFT_X87
    return strtoSoft(text.c_str(), nullptr);
#else
    return std::stold(text);
#endif
}

}  // namespace honegumi
