// The functions here must not be inlined, cloned or analysed across calls:
// GCC otherwise moves x87 arithmetic past fetestexcept (it does not model the
// status flags). Reading the operands through pointers after feclearexcept
// and storing the result through a pointer before fetestexcept pins the order.
#include <cfenv>

#include "fpguard.h"
#include "numeric.h"
#include "sheet.h"

#if defined(__clang__)
#define HONEGUMI_FP_BARRIER __attribute__((noinline, optnone))
#else
#define HONEGUMI_FP_BARRIER __attribute__((noipa))
#endif

namespace honegumi {

namespace {
constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

HONEGUMI_FP_BARRIER int evalChecked(double* slots, int slot, Formula f) {
    std::feclearexcept(FE_ALL_EXCEPT);
    long double v[kSlotCount];
    for (int i = 0; i < kSlotCount; ++i) v[i] = slots[i];
    const long double r = f(v);
    const double old = slots[slot];
    slots[slot] = static_cast<double>(r);
    const int flags = std::fetestexcept(kFaults);
    if (flags != 0) slots[slot] = old;
    return flags;
}

HONEGUMI_FP_BARRIER int storeChecked(double* dst, const long double* src) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double old = *dst;
    *dst = static_cast<double>(*src);
    const int flags = std::fetestexcept(kFaults);
    if (flags != 0) *dst = old;
    return flags;
}

const char* fpErrorText(int flags) {
    // A division by zero or an overflow yields an infinity, and later
    // operations on it may raise invalid as well; the first fault names it.
    if (flags & FE_DIVBYZERO) return texts::kDivByZero;
    if (flags & FE_OVERFLOW) return texts::kOverflow;
    if (flags & FE_INVALID) return texts::kInvalidOp;
    return nullptr;
}

}  // namespace honegumi
