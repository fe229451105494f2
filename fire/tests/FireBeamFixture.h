#pragma once

#include "checks/tests/CompositeFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace zel {

// The composite beam of the fire-resistance tests: an IPE 300 under a 12 cm
// solid C25/30 slab over 2 x 100 cm with bars at 3 cm, every gamma_M,fi 1,
// R60 asked, studs of 19 x 100 mm (fu 450) in one row at `espacement` cm
// along the 10 m span (none when 0).
inline ProjectData poutreMixteFeu(double espacement) {
    ProjectData p = poutreMixteIpe300(0, 0, {100, 12, 0, 3});
    p.BetonDalle = "C25/30";
    p.Coefficients.GammaMfi = p.Coefficients.GammaMfis = p.Coefficients.GammaMfic = 1.0;
    p.DonneesFeu.DureeExigee = "R60";
    p.Connecteur.DiametreConnecteur = 1.9;
    p.Connecteur.HauteurConnecteur = 10;
    p.Connecteur.FuConnecteur = 4500;
    if (espacement > 0) {
        ConnexionTravee& z = p.Connexions[1];
        z.NombreZones = 1;
        z.LongueursZones[1] = 1000;
        z.EspacementsZones[1] = espacement;
        z.NombresRangees[1] = 1;
        z.NombresConnecteurs[1] = static_cast<int>(1000 / espacement);
    }
    return p;
}

// The standard resistance classes (R15 .. R240) on either side of a duration
// reached, min: the longest it meets and the shortest it falls short of;
// empty when there is none.
struct ClassesAutour {
    std::string atteinte, manquee;
};
inline ClassesAutour classesAutour(double duree) {
    ClassesAutour c;
    for (int minutes : {15, 30, 60, 90, 120, 180, 240})
        if (minutes <= duree)
            c.atteinte = "R" + std::to_string(minutes);
        else if (c.manquee.empty())
            c.manquee = "R" + std::to_string(minutes);
    return c;
}

// A force of a stress block worked by hand and the height it acts at, and the
// moment of such forces about an axis: the sum of F |z - z0| (N, mm).
struct Force {
    double F, z;
};
inline double momentAutour(const std::vector<Force>& forces, double z0) {
    double m = 0;
    for (const Force& f : forces)
        m += f.F * std::abs(f.z - z0);
    return m;
}

// The encasement of the fire tests' partially encased beams: stirrups of
// 8 mm, 3 cm covers, the intermediate position 12 cm above the lower flange,
// one 20 mm bar at the bottom exterior position each side of the web.
inline void armaturesEnrobageEssai(ArmaturesEnrobage& a) {
    a.DiametreCadres = 0.8;
    a.EnrobageParement = 3;
    a.EnrobageSemelles = 3;
    a.PositionLitIntermediaire = 12;
    a.DiametresLitInferieur[0] = 2;
    a.NombresLitInferieur[0] = 1;
}

}  // namespace zel
