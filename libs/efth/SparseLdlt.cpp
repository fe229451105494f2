#include "libs/efth/SparseLdlt.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zel::efth {

namespace {

// sum - the product of a sparse row (values, columns [from, to)) with x, in
// several partial sums so that the additions do not wait on one another.
double subtractRow(double sum, const double* value, const int* column, int from, int to, const double* x) {
    double s1 = 0, s2 = 0, s3 = 0;
    int p = from;
    for (; p + 4 <= to; p += 4) {
        sum -= value[p] * x[column[p]];
        s1 -= value[p + 1] * x[column[p + 1]];
        s2 -= value[p + 2] * x[column[p + 2]];
        s3 -= value[p + 3] * x[column[p + 3]];
    }
    for (; p < to; ++p) sum -= value[p] * x[column[p]];
    return (sum + s1) + (s2 + s3);
}

}  // namespace

void SparseLdlt::analyze(const Eigen::SparseMatrix<double>& lower) {
    assert(lower.isCompressed() && lower.rows() == lower.cols());
    n_ = static_cast<int>(lower.cols());
    const int* outer = lower.outerIndexPtr();
    const int* inner = lower.innerIndexPtr();
    analysedStart_.assign(outer, outer + n_ + 1);
    analysedRow_.assign(inner, inner + outer[n_]);
    // The ordering (AMD) and the pattern of L from Eigen's factor of a
    // definite matrix of the same pattern: -1 off the diagonal, the
    // diagonal dominant. The pattern does not depend on the values.
    Eigen::SparseMatrix<double> model = lower;
    for (int c = 0; c < n_; ++c)
        for (int p = outer[c]; p < outer[c + 1]; ++p) model.valuePtr()[p] = inner[p] == c ? 1.0 + n_ : -1.0;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> eigen;
    eigen.compute(model);
    assert(eigen.info() == Eigen::Success);
    const auto& P = eigen.permutationP().indices();
    permutation_.resize(static_cast<size_t>(n_));
    for (int i = 0; i < n_; ++i) permutation_[static_cast<size_t>(i)] = P.size() ? P[i] : i;

    std::vector<std::vector<std::pair<int, Eigen::Index>>> columns(static_cast<size_t>(n_));
    for (int c = 0; c < n_; ++c)
        for (int p = outer[c]; p < outer[c + 1]; ++p) {
            const int a = permutation_[static_cast<size_t>(inner[p])], b = permutation_[static_cast<size_t>(c)];
            columns[static_cast<size_t>(std::max(a, b))].emplace_back(std::min(a, b), p);
        }
    upperStart_.assign(1, 0);
    upperRow_.clear();
    upperSource_.clear();
    for (const auto& column : columns) {
        for (const auto& [row, source] : column) upperRow_.push_back(row), upperSource_.push_back(source);
        upperStart_.push_back(static_cast<int>(upperRow_.size()));
    }

    const auto& L = eigen.matrixL().nestedExpression();
    columnStart_.assign(L.outerIndexPtr(), L.outerIndexPtr() + n_ + 1);
    columnRow_.assign(L.innerIndexPtr(), L.innerIndexPtr() + columnStart_.back());
    columnValue_.assign(columnRow_.size(), 0.0);
    rowStart_.assign(static_cast<size_t>(n_) + 1, 0);
    for (int r : columnRow_) ++rowStart_[static_cast<size_t>(r) + 1];
    for (int i = 0; i < n_; ++i) rowStart_[static_cast<size_t>(i) + 1] += rowStart_[static_cast<size_t>(i)];
    std::vector<int> next(rowStart_.begin(), rowStart_.end() - 1);
    rowColumn_.resize(columnRow_.size());
    rowToColumn_.resize(columnRow_.size());
    for (int j = 0; j < n_; ++j)
        for (int p = columnStart_[static_cast<size_t>(j)]; p < columnStart_[static_cast<size_t>(j) + 1]; ++p) {
            const int at = next[static_cast<size_t>(columnRow_[static_cast<size_t>(p)])]++;
            rowColumn_[static_cast<size_t>(at)] = j;  // ascending within each row
            rowToColumn_[static_cast<size_t>(at)] = p;
        }
    rowValue_.assign(columnRow_.size(), 0.0);
    inverseD_.assign(static_cast<size_t>(n_), 0.0);
    work_.assign(static_cast<size_t>(n_), 0.0);
}

