#include "analysis/LoadApplication.h"

#include "AnalysisFixture.h"
#include "analysis/ElementForces.h"
#include "analysis/Mesh.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using essai::poutre;

struct Application {
    explicit Application(ProjectData projet, int phase = 1) : p(std::move(projet)) {
        GenererMaillage(p, m);
        DefinirAppuis(p, m, phase);
        r.NomsCas.redim(-1, 4);
        for (int i = 1; i <= 22; ++i)
            t.Textes[i] = "T" + std::to_string(i);
    }
    int appliquer(int phase, int cas, int disposition = 1) {
        ScopedPlatform installee(plateforme);
        return AppliquerCharges(p, s, t, m, r, phase, cas, disposition);
    }
    int noeud(double x) const {
        for (int n = 1; n <= m.NombreNoeuds; ++n)
            if (std::abs(m.AbscissesNoeuds[n] - x) < 1e-6)
                return n;
        ADD_FAILURE() << "no node at " << x;
        return 1;
    }
    double force(double x) const { return m.ForcesNodales[3 * noeud(x) - 1]; }
    // Load at the start of the element that starts at x.
    double q(double x, int bout = 0) const { return m.ChargesTransversalesElements(noeud(x), bout); }
    double totalNodal() const {
        double total = 0;
        for (int n = 1; n <= m.NombreNoeuds; ++n)
            total += m.ForcesNodales[3 * n - 1];
        return total;
    }

    ProjectData p;
    ModeleAnalyse m;
    Results r;
    TextesAnalyse t;
    essai::SectionsDonnees s;
    HeadlessPlatform plateforme;
};

TEST(LoadApplication, PointLoadGoesToItsNodeOrIsShared) {
    ProjectData p = poutre();
    auto& v = p.Chargements[2];
    v.XConcentrees(1, 1) = 200.05;  // 0.05 cm from node 200: all of it there
    v.FConcentrees(1, 1) = 100;
    v.XConcentrees(1, 2) = 301;  // 1 cm past node 300 (too close for a node of its own)
    v.FConcentrees(1, 2) = 100;
    v.XConcentrees(1, 3) = 400;
    v.FConcentrees(1, 3) = 0.01;  // ignored
    Application a(p);
    ASSERT_EQ(a.appliquer(1, 2), 0);
    EXPECT_EQ(a.r.NomsCas[2], "T21 n°1");
    EXPECT_DOUBLE_EQ(a.force(200), -100);
    // Lever rule over the 10 cm element: 100 x 9/10 and 100 x 1/10.
    EXPECT_NEAR(a.force(300), -90, 1e-9);
    EXPECT_NEAR(a.force(310), -10, 1e-9);
    EXPECT_DOUBLE_EQ(a.force(400), 0);
    EXPECT_NEAR(a.totalNodal(), -200, 1e-9);
}

TEST(LoadApplication, PartialLineLoadVariesLinearly) {
    // From 105 cm (1 daN/cm) to 305 cm (3 daN/cm): 0.01 daN/cm per cm.
    ProjectData p = poutre();
    auto& v = p.Chargements[2];
    v.XoLineiques(1, 1) = 105;
    v.QoLineiques(1, 1) = 1;
    v.XeLineiques(1, 1) = 305;
    v.QeLineiques(1, 1) = 3;
    // A load whose two ends find the same node loads nothing, without message.
    v.XoLineiques(1, 2) = 400.5;
    v.XeLineiques(1, 2) = 401;
    v.QoLineiques(1, 2) = 5;
    Application a(p);
    ASSERT_EQ(a.appliquer(1, 2), 0);
    EXPECT_TRUE(a.plateforme.messages.empty());
    EXPECT_DOUBLE_EQ(a.q(100), 0);
    EXPECT_NEAR(a.q(105, 0), -1, 1e-12);
    EXPECT_NEAR(a.q(105, 1), -1.05, 1e-12);  // at 110: 1 + 5 x 0.01
    EXPECT_NEAR(a.q(300, 1), -3, 1e-12);     // the element 300 to 305
    EXPECT_DOUBLE_EQ(a.q(305), 0);
    EXPECT_DOUBLE_EQ(a.q(400), 0);
    // The equivalent nodal loads carry the whole load (1 + 3) / 2 x 200 = 400 daN.
    ForcesEncastrement(a.m);
    EXPECT_NEAR(a.totalNodal(), -400, 1e-9);
}

