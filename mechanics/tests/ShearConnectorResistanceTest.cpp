// Design resistance of one shear connector and the count of connectors per
// zone. Expected values are worked by hand from EN 1994-1-1 (6.18), (6.19),
// (6.22), (6.23) and Table 6.2, with pi = 3.1415926 and gamma_V = 1.25.

#include "mechanics/ShearConnectors.h"

#include "core/RuntimeError.h"
#include "mechanics/tests/ConnectorFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel {
namespace {

// fck and Ecm in daN/cm2 (EN 1992-1-1 Table 3.1).
constexpr float FckC25 = 250, EcmC25 = 314760;  // C25/30: Ecm = 22 (33 / 10)^0.3 GPa
constexpr float FckC40 = 400, EcmC40 = 352200;  // C40/50: Ecm = 22 (48 / 10)^0.3 GPa

ProjectData Projet(int typeDalle) {
    ProjectData p;
    p.Coefficients.GammaV1 = 1.25;
    p.Coefficients.GammaV2 = 1.25;
    p.TypeDalle = typeDalle;
    p.EpaisseurDalle = 16;
    p.OrientationBac = 1;
    p.Bac = Bac();
    return p;
}

TEST(ResistanceConnecteur, StudInSolidSlabTakesTheSmallerOfSteelAndConcrete) {
    struct Cas {
        const char* quoi;
        double d, h, fu;
        float fck, ecm;
        double attendu;
    } cas[] = {
        // P_c = 0.29 x 1 x 1.9^2 x sqrt(250 x 314760) / 1.25 = 1.0469 x 8870.74 / 1.25 = 7429.42
        // below P_s = 0.8 x 4500 x pi x 1.9^2 / 4 / 1.25 = 10207.03 / 1.25 = 8165.63
        {"concrete governs", 1.9, 10, 4500, FckC25, EcmC25, 7429.42},
        // P_c = 1.0469 x sqrt(400 x 352200) / 1.25 = 1.0469 x 11869.29 / 1.25 = 9940.77 > 8165.63
        {"steel governs", 1.9, 10, 4500, FckC40, EcmC40, 8165.63},
        // h / d = 6.5 / 1.9 = 3.421 < 4: alpha = 0.2 (3.421 + 1) = 0.88421,
        // P_c = 0.88421 x 7429.42 = 6569.17
        {"short stud", 1.9, 6.5, 4500, FckC25, EcmC25, 6569.17},
        // fu is taken at most 500 N/mm2: P_s = 0.8 x 5000 x pi x 1.9^2 / 4 / 1.25 = 9072.92
        {"fu 500 N/mm2", 1.9, 10, 5000, FckC40, EcmC40, 9072.92},
        {"fu 520 N/mm2 counts as 500", 1.9, 10, 5200, FckC40, EcmC40, 9072.92},
        // Outside the rules: d < 15.5 mm, d > 22.5 mm, h < 3 d (5.6 < 5.7).
        {"d 15 mm", 1.5, 10, 4500, FckC25, EcmC25, 0},
        {"d 23 mm", 2.3, 10, 4500, FckC25, EcmC25, 0},
        {"h below 3 d", 1.9, 5.6, 4500, FckC25, EcmC25, 0},
    };
    for (int typeDalle : {0, 1, 3}) {
        const ProjectData p = Projet(typeDalle);
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + ", slab type " + std::to_string(typeDalle));
            EXPECT_NEAR(ResistanceConnecteur(p, Goujon(c.d, c.h, c.fu), 0, 1, p.Bac, c.fck,
                                             c.ecm, 25),
                        c.attendu, 0.05);
        }
    }
}

