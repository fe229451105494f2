#include "checks/CriticalSections.h"

#include "analysis/Combinations.h"
#include "core/Helpers.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>

namespace zel {

namespace {

// Abscissae and forces are compared as the 32-bit values they were stored as.
bool pres(double a, double b, double tolerance) {
    return toSingle(std::fabs(a - b)) < toSingle(tolerance);
}
bool auDela(double a, double b) { return toSingle(a) > toSingle(b); }

// Sections closer than this to a node take the node's value.
constexpr double ToleranceNoeud = 0.1;
// Length of the pieces a long interval is cut into.
constexpr double PasSubdivision = 50;

// The walk of the interpolators over the nodes of the store: within 0.1 cm
// of the node at the even point a, valeurNoeud(a); otherwise, at the first
// node beyond x, the value interpolated between the two points of the
// element that holds x; 0 when no node lies at or beyond x.
template <class ValeurPoint, class ValeurNoeud>
double valeurAbscisse(const Results& r, double x, ValeurPoint valeurPoint,
                      ValeurNoeud valeurNoeud) {
    const int points = r.NombrePoints;
    if (points < 2)
        return 0;
    for (int a = 2; a <= points; a += 2) {
        const double xa = r.AbscissesPoints[a];
        if (pres(xa, x, ToleranceNoeud))
            return valeurNoeud(a);
        if (auDela(xa, x)) {
            const double x0 = r.AbscissesPoints[a - 1];
            const double v0 = valeurPoint(a - 1);
            return v0 + (valeurPoint(a) - v0) * checkedDivide(x - x0, xa - x0);
        }
    }
    return 0;
}

// Largest |V| of the combination over the beam.
float effortTranchantMaximal(const ProjectData& projet, const Results& r, int combinaison,
                             int disposition) {
    float vmax = 0;
    for (int point = 1; point <= r.NombrePoints; ++point) {
        double v = 0, m = 0;
        EffortsCombines(projet, r, TypeCombinaison::ELU, combinaison, disposition, point, v, m);
        if (toSingle(std::fabs(v)) > vmax)
            vmax = toSingle(std::fabs(v));
    }
    return vmax;
}

// A node is critical on a support or at the right end, or where a
// concentrated force makes the shear jump by more than |Vmax| / 200.
bool noeudCritique(const ProjectData& projet, const Results& r, int combinaison, int disposition,
                   int pair, float vmax) {
    const double x = r.AbscissesPoints[pair];
    const double lg = projet.Portees[0];
    const double l = projet.Portees[1];
    const double ld = projet.Portees[2];
    for (double appui : {lg, lg + l, lg + l + ld})
        if (pres(x, appui, ToleranceNoeud))
            return true;
    double vGauche = 0, vDroite = 0, m = 0;
    EffortsCombines(projet, r, TypeCombinaison::ELU, combinaison, disposition, pair, vGauche, m);
    EffortsCombines(projet, r, TypeCombinaison::ELU, combinaison, disposition, pair + 1, vDroite,
                    m);
    return toSingle(std::fabs(vGauche - vDroite)) > toSingle(std::fabs(vmax) / 200.0);
}

}  // namespace

void SectionsCritiques(const ProjectData& projet, Results& resultats, int combinaison,
                       int disposition) {
    Results& r = resultats;
    const int points = r.NombrePoints;
    BoundedArray<double>& liste = r.AbscissesSectionsCritiques;
    liste.redim(0, points);

    const float vmax = effortTranchantMaximal(projet, r, combinaison, disposition);
    liste[0] = r.AbscissesPoints[1];
    int n = 0;
    for (int pair = 2; pair <= points - 2; pair += 2)
        if (noeudCritique(projet, r, combinaison, disposition, pair, vmax))
            liste[++n] = r.AbscissesPoints[pair];
    liste[n + 1] = r.AbscissesPoints[points];

    // Intervals of 99.9 cm or more are cut into Q equal parts of 50 cm or a
    // little more; the new points go to the end of the list, then all sorted.
    int nombre = n + 1;
    for (int k = 1; k <= n + 1; ++k) {
        const double debut = liste[k - 1];
        const double longueur = liste[k] - debut;
        const int q = static_cast<int>(Int((longueur + 0.1) / PasSubdivision));
        for (int j = 1; j <= q - 1; ++j)
            liste[++nombre] = debut + longueur * j / q;
    }
    r.NombreSectionsCritiques = nombre;
    TriShell(nombre, liste);
}

double MomentCombineAbscisse(const ProjectData& projet, const Results& resultats, int combinaison,
                             int disposition, double x) {
    auto moment = [&](int point) {
        double v = 0, m = 0;
        EffortsCombines(projet, resultats, TypeCombinaison::ELU, combinaison, disposition, point,
                        v, m);
        return m;
    };
    return valeurAbscisse(resultats, x, moment, moment);
}

double EffortTranchantCasAbscisse(const Results& resultats, int cas, int disposition, double x,
                                  const std::string& cote) {
    auto tranchant = [&](int point) { return resultats.EffortsTranchantsCas(cas, disposition, point); };
    auto noeud = [&](int pair) {
        if (cote == "G")
            return tranchant(pair);
        if (cote == "D")
            return tranchant(pair + 1);
        return 0.0;
    };
    return valeurAbscisse(resultats, x, tranchant, noeud);
}

}  // namespace zel
