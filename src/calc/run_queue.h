// The formulas of a calculation evaluated in runs: a formula is queued, and
// the next step that reads or writes the sheet (or the end of the
// calculation) evaluates the queued run with one clear and one test of the
// fault flags. When the run faulted, its slots are restored and it is
// replayed formula by formula with its own flag test each, so the first
// fault, its message and the sheet left behind are those of evaluating every
// formula on its own.
#pragma once

#include <array>
#include <cstddef>

#include "fpguard.h"

namespace honegumi {

class RunQueue {
public:
    bool empty() const { return queued_ == 0; }
    bool full() const { return queued_ == kMaxRun; }
    // Queues the formula of one slot (not full()).
    void add(int slot, Formula formula) { queue_[static_cast<size_t>(queued_++)] = {slot, formula}; }
    // Evaluates the queued formulas and empties the queue; the first fault
    // throws CommandError with its message.
    void evaluate(double* slots);

private:
    // No fault flag is raised since the last test: a run need not clear them.
    bool flagsClear_ = false;
    int queued_ = 0;
    std::array<PendingFormula, kMaxRun> queue_;
};

}  // namespace honegumi