// Row k of L solves L(0:k, 0:k) D l = A(0:k, k): the columns of its
// pattern in ascending order, each final once those before it are applied.
bool SparseLdlt::factorize(const Eigen::SparseMatrix<double>& lower) {
    const bool analysed = lower.isCompressed() && lower.rows() == n_ && lower.cols() == n_ &&
                          std::equal(analysedStart_.begin(), analysedStart_.end(), lower.outerIndexPtr()) &&
                          std::equal(analysedRow_.begin(), analysedRow_.end(), lower.innerIndexPtr());
    if (!analysed) throw std::invalid_argument("SparseLdlt: the matrix has another pattern than the analysed one");
    const double* a = lower.valuePtr();
    std::fill(work_.begin(), work_.end(), 0.0);
    double* y = work_.data();
    for (int k = 0; k < n_; ++k) {
        for (int e = upperStart_[static_cast<size_t>(k)]; e < upperStart_[static_cast<size_t>(k) + 1]; ++e)
            y[upperRow_[static_cast<size_t>(e)]] += a[upperSource_[static_cast<size_t>(e)]];
        double d = y[k];
        y[k] = 0;
        for (int q = rowStart_[static_cast<size_t>(k)]; q < rowStart_[static_cast<size_t>(k) + 1]; ++q) {
            const int i = rowColumn_[static_cast<size_t>(q)];
            const double yi = y[i];
            y[i] = 0;
            // Column i so far holds its rows above k.
            const int from = columnStart_[static_cast<size_t>(i)];
            const int to = rowToColumn_[static_cast<size_t>(q)];
            assert(columnRow_[static_cast<size_t>(to)] == k);
            for (int p = from; p < to; ++p) y[columnRow_[static_cast<size_t>(p)]] -= columnValue_[static_cast<size_t>(p)] * yi;
            const double l = yi * inverseD_[static_cast<size_t>(i)];
            d -= l * yi;
            columnValue_[static_cast<size_t>(to)] = l;
            rowValue_[static_cast<size_t>(q)] = l;
        }
        // A definite matrix has only positive pivots; NaN fails the test too.
        if (!(d > 0 && std::isfinite(d))) return false;
        inverseD_[static_cast<size_t>(k)] = 1 / d;
    }
    return true;
}

// z = P' L'^-1 D^-1 L^-1 P r.
void SparseLdlt::solve(const Eigen::VectorXd& r, Eigen::VectorXd& z) const {
    if (r.size() != n_) throw std::invalid_argument("SparseLdlt: the right-hand side has another size than the matrix");
    z.resize(n_);
    double* y = work_.data();
    for (int i = 0; i < n_; ++i) y[permutation_[static_cast<size_t>(i)]] = r[i];
    for (int i = 0; i < n_; ++i)
        y[i] = subtractRow(y[i], rowValue_.data(), rowColumn_.data(), rowStart_[static_cast<size_t>(i)],
                           rowStart_[static_cast<size_t>(i) + 1], y);
    for (int j = n_ - 1; j >= 0; --j)
        y[j] = subtractRow(y[j] * inverseD_[static_cast<size_t>(j)], columnValue_.data(), columnRow_.data(),
                           columnStart_[static_cast<size_t>(j)], columnStart_[static_cast<size_t>(j) + 1], y);
    for (int i = 0; i < n_; ++i) z[i] = y[permutation_[static_cast<size_t>(i)]];
}

}  // namespace zel::efth
