#pragma once
// A bare steel beam in fire for the tests of the steel resistances and
// designs: an IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15 mm) in S235,
// simply supported, every partial factor 1, under one fire combination of
// its permanent loads (factor 1).

#include "checks/tests/ElasticFixtures.h"
#include "core/ProjectData.h"
#include "core/Results.h"
#include "fire/CompositeFireResistance.h"
#include "mechanics/ProfileProperties.h"
#include "mechanics/tests/SectionFixtures.h"

namespace zel {

inline void nuanceUnique(ProfilAcier& profil, const std::string& nuance, double fy, double fu) {
    profil.Nuance = nuance;
    profil.Courbe.NombrePaliers = 1;
    profil.Courbe.Paliers.redim(1, 1);
    profil.Courbe.Paliers[1] = {0, fy, fu};
    profil.Courbe.EpaisseurMax = 10;
}

inline ProjectData poutreAcierFeu(double portee = 600, ProfilAcier profil = ipe300()) {
    ProjectData p;
    p.TypePoutre = 1;
    p.NombreTravees = 1;
    p.Portees[1] = portee;
    p.Profil = profil;
    if (p.Profil.Nuance.empty())
        nuanceUnique(p.Profil, "S235", 235, 360);
    CaracteristiquesProfil(p.Profil, 0, 0, 1.0);
    CoefficientsPartiels& g = p.Coefficients;
    g.GammaM0 = g.GammaM1 = g.GammaMfi = 1;
    g.GammaC = 1.5;
    g.GammaS = 1.15;
    p.DonneesFeu.CalculFeu = -1;
    p.DonneesFeu.ConfigProtection = 0;
    p.DonneesFeu.ChoixMethode = 2;
    p.DonneesFeu.DureeExigee = "R30";
    p.CombinaisonsFEU[1].Active = -1;
    p.CombinaisonsFEU[1].Facteurs[1] = 1;
    p.MaintienContinu = -1;
    return p;
}

// A uniform load w (daN/cm) on the simple span, case 1 pattern 1: M(x) =
// w x (L - x) / 2, V(x) = w (L / 2 - x); result points every `pas` cm.
inline Results chargeUniformeFeu(const ProjectData& p, double w, double pas = 50) {
    const double L = p.Portees[1];
    Results r = essai::storeNoeuds(essai::noeudsReguliers(L, pas));
    essai::remplirCas(
        r, 1, 1, [&](double x) { return w * (L / 2 - x); },
        [&](double x) { return w * x * (L - x) / 2; });
    const int noeuds = r.NombrePoints / 2 + 1;
    r.ReactionsCas.redim(0, 4, 1, 3, 1, noeuds);
    r.ReactionsCas(1, 1, 1) = r.ReactionsCas(1, 1, noeuds) = w * L / 2;
    r.ReactionsCombinaison.redim(1, noeuds);
    return r;
}

// The uniform load whose largest moment is M (daN.cm) on the span.
inline double chargePourMoment(const ProjectData& p, double M) {
    return 8 * M / (p.Portees[1] * p.Portees[1]);
}

inline ContexteResistanceFeu contexteFeu(const ProjectData& p) {
    return ContexteResistanceFeu{p, p.Coefficients, 1.0, 0};
}

}  // namespace zel
