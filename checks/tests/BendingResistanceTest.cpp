#include "checks/BendingResistance.h"

#include "checks/tests/NoteFixture.h"
#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace zel;

// Hand calculations. Rolled profiles with their four root fillets: one fillet
// has the area (1 - pi/4) r^2 and its centroid r (10 - 3 pi) / (12 - 3 pi)
// from the flange and web faces.
//
// IPE 300 (h 30, b 15, tw 0.71, tf 1.07, r 1.5 cm): A = 53.812 cm2,
// I = 8356.11 cm4, Wpl = 628.356 cm3 (EN 10365: 53.81, 8356, 628.4).
// HE 300 A (h 29, b 30, tw 0.85, tf 1.4, r 2.7 cm): I = 18263.5 cm4,
// Wel = 1259.55 cm3 (EN 10365: 18260, 1260).

namespace {

constexpr double WplIpe300 = 628.3559;

ProjectData projetAcier(const ProfilAcier& profil, double wpl) {
    ProjectData p;
    p.TypePoutre = 1;
    p.Portees[1] = 1000;
    p.Coefficients.GammaM0 = 1.0;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.15;
    p.FyArmatures = 5000;
    p.Profil = profil;
    p.Profil.ModulePlastiqueY = wpl;
    return p;
}

struct Resistance {
    int classe = 0;
    double MRd = 0;
};

Resistance resistance(const ProjectData& p, double fy, const PlatRenfort& plat, double fyPlat,
                      double M, int classe = 0, double fckEnc = 0, double ecmEnc = 0) {
    Resistance r{classe, 0};
    MomentResistantAcier(p, p.Coefficients, fy, plat, fyPlat, fckEnc, ecmEnc, M, r.classe, r.MRd);
    return r;
}

}  // namespace

TEST(MomentResistantAcier, ClassAndResistanceOfSections) {
    struct Case {
        const char* nom;
        ProfilAcier profil;
        double wpl, fy;
        int classe;
        double MRd;  // daN.cm
    } cases[] = {
        // Class 1 (c/t of the flange 5.28, of the web 35.0): Wpl fy / gammaM0.
        {"IPE 300 S235", ipe300(), WplIpe300, 2350, 1, 628.3559 * 2350},
        {"IPE 300 S355", ipe300(), WplIpe300, 3550, 1, 628.3559 * 3550},
        // eps = 0.7148: flange c/t = 8.48 between 10 eps and 14 eps, class 3;
        // Wel,min fy / gammaM0 = 1259.55 x 4600.
        {"HE 300 A S460", profilLamine(29, 30, 0.85, 1.4, 2.7), 1383.27, 4600, 3, 1259.5516 * 4600},
        // Welded 60 x 40, tw = tf = 1 cm, S355, eps = 0.8136: flange c/t = 19.5
        // above 14 eps, class 4. EN 1993-1-5 4.4: lambda_p = 19.5 / (28.4 eps
        // sqrt(0.43)) = 1.2870, rho = (lambda_p - 0.188) / lambda_p^2 = 0.66352,
        // effective top flange 1 + 0.66352 x 39 = 26.877 cm; the web stays whole
        // (lambda_p = 0.57 under psi = -0.81). z_eff = 26.900 cm, I_eff =
        // 73264.8 cm4; the top fibre governs: I_eff / (60 - z_eff) fy.
        {"welded class 4 S355", profilLamine(60, 40, 1, 1, 0), 0, 3550, 4, 7857702.8},
    };
    for (const Case& c : cases) {
        const ProjectData p = projetAcier(c.profil, c.wpl);
        const Resistance r = resistance(p, c.fy, PlatRenfort{}, 0, 1e6);
        EXPECT_EQ(r.classe, c.classe) << c.nom;
        EXPECT_NEAR(r.MRd, c.MRd, 2e-4 * c.MRd) << c.nom;
    }
}

