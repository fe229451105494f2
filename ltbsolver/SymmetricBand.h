#pragma once
// A symmetric matrix of the beam model held as its lower band, in LAPACK's
// band layout: (i, j), j <= i <= j + kHalfBand, from 1. Two neighbouring
// nodes of four degrees of freedom each couple at most seven places apart,
// so the band holds every non-zero term of the global matrices.

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace zel::vrillo {

class SymmetricBand {
 public:
  static constexpr int kHalfBand = 7;
  static constexpr int kRows = kHalfBand + 1;

  SymmetricBand() = default;
  explicit SymmetricBand(int order)
      : order_(order), terms_(static_cast<std::size_t>(order) * kRows, 0.0) {}

  int order() const { return order_; }
  bool inBand(int i, int j) const {
    const int d = i >= j ? i - j : j - i;
    return d <= kHalfBand && i >= 1 && j >= 1 && i <= order_ && j <= order_;
  }
  // Term (i, j) in either order; 0 outside the band.
  double get(int i, int j) const { return inBand(i, j) ? terms_[place(i, j)] : 0.0; }
  // Adds to (i, j); a non-zero addition outside the band is a fault.
  void add(int i, int j, double value) {
    if (inBand(i, j)) {
      terms_[place(i, j)] += value;
    } else if (value != 0.0) {
      throw std::out_of_range("term outside the band of the beam model");
    }
  }
  double* data() { return terms_.data(); }
  const std::vector<double>& terms() const { return terms_; }

 private:
  std::size_t place(int i, int j) const {
    if (i < j) std::swap(i, j);
    return static_cast<std::size_t>(i - j) + static_cast<std::size_t>(j - 1) * kRows;
  }
  int order_ = 0;
  std::vector<double> terms_;
};

}  // namespace zel::vrillo
