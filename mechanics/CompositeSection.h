#pragma once
// Elastic neutral axis and second moment of area of the transformed section of
// a steel or composite beam, uncracked (slab concrete in compression) or
// cracked (slab concrete ignored, its reinforcement working). Concrete areas
// are divided by their modular ratio, so every result is in steel units.
// Heights are measured upwards from the bottom fibre of the steel section (the
// underside of the plate, else of the bottom flange); units cm, cm2, cm4.

#include "core/Records.h"

#include <vector>

namespace zel {

// The slab as the composite section sees it.
struct DalleSection {
    double beff = 0;      // effective width
    double e = 0;         // total thickness
    double hl = 0;        // depth of the lower layer, which carries no concrete here
    double As = 0;        // area of the longitudinal reinforcement
    double pos = 0;       // its depth below the top of the slab
    double n = 0;         // modular ratio; n <= 0: no slab and no reinforcement
};

// General case, with the root fillets, the plate (counted whatever its
// RenfortPresent flag says) and the partial encasement of modular ratio nenc
// (nenc <= 0: no encasement). A state >= 0 is uncracked, < 0 cracked. When the
// axis found leaves its zone the box of MessagePositionANE is shown and the
// values found with that axis are returned.
void InertieMixte(const ProfilAcier& profil, const PlatRenfort& renfort, const DalleSection& dalle,
                  const ArmaturesEnrobage& armatures, double nenc, double etat, double& zel,
                  double& inertie);

// The section without encasement whose compression flange is class 4, taken
// with its effective width (EN 1993-1-5 4.4); the plate counts only when
// present. A state > 0 is uncracked (top flange compressed), <= 0 cracked
// (bottom flange compressed, reinforcement always counted). n must not be 0.
void InertieMixteClasse4(const ProfilAcier& profil, const PlatRenfort& renfort, double fy,
                         const DalleSection& dalle, double etat, double& zel, double& inertie);

// Area of the rolled profile with its four root fillets, and its second moment
// about its own mid-height, without the fillets' own second moment.
double AireProfilLamine(const ProfilAcier& profil);
double InertieProfilLamine(const ProfilAcier& profil);

// One group of encasement bars, both sides of the web together.
struct BarreEnrobage {
    double aire = 0;        // cm2
    double profondeur = 0;  // depth of its centre below the top of the profile
};

// The bars of the encasement: top and intermediate layers at their exterior and
// interior positions, the bottom layer at all three. The intermediate layer
// lies PositionLitIntermediaire above the top face of the bottom flange. A
// group of more than two bottom bars sits 0.289 d higher.
std::vector<BarreEnrobage> BarresEnrobage(const ProfilAcier& profil,
                                          const ArmaturesEnrobage& armatures);

// Beeps and shows the plain box "POSITIONANEINCORRECTE" of the language file: a
// neutral axis was found outside the zone its equation assumed. The
// calculation goes on.
void MessagePositionANE();

}  // namespace zel
