#include "small_lu.h"
#include "extended.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

void SmallLu::reset(int size) {
    n_ = size;
    nz_.assign(static_cast<size_t>(size), 0);
    a_.assign(static_cast<size_t>(size) * static_cast<size_t>(size), ext(0.0));
    swap_.assign(static_cast<size_t>(size), 0);
}

void SmallLu::factor() {
    const int n = n_;
    ext* a = a_.data();
    for (int k = 0; k < n; ++k) {
        int best = k;
        ext big = xfabs(a[k * n + k]);
        for (int i = k + 1; i < n; ++i) {
            const ext v = xfabs(a[i * n + k]);
            if (v > big) {
                big = v;
                best = i;
            }
        }
        swap_[static_cast<size_t>(k)] = best;
        if (big != 0) {
            if (best != k) std::swap_ranges(a + k * n, a + k * n + n, a + best * n);
            const ext pivot = a[k * n + k];
            for (int i = k + 1; i < n; ++i)
                if (a[i * n + k] != 0) a[i * n + k] /= pivot;
        }
        // The pivot row's nonzero entries right of k, found once for the
        // update of every row below.
        const ext* rowK = a + k * n;
        int cols = 0;
        for (int j = k + 1; j < n; ++j)
            if (rowK[j] != 0) nz_[static_cast<size_t>(cols++)] = j;
        if (cols == 0) continue;
        for (int i = k + 1; i < n; ++i) {
            ext* rowI = a + i * n;
            const ext l = rowI[k];
            if (l == 0) continue;
            for (int c = 0; c < cols; ++c) {
                const int j = nz_[static_cast<size_t>(c)];
                rowI[j] -= rowK[j] * l;
            }
        }
    }
    // The nonzero factors of L and U by row, for the substitutions.
    lower_.clear();
    upper_.clear();
    lowerStart_.assign(static_cast<size_t>(n) + 1, 0);
    upperStart_.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i) {
        lowerStart_[static_cast<size_t>(i)] = static_cast<int>(lower_.size());
        for (int j = 0; j < i; ++j)
            if (a[i * n + j] != 0) lower_.push_back({j, a[i * n + j]});
        upperStart_[static_cast<size_t>(i)] = static_cast<int>(upper_.size());
        for (int j = i + 1; j < n; ++j)
            if (a[i * n + j] != 0) upper_.push_back({j, a[i * n + j]});
    }
    lowerStart_[static_cast<size_t>(n)] = static_cast<int>(lower_.size());
    upperStart_[static_cast<size_t>(n)] = static_cast<int>(upper_.size());
}

void SmallLu::solve(ext* b, int columns) const {
    const int n = n_;
    const ext* a = a_.data();
    for (int k = 0; k < n; ++k) {
        const int r = swap_[static_cast<size_t>(k)];
        if (r != k) std::swap_ranges(b + k * columns, b + k * columns + columns, b + r * columns);
    }
    for (int c = 0; c < columns; ++c) {
        for (int i = 0; i < n; ++i) {
            ext v = b[i * columns + c];
            const Factor* f = lower_.data() + lowerStart_[static_cast<size_t>(i)];
            const Factor* last = lower_.data() + lowerStart_[static_cast<size_t>(i) + 1];
            for (; f != last; ++f) v -= f->value * b[f->col * columns + c];
            b[i * columns + c] = v;
        }
        for (int i = n - 1; i >= 0; --i) {
            ext v = b[i * columns + c];
            const Factor* f = upper_.data() + upperStart_[static_cast<size_t>(i)];
            const Factor* last = upper_.data() + upperStart_[static_cast<size_t>(i) + 1];
            for (; f != last; ++f) v -= f->value * b[f->col * columns + c];
            b[i * columns + c] = v / a[i * n + i];
        }
    }
}

}  // namespace honegumi::mech
