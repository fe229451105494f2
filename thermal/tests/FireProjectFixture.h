#pragma once
// A slim-floor beam for the fire calculation tests: the GWX of the thermal
// model tests (bp 42, tp 2 under an HE 200 B: h 20, b 20, tw 0.9, tf 1.5;
// Ls 7; solid slab 24 cm, C30/37; S355), a simply supported span of 600 cm,
// and a result store whose permanent case alone carries the forces given.

#include "core/ProjectData.h"
#include "core/Results.h"

#include <functional>

namespace zel::essai {

inline ProjectData projetGWX() {
    ProjectData p;
    p.TypePoutre = 3;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 24;
    p.BetonDalle = "C30/37";
    p.NombreTravees = 1;
    p.Portees[1] = 600;
    // S355 of EN 10025-2 up to 40 mm: fy 355, fu 470 N/mm2.
    p.Profil.Nuance = "S355";
    p.Profil.Courbe.NombrePaliers = 1;
    p.Profil.Courbe.Paliers.redim(1, 1);
    p.Profil.Courbe.Paliers[1] = {0, 355, 470};
    p.Profil.Courbe.EpaisseurMax = 4;
    p.Profil.Hauteur = 20;
    p.Profil.Largeur = 20;
    p.Profil.LargeurSemelleSuperieure = 20;
    p.Profil.EpaisseurAme = 0.9;
    p.Profil.EpaisseurSemelle = 1.5;
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LargeurRenfort = 42;
    p.Renfort.EpaisseurRenfort = 2;
    p.Renfort.NuanceRenfort = "S355";
    p.PoutreIntegree.LargeurAppui = 7;
    p.DonneesFeu.CalculFeu = -1;
    p.DonneesFeu.DureeExigee = "R60";
    p.Coefficients.GammaMfi = p.Coefficients.GammaMfis = p.Coefficients.GammaMfic = 1;
    p.Coefficients.GammaM2 = 1.25;
    return p;
}

// Result points every 100 cm over 600 cm (two per element), reactions at the
// seven nodes; V (daN) and M (daN.cm) of the permanent case as functions of
// x (cm), the other cases zero. Fire combination c then carries its factor
// F1 times them.
inline Results storeFeu(const std::function<double(double)>& V, const std::function<double(double)>& M) {
    Results r;
    const int elements = 6;
    r.NombrePoints = 2 * elements;
    r.AbscissesPoints.redim(1, r.NombrePoints);
    for (int e = 1; e <= elements; ++e) {
        r.AbscissesPoints[2 * e - 1] = 100.0 * (e - 1);
        r.AbscissesPoints[2 * e] = 100.0 * e;
    }
    r.MomentsCas.redim(0, 4, 1, 3, 1, r.NombrePoints);
    r.EffortsTranchantsCas.redim(0, 4, 1, 3, 1, r.NombrePoints);
    r.ReactionsCas.redim(0, 4, 1, 3, 1, elements + 1);
    r.ReactionsCombinaison.redim(1, elements + 1);
    for (int i = 1; i <= r.NombrePoints; ++i) {
        r.EffortsTranchantsCas(1, 1, i) = V(r.AbscissesPoints[i]);
        r.MomentsCas(1, 1, i) = M(r.AbscissesPoints[i]);
    }
    return r;
}

}  // namespace zel::essai
