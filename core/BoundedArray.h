#pragma once
// Arrays indexed exactly as the old platform declared them: `(0 To 2)`,
// `(1 To n)`, re-dimensioned with or without keeping their contents. An index
// out of the bounds raises "Subscript out of range", as it did there.

#include "core/RuntimeError.h"

#include <vector>

namespace zel {

template <class T>
class BoundedArray {
public:
    BoundedArray() = default;
    BoundedArray(int lower, int upper) { redim(lower, upper); }

    // Re-dimensions to lower..upper with default values (an upper bound below
    // the lower one leaves the array empty).
    void redim(int lower, int upper) {
        lower_ = lower;
        items_.assign(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0, T{});
    }
    // Re-dimensions the upper bound, keeping the contents that still fit.
    void redimPreserve(int upper) {
        items_.resize(upper >= lower_ ? static_cast<size_t>(upper - lower_ + 1) : 0);
    }

    T& operator[](int i) { return items_[offset(i)]; }
    const T& operator[](int i) const { return items_[offset(i)]; }

    int lower() const { return lower_; }
    int upper() const { return lower_ + static_cast<int>(items_.size()) - 1; }
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const BoundedArray&) const = default;

private:
    size_t offset(int i) const {
        if (i < lower_ || i > upper())
            raiseError(ErrorNumber::SubscriptOutOfRange);
        return static_cast<size_t>(i - lower_);
    }

    int lower_ = 0;
    std::vector<T> items_;
};

// A two-dimensional array with bounds of its own in each dimension, indexed a(i, j).
template <class T>
class BoundedArray2 {
public:
    BoundedArray2() = default;
    BoundedArray2(int lower1, int upper1, int lower2, int upper2) {
        redim(lower1, upper1, lower2, upper2);
    }

    void redim(int lower1, int upper1, int lower2, int upper2) {
        lower1_ = lower1;
        lower2_ = lower2;
        n1_ = upper1 >= lower1 ? upper1 - lower1 + 1 : 0;
        n2_ = upper2 >= lower2 ? upper2 - lower2 + 1 : 0;
        items_.assign(static_cast<size_t>(n1_) * static_cast<size_t>(n2_), T{});
    }

    T& operator()(int i, int j) { return items_[offset(i, j)]; }
    const T& operator()(int i, int j) const { return items_[offset(i, j)]; }

    int lower1() const { return lower1_; }
    int upper1() const { return lower1_ + n1_ - 1; }
    int lower2() const { return lower2_; }
    int upper2() const { return lower2_ + n2_ - 1; }

    bool operator==(const BoundedArray2&) const = default;

private:
    size_t offset(int i, int j) const {
        if (i < lower1_ || i > upper1() || j < lower2_ || j > upper2())
            raiseError(ErrorNumber::SubscriptOutOfRange);
        return static_cast<size_t>(i - lower1_) * static_cast<size_t>(n2_) +
               static_cast<size_t>(j - lower2_);
    }

    int lower1_ = 0, lower2_ = 0, n1_ = 0, n2_ = 0;
    std::vector<T> items_;
};

// A three-dimensional array with bounds of its own in each dimension, indexed a(i, j, k).
template <class T>
class BoundedArray3 {
public:
    BoundedArray3() = default;
    BoundedArray3(int lower1, int upper1, int lower2, int upper2, int lower3, int upper3) {
        redim(lower1, upper1, lower2, upper2, lower3, upper3);
    }

    void redim(int lower1, int upper1, int lower2, int upper2, int lower3, int upper3) {
        lower_[0] = lower1;
        lower_[1] = lower2;
        lower_[2] = lower3;
        count_[0] = upper1 >= lower1 ? upper1 - lower1 + 1 : 0;
        count_[1] = upper2 >= lower2 ? upper2 - lower2 + 1 : 0;
        count_[2] = upper3 >= lower3 ? upper3 - lower3 + 1 : 0;
        items_.assign(static_cast<size_t>(count_[0]) * static_cast<size_t>(count_[1]) *
                          static_cast<size_t>(count_[2]),
                      T{});
    }

    T& operator()(int i, int j, int k) { return items_[offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return items_[offset(i, j, k)]; }

    // Bounds of dimension d, 1 to 3.
    int lower(int d) const { return lower_[d - 1]; }
    int upper(int d) const { return lower_[d - 1] + count_[d - 1] - 1; }

    bool operator==(const BoundedArray3&) const = default;

private:
    size_t offset(int i, int j, int k) const {
        const int index[3] = {i, j, k};
        size_t at = 0;
        for (int d = 0; d < 3; ++d) {
            if (index[d] < lower_[d] || index[d] >= lower_[d] + count_[d])
                raiseError(ErrorNumber::SubscriptOutOfRange);
            at = at * static_cast<size_t>(count_[d]) + static_cast<size_t>(index[d] - lower_[d]);
        }
        return at;
    }

    int lower_[3] = {0, 0, 0};
    int count_[3] = {0, 0, 0};
    std::vector<T> items_;
};

}  // namespace zel
