// Evaluation of formulas with the x87 fault flags tested around them.
#pragma once
#include "extended.h"

namespace honegumi {

// The sheet's slots as a formula reads them: each slot is widened to extended
// precision where it is read, so no copy of the sheet is made.
class Slots {
public:
    explicit Slots(const double* slots) : s_(slots) {}
    ext operator[](int i) const { return s_[i]; }

private:
    const double* s_;
};

// A formula reads the sheet's slots in extended precision and returns its
// value in extended precision.
using Formula = ext (*)(Slots v);

// Clears the fault flags, evaluates f on the slots, stores the result into
// slots[slot] as a double and returns the raised divide-by-zero, invalid and
// overflow flags. On a fault the slot keeps its old value, so no slot ever
// holds an infinity or a NaN.
int evalChecked(double* slots, int slot, Formula f);

// One formula of a run: the slot it stores and the formula.
struct PendingFormula {
    int slot;
    Formula formula;
};

// The most formulas evalRun takes at once.
constexpr int kMaxRun = 32;

// Evaluates the formulas of a run in order with one test of the fault flags
// for all of them, after clearing the flags when clearFirst is set (the
// caller leaves them as they are when it knows that none is raised). Returns
// 0 when none is raised; otherwise every slot the run stored is given back
// its old value and the raised flags are returned, so that the caller can
// replay the run formula by formula with evalChecked to find the first fault.
int evalRun(double* slots, const PendingFormula* run, int count, bool clearFirst);

}  // namespace honegumi
