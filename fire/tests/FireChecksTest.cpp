// The checks of a whole beam in fire: every ratio against the resistance of
// its own point and sign, and the two yes/no checks of the designs.

#include "fire/FireChecks.h"

#include "SteelBeamFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;

namespace {

TEST(BilanPoutreAcierFeu, AHoggingPointIsDividedByItsOwnResistance) {
    // IPE 300 over 6 m with a 2 m right cantilever and a 200 x 20 mm plate
    // over the middle 3 m of the span, at 20 degC, four faces. Mid-span
    // sagging at half M_Rk of the bare profile, -0.8 M_Rk over the right
    // support (x = 600), where no plate acts: r_M = 0.8 there, by the bare
    // profile's W_pl fy (the plated resistance met before it would give less).
    ProjectData p = poutreAcierFeu(600);
    p.Portees[2] = 200;
    p.Renfort = platRenfort(20, 2);
    p.Renfort.LongueurRenfort = 300;
    p.DonneesFeu.ConfigProtection = 1;
    const double MRk = p.Profil.ModulePlastiqueY * 2350;
    Results r = essai::storeNoeuds(essai::noeudsReguliers(800, 50));
    essai::remplirCas(
        r, 1, 1, [](double) { return 0.0; },
        [&](double x) {
            if (x >= 600)
                return -0.8 * MRk * ((800 - x) / 200) * ((800 - x) / 200);
            return 0.5 * MRk * std::sin(3.14159265358979 * x / 600) - 0.8 * MRk * x / 600;
        });
    const ContexteResistanceFeu c = contexteFeu(p);
    const PoutreFeu poutre{c, r, 2350, 2350, MRk};
    PassageFeu passage;
    passage.deversement = false;
    const BilanFeu b = BilanPoutreAcierFeu(poutre, passage, 20, 0);
    EXPECT_NEAR(b.M.ratio, 0.8, 1e-9);
    EXPECT_EQ(b.M.x, 600);
    EXPECT_NEAR(b.M.RdMoins, -MRk * 0.1, 1e-6);  // N.m, hogging negative
    EXPECT_GT(b.M.RdPlus, MRk * 0.1);             // the plated section in sagging
    EXPECT_NEAR(b.MMoins, -0.8 * MRk * 0.1, 1e-6);
    EXPECT_TRUE(b.resiste());
}

TEST(VerificationFeu, TheBareBeamAtTheRequiredTimeAndAt20Degrees) {
    // Bare IPE 300, three faces, at half M_Rk / kappa1: k_y 0.35, a critical
    // temperature of 650 degC; after 30 min of standard fire (gas 842 degC)
    // the bare steel is hotter, after 5 min (gas 576 degC) it is not.
    ProjectData p = poutreAcierFeu();
    const double MRk = p.Profil.ModulePlastiqueY * 2350;
    const Results r = chargeUniformeFeu(p, chargePourMoment(p, 0.5 * MRk / 0.7));
    const ContexteResistanceFeu c = contexteFeu(p);
    const PoutreFeu poutre{c, r, 2350, 0, MRk};
    const BoundedArray2<double> vide(0, 1, 0, 1);
    const CatalogueProduitsProtection produits{CatalogueProtection{}};
    const DonneesEchauffement chauffe{p.Profil, p.DonneesFeu, vide, vide, vide, &produits};
    EtatFeu e;
    EXPECT_EQ(VerificationFeuDuree(e, poutre, chauffe, 1, 1, 30), 0);
    EXPECT_GT(e.TemperatureAcierFeu, 650);
    EXPECT_EQ(VerificationFeuDuree(e, poutre, chauffe, 1, 1, 5), -1);
    EXPECT_LT(e.TemperatureAcierFeu, 650);
    EXPECT_EQ(VerificationFeuAmbiante(poutre, 1, 1), -1);
    // Above M_Rk the beam fails at 20 degC already.
    const Results lourd = chargeUniformeFeu(p, chargePourMoment(p, 1.05 * MRk));
    const PoutreFeu surcharge{c, lourd, 2350, 0, MRk};
    EXPECT_EQ(VerificationFeuAmbiante(surcharge, 1, 1), 0);
}

}  // namespace
