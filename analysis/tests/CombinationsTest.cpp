#include "analysis/Combinations.h"

#include "AnalysisFixture.h"
#include "analysis/CombinationNotes.h"
#include "analysis/GlobalAnalysis.h"
#include "analysis/LoadCases.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zel {
namespace {

using essai::Calcul;
using essai::poutre;

// A final-phase store of three nodes at 0, 250 and 600 cm (four result
// points) holding a distinct value for every case, pattern and point, so a
// term taken from the wrong case, pattern or point shows. Cases -1 and 4
// hold large values that would show if they were ever combined.
double tranchant(int c, int p, int i) { return 1000 * (c + 2) + 100 * p + 10 * i; }
double moment(int c, int p, int i) { return -7 * tranchant(c, p, i) + 3; }
double reaction(int c, int p, int n) { return tranchant(c, p, n) + 1; }

Results magasin(int premierCas) {
    Results r;
    r.NombrePoints = 4;
    r.AbscissesPoints.redim(1, 4);
    r.AbscissesPoints[1] = 0;
    r.AbscissesPoints[2] = 250;
    r.AbscissesPoints[3] = 250;
    r.AbscissesPoints[4] = 600;
    DimensionnerResultats(r, 3, premierCas);
    for (int c = premierCas; c <= 4; ++c)
        for (int p = 1; p <= 3; ++p) {
            const double echelle = (c == -1 || c == 4) ? 1e6 : 1;
            for (int i = 1; i <= 4; ++i) {
                r.EffortsTranchantsCas(c, p, i) = echelle * tranchant(c, p, i);
                r.MomentsCas(c, p, i) = echelle * moment(c, p, i);
            }
            for (int n = 1; n <= 3; ++n)
                r.ReactionsCas(c, p, n) = echelle * reaction(c, p, n);
        }
    r.ReactionsCombinaison.redim(1, 3);
    return r;
}

// Distinct factors in every row of every table, and distinct psi factors.
ProjectData projet() {
    ProjectData p;
    for (int i = 1; i <= 3; ++i)
        p.Chargements[i].CasActif = -1;
    p.Chargements[2].Psi0 = 0.7;  // psi_0,1
    p.Chargements[2].Psi1 = 0.5;  // psi_1,1
    p.Chargements[2].Psi2 = 0.3;  // psi_2,1
    p.Chargements[3].Psi0 = 0.6;  // psi_0,2
    p.Chargements[3].Psi1 = 0.4;  // psi_1,2
    p.Chargements[3].Psi2 = 0.2;  // psi_2,2
    auto remplir = [](BoundedArray<Combinaison>& table, double base) {
        for (int r = table.lower(); r <= table.upper(); ++r) {
            table[r].Facteurs[1] = base + 0.01 * r;
            table[r].Facteurs[2] = base + 0.2 + 0.02 * r;
            table[r].Facteurs[3] = base - 0.1 + 0.03 * r;
        }
    };
    remplir(p.CombinaisonsELU, 1.3);
    remplir(p.CombinaisonsELS, 1.0);
    remplir(p.CombinaisonsFEU, 0.9);
    remplir(p.CombinaisonsConstruction, 1.2);
    return p;
}

// The combinations written out from EN 1990 6.4.3.2 (ultimate and
// serviceability, accompanying case with psi_0) and 6.4.3.3 (fire: leading
// case with psi_1, or psi_2 in row 3; accompanying with psi_2):
// F1 (case 0 + case 1, pattern 1) + F2 psiLead Lead(p) + F3 psiAcc Acc(p).
struct Ligne {
    int type, rangee;
    int casMeneur;
    double psiMeneur;
    int casAccompagnant;
    double psiAccompagnant;
};
const Ligne Lignes[] = {
    {1, 1, 2, 1, 3, 0.6}, {1, 2, 3, 1, 2, 0.7}, {1, 3, 2, 1, 3, 0.6}, {1, 4, 3, 1, 2, 0.7},
    // Kind 2 (vibration) is combined as an ultimate combination.
    {2, 1, 2, 1, 3, 0.6}, {2, 4, 3, 1, 2, 0.7},
    {4, 1, 2, 1, 3, 0.6}, {4, 2, 3, 1, 2, 0.7}, {4, 3, 2, 1, 3, 0.6}, {4, 4, 3, 1, 2, 0.7},
    {3, 1, 2, 0.5, 3, 0.2}, {3, 2, 3, 0.4, 2, 0.3}, {3, 3, 2, 0.3, 3, 0.2},
};

const Combinaison& rangee(const ProjectData& p, int type, int r) {
    if (type == 4)
        return p.CombinaisonsELS[r];
    if (type == 3)
        return p.CombinaisonsFEU[r];
    return p.CombinaisonsELU[r];
}

template <class Valeur>
double attendu(const ProjectData& p, const Ligne& l, int disposition, int i, Valeur v) {
    const auto& f = rangee(p, l.type, l.rangee).Facteurs;
    return f[1] * (v(0, 1, i) + v(1, 1, i)) + f[2] * l.psiMeneur * v(l.casMeneur, disposition, i) +
           f[3] * l.psiAccompagnant * v(l.casAccompagnant, disposition, i);
}

TEST(EffortsCombines, EveryRowOfEveryTableAtEveryPatternAndPoint) {
    const ProjectData p = projet();
    const Results r = magasin(-1);
    for (const Ligne& l : Lignes)
        for (int disposition = 1; disposition <= 3; ++disposition)
            for (int i = 1; i <= 4; ++i) {
                SCOPED_TRACE(testing::Message() << "kind " << l.type << " row " << l.rangee
                                                << " pattern " << disposition << " point " << i);
                double V = -1, M = -1;
                EffortsCombines(p, r, l.type, l.rangee, disposition, i, V, M);
                EXPECT_NEAR(V, attendu(p, l, disposition, i, tranchant), 1e-6);
                EXPECT_NEAR(M, attendu(p, l, disposition, i, moment), 1e-6);
            }
}

TEST(EffortsCombines, OneRowWorkedByHand) {
    // Ultimate row 2 (F = 1.32, 1.54, 1.26), pattern 3, point 2, psi_0,1 = 0.7:
    // G = V(0,1,2) + V(1,1,2) = 2120 + 3120 = 5240; Q2 = V(3,3,2) = 5320;
    // Q1 = V(2,3,2) = 4320.
    // V = 1.32 x 5240 + 1.54 x 5320 + 1.26 x 0.7 x 4320 = 6916.8 + 8192.8 + 3810.24.
    double V = 0, M = 0;
    EffortsCombines(projet(), magasin(-1), 1, 2, 3, 2, V, M);
    EXPECT_NEAR(V, 18919.84, 1e-6);
}

TEST(EffortsCombines, ConstructionCombinesCastingAndConstructionLoads) {
    // F1 C1 + F2 C2 with the construction row (1.21, 1.42), case 1 at pattern 1
    // and case 2 at the pattern; F3 is not read. Point 3, pattern 2:
    // 1.21 x V(1,1,3) + 1.42 x V(2,2,3) = 1.21 x 3130 + 1.42 x 4230 = 3787.3 + 6006.6.
    const ProjectData p = projet();
    const Results r = magasin(1);
    double V = 0, M = 0;
    EffortsCombines(p, r, 0, 1, 2, 3, V, M);
    EXPECT_NEAR(V, 9793.9, 1e-6);
    EXPECT_NEAR(M, 1.21 * moment(1, 1, 3) + 1.42 * moment(2, 2, 3), 1e-6);
}

TEST(EffortsCombines, RowsOutsideTheTablesGiveZero) {
    const ProjectData p = projet();
    const Results r = magasin(-1);
    const int hors[][2] = {{1, 0}, {1, 5}, {4, 5}, {3, 4}, {3, 0}, {2, 5}};
    for (const auto& h : hors) {
        double V = 7, M = 7;
        EffortsCombines(p, r, h[0], h[1], 1, 1, V, M);
        EXPECT_EQ(V, 0) << h[0] << " " << h[1];
        EXPECT_EQ(M, 0) << h[0] << " " << h[1];
    }
    double V = 7, M = 7;
    EffortsCombines(p, magasin(1), 0, 2, 1, 1, V, M);
    EXPECT_EQ(V, 0);
}

TEST(EffortsCombines, CasesNotAnalysedAddNothing) {
    const ProjectData p = projet();
    Results r = magasin(-1);
    // Second variable case inactive: case 3 was not analysed and holds 0, so
    // ultimate row 2 is F1 G + F3 psi_0,1 Q1 (point 1, pattern 1):
    // 1.32 x (2110 + 3110) + 1.26 x 0.7 x 4110 = 6890.4 + 3625.02.
    for (int d = 1; d <= 3; ++d)
        for (int i = 1; i <= 4; ++i)
            r.EffortsTranchantsCas(3, d, i) = 0;
    double V = 0, M = 0;
    EffortsCombines(p, r, 1, 2, 1, 1, V, M);
    EXPECT_NEAR(V, 10515.42, 1e-6);
    // Without cantilevers patterns 2 and 3 of the variable cases are empty:
    // the combination is F1 G = 1.31 x (2110 + 3110).
    for (int c = 2; c <= 3; ++c)
        for (int i = 1; i <= 4; ++i)
            r.EffortsTranchantsCas(c, 2, i) = 0;
    EffortsCombines(p, r, 1, 1, 2, 1, V, M);
    EXPECT_NEAR(V, 6838.2, 1e-6);
}

TEST(EffortsCombines, PropRemovalAndShrinkageNeverEnter) {
    const ProjectData p = projet();
    Results r = magasin(-1);
    double avantV = 0, avantM = 0, V = 0, M = 0;
    EffortsCombines(p, r, 4, 1, 1, 2, avantV, avantM);
    for (int d = 1; d <= 3; ++d)
        for (int i = 1; i <= 4; ++i)
            for (int c : {-1, 4}) {
                r.EffortsTranchantsCas(c, d, i) = 12345;
                r.MomentsCas(c, d, i) = -12345;
            }
    EffortsCombines(p, r, 4, 1, 1, 2, V, M);
    EXPECT_EQ(V, avantV);
    EXPECT_EQ(M, avantM);
}

TEST(EffortsCombines, PointOutsideTheStoreRaises) {
    double V = 0, M = 0;
    EXPECT_THROW(EffortsCombines(projet(), magasin(-1), 1, 1, 1, 5, V, M), RuntimeError);
    // A construction-phase store holds no case 0.
    EXPECT_THROW(EffortsCombines(projet(), magasin(1), 1, 1, 1, 1, V, M), RuntimeError);
}

TEST(ReactionsCombinees, EveryRowOfEveryTableAtEveryPatternAndNode) {
    const ProjectData p = projet();
    Results r = magasin(-1);
    for (const Ligne& l : Lignes) {
        if (l.type == 2)
            continue;
        for (int disposition = 1; disposition <= 3; ++disposition) {
            ReactionsCombinees(p, r, l.type, l.rangee, disposition);
            for (int n = 1; n <= 3; ++n)
                EXPECT_NEAR(r.ReactionsCombinaison[n], attendu(p, l, disposition, n, reaction),
                            1e-6)
                    << "kind " << l.type << " row " << l.rangee << " pattern " << disposition
                    << " node " << n;
        }
    }
    // Construction: 1.21 R(1, 1) + 1.42 R(2, p); node 2, pattern 3:
    // 1.21 x 3121 + 1.42 x 4321 = 3776.41 + 6135.82.
    Results c = magasin(1);
    ReactionsCombinees(p, c, 0, 1, 3);
    EXPECT_NEAR(c.ReactionsCombinaison[2], 9912.23, 1e-6);
}

TEST(ReactionsCombinees, OtherKindsLeaveTheLastCombinationAndBadRowsRaise) {
    const ProjectData p = projet();
    Results r = magasin(-1);
    ReactionsCombinees(p, r, 4, 1, 1);
    const BoundedArray<double> derniere = r.ReactionsCombinaison;
    for (int type : {2, 5, -1}) {
        ReactionsCombinees(p, r, type, 1, 2);
        EXPECT_EQ(r.ReactionsCombinaison, derniere) << type;
    }
    const int hors[][2] = {{0, 2}, {1, 5}, {4, 0}, {3, 4}};
    for (const auto& h : hors)
        EXPECT_THROW(ReactionsCombinees(p, r, h[0], h[1], 1), RuntimeError) << h[0] << " " << h[1];
}

TEST(ReactionAbscisse, ReactionOfTheNodeWithinOneHundredthOfACentimetre) {
    const ProjectData p = projet();
    Results r = magasin(-1);
    r.ReactionsCombinaison.redim(1, 1);  // whatever it held, it is re-created
    // Ultimate row 1, pattern 2 at node n:
    // 1.31 (R(0,1,n) + R(1,1,n)) + 1.52 R(2,2,n) + 1.23 x 0.6 R(3,2,n).
    auto ligne = [](int n) {
        return 1.31 * (reaction(0, 1, n) + reaction(1, 1, n)) + 1.52 * reaction(2, 2, n) +
               1.23 * 0.6 * reaction(3, 2, n);
    };
    struct Cas {
        double x;
        int noeud;  // 0: no node
    } cas[] = {{0, 1},     {0.009, 1}, {-0.009, 1}, {0.02, 0},   {-0.02, 0},   {250, 2},
               {249.995, 2}, {250.02, 0}, {249.98, 0}, {600, 3}, {599.991, 3}, {600.02, 0}};
    for (const Cas& c : cas) {
        const double attenduR = c.noeud == 0 ? 0 : ligne(c.noeud);
        EXPECT_NEAR(ReactionAbscisse(p, r, 1, 1, 2, c.x), attenduR, 1e-6) << c.x;
        ASSERT_EQ(r.ReactionsCombinaison.lower(), 1);
        ASSERT_EQ(r.ReactionsCombinaison.upper(), 3);
        EXPECT_NEAR(r.ReactionsCombinaison[3], ligne(3), 1e-6);
    }
}

// Surface loads over a tributary width of 100 cm: permanent 0.01 daN/cm2
// (case 1, 1 daN/cm) and a self weight of 2 daN/cm (case 0), variable 1
// 0.03 (3 daN/cm), variable 2 0.02 (2 daN/cm), on the lengths given; both
// psi_0 are 0.7.
ProjectData chargee(ProjectData p, std::initializer_list<int> longueurs, bool permanentes) {
    p.Chargements[3].CasActif = -1;
    p.Chargements[2].Psi0 = 0.7;
    p.Chargements[3].Psi0 = 0.7;
    for (int l : longueurs) {
        if (permanentes)
            p.Chargements[1].ChargesSurfaciques(l, 2) = 0.01;
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03;
        p.Chargements[3].ChargesSurfaciques(l, 1) = 0.02;
    }
    Combinaison& elu = p.CombinaisonsELU[1];
    elu.Facteurs[1] = 1.35;
    elu.Facteurs[2] = 1.5;
    elu.Facteurs[3] = 1.5;
    Combinaison& els = p.CombinaisonsELS[2];
    els.Facteurs[1] = 1;
    els.Facteurs[2] = 1;
    els.Facteurs[3] = 0.8;
    return p;
}

TEST(ReactionsCombinees, SimpleSpanGivesHalfTheLoadAtEachSupport) {
    Calcul c(chargee(poutre(), {1}, true));
    c.sections.poidsProfil = 2;
    ASSERT_EQ(c.analyser(1), 0);
    // R = qL/2 per case, L = 600: ultimate row 1 =
    // (1.35 x (2 + 1) + 1.5 x 3 + 1.5 x 0.7 x 2) x 300 = 10.65 x 300 = 3195 daN.
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 1, 0), 3195, 1e-4);
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 1, 600), 3195, 1e-4);
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 1, 300), 0, 1e-6);
    // Serviceability row 2 leads with Q2: (3 + 2 + 0.8 x 0.7 x 3) x 300 = 6.68 x 300.
    ReactionsCombinees(c.projet, c.resultats, 4, 2, 1);
    EXPECT_NEAR(c.resultats.ReactionsCombinaison[61], 2004, 1e-4);
}

