#pragma once

#include "checks/tests/CompositeFixture.h"

#include <string>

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

}  // namespace zel
