#pragma once
// Elastic stresses of a composite or steel section superposed over the stages
// of the beam's life (steel section alone during construction, composite
// section afterwards, each with its own modular ratios and properties), at
// eight fibres, and the utilisation of the section they give (EN 1994-1-1
// 6.2.1.5).
//
// Fibres, by height above the bottom fibre of the steel (h, tf of the
// profile, tp of the plate acting at the section, hc the slab thickness, c_s
// the depth of the slab bars):
//   1 top of the slab, h + tp + hc (concrete, / n of the slab)
//   2 slab bars, h + tp + hc - c_s
//   3 top of the steel, h + tp
//   4 encasement concrete under the top flange, h + tp - tf (/ n of the encasement)
//   5 bottom bars of the encasement
//   6 encasement concrete over the bottom flange, tf + tp (/ n of the encasement)
//   7 bottom of the profile, tp
//   8 underside of the plate, 0
// Stresses daN/cm2, compression positive. No error is trapped here.

#include "core/BoundedArray.h"
#include "core/ProjectData.h"
#include "core/Records.h"

namespace zel {

// Adds facteur x M (y - z) / I of one stage to the fibres it loads. mixte -1:
// the stage acts on the composite section (fibres 1 and 2 can be loaded), 0:
// the steel section alone. indicateur > 0 loads the sagging fibres (1, and 4
// and 5 of an encased beam), otherwise the hogging ones (2, and 4 and 6);
// fibres 3 and 7 always, 8 when a plate acts. Each stage's term is rounded to
// single precision before it is added.
void CumulerContraintes(const ProjectData& projet, int mixte, const PlatRenfort& renfort,
                        double indicateur, double M, double nEnrobage, double nDalle, double I,
                        double z, double facteur, BoundedArray<double>& contraintes);

// The largest utilisation of the fibres, at least 0: the steel and bar
// fibres in absolute value against fy / gammaM0 and fy,s / gammaS, the
// concrete fibres with their sign against fck / gammaC (concrete in tension
// never governs); fibre 8 only when fyRenfort > 0.
void TauxContraintes(const ProjectData& projet, double fy, double fyRenfort, double fckEnrobage,
                     double fckDalle, const BoundedArray<double>& contraintes, double& taux);

}  // namespace zel
