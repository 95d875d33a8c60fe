// The functions here must not be inlined, cloned or analysed across calls:
// GCC otherwise moves x87 arithmetic past fetestexcept (it does not model the
// status flags). Reading the operands through pointers after feclearexcept
// and storing the result through a pointer before fetestexcept pins the order.
//
// With the software extended type (HONEGUMI_SOFT_X87) the flags are that
// type's own (softfp::flags()): every fault a formula can raise comes from
// its operations in ext and from the rounding of its result to the double
// slot, both of which the type computes and flags itself, so the hardware's
// flags (and <cfenv>, which WebAssembly does not have) play no part.
#if !HONEGUMI_SOFT_X87
#include <cfenv>
#endif

#include "fpguard.h"
#include "numeric.h"
#include "sheet.h"
#include "extended.h"

#if defined(__clang__)
#define HONEGUMI_FP_BARRIER __attribute__((noinline, optnone))
#else
#define HONEGUMI_FP_BARRIER __attribute__((noipa))
#endif

namespace honegumi {

namespace {
#if HONEGUMI_SOFT_X87
constexpr int kDivByZeroFlag = softfp::kDivByZero;
constexpr int kInvalidFlag = softfp::kInvalid;
constexpr int kOverflowFlag = softfp::kOverflow;
constexpr int kFaults = kDivByZeroFlag | kInvalidFlag | kOverflowFlag;

inline void clearAllFlags() { softfp::clear(); }
inline void clearFaultFlags() { softfp::clear(); }
inline int testFaultFlags() { return softfp::flags() & kFaults; }
inline int fetestFaults() { return softfp::flags() & kFaults; }
#else
constexpr int kDivByZeroFlag = FE_DIVBYZERO;
constexpr int kInvalidFlag = FE_INVALID;
constexpr int kOverflowFlag = FE_OVERFLOW;
constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

inline void clearAllFlags() { std::feclearexcept(FE_ALL_EXCEPT); }
inline int fetestFaults() { return std::fetestexcept(kFaults); }

// Clears the status flags of the x87 unit and of SSE. glibc's feclearexcept
// rewrites the whole x87 environment (fnstenv/fldenv), which costs about as
// much as a formula; fnclex clears the same exception bits.
inline void clearFaultFlags() {
#if defined(__x86_64__) || defined(__i386__)
    __asm__ __volatile__("fnclex" ::: "memory");
#if defined(__SSE__)
    unsigned mxcsr;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr)::"memory");
    mxcsr &= ~0x3fu;
    __asm__ __volatile__("ldmxcsr %0" ::"m"(mxcsr) : "memory");
#endif
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

// fetestexcept(kFaults) without the call: the x87 status word and MXCSR
// hold the exception flags in the bits <cfenv> names on x86. The memory
// clobber keeps every store before the test.
inline int testFaultFlags() {
#if defined(__x86_64__) || defined(__i386__)
    static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08, "x86 flag bits");
    unsigned short status;
    __asm__ __volatile__("fnstsw %0" : "=am"(status)::"memory");
    unsigned mxcsr = 0;
#if defined(__SSE__)
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr)::"memory");
#endif
    return static_cast<int>(status | mxcsr) & kFaults;
#else
    return std::fetestexcept(kFaults);
#endif
}
#endif
}  // namespace

HONEGUMI_FP_BARRIER int evalChecked(double* slots, int slot, Formula f) {
    clearAllFlags();
    const ext r = f(Slots(slots));
    const double old = slots[slot];
    slots[slot] = static_cast<double>(r);
    const int flags = fetestFaults();
    if (flags != 0) slots[slot] = old;
    return flags;
}

HONEGUMI_FP_BARRIER int evalRun(double* slots, const PendingFormula* run, int count, bool clearFirst) {
    double old[kMaxRun];
    if (clearFirst) clearFaultFlags();
    for (int i = 0; i < count; ++i) {
        double* dst = slots + run[i].slot;
        old[i] = *dst;
        *dst = static_cast<double>(run[i].formula(Slots(slots)));
    }
    const int flags = testFaultFlags();
    if (flags != 0)
        for (int i = count - 1; i >= 0; --i) slots[run[i].slot] = old[i];
    return flags;
}

HONEGUMI_FP_BARRIER int storeChecked(double* dst, const ext* src) {
    clearAllFlags();
    const double old = *dst;
    *dst = static_cast<double>(*src);
    const int flags = fetestFaults();
    if (flags != 0) *dst = old;
    return flags;
}

const char* fpErrorText(int flags) {
    // A division by zero or an overflow yields an infinity, and later
    // operations on it may raise invalid as well; the first fault names it.
    if (flags & kDivByZeroFlag) return texts::kDivByZero;
    if (flags & kOverflowFlag) return texts::kOverflow;
    if (flags & kInvalidFlag) return texts::kInvalidOp;
    return nullptr;
}

}  // namespace honegumi