TEST(LoadApplication, PermanentRecordLeavesTheSelfWeightEntriesToCaseZero) {
    ProjectData p = poutre();
    auto& g = p.Chargements[1];
    g.ChargesSurfaciques(1, 1) = -0.02;  // a negative slab weight counts as 0
    g.ChargesSurfaciques(1, 2) = -0.01;  // a negative surface load lifts
    g.XoLineiques(1, 1) = 0;
    g.XeLineiques(1, 1) = 600;
    g.QoLineiques(1, 1) = 7;
    g.QeLineiques(1, 1) = 7;
    Application a(p);
    a.s.poidsProfil = 0.5;
    ASSERT_EQ(a.appliquer(1, 1), 0);
    EXPECT_EQ(a.r.NomsCas[1], "T20");
    // -0.01 daN/cm2 x 100 cm = +1 daN/cm upward; slab weight and line load 1 left out.
    EXPECT_DOUBLE_EQ(a.q(300), 1);
    ASSERT_EQ(a.appliquer(1, 0), 0);
    EXPECT_EQ(a.r.NomsCas[0], "T19");
    EXPECT_DOUBLE_EQ(a.q(300), -0.5);  // the profile alone
}

TEST(LoadApplication, PlateWeightOnTheElementsItCovers) {
    // Plate of 565 cm centred in the 600 cm span: from 17.5 to 582.5 cm, nodes
    // inserted at both ends. An element ending at the plate start carries none;
    // one starting at the plate end, shorter than a target element, does.
    ProjectData p = poutre();
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LongueurRenfort = 565;
    Application a(p);
    a.s.poidsTole = 0.2;
    ASSERT_EQ(a.appliquer(1, 0), 0);
    EXPECT_DOUBLE_EQ(a.q(10), 0);       // 10 to 17.5
    EXPECT_DOUBLE_EQ(a.q(17.5), -0.2);  // 17.5 to 20
    EXPECT_DOUBLE_EQ(a.q(580), -0.2);   // 580 to 582.5
    EXPECT_DOUBLE_EQ(a.q(582.5), -0.2);  // 582.5 to 590, 7.5 cm
    EXPECT_DOUBLE_EQ(a.q(590), 0);
    // The plate weight does not count as a load of its own.
    EXPECT_EQ(a.m.NombreChargesElements[a.noeud(300)], 1);
}

TEST(LoadApplication, PropRemovalAndShrinkage) {
    ProjectData p = poutre(2);
    Application a(p);
    a.s.retrait = 1e5;
    a.s.retraitAvecPlat = 1.3e5;
    // Not propped: no load.
    ASSERT_EQ(a.appliquer(1, -1), 0);
    EXPECT_EQ(a.r.NomsCas[-1], "T18");
    for (int i = 1; i <= a.m.NombreEquations; ++i)
        EXPECT_EQ(a.m.ForcesNodales[i], 0);
    // Shrinkage without plate: -M0 at the first node, +M0 at the last.
    ASSERT_EQ(a.appliquer(1, 4), 0);
    EXPECT_EQ(a.r.NomsCas[4], "T22");
    EXPECT_DOUBLE_EQ(a.m.ForcesNodales[3], -1e5);
    EXPECT_DOUBLE_EQ(a.m.ForcesNodales[3 * 61], 1e5);
    EXPECT_DOUBLE_EQ(a.m.ForcesNodales[3 * 31], 0);

    // With a plate from 150 to 450: the change of moment dM = 0.3e5 at its ends.
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LongueurRenfort = 300;
    Application b(p);
    b.s.retrait = 1e5;
    b.s.retraitAvecPlat = 1.3e5;
    ASSERT_EQ(b.appliquer(1, 4), 0);
    EXPECT_DOUBLE_EQ(b.m.ForcesNodales[3 * b.noeud(150)], -0.3e5);
    EXPECT_DOUBLE_EQ(b.m.ForcesNodales[3 * b.noeud(450)], 0.3e5);
    EXPECT_DOUBLE_EQ(b.m.ForcesNodales[3], -1e5);
}

