#include "libs/efth/HeatSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zel::efth {

namespace {

// Below this change (degC) a node's chord capacity is its tangent.
constexpr double TangentSpan = 1e-3;
// Half the width of a step of H as the temperatures of the nodes inside it
// find it (degC).
constexpr double StepWidth = 1e-6;
// A capacity never below this (J/m K per node), so that a node of a material
// taking up no heat over a span still keeps the system definite.
constexpr double LeastCapacity = 1e-6;
// The linear solutions stop at a relative residual of `SolveTolerance`, or
// when no node's balance is out by more than the response of the node least
// stiff by conduction and exchange to `SettledChange` (degC), far below the
// tolerance of the iterations of a step. A residual, not a change of the iterate, because a node inside a
// latent heat, linearised with a steep capacity, moves little while its
// balance is still out by much heat.
constexpr double SolveTolerance = 1e-12;
constexpr double SettledChange = 1e-6;
// Conjugate-gradient iterations before the factor is renewed on the
// current matrix; more than `SlowIterations` renew it for the next solve.
// A factorization costs about fifteen iterations: an aged factor serves
// while a solve takes up to six (three renewed it about once a time step
// with no fewer iterations in all).
constexpr int MaxCGIterations = 25;
constexpr int SlowIterations = 6;

}  // namespace

HeatSystem::HeatSystem(const FineGrid& grid, const std::vector<MaterialCurves>& materials,
                       std::vector<GroupExchange> groups)
    : materials_(materials), groups_(std::move(groups)) {
    build(grid);
    allocateMatrix();
    const size_t n = gridNode_.size();
    for (size_t i = 0; i < n; ++i) {
        bool step = false;
        for (size_t s = slotStart_[i]; s < slotStart_[i + 1]; ++s)
            step = step || materials_[static_cast<size_t>(slots_[s].material)].enthalpy.hasStep();
        stepped_.push_back(step);
    }
    inStep_.assign(n, 0);
    capacity_ = Vector::Zero(static_cast<Eigen::Index>(n));
    Ap_ = Vector::Zero(static_cast<Eigen::Index>(n));
    z_ = Vector::Zero(static_cast<Eigen::Index>(n));
    rhs_ = Vector::Zero(static_cast<Eigen::Index>(n));
    intercept_ = Vector::Zero(static_cast<Eigen::Index>(n));
    slotConductivity_.assign(slots_.size(), 0);
    conductance_.assign(edges_.size(), 0);
    exchangeFlux_.assign(exchanges_.size(), 0);
    exchangeSlope_.assign(exchanges_.size(), 0);
    exchangeAt_.assign(exchanges_.size(), 0);
}

