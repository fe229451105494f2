// Elastic neutral axis and second moment of the composite section, against
// hand calculations of the transformed section (concrete areas divided by n,
// parallel-axis sums about the centroid).
#include "mechanics/CompositeSection.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "mechanics/tests/SectionFixtures.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Profile with fillets: Aa = 0.8584074 x 2.25 + 27.86 x 0.71 + 2 x 15 x 1.07 = 53.812 cm2;
// Ia = (2 x 15 x 1.07^3 + 0.71 x 27.86^3) / 12 + 32.1 x 14.465^2
//      + 1.931417 x (13.93 - 0.335052)^2 = 8355.956 cm4 (no own term of the fillets).
constexpr double Aa = 53.812017;
constexpr double Ia = 8355.9564;

struct Resultat {
    double zel = 0;
    double inertie = 0;
};

Resultat mixte(const ProfilAcier& p, const PlatRenfort& plat, const DalleSection& dalle,
               double nenc, double etat, const ArmaturesEnrobage& arm = {}) {
    Resultat r;
    InertieMixte(p, plat, dalle, arm, nenc, etat, r.zel, r.inertie);
    return r;
}

DalleSection dalle(double beff, double e, double hl, double as, double pos, double n) {
    DalleSection d;
    d.beff = beff;
    d.e = e;
    d.hl = hl;
    d.As = as;
    d.pos = pos;
    d.n = n;
    return d;
}

TEST(InertieMixte, BareProfileBothStates) {
    // No slab, no plate, no encasement: zel = h / 2 and I = Ia, uncracked
    // through the zone below the top flange and cracked through the zone
    // above the bottom flange.
    for (double etat : {1.0, -1.0}) {
        Resultat r = mixte(ipe300(), {}, {}, -1, etat);
        EXPECT_NEAR(r.zel, 15, 1e-9) << etat;
        EXPECT_NEAR(r.inertie, Ia, 1e-3) << etat;
    }
}

TEST(InertieMixte, UncrackedSlabCases) {
    struct Cas {
        const char* quoi;
        DalleSection dalle;
        double zel, inertie;
    };
    const Cas cas[] = {
        // beff 150, e 12, n 15: Ac = 120 cm2 at 36; zel = (53.812 x 15 + 120 x 36) / 173.812
        // = 29.4984 (between the top flange and the slab);
        // I = Ia + 53.812 x 14.4984^2 + 150 x 12^3 / 180 + 120 x 6.5016^2 = 26179.93.
        {"axis below the slab", dalle(150, 12, 0, 0, 0, 15), 29.498422, 26179.932},
        // beff 200, e 12, n 6: in the slab, 200 x^2 / 12 = 53.812 (27 - x) gives
        // x = 7.86096; zel = 42 - x = 34.1390; I = Ia + 53.812 x 19.1390^2 + 200 x^3 / 18 = 33464.85.
        {"axis in the slab", dalle(200, 12, 0, 0, 0, 6), 34.139044, 33464.847},
        // Deck 5 cm, e 12: 7 cm of concrete, Ac = 70 cm2 at 30 + 5 + 3.5 = 38.5;
        // zel = (807.18 + 2695) / 123.812 = 28.2863; I = Ia + 53.812 x 13.2863^2
        // + 150 x 7^3 / 180 + 70 x 10.2137^2 = 25443.37.
        {"lower layer", dalle(150, 12, 5, 0, 0, 15), 28.286271, 25443.374},
        // The slab reinforcement is not part of the uncracked section.
        {"reinforcement ignored", dalle(150, 12, 0, 10, 3, 15), 29.498422, 26179.932},
    };
    for (const auto& c : cas) {
        Resultat r = mixte(ipe300(), {}, c.dalle, -1, 1);
        EXPECT_NEAR(r.zel, c.zel, 1e-5) << c.quoi;
        EXPECT_NEAR(r.inertie, c.inertie, 1e-2) << c.quoi;
    }
}

