#pragma once
// Heights of the fibres of a beam section that several checks read, measured
// upwards from the bottom fibre of the steel (the underside of the plate when
// one acts). Units cm.

#include "core/Records.h"

namespace zel {

// Smallest non-zero bar diameter of the bottom layer of the encasement, 0
// when the layer has no bar.
double DiametreLitInferieur(const ArmaturesEnrobage& armatures);

// Centre of the bottom bars of the encasement: over the bottom flange tf and
// the plate tp, the cover to the flange, the links and half a bar.
double HauteurLitInferieur(const ArmaturesEnrobage& armatures, double tf, double tp);

}  // namespace zel