TEST(MomentResistantAcier, GammaM0OfTheFactorsGiven) {
    ProjectData p = projetAcier(ipe300(), WplIpe300);
    CoefficientsPartiels facteurs = p.Coefficients;
    facteurs.GammaM0 = 1.1;
    int classe = 0;
    double MRd = 0;
    MomentResistantAcier(p, facteurs, 2350, PlatRenfort{}, 0, 0, 0, 1e6, classe, MRd);
    // Wpl fy / 1.1 (EN 1993-1-1 6.2.5(2)).
    EXPECT_NEAR(MRd, 628.3559 * 2350 / 1.1, 0.3);
}

TEST(MomentResistantAcier, GivenClassIsNotRecomputed) {
    // IPE 300 S235 with a plate 20 x 1.5 cm (S355) is class 1; given class 3
    // it gets the elastic resistance. Transformed section: z_el = 10.8624 cm,
    // I = 13139.84 cm4. Limits: top of the profile I / (31.5 - z) 2350 =
    // 1 496 230, bottom of the profile I / (z - 1.5) 2350 = 3 298 157,
    // underside of the plate I / z 3550 = 4 294 308 daN.cm.
    const ProjectData p = projetAcier(ipe300(), WplIpe300);
    const Resistance r = resistance(p, 2350, platRenfort(20, 1.5), 3550, 1e6, 3);
    EXPECT_EQ(r.classe, 3);
    EXPECT_NEAR(r.MRd, 1496229.6, 300);
}

// IPE 300 S235 encased in C25/30, gammaC 1.5: fcd of the blocks
// 0.85 x 250 / 1.5 = 141.67 over the width b - tw between the flanges.
ProjectData projetEnrobe() {
    ProjectData p = projetAcier(ipe300(), WplIpe300);
    p.PoutreEnrobee = -1;
    return p;
}

TEST(MomentResistantAcier, PartiallyEncasedClass3KeepsThePlasticResistance) {
    // Without bars the section is symmetric. Axis in the straight web where
    // (h - tf - z)(tw fy + (b - tw) fcd) = tw (z - tf) fy: z = 20.2598 cm;
    // sum of |F| |d| about it: Mpl,Rd = 1 598 886 daN.cm (EN 1994-1-1 6.2.1.2).
    const ProjectData p = projetEnrobe();
    const Resistance r = resistance(p, 2350, PlatRenfort{}, 0, 1e6, 3, 250, 314758);
    EXPECT_EQ(r.classe, 3);
    EXPECT_NEAR(r.MRd, 1598886.3, 300);
}

TEST(MomentResistantAcier, SmallHoggingMomentTakesTheSaggingResistance) {
    // One 12 mm bar each side in the bottom layer, 3 cm from the flange, 8 mm
    // links: As = 2.2619 cm2 at 1.07 + 3 + 0.8 + 0.6 = 5.47 cm, in tension in
    // sagging at 5000 / 1.15: Fs = 9834.6 daN. Axis where (h - tf - z)
    // (tw fy + (b - tw) fcd) = tw (z - tf) fy + Fs: z = 18.4255 cm, Mpl,Rd =
    // 1 735 318 daN.cm. In hogging the encasement bars take no part and the
    // resistance is that of the symmetric section, 1 598 886 daN.cm. The
    // band around zero is Wpl fy / 100000 = 14.77 daN.cm.
    ProjectData p = projetEnrobe();
    p.ArmaturesPoutre.EnrobageSemelles = 3;
    p.ArmaturesPoutre.DiametreCadres = 0.8;
    p.ArmaturesPoutre.DiametresLitInferieur[0] = 1.2;
    p.ArmaturesPoutre.NombresLitInferieur[0] = 1;
    struct Case {
        double M, MRd;
    } cases[] = {
        {1e6, 1735317.8}, {0, 1735317.8}, {-14.7, 1735317.8}, {-14.8, 1598886.3}, {-1e6, 1598886.3},
    };
    for (const Case& c : cases) {
        const Resistance r = resistance(p, 2350, PlatRenfort{}, 0, c.M, 3, 250, 314758);
        EXPECT_NEAR(r.MRd, c.MRd, 400) << c.M;
    }
}

