#include "analysis/FreeVibration.h"

#include "analysis/Skyline.h"
#include "core/RuntimeError.h"
#include "libs/resolvp/Resolvp.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

namespace zel {

double& BandMatrix::operator()(int32_t i, int32_t j) {
    assert(1 <= j && j <= i && i <= order && i - j <= halfBand);
    return terms[static_cast<std::size_t>(i - j) +
                 static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(halfBand + 1)];
}

BandMatrix AssembleBandStiffness(ModeleAnalyse& m) {
    const int n = m.NombreEquations;
    const BoundedArray<int>& adresses = m.AdressesDiagonale;
    AssemblerRigidite(m, adresses[n + 1] - 1);
    // Skyline column c holds rows c - height + 1 to c: the terms of row c of
    // the lower triangle.
    auto hauteur = [&](int c) { return adresses[c + 1] - adresses[c]; };
    BandMatrix k{n, 0, {}};
    for (int c = 1; c <= n; ++c)
        k.halfBand = std::max(k.halfBand, hauteur(c) - 1);
    k.terms.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(k.halfBand + 1), 0.0);
    for (int c = 1; c <= n; ++c)
        for (int r = c - hauteur(c) + 1; r <= c; ++r)
            k(c, r) = m.MatriceRigidite[AdresseSkyline(adresses, r, c)];
    return k;
}

std::optional<double> FirstNaturalFrequency(const BandMatrix& stiffness,
                                            const std::vector<double>& masses) {
    assert(static_cast<int32_t>(3 * masses.size()) == stiffness.order);
    BandMatrix mass{stiffness.order, stiffness.halfBand,
                    std::vector<double>(stiffness.terms.size(), 0.0)};
    bool massive = false;
    for (std::size_t node = 0; node < masses.size(); ++node) {
        assert(masses[node] >= 0);
        const auto vertical = static_cast<int32_t>(3 * node + 2);
        mass(vertical, vertical) = masses[node];
        massive = massive || masses[node] > 0;
    }
    if (!massive)
        return std::nullopt;

    // K is positive definite and M only semi-definite (the horizontal and
    // rotation freedoms carry no mass), so the pencil is taken the other way
    // round: M x = mu K x, whose largest eigenvalue mu is 1 / omega^2 of the
    // first mode.
    int32_t vectors = 0, range = 1, order = stiffness.order, halfBand = stiffness.halfBand;
    int32_t first = order, last = order, found = 0, info = 0;
    double unusedLow = 0, unusedHigh = 0, tolerance = 0, mu = 0;
    resolvp::RESONVPBAND(vectors, range, order, halfBand, mass.terms.data(),
                         stiffness.terms.data(), unusedLow, unusedHigh, first, last, tolerance,
                         found, &mu, nullptr, info, {});
    if (info != 0 || found != 1 || !(mu > 0))
        raiseError(ErrorNumber::InvalidCall,
                   "the eigenproblem of the beam's free vibration gave no first frequency "
                   "(eigen routine code " + std::to_string(info) + ")");
    return std::sqrt(1 / mu) / (2 * std::numbers::pi);
}

}  // namespace zel