TEST(InertieMixte, CrackedSlabKeepsItsReinforcement) {
    // As = 10 cm2 at 3 cm below the top of a 12 cm slab, at 39 cm:
    // zel = (53.812 x 15 + 10 x 39) / 63.812 = 18.7610;
    // I = Ia + 53.812 x 3.7610^2 + 10 x 20.2390^2 = 13213.31.
    Resultat r = mixte(ipe300(), {}, dalle(150, 12, 0, 10, 3, 15), -1, -1);
    EXPECT_NEAR(r.zel, 18.761047, 1e-5);
    EXPECT_NEAR(r.inertie, 13213.305, 1e-2);
    // A negative design moment is a cracked state too; without a slab (n <= 0)
    // the bars do not count.
    Resultat moment = mixte(ipe300(), {}, dalle(150, 12, 0, 10, 3, 15), -1, -2.5e6);
    EXPECT_DOUBLE_EQ(moment.zel, r.zel);
    Resultat sansDalle = mixte(ipe300(), {}, dalle(150, 12, 0, 10, 3, -1), -1, -1);
    EXPECT_NEAR(sansDalle.zel, 15, 1e-9);
}

TEST(InertieMixte, PlateCountsWhateverItsFlag) {
    // Plate 16 x 1.2 under the flange: zel = (53.812 x 16.2 + 19.2 x 0.6) / 73.012 = 12.0977;
    // I = Ia + 53.812 x 4.1023^2 + 16 x 1.2^3 / 12 + 19.2 x 11.4977^2 = 11802.04.
    PlatRenfort plat;
    plat.LargeurRenfort = 16;
    plat.EpaisseurRenfort = 1.2;
    for (int present : {0, -1}) {
        plat.RenfortPresent = present;
        Resultat r = mixte(ipe300(), plat, {}, -1, 1);
        EXPECT_NEAR(r.zel, 12.097662, 1e-5) << present;
        EXPECT_NEAR(r.inertie, 11802.040, 1e-2) << present;
    }
}

TEST(InertieMixte, AxisOutsideItsZoneWarnsAndGoesOn) {
    // A plate 100 x 5 drags the axis of the bare section into the plate:
    // zel = (53.812 x 20 + 500 x 2.5) / 553.812 = 4.2004, so x = 35 - 1.07 - 4.2004
    // = 29.73 > h - tf. The box is shown (never blocking an unattended run)
    // and the values found with that axis come back:
    // I = Ia + 53.812 x 15.7996^2 + 100 x 5^3 / 12 + 500 x 1.7004^2 = 24276.25.
    HeadlessPlatform ecran;
    ScopedPlatform installe(ecran);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
    PlatRenfort plat;
    plat.LargeurRenfort = 100;
    plat.EpaisseurRenfort = 5;
    Resultat r = mixte(ipe300(), plat, {}, -1, 1);
    EXPECT_NEAR(r.zel, 4.200415, 1e-5);
    EXPECT_NEAR(r.inertie, 24276.255, 1e-2);
    ASSERT_EQ(ecran.messages.size(), 1u);
    EXPECT_EQ(ecran.messages[0].text, PositionANEIncorrecte);
    EXPECT_EQ(ecran.messages[0].style, MessageStyle::Ok);
    EXPECT_EQ(ecran.messages[0].title, ProductTitle);
    EXPECT_EQ(ecran.beeps, 1);

    // A section in range shows nothing.
    ecran.messages.clear();
    mixte(ipe300(), {}, dalle(200, 12, 0, 0, 0, 6), -1, 1);
    EXPECT_TRUE(ecran.messages.empty());
}

ArmaturesEnrobage barresHautEtBas() {
    // One 12 mm bar each side at the exterior position of the top and bottom
    // layers, 3 cm cover to the flanges, 8 mm stirrups.
    ArmaturesEnrobage a;
    a.DiametreCadres = 0.8;
    a.EnrobageSemelles = 3;
    a.DiametresLitSuperieur[0] = 1.2;
    a.NombresLitSuperieur[0] = 1;
    a.DiametresLitInferieur[0] = 1.2;
    a.NombresLitInferieur[0] = 1;
    return a;
}

