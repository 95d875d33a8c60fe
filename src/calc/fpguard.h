// Evaluation of one formula with the x87 fault flags tested around it.
#pragma once

namespace honegumi {

// A formula reads the sheet's slots widened to extended precision and returns
// its value in extended precision.
using Formula = long double (*)(const long double* v);

// Clears the fault flags, evaluates f on the slots, stores the result into
// slots[slot] as a double and returns the raised divide-by-zero, invalid and
// overflow flags. On a fault the slot keeps its old value, so no slot ever
// holds an infinity or a NaN.
int evalChecked(double* slots, int slot, Formula f);

}  // namespace honegumi
