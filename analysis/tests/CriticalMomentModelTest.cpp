// The beam model of the critical moment: elements along the analysis mesh,
// restraints by phase and beam type, the chain within the solver's limits,
// and the model file.

#include "analysis/CriticalMomentModel.h"

#include "CriticalMomentFixture.h"
#include "analysis/Combinations.h"
#include "analysis/CriticalMomentFile.h"
#include "analysis/MechanicsServices.h"
#include "analysis/SectionProperties.h"
#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace zel {
namespace {

using essai::CalculDeversement;
using essai::poutreIPE;

constexpr double Rigide = 1e30;

// The model of the analysed phase on the whole mesh, without restraints.
ModeleDeversement modeleDe(CalculDeversement& c, int phase) {
    CaracteristiquesSections(c.projet, *c.services, c.modele, phase, -1, 0,
                             c.modele.NombreElements);
    ModeleDeversement m;
    ElementsDeversement(c.modele, std::vector<bool>(static_cast<size_t>(c.modele.NombreNoeuds) + 2),
                        m);
    return m;
}

TEST(ModeleDeversement, ElementsCarryTheSteelConstantsAndRigidConnections) {
    // 600 cm in 60 elements of 10 cm; a plate over the middle 300 cm changes
    // Iz on the elements it covers. G = 2.1e6 / 2.6 = 807 692.3 daN/cm2.
    ProjectData p = poutreIPE();
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    p.Renfort = platRenfort(15, 1);
    p.Renfort.LongueurRenfort = 300;
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    const ModeleDeversement m = modeleDe(c, 1);
    ASSERT_EQ(m.NB, 60);
    EXPECT_FLOAT_EQ(m.G, 807692.3f);
    for (size_t i = 1; i <= 60; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(m.XLONG[i], 10);
        const bool plat = i > 15 && i <= 45;
        EXPECT_FLOAT_EQ(m.XIZ[i], plat ? 700 : 603.8f);
        EXPECT_FLOAT_EQ(m.XIT[i], 20.12f);
        EXPECT_FLOAT_EQ(m.XIW[i], 125900);
        EXPECT_EQ(m.XBETAZ[i], 0);
        for (double k : {m.KT[i], m.KVP[i], m.KTP[i]})
            EXPECT_EQ(k, Rigide);
    }
    EXPECT_EQ(m.XLONG[0], 0);
    EXPECT_EQ(m.KT[0], 0);
    EXPECT_EQ(m.RV.size(), 62u);
}

TEST(ModeleDeversement, RestraintsByPhaseAndBeamType) {
    // The slab holds the top flange of a composite beam (inverted-U frame)
    // only in the final phase of a beam with a cantilever; the construction
    // and fire phases, and steel beams, take the user's restraints (here the
    // fork supports at the ends of the main span).
    struct Cas {
        const char* nom;
        int type;
        int phase;
        bool cadre;
    };
    const Cas cas[] = {
        {"steel beam, final phase", 1, 1, false},
        {"steel beam, fire", 1, 3, false},
        {"composite beam, final phase", 2, 1, true},
        {"composite beam, construction phase", 2, 0, false},
        {"composite beam, fire", 2, 3, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ProjectData p = poutreIPE(k.type, 150);
        p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
        p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
        CalculDeversement c(p);
        c.ipe.raideur = 1000;
        ASSERT_EQ(c.analyserPhase(k.phase == 0 ? 0 : 1), ResultatAnalyse::Succes);
        ModeleDeversement m = modeleDe(c, k.phase);
        MaintiensPhase(c.projet, c.ipe, k.phase, m);
        // Nodes 17 (x = 150) and 77 (x = 750) are the supports.
        ASSERT_EQ(m.NB, 76);
        EXPECT_EQ(m.RTX[17], Rigide);
        EXPECT_EQ(m.RTX[77], Rigide);
        EXPECT_EQ(m.RV[30], k.cadre ? Rigide : 0);
        EXPECT_EQ(m.RTX[30], k.cadre ? 1000 * 10 : 0);
        EXPECT_FLOAT_EQ(m.ZR[30], k.cadre ? 15 : 0);
    }

    // A composite beam without cantilever: nothing in the final phase.
    ProjectData p = poutreIPE(2);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(0), ResultatAnalyse::Succes);
    ModeleDeversement m = modeleDe(c, 1);
    MaintiensPhase(c.projet, c.ipe, 1, m);
    EXPECT_TRUE(std::all_of(m.RV.begin(), m.RV.end(), [](double v) { return v == 0; }));
}

TEST(ModeleDeversement, InvertedUFrameSpringsFromTheSlabStiffness) {
    // IPE 300 under a 12 cm C25/30 slab, 300 cm available on each side
    // (EN 1994-1-1 6.4.2(6)): n0 = 2.1e6 / 314 758 = 6.6718; the cracked
    // strip with 0.2 % bars at 2.5 cm gives I2 = 1.702463 cm4/cm, so
    // k1 = alpha E I2 / a = 3 x 2.1e6 x 1.702463 / 300 = 35 751.7 (6.8);
    // k2 = E tw^3 / (4 (1 - 0.3^2) hs) = 2.1e6 x 0.71^3 / (4 x 0.91 x 28.93)
    // = 7 137.47 (6.9); ks = k1 k2 / (k1 + k2) = 5 949.68 daN.cm/cm/rad.
    ProjectData p = poutreIPE(2, 150);
    p.Profil = ipe300();
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 300;
    p.LargeursParticipantes[0] = 200;
    p.LargeursParticipantes[1] = 200;
    p.BetonDalle = "C25/30";
    p.DensiteBeton = 25;
    p.HumiditeRelative = 50;
    p.Coefficients.GammaS = 1.15;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.03;
    SectionsMecanique mecanique;
    const double ks = mecanique.raideurRotationnelle(p);
    ASSERT_NEAR(ks, 5949.68, 0.01);
    EXPECT_EQ(p.FckDalle, 0);  // the project given is left as it was

    // Cantilever: 16 elements of 9.375 cm; main span 60 of 10 cm.
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    ModeleDeversement m = modeleDe(c, 1);
    MaintiensCadreEnU(c.projet, ks, m);
    struct Noeud {
        size_t n;
        double rtx;
    };
    for (const Noeud& e : {Noeud{1, ks * 9.375 / 2}, Noeud{2, ks * 9.375}, Noeud{16, ks * 9.375},
                           Noeud{17, Rigide}, Noeud{18, ks * 10}, Noeud{76, ks * 10},
                           Noeud{77, Rigide}}) {
        SCOPED_TRACE(e.n);
        EXPECT_NEAR(m.RTX[e.n], e.rtx, 1e-9 * e.rtx);
        EXPECT_EQ(m.RV[e.n], Rigide);
        EXPECT_FLOAT_EQ(m.ZR[e.n], 15);
        EXPECT_EQ(m.RTZ[e.n], 0);
        EXPECT_EQ(m.RTXX[e.n], 0);
    }
    // Node 17 sits between elements of 9.375 and 10 cm.
    m.RTX[17] = 0;
    MaintiensCadreEnU(c.projet, ks, m);
    EXPECT_EQ(m.RTX[17], Rigide);
}

TEST(ModeleDeversement, RestraintGoesToTheNearerNode) {
    // Nodes at 0, 10 and 20 cm: within the tolerance a restraint takes the
    // node; otherwise the nearer node of its element, the right one from
    // mid-element on; none beyond the last node.
    const std::vector<double> x{0, 0, 10, 20};
    struct Cas {
        double xr;
        int noeud;
    };
    for (const Cas& k : {Cas{13, 2}, Cas{15, 3}, Cas{17, 3}, Cas{10.005, 2}, Cas{9.995, 2},
                         Cas{0, 1}, Cas{20, 3}, Cas{25, 0}}) {
        SCOPED_TRACE(k.xr);
        EXPECT_EQ(NoeudMaintien(x, k.xr, 0.01), k.noeud);
    }
}

TEST(ModeleDeversement, ALaterRestraintOnTheSameNodeOverwrites) {
    // Restraints at mid-span (node 31); flange restraints act at
    // (h - tf) / 2 = (30 - 1.07) / 2 = 14.465 cm from the shear centre.
    struct Cas {
        const char* nom;
        int premier, second;
        double rtx;
        float zr;
    };
    const Cas cas[] = {
        {"top then bottom flange", 1, -1, 0, -14.465f},
        {"top flange then both", 1, 2, Rigide, 14.465f},
        {"both then none", 2, 0, Rigide, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ProjectData p = poutreIPE();
        p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
        MaintiensTravee& r = p.Maintiens[1];
        r.NombreMaintiens = 4;
        r.PositionsMaintiens[3] = 0.5;
        r.TypesMaintiens[3] = k.premier;
        r.PositionsMaintiens[4] = 0.5;
        r.TypesMaintiens[4] = k.second;
        CalculDeversement c(p);
        ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
        ModeleDeversement m = modeleDe(c, 1);
        MaintiensUtilisateur(c.projet, m);
        EXPECT_EQ(m.RV[31], Rigide);
        EXPECT_EQ(m.RTX[31], k.rtx);
        EXPECT_FLOAT_EQ(m.ZR[31], k.zr);
        // The fork supports at both ends, at the shear centre.
        EXPECT_EQ(m.RTX[1], Rigide);
        EXPECT_EQ(m.RTX[61], Rigide);
        EXPECT_EQ(m.ZR[1], 0);
    }
}

// A main span of 300 cm (5 cm elements) between cantilevers of 580 cm (117
// elements each): 294 elements, under 0.03 daN/cm2 on every length, fork
// supports; record 2 may add ten point loads of 0.02 daN on the main span,
// off the nodes, which put ten more nodes into the mesh.
ProjectData poutreLongsPorteAFaux(bool pointsNegligeables) {
    ProjectData p = poutreIPE(1, 580, 300, 580);
    for (int l = 0; l <= 2; ++l)
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03;
    if (pointsNegligeables)
        for (int k = 1; k <= 10; ++k) {
            p.Chargements[2].XConcentrees(1, k) = 2.5 + 30 * (k - 1);
            p.Chargements[2].FConcentrees(1, k) = 0.02;
        }
    return p;
}

TEST(ModeleDeversement, FineMeshBecomesAChainWithinTheSolverLimit) {
    CalculDeversement c(poutreLongsPorteAFaux(true));
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_EQ(c.modele.NombreElements, 304);
    CaracteristiquesSections(c.projet, c.ipe, c.modele, 1, -1, 0, c.modele.NombreElements);
    // Keep the nodes at 600 and 612.5 cm, and give one element its own section.
    std::vector<bool> imposes(static_cast<size_t>(c.modele.NombreNoeuds) + 2);
    const int n600 = c.noeudA(600), n612 = c.noeudA(612.5);
    ASSERT_GT(n600, 0);
    ASSERT_GT(n612, 0);
    imposes[static_cast<size_t>(n600)] = true;
    imposes[static_cast<size_t>(n612)] = true;
    c.modele.InertiesZElements[200] = 650;
    ModeleDeversement m;
    ElementsDeversement(c.modele, imposes, m);
    ASSERT_LE(m.NB, 300);
    ASSERT_GE(m.NB, 20);
    const auto garde = [&](int n) {
        return std::find(m.Debuts.begin() + 1, m.Debuts.end(), n) != m.Debuts.end();
    };
    for (int n : {1, n600, n612, 200, 201, c.modele.NombreNoeuds})
        EXPECT_TRUE(garde(n)) << n;
    const double total = std::accumulate(m.XLONG.begin(), m.XLONG.end(), 0.0);
    EXPECT_NEAR(total, 1460, 1e-3);
    for (size_t i = 1; i <= static_cast<size_t>(m.NB); ++i) {
        EXPECT_EQ(m.XIZ[i] == 650, m.Debuts[i] == 200) << i;
        EXPECT_NEAR(m.X[i + 1] - m.X[i], m.XLONG[i], 1e-4);
    }
    // A merged element takes the combined moments of its outer points.
    MomentsDeversement(c.projet, c.resultats, TypeCombinaison::ELU, 1, 1, m);
    double v = 0, moment = 0;
    for (size_t i = 1; i <= static_cast<size_t>(m.NB); ++i) {
        EffortsCombines(c.projet, c.resultats, TypeCombinaison::ELU, 1, 1, 2 * m.Debuts[i] - 1, v,
                        moment);
        EXPECT_FLOAT_EQ(m.XM1[i], static_cast<float>(moment));
        EffortsCombines(c.projet, c.resultats, TypeCombinaison::ELU, 1, 1,
                        2 * (m.Debuts[i + 1] - 1), v, moment);
        EXPECT_FLOAT_EQ(m.XM2[i], static_cast<float>(moment));
    }
}

TEST(ModeleDeversement, NegligibleLoadsPastTheLimitLeaveTheFactor) {
    // The same beam with and without the ten loads of 0.02 daN, which take
    // the mesh from 294 to 304 elements: the factor moves by less than 0.5 %.
    CalculDeversement sans(poutreLongsPorteAFaux(false));
    ASSERT_EQ(sans.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_EQ(sans.modele.NombreElements, 294);
    CalculDeversement avec(poutreLongsPorteAFaux(true));
    ASSERT_EQ(avec.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_EQ(avec.modele.NombreElements, 304);
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        ASSERT_GT(sans.MuCrELU(1, d), 0);
        EXPECT_NEAR(avec.MuCrELU(1, d), sans.MuCrELU(1, d), 0.005 * sans.MuCrELU(1, d));
    }
}

TEST(ModeleDeversement, DistributedLoadsBeyondTheLimitBecomeNodalLoads) {
    // The uniform 4.5 daN/cm at the top flange of the 600 cm span as one load
    // and as 25 pieces of 24 cm: the five last pieces go to the nodes, the
    // total stays 4.5 x 600 = 2700 daN and the factor within 1 %.
    ProjectData p = poutreIPE();
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    CalculDeversement c(p);
    ASSERT_EQ(c.analyserPhase(1), ResultatAnalyse::Succes);
    auto preparer = [&] {
        ModeleDeversement m = modeleDe(c, 1);
        MaintiensUtilisateur(c.projet, m);
        MomentsDeversement(c.projet, c.resultats, TypeCombinaison::ELU, 1, 1, m);
        return m;
    };
    ModeleDeversement une = preparer();
    une.charges.ajouterRepartie(-4.5f, -4.5f, 0, 600, 15, 600, 30);
    ModeleDeversement morceaux = preparer();
    for (int k = 0; k < 25; ++k)
        morceaux.charges.ajouterRepartie(-4.5f, -4.5f, 24 * k, 24 * (k + 1), 15, 600, 30);
    LimiterChargesReparties(c.projet, morceaux);
    const ChargesMembrure& ch = morceaux.charges;
    ASSERT_EQ(ch.NQ, 20);
    EXPECT_FLOAT_EQ(ch.XLq2[20], 480);
    double total = 0;
    for (size_t i = 1; i <= static_cast<size_t>(ch.NQ); ++i)
        total += (ch.QQ1[i] + ch.QQ2[i]) / 2 * (ch.XLq2[i] - ch.XLq1[i]);
    for (size_t i = 1; i <= static_cast<size_t>(ch.NF); ++i) {
        total += ch.FF[i];
        EXPECT_FLOAT_EQ(ch.ZFF[i], 15);
        EXPECT_GE(ch.XLF[i], 480);
    }
    EXPECT_NEAR(total, -2700, 1e-2);
    // Nodes 49 to 61 at 480 .. 600 cm: 12 elements of 10 cm, 45 daN at each
    // inner node, 22.5 at each end.
    EXPECT_EQ(ch.NF, 13);
    auto force = [&](float x) {
        for (size_t i = 1; i <= static_cast<size_t>(ch.NF); ++i)
            if (ch.XLF[i] == x)
                return ch.FF[i];
        return 0.0f;
    };
    EXPECT_NEAR(force(480), -22.5, 1e-4);
    EXPECT_NEAR(force(490), -45, 1e-4);
    EXPECT_NEAR(force(500), -45, 1e-4);
    EXPECT_NEAR(force(600), -22.5, 1e-4);

    LTBControl rien;
    const SolutionDeversement a = ResoudreDeversement(une, &rien, &rien);
    const SolutionDeversement b = ResoudreDeversement(morceaux, &rien, &rien);
    ASSERT_EQ(a.code, 0) << a.texte;
    ASSERT_EQ(b.code, 0) << b.texte;
    EXPECT_NEAR(b.VP, a.VP, 0.01 * a.VP);
}

TEST(ModeleDeversement, ProjectWithMoreThanTwentyLineLoadsIsSolved) {
    // Cantilevers of 150 cm each side: eight line loads per length (records
    // 1 to 3, the self-weight line excepted), each length cut into eight
    // pieces, 24 loads in all, factored to 4.5 daN/cm everywhere; against
    // record 2 as a surface load of 0.03 daN/cm2 on every length (pattern 1
    // loads every length in both).
    ProjectData morceaux = poutreIPE(1, 150, 600, 150);
    morceaux.Chargements[3].CasActif = -1;
    const double facteur[4] = {0, 1.35, 1.5, 1.5 * 0.7};
    for (int j = 0; j <= 2; ++j) {
        const double l = morceaux.Portees[j] / 8;
        int piece = 0;
        for (int c = 1; c <= 3; ++c)
            for (int k = c == 1 ? 2 : 1; k <= 3; ++k, ++piece) {
                CasDeCharges& cas = morceaux.Chargements[c];
                cas.XoLineiques(j, k) = piece * l;
                cas.XeLineiques(j, k) = (piece + 1) * l;
                cas.QoLineiques(j, k) = cas.QeLineiques(j, k) = 4.5 / facteur[c];
            }
    }
    ProjectData surface = poutreIPE(1, 150, 600, 150);
    for (int j = 0; j <= 2; ++j)
        surface.Chargements[2].ChargesSurfaciques(j, 1) = 0.03;
    CalculDeversement a(morceaux), b(surface);
    ASSERT_EQ(a.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_EQ(b.analyserPhase(1), ResultatAnalyse::Succes);
    ASSERT_GT(b.MuCrELU(1), 0);
    EXPECT_NEAR(a.MuCrELU(1), b.MuCrELU(1), 0.01 * b.MuCrELU(1));
}

TEST(FichierDeversement, LinesOfASmallModel) {
    // Two elements of 10 cm, node 1 held at the top flange, one distributed
    // load; then one point load more.
    ModeleDeversement m;
    m.NB = 2;
    m.XLONG = {0, 10, 10};
    m.XIZ = {0, 603.8f, 603.8f};
    m.XIT = {0, 20.12f, 20.12f};
    m.XIW = {0, 125900, 125900};
    m.XBETAZ = {0, 0, 0};
    m.KT = m.KVP = m.KTP = {0, Rigide, Rigide};
    m.RV = {0, Rigide, 0, 0};
    m.RTX = m.RTZ = m.RTXX = {0, 0, 0, 0};
    m.ZR = {0, -14.5f, 0, 0};
    m.XM1 = {0, 0, 202500};
    m.XM2 = {0, 202500, 0};
    m.charges.ajouterRepartie(-4.5f, -4.5f, 0, 20, 15, 20, 30);
    const std::string rigide = "  1000000000000000000000000000000.00";
    const std::vector<std::string> attendu{
        "Flexora Version 1.0.4",
        "Units : daN cm",
        "Nb Elements E G",
        "       2   2100000    807692",
        "Elements :   i   Li   Izi   Iti   Iwi   Betazi   Kti   Kvpi   Ktpi",
        "    1       10.00      603.80       20.12   125900.00        0.00" + rigide + rigide + rigide,
        "    2       10.00      603.80       20.12   125900.00        0.00" + rigide + rigide + rigide,
        "Nodes :   i   Rvi   Rti   Rvpi   Rtpi   zi",
        "    1" + rigide + "        0.00        0.00        0.00      -14.50",
        "    2        0.00        0.00        0.00        0.00        0.00",
        "    3        0.00        0.00        0.00        0.00        0.00",
        "Elements :   i   M1i   M2i",
        "    1           0.00      202500.00",
        "    2      202500.00           0.00",
        "Member loads",
        " NF NQ",
        "       0       1",
        "q1i  x1i  q2i  x2i  zqi",
        "       -4.500        0.00       -4.50       20.00       15.000",
    };
    EXPECT_EQ(LignesFichierDeversement(m), attendu);

    m.charges.ajouterForce(-1000, 10, 15, 20, 30);
    const std::vector<std::string> lignes = LignesFichierDeversement(m);
    const std::vector<std::string> charges(lignes.begin() + 16, lignes.end());
    EXPECT_EQ(charges, (std::vector<std::string>{
                           "       1       1",
                           "Fi  xi  zFi",
                           "    -1000.0       10.00       15.00",
                           "q1i  x1i  q2i  x2i  zqi",
                           "       -4.500        0.00       -4.50       20.00       15.000",
                       }));
}

}  // namespace
}  // namespace zel
