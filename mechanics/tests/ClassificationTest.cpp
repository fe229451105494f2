#include "mechanics/Classification.h"

#include "core/RuntimeError.h"

#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zel;

namespace {

// epsilon = sqrt(235 / fy): S235 1, S355 0.813617, S460 0.714751.
constexpr double S235 = 2350, S355 = 3550, S460 = 4600;

struct Classes {
    int semelle = -1, ame = -1, plat = -1, section = -1;
};

Classes classer(const ProjectData& projet, int phase, double x, const ProfilAcier& profil,
                double fy, const PlatRenfort& plat, double fyPlat, double moment, double zpl,
                double sigmaSup, double sigmaInf) {
    Classes c;
    ClasserSection(projet, phase, x, profil, fy, plat, fyPlat, moment, zpl, sigmaSup, sigmaInf,
                   c.semelle, c.ame, c.plat, c.section);
    return c;
}

// Flange outstand c/t = (b - tw - 2 r) / (2 tf) with tw = tf = r = 1 and a
// stocky web (c/t 26): b = 2 c/t + 3 gives the slenderness exactly.
ProfilAcier profilSemelle(double elancement) { return profilLamine(30, 2 * elancement + 3, 1, 1, 1); }

}  // namespace

// EN 1993-1-1 Table 5.2, outstand flange in compression: c/t <= 9e class 1,
// <= 10e class 2, <= 14e class 3. Limits worked by hand:
// S235  9, 10, 14;  S355 (e 0.813617) 7.32255, 8.13617, 11.39063;
// S460 (e 0.714751) 6.43276, 7.14751, 10.00652.
TEST(ClassificationTest, RolledFlangeOutstandAtTheLimits) {
    struct Cas {
        double fy, elancement;
        int classe;
    };
    const std::vector<Cas> cas = {
        {S235, 9.0, 1},     {S235, 9.0001, 2},  {S235, 10.0, 2},    {S235, 10.0001, 3},
        {S235, 14.0, 3},    {S235, 14.0001, 4}, {S355, 7.3224, 1},  {S355, 7.3227, 2},
        {S355, 8.1360, 2},  {S355, 8.1363, 3},  {S355, 11.3905, 3}, {S355, 11.3907, 4},
        {S460, 6.4327, 1},  {S460, 6.4329, 2},  {S460, 7.1474, 2},  {S460, 7.1476, 3},
        {S460, 10.0064, 3}, {S460, 10.0066, 4},
    };
    ProjectData projet;
    for (const Cas& c : cas) {
        SCOPED_TRACE("fy " + std::to_string(c.fy) + " c/t " + std::to_string(c.elancement));
        // Sagging, plastic axis in the web: the top flange is compressed.
        const Classes k = classer(projet, 0, 0, profilSemelle(c.elancement), c.fy, PlatRenfort{}, 0,
                                  1e6, 15, 0, 0);
        EXPECT_EQ(k.semelle, c.classe);
        EXPECT_EQ(k.section, std::max(c.classe, k.ame));
        // Hogging compresses the bottom flange, of the same slenderness.
        EXPECT_EQ(classer(projet, 0, 0, profilSemelle(c.elancement), c.fy, PlatRenfort{}, 0, -1e6,
                          15, 0, 0)
                      .semelle,
                  c.classe);
    }
}

// EN 1993-1-1 Table 5.2, web in bending (alpha = 0.5, psi = -1): c/t <= 72e
// class 1, <= 83e class 2, <= 124e class 3. Limits worked by hand:
// S235 72, 83, 124; S355 58.5804, 67.5302, 100.8884; S460 51.4621, 59.3244, 88.6292.
TEST(ClassificationTest, WebInBendingAtTheLimits) {
    struct Cas {
        double fy, elancement;
        int classe;
    };
    const std::vector<Cas> cas = {
        {S235, 72, 1},       {S235, 72.001, 2},   {S235, 83, 2},       {S235, 83.001, 3},
        {S235, 124, 3},      {S235, 124.001, 4},  {S355, 58.580, 1},   {S355, 58.581, 2},
        {S355, 67.530, 2},   {S355, 67.531, 3},   {S355, 100.888, 3},  {S355, 100.889, 4},
        {S460, 51.462, 1},   {S460, 51.463, 2},   {S460, 59.324, 2},   {S460, 59.325, 3},
        {S460, 88.629, 3},   {S460, 88.630, 4},
    };
    ProjectData projet;
    for (const Cas& c : cas) {
        SCOPED_TRACE("fy " + std::to_string(c.fy) + " c/t " + std::to_string(c.elancement));
        // tf = r = 1: c = h - 4. Whole limits take tw 0.5 and c = c/t / 2 so
        // that c/t is exact; the others c = 56 and tw = 56 / (c/t).
        const bool entier = c.elancement == static_cast<int>(c.elancement);
        const double tw = entier ? 0.5 : 56 / c.elancement;
        const double h = entier ? c.elancement / 2 + 4 : 60;
        // Flange c/t (12 - tw - 2) / 2 < 5: class 1 in every grade.
        const ProfilAcier p = profilLamine(h, 12, tw, 1, 1);
        // Plastic axis at mid-height: alpha = (h/2 - 2) / (h - 4) = 0.5; the
        // opposite fibre stresses give psi = -1 in the class-3 test.
        for (double signe : {1.0, -1.0}) {
            const Classes k = classer(projet, 0, 0, p, c.fy, PlatRenfort{}, 0, signe * 1e6, h / 2,
                                      signe * 1000, -signe * 1000);
            EXPECT_EQ(k.ame, c.classe) << "moment sign " << signe;
            EXPECT_EQ(k.semelle, 1);
            EXPECT_EQ(k.section, c.classe);
        }
    }
}

