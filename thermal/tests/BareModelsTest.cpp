// The bare-steel thermal models of the KZT and YLM beams under the three
// slabs, and the GWX beam on a steel deck and under precast floor units, on
// the sections of the fixture worked by hand.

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

// The y values' lines of a model whose x values take three lines.
std::string lignesY(const std::string& texte) {
    const std::vector<std::string> l = lignes(texte);
    const size_t debut = 2 + lignesRegions(texte).size() + 3;
    return l.at(debut) + l.at(debut + 1) + l.at(debut + 2);
}

TEST(KztYlmModels, SteelPartsTakenByBeamType) {
    struct Cas {
        int type;
        SectionKZTYLM attendu;
    };
    const Cas cas[] = {
        {4, {40, 2, 26, 1.25f, 0.75f, 13.25f}},  // plate at the bottom, the T's flange on top
        {5, {26, 1.25f, 20, 1.5f, 0.75f, 12.5f}},  // the rolled flange at the bottom, the plate on the web
        {6, {30, 1.5f, 18, 1.5f, 1, 18.5f}},     // no plate: h - tf
    };
    for (const Cas& c : cas) {
        const SectionKZTYLM s = sectionKZTYLM(kzt(c.type));
        EXPECT_FLOAT_EQ(s.Bb, c.attendu.Bb) << c.type;
        EXPECT_FLOAT_EQ(s.tb, c.attendu.tb) << c.type;
        EXPECT_FLOAT_EQ(s.Bt, c.attendu.Bt) << c.type;
        EXPECT_FLOAT_EQ(s.tt, c.attendu.tt) << c.type;
        EXPECT_FLOAT_EQ(s.tw, c.attendu.tw) << c.type;
        EXPECT_FLOAT_EQ(s.hautAme, c.attendu.hautAme) << c.type;
    }
    // Type 4: W = 0.8, weld squares tb/2 = 1 cm beside the web faces 39.625 and 40.375.
    const CotesKZTYLM c = cotesKZTYLM(kzt(4), 0);
    EXPECT_FLOAT_EQ(c.W, 0.8f);
    EXPECT_FLOAT_EQ(c.H, 0.26f);
    EXPECT_FLOAT_EQ(c.xaL, 0.28f);
    EXPECT_FLOAT_EQ(c.xsL, 0.38625f);
    EXPECT_FLOAT_EQ(c.xsR, 0.41375f);
    EXPECT_FLOAT_EQ(c.ys, 0.03f);
    EXPECT_FLOAT_EQ(c.yt, 0.145f);
}

using Ecrivain = std::function<DonneesModele(const EntreeKZTYLM&)>;

TEST(KztYlmModels, RegionAndBlockCountsByBeamTypeAndBars) {
    struct Cas {
        const char* quoi;
        Ecrivain ecrivain;
        EntreeKZTYLM e;
        int regions, blocs;  // the header's count (the domain included), the material blocks
    };
    const Ecrivain t1 = donneesKZTABt1conf1, t3 = donneesKZTABt3conf1, t4 = donneesKZTABt4conf1;
    const Cas cas[] = {
        {"solid slab, type 5", t1, kzt(5), 8, 6},
        {"solid slab, type 6", t1, kzt(6), 8, 6},
        {"solid slab, type 6 with bars", t1, avecBarres(kzt(6)), 10, 8},
        {"solid slab, type 4", t1, kzt(4), 10, 8},
        {"solid slab, type 4 with bars", t1, avecBarres(kzt(4)), 12, 10},
        {"deck, type 5", t3, kzt(5), 10, 6},
        {"deck, type 4 with bars", t3, avecBarres(kzt(4)), 14, 10},
        {"precast floor, type 5", t4, kzt(5), 10, 8},
        {"precast floor, type 6", t4, kzt(6), 10, 8},
        {"precast floor, type 4 with bars", t4, avecBarres(kzt(4)), 14, 12},
    };
    for (const Cas& c : cas) {
        const Construit m = construire(c.ecrivain(c.e), Base);
        ASSERT_TRUE(m.statut.ok) << c.quoi << ": " << m.statut.erreur;
        EXPECT_EQ(regionsEnTete(m.texte), c.regions) << c.quoi;
        EXPECT_EQ(static_cast<int>(lignesRegions(m.texte).size()), c.regions - 1) << c.quoi;
        EXPECT_EQ(static_cast<int>(blocs(m.texte).size()), c.blocs) << c.quoi;
        groupesSansDoublon(m.r, c.quoi);
    }
}

