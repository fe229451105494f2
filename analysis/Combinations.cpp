#include "analysis/Combinations.h"

#include <cmath>

namespace zel {

namespace {

// The factors of the permanent, first variable and second variable cases in a
// row; the variable loads are cases 2 and 3 of the final phase (Chargements 2
// and 3), the construction phase combines casting (1) and construction loads (2).
struct FacteursCas {
    double G = 0;   // self weight (0) and other permanent loads (1), pattern 1
    double Q1 = 0;  // case 2 at the pattern
    double Q2 = 0;  // case 3 at the pattern
    bool valid = false;
};

FacteursCas facteursRangee(const ProjectData& projet, int type, int rangee) {
    const CasDeCharges& q1 = projet.Chargements[2];
    const CasDeCharges& q2 = projet.Chargements[3];
    FacteursCas f;
    if (type == TypeCombinaison::Construction) {
        if (rangee != 1)
            return f;
        const Combinaison& c = projet.CombinaisonsConstruction[1];
        f.G = c.Facteurs[1];  // casting, case 1
        f.Q1 = c.Facteurs[2];  // construction loads, case 2
        f.valid = true;
        return f;
    }
    if (type == TypeCombinaison::Feu) {
        if (rangee < 1 || rangee > 3)
            return f;
        const Combinaison& c = projet.CombinaisonsFEU[rangee];
        f.G = c.Facteurs[1];
        if (rangee == 1) {
            f.Q1 = c.Facteurs[2] * q1.Psi1;
            f.Q2 = c.Facteurs[3] * q2.Psi2;
        } else if (rangee == 2) {
            f.Q2 = c.Facteurs[2] * q2.Psi1;
            f.Q1 = c.Facteurs[3] * q1.Psi2;
        } else {
            f.Q1 = c.Facteurs[2] * q1.Psi2;
            f.Q2 = c.Facteurs[3] * q2.Psi2;
        }
        f.valid = true;
        return f;
    }
    if (rangee < 1 || rangee > 4)
        return f;
    const Combinaison& c =
        type == TypeCombinaison::ELS ? projet.CombinaisonsELS[rangee] : projet.CombinaisonsELU[rangee];
    f.G = c.Facteurs[1];
    if (rangee == 1 || rangee == 3) {
        f.Q1 = c.Facteurs[2];
        f.Q2 = c.Facteurs[3] * q2.Psi0;
    } else {
        f.Q2 = c.Facteurs[2];
        f.Q1 = c.Facteurs[3] * q1.Psi0;
    }
    f.valid = true;
    return f;
}

// Sums the terms in the order the combination is written: F1 case 0, F1 case 1,
// then the leading and the accompanying variable case.
template <class Store>
double combiner(const FacteursCas& f, int type, int rangee, int disposition, int i,
                const Store& store) {
    if (type == TypeCombinaison::Construction)
        return f.G * store(1, 1, i) + f.Q1 * store(2, disposition, i);
    double somme = f.G * store(0, 1, i);
    somme += f.G * store(1, 1, i);
    const bool secondMeneur = type == TypeCombinaison::Feu ? rangee == 2 : rangee == 2 || rangee == 4;
    if (secondMeneur) {
        somme += f.Q2 * store(3, disposition, i);
        somme += f.Q1 * store(2, disposition, i);
    } else {
        somme += f.Q1 * store(2, disposition, i);
        somme += f.Q2 * store(3, disposition, i);
    }
    return somme;
}

}  // namespace

void EffortsCombines(const ProjectData& projet, const Results& resultats, int type, int rangee,
                     int disposition, int point, double& V, double& M) {
    V = 0;
    M = 0;
    const FacteursCas f = facteursRangee(projet, type, rangee);
    if (!f.valid)
        return;
    V = combiner(f, type, rangee, disposition, point,
                 [&](int c, int p, int i) { return resultats.EffortsTranchantsCas(c, p, i); });
    M = combiner(f, type, rangee, disposition, point,
                 [&](int c, int p, int i) { return resultats.MomentsCas(c, p, i); });
}

void ReactionsCombinees(const ProjectData& projet, Results& resultats, int type, int rangee,
                        int disposition) {
    if (type < 0 || type > 4 || type == TypeCombinaison::Vibration)
        return;
    const FacteursCas f = facteursRangee(projet, type, rangee);
    if (!f.valid)
        raiseError(ErrorNumber::SubscriptOutOfRange);
    const int noeuds = resultats.NombrePoints / 2 + 1;
    for (int i = 1; i <= noeuds; ++i)
        resultats.ReactionsCombinaison[i] =
            combiner(f, type, rangee, disposition, i,
                     [&](int c, int p, int n) { return resultats.ReactionsCas(c, p, n); });
}

double ReactionAbscisse(const ProjectData& projet, Results& resultats, int type, int rangee,
                        int disposition, double x) {
    const int noeuds = resultats.NombrePoints / 2 + 1;
    resultats.ReactionsCombinaison.redim(1, noeuds);
    ReactionsCombinees(projet, resultats, type, rangee, disposition);
    for (int i = 1; i <= noeuds; ++i) {
        const double abscisse =
            i < noeuds ? resultats.AbscissesPoints[2 * i - 1] : resultats.AbscissesPoints[2 * i - 2];
        if (std::fabs(x - abscisse) < 0.01)
            return resultats.ReactionsCombinaison[i];
    }
    return 0;
}

double FacteurChargement(const ProjectData& projet, int type, int rangee, int chargement) {
    const FacteursCas f = facteursRangee(projet, type, rangee);
    switch (chargement) {
    case 1: return f.G;
    case 2: return f.Q1;
    case 3: return f.Q2;
    default: return 0;
    }
}

}  // namespace zel