void HeatSystem::build(const FineGrid& grid) {
    const int rows = grid.rows(), columns = grid.columns();
    auto cellMaterial = [&](int r, int c) {
        return r < 0 || c < 0 || r >= rows - 1 || c >= columns - 1 ? -1 : grid.material(r, c);
    };
    auto cellArea = [&](int r, int c) {
        return (grid.x[static_cast<size_t>(c) + 1] - grid.x[static_cast<size_t>(c)]) *
               (grid.y[static_cast<size_t>(r) + 1] - grid.y[static_cast<size_t>(r)]);
    };
    std::vector<int> unknown(static_cast<size_t>(rows) * static_cast<size_t>(columns), -1);
    slotStart_.push_back(0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t first = slots_.size();
            for (int dr = -1; dr <= 0; ++dr)
                for (int dc = -1; dc <= 0; ++dc) {
                    const int m = cellMaterial(r + dr, c + dc);
                    if (m < 0) continue;
                    const double w = cellArea(r + dr, c + dc) / 4;
                    auto same = std::find_if(slots_.begin() + static_cast<long>(first), slots_.end(),
                                             [m](const Slot& s) { return s.material == m; });
                    if (same != slots_.end())
                        same->weight += w;
                    else
                        slots_.push_back({m, w});
                }
            if (slots_.size() == first) continue;
            unknown[static_cast<size_t>(grid.node(r, c))] = static_cast<int>(gridNode_.size());
            for (size_t s = first; s < slots_.size(); ++s) slotUnknown_.push_back(static_cast<int>(gridNode_.size()));
            gridNode_.push_back(grid.node(r, c));
            slotStart_.push_back(slots_.size());
        }

    auto slotOf = [&](int node, int material) {
        const int u = unknown[static_cast<size_t>(node)];
        assert(u >= 0);
        for (size_t s = slotStart_[static_cast<size_t>(u)]; s < slotStart_[static_cast<size_t>(u) + 1]; ++s)
            if (slots_[s].material == material) return static_cast<int>(s);
        assert(false && "a cell's corner holds its material");
        return -1;
    };
    // Edge indices, made when a cell first names them.
    std::vector<int> horizontal(static_cast<size_t>(rows) * static_cast<size_t>(columns), -1);
    std::vector<int> vertical(horizontal.size(), -1);
    auto edgeOf = [&](std::vector<int>& table, int a, int b) {
        int& e = table[static_cast<size_t>(a)];
        if (e < 0) {
            e = static_cast<int>(edges_.size());
            edges_.push_back({unknown[static_cast<size_t>(a)], unknown[static_cast<size_t>(b)], 0});
        }
        return e;
    };
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const int m = grid.material(r, c);
            if (m < 0) continue;
            const int bl = grid.node(r, c), br = grid.node(r, c + 1), tl = grid.node(r + 1, c), tr = grid.node(r + 1, c + 1);
            Cell cell{grid.x[static_cast<size_t>(c) + 1] - grid.x[static_cast<size_t>(c)],
                      grid.y[static_cast<size_t>(r) + 1] - grid.y[static_cast<size_t>(r)],
                      m,
                      {slotOf(bl, m), slotOf(br, m), slotOf(tl, m), slotOf(tr, m)},
                      {edgeOf(horizontal, bl, br), edgeOf(horizontal, tl, tr), edgeOf(vertical, bl, tl),
                       edgeOf(vertical, br, tr)}};
            cells_.push_back(cell);
        }
    for (const BoundaryEdge& e : grid.boundary)
        for (int node : {e.p, e.q}) {
            const int u = unknown[static_cast<size_t>(node)];
            assert(u >= 0);
            exchanges_.push_back({u, e.group, e.length / 2});
        }
}

void HeatSystem::allocateMatrix() {
    const Eigen::Index n = static_cast<Eigen::Index>(gridNode_.size());
    std::vector<Eigen::Triplet<double>> entries;
    for (Eigen::Index i = 0; i < n; ++i) entries.emplace_back(i, i, 0.0);
    for (const Edge& e : edges_) entries.emplace_back(std::max(e.i, e.j), std::min(e.i, e.j), 0.0);
    matrix_.resize(n, n);
    matrix_.setFromTriplets(entries.begin(), entries.end());
    matrix_.makeCompressed();
    auto position = [&](Eigen::Index row, Eigen::Index column) {
        const int* begin = matrix_.innerIndexPtr() + matrix_.outerIndexPtr()[column];
        const int* end = matrix_.innerIndexPtr() + matrix_.outerIndexPtr()[column + 1];
        const int* at = std::lower_bound(begin, end, static_cast<int>(row));
        assert(at != end && *at == row);
        return static_cast<Eigen::Index>(at - matrix_.innerIndexPtr());
    };
    for (Eigen::Index i = 0; i < n; ++i) diagonal_.push_back(position(i, i));
    for (Edge& e : edges_) e.position = position(std::max(e.i, e.j), std::min(e.i, e.j));
    factor_.analyze(matrix_);  // the ordering, once per run

    // The same matrix stored whole by rows, for the products of the
    // conjugate gradients: each row its diagonal, then its neighbours.
    std::vector<std::vector<std::pair<int, Eigen::Index>>> rows(static_cast<size_t>(n));
    for (Eigen::Index i = 0; i < n; ++i) rows[static_cast<size_t>(i)].emplace_back(static_cast<int>(i), diagonal_[static_cast<size_t>(i)]);
    for (const Edge& e : edges_) {
        rows[static_cast<size_t>(e.i)].emplace_back(e.j, e.position);
        rows[static_cast<size_t>(e.j)].emplace_back(e.i, e.position);
    }
    rowStart_.assign(1, 0);
    for (const auto& row : rows) {
        for (const auto& [column, source] : row) {
            rowColumn_.push_back(column);
            rowSource_.push_back(source);
        }
        rowStart_.push_back(rowColumn_.size());
    }
    rowValue_.assign(rowColumn_.size(), 0.0);
}