// A web compressed over its whole depth (alpha taken as 1): 396e / 12 = 33e
// class 1, 456e / 12 = 38e class 2 (EN 1993-1-1 Table 5.2, alpha > 0.5).
TEST(ClassificationTest, FullyCompressedWebTakesAlphaAsOne) {
    struct Cas {
        double h, tw;
        int classe;
    };
    // tf = r = 1, c = h - 4; the axis at 1 cm lies in the bottom flange.
    const std::vector<Cas> cas = {
        {37, 1, 1},       // c/t 33
        {37.01, 1, 2},    // 33.01
        {42, 1, 2},       // 38
        {42.01, 1, 3},    // 38.01
    };
    ProjectData projet;
    for (const Cas& c : cas) {
        const Classes k =
            classer(projet, 0, 0, profilLamine(c.h, 12, c.tw, 1, 1), S235, PlatRenfort{}, 0, 1e6, 1, 0, 0);
        EXPECT_EQ(k.ame, c.classe) << "h " << c.h;
    }
}

TEST(ClassificationTest, EncasedFireAndUncompressedParts) {
    ProjectData projet;
    // c/t 10.5: class 3 rolled (10 < 10.5 <= 14), class 2 encased (9 < 10.5 <= 14,
    // EN 1994-1-1 Table 5.2).
    const ProfilAcier p = profilSemelle(10.5);
    EXPECT_EQ(classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle, 3);
    projet.PoutreEnrobee = -1;
    EXPECT_EQ(classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle, 2);
    projet.PoutreEnrobee = 0;

    // Fire: e = 0.85 for S235, so c/t 8 lies between 9 x 0.85 = 7.65 and 8.5.
    EXPECT_EQ(classer(projet, 0, 0, profilSemelle(8), S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle,
              1);
    EXPECT_EQ(classer(projet, 3, 0, profilSemelle(8), S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle,
              2);

    // Plastic axis in the slab (above H = 60): nothing of the steel is
    // compressed, even a slender flange and web.
    const Classes dalle =
        classer(projet, 0, 0, profilLamine(60, 40, 0.3, 1, 1), S355, PlatRenfort{}, 0, 1e6, 65, 0, 0);
    EXPECT_EQ(dalle.semelle, 1);
    EXPECT_EQ(dalle.ame, 1);
    EXPECT_EQ(dalle.section, 1);

    // Axis in the top flange: the flange counts as not compressed.
    EXPECT_EQ(classer(projet, 0, 0, profilSemelle(20), S235, PlatRenfort{}, 0, 1e6, 29.5, 0, 0)
                  .semelle,
              1);

    // No plastic axis, no moment, no stress: flange 1, elastic axis at
    // mid-height, web 3 with the class-3 test skipped.
    const Classes rien = classer(projet, 0, 0, ipe300(), S235, PlatRenfort{}, 0, 0, 0, 0, 0);
    EXPECT_EQ(rien.semelle, 1);
    EXPECT_EQ(rien.ame, 3);
    EXPECT_EQ(rien.plat, 0);
    EXPECT_EQ(rien.section, 3);

    // The same in hogging: equal stresses put the elastic axis at mid-height
    // rather than dividing by their zero difference.
    const Classes rienNegatif =
        classer(projet, 0, 0, ipe300(), S235, PlatRenfort{}, 0, -1, 0, 0, 0);
    EXPECT_EQ(rienNegatif.ame, 3);
    EXPECT_EQ(rienNegatif.section, 3);
}

// Elastic class-3 limit of a web (EN 1993-1-1 Table 5.2): 42e / (0.67 + 0.33 psi)
// for psi > -1, 62e (1 - psi) sqrt(-psi) otherwise. Profile h 60, tf = r = 1:
// the straight web runs from 2 to 58, c = 56.
TEST(ClassificationTest, ElasticWebLimitFollowsTheStressRatio) {
    struct Cas {
        double sigmaSup, sigmaInf, elancement;
        int classe;
    };
    const std::vector<Cas> cas = {
        // Top 1000, bottom 0: s1 = 1000 x 58/60, s2 = 1000 x 2/60, psi = 2/58;
        // limit 42 / (0.67 + 0.33 x 0.034483) = 61.640.
        {1000, 0, 61.6, 3},
        {1000, 0, 61.7, 4},
        // Top 1000, bottom -1500: s1 = -1500 + 2500 x 58/60 = 916.67,
        // s2 = 1000 - 2416.67 = -1416.67, psi = -1.54545;
        // limit 62 x 2.54545 x sqrt(1.54545) = 196.19.
        {1000, -1500, 196.1, 3},
        {1000, -1500, 196.3, 4},
    };
    ProjectData projet;
    for (const Cas& c : cas) {
        const ProfilAcier p = profilLamine(60, 12, 56 / c.elancement, 1, 1);
        const Classes k = classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, 1e6, 0, c.sigmaSup,
                                  c.sigmaInf);
        EXPECT_EQ(k.ame, c.classe) << "c/t " << c.elancement;
    }
}

// A web that the elastic stresses put wholly in tension is not slender,
// whatever its plastic class: with both ends of the straight web in tension
// the ratio s2/s1 would exceed 1 and give a limit far below 42e.
TEST(ClassificationTest, WebInTensionAtBothEndsIsNotClassFour) {
    ProjectData projet;
    // c/t 90 with alpha 0.5: class 3 (83 < 90); elastic axis above the steel.
    const ProfilAcier p = profilLamine(60, 12, 56.0 / 90, 1, 1);
    EXPECT_EQ(classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, 1e6, 30, -100, -1000).ame, 3);
    // Elastic axis exactly at the top end of the straight web (58): stresses
    // 10 (z - 58), top 20, bottom -580, so s1 = -580 + 600 x 58/60 = 0 and the
    // web below is in tension; the ratio s2/s1 has no value and the web stays 3.
    EXPECT_EQ(classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, 1e6, 30, 20, -580).ame, 3);
    // The same axis in hogging at the bottom end (z = 2): stresses -10 (z - 2),
    // top -580, bottom 20, s2 = 0.
    EXPECT_EQ(classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, -1e6, 30, -580, 20).ame, 3);
}

