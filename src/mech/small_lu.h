// LU factorisation with partial pivoting of a small dense matrix in extended
// precision, for the stiffness systems of the straight-member frames.
//
// The steps are those of the classic unblocked algorithm: in column k the
// first row with the largest |value| from k down becomes the pivot row (the
// whole rows are swapped), the column below the pivot is divided by it, and
// the trailing block gets the rank-one update a(i,j) −= a(i,k)·a(k,j). A
// factor that is zero is skipped: subtracting its product leaves every
// entry as it is, and the systems of a frame have many.
#pragma once

#include <cstddef>
#include <vector>
#include "extended.h"

namespace honegumi::mech {

class SmallLu {
public:
    explicit SmallLu(int size = 0) { reset(size); }

    // A zero matrix of the given size, to be filled with at() and factorised.
    void reset(int size);
    int size() const { return n_; }

    ext& at(int row, int col) { return a_[static_cast<std::size_t>(row * n_ + col)]; }
    ext at(int row, int col) const { return a_[static_cast<std::size_t>(row * n_ + col)]; }

    // Factorises in place: afterwards at() holds U on and above the diagonal
    // and the multipliers of L (unit diagonal) below it.
    void factor();

    // Solves A·X = B for `columns` right-hand sides, B row-major (size rows
    // of `columns` values), overwritten with X.
    void solve(ext* b, int columns) const;

private:
    int n_ = 0;
    std::vector<ext> a_;     // row-major
    std::vector<int> swap_;  // row swapped with row k at step k
    std::vector<int> nz_;    // scratch: the pivot row's nonzero columns
    // The nonzero entries of L (below the diagonal) and U (above it), row by
    // row: row i's are [start[i], start[i + 1]).
    struct Factor {
        int col;
        ext value;
    };
    std::vector<Factor> lower_, upper_;
    std::vector<int> lowerStart_, upperStart_;
};

}  // namespace honegumi::mech