TEST(ReactionsCombinees, CantileverLoadedAloneLiftsTheFarSupport) {
    // Main span L = 600 with a right cantilever a = 150, variable loads only
    // (no permanent load), q1 = 3 and q2 = 2 daN/cm on every length.
    // All loaded: far (left) support q (L^2 - a^2) / 2L = q x 281.25,
    // cantilever support q (L + a)^2 / 2L = q x 468.75.
    // Cantilever alone (pattern 3): left -q a^2 / 2L = -q x 18.75 (uplift),
    // cantilever support q a (2L + a) / 2L = q x 168.75.
    Calcul c(chargee(poutre(1, 0, 600, 150), {0, 1, 2}, false));
    ASSERT_EQ(c.analyser(1), 0);
    // Ultimate row 1: 1.5 q1 + 1.5 x 0.7 q2 = 4.5 + 2.1 = 6.6 daN/cm.
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 1, 0), 6.6 * 281.25, 1e-4);
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 1, 600), 6.6 * 468.75, 1e-4);
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 3, 0), -6.6 * 18.75, 1e-4);
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 3, 600), 6.6 * 168.75, 1e-4);
    // The free tip carries nothing.
    EXPECT_NEAR(ReactionAbscisse(c.projet, c.resultats, 1, 1, 3, 750), 0, 1e-6);
}

