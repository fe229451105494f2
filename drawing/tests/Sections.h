#pragma once
// Sections the drawing tests draw, with their source.

#include "core/Records.h"

namespace zel::testing {

// IPE 300, EN 10365: h 300, b 150, tw 7.1, tf 10.7, r 15 mm.
inline ProfilAcier ipe300() {
    ProfilAcier p;
    p.Nom = "IPE 300";
    p.Hauteur = 30;
    p.Largeur = 15;
    p.LargeurSemelleSuperieure = 15;
    p.EpaisseurAme = 0.71;
    p.EpaisseurSemelle = 1.07;
    p.RayonRaccord = 1.5;
    return p;
}

// HE 300 B, EN 10365: h 300, b 300, tw 11, tf 19, r 27 mm.
inline ProfilAcier heb300() {
    ProfilAcier p;
    p.Nom = "HE 300 B";
    p.Hauteur = 30;
    p.Largeur = 30;
    p.LargeurSemelleSuperieure = 30;
    p.EpaisseurAme = 1.1;
    p.EpaisseurSemelle = 1.9;
    p.RayonRaccord = 2.7;
    return p;
}

// The HE 300 B with its top flange narrowed by 50 mm on each side (YLM).
inline ProfilAcier ylmHeb300() {
    ProfilAcier p = heb300();
    p.Debord = 5;
    p.LargeurSemelleSuperieure = 20;
    return p;
}

// The T of an IPE 300 cut at 150 mm, for the KZT beams.
inline ProfilAcier teIpe300() {
    ProfilAcier p = ipe300();
    p.HauteurTe = 15;
    return p;
}

// A plate 250 x 15 mm.
inline PlatRenfort plat250x15() {
    PlatRenfort plat;
    plat.RenfortPresent = -1;
    plat.LargeurRenfort = 25;
    plat.EpaisseurRenfort = 1.5;
    return plat;
}

// Encasement of the HE 300 B: stirrups of 8 mm with covers 40 mm to the face
// and 21 mm to the flanges; bars of 12 mm in the corners (none at the top web
// side), three at the bottom outer corners and two at the bottom web-side
// ones, one central bottom bar of 16 mm, intermediate outer bars of 10 mm
// 100 mm above the bottom flange.
inline ArmaturesEnrobage armaturesHeb300() {
    ArmaturesEnrobage ar;
    ar.DiametreCadres = 0.8;
    ar.EnrobageParement = 4;
    ar.EnrobageSemelles = 2.1;
    ar.PositionLitIntermediaire = 10;
    ar.DiametresLitSuperieur[0] = 1.2;
    ar.DiametresLitSuperieur[1] = 0;
    ar.DiametresLitInferieur[0] = 1.2;
    ar.DiametresLitInferieur[1] = 1.2;
    ar.DiametresLitInferieur[2] = 1.6;
    ar.NombresLitInferieur[0] = 3;
    ar.NombresLitInferieur[1] = 2;
    ar.NombresLitInferieur[2] = 1;
    ar.DiametresLitIntermediaire[0] = 1.0;
    for (int i = 0; i <= 2; ++i)
        ar.NombresLitSuperieur[i] = ar.NombresLitIntermediaire[i] = 1;
    return ar;
}

}  // namespace zel::testing