TEST(InertieMixte, EncasedSectionUncracked) {
    // Bare encased IPE 300, nenc 15. Bars 2 x pi 1.2^2 / 4 = 2.261947 cm2 per
    // layer, top at depth 1.07 + 3 + 0.8 + 0.6 = 5.47 (z 24.53), bottom at
    // 30 - 5.47 = 24.53 (z 5.47). Concrete 14.29 / 15 wide from z = 28.93 down
    // to the axis: 53.812 (15 - z) + 2.261947 (24.53 - z) + 2.261947 (5.47 - z)
    // + 0.952667 (28.93 - z)^2 / 2 = 0 gives z = 16.30208 (x = 12.62792);
    // I = Ia + 53.812 x 1.30208^2 + 2.261947 (8.22792^2 + 10.83208^2)
    //     + 0.952667 x 12.62792^3 / 3 = 9505.19.
    Resultat r = mixte(ipe300(), {}, {}, 15, 1, barresHautEtBas());
    EXPECT_NEAR(r.zel, 16.302082, 1e-5);
    EXPECT_NEAR(r.inertie, 9505.187, 1e-2);
}

TEST(InertieMixte, EncasedSectionCracked) {
    struct Cas {
        const char* quoi;
        double as;
        double zel, inertie;
    };
    const Cas cas[] = {
        // Little reinforcement (2 cm2 at z 39): Mr = 20.1 < Ms, only the
        // encasement below the axis works: 53.812 (15 - z) + 2 (39 - z)
        // - 0.952667 (z - 1.07)^2 / 2 = 0 gives z = 14.35398;
        // I = Ia + 53.812 x 0.64602^2 + 2 x 24.64602^2 + 0.952667 x 13.28398^3 / 3 = 10337.66.
        {"part of the encasement", 2, 14.353979, 10337.664},
        // Much reinforcement (200 cm2): Mr = 2014 > Ms = 1119.3, the whole
        // encasement (27.86 x 14.29 / 15 = 26.5413 cm2 at 15) works:
        // z = (53.812 x 15 + 200 x 39 + 26.5413 x 15) / 280.353 = 32.12125;
        // I = Ia + 53.812 x 17.12125^2 + 200 x 6.87875^2 + 14.29 x 27.86^3 / 180
        //     + 26.5413 x 17.12125^2 = 43090.68.
        {"whole encasement", 200, 32.121253, 43090.675},
    };
    for (const auto& c : cas) {
        Resultat r = mixte(ipe300(), {}, dalle(150, 12, 0, c.as, 3, 15), 15, -1, barresHautEtBas());
        EXPECT_NEAR(r.zel, c.zel, 1e-5) << c.quoi;
        EXPECT_NEAR(r.inertie, c.inertie, 1e-2) << c.quoi;
    }
}

TEST(BarresEnrobage, DepthsBelowTheTopOfTheProfile) {
    ArmaturesEnrobage a = barresHautEtBas();
    a.PositionLitIntermediaire = 10;
    a.DiametresLitIntermediaire[1] = 1.0;
    a.NombresLitIntermediaire[1] = 1;
    a.DiametresLitInferieur[2] = 1.0;
    a.NombresLitInferieur[2] = 3;
    a.DiametresLitSuperieur[2] = 2.0;  // central position of the top layer: not used
    a.NombresLitSuperieur[2] = 1;
    std::vector<BarreEnrobage> barres = BarresEnrobage(ipe300(), a);
    ASSERT_EQ(barres.size(), 4u);
    // top: 1.07 + 3 + 0.8 + 0.6; intermediate: 10 above the top face of the
    // bottom flange, 30 - 1.07 - 10; bottom exterior: 30 - 1.07 - 3 - 0.8 - 0.6;
    // bottom central, three bars: 30 - 1.07 - 3 - 0.8 - 0.5 - 0.289 x 1.0.
    EXPECT_NEAR(barres[0].profondeur, 5.47, 1e-12);
    EXPECT_NEAR(barres[1].profondeur, 18.93, 1e-12);
    EXPECT_NEAR(barres[2].profondeur, 24.53, 1e-12);
    EXPECT_NEAR(barres[3].profondeur, 24.341, 1e-12);
    EXPECT_NEAR(barres[3].aire, 2 * 3 * 3.1415926 / 4, 1e-12);  // 2 m pi d^2 / 4
}

// h 50, b 40, tw 1, tf 1, r 0: flange outstand c/t = 39 / 2 = 19.5.
ProfilAcier soudeAileMince() { return profilLamine(50, 40, 1, 1, 0); }