double HeatSystem::energy(int unknown, double temperature) const {
    double e = 0;
    for (size_t s = slotStart_[static_cast<size_t>(unknown)]; s < slotStart_[static_cast<size_t>(unknown) + 1]; ++s)
        e += slots_[s].weight * materials_[static_cast<size_t>(slots_[s].material)].enthalpy(temperature);
    return e;
}

bool HeatSystem::insideStep(int unknown, double temperature, double enthalpy) const {
    if (!stepped_[static_cast<size_t>(unknown)]) return false;
    const double at = energy(unknown, temperature);
    // Within a millionth of a degree of the node's own capacity (the
    // chord may hold a latent heat far larger): on its curve.
    const double tangent = std::fabs(energy(unknown, temperature + TangentSpan) - at) / TangentSpan;
    if (std::fabs(enthalpy - at) <= std::max(tangent, LeastCapacity) * SettledChange) return false;
    // The temperature of a node inside a step is found to a billionth of a
    // degree on either side of it.
    return enthalpy > energy(unknown, temperature - StepWidth) && enthalpy < energy(unknown, temperature + StepWidth);
}

void HeatSystem::assemble(const Vector& Tk, const Vector& Ek, const Vector& Told, const Vector& Eold, double dt,
                          double gas) {
    assert(dt > 0);
    gas_ = gas;
    dt_ = dt;
    for (size_t s = 0; s < slots_.size(); ++s)
        slotConductivity_[s] =
            materials_[static_cast<size_t>(slots_[s].material)].conductivity(Tk[slotUnknown_[s]]);
    std::fill(conductance_.begin(), conductance_.end(), 0.0);
    for (const Cell& c : cells_) {
        // Corner (nodal) quadrature of the bilinear rectangle: each edge
        // conducts with the mean of its two corners' conductivities.
        const double gx = c.b / (4 * c.a), gy = c.a / (4 * c.b);
        const double k0 = slotConductivity_[static_cast<size_t>(c.slot[0])], k1 = slotConductivity_[static_cast<size_t>(c.slot[1])];
        const double k2 = slotConductivity_[static_cast<size_t>(c.slot[2])], k3 = slotConductivity_[static_cast<size_t>(c.slot[3])];
        conductance_[static_cast<size_t>(c.edge[0])] += gx * (k0 + k1);
        conductance_[static_cast<size_t>(c.edge[1])] += gx * (k2 + k3);
        conductance_[static_cast<size_t>(c.edge[2])] += gy * (k0 + k2);
        conductance_[static_cast<size_t>(c.edge[3])] += gy * (k1 + k3);
    }
    double* v = matrix_.valuePtr();
    std::fill(v, v + matrix_.nonZeros(), 0.0);
    for (size_t e = 0; e < edges_.size(); ++e) {
        v[edges_[e].position] -= conductance_[e];
        v[diagonal_[static_cast<size_t>(edges_[e].i)]] += conductance_[e];
        v[diagonal_[static_cast<size_t>(edges_[e].j)]] += conductance_[e];
    }
    for (int i = 0; i < size(); ++i) {
        inStep_[static_cast<size_t>(i)] = insideStep(i, Tk[i], Ek[i]);
        if (inStep_[static_cast<size_t>(i)]) {
            // Part way through a step of H: the slope to just past the end
            // of the step the node is heading for, from the node's own
            // enthalpy (its top while the node gains heat over the step, its
            // bottom while it gives heat back, as in a cooling fire). The
            // chord of a node that left the step's top during the step would
            // otherwise pass through the top of the step and not through the
            // enthalpy the node holds, and the iterations would settle there
            // with the node's balance unmet; a cooling node linearised
            // towards the top would give up heat at the step's temperature
            // long after it left the step's bottom.
            const bool cooling = Ek[i] < Eold[i];
            capacity_[i] = std::max(cooling ? (Ek[i] - energy(i, Tk[i] - LatentSpan)) / LatentSpan
                                            : (energy(i, Tk[i] + LatentSpan) - Ek[i]) / LatentSpan,
                                    LeastCapacity);
            intercept_[i] = Ek[i] - capacity_[i] * Tk[i];
        } else {
            // The chord from the enthalpy stored at the start of the step: a
            // peak or plateau of the capacity inside the step is taken whole,
            // and a node part way through a step of H keeps what remains of it.
            double change = Tk[i] - Told[i];
            if (std::fabs(change) <= TangentSpan) change = change < 0 ? -TangentSpan : TangentSpan;
            capacity_[i] = std::max((energy(i, Told[i] + change) - Eold[i]) / change, LeastCapacity);
            intercept_[i] = Eold[i] - capacity_[i] * Told[i];
        }
        v[diagonal_[static_cast<size_t>(i)]] += capacity_[i] / dt;
        rhs_[i] = (Eold[i] - intercept_[i]) / dt;
    }
    for (size_t x = 0; x < exchanges_.size(); ++x) {
        // q = h (theta_env - T) + eps Phi sigma ((theta_env + 273)^4 - (T + 273)^4),
        // EN 1991-1-2 (3.1) to (3.3), linearised at the iterate.
        const Exchange& e = exchanges_[x];
        const GroupExchange& g = groups_[static_cast<size_t>(e.group)];
        const double environment = g.exposed ? gas : AmbientTemperature;
        const double T = Tk[e.unknown];
        const double envK = environment + KelvinOffset, TK = T + KelvinOffset;
        const double q = e.area * (g.convection * (environment - T) + g.radiation * (std::pow(envK, 4) - std::pow(TK, 4)));
        const double slope = -e.area * (g.convection + 4 * g.radiation * TK * TK * TK);
        exchangeFlux_[x] = q;
        exchangeSlope_[x] = slope;
        exchangeAt_[x] = T;
        v[diagonal_[static_cast<size_t>(e.unknown)]] -= slope;
        rhs_[e.unknown] += q - slope * T;
    }
    for (size_t k = 0; k < rowValue_.size(); ++k) rowValue_[k] = v[rowSource_[k]];
}

