#pragma once
// Properties of the section acting without the slab, for one element of the
// beam model: the rolled profile with or without its plate and its partial
// encasement. Heights from the underside of the plate (of the profile when
// there is none); units cm, cm2, cm4, cm6.

#include "core/ProjectData.h"
#include "core/Records.h"

namespace zel {

struct ProprietesSectionAcier {
    double Aire = 0;                  // A_t
    double InertieY = 0;              // I_y
    double InertieZ = 0;              // I_z
    double InertieTorsion = 0;        // I_t
    double InertieGauchissement = 0;  // I_w
    double BetaZ = 0;                 // mono-symmetry term of the critical-moment model: 0
};

// Fills the properties of the section with a plate bp x tp (0 x 0 for none).
// n is the modular ratio of the encasement concrete, negative for a section
// that is not encased; outside phase 0 an encased section takes the long-term
// ratio, which is written back into n. The results are written only when the
// whole calculation succeeded.
void CaracteristiquesSectionAcier(const ProjectData& projet, int phase, const ProfilAcier& profil,
                                  double bp, double tp, const ArmaturesEnrobage& armatures,
                                  double& n, ProprietesSectionAcier& resultat);

}  // namespace zel
