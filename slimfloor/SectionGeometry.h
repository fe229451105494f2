#pragma once
// Whether a beam cross-section can be built: for the slim-floor types 3 to 6,
// whether the steel section, its plate and the bearing of the slab units fit
// each other and the slab; for a partially encased beam of types 1 and 2,
// whether the stirrups and longitudinal bars fit the concrete chambers between
// the flanges. The check only answers; its callers say why (the section
// dialog's warning label, the data check of a calculation).
//
// Lengths in cm. The dimensions are the Single values of the project, and
// every bound is formed and compared in single precision, limits included.

#include "core/Records.h"

namespace zel {

// True when the section of beam type `typePoutre` fits. `largeurAppui` is the
// bearing width Ls of the slab units (LargeurAppui of the slim-floor record),
// `epaisseurDalle` the total slab thickness; `poutreDeRive` and
// `poutreEnrobee` are the project's flags.
bool VerifierGeometrieSection(int typePoutre, const ProfilAcier& profil, double largeurAppui,
                              const PlatRenfort& renfort, const ArmaturesEnrobage& armatures,
                              double epaisseurDalle, int poutreDeRive, int poutreEnrobee);

}  // namespace zel