TEST(ResistanceConnecteur, StudOnDeckReducedByTheRibShape) {
    // C40/50 so that the steel formula governs: P_s with fu capped at 450 N/mm2
    // on a perpendicular continuous deck = 8165.63, at 500 N/mm2 otherwise = 9072.92.
    constexpr double P450 = 8165.63, P500 = 9072.92;
    struct Cas {
        const char* quoi;
        int orientation;  // OrientationBac
        int interrompu;
        double b1, b2, t;
        int prePerce;
        double h;
        int rangees;
        double attendu;
    } cas[] = {
        // k_t = 0.7 x 1.405172 x (10 / 5.8 - 1) = 0.712277 (below 0.85)
        {"transverse, one stud", 1, 0, 6.2, 10.1, 0.075, 0, 10, 1, 0.712277 * P450},
        // k_t = 0.712277 / sqrt 2 = 0.503656
        {"transverse, two studs", 1, 0, 6.2, 10.1, 0.075, 0, 10, 2, 0.503656 * P450},
        // k_t = 0.7 x 1.405172 x (12.5 / 5.8 - 1) = 1.136 > k_t,max 0.85 (t <= 1 mm)
        {"transverse, one stud, thin sheet", 1, 0, 6.2, 10.1, 0.075, 0, 12.5, 1, 0.85 * P450},
        {"transverse, one stud, t > 1 mm", 1, 0, 6.2, 10.1, 0.125, 0, 12.5, 1, 1.0 * P450},
        {"transverse, one stud, pre-punched", 1, 0, 6.2, 10.1, 0.075, -1, 12.5, 1, 0.75 * P450},
        // k_t = 0.7 x 1.405172 x (15 / 5.8 - 1) / sqrt 2 = 1.103 > k_t,max:
        // 0.7 for t <= 1 mm, a 1.0 mm sheet included; 0.8 above; 0.6 pre-punched.
        {"transverse, two studs, 1.0 mm sheet", 1, 0, 6.2, 10.1, 0.1, 0, 15, 2, 0.7 * P450},
        {"transverse, two studs, 1.0 mm sheet in single precision", 1, 0, 6.2, 10.1,
         static_cast<float>(0.1), 0, 15, 2, 0.7 * P450},
        {"transverse, two studs, t > 1 mm", 1, 0, 6.2, 10.1, 0.125, 0, 15, 2, 0.8 * P450},
        {"transverse, two studs, pre-punched", 1, 0, 6.2, 10.1, 0.125, -1, 15, 2, 0.6 * P450},
        // k_l = 0.6 x 1.405172 x (10 / 5.8 - 1) = 0.610523, fu up to 500 N/mm2
        {"parallel", 0, 0, 6.2, 10.1, 0.075, 0, 10, 1, 0.610523 * P500},
        {"transverse but interrupted over the beam", 1, -1, 6.2, 10.1, 0.075, 0, 10, 1,
         0.610523 * P500},
        // b0 = 5: h_sc = min(15, 5.8 + 7.5) = 13.3, k_l = 0.6 x 5 / 5.8 x (13.3 / 5.8 - 1)
        // = 0.668847 (0.820452 with the whole height)
        {"parallel, height limited to hp + 75 mm", 0, 0, 5, 5, 0.075, 0, 15, 1, 0.668847 * P500},
        // k_l = 0.6 x 1.405172 x (13.3 / 5.8 - 1) = 1.090 > 1
        {"parallel, k_l at most 1", 0, 0, 6.2, 10.1, 0.075, 0, 15, 1, P500},
        // Outside the rules: a rib narrower than 5 cm, h < 2 d + hp = 9.6, h > e + 0.1 = 16.1.
        {"rib b1 below 5 cm", 1, 0, 4.9, 10.1, 0.075, 0, 10, 1, 0},
        {"rib b2 below 5 cm", 0, 0, 6.2, 4.9, 0.075, 0, 10, 1, 0},
        {"too short over the deck", 1, 0, 6.2, 10.1, 0.075, 0, 9.5, 1, 0},
        {"higher than the slab", 0, 0, 6.2, 10.1, 0.075, 0, 16.2, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ProjectData p = Projet(2);
        p.OrientationBac = c.orientation;
        p.BacInterrompu = c.interrompu;
        BacAcier bac = Bac();
        bac.LargeurB1 = c.b1;
        bac.LargeurB2 = c.b2;
        bac.Epaisseur = c.t;
        bac.PrePerce = c.prePerce;
        EXPECT_NEAR(ResistanceConnecteur(p, Goujon(1.9, c.h, 5000), 0, c.rangees, bac, FckC40,
                                         EcmC40, 25),
                    c.attendu, 0.05);
    }
}

TEST(ResistanceConnecteur, NailedConnectorTakesItsTabulatedValue) {
    struct Cas {
        int orientation;
        float densite;
        double attendu;
    } cas[] = {
        {0, 25, 2300}, {1, 25, 2100}, {0, 24, 2300}, {1, 24, 2100},
        {0, 23.9f, 1900}, {1, 18, 1700},
        {2, 25, 2300},  // any orientation but 1 is longitudinal
    };
    for (int typeDalle : {0, 1, 3}) {
        const ProjectData p = Projet(typeDalle);
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::to_string(c.orientation) + " / " + std::to_string(c.densite));
            EXPECT_FLOAT_EQ(ResistanceConnecteur(p, Cloue(10.5), c.orientation, 1, p.Bac, FckC25,
                                                 EcmC25, c.densite),
                            c.attendu);
        }
    }
}

