#pragma once
// A composite beam for the shear-connection and longitudinal-shear tests, with
// round values so that every expected figure can be worked by hand, and a
// result store whose moments are set point by point.

#include "core/Flag.h"
#include "core/ProjectData.h"
#include "core/Results.h"

#include <string>
#include <vector>

namespace zel::essai {

// A nailed connector of resistance p daN in a solid slab of normal density:
// its P_Rd is p whatever the concrete.
inline ConnecteurCisaillement connecteurCloue(double p) {
    ConnecteurCisaillement c;
    c.NomConnecteur = "HILTI X-HVB 110";
    c.HauteurConnecteur = 11;
    for (int k = 1; k <= 4; ++k)
        c.ResistancesHILTI[k] = p;
    return c;
}

// One zone per length: the whole length, spacing s, one row.
inline ConnexionTravee zoneUnique(double longueur, double s, int rangees = 1) {
    ConnexionTravee c;
    c.NombreZones = 1;
    c.LongueursZones[1] = longueur;
    c.EspacementsZones[1] = s;
    c.NombresRangees[1] = rangees;
    c.NombresConnecteurs[1] = static_cast<int>(longueur / s);
    return c;
}

// Main span L (cm), solid slab 12 cm, 100 cm available each side (so b_eff =
// 200 cm in the middle half of a span of 16 m or less), steel area 60 cm2,
// flange 150 x 10 mm, C25/30 (fck 250 daN/cm2), bars fy 5000 / 1.25,
// gamma_M0 1, gamma_C 1.5, gamma_V 1.25, a nailed connector of 1000 daN every
// 20 cm in one row over the main span, ULS combination 1 active (G + Q1).
inline ProjectData poutreMixte(double l = 1200, double lg = 0, double ld = 0) {
    ProjectData p;
    p.TypePoutre = 2;
    p.NombreTravees = 1;
    p.Portees[0] = lg;
    p.Portees[1] = l;
    p.Portees[2] = ld;
    p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = 300;
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 100;
    p.DallePresente = FlagTrue;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 12;
    p.Profil.Aire = 60;
    p.Profil.Largeur = 15;
    p.Profil.EpaisseurSemelle = 1;
    p.Profil.Hauteur = 30;
    p.BetonDalle = "C25/30";
    p.DensiteBeton = 25;
    p.FyArmatures = 5000;
    p.Coefficients.GammaM0 = 1;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.25;
    p.Coefficients.GammaV1 = p.Coefficients.GammaV2 = 1.25;
    p.Coefficients.GammaAP = 1;
    p.Connecteur = connecteurCloue(1000);
    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0)
            p.Connexions[i] = zoneUnique(p.Portees[i], 20);
    p.CombinaisonsELU[1].Active = FlagTrue;
    p.CombinaisonsELU[1].Facteurs[1] = 1;
    p.CombinaisonsELU[1].Facteurs[2] = 1;
    return p;
}

// A result store of the final phase on the given point abscissae, all zero.
inline Results storeVide(const std::vector<double>& abscisses) {
    Results r;
    r.NombrePoints = static_cast<int>(abscisses.size());
    r.AbscissesPoints.redim(1, r.NombrePoints);
    for (int i = 1; i <= r.NombrePoints; ++i)
        r.AbscissesPoints[i] = abscisses[static_cast<size_t>(i - 1)];
    r.MomentsCas.redim(0, 4, 1, 3, 1, r.NombrePoints);
    r.EffortsTranchantsCas.redim(0, 4, 1, 3, 1, r.NombrePoints);
    return r;
}

}  // namespace zel::essai