void HeatSystem::enthalpyAndTemperature(const Vector& Tstar, Vector& E, Vector& T) const {
    E = intercept_ + capacity_.cwiseProduct(Tstar);
    T = Tstar;
    for (int i = 0; i < size(); ++i) T[i] = temperatureOf(i, E[i], Tstar[i]);
}

double HeatSystem::temperatureOf(int i, double target, double near) const {
    const double at = energy(i, near);
    // On the curve within a millionth of a degree: of the node's own
    // capacity where a step of H may lie (the chord may hold a latent
    // heat far larger), else of the chord's.
    const double scale = stepped_[static_cast<size_t>(i)]
                             ? std::fabs(energy(i, near + TangentSpan) - at) / TangentSpan
                             : capacity_[i];
    if (std::fabs(at - target) <= std::max(scale, LeastCapacity) * SettledChange) return near;
    // H is piecewise linear and never falls: walk its pieces from `near`
    // towards the target and solve on the piece that reaches it. A target
    // inside a step of H gives the step's temperature.
    // A target beyond any temperature keeps `near`: the bounds check refuses it.
    const double T = at < target ? temperatureAbove(i, target, near, at) : temperatureBelow(i, target, near);
    return std::isnan(T) ? near : T;
}

double HeatSystem::temperatureAbove(int i, double target, double a, double Ha) const {
    for (;;) {
        const double s = slopeFrom(i, a), b = pointAbove(i, a);
        if (std::isinf(b)) return s > 0 ? a + (target - Ha) / s : std::numeric_limits<double>::quiet_NaN();
        if (Ha + s * (b - a) >= target) return std::min(b, a + (target - Ha) / s);
        const double Hb = energy(i, b);
        if (Hb >= target) return b;
        a = b, Ha = Hb;
    }
}

double HeatSystem::temperatureBelow(int i, double target, double a) const {
    for (;;) {
        const double b = pointBelow(i, a);
        if (std::isinf(b)) {
            const double s = slopeFrom(i, b), x = a - 1;
            return s > 0 ? std::min(a, x + (target - energy(i, x)) / s) : std::numeric_limits<double>::quiet_NaN();
        }
        const double Hb = energy(i, b);
        if (Hb <= target) {
            const double s = slopeFrom(i, b);
            return s > 0 ? std::min(a, b + (target - Hb) / s) : a;
        }
        a = b;
    }
}

double HeatSystem::slopeFrom(int unknown, double temperature) const {
    double s = 0;
    for (size_t k = slotStart_[static_cast<size_t>(unknown)]; k < slotStart_[static_cast<size_t>(unknown) + 1]; ++k)
        s += slots_[k].weight * materials_[static_cast<size_t>(slots_[k].material)].enthalpy.slopeFrom(temperature);
    return s;
}

