#pragma once
// The LDL' factor of a symmetric positive definite sparse matrix whose
// pattern stays fixed while its values change, as the heat balance's does
// from iteration to iteration. The fill-reducing ordering and the pattern of
// the factor are found once; each factorization then only computes numbers
// (row by row, the rows of L found from the fixed pattern), and the solves
// sum along the rows of L and of L'.

#include <Eigen/SparseCore>

#include <stdexcept>
#include <vector>

namespace zel::efth {

class SparseLdlt {
public:
    // The pattern of the lower part (diagonal included) of the matrices to
    // come, compressed by columns; every diagonal entry is stored.
    void analyze(const Eigen::SparseMatrix<double>& lower);
    // The factor of a matrix of that pattern. False when a pivot is not
    // positive or not finite (the matrix is not definite). A matrix of
    // another pattern throws std::invalid_argument: its values would be
    // read at the analysed positions.
    bool factorize(const Eigen::SparseMatrix<double>& lower);
    // z = A^-1 r with the last factor; an `r` of another size throws
    // std::invalid_argument.
    void solve(const Eigen::VectorXd& r, Eigen::VectorXd& z) const;

private:
    int n_ = 0;
    std::vector<int> analysedStart_, analysedRow_;  // the analysed pattern, to refuse another
    std::vector<int> permutation_;  // row i of the matrix is row permutation_[i] of the factor
    // The permuted matrix's upper part by columns: rows and positions in
    // the input's values.
    std::vector<int> upperStart_, upperRow_;
    std::vector<Eigen::Index> upperSource_;
    // The unit lower L, strictly below the diagonal, by columns and by rows.
    std::vector<int> columnStart_, columnRow_;
    std::vector<double> columnValue_;
    std::vector<int> rowStart_, rowColumn_, rowToColumn_;  // rowToColumn_: position by columns of each entry by rows
    std::vector<double> rowValue_;
    std::vector<double> inverseD_;
    mutable std::vector<double> work_;
};

}  // namespace zel::efth
