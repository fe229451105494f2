#include "mechanics/SlabWeightLoad.h"

#include "mechanics/SelfWeights.h"

#include <cmath>

namespace zel {

namespace {

constexpr double ToleranceCharge = 0.00001;  // daN/cm2

}  // namespace

bool PoidsDalleDifferentDeCharge(const ProjectData& p) {
    const double charge = p.Chargements[1].ChargesSurfaciques(1, 1);
    return std::abs(PoidsPropreDalle(p) - charge) > ToleranceCharge;
}

void EcrirePoidsDalle(ProjectData& p) {
    const double poids = PoidsPropreDalle(p);
    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0)
            p.Chargements[1].ChargesSurfaciques(i, 1) = poids;
}

}  // namespace zel
