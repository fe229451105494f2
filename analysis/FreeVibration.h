#pragma once
// Free vibration of the beam's plane-frame model: the first natural frequency
// with the masses of a load combination lumped on the vertical degrees of
// freedom of the nodes, the lowest eigenvalue of K x = omega^2 M x. Unlike a
// Rayleigh quotient of the static deflected shape, it stays right where
// gravity and the first mode move the beam differently (a cantilever whose
// tip the span's load lifts).

#include "analysis/AnalysisModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zel {

// A symmetric matrix in LAPACK's lower band storage: term (i, j), i and j from
// 1, j <= i <= j + halfBand, at terms[(i - j) + (j - 1)(halfBand + 1)].
struct BandMatrix {
    int32_t order = 0;
    int32_t halfBand = 0;
    std::vector<double> terms;

    double& operator()(int32_t i, int32_t j);
};

// The stiffness of the sections and supports the model holds (daN/cm,
// daN.cm/rad), assembled anew in the model's skyline store and returned as a
// band matrix of order NombreEquations.
BandMatrix AssembleBandStiffness(ModeleAnalyse& modele);

// The first natural frequency (Hz) of the model whose stiffness is given, with
// masses[n - 1] (daN.s2/cm, 0 or more) at the vertical degree of freedom of
// node n and none on the horizontal and rotation ones. None when no node
// carries a mass. Raises "Invalid procedure call or argument" when the eigen
// routine fails (a stiffness that is not positive definite).
std::optional<double> FirstNaturalFrequency(const BandMatrix& stiffness,
                                            const std::vector<double>& masses);

}  // namespace zel