TEST(LoadApplication, PatternsLoadTheirLengths) {
    ProjectData p = poutre(1, 150, 600, 100);
    for (int l = 0; l <= 2; ++l)
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03;
    Application a(p);
    struct Attendu {
        int disposition;
        double gauche, portee, droite;  // daN/cm on an element of each length
    };
    for (const Attendu& e : {Attendu{1, -3, -3, -3}, Attendu{2, 0, -3, 0}, Attendu{3, -3, 0, -3}}) {
        SCOPED_TRACE(e.disposition);
        ASSERT_EQ(a.appliquer(1, 2, e.disposition), 0);
        EXPECT_DOUBLE_EQ(a.m.ChargesTransversalesElements(1, 0), e.gauche);
        EXPECT_DOUBLE_EQ(a.q(450), e.portee);
        EXPECT_DOUBLE_EQ(a.m.ChargesTransversalesElements(a.m.NombreElements, 1), e.droite);
    }
}

TEST(LoadApplication, ConstructionLoadsFollowTheLoadedStretch) {
    // Left cantilever of 150 cm, not propped; construction load 0.01 daN/cm2
    // x 100 cm = 1 daN/cm. Pattern 3 loads the cantilever [0, 150] only.
    ProjectData p = poutre(2, 150);
    p.ChargeConstruction = 0.01;
    p.ChargesConcentreesConstruction(0, 1, 1) = 75;   // on the cantilever
    p.ChargesConcentreesConstruction(0, 1, 3) = 40;
    p.ChargesConcentreesConstruction(1, 1, 1) = 300;  // in the span
    p.ChargesConcentreesConstruction(1, 1, 3) = 60;
    Application a(p, 0);
    ASSERT_EQ(a.appliquer(0, 3, 3), 0);  // any case but 1 is the construction loads
    EXPECT_EQ(a.r.NomsCas[2], "T17");
    EXPECT_DOUBLE_EQ(a.m.ChargesTransversalesElements(1, 0), -1);
    EXPECT_DOUBLE_EQ(a.q(450), 0);
    EXPECT_NEAR(a.totalNodal(), -40, 1e-9);  // the span load lies outside the stretch
    ASSERT_EQ(a.appliquer(0, 2, 1), 0);      // pattern 1: [0, 750], everything
    EXPECT_DOUBLE_EQ(a.q(450), -1);
    EXPECT_NEAR(a.totalNodal(), -100, 1e-9);
}

struct Largeur {
    const char* nom;
    int type;
    int rive;
    double attendue;  // daN/cm under 0.03 daN/cm2
};

// LD0 = 40, LD1 = 200, b = 30: intermediate (LD0 + LD1) / 2 = 120; edge beam
// LD1/2 + LD0 = 140, or LD1/2 + b/2 = 115 for slim-floor beams.
const Largeur Largeurs[] = {
    {"steel beam, intermediate", 1, 0, 0.03 * 120},
    {"steel beam, edge", 1, -1, 0.03 * 140},
    {"slim-floor beam, intermediate", 4, 0, 0.03 * 120},
    {"slim-floor beam, edge", 4, -1, 0.03 * 115},
};

