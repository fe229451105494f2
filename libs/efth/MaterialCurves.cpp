#include "libs/efth/MaterialCurves.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zel::efth {

namespace {

constexpr double JoulesPerWattHour = 3600;
// The bins of the lookup span the points; a table wider than this many
// degrees is looked up by bisection alone beyond it.
constexpr double MaxBins = 4000;

double slope(const std::vector<double>& t, const std::vector<double>& v, size_t a, size_t b) {
    return (v[b] - v[a]) / (t[b] - t[a]);
}

}  // namespace

PiecewiseLinear::PiecewiseLinear(std::vector<double> temperatures, std::vector<double> values, bool extend)
    : t_(std::move(temperatures)), v_(std::move(values)) {
    assert(t_.size() == v_.size() && t_.size() >= 2 && t_.back() > t_.front());
    assert(std::is_sorted(t_.begin(), t_.end()));
    if (extend) {
        size_t a = 0;
        while (t_[a + 1] == t_[a]) ++a;
        slopeBelow_ = slope(t_, v_, a, a + 1);
        size_t b = t_.size() - 1;
        while (t_[b - 1] == t_[b]) --b;
        slopeAbove_ = slope(t_, v_, b - 1, b);
    }
    slope_.assign(t_.size(), 0.0);
    for (size_t j = 0; j + 1 < t_.size(); ++j)
        if (t_[j + 1] > t_[j]) slope_[j] = slope(t_, v_, j, j + 1);
    binStart_ = t_.front();
    const size_t n = static_cast<size_t>(std::min(MaxBins, std::ceil(t_.back() - t_.front()))) + 1;
    bins_.resize(n);
    size_t j = 0;
    for (size_t b = 0; b < n; ++b) {
        const double lower = binStart_ + static_cast<double>(b);
        while (j + 1 < t_.size() && t_[j + 1] <= lower) ++j;
        bins_[b] = static_cast<unsigned>(j);
    }
}

size_t PiecewiseLinear::segment(double temperature) const {
    const double offset = temperature - binStart_;
    if (!(offset >= 0)) return 0;  // not a number
    size_t j = offset >= static_cast<double>(bins_.size()) ? bins_.back() : bins_[static_cast<size_t>(offset)];  // the cast floors it
    while (j + 1 < t_.size() && t_[j + 1] <= temperature) ++j;
    return j;
}

double PiecewiseLinear::operator()(double temperature) const {
    if (temperature < t_.front()) return v_.front() + slopeBelow_ * (temperature - t_.front());
    const size_t j = segment(temperature);
    if (j + 1 == t_.size()) return v_.back() + slopeAbove_ * (temperature - t_.back());
    return v_[j] + slope_[j] * (temperature - t_[j]);
}

double PiecewiseLinear::slopeFrom(double temperature) const {
    if (temperature < t_.front()) return slopeBelow_;
    const size_t j = segment(temperature);
    return j + 1 == t_.size() ? slopeAbove_ : slope_[j];
}

double PiecewiseLinear::pointAbove(double temperature) const {
    if (temperature < t_.front()) return t_.front();
    const size_t j = segment(temperature);
    return j + 1 == t_.size() ? std::numeric_limits<double>::infinity() : t_[j + 1];
}

double PiecewiseLinear::pointBelow(double temperature) const {
    if (!(temperature > t_.front())) return -std::numeric_limits<double>::infinity();
    const auto at = std::lower_bound(t_.begin(), t_.end(), temperature);
    return *(at - 1);
}

bool PiecewiseLinear::hasStep() const { return std::adjacent_find(t_.begin(), t_.end()) != t_.end(); }

namespace {

PiecewiseLinear conductivityOf(const thermal::TableMateriau& table) {
    std::vector<double> t, v;
    for (const thermal::PointTable& p : table) t.push_back(p.temperature), v.push_back(p.valeur);
    return PiecewiseLinear(std::move(t), std::move(v), false);
}

// H at each row: the heat taken up from the first row on (the first row's own
// value is heat below the table, which no difference of H needs).
PiecewiseLinear enthalpyOf(const thermal::TableMateriau& table) {
    std::vector<double> t, h;
    double sum = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0) sum += table[i].valeur * JoulesPerWattHour;
        t.push_back(table[i].temperature);
        h.push_back(sum);
    }
    return PiecewiseLinear(std::move(t), std::move(h), true);
}

}  // namespace

MaterialCurves::MaterialCurves(const thermal::TableMateriau& conductivite, const thermal::TableMateriau& chaleur)
    : conductivity(conductivityOf(conductivite)), enthalpy(enthalpyOf(chaleur)) {}

}  // namespace zel::efth