TEST(MomentResistantAcier, EncasedClass4ElasticLimits) {
    // Short-term modular ratio n = 2.1e6 / 300000 = 7; without bars. Sagging:
    // the concrete above the axis under the top flange works, x = 11.4453 cm,
    // z = 17.4847 cm, I = 8356.11 + 53.812 (z - 15)^2 + 14.29 / 7 x^3 / 3 =
    // 9708.55 cm4. Limits: top of the steel I / (30 - z) 2350 = 1 822 980,
    // bottom I / z 2350 = 1 304 859, concrete under the top flange
    // I / (28.93 - z) x n x 141.67 = 841 189 daN.cm (the concrete stress is the
    // steel-unit stress divided by n). Hogging mirrors it about mid-height,
    // the concrete over the bottom flange being compressed.
    const ProjectData p = projetEnrobe();
    for (const double M : {1e6, -1e6}) {
        const Resistance r = resistance(p, 2350, PlatRenfort{}, 0, M, 4, 250, 300000);
        EXPECT_EQ(r.classe, 4);
        EXPECT_NEAR(r.MRd, 841189.4, 200) << M;
    }
}

TEST(RenfortAbscisse, PlateActsStrictlyInside0999OfItsLength) {
    ProjectData p;
    p.Portees[0] = 200;
    p.Portees[1] = 1000;
    PlatRenfort plat = platRenfort(20, 1.5);
    plat.LongueurRenfort = 600;
    plat.NuanceRenfort = "S355";
    // Middle of the main span at 200 + 500 = 700 cm.
    struct Case {
        double x;
        bool porte;
    } cases[] = {
        {700, true},
        {700 + 0.499 * 600, true},
        {700 - 0.499 * 600, true},
        {700 + 0.4995 * 600, false},
        {700 - 0.4995 * 600, false},
        {700 + 300, false},
        {0, false},
    };
    for (const Case& c : cases) {
        const PlatRenfort r = RenfortAbscisse(p, plat, c.x);
        EXPECT_EQ(r == plat, c.porte) << c.x;
        if (!c.porte) {
            EXPECT_EQ(r, PlatRenfort{}) << c.x;
        }
    }
    plat.RenfortPresent = 0;
    EXPECT_EQ(RenfortAbscisse(p, plat, 700), PlatRenfort{});
}

TEST(NoteResistanceAcier, LineOfABareSteelBeamOnly) {
    const TextesNote textes = textesNumerotes();
    ProjectData p = projetAcier(ipe300(), WplIpe300);
    std::ostringstream note;
    NoteResistanceAcier(note, p, textes, p.Coefficients, 2350, PlatRenfort{});
    // Wpl fy = 1 476 636 daN.cm = 147.66 kN.m, class 1.
    EXPECT_EQ(note.str(), "T165\\T40M\\-c,Rd\\= = \\D55 147.66\\t kN.m\\T60(T161  1)\r\n\r\n");

    struct Case {
        const char* nom;
        int type, enrobee;
        PlatRenfort plat;
    } silencieux[] = {
        {"composite", 2, 0, PlatRenfort{}},
        {"encased", 1, -1, PlatRenfort{}},
        {"plate at the section", 1, 0, platRenfort(20, 1.5)},
    };
    for (const Case& c : silencieux) {
        p.TypePoutre = c.type;
        p.PoutreEnrobee = c.enrobee;
        std::ostringstream rien;
        NoteResistanceAcier(rien, p, textes, p.Coefficients, 2350, c.plat);
        EXPECT_EQ(rien.str(), "") << c.nom;
    }
}