double HeatSystem::pointAbove(int unknown, double temperature) const {
    double p = std::numeric_limits<double>::infinity();
    for (size_t k = slotStart_[static_cast<size_t>(unknown)]; k < slotStart_[static_cast<size_t>(unknown) + 1]; ++k)
        p = std::min(p, materials_[static_cast<size_t>(slots_[k].material)].enthalpy.pointAbove(temperature));
    return p;
}

double HeatSystem::pointBelow(int unknown, double temperature) const {
    double p = -std::numeric_limits<double>::infinity();
    for (size_t k = slotStart_[static_cast<size_t>(unknown)]; k < slotStart_[static_cast<size_t>(unknown) + 1]; ++k)
        p = std::max(p, materials_[static_cast<size_t>(slots_[k].material)].enthalpy.pointBelow(temperature));
    return p;
}

double HeatSystem::heatIn(const Vector& T, double dt) const {
    double q = 0;
    for (size_t x = 0; x < exchanges_.size(); ++x)
        q += exchangeFlux_[x] + exchangeSlope_[x] * (T[exchanges_[x].unknown] - exchangeAt_[x]);
    return q * dt;
}

void HeatSystem::factorize() {
    factored_ = factor_.factorize(matrix_);
    ++factorizations_;
}

bool HeatSystem::preconditionedCG(Vector& x, int maxIterations) {
    const Eigen::Index n = x.size();
    const double limit = SolveTolerance * std::max(rhs_.norm(), 1e-300);
    multiply(x, Ap_);
    r_ = rhs_ - Ap_;
    if (r_.norm() <= limit) return true;
    // Stiffness by conduction and exchange alone: a row's capacity term
    // would let a node inside a latent heat (its capacity the step's heat
    // over a hundredth of a degree) keep a residual that, times the step,
    // leaves a visible share of the heat unstored.
    double leastStiff = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < diagonal_.size(); ++i)
        leastStiff = std::min(leastStiff, matrix_.valuePtr()[diagonal_[i]] - capacity_[static_cast<Eigen::Index>(i)] / dt_);
    const double settled = SettledChange * std::max(leastStiff, 0.0);
    if (r_.lpNorm<Eigen::Infinity>() <= settled) return true;
    factor_.solve(r_, z_);
    p_ = z_;
    double rz = r_.dot(z_);
    for (int k = 1; k <= maxIterations; ++k) {
        ++cgIterations_;
        multiply(p_, Ap_);
        const double pAp = p_.dot(Ap_);
        if (!(pAp > 0)) return false;
        const double alpha = rz / pAp;
        double squares = 0, largest = 0;
        for (Eigen::Index i = 0; i < n; ++i) {
            x[i] += alpha * p_[i];
            r_[i] -= alpha * Ap_[i];
            squares += r_[i] * r_[i];
            largest = std::max(largest, std::fabs(r_[i]));
        }
        if (std::sqrt(squares) <= limit || largest <= settled) {
            if (k > SlowIterations) factored_ = false;  // renew the factor before the next solve
            return true;
        }
        factor_.solve(r_, z_);
        const double rzNext = r_.dot(z_);
        const double beta = rzNext / rz;
        for (Eigen::Index i = 0; i < n; ++i) p_[i] = z_[i] + beta * p_[i];
        rz = rzNext;
    }
    return false;
}

// The product with the whole symmetric matrix, row by row.
void HeatSystem::multiply(const Vector& x, Vector& y) const {
    const double* value = rowValue_.data();
    const int* column = rowColumn_.data();
    for (size_t i = 0; i + 1 < rowStart_.size(); ++i) {
        double sum = 0;
        for (size_t k = rowStart_[i]; k < rowStart_[i + 1]; ++k) sum += value[k] * x[column[k]];
        y[static_cast<Eigen::Index>(i)] = sum;
    }
}

bool HeatSystem::solve(Vector& x) {
    ++solves_;
    if (!factored_) factorize();
    if (!factored_) return false;
    if (!preconditionedCG(x, MaxCGIterations)) {
        factorize();
        if (!factored_ || !preconditionedCG(x, MaxCGIterations)) return false;
    }
    return x.allFinite();
}

}  // namespace zel::efth