TEST(LoadApplication, TributaryWidthOfSurfaceLoads) {
    for (const auto& l : Largeurs) {
        SCOPED_TRACE(l.nom);
        ProjectData p = poutre(l.type);
        p.PoutreDeRive = l.rive;
        p.LargeursDisponibles[0] = 40;
        p.LargeursDisponibles[1] = 200;
        p.Profil.Largeur = 30;
        p.Chargements[3].CasActif = -1;
        p.Chargements[3].ChargesSurfaciques(1, 2) = 0.03;
        Application a(p);
        ASSERT_EQ(a.appliquer(1, 3), 0);
        EXPECT_EQ(a.r.NomsCas[3], "T21 n°2");
        EXPECT_NEAR(a.q(300), -l.attendue, 1e-12);
    }
}

TEST(LoadApplication, SlabWeightOfSlimFloorBeams) {
    // c = 0.03 daN/cm2, slab 25 cm, concrete 25 kN/m3, bearing La = 10 cm.
    ProjectData p = poutre(3);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.03;
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 300;
    p.EpaisseurDalle = 25;
    p.DensiteBeton = 25;
    p.PoutreIntegree.LargeurAppui = 10;
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LargeurRenfort = 50;
    p.Renfort.LongueurRenfort = 600;
    p.Profil.Aire = 60;
    {
        // Type 3, intermediate: infill w0 = 50 - 2 x 10 = 30; steel in the
        // slab depth A = 60; Wc = 25 (25 x 30 - 60) / 10000 = 1.725;
        // s = (150 + 150 - 30) x 0.03 + 1.725 = 9.825. No plate weight.
        Application a(p);
        ASSERT_EQ(a.appliquer(1, 0), 0);
        EXPECT_NEAR(a.q(300), -9.825, 1e-12);
        // Construction stage: c x (LD0 + LD1) / 2 = 0.03 x 300 = 9.
        Application b(p, 0);
        ASSERT_EQ(b.appliquer(0, 1), 0);
        EXPECT_EQ(b.r.NomsCas[1], "T16");
        EXPECT_NEAR(b.q(300), -9, 1e-12);
    }
    {
        // Type 3, edge beam: w0 = 50 - 10 = 40, Wc = 25 (25 x 40 - 60) / 10000
        // = 2.35; the slab from the inner mid-span to the units' bearing edge,
        // (150 - 25 + 10) x 0.03 = 4.05: s = 6.40.
        ProjectData rive = p;
        rive.PoutreDeRive = -1;
        Application a(rive);
        ASSERT_EQ(a.appliquer(1, 0), 0);
        EXPECT_NEAR(a.q(300), -6.40, 1e-12);
    }
    {
        // Type 5, edge beam: b = 30, r = 2, tr = 1.5, Lr = 50, hT = 15,
        // tf = 1.2, tw = 0.8. w0 = b - La = 20;
        // A = 0.4292037 x 4 + 1.5 x 50 + (15 - 1.2) x 0.8 = 87.7568148;
        // Wc = 25 (25 x 20 - 87.7568148) / 10000 = 1.0306080;
        // s = (300/2 - 30/2 + 10) x 0.03 + Wc = 4.35 + 1.0306080 = 5.3806080.
        p.TypePoutre = 5;
        p.PoutreDeRive = -1;
        p.Profil.Largeur = 30;
        p.Profil.RayonRaccord = 2;
        p.Renfort.EpaisseurRenfort = 1.5;
        p.Profil.HauteurTe = 15;
        p.Profil.EpaisseurSemelle = 1.2;
        p.Profil.EpaisseurAme = 0.8;
        Application a(p);
        ASSERT_EQ(a.appliquer(1, 0), 0);
        EXPECT_NEAR(a.q(300), -5.3806080, 1e-7);
    }
}

