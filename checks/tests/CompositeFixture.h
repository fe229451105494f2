#pragma once
// A composite beam shared by the check tests: IPE 300 (Wpl = 628.356 cm3)
// under a solid slab, bars of 5000 daN/cm2, normal concrete of 25 kN/m3 at
// 50 % humidity, gammaM0 1.0, gammaC 1.5, gammaS 1.15, 200 cm of slab
// available each side. Each test sets its lengths and slab.

#include "core/ProjectData.h"
#include "mechanics/tests/SectionFixtures.h"

namespace zel {

struct DalleEssai {
    double largeur = 0;      // width taken each side
    double epaisseur = 0;    // slab thickness
    double pourcentage = 0;  // longitudinal bars, % of the concrete
    double position = 0;     // depth of the bars below the top
};

inline ProjectData poutreMixteIpe300(double gauche, double droite, const DalleEssai& dalle) {
    ProjectData p;
    p.TypePoutre = 2;
    p.NombreTravees = 1;
    p.Portees[0] = gauche;
    p.Portees[1] = 1000;
    p.Portees[2] = droite;
    p.LargeursParticipantes[0] = dalle.largeur;
    p.LargeursParticipantes[1] = dalle.largeur;
    p.LargeursDisponibles[0] = 200;
    p.LargeursDisponibles[1] = 200;
    p.DallePresente = -1;
    p.TypeDalle = 0;
    p.EpaisseurDalle = dalle.epaisseur;
    p.PourcentageArmatures = dalle.pourcentage;
    p.PositionArmatures = dalle.position;
    p.FyArmatures = 5000;
    p.DensiteBeton = 25;
    p.HumiditeRelative = 50;
    p.ClasseCiment = "N";
    p.Coefficients.GammaM0 = 1.0;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.15;
    p.Profil = ipe300();
    p.Profil.ModulePlastiqueY = 628.3559;
    return p;
}

}  // namespace zel
