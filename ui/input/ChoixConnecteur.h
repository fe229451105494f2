#pragma once
// The decisions of the connector dialog that need no window: which nailed
// connector is offered by default for a slab, whether a stored stud is still
// the catalogue's, and whether OK changes the project's connector.
// Units: cm, daN/cm2, daN.

#include "core/Records.h"

namespace zel {

// The list entry (0-based, in catalogue order) of the nailed connector offered
// by default for a slab of thickness `epaisseurDalle`, in expert mode on a
// flange thicker than 0.8 cm (the least thickness a nail is driven into); -1
// for none. The entry must be one of the `entrees` the list holds.
int EntreeHILTIParDefaut(double epaisseurDalle, double epaisseurSemelle, bool expert, int entrees);

// The stored stud agrees with the values shown for its catalogue entry:
// within 0.01 cm in d and h and 1 daN/cm2 in fy and fu.
bool ConcordeAvecCatalogue(const ConnecteurCisaillement& stocke,
                           const ConnecteurCisaillement& catalogue);

// OK changes the project's connector `stocke` into `nouveau`, a stud or, with
// `hilti`, a nailed connector: another kind, another name, or a value that
// differs by more than 0.01 in internal units.
bool ConnecteurModifie(const ConnecteurCisaillement& stocke, const ConnecteurCisaillement& nouveau,
                       bool hilti);

}  // namespace zel
