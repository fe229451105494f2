#include "analysis/LoadCases.h"

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zel {
namespace {

using essai::poutre;

struct Troncon {
    const char* nom;
    double p0, p1, p2;
    int type, etais, gaucheEtayee, droiteEtayee;
    int disposition;
    double debut, fin;
};

const Troncon Troncons[] = {
    {"no cantilever, no prop: the whole span", 0, 600, 0, 0, 0, 0, 0, 1, 0, 600},
    {"no cantilever, 2 props: two bays", 0, 600, 0, 2, 2, 0, 0, 1, 0, 400},
    {"left cantilever longer, not propped", 150, 600, 100, 0, 0, 0, 0, 1, 0, 750},
    {"left cantilever longer, 1 prop: up to the prop", 150, 600, 100, 2, 1, 0, 0, 1, 0, 450},
    {"right cantilever longer, not propped", 100, 600, 150, 0, 0, 0, 0, 1, 100, 850},
    {"right cantilever longer, 2 props: last bay", 100, 600, 150, 2, 2, 0, 0, 1, 500, 850},
    {"pattern 2 without left cantilever: first bay", 0, 600, 100, 2, 1, 0, 0, 2, 0, 300},
    {"pattern 2, left cantilever only: last bay", 100, 600, 0, 2, 2, 0, 0, 2, 500, 700},
    {"pattern 2, equal cantilevers, no tip propped: first bay", 100, 600, 100, 0, 0, 0, 0, 2,
     100, 700},
    {"pattern 2, longer left cantilever: last bay", 150, 600, 100, 2, 1, 0, 0, 2, 450, 750},
    {"pattern 2, both tips propped, left shorter: last bay", 100, 600, 150, 2, 1, -1, -1, 2,
     400, 700},
    {"pattern 2, both tips propped, left longer: first bay", 150, 600, 100, 2, 1, -1, -1, 2,
     150, 450},
    {"pattern 2, left tip propped: last bay", 100, 600, 150, 2, 1, -1, 0, 2, 400, 700},
    {"pattern 2, right tip propped: first bay", 150, 600, 100, 2, 1, 0, -1, 2, 150, 450},
    {"pattern 3: the left cantilever", 150, 600, 100, 0, 0, 0, 0, 3, 0, 150},
    {"pattern 3, both tips propped: the longer right cantilever", 100, 600, 150, 2, 0, -1, -1, 3,
     700, 850},
    // Two cantilevers alike (both tips free here): the longer one alone.
    {"pattern 3, longer right cantilever not propped", 100, 600, 150, 2, 0, 0, 0, 3, 700, 850},
    // An unpropped cantilever is loaded alone before a propped one, which no
    // other pattern would load alone.
    {"pattern 3, left tip propped: the free right cantilever", 150, 600, 100, 2, 1, -1, 0, 3, 750,
     850},
    {"pattern 3, right tip propped: the free left cantilever", 100, 600, 150, 2, 1, 0, -1, 3, 0,
     100},
    {"pattern 3, only a right cantilever, its tip free", 0, 750, 200, 2, 1, -1, 0, 3, 750, 950},
    // A beam not propped, or fully propped, whose project kept a prop count
    // and propped tips from earlier (a project file of that kind leaves the
    // values it held): the span patterns are those of no props and free tips.
    {"pattern 3, not propped, tips left propped: the right cantilever", 0, 750, 200, 0, 1, -1, -1,
     3, 750, 950},
    {"pattern 3, not propped, tips left free: the right cantilever", 0, 750, 200, 0, 0, 0, 0, 3,
     750, 950},
    {"pattern 2, not propped, a prop count left: the whole span", 0, 600, 100, 0, 1, -1, -1, 2, 0,
     600},
    {"pattern 1, fully propped, a prop count left: the whole left side", 150, 600, 100, 1, 2, 0, 0,
     1, 0, 750},
};

TEST(LoadCases, LoadedStretchOfEachPattern) {
    for (const auto& t : Troncons) {
        SCOPED_TRACE(t.nom);
        ProjectData p = poutre(2, t.p0, t.p1, t.p2);
        p.Etaiement.TypeEtaiement = t.type;
        p.Etaiement.NombreEtais[1] = t.etais;
        p.Etaiement.ConsoleGaucheEtayee = t.gaucheEtayee;
        p.Etaiement.ConsoleDroiteEtayee = t.droiteEtayee;
        double debut = -1, fin = -1;
        TronconCharge(p, t.disposition, debut, fin);
        EXPECT_NEAR(debut, t.debut, 1e-9);
        EXPECT_NEAR(fin, t.fin, 1e-9);
    }
    double debut = 12, fin = 34;
    TronconCharge(poutre(2), 4, debut, fin);
    EXPECT_EQ(debut, 12);
    EXPECT_EQ(fin, 34);
}

struct Tableau {
    const char* nom;
    int type;
    double p0, p2;
    int etaiement, etais, variable2;
    int phase;
    // Rows of the table from its first case, patterns 1 to 3: 1 analysed.
    int premier;
    std::vector<std::array<int, 3>> lignes;
};

const Tableau Tableaux[] = {
    {"composite, no cantilever, no prop: construction", 2, 0, 0, 0, 0, 0, 0, 1,
     {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"composite, no cantilever, no prop: final", 2, 0, 0, 0, 0, 0, 1, -1,
     {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
    {"composite, second variable case active: final", 2, 0, 0, 0, 0, -1, 1, -1,
     {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
    {"composite, two props, no cantilever: construction", 2, 0, 0, 2, 2, 0, 0, 1,
     {{1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"composite, two props: final", 2, 0, 0, 2, 2, 0, 1, -1,
     {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
    {"composite with cantilever: construction", 2, 150, 0, 0, 0, 0, 0, 1,
     {{1, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}}},
    {"steel beam with right cantilever: final", 1, 0, 100, 0, 0, -1, 1, -1,
     {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}}},
};

TEST(LoadCases, CasesOfEachPhase) {
    for (const auto& t : Tableaux) {
        SCOPED_TRACE(t.nom);
        ProjectData p = poutre(t.type, t.p0, 600, t.p2);
        p.Etaiement.TypeEtaiement = t.etaiement;
        p.Etaiement.NombreEtais[1] = t.etais;
        p.Chargements[3].CasActif = t.variable2;
        Results r;
        DefinirCasACalculer(p, r, t.phase);
        ASSERT_EQ(r.CasACalculer.lower1(), t.premier);
        ASSERT_EQ(r.CasACalculer.upper1(), 4);
        for (int cas = t.premier; cas <= 4; ++cas)
            for (int d = 1; d <= 3; ++d)
                EXPECT_EQ(r.CasACalculer(cas, d), -t.lignes[cas - t.premier][d - 1])
                    << "case " << cas << " pattern " << d;
    }
}

TEST(LoadCases, OtherPhasesKeepTheTable) {
    ProjectData p = poutre(2, 150);
    Results r;
    DefinirCasACalculer(p, r, 1);
    const auto final = r.CasACalculer;
    DefinirCasACalculer(p, r, 2);
    EXPECT_EQ(r.CasACalculer, final);
}

}  // namespace
}  // namespace zel