TEST(ClassificationTest, PlateClassedInHoggingOnly) {
    ProjectData projet;
    const ProfilAcier p = ipe300();
    // 1 cm plate 4 cm wider than the 15 cm flange: outstand 2 / 1 = 2 (class 1),
    // internal part 15 / 1 = 15 <= 33 (class 1).
    EXPECT_EQ(classer(projet, 0, 0, p, S235, platRenfort(19, 1), S235, -1e6, 0, -100, 100).plat, 1);
    // Internal part 15 / 0.4 = 37.5: class 2 (33 < 37.5 <= 38).
    EXPECT_EQ(classer(projet, 0, 0, p, S235, platRenfort(15, 0.4), S235, -1e6, 0, -100, 100).plat, 2);
    // The same plate in S355: e 0.813617, 42e = 34.17 < 37.5, class 4.
    const Classes k = classer(projet, 0, 0, p, S235, platRenfort(15, 0.4), S355, -1e6, 0, -100, 100);
    EXPECT_EQ(k.plat, 4);
    EXPECT_EQ(k.section, 4);
    // Outstand (39 - 15) / 2 / 1 = 12 (10 < 12 <= 14): class 3.
    EXPECT_EQ(classer(projet, 0, 0, p, S235, platRenfort(39, 1), S235, -1e6, 0, -100, 100).plat, 3);
    // A plate record not present is not classified, whatever its sizes.
    PlatRenfort absent = platRenfort(15, 0.4);
    absent.RenfortPresent = 0;
    EXPECT_EQ(classer(projet, 0, 0, p, S235, absent, S235, -1e6, 0, -100, 100).plat, 0);
    // Sagging never classifies the plate.
    EXPECT_EQ(classer(projet, 0, 0, p, S235, platRenfort(15, 0.4), S355, 1e6, 15, 100, -100).plat, 0);
}

