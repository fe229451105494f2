// The factor the heat balance reuses from iteration to iteration: solves
// checked by their residual, A z = r, on matrices of the balance's kind (a
// five-point conductance plus a capacity on the diagonal) whose values change
// over one analysed pattern, and refusals of matrices that are not definite.

#include "libs/efth/SparseLdlt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zel::efth {
namespace {

// The lower part of the balance of a columns x rows grid: conductance
// g(edge) between neighbours, capacity c(node) on the diagonal.
template <typename Conductance, typename Capacity>
Eigen::SparseMatrix<double> gridMatrix(int columns, int rows, Conductance g, Capacity c) {
    const int n = columns * rows;
    std::vector<Eigen::Triplet<double>> t;
    std::vector<double> diagonal(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) diagonal[static_cast<size_t>(i)] = c(i);
    auto link = [&](int i, int j, double value) {
        t.emplace_back(j, i, -value);
        diagonal[static_cast<size_t>(i)] += value;
        diagonal[static_cast<size_t>(j)] += value;
    };
    int edge = 0;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col) {
            const int i = r * columns + col;
            if (col + 1 < columns) link(i, i + 1, g(edge++));
            if (r + 1 < rows) link(i, i + columns, g(edge++));
        }
    for (int i = 0; i < n; ++i) t.emplace_back(i, i, diagonal[static_cast<size_t>(i)]);
    Eigen::SparseMatrix<double> m(n, n);
    m.setFromTriplets(t.begin(), t.end());
    m.makeCompressed();
    return m;
}

TEST(SparseLdlt, SolvesEachMatrixOfTheAnalysedPatternToRoundOff) {
    // Conductances spread over six orders (stretched cells, steel beside
    // concrete), capacities from a latent-heat node's down to none.
    const auto first = gridMatrix(
        9, 7, [](int e) { return std::pow(10.0, (e * 7) % 6 - 2); }, [](int i) { return i % 5 == 0 ? 0.0 : 1e3 * (i % 3); });
    const auto second = gridMatrix(
        9, 7, [](int e) { return 0.5 + (e * 13) % 11; }, [](int i) { return i == 30 ? 1e8 : 1e-6; });
    SparseLdlt factor;
    factor.analyze(first);
    for (const auto* a : {&first, &second, &first}) {
        ASSERT_TRUE(factor.factorize(*a));
        const Eigen::MatrixXd dense = Eigen::MatrixXd(*a).selfadjointView<Eigen::Lower>();
        Eigen::VectorXd r(a->rows()), z(a->rows());
        for (Eigen::Index i = 0; i < r.size(); ++i) r[i] = std::sin(1.0 + static_cast<double>(i));
        factor.solve(r, z);
        // Round-off of a solve, relative to the size of the terms summed.
        const double scale = (dense.cwiseAbs() * z.cwiseAbs()).maxCoeff();
        EXPECT_LE((dense * z - r).lpNorm<Eigen::Infinity>(), 1e-12 * scale);
    }
}

TEST(SparseLdlt, RefusesAMatrixWithAZeroOrNonFinitePivot) {
    // No capacity and no link to the rest: a floating node, singular.
    auto isolated = gridMatrix(
        4, 3, [](int e) { return e == 0 || e == 1 ? 0.0 : 1.0; }, [](int i) { return i == 0 ? 0.0 : 1.0; });
    SparseLdlt factor;
    factor.analyze(isolated);
    EXPECT_FALSE(factor.factorize(isolated));
    auto broken = gridMatrix(4, 3, [](int) { return 1.0; }, [](int i) { return i == 7 ? std::numeric_limits<double>::quiet_NaN() : 1.0; });
    EXPECT_FALSE(factor.factorize(broken));
    // A negative pivot: the matrix is symmetric but not definite (the
    // balance's never is: it would mean a fault upstream).
    auto indefinite = gridMatrix(4, 3, [](int) { return 1.0; }, [](int) { return 1.0; });
    indefinite.coeffRef(5, 5) = -3;
    EXPECT_FALSE(factor.factorize(indefinite));
    // The factor serves again once the matrix is definite.
    const auto sound = gridMatrix(4, 3, [](int) { return 1.0; }, [](int) { return 1.0; });
    EXPECT_TRUE(factor.factorize(sound));
}

TEST(SparseLdlt, RefusesAMatrixOfAnotherPatternThanTheAnalysedOne) {
    // The factor reads the values by their analysed positions: another
    // pattern, larger or smaller or of the same size, is a fault of the
    // caller and must stop loudly, never read beyond the values or return
    // a factor of the wrong matrix.
    const auto one = [](int) { return 1.0; };
    SparseLdlt factor;
    factor.analyze(gridMatrix(6, 5, one, one));
    auto withDiagonalLink = gridMatrix(6, 5, one, one);
    withDiagonalLink.coeffRef(7, 0) = -0.5;  // a link the analysed pattern lacks
    withDiagonalLink.makeCompressed();
    const Eigen::SparseMatrix<double> others[] = {gridMatrix(5, 6, one, one), gridMatrix(5, 5, one, one),
                                                  withDiagonalLink};
    for (const auto& other : others) EXPECT_THROW(factor.factorize(other), std::invalid_argument);
    Eigen::VectorXd r = Eigen::VectorXd::Ones(29), z;
    EXPECT_THROW(factor.solve(r, z), std::invalid_argument);
    EXPECT_TRUE(factor.factorize(gridMatrix(6, 5, one, one)));
}

}  // namespace
}  // namespace zel::efth