TEST(KztYlmModels, SolidSlabGridOfTenByEightAndItsOwnKey) {
    const Construit m = construire(donneesKZTABt1conf1(kzt(6)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    const std::vector<std::string> l = lignes(m.texte);
    EXPECT_EQ(l[1], "       10            8            0");
    // 7 region lines, then x values 4, 4 and 2 a line, then y values 4 and 4.
    auto valeurs = [](const std::string& x) { return (x.size() + 1) / 17; };
    EXPECT_EQ(valeurs(l[9]), 4u);
    EXPECT_EQ(valeurs(l[10]), 4u);
    EXPECT_EQ(valeurs(l[11]), 2u);
    EXPECT_EQ(valeurs(l[12]), 4u);
    EXPECT_EQ(valeurs(l[13]), 4u);
    EXPECT_EQ(l[14], "CONCRETE_N");
    // Keys 0, y1, yw, yt, then y1 + 0.13 (0.145): H = 0.255, the line 5 H / 9
    // = 0.14167 is 3.3 mm away and stays; a slab of 24.65 cm puts it at
    // 0.14528, 0.28 mm away: it takes the key.
    EntreeKZTYLM e = kzt(6);
    EXPECT_EQ(donneesKZTABt1conf1(e).clesY, (std::vector<float>{0, 0.015f, 0.185f, 0.2f, 0.145f}));
    EXPECT_EQ(std::count(m.r.maillage.linesY.begin(), m.r.maillage.linesY.end(), 0.145), 0);
    e.e = 24.65f;
    const Construit s = construire(donneesKZTABt1conf1(e));
    ASSERT_TRUE(s.statut.ok) << s.statut.erreur;
    EXPECT_EQ(std::count(s.r.maillage.linesY.begin(), s.r.maillage.linesY.end(), 0.145), 1);
}

TEST(KztYlmModels, MonitoringNodesWhereTheSectionNamesThem) {
    // Type 4, solid slab: the weld square at the right web face, 1 cm a side.
    Construit m = construire(donneesKZTABt1conf1(kzt(4)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    auPoint(m.r, m.r.NoeudsSoudure[1], 0.40375, 0.02, "weld root");
    auPoint(m.r, m.r.NoeudsSoudure[2], 0.41375, 0.02, "weld toe on the plate");
    auPoint(m.r, m.r.NoeudsSoudure[3], 0.40375, 0.03, "weld toe on the web");
    auPoint(m.r, m.r.NoeudsSection[1], 0.2, 0.02, "the plate's top face at its left end");
    auPoint(m.r, m.r.NoeudsSection[2], 0.38625, 0.02, "beside the left weld");
    EXPECT_NEAR(noeud(m.r, m.r.NoeudsSection[3]).x, 0.39625, 1e-6);
    EXPECT_GT(noeud(m.r, m.r.NoeudsSection[3]).y, 0.03);
    EXPECT_LT(noeud(m.r, m.r.NoeudsSection[3]).y, 0.1325);
    auPoint(m.r, m.r.NoeudsSection[4], 0.39625, 0.1325, "top of the web");
    auPoint(m.r, m.r.NoeudsSection[5], 0.27, 0.1325, "underside of the flange at its left tip");
    auPoint(m.r, m.r.NoeudsSection[6], 0.27, 0.145, "top of the flange at its left tip");

    // On a deck the first section node is the end of the left bearing.
    m = construire(donneesKZTABt3conf1(kzt(4)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    auPoint(m.r, m.r.NoeudsSection[1], 0.28, 0.02, "end of the left bearing");

    // Type 6: the foot of the web; node 2 is the right neighbour of node 1, on its row.
    m = construire(donneesKZTABt1conf1(kzt(6)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    auPoint(m.r, m.r.NoeudsSoudure[1], 0.305, 0.015, "foot of the web");
    EXPECT_EQ(m.r.NoeudsSoudure[2], m.r.NoeudsSoudure[1] + 1);
    EXPECT_NEAR(noeud(m.r, m.r.NoeudsSoudure[2]).y, 0.015, 1e-6);
    EXPECT_EQ(m.r.NoeudsSoudure[3], m.r.NoeudsSoudure[2]);
    auPoint(m.r, m.r.NoeudsSection[5], 0.21, 0.185, "underside of the top flange at its left tip");

    // Fire bars of type 5: the right rectangle 2 x 1.6 / sqrt 2 wide, its
    // near edge 6 - 1.1314 = 4.8686 cm beyond the web face 26.375.
    m = construire(donneesKZTABt1conf1(avecBarres(kzt(5))));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    const double s = 1.6 / std::sqrt(2.0), gauche = (26.375 + 6 - s) / 100, bas = (1.25 + 4 - s / 2) / 100;
    auPoint(m.r, m.r.NoeudsArmatures[1], gauche, bas, "lower left bar corner");
    auPoint(m.r, m.r.NoeudsArmatures[4], gauche + 2 * s / 100, bas + s / 100, "upper right bar corner");
}

TEST(KztYlmModels, TypeBWeldNodesLieOnTheWeldOfThePlateToTheWeb) {
    // The plate of a KZT type B sits on the web's top (y = 0.125): its weld
    // joins the web face x = 0.26375 to the plate's underside.
    test::ScratchFolder dossier;
    ResultatsModele r;
    ASSERT_TRUE(EcrireFichierEFTpKZTABt1conf1(kzt(5), Base, dossier.folder(), r).ok);
    const std::vector<uint8_t> b = readAllBytes(dossier.file(NomFichierModele));
    ASSERT_FALSE(b.empty());
    const int racine = r.NoeudsSoudure[1], plaque = r.NoeudsSoudure[2], ame = r.NoeudsSoudure[3];
    auPoint(r, racine, 0.26375, 0.125, "weld root at the web's top");
    EXPECT_EQ(plaque, racine + 1) << "the next node along the plate's underside";
    EXPECT_NEAR(noeud(r, plaque).y, 0.125, 1e-6);
    EXPECT_EQ(ame, racine - r.NoeudsParRangee) << "the next node down the web face";
    EXPECT_NEAR(noeud(r, ame).x, 0.26375, 1e-6);
    EXPECT_NE(plaque, ame);
}

TEST(KztYlmModels, DeckGroupsFollowTheFireSideOnceAndTheDeckKeyComesAfterTheSteel) {
    const Construit m = construire(donneesKZTABt3conf1(kzt(4)));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    // yp = 0.02 + 0.06 = 0.08. Group 1: up the plate's end, along its top to
    // the bearing, up the void's face, back along the ceiling to the side.
    const std::vector<int>& g1 = m.r.groupes[0];
    auPoint(m.r, g1.front(), 0.2, 0, "group 1 starts at the plate's lower left corner");
    auPoint(m.r, g1.back(), 0, 0.08, "group 1 ends at the domain's side under the slab");
    for (auto [x, y] : {std::pair{0.2, 0.02}, {0.28, 0.02}, {0.28, 0.08}})
        EXPECT_EQ(std::count(g1.begin(), g1.end(), noeudEn(m.r, x, y)), 1) << x << ", " << y;
    const std::vector<int>& g2 = m.r.groupes[1];
    auPoint(m.r, g2.front(), 0.6, 0, "group 2 starts at the plate's lower right corner");
    auPoint(m.r, g2.back(), 0.8, 0.08, "group 2 ends at the domain's side");
    groupesSansDoublon(m.r, "deck, type 4");
    // The plate's lower left corner in groups 1 and 3.
    EXPECT_EQ(std::count(m.r.groupes[2].begin(), m.r.groupes[2].end(), g1.front()), 1);

    // Type 6, H = 0.255, base y lines at k H / 11. yp = 0.015 + 0.0315 =
    // 0.0465 lies 0.14 mm from the line 0.04636: the line takes it. With
    // yp = 0.1855, 0.05 mm from the line 0.18545, yw = 0.185 (0.45 mm) comes
    // first in the keys and takes the line.
    struct Cas {
        float hp;
        const char* pris;
        const char* laisse;
    };
    for (const Cas& c : {Cas{3.15f, "4.650000E-02", "4.636364E-02"}, Cas{17.05f, "1.850000E-01", "1.855000E-01"}}) {
        EntreeKZTYLM e = kzt(6);
        e.hp = c.hp;
        const Construit d = construire(donneesKZTABt3conf1(e));
        ASSERT_TRUE(d.statut.ok) << d.statut.erreur;
        const std::string y = lignesY(d.texte);
        EXPECT_NE(y.find(c.pris), std::string::npos) << c.hp << ": " << y;
        EXPECT_EQ(y.find(c.laisse), std::string::npos) << c.hp << ": " << y;
    }
}

TEST(KztYlmModels, DeckOfNoHeightGivesFlatVoidsAndGroupsWithoutRepeats) {
    EntreeKZTYLM e = kzt(5);
    e.hp = 0;
    const Construit m = construire(donneesKZTABt3conf1(e));
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    const std::vector<std::string> r = lignesRegions(m.texte);
    // Deck voids from y1 = 0.0125 to yp = 0.0125.
    EXPECT_EQ(r[r.size() - 2], " T   0.000000E+00     1.250000E-02     1.800000E-01     1.250000E-02");
    groupesSansDoublon(m.r, "deck of height 0");
    auPoint(m.r, m.r.groupes[0].back(), 0, 0.0125, "group 1 ends on the soffit at the side");
}

TEST(KztYlmModels, PrecastFloorBlocksAndTheMissingRockWool) {
    const Construit m = construire(donneesKZTABt4conf1(kzt(6)), Base);
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    const std::vector<std::string> r = lignesRegions(m.texte);
    // Blocks 13 cm high from 1 cm inside each side to the bearing's end 0.23 / 0.37.
    EXPECT_EQ(r[5], " F   1.000000E-02     1.500000E-02     2.300000E-01     1.450000E-01");
    EXPECT_EQ(r[6], " F   3.700000E-01     1.500000E-02     5.900000E-01     1.450000E-01");
    EXPECT_EQ(blocs(m.texte)[6], "LAINEROCHE");
    // The undersides of the strip and block belong to group 1, from the plate's side outwards.
    auPoint(m.r, m.r.groupes[0].back(), 0, 0.015, "group 1 ends at the domain's side");
    EXPECT_EQ(std::count(m.r.groupes[0].begin(), m.r.groupes[0].end(), noeudEn(m.r, 0.01, 0.015)), 1);

    // A database without rock wool: refused with the keyed message.
    const BaseSansLaineRoche sansLaine;
    const Construit sans = construire(donneesKZTABt4conf1(kzt(6)), sansLaine.chemin);
    EXPECT_FALSE(sans.statut.ok);
    EXPECT_EQ(sans.statut.cleMessage, "MATERIAUTHERMIQUEABSENT");
    EXPECT_NE(sans.statut.detail.find("LAINEROCHE"), std::string::npos);
    EXPECT_TRUE(sans.texte.empty());
}

TEST(GwxModels, DeckWorkedByHand) {
    // bp 42, tp 2, hs 24, hd 6, Ls 7: W 0.84, H 0.26; voids 0.02 to 0.08
    // reaching 0.28 and from 0.56; strips 0.08 to 0.26; quarter line 0.035.
    const DonneesModele d = donneesGWXt3conf1(gwx(), 0);
    EXPECT_EQ(d.clesY, (std::vector<float>{0, 0.02f, 0.035f, 0.205f, 0.22f, 0.035f, 0.08f, 0.08f}));
    const Construit m = construire(d);
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    const std::vector<std::string> l = lignes(m.texte);
    EXPECT_EQ(l[0], " F   8.400000E-01     2.600000E-01     8.400000E-01     2.600000E-01           13");
    const std::vector<std::string> r = lignesRegions(m.texte);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[4], " F   0.000000E+00     8.000000E-02     5.250000E-02     2.600000E-01");
    EXPECT_EQ(r[5], " F   7.875000E-01     8.000000E-02     8.400000E-01     2.600000E-01");
    EXPECT_EQ(r[6], " F   3.125000E-01     2.000000E-02     3.200000E-01     2.750000E-02") << "the left weld first";
    EXPECT_EQ(r[10], " T   0.000000E+00     2.000000E-02     2.800000E-01     8.000000E-02");
    EXPECT_EQ(r[11], " T   5.600000E-01     2.000000E-02     8.400000E-01     8.000000E-02");
    EXPECT_EQ(blocs(m.texte).size(), 9u);
    // The bearing's end on the plate once in group 1, the plate's corner in groups 1 and 3.
    const std::vector<int>& g1 = m.r.groupes[0];
    EXPECT_EQ(std::count(g1.begin(), g1.end(), noeudEn(m.r, 0.28, 0.02)), 1);
    auPoint(m.r, g1.front(), 0.21, 0, "group 1 starts at the plate's lower left corner");
    auPoint(m.r, g1.back(), 0, 0.08, "group 1 ends under the slab at the side");
    EXPECT_EQ(std::count(m.r.groupes[2].begin(), m.r.groupes[2].end(), g1.front()), 1);
    groupesSansDoublon(m.r, "GWX deck");
    auPoint(m.r, m.r.NoeudsSoudure[1], 0.52, 0.02, "weld root at the flange tip");
    auPoint(m.r, m.r.NoeudsSection[1], 0.21, 0.02, "the plate's top corner");
}

TEST(GwxModels, DeckQuarterOnABarEdgeTakesTheEdge) {
    // Bars 2 x 1.6 cm centred 0.6 cm above the flange: lower edge
    // 0.6 - 0.8 / sqrt 2 = 0.0343 cm above it, 1.5343 cm above the plate; a
    // deck of 6.1 cm has its quarter 1.525 cm, 0.09 mm away: it takes the edge.
    EntreeGWX e = gwx();
    e.hd = 6.1f;
    e.armatures = true, e.n = 2, e.D = 1.6f, e.X = 5, e.Y = 0.6f;
    const DonneesModele d = donneesGWXt3conf1(e, 0);
    ASSERT_EQ(d.clesY.size(), 10u);
    EXPECT_FLOAT_EQ(d.clesY[5], d.clesY[8]);
    EXPECT_NEAR(d.clesY[5], (2 + 1.5 + 0.6 - 0.8 / std::sqrt(2.0)) / 100, 1e-7);
    e.hd = 7;  // quarter 1.75 cm: 2.2 mm from the edge, stays
    EXPECT_FLOAT_EQ(donneesGWXt3conf1(e, 0).clesY[5], 0.0375f);
}

TEST(GwxModels, PrecastFloorRegionsAndCounts) {
    const Construit m = construire(donneesGWXt4conf1(gwx(), 0), Base);
    ASSERT_TRUE(m.statut.ok) << m.statut.erreur;
    EXPECT_EQ(regionsEnTete(m.texte), 13);
    const std::vector<std::string> r = lignesRegions(m.texte);
    ASSERT_EQ(r.size(), 12u);
    // Strips from tp + 13 = 0.15; blocks 0 to 0.28 and 0.56 to 0.84, 0.02 to 0.15.
    EXPECT_EQ(r[4], " F   0.000000E+00     1.500000E-01     5.250000E-02     2.600000E-01");
    EXPECT_EQ(r[6], " F   0.000000E+00     2.000000E-02     2.800000E-01     1.500000E-01");
    EXPECT_EQ(r[7], " F   5.600000E-01     2.000000E-02     8.400000E-01     1.500000E-01");
    EXPECT_EQ(r[8], " F   5.200000E-01     2.000000E-02     5.275000E-01     2.750000E-02") << "the right weld first";
    EXPECT_EQ(blocs(m.texte).size(), 11u);
    groupesSansDoublon(m.r, "GWX precast floor");
    const BaseSansLaineRoche sansLaine;
    EXPECT_EQ(construire(donneesGWXt4conf1(gwx(), 0), sansLaine.chemin).statut.cleMessage, "MATERIAUTHERMIQUEABSENT");
}

TEST(GwxModels, CountsWithBarsAndAGap) {
    EntreeGWX barres = gwx();
    barres.armatures = true, barres.n = 2, barres.D = 1.6f, barres.X = 5, barres.Y = 4;
    using Donnees = DonneesModele (*)(const EntreeGWX&, float);
    struct Cas {
        const char* quoi;
        Donnees donnees;
        EntreeGWX e;
        float jeu;
        int regions, materiaux;  // the domain included
    };
    const Cas cas[] = {
        {"deck", donneesGWXt3conf1, gwx(), 0, 13, 9},
        {"deck with bars", donneesGWXt3conf1, barres, 0, 15, 11},
        {"deck with a gap", donneesGWXt3conf1, gwx(), 1, 14, 10},
        {"precast floor", donneesGWXt4conf1, gwx(), 0, 13, 11},
        {"precast floor with bars", donneesGWXt4conf1, barres, 0, 15, 13},
        {"precast floor with a gap", donneesGWXt4conf1, gwx(), 1, 14, 12},
    };
    for (const Cas& c : cas) {
        const DonneesModele d = c.donnees(c.e, c.jeu);
        const auto materiaux =
            std::count_if(d.regions.begin(), d.regions.end(), [](const RegionModele& r) { return !r.vide; });
        EXPECT_EQ(static_cast<int>(d.regions.size()) + 1, c.regions) << c.quoi;
        EXPECT_EQ(materiaux + 1, c.materiaux) << c.quoi;
        if (c.jeu > 0) continue;  // the gap's material is not shipped
        const Construit m = construire(d, Base);
        ASSERT_TRUE(m.statut.ok) << c.quoi << ": " << m.statut.erreur;
        groupesSansDoublon(m.r, c.quoi);
        if (c.e.armatures) {
            // The right bars' lower left corner: 42 + 0.45 + 5 - 1.6 / sqrt 2 cm across, 2 + 1.5 + 4 - 0.8 / sqrt 2 up.
            const double x = (47.45 - 1.6 / std::sqrt(2.0)) / 100, y = (7.5 - 0.8 / std::sqrt(2.0)) / 100;
            auPoint(m.r, m.r.NoeudsArmatures[1], x, y, c.quoi);
        }
    }
}

TEST(BareModels, RowsInsideOutOrOutsideTheDomainAreRefusedNamingTheDimension) {
    EntreeKZTYLM dalleDeck = kzt(6), mince = kzt(5), haut = kzt(6);
    dalleDeck.hp = 24;  // as high as the slab
    mince.e = 12.9f;    // thinner than the blocks
    haut.Hauteur = 30;  // top flange above the slab
    EntreeGWX deck = gwx(), plancher = gwx(), profil = gwx();
    deck.hd = 24, plancher.hs = 12, plancher.h = 10, profil.h = 30;
    struct Cas {
        DonneesModele d;
        const char* ecrivain;
        const char* dimension;
    };
    const Cas cas[] = {
        {donneesKZTABt3conf1(dalleDeck), "EcrireFichierEFTpKZTABt3conf1", "hp = 24 cm"},
        {donneesKZTABt4conf1(mince), "EcrireFichierEFTpKZTABt4conf1", "e = 12.9 cm"},
        {donneesKZTABt1conf1(haut), "EcrireFichierEFTpKZTABt1conf1", "25.5 cm"},
        {donneesGWXt3conf1(deck, 0), "EcrireFichierEFTpGWXt3conf1", "hd = 24 cm"},
        {donneesGWXt4conf1(plancher, 0), "EcrireFichierEFTpGWXt4conf1", "hs = 12 cm"},
        {donneesGWXt3conf1(profil, 0), "EcrireFichierEFTpGWXt3conf1", "h = 30 cm"},
    };
    for (const Cas& c : cas) {
        const Construit m = construire(c.d);
        EXPECT_FALSE(m.statut.ok) << c.ecrivain;
        EXPECT_EQ(m.statut.erreur.rfind(std::string("[") + c.ecrivain + "]:", 0), 0u) << m.statut.erreur;
        EXPECT_NE(m.statut.erreur.find(c.dimension), std::string::npos) << m.statut.erreur;
        EXPECT_TRUE(m.texte.empty());
    }
    // A bearing reaching past the weld overlaps it: the mesher's rank decides, steel first.
    EntreeKZTYLM large = kzt(4);
    large.Ls = 19.5f;  // bearing end 0.395, past the weld's edge 0.38625
    EXPECT_TRUE(construire(donneesKZTABt3conf1(large)).statut.ok);
}

}  // namespace
}  // namespace zel::thermal