TEST(ReactionsCombinees, PropsOfTheConstructionPhase) {
    // Composite beam, L = 600 with one prop at mid-span; casting load
    // 0.5 + 0.025 x 100 = 3 daN/cm, construction load 0.0075 x 100 = 0.75.
    // Two equal bays l = 300 (three-moment equation): R_A = R_C = 3ql/8,
    // R_B = 10ql/8. Construction load on the first bay only (pattern 2):
    // R_A = ql/2 - ql/16 = 7ql/16, R_B = 10ql/16, R_C = -ql/16.
    ProjectData p = poutre(2);
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    p.ChargeConstruction = 0.0075;
    p.CombinaisonsConstruction[1].Facteurs[1] = 1.35;
    p.CombinaisonsConstruction[1].Facteurs[2] = 1.5;
    Calcul c(p);
    c.sections.poidsProfil = 0.5;
    ASSERT_EQ(c.analyser(0), 0);
    auto& r = c.resultats;
    // Prop, pattern 1: 1.35 x 10 x 3 x 300 / 8 + 1.5 x 10 x 0.75 x 300 / 8
    // = 1518.75 + 421.875.
    EXPECT_NEAR(ReactionAbscisse(c.projet, r, 0, 1, 1, 300), 1940.625, 1e-4);
    // Pattern 2: 1518.75 + 1.5 x 10 x 0.75 x 300 / 16 = 1518.75 + 210.9375.
    EXPECT_NEAR(ReactionAbscisse(c.projet, r, 0, 1, 2, 300), 1729.6875, 1e-4);
    // Right end, pattern 2: 1.35 x 337.5 - 1.5 x 0.75 x 300 / 16 = 455.625 - 21.09375.
    EXPECT_NEAR(ReactionAbscisse(c.projet, r, 0, 1, 2, 600), 434.53125, 1e-4);
    EXPECT_EQ(ReactionAbscisse(c.projet, r, 0, 1, 1, 300.02), 0);

    // The note numbers the three supports along the beam. Pattern 1:
    // ends 1.35 x 337.5 + 1.5 x 3 x 0.75 x 300 / 8 = 582.19 daN = 5.82 kN.
    ReactionsCombinees(c.projet, r, 0, 1, 1);
    std::ostringstream note;
    NoteReactions(note, r, "T225", "T203");
    EXPECT_EQ(note.str(),
              "\\T30\\GT225\\g"
              "\\T55R\\-V 1\\= = \\D66 5.82\\t kN\r\n\r\n"
              "\\T55R\\-V 2\\= = \\D66 19.41\\t kN\r\n\r\n"
              "\\T55R\\-V 3\\= = \\D66 5.82\\t kN\r\n\r\n");
}

}  // namespace
}  // namespace zel
