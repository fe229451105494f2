#include "vibration/generator/Calibration.h"

#include <cmath>

namespace zel::vibration::generateur {

Calage evaluerCalage(const TableStations& t, const modele::ParametresMarche& p) {
    const modele::ModeleMarche m(p);
    Calage c{p, 0, {}};
    double somme = 0;
    for (const DefinitionAbaque& a : t.abaques)
        for (const Ligne& l : a.publiees) {
            const double f = nombre(l.frequence);
            c.points.push_back({a.D, f, l.K, m.K(f, a.D)});
            const double e = std::log(c.points.back().modele / l.K);
            somme += e * e;
        }
    c.ecartLog = std::sqrt(somme / static_cast<double>(c.points.size()));
    return c;
}

Calage caler(const TableStations& t) {
    Calage meilleur;
    meilleur.ecartLog = INFINITY;
    for (int s = 0; s <= 150; ++s) {
        modele::ParametresMarche p{0.15 + 0.001 * s, 1.0};
        Calage c = evaluerCalage(t, p);
        double moyenne = 0;
        for (const PointCalage& q : c.points)
            moyenne += std::log(q.publie / q.modele);
        p.echelle = std::exp(moyenne / static_cast<double>(c.points.size()));
        c = evaluerCalage(t, p);
        if (c.ecartLog < meilleur.ecartLog)
            meilleur = c;
    }
    return meilleur;
}

}  // namespace zel::vibration::generateur