TEST(ResistanceConnecteur, NailedConnectorOnDeck) {
    struct Cas {
        const char* quoi;
        int orientation;  // OrientationBac
        double b1, b2;
        int rangees;
        double attendu;
    } cas[] = {
        // r = 8.15 / 5.8 > 1: k = 0.7 x 8.15 x (10.5 - 5.8) / 5.8^2 = 26.8135 / 33.64 = 0.797072
        {"transverse", 1, 6.2, 10.1, 1, 0.797072 * 2300},
        // k = 0.797072 / sqrt 2 = 0.563615
        {"transverse, two rows", 1, 6.2, 10.1, 2, 0.563615 * 2300},
        // k = 0.6 x 8.15 x 4.7 / 33.64 = 0.683205
        {"parallel", 0, 6.2, 10.1, 1, 0.683205 * 2300},
        // r = 5 / 5.8 = 0.862069 <= 1: k = 0.6 r = 0.517241
        {"narrow ribs", 1, 5, 5, 1, 0.517241 * 2300},
        // k = 0.7 x 15 x 4.7 / 33.64 = 1.467 > 1
        {"wide ribs", 1, 15, 15, 1, 2300},
        {"rib below 5 cm", 1, 4.9, 10.1, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ProjectData p = Projet(2);
        p.OrientationBac = c.orientation;
        BacAcier bac = Bac();
        bac.LargeurB1 = c.b1;
        bac.LargeurB2 = c.b2;
        EXPECT_NEAR(ResistanceConnecteur(p, Cloue(10.5), 0, c.rangees, bac, FckC25, EcmC25, 25),
                    c.attendu, 0.05);
    }
}

TEST(ResistanceConnecteur, NoneOnPrecastFloorUnits) {
    const ProjectData p = Projet(4);
    EXPECT_EQ(ResistanceConnecteur(p, Goujon(1.9, 10, 4500), 0, 1, p.Bac, FckC25, EcmC25, 25), 0);
    EXPECT_EQ(ResistanceConnecteur(p, Cloue(10.5), 0, 1, p.Bac, FckC25, EcmC25, 25), 0);
}

// A deck of no height or a partial factor of 0 is a division by zero that goes
// up to the caller's handler, never a resistance.
TEST(ResistanceConnecteur, DivisionByZeroGoesToTheCaller) {
    struct Cas {
        const char* quoi;
        ConnecteurCisaillement connecteur;
        int orientation;  // OrientationBac
        double hp;
        double gammaV1, gammaV2;
    } cas[] = {
        {"stud, deck across, no height", Goujon(1.9, 10), 1, 0, 1.25, 1.25},
        {"stud, deck along, no height", Goujon(1.9, 10), 0, 0, 1.25, 1.25},
        {"nailed, deck across, no height", Cloue(10.5), 1, 0, 1.25, 1.25},
        {"nailed, deck along, no height", Cloue(10.5), 0, 0, 1.25, 1.25},
        {"stud, gamma_V1 of 0", Goujon(1.9, 10), 1, 5.8, 0, 1.25},
        {"stud, gamma_V2 of 0", Goujon(1.9, 10), 0, 5.8, 1.25, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ProjectData p = Projet(2);
        p.OrientationBac = c.orientation;
        p.Coefficients.GammaV1 = c.gammaV1;
        p.Coefficients.GammaV2 = c.gammaV2;
        const BacAcier bac = Bac(6.2, 10.1, c.hp);
        int numero = 0;
        try {
            ResistanceConnecteur(p, c.connecteur, 0, 1, bac, FckC25, EcmC25, 25);
        } catch (const RuntimeError& e) {
            numero = e.number();
        }
        EXPECT_EQ(numero, ErrorNumber::DivisionByZero);
    }
}

TEST(ResistanceConnecteur, NameMarksTheNailedConnector) {
    ConnecteurCisaillement c = Cloue(10.5);
    EXPECT_TRUE(EstConnecteurHILTI(c));
    c.NomConnecteur = "hilti x-hvb 110";  // lower case: a stud, undefined here
    EXPECT_FALSE(EstConnecteurHILTI(c));
    const ProjectData p = Projet(0);
    EXPECT_EQ(ResistanceConnecteur(p, c, 0, 1, p.Bac, FckC25, EcmC25, 25), 0);
}

TEST(NombreConnecteursZones, CountsFromLengthAndSpacing) {
    // Int(L / e - 0.51) + 1 with e = 20 cm, at least 0.
    struct Cas {
        double longueur;
        int attendu;
    } cas[] = {
        {100, 5},  // Int(5 - 0.51) + 1 = Int(4.49) + 1
        {31, 2},   // Int(1.55 - 0.51) + 1 = Int(1.04) + 1
        {30, 1},   // Int(1.5 - 0.51) + 1 = Int(0.99) + 1
        {10, 0},   // Int(0.5 - 0.51) + 1 = Int(-0.01) + 1
        {0, 0},    // Int(-0.51) + 1 = 0
    };
    for (const Cas& c : cas) {
        ConnexionTravee connexion;
        connexion.NombreZones = 1;
        connexion.LongueursZones[1] = c.longueur;
        connexion.EspacementsZones[1] = 20;
        connexion.NombresRangees[1] = 2;  // rows do not count
        NombreConnecteursZones(connexion);
        EXPECT_EQ(connexion.NombresConnecteurs[1], c.attendu) << c.longueur;
    }
}

TEST(NombreConnecteursZones, EveryZoneOfTheLayoutAndNoOther) {
    ConnexionTravee connexion;
    connexion.NombreZones = 2;
    connexion.LongueursZones[1] = 150;  // Int(150 / 15 - 0.51) + 1 = Int(9.49) + 1 = 10
    connexion.EspacementsZones[1] = 15;
    connexion.LongueursZones[2] = 450;  // Int(450 / 20.7 - 0.51) + 1 = Int(21.23) + 1 = 22
    connexion.EspacementsZones[2] = 20.7;
    connexion.NombresConnecteurs[3] = 7;
    NombreConnecteursZones(connexion);
    EXPECT_EQ(connexion.NombresConnecteurs[1], 10);
    EXPECT_EQ(connexion.NombresConnecteurs[2], 22);
    EXPECT_EQ(connexion.NombresConnecteurs[3], 7);
}

TEST(NombreConnecteursZones, ZeroSpacingOrOverflowGoesToTheCaller) {
    ConnexionTravee connexion;
    connexion.NombreZones = 1;
    connexion.LongueursZones[1] = 100;
    EXPECT_THROW(NombreConnecteursZones(connexion), RuntimeError);
    connexion.EspacementsZones[1] = 0.001;  // 100000 connectors: beyond an Integer
    EXPECT_THROW(NombreConnecteursZones(connexion), RuntimeError);
}

}  // namespace
}  // namespace zel
