#pragma once
// Rolled profiles shared by the section tests.

#include "core/Records.h"

namespace zel {

inline ProfilAcier profilLamine(double h, double b, double tw, double tf, double r) {
    ProfilAcier p;
    p.Hauteur = h;
    p.Largeur = b;
    p.EpaisseurAme = tw;
    p.EpaisseurSemelle = tf;
    p.RayonRaccord = r;
    return p;
}

// IPE 300: h 30, b 15, tw 0.71, tf 1.07, r 1.5 cm.
inline ProfilAcier ipe300() { return profilLamine(30, 15, 0.71, 1.07, 1.5); }

// A plate present under the bottom flange.
inline PlatRenfort platRenfort(double largeur, double epaisseur) {
    PlatRenfort p;
    p.RenfortPresent = -1;
    p.LargeurRenfort = largeur;
    p.EpaisseurRenfort = epaisseur;
    return p;
}

// The English box of a neutral axis found outside its zone (ZEL_UK.MSG).
inline constexpr const char* PositionANEIncorrecte =
    "The elastic neutral axis of the section lies outside the zone it was sought in: the "
    "properties of the section, and the results that use them, are doubtful.";

}  // namespace zel
