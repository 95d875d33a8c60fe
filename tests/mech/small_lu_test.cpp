// The small systems' LU factorisation: the same factors and row order as
// Eigen's partial-pivoting LU (which the stiffness solution used before),
// and solutions that satisfy the system.
#include <gtest/gtest.h>

#include <Eigen/LU>
#include <cmath>
#include <random>

#include "eigen_ext.h"
#include "small_lu.h"
#include "extended.h"

using honegumi::ext;
using namespace honegumi::mech;

namespace {

using Mat = Eigen::Matrix<ext, Eigen::Dynamic, Eigen::Dynamic>;

struct Case {
    const char* name;
    int size;
    double zeros;  // share of entries set to zero
    bool saddle;   // the last third of the rows and columns a zero block
    unsigned seed;
};

Mat matrixOf(const Case& c) {
    std::mt19937 gen(c.seed);
    std::uniform_real_distribution<double> value(-10, 10), coin(0, 1);
    Mat a(c.size, c.size);
    const int free = c.saddle ? c.size - c.size / 3 : c.size;
    for (int i = 0; i < c.size; ++i)
        for (int j = 0; j < c.size; ++j) {
            ext v = static_cast<ext>(value(gen)) / 3;
            if (coin(gen) < c.zeros || (i >= free && j >= free)) v = 0;
            a(i, j) = v;
        }
    // Keep it regular: a diagonal that dominates the free block.
    for (int i = 0; i < free; ++i) a(i, i) += 40;
    return a;
}

// Copies a into lu and factorises it.
void factorInto(SmallLu& lu, const Mat& a) {
    const int n = static_cast<int>(a.rows());
    lu.reset(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) lu.at(i, j) = a(i, j);
    lu.factor();
}

const Case kCases[] = {
    {"one", 1, 0, false, 1},          {"dense 5", 5, 0, false, 2},   {"dense 16", 16, 0, false, 3},
    {"sparse 12", 12, 0.6, false, 4}, {"saddle 9", 9, 0.4, true, 5}, {"saddle 15", 15, 0.5, true, 6},
    {"saddle 16", 16, 0.7, true, 7},
};

TEST(SmallLu, SameFactorsAsEigen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Mat a = matrixOf(c);
        SmallLu lu;
        factorInto(lu, a);
        const Eigen::PartialPivLU<Mat> ref(a);
        const Mat& f = ref.matrixLU();
        for (int i = 0; i < c.size; ++i)
            for (int j = 0; j < c.size; ++j) ASSERT_EQ(lu.at(i, j), f(i, j)) << i << ", " << j;
    }
}

TEST(SmallLu, SolvesEveryColumn) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Mat a = matrixOf(c);
        SmallLu lu;
        factorInto(lu, a);
        const int columns = 3;
        Mat x(c.size, columns);
        for (int i = 0; i < c.size; ++i)
            for (int k = 0; k < columns; ++k) x(i, k) = std::sin(1.0 + i + 7 * k);
        const Mat b = a * x;
        std::vector<ext> got(static_cast<size_t>(c.size * columns));
        for (int i = 0; i < c.size; ++i)
            for (int k = 0; k < columns; ++k) got[static_cast<size_t>(i * columns + k)] = b(i, k);
        lu.solve(got.data(), columns);
        for (int i = 0; i < c.size; ++i)
            for (int k = 0; k < columns; ++k)
                EXPECT_NEAR(static_cast<double>(got[static_cast<size_t>(i * columns + k)]),
                            static_cast<double>(x(i, k)), 1e-14);
    }
}

TEST(SmallLu, ZeroColumnLeavesAZeroPivot) {
    // A column of zeros: no row is swapped for it and its pivot stays 0, as
    // Eigen's LU leaves it; the caller's pivot test sees the mechanism.
    SmallLu lu(3);
    const ext a[3][3] = {{2, 0, 1}, {4, 0, 3}, {1, 0, 5}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) lu.at(i, j) = a[i][j];
    lu.factor();
    EXPECT_EQ(lu.at(1, 1), 0);
    EXPECT_EQ(lu.at(0, 0), 4);
}

}  // namespace
