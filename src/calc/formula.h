// Helpers for writing the formula units. A formula is written as a lambda
// over v, the sheet's slots widened to long double as they are read, so that
// every operation runs in extended precision; the lambda returns the value to
// store.
#pragma once

#include "engine.h"

#define HQ_F(expr) [](Slots v) -> long double { return (expr); }
