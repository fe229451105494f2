#pragma once
// Plastic neutral axis and plastic resistance moment of the steel section of
// a slim-floor beam (types 3 GWX, 4 KZT type A, 5 KZT type B, 6 YLM) for one
// sign of the moment, by rectangular stress blocks (EN 1993-1-1 6.2.5): every
// part at its yield strength, the web and its root fillets at (1 - rho) fy
// (bending with shear, EN 1993-1-1 6.2.8), and the element that carries the
// slab units integrated with the bands it keeps for the transverse bending
// and shear of the slab line loads (slimfloor/LoadedElement.h).
//
// Heights are measured up from the underside of the steel section: the
// underside of the plate (types 3, 4), of the T flange (type 5), of the bottom
// flange (type 6). Units: cm, daN/cm2, daN/cm, daN.cm.

#include "core/Records.h"

namespace zel {

enum class StatutPlastique {
    Trouve,             // zpl and Mpl are the plastic state
    BandeCisaillement,  // types 4 to 6: the axis ends in the shear band of the
                        // loaded element; zpl is where it was found, Mpl has no use
    SansObjet,          // not a slim-floor type: nothing computed
};

struct ResultatPlastique {
    double zpl = 0;  // height of the plastic neutral axis
    double Mpl = 0;  // plastic resistance moment, positive for both signs
    StatutPlastique statut = StatutPlastique::SansObjet;
};

// The section is `profil` (h, b, b2, tw, tf, r, hT) with `renfort` (br, tp);
// an edge beam (poutreDeRive not 0) has its plate flush with the flange on
// side 1. q is the width between the points where the slab line loads P1
// (side 1) and P2 (side 2) act on the loaded element, w the width of the part
// resting on it. M >= 0 is sagging (only its sign is read: MomentSign.h),
// rho the shear reduction of the web (0 to 1), fy and fyp the strengths of
// the profile and of the plate.
//
// The bottom flange of a GWX beam is loaded by the forces of the plate's two
// welds, b apart, not by the slab loads themselves (ReactionsSoudures).
ResultatPlastique MomentPlastiquePoutreIntegree(int typePoutre, const ProfilAcier& profil,
                                                const PlatRenfort& renfort, int poutreDeRive,
                                                double q, double w, double P1, double P2,
                                                double M, double rho, double fy, double fyp);

}  // namespace zel