TEST(ClassificationTest, HoggingAxisDecidesTheBottomFlangeAndWeb) {
    ProjectData projet;
    const ProfilAcier p = profilSemelle(12);  // c/t 12: class 3 when compressed
    // Axis in the bottom flange (below tf = 1): the flange is not compressed
    // and the web, wholly above the axis, is in tension.
    const Classes bas = classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, -1e6, 0.5, 0, 0);
    EXPECT_EQ(bas.semelle, 1);
    EXPECT_EQ(bas.ame, 1);
    // Axis above the flange: compressed flange, web class from alpha =
    // (zpl - zwb) / c = (20 - 2) / 26 > 0.5: 396 / (13 x 0.6923 - 1) = 49.4 > c/t 26.
    const Classes haut = classer(projet, 0, 0, p, S235, PlatRenfort{}, 0, -1e6, 20, 0, 0);
    EXPECT_EQ(haut.semelle, 3);
    EXPECT_EQ(haut.ame, 1);
    EXPECT_EQ(haut.section, 3);
}

namespace {

// Beam of 800 cm with no cantilever, or with a left cantilever of 200 cm.
// Flange 4 cm thick, S235: the spacing limit 22 x 4 = 88 cm; slab 14 cm:
// 6 x 14 = 84 cm; so the 80 cm limit governs.
ProjectData projetConnecte(double consoleGauche) {
    ProjectData projet;
    projet.Portees[0] = consoleGauche;
    projet.Portees[1] = 800;
    projet.Profil.EpaisseurSemelle = 4;
    projet.EpaisseurDalle = 14;
    ConnexionTravee& travee = projet.Connexions[1];
    travee.NombreZones = 3;
    const double longueurs[] = {200, 400, 200}, espacements[] = {20, 80, 81};
    const int rangees[] = {1, 2, 2};
    for (int z = 1; z <= 3; ++z) {
        travee.LongueursZones[z] = longueurs[z - 1];
        travee.EspacementsZones[z] = espacements[z - 1];
        travee.NombresRangees[z] = rangees[z - 1];
    }
    ConnexionTravee& console = projet.Connexions[0];
    console.NombreZones = 1;
    console.LongueursZones[1] = consoleGauche;
    console.EspacementsZones[1] = 10;
    console.NombresRangees[1] = 2;
    return projet;
}

}  // namespace

// EN 1994-1-1 6.6.5.5: spacing within 22 tf e (15 over a perpendicular deck),
// 800 mm and 6 slab thicknesses, with two rows at least.
TEST(ClassificationTest, ConnectorsRestrainTheTopFlange) {
    struct Cas {
        std::string nom;
        double console, x;
        int typeDalle, orientationBac;
        int classe;
    };
    const std::vector<Cas> cas = {
        // x in zone 1 (single row): judged by zone 2, spacing exactly 80.
        {"single row passes to the next zone", 0, 100, 0, 0, 2},
        {"zone 2", 0, 500, 0, 0, 2},
        // Zone 3, spacing 81 > 80.
        {"spacing above 80 cm", 0, 700, 0, 0, 4},
        // Ribs across the beam: 15 x 4 = 60 < 80.
        {"perpendicular deck", 0, 500, 2, 1, 4},
        {"parallel deck", 0, 500, 2, 0, 2},
        // Beyond the end of the beam: nothing found, nothing changes.
        {"beyond the beam", 0, 801, 0, 0, 4},
        // With a 200 cm left cantilever x = 150 lies in it (spacing 10), and
        // x = 300 in zone 1 of the span, single row, then zone 2.
        {"left cantilever", 200, 150, 0, 0, 2},
        {"span after a cantilever", 200, 300, 0, 0, 2},
        {"span zone 3 after a cantilever", 200, 900, 0, 0, 4},
    };
    for (const Cas& c : cas) {
        ProjectData projet = projetConnecte(c.console);
        projet.TypeDalle = c.typeDalle;
        projet.OrientationBac = c.orientationBac;
        int classe = 4;
        ClasseSemelleConnecteurs(projet, c.x, S235, classe);
        EXPECT_EQ(classe, c.classe) << c.nom;
    }

    // Through the classification: only the final phase (1) applies it.
    ProjectData projet = projetConnecte(0);
    const ProfilAcier p = profilSemelle(20);  // c/t 20 > 14: class 4
    EXPECT_EQ(classer(projet, 0, 500, p, S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle, 4);
    EXPECT_EQ(classer(projet, 1, 500, p, S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle, 2);
    EXPECT_EQ(classer(projet, 1, 700, p, S235, PlatRenfort{}, 0, 1e6, 15, 0, 0).semelle, 4);
}

TEST(ClassificationTest, DegenerateSectionRaises) {
    ProjectData projet;
    int a, b, c, d;
    // A zero flange thickness divides by zero, for the caller's handler.
    EXPECT_THROW(ClasserSection(projet, 0, 0, profilLamine(30, 15, 0.71, 0, 1.5), S235, PlatRenfort{}, 0,
                                1e6, 15, 0, 0, a, b, c, d),
                 RuntimeError);
    EXPECT_EQ(d, 0);
}