TEST(InertieMixteClasse4, EffectiveCompressionFlange) {
    // S355: epsilon = sqrt(235 / 355) = 0.813617; 19.5 > 14 epsilon = 11.39, class 4.
    // EN 1993-1-5 4.4: lambda_p = 19.5 / (28.4 x 0.813617 x sqrt(0.43)) = 1.286952,
    // rho = (1.286952 - 0.188) / 1.286952^2 = 0.663520; bc = 0.663520 x 39 + 1 = 26.877283.
    // Uncracked, beff 150, e 12, n 15: Ac = 120 at 56, bc tf at 49.5, b tf at 0.5,
    // web 48 cm2 at 25: A = 234.877, zel = 39.46923,
    // I = 150 x 12^3 / 180 + 120 x 16.53077^2 + 26.877 (1/12 + 10.03077^2)
    //     + 40 (1/12 + 38.96923^2) + 48^3 / 12 + 48 x 14.46923^2 = 116951.08.
    Resultat r;
    InertieMixteClasse4(soudeAileMince(), {}, 3550, dalle(150, 12, 0, 0, 0, 15), 1, r.zel,
                        r.inertie);
    EXPECT_NEAR(r.zel, 39.469230, 1e-5);
    EXPECT_NEAR(r.inertie, 116951.079, 1e-2);
    // Cracked, As 10 at 59: the effective flange is now the bottom one;
    // A = 124.877, zel = 30.29725, I = 57420.49.
    InertieMixteClasse4(soudeAileMince(), {}, 3550, dalle(150, 12, 0, 10, 3, 15), 0, r.zel,
                        r.inertie);
    EXPECT_NEAR(r.zel, 30.297253, 1e-5);
    EXPECT_NEAR(r.inertie, 57420.495, 1e-2);
}

TEST(InertieMixteClasse4, WholeSlabCountsEvenWithTheAxisInIt) {
    // beff 300, n 6: Ac = 600 cm2 at 56; zel = (600 x 56 + 26.877 x 49.5 + 40 x 0.5
    // + 48 x 25) / 714.877 = 50.56871, inside the slab, yet the whole 12 cm count
    // and no box is shown: I = 300 x 12^3 / 72 + 600 x 5.43129^2
    // + 26.877 (1/12 + 1.06871^2) + 40 (1/12 + 50.06871^2) + 48^3 / 12 + 48 x 25.56871^2 = 165807.07.
    HeadlessPlatform ecran;
    ScopedPlatform installe(ecran);
    Resultat r;
    InertieMixteClasse4(soudeAileMince(), {}, 3550, dalle(300, 12, 0, 0, 0, 6), 1, r.zel,
                        r.inertie);
    EXPECT_NEAR(r.zel, 50.568715, 1e-5);
    EXPECT_NEAR(r.inertie, 165807.075, 1e-2);
    EXPECT_TRUE(ecran.messages.empty());
}

TEST(InertieMixteClasse4, PlateOnlyWhenPresentAndNeedsARatio) {
    // A flange that is not class 4 keeps its full width: with r = 0 and the
    // axis below the slab the section is the one of the general routine.
    ProfilAcier p = soudeAileMince();
    p.Largeur = 20;  // c/t = 9.5 < 11.39
    PlatRenfort plat;
    plat.LargeurRenfort = 30;
    plat.EpaisseurRenfort = 2;
    Resultat general = mixte(p, {}, dalle(150, 12, 0, 0, 0, 15), -1, 1);
    Resultat c4;
    InertieMixteClasse4(p, plat, 3550, dalle(150, 12, 0, 0, 0, 15), 1, c4.zel, c4.inertie);
    EXPECT_NEAR(c4.zel, general.zel, 1e-9);
    EXPECT_NEAR(c4.inertie, general.inertie, 1e-6);
    plat.RenfortPresent = -1;
    InertieMixteClasse4(p, plat, 3550, dalle(150, 12, 0, 0, 0, 15), 1, c4.zel, c4.inertie);
    EXPECT_NEAR(c4.zel, mixte(p, plat, dalle(150, 12, 0, 0, 0, 15), -1, 1).zel, 1e-9);

    // n = 0 in the uncracked state divides by zero: the outputs stay as they were.
    c4 = {-7, -7};
    EXPECT_THROW(InertieMixteClasse4(p, {}, 3550, dalle(150, 12, 0, 0, 0, 0), 1, c4.zel,
                                     c4.inertie),
                 RuntimeError);
    EXPECT_EQ(c4.zel, -7);
    EXPECT_EQ(c4.inertie, -7);
}

}  // namespace
}  // namespace zel
