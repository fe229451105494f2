#include "thermal/ModelDispatch.h"

#include "core/RuntimeError.h"
#include "thermal/tests/FireProjectFixture.h"
#include "thermal/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zel::thermal {
namespace {

TEST(ThermalDispatch, NodePositionsRowByRow) {
    // Node n lies in row ceil(n / d) at n - (row - 1) d.
    struct Cas {
        int n, d, rangee, position;
    } cas[] = {{25, 12, 3, 1}, {24, 12, 2, 12}, {12, 12, 1, 12}, {1, 12, 1, 1}, {13, 12, 2, 1}, {7, 1, 7, 1}};
    for (const Cas& c : cas) {
        const PositionNoeud p = positionNoeud(c.n, c.d);
        EXPECT_EQ(p.rangee, c.rangee) << c.n;
        EXPECT_EQ(p.position, c.position) << c.n;
    }
    EXPECT_THROW(positionNoeud(5, 0), RuntimeError);
}

TEST(ThermalDispatch, ModelCodesByBeamTypeAndBars) {
    struct Cas {
        int type;
        bool barres;
        int code;
    } cas[] = {{3, false, 10}, {3, true, 11}, {4, false, 20}, {4, true, 21}, {5, false, 30},
               {5, true, 31},  {6, false, 30}, {6, true, 31}, {1, true, 0},  {2, false, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(CodeModeleThermique(c.type, c.barres), c.code) << c.type << " " << c.barres;
}

TEST(ThermalDispatch, ProtectionThicknessInMetres) {
    struct Cas {
        int type;
        double epaisseur, metres;
    } cas[] = {{0, 40, 0.04}, {1, 800, 0.0008}, {2, 12.5, 0.0125}, {0, 0, 0}, {1, -3, 0}};
    for (const Cas& c : cas) {
        ParametresFeu feu;
        feu.TypeMateriau = c.type;
        feu.EpaisseurProtection = c.epaisseur;
        EXPECT_DOUBLE_EQ(EpaisseurProtectionModele(feu), c.metres) << c.type << " " << c.epaisseur;
    }
}

TEST(ThermalDispatch, WriterChosenByBeamSlabAndProtection) {
    struct Cas {
        int type, dalle;
        bool protegee;
        const char* ecrivain;
    } cas[] = {{3, 0, false, "EcrireFichierEFTpGWXt1conf1"},   {3, 1, true, "EcrireFichierEFTpGWXt1conf2"},
               {3, 2, false, "EcrireFichierEFTpGWXt3conf1"},   {3, 4, true, "EcrireFichierEFTpGWXt4conf2"},
               {4, 0, false, "EcrireFichierEFTpKZTABt1conf1"}, {5, 2, true, "EcrireFichierEFTpKZTABt3conf2"},
               {6, 4, false, "EcrireFichierEFTpKZTABt4conf1"}};
    for (const Cas& c : cas) {
        ProjectData p = essai::projetGWX();
        p.TypePoutre = c.type;
        p.TypeDalle = c.dalle;
        EXPECT_EQ(preparerModele(p, false, c.protegee, 0.01, true).ecrivain, c.ecrivain);
    }
    // A slab with a haunch, another slab code or a beam outside 3..6 has no model.
    for (auto [type, dalle] : {std::pair{3, 3}, {5, 3}, {3, 5}, {2, 0}, {7, 0}}) {
        EXPECT_FALSE(ModeleThermiquePrevu(type, dalle)) << type << " " << dalle;
        ProjectData p = essai::projetGWX();
        p.TypePoutre = type;
        p.TypeDalle = dalle;
        EXPECT_THROW(preparerModele(p, false, false, 0, true), RuntimeError);
    }
}

TEST(ThermalDispatch, ProjectValuesReachTheWriter) {
    // A GWX on a 6 cm deck under a 20 mm spray: the protected deck writer
    // takes the thickness as ten times metres, 0.02 x 10 = 0.2.
    ProjectData p = essai::projetGWX();
    p.TypeDalle = 2;
    p.Bac.Hauteur = 6;
    p.DonneesFeu.TypeMateriau = 0;
    p.DonneesFeu.EpaisseurProtection = 20;
    const PreparationModele m = preparerModele(p, false, true, EpaisseurProtectionModele(p.DonneesFeu), false);
    EXPECT_EQ(m.ecrivain, "EcrireFichierEFTpGWXt3conf2");
    EXPECT_DOUBLE_EQ(m.protection.argument, 0.2);
    EXPECT_FALSE(m.protection.raffinement);
    EXPECT_FLOAT_EQ(m.gwxEntree.hd, 6);
    EXPECT_FLOAT_EQ(m.gwxEntree.bp, 42);
    EXPECT_FLOAT_EQ(m.gwxEntree.tp, 2);
    EXPECT_FLOAT_EQ(m.gwxEntree.h, 20);
    EXPECT_FLOAT_EQ(m.gwxEntree.Ls, 7);
    EXPECT_FLOAT_EQ(m.gwxEntree.hs, 24);
    // A KZT type B takes its plate on top and the slab from the bottom part's top.
    p.TypePoutre = 5;
    p.TypeDalle = 0;
    p.Profil.HauteurTe = 12.5;
    p.DonneesFeu.NombreArmaturesFeu = 2;
    p.DonneesFeu.DiametreArmaturesFeu = 1.6;
    const PreparationModele k = preparerModele(p, true, false, 0, true);
    EXPECT_EQ(k.kztEntree.TypePoutre, 5);
    EXPECT_FLOAT_EQ(k.kztEntree.HauteurTe, 12.5);
    EXPECT_FLOAT_EQ(k.kztEntree.e, 24);
    EXPECT_FLOAT_EQ(k.kztEntree.hp, 0);  // no deck
    EXPECT_TRUE(k.kztEntree.armatures);
    EXPECT_EQ(k.kztEntree.n, 2);
}

// Over precast floor units the bending resistance counts the infill w0 of
// the self weight, placed about the model's axis (at the width of the plate
// or flange the units bear on): inner beam from Ls to the far bearing's end,
// edge beam from the plate's free edge. By hand (cm): GWX bp 42, Ls 7: inner
// 21 + 7 = 28 to 63 - 7 = 56; edge 21 to 56 (w0 = 42 - 7 = 35). A KZT type
// B on its bottom flange 26, Ls 5: 13 + 5 = 18 to 39 - 5 = 34. A floor cast
// with the beam counts the whole model of an inner beam; an edge beam's has
// no floor on its free side: from the free tip of the flange b to the
// model's end on the slab side. A GWX or KZT type A plate (here 42 under a
// flange 20) is flush with that tip, which the model, centring the plate,
// puts at 42 - 20 / 2 = 32; a KZT type B on its bottom flange 26 from 13 to
// 52, a YLM on its bottom flange 30 from 15 to 60 (their flange's free end).
TEST(ThermalDispatch, ConcreteCountedOverPrecastUnits) {
    struct Cas {
        const char* quoi;
        int type, dalle;
        bool rive;
        bool limite;
        double debut, fin;  // m
    } cas[] = {{"GWX inner", 3, 4, false, true, 0.28, 0.56},
               {"GWX edge", 3, 4, true, true, 0.21, 0.56},
               {"KZT type B inner", 5, 4, false, true, 0.18, 0.34},
               {"GWX solid slab", 3, 0, false, false, 0, 0},
               {"GWX on a deck", 3, 2, false, false, 0, 0},
               {"GWX edge, solid slab", 3, 0, true, true, 0.32, 0.84},
               {"GWX edge, planks", 3, 1, true, true, 0.32, 0.84},
               {"GWX edge, deck", 3, 2, true, true, 0.32, 0.84},
               {"KZT type A edge, solid slab", 4, 0, true, true, 0.32, 0.84},
               {"KZT type B edge, deck", 5, 2, true, true, 0.13, 0.52},
               {"YLM edge, solid slab", 6, 0, true, true, 0.15, 0.60},
               {"GWX edge, haunch (no model)", 3, 3, true, false, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ProjectData p = essai::projetGWX();
        p.TypePoutre = c.type, p.TypeDalle = c.dalle, p.PoutreDeRive = c.rive ? -1 : 0;
        if (c.type == 5)
            p.Profil.Largeur = 26, p.PoutreIntegree.LargeurAppui = 5;
        if (c.type == 6)
            p.Profil.Largeur = 30;
        const auto bande = BetonCompteModele(p);
        ASSERT_EQ(bande.has_value(), c.limite);
        if (c.limite) {
            EXPECT_NEAR(bande->first, c.debut, 1e-12);
            EXPECT_NEAR(bande->second, c.fin, 1e-12);
        }
    }
}

// Two 20 mm bars each side of the web: 4 pi 2^2 / 4 = 12.566 cm2; none without bars.
TEST(ThermalDispatch, RealSectionOfTheFireBars) {
    ParametresFeu f;
    f.NombreArmaturesFeu = 2, f.DiametreArmaturesFeu = 2;
    EXPECT_NEAR(AireArmaturesFeu(f), 12.566371e-4, 1e-10);
    f.DiametreArmaturesFeu = 0;
    EXPECT_EQ(AireArmaturesFeu(f), 0);
}

TEST(ThermalDispatch, OldFilesGoAndTheModelIsWritten) {
    test::ScratchFolder dossier;
    const std::string d = dossier.folder();
    const auto laisser = [&] {
        for (const char* nom : {"efth.dat", "efth.res", "cpth.res"})
            std::ofstream(d + nom) << "old";
    };
    // A slab with a haunch: the old files go and nothing is written.
    laisser();
    ProjectData p = essai::projetGWX();
    p.TypeDalle = 3;
    EtatCalculThermique etat;
    EXPECT_FALSE(EcrireModeleThermique(p, false, 0, fixture::Base, d, etat).ok);
    for (const char* nom : {"efth.dat", "efth.res", "cpth.res"})
        EXPECT_FALSE(std::filesystem::exists(d + nom)) << nom;
    EXPECT_EQ(etat.NoeudsParRangee, 0);
    // The solid slab's bare model: written, its nodes and mesh sizes left.
    laisser();
    p.TypeDalle = 0;
    ASSERT_TRUE(EcrireModeleThermique(p, false, 0, fixture::Base, d, etat).ok);
    EXPECT_TRUE(std::filesystem::exists(d + "efth.dat"));
    EXPECT_FALSE(std::filesystem::exists(d + "efth.res"));
    EXPECT_FALSE(std::filesystem::exists(d + "cpth.res"));
    EXPECT_GT(etat.NoeudsParRangee, 0);
    EXPECT_GT(etat.NombreRangeesNoeuds, 0);
    const int noeuds = etat.NoeudsParRangee * etat.NombreRangeesNoeuds;
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(etat.NoeudsSoudure[i] >= 1 && etat.NoeudsSoudure[i] <= noeuds) << i;
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(etat.NoeudsSection[i] >= 1 && etat.NoeudsSection[i] <= noeuds) << i;
}

TEST(ThermalDispatch, NodeTemperaturesFromOnePlane) {
    // A plane of 3 rows of 4 nodes holding 100 row + position.
    PlanTemperatures plan(3, 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            plan(i, j) = 100 * i + j;
    EtatCalculThermique etat;
    etat.NoeudsParRangee = 4;
    etat.NombreRangeesNoeuds = 3;
    // Weld nodes 1, 6, 12: (1,1) 101, (2,2) 202, (3,4) 304; mean 607 / 3.
    etat.NoeudsSoudure[1] = 1, etat.NoeudsSoudure[2] = 6, etat.NoeudsSoudure[3] = 12;
    for (int i = 1; i <= 6; ++i)
        etat.NoeudsSection[i] = i;  // (1,1) .. (1,4), (2,1), (2,2)
    etat.NoeudsArmatures[1] = 3, etat.NoeudsArmatures[2] = 4, etat.NoeudsArmatures[3] = 7,
    etat.NoeudsArmatures[4] = 8;
    etat.temperatures.TemperatureArmatures = -5;
    LireTemperaturesNoeuds(plan, 3, etat);
    EXPECT_DOUBLE_EQ(etat.temperatures.TemperatureSoudure, 607.0 / 3);
    const double section[] = {101, 102, 103, 104, 201, 202};
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(etat.temperatures.TemperaturesSection[i], section[i - 1]) << i;
    // No fire bars: the bar temperature is not touched.
    EXPECT_DOUBLE_EQ(etat.temperatures.TemperatureArmatures, -5);
    // With bars: (1,3) 103, (1,4) 104, (2,3) 203, (2,4) 204: mean 153.5.
    etat.temperatures.ArmaturesIncendie = -1;
    // A KZT type A reports its weld at section point 2.
    LireTemperaturesNoeuds(plan, 4, etat);
    EXPECT_DOUBLE_EQ(etat.temperatures.TemperatureArmatures, 153.5);
    EXPECT_DOUBLE_EQ(etat.temperatures.TemperaturesSection[2], 607.0 / 3);
    EXPECT_DOUBLE_EQ(etat.temperatures.TemperaturesSection[3], 103);
    // A node outside the plane (13 of 12, or 0 never found) is an error.
    for (int hors : {13, 0}) {
        etat.NoeudsSection[6] = hors;
        EXPECT_THROW(LireTemperaturesNoeuds(plan, 3, etat), RuntimeError) << hors;
    }
}

}  // namespace
}  // namespace zel::thermal
