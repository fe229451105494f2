#pragma once
// The reduction factor beta of the plastic resistance moment of a composite
// section in high-strength steel (EN 1994-1-1 6.2.1.2(2)), and the hogging
// resistance moment of the composite section (EN 1994-1-1 6.2.1.2 and
// 6.2.1.5): the slab bars in tension, the slab concrete neglected.
//
// Heights are measured upwards from the bottom fibre of the steel. Units daN,
// cm, daN/cm2, daN.cm. No error is trapped here.

#include "core/ProjectData.h"
#include "core/Records.h"

namespace zel {

// For fy above 4000 daN/cm2 the plastic resistance depends on the depth of
// the plastic neutral axis: with r = x_pl / h of the whole section (the steel,
// the plate of the record and the slab), beta = 1 up to r = 0.15, 1.09 - 0.6 r
// up to 0.4, and above it beta = -1: the plastic resistance may not be used.
// MplRd is multiplied by beta when 0 < beta < 1, left as it is otherwise.
void CoefficientBeta(const ProjectData& projet, const PlatRenfort& renfort, double fy,
                     double zpl, double& beta, double& MplRd);

// Hogging resistance moment MRd (positive) of the composite section at x (cm
// from the left end; no plate acts there). Plastic, reduced by beta, when
// plastiqueAutorise is not 0, the class is 1 or 2 and beta allows it;
// otherwise elastic on the cracked section with the long-term modular
// ratios. GammaM0, GammaC and GammaS come from the factors given.
void MomentResistantNegatifMixte(const ProjectData& projet,
                                 const CoefficientsPartiels& coefficients, double x,
                                 int plastiqueAutorise, int classe, double fy, double fckDalle,
                                 double ecmDalle, double fckEnrobage, double ecmEnrobage,
                                 double& MRd);

}  // namespace zel
