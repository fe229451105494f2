#pragma once
// Effective cross-section of a class-4 rolled beam in bending (EN 1993-1-5 4.3
// and 4.4): the compression flange, a compressed plate under the bottom flange
// and the web are reduced to their effective widths, the web once, from the
// stress ratio of the section with its whole web.
//
// Heights are measured upwards from the underside of the profile (not of the
// plate, whose centroid lies at -tr/2). Units: cm, cm2, cm4, daN/cm2, daN.cm.

#include "core/Records.h"

namespace zel {

// M > 0 compresses the top flange, the plate being in tension; M <= 0
// compresses the bottom flange and the plate, and adds the slab bars of area
// As lying pos below the top of a slab e thick. The plate record is used as it
// is (pass an empty one where there is none). Outputs: zel, the height of the
// centroid of the effective section, and I, its second moment of area about
// that centroid. zel holds the centroid of the section with its whole web as
// soon as that is known.
void SectionEfficaceClasse4(const ProfilAcier& profil, double fy, const PlatRenfort& renfort,
                            double fyRenfort, double e, double As, double pos, double M,
                            double& zel, double& I);

// Reduction factor rho of EN 1993-1-5 4.4(2) for an internal compression part
// of relative slenderness lambda under the stress ratio psi: 1 up to
// lambda = 0.5 + sqrt(0.085 - 0.055 psi), then (lambda - 0.055 (3 + psi)) /
// lambda^2, never above 1.
double ReductionParoiInterne(double lambda, double psi);

// The same for an outstand compression part: 1 up to lambda = 0.748, then
// (lambda - 0.188) / lambda^2, never above 1.
double ReductionParoiConsole(double lambda);

}  // namespace zel
