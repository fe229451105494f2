#pragma once
// Result stores for the elastic-route tests, laid out as the analysis lays
// them: two result points per element (2e-1 at its start node, 2e at its end
// node), load cases from the first case of the phase to 4, patterns 1 to 3.

#include "ConnectionFixtures.h"
#include "checks/ElasticShearFlow.h"
#include "core/Results.h"
#include "mechanics/tests/SectionFixtures.h"

#include <functional>
#include <vector>

namespace zel::essai {

// A final-phase store on the node abscissae given (cm from the left end),
// all forces zero; every case is analysed in pattern 1 only.
inline Results storeNoeuds(const std::vector<double>& noeuds, int premierCas = 0) {
    Results r;
    const int elements = static_cast<int>(noeuds.size()) - 1;
    r.NombrePoints = 2 * elements;
    r.AbscissesPoints.redim(1, r.NombrePoints);
    for (int e = 1; e <= elements; ++e) {
        r.AbscissesPoints[2 * e - 1] = noeuds[static_cast<size_t>(e - 1)];
        r.AbscissesPoints[2 * e] = noeuds[static_cast<size_t>(e)];
    }
    r.MomentsCas.redim(premierCas, 4, 1, 3, 1, r.NombrePoints);
    r.EffortsTranchantsCas.redim(premierCas, 4, 1, 3, 1, r.NombrePoints);
    r.CasACalculer.redim(-1, 4, 1, 3);
    for (int cas = premierCas; cas <= 3; ++cas)
        r.CasACalculer(cas, 1) = -1;
    return r;
}

// Nodes every pas cm from 0 to longueur.
inline std::vector<double> noeudsReguliers(double longueur, double pas) {
    std::vector<double> n;
    const int nombre = static_cast<int>(longueur / pas + 0.5);
    for (int i = 0; i <= nombre; ++i)
        n.push_back(i * pas);
    return n;
}

// Shear and moment of one case and pattern taken from functions of x at
// every result point (continuous along the beam).
inline void remplirCas(Results& r, int cas, int disposition, const std::function<double(double)>& v,
                       const std::function<double(double)>& m) {
    for (int i = 1; i <= r.NombrePoints; ++i) {
        r.EffortsTranchantsCas(cas, disposition, i) = v(r.AbscissesPoints[i]);
        r.MomentsCas(cas, disposition, i) = m(r.AbscissesPoints[i]);
    }
}

// IPE 300 with its fillets under a 12 cm solid slab, span 15 m, 75 cm each
// side: b_eff = 150 cm all along (L / 8 = 187.5 > 75; at the ends beta =
// 0.55 + 0.025 x 1500 / 75 = 1.05, taken as 1, EN 1994-1-1 5.4.1.2(6)).
// Combination 1: 1.35 G + 1.5 Q1.
inline ProjectData poutreIPE300() {
    ProjectData p = poutreMixte(1500);
    p.Profil = ipe300();
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 75;
    p.HumiditeRelative = 50;
    p.CombinaisonsELU[1].Facteurs[1] = 1.35;
    p.CombinaisonsELU[1].Facteurs[2] = 1.5;
    return p;
}

// C25/30 with Ecm 140000 daN/cm2: short-term n = 2.1e6 / 140000 = 15.
constexpr double EcmCourtTerme = 140000;

inline BetonsSection betonsDalle(double ecm = EcmCourtTerme) {
    BetonsSection b;
    b.fck = 250;
    b.Ecm = ecm;
    return b;
}

}  // namespace zel::essai
