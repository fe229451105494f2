#include "core/PhysicalRanges.h"

#include "core/Numbers.h"
#include "core/Records.h"
#include "core/RuntimeError.h"

#include <algorithm>

namespace zel {

std::string PlagePhysique::attendu() const {
    std::string s = std::string(quoi) +
                    (min == max ? " of " + plainText(min)
                                : " from " + plainText(min) + " to " + plainText(max));
    if (*unite)
        s += std::string(" ") + unite;
    return s;
}

void exigerPlage(const PlagePhysique& plage, double v, const std::string& where) {
    if (!plage.admet(v))
        raiseError(ErrorNumber::InvalidCall, (where.empty() ? "" : where + ": ") + plage.attendu() +
                                                 " was expected, not " + plainText(v));
}

std::optional<double> FyNominalNuance(const std::string& nuance) {
    // Blanks and tabs before the grade are no part of it.
    size_t i = nuance.find_first_not_of(" \t");
    if (i == std::string::npos || nuance[i] != 'S')
        return std::nullopt;
    double fy = 0;
    int chiffres = 0;
    for (++i; i < nuance.size() && nuance[i] >= '0' && nuance[i] <= '9' && chiffres < 4; ++i, ++chiffres)
        fy = 10 * fy + (nuance[i] - '0');
    if (chiffres < 3 || (i < nuance.size() && nuance[i] >= '0' && nuance[i] <= '9'))
        return std::nullopt;
    return fy;
}

double LargeurNervures(double b1, double b2) { return std::max({b1, b2, 0.0}); }

bool EntraxeAdmis(double entraxe, double b1, double b2) {
    constexpr double Arrondi = 0.01;  // cm, the values written rounded to their mask
    return entraxe > 0 && entraxe >= LargeurNervures(b1, b2) - Arrondi;
}

std::optional<ValeurBacRefusee> ValeurBacNonEnregistrable(const BacAcier& b) {
    struct Valeur {
        const char* symbole;
        double valeur;
        const PlagePhysique& plage;
        double echelle;
        const char* unite;
    };
    const Valeur valeurs[] = {
        {"b1", b.LargeurB1, Plages::DimensionBac, 10, "mm"},
        {"b2", b.LargeurB2, Plages::DimensionBac, 10, "mm"},
        {"e", b.Entraxe, Plages::DimensionBac, 10, "mm"},
        {"h", b.Hauteur, Plages::DimensionBac, 10, "mm"},
        {"hpg", b.HauteurHpg, Plages::DimensionBac, 10, "mm"},
        {"t", b.Epaisseur, Plages::EpaisseurBac, 10, "mm"},
        {"M", b.Masse, Plages::MasseBac, 1, "daN/m2"},
        {"fy", b.LimiteElastique, Plages::LimiteElastique, 0.1, "N/mm2"}};
    for (const Valeur& v : valeurs)
        if (!v.plage.admet(v.valeur))
            return ValeurBacRefusee{v.symbole, v.plage.min, v.plage.max, v.echelle, v.unite};
    if (!EntraxeAdmis(b.Entraxe, b.LargeurB1, b.LargeurB2))
        return ValeurBacRefusee{"e", LargeurNervures(b.LargeurB1, b.LargeurB2),
                                Plages::DimensionBac.max, 10, "mm"};
    return std::nullopt;
}

}  // namespace zel