TEST(LoadApplication, CastingPointLoadsMustFindTheirLength) {
    ProjectData p = poutre(2);
    p.ChargesConcentreesConstruction(1, 1, 1) = 650;  // past the span
    p.ChargesConcentreesConstruction(1, 1, 2) = 100;
    Application a(p, 0);
    EXPECT_EQ(a.appliquer(0, 1), -1);
    ASSERT_EQ(a.plateforme.messages.size(), 1u);
    EXPECT_EQ(a.plateforme.messages[0].text,
              "Erreur : application impossible d'une charge concentrée");
    // The construction value of the same load is left out without a message.
    p.ChargesConcentreesConstruction(1, 1, 2) = 0;
    p.ChargesConcentreesConstruction(1, 1, 3) = 100;
    Application b(p, 0);
    EXPECT_EQ(b.appliquer(0, 2), 0);
    EXPECT_TRUE(b.plateforme.messages.empty());
}

TEST(LoadApplication, LineLoadEndsGoToTheirNearestNodes) {
    // 40 m span, left cantilever 50 cm: target element 4000 / 60 = 66.7 cm,
    // tolerance 13.3 cm, and the cantilever is cut into 4 elements of 12.5 cm.
    // 1 daN/cm over the whole cantilever: resultant q a = 50 daN, root moment
    // -q a^2 / 2 = -1250 daN.cm; support reactions q a + q a^2 / 2L = 50.3125
    // and -q a^2 / 2L = -0.3125 (uplift).
    ProjectData p = poutre(1, 50, 4000);
    auto& q = p.Chargements[2];
    q.XoLineiques(0, 1) = 0;
    q.XeLineiques(0, 1) = 50;
    q.QoLineiques(0, 1) = 1;
    q.QeLineiques(0, 1) = 1;
    essai::Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    const int appui = c.noeudA(50), dernier = c.modele.NombreNoeuds;
    ASSERT_EQ(appui, 5);
    double resultante = 0;
    for (int n = 1; n <= dernier; ++n)
        resultante += r.ReactionsCas(2, 1, n);
    EXPECT_NEAR(resultante, 50, 1e-6);
    EXPECT_NEAR(r.MomentsCas(2, 1, essai::Calcul::pointAvant(appui)), -1250, 1e-3);
    EXPECT_NEAR(r.ReactionsCas(2, 1, appui), 50.3125, 1e-5);
    EXPECT_NEAR(r.ReactionsCas(2, 1, dernier), -0.3125, 1e-5);
}

TEST(LoadApplication, LineLoadEndBetweenTwoCloseNodes) {
    // Span 600 cm, target element 10 cm, tolerance 2 cm. Point loads of the
    // second variable case put nodes at 203 and 403; the line load of the
    // first, 2 daN/cm from 201.2 to 401.8 cm, gets no node of its own (each
    // end is within 2 cm of 200 or 400 when its nodes are placed). Each end
    // goes to the nearer node, 200 and 403: loaded from a = 200 to b = 403,
    // resultant 2 x 203 = 406 daN, right reaction q (b^2 - a^2) / 2L
    // = 2 x (162409 - 40000) / 1200 = 204.015, left 406 - 204.015 = 201.985.
    ProjectData p = poutre();
    auto& q1 = p.Chargements[2];
    q1.XoLineiques(1, 1) = 201.2;
    q1.XeLineiques(1, 1) = 401.8;
    q1.QoLineiques(1, 1) = 2;
    q1.QeLineiques(1, 1) = 2;
    auto& q2 = p.Chargements[3];
    q2.CasActif = -1;
    q2.XConcentrees(1, 1) = 203;
    q2.FConcentrees(1, 1) = 1;
    q2.XConcentrees(1, 2) = 403;
    q2.FConcentrees(1, 2) = 1;
    essai::Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    ASSERT_GT(c.noeudA(203), 0);
    ASSERT_GT(c.noeudA(403), 0);
    ASSERT_EQ(c.noeudA(201.2), 0);
    ASSERT_EQ(c.noeudA(401.8), 0);
    const auto& r = c.resultats;
    const int dernier = c.modele.NombreNoeuds;
    EXPECT_NEAR(r.ReactionsCas(2, 1, 1) + r.ReactionsCas(2, 1, dernier), 406, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, dernier), 204.015, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(2, 1, 1), 201.985, 1e-6);
}

}  // namespace
}  // namespace zel
