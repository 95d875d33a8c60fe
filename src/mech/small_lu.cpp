#include "small_lu.h"

#include <algorithm>
#include <cmath>

namespace honegumi::mech {

void SmallLu::reset(int size) {
    n_ = size;
    a_.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0.0L);
    swap_.assign(static_cast<size_t>(size), 0);
}

void SmallLu::factor() {
    const int n = n_;
    long double* a = a_.data();
    for (int k = 0; k < n; ++k) {
        int best = k;
        long double big = std::fabs(a[k * n + k]);
        for (int i = k + 1; i < n; ++i) {
            const long double v = std::fabs(a[i * n + k]);
            if (v > big) {
                big = v;
                best = i;
            }
        }
        swap_[static_cast<size_t>(k)] = best;
        if (big != 0) {
            if (best != k) std::swap_ranges(a + k * n, a + k * n + n, a + best * n);
            const long double pivot = a[k * n + k];
            for (int i = k + 1; i < n; ++i) a[i * n + k] /= pivot;
        }
        const long double* rowK = a + k * n;
        for (int i = k + 1; i < n; ++i) {
            long double* rowI = a + i * n;
            const long double l = rowI[k];
            if (l == 0) continue;
            for (int j = k + 1; j < n; ++j)
                if (rowK[j] != 0) rowI[j] -= rowK[j] * l;
        }
    }
}

void SmallLu::solve(long double* b, int columns) const {
    const int n = n_;
    const long double* a = a_.data();
    for (int k = 0; k < n; ++k) {
        const int r = swap_[static_cast<size_t>(k)];
        if (r != k) std::swap_ranges(b + k * columns, b + k * columns + columns, b + r * columns);
    }
    for (int c = 0; c < columns; ++c) {
        for (int i = 0; i < n; ++i) {
            long double v = b[i * columns + c];
            for (int j = 0; j < i; ++j) {
                const long double l = a[i * n + j];
                if (l != 0) v -= l * b[j * columns + c];
            }
            b[i * columns + c] = v;
        }
        for (int i = n - 1; i >= 0; --i) {
            long double v = b[i * columns + c];
            for (int j = i + 1; j < n; ++j) {
                const long double u = a[i * n + j];
                if (u != 0) v -= u * b[j * columns + c];
            }
            b[i * columns + c] = v / a[i * n + i];
        }
    }
}

}  // namespace honegumi::mech
