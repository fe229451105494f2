// The protected thermal models: the layer's thickness and block, the grid of
// a protected model, the six writers' rows, nodes and groups, and the
// protections refused before any model is written. The worked grids of the
// GWX models are those of their descriptions; the sections otherwise those of
// the bare models' tests.

#include "core/Files.h"
#include "thermal/GwxModels.h"
#include "thermal/KztYlmModels.h"
#include "thermal/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zel::thermal {
namespace {

using namespace fixture;

std::vector<double> arrondis(const std::vector<float>& v, double pas) {
    std::vector<double> r;
    for (float x : v) r.push_back(std::round(x / pas) * pas);
    return r;
}

void egaux(const std::vector<double>& a, const std::vector<double>& b, const char* quoi) {
    ASSERT_EQ(a.size(), b.size()) << quoi;
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << quoi << " [" << i << "]";
}

TEST(ProtectionLayer, ThicknessByKindAndTheBlockOfAPaint) {
    struct Cas {
        const char* quoi;
        int type;
        double epaisseur, argument, couche;
    };
    const Cas cas[] = {
        {"spray 20 mm", 0, 20, 0.2, 0.02},
        {"board 25 mm", 2, 25, 0.25, 0.025},
        {"paint 500 microns, modelled ten times thicker", 1, 500, 0.005, 0.005},
    };
    for (const Cas& c : cas) {
        const EntreeProtection p = protection(c.type, c.epaisseur);
        EXPECT_NEAR(p.argument, c.argument, 1e-12) << c.quoi;
        EXPECT_NEAR(epaisseurModelee(p), c.couche, 1e-12) << c.quoi;
    }
    // Heat from 20 to 1200 degC: rho (c1 + c2) / 2 dT / 3600 =
    // 300 x 1100 x 1180 / 3600 = 108 166.7 Wh/m3; a paint 30 kg/m3 and ten
    // times the conductivity.
    DonneesModele d;
    preparerProtection(spray(20), d);
    ASSERT_TRUE(d.protection);
    EXPECT_EQ(d.protection->LigneDescripteur, "T");
    ASSERT_EQ(d.protection->TableChaleur.size(), 2u);
    EXPECT_NEAR(d.protection->TableChaleur[1].valeur, 300.0 * 1100 * 1180 / 3600, 1e-6);
    EXPECT_DOUBLE_EQ(d.protection->TableConductivite[1].valeur, 0.2);
    DonneesModele p;
    preparerProtection(protection(1, 500), p);
    ASSERT_TRUE(p.protection);
    EXPECT_NEAR(p.protection->TableChaleur[1].valeur, 30.0 * 1100 * 1180 / 3600, 1e-6);
    EXPECT_DOUBLE_EQ(p.protection->TableConductivite[0].valeur, 1.0);
    EXPECT_DOUBLE_EQ(p.protection->TableConductivite[1].valeur, 2.0);
}

TEST(ProtectionLayer, StaleOrShortCurvesAreRefusedBeforeAnyModel) {
    EntreeProtection commercial = spray(20);
    commercial.OrigineMateriau = 1;  // the curves are whatever material came before
    EntreeProtection court = spray(20);
    court.NombrePointsRho = 1;
    court.CourbeRho = courbe({{20, 300}});
    EntreeProtection descendante = spray(20);
    descendante.CourbeCp = courbe({{200, 1000}, {20, 1200}});
    for (const EntreeProtection& p : {commercial, court, descendante}) {
        const Construit m = construire(donneesKZTABt1conf2(kzt(6), p));
        EXPECT_FALSE(m.statut.ok);
        EXPECT_EQ(m.statut.cleMessage, "PROTECTIONSANSCOURBES") << m.statut.erreur;
        EXPECT_EQ(m.statut.erreur.rfind("[EcrireFichierEFTpKZTABt1conf2]:", 0), 0u) << m.statut.erreur;
        EXPECT_TRUE(m.texte.empty());
    }
}

TEST(ProtectionLayer, GridSpacedInWholeMillimetresAndRefinedInsideTheLayer) {
    // H = 0.3215: 1000 H / 11 = 29.23 rounds to 29 mm.
    GrilleProtegee g = grilleProtegee(0.8f, 0.3215f, 0.3, 0.2f, 0.6f, true);
    ASSERT_EQ(g.y.size(), 10u);
    EXPECT_FLOAT_EQ(g.y[0], 0.029f);
    EXPECT_FLOAT_EQ(g.y[9], 0.29f);
    // W / 13 = 0.0615: a layer of three spacings or more gets no line inside.
    const double trois = 3 * static_cast<double>(0.8f / 13);
    EXPECT_EQ(grilleProtegee(0.8f, 0.3215f, trois, 0.2f, 0.6f, true).x.size(), 12u);
    g = grilleProtegee(0.8f, 0.3215f, 0.99 * trois, 0.2f, 0.6f, true);
    EXPECT_EQ(g.x.size(), 16u);
    EXPECT_EQ(g.y.size(), 12u);
    EXPECT_TRUE(std::is_sorted(g.x.begin(), g.x.end()));
    EXPECT_EQ(grilleProtegee(0.8f, 0.3215f, 0.02, 0.2f, 0.6f, false).x.size(), 12u) << "refinement off";
    // 22.5 mm rounds to 22, 23.5 to 24 (half to even).
    EXPECT_FLOAT_EQ(grilleProtegee(0.8f, 0.2475f, 1, 0, 0, true).y[0], 0.022f);
    EXPECT_FLOAT_EQ(grilleProtegee(0.8f, 0.2585f, 1, 0, 0, true).y[0], 0.024f);
}

TEST(GwxProtected, SolidSlabWorkedGrid) {
    // bp 42, tp 2, b 26, h 26, tw 1, tf 1.75, hs 24, Ls 7, 16 mm spray:
    // W 0.84, H 0.276. The profile stands above the slab: the writer refuses
    // the model; its grid is checked here only.
    EntreeGWX e = gwx();
    e.b = 26, e.h = 26, e.tw = 1, e.tf = 1.75f;
    const DonneesModele d = donneesGWXt1conf2(e, 0, spray(16));
    EXPECT_FALSE(d.refus.empty());
    egaux(arrondis(d.lignesX, 1e-4),
          {0.0646, 0.1292, 0.1938, 0.1993, 0.2047, 0.2585, 0.3231, 0.3877, 0.4523, 0.5169, 0.5815, 0.6353, 0.6407,
           0.6462, 0.7108, 0.7754},
          "x lines");
    egaux(arrondis(d.lignesY, 1e-4), {0.0053, 0.0107, 0.025, 0.05, 0.075, 0.1, 0.125, 0.15, 0.175, 0.2, 0.225, 0.25},
          "y lines");
    std::vector<float> x = d.lignesX, y = d.lignesY;
    accrocherLignes(x, d.clesX);
    accrocherLignes(y, d.clesY);
    EXPECT_FLOAT_EQ(x[2], 0.194f) << "onto the left layer's outer face";
    EXPECT_FLOAT_EQ(x[13], 0.646f) << "onto the right layer's outer face";
    EXPECT_EQ(arrondis(y, 1e-4), arrondis(d.lignesY, 1e-4)) << "no y line within 1 mm of a key";
    regrouperSemelle(y, d.semelleInferieure->first, d.semelleInferieure->second);
    EXPECT_FLOAT_EQ(y[3], 0.04475f) << "the line in the flange (0.036 to 0.0535) at its mid-thickness";
}

TEST(GwxProtected, DeckWorkedGridWithoutKeys) {
    // bp 42, tp 2, tf 1.6, hs 24, 20 mm spray: W 0.84, H 0.28, spacing 25 mm.
    EntreeGWX e = gwx();
    e.tf = 1.6f;
    const Construit m = construire(donneesGWXt3conf2(e, 0, spray(20)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    EXPECT_EQ(regionsEnTete(m.texte), 18);
    const std::vector<std::string> b = blocs(m.texte);
    EXPECT_EQ(b.size(), 14u);
    EXPECT_EQ(std::count(b.begin(), b.end(), "PROTECTION"), 5);
    EXPECT_EQ(lignes(m.texte)[1], "       16           12            0");
    const DonneesModele d = donneesGWXt3conf2(e, 0, spray(20));
    EXPECT_TRUE(d.clesX.empty() && d.clesY.empty());
    egaux(arrondis(d.lignesX, 1e-4),
          {0.0646, 0.1292, 0.1938, 0.1967, 0.2033, 0.2585, 0.3231, 0.3877, 0.4523, 0.5169, 0.5815, 0.6367, 0.6433,
           0.6462, 0.7108, 0.7754},
          "x lines");
    // The file's y lines: 0.05 inside the flange (0.04 to 0.056) moves to 0.048.
    const std::vector<std::string> l = lignes(m.texte);
    const size_t y0 = 2 + lignesRegions(m.texte).size() + 4;
    EXPECT_EQ(l[y0], "     6.666667E-03     1.333333E-02     2.500000E-02     4.800000E-02");
    EXPECT_EQ(l[y0 + 1], "     7.500000E-02     1.000000E-01     1.250000E-01     1.500000E-01");
    // Group 1 up the layer's face (x = 0.19), along the cap's top (y = 0.06)
    // to the bearing's end 0.28, up to the deck's top 0.10, out to the side.
    const std::vector<int>& g1 = m.r.groupes[0];
    auPoint(m.r, g1.front(), 0.19, 0, "group 1 starts at the layer's lower corner");
    auPoint(m.r, g1.back(), 0, 0.1, "group 1 ends under the slab at the side");
    for (auto [x, y] : {std::pair{0.19, 0.06}, {0.28, 0.06}, {0.28, 0.1}})
        EXPECT_EQ(std::count(g1.begin(), g1.end(), noeudEn(m.r, x, y)), 1) << x << ", " << y;
    auPoint(m.r, m.r.groupes[2].front(), 0.19, 0, "group 3 from the left layer's face");
    auPoint(m.r, m.r.groupes[2].back(), 0.65, 0, "to the right layer's face");
    groupesSansDoublon(m.r, "GWX deck, protected");
}

TEST(GwxProtected, SolidSlabAndPrecastFloorRowsNodesAndGroups) {
    const Construit m = construire(donneesGWXt1conf2(gwx(), 0, spray(20)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    EXPECT_EQ(regionsEnTete(m.texte), 14);
    EXPECT_EQ(blocs(m.texte).size(), 12u);
    const std::vector<std::string> r = lignesRegions(m.texte);
    EXPECT_EQ(r[0], " F   2.100000E-01     2.000000E-02     6.300000E-01     4.000000E-02") << "the plate raised 2 cm";
    EXPECT_EQ(r[8], " F   1.900000E-01     0.000000E+00     2.100000E-01     4.000000E-02") << "left layer";
    EXPECT_EQ(r[11], " T   0.000000E+00     0.000000E+00     1.900000E-01     4.000000E-02") << "left air";
    auPoint(m.r, m.r.NoeudsSoudure[1], 0.52, 0.04, "weld root, raised");
    auPoint(m.r, m.r.NoeudsSection[1], 0.21, 0.04, "the plate's top corner, raised");
    auPoint(m.r, m.r.groupes[0].front(), 0, 0.04, "group 1 from the side under the slab");
    auPoint(m.r, m.r.groupes[0].back(), 0.19, 0, "down the layer's face");
    groupesSansDoublon(m.r, "GWX solid slab, protected");

    const Construit p = construire(donneesGWXt4conf2(gwx(), 0, spray(20)), Base);
    ASSERT_TRUE(p.statut.ok) << p.statut.erreur;
    EXPECT_EQ(regionsEnTete(p.texte), 16);
    EXPECT_EQ(blocs(p.texte).size(), 14u);
    const std::vector<std::string> q = lignesRegions(p.texte);
    EXPECT_EQ(q[4], " F   0.000000E+00     1.700000E-01     1.000000E-02     2.800000E-01") << "strips 1 cm wide on the blocks";
    // Group 2 from the domain's right edge under the block to the layer, then down its face.
    auPoint(p.r, p.r.groupes[1].front(), 0.84, 0.04, "group 2 from the right edge");
    auPoint(p.r, p.r.groupes[1].back(), 0.65, 0, "down the right layer's face");
    groupesSansDoublon(p.r, "GWX precast floor, protected");
}

using Ecrivain = std::function<DonneesModele(const EntreeKZTYLM&, const EntreeProtection&)>;

TEST(KztYlmProtected, CountsByBeamTypeAndBars) {
    const Ecrivain t1 = donneesKZTABt1conf2, t3 = donneesKZTABt3conf2, t4 = donneesKZTABt4conf2;
    struct Cas {
        const char* quoi;
        Ecrivain ecrivain;
        EntreeKZTYLM e;
        int regions, blocs;
    };
    const Cas cas[] = {
        {"solid slab, type 5", t1, kzt(5), 11, 9},
        {"solid slab, type 6 with bars", t1, avecBarres(kzt(6)), 13, 11},
        {"solid slab, type 4", t1, kzt(4), 13, 11},
        {"solid slab, type 4 with bars", t1, avecBarres(kzt(4)), 15, 13},
        {"precast floor, type 6", t4, kzt(6), 13, 11},
        {"precast floor, type 4 with bars", t4, avecBarres(kzt(4)), 17, 15},
        {"deck, type 5", t3, kzt(5), 15, 11},
        {"deck, type 6 with bars", t3, avecBarres(kzt(6)), 17, 13},
        {"deck, type 4", t3, kzt(4), 17, 13},
        {"deck, type 4 with bars", t3, avecBarres(kzt(4)), 19, 15},
    };
    for (const Cas& c : cas) {
        const Construit m = construire(c.ecrivain(c.e, spray(20)), Base);
        ASSERT_TRUE(m.statut.ok) << c.quoi << ": " << m.statut.erreur;
        EXPECT_EQ(regionsEnTete(m.texte), c.regions) << c.quoi;
        EXPECT_EQ(static_cast<int>(lignesRegions(m.texte).size()), c.regions - 1) << c.quoi;
        EXPECT_EQ(static_cast<int>(blocs(m.texte).size()), c.blocs) << c.quoi;
        EXPECT_EQ(m.r.NombreLignesX, 16) << c.quoi;
        groupesSansDoublon(m.r, c.quoi);
        const std::vector<std::string> b = blocs(m.texte);
        if (c.e.armatures) {
            EXPECT_EQ(b.back(), "STEEL_REF") << "the bars after the layer: " << c.quoi;
        }
    }
}

TEST(KztYlmProtected, NodesAndGroupsOnTheRaisedSectionAndTheLayersFaces) {
    // Type 4, 20 mm: the plate from 0.02 to 0.04, the layer's faces at 0.18 and 0.62.
    Construit m = construire(donneesKZTABt1conf2(kzt(4), spray(20)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    auPoint(m.r, m.r.NoeudsSoudure[1], 0.40375, 0.04, "weld root");
    auPoint(m.r, m.r.NoeudsSoudure[3], 0.40375, 0.05, "weld toe on the web");
    auPoint(m.r, m.r.NoeudsSection[1], 0.2, 0.04, "the plate's top face at its end");
    auPoint(m.r, m.r.NoeudsSection[6], 0.27, 0.165, "top corner of the flange's tip");
    auPoint(m.r, m.r.groupes[0].front(), 0.18, 0, "group 1 up the layer's face");
    auPoint(m.r, m.r.groupes[0].back(), 0, 0.04, "then out along the soffit");
    auPoint(m.r, m.r.groupes[1].back(), 0.8, 0.04, "group 2 out to the right side");
    auPoint(m.r, m.r.groupes[2].front(), 0.18, 0, "group 3 from the left face");
    auPoint(m.r, m.r.groupes[2].back(), 0.62, 0, "to the right face");
    EXPECT_EQ(std::count(m.r.groupes[0].begin(), m.r.groupes[0].end(), noeudEn(m.r, 0.18, 0.04)), 1);

    // On a deck the caps reach yc = 0.06; the voids' ceiling is yp = 0.04 + 0.06.
    m = construire(donneesKZTABt3conf2(kzt(4), spray(20)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    auPoint(m.r, m.r.NoeudsSection[1], 0.2, 0.04, "under the left cap");
    const std::vector<int>& g1 = m.r.groupes[0];
    for (auto [x, y] : {std::pair{0.18, 0.06}, {0.28, 0.06}, {0.28, 0.1}})
        EXPECT_EQ(std::count(g1.begin(), g1.end(), noeudEn(m.r, x, y)), 1) << x << ", " << y;
    auPoint(m.r, g1.back(), 0, 0.1, "group 1 ends at the side under the slab");
    auPoint(m.r, m.r.groupes[1].back(), 0.8, 0.1, "group 2 too");

    // Caps of no width (Ls 0) are written as they are; the mesher adds no cell.
    EntreeKZTYLM sansAppui = kzt(6);
    sansAppui.Ls = 0;
    EXPECT_TRUE(construire(donneesKZTABt3conf2(sansAppui, spray(20))).statut.ok);
}

TEST(KztYlmProtected, ThinLayersPutTheirLinesOnTheFacesAndTheMesherMergesThem) {
    // Type 6, xL = 0.15. 2 mm: the lines at a third and two thirds land on the
    // layer's two faces; 1.5 mm: both on xL (and on tp under the plate).
    struct Cas {
        double mm;
        float xpL;
        int surLaFace, surXL;  // lines snapped onto the layer's outer face and onto xL
        std::vector<double> y;  // the two lines of the bottom layer after snapping
    };
    for (const Cas& c : {Cas{2, 0.148f, 1, 1, {0, 0.002}}, Cas{1.5, 0.1485f, 0, 2, {0.0015, 0.0015}}}) {
        const DonneesModele d = donneesKZTABt1conf2(kzt(6), spray(c.mm));
        std::vector<float> x = d.lignesX, y = d.lignesY;
        accrocherLignes(x, d.clesX);
        accrocherLignes(y, d.clesY);
        EXPECT_EQ(std::count(x.begin(), x.end(), c.xpL), c.surLaFace) << c.mm;
        EXPECT_EQ(std::count(x.begin(), x.end(), 0.15f), c.surXL) << c.mm;
        EXPECT_NEAR(y[0], c.y[0], 1e-7) << c.mm;
        EXPECT_NEAR(y[1], c.y[1], 1e-7) << c.mm;
        const Construit m = construire(d);
        ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
        for (const std::vector<double>* l : {&m.r.maillage.linesX, &m.r.maillage.linesY})
            for (size_t i = 1; i < l->size(); ++i) EXPECT_GE((*l)[i] - (*l)[i - 1], 0.0002) << c.mm;
    }
}

TEST(ProtectedModels, ExposureSettingPlaysNoPartAndBadGeometryIsRefused) {
    ParametresFeu trois = feu(0, 20), quatre = feu(0, 20);
    quatre.ConfigProtection = 1;
    const auto cp = courbe({{20, 1000}, {1200, 1200}}), l = courbe({{20, 0.1}, {1200, 0.2}}),
               rho = courbe({{20, 300}, {1200, 300}});
    const Construit a = construire(donneesKZTABt1conf2(kzt(5), entreeProtection(trois, cp, l, rho)));
    const Construit b = construire(donneesKZTABt1conf2(kzt(5), entreeProtection(quatre, cp, l, rho)));
    ASSERT_TRUE(a.statut.ok) << a.statut.erreur;
    EXPECT_EQ(a.texte, b.texte);

    EntreeGWX bas = gwx();
    bas.hd = 1.5f;  // under the 2 cm layer
    struct Cas {
        DonneesModele d;
        const char* dimension;
    };
    const Cas cas[] = {
        {donneesKZTABt1conf2(kzt(6), spray(150)), "fills the room"},  // 15 cm against xL 15 cm
        {donneesGWXt1conf2(gwx(), 0, spray(210)), "fills the room"},
        {donneesGWXt3conf2(bas, 0, spray(20)), "hd = 1.5 cm"},
        {donneesKZTABt3conf2([] { EntreeKZTYLM e = kzt(5); e.hp = 2; return e; }(), spray(20)), "hp = 2 cm"},
    };
    for (const Cas& c : cas) {
        const Construit m = construire(c.d);
        EXPECT_FALSE(m.statut.ok);
        EXPECT_NE(m.statut.erreur.find(c.dimension), std::string::npos) << m.statut.erreur;
    }
}

}  // namespace
}  // namespace zel::thermal
