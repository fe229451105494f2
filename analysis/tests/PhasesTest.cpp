// The construction, final and vibration phases of a composite beam: props,
// their removal, modular ratios by load duration and cracked zones.

#include "analysis/GlobalAnalysis.h"

#include "AnalysisFixture.h"
#include "analysis/LoadCases.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using essai::Calcul;
using essai::poutre;

constexpr double E = 2.1e6;

// Composite beam, 600 cm span, one prop at mid-span; casting load
// g + s = 0.5 + 0.025 x 100 = 3 daN/cm.
ProjectData poutreEtayee() {
    ProjectData p = poutre(2);
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    p.ChargeConstruction = 0.0075;  // x 100 cm = 0.75 daN/cm
    return p;
}

Calcul calculEtaye() {
    Calcul c(poutreEtayee());
    c.sections.poidsProfil = 0.5;
    return c;
}

TEST(Phases, ProppedConstructionPhaseFollowsTheThreeMomentEquation) {
    Calcul c = calculEtaye();
    ASSERT_EQ(c.analyser(0), 0);
    const auto& r = c.resultats;
    EXPECT_EQ(r.MomentsCas.lower(1), 1);  // the construction phase starts at case 1
    const int etai = c.noeudA(300);
    ASSERT_EQ(etai, 31);
    // Two equal spans l = 300 under q = 3: M_B = -q l^2 / 8 = -33750;
    // R_A = R_C = 3 q l / 8 = 337.5; R_B = 10 q l / 8 = 1125.
    EXPECT_NEAR(r.MomentsCas(1, 1, Calcul::pointAvant(etai)), -33750, 1e-3);
    EXPECT_NEAR(r.ReactionsCas(1, 1, 1), 337.5, 1e-5);
    EXPECT_NEAR(r.ReactionsCas(1, 1, etai), 1125, 1e-5);
    EXPECT_NEAR(r.ReactionsCas(1, 1, 61), 337.5, 1e-5);
    // Construction load on the first bay only (pattern 2), q = 0.75, l = 300:
    // M_B = -q l^2 / 16 = -4218.75; R_C = M_B / l = -14.0625 (uplift);
    // R_A = q l / 2 + M_B / l = 98.4375; R_B = q l - R_A - R_C = 140.625.
    EXPECT_NEAR(r.MomentsCas(2, 2, Calcul::pointAvant(etai)), -4218.75, 1e-3);
    EXPECT_NEAR(r.ReactionsCas(2, 2, 1), 98.4375, 1e-5);
    EXPECT_NEAR(r.ReactionsCas(2, 2, etai), 140.625, 1e-5);
    EXPECT_NEAR(r.ReactionsCas(2, 2, 61), -14.0625, 1e-5);
    // Pattern 1 loads both bays: the three-moment result again, q = 0.75.
    EXPECT_NEAR(r.ReactionsCas(2, 1, etai), 10 * 0.75 * 300 / 8, 1e-5);
    // The construction stage is the bare steel beam.
    EXPECT_DOUBLE_EQ(c.modele.InertiesElements[10], essai::InertieAcier);
}

TEST(Phases, PropRemovalLoadsTheCompositeBeamWithThePropReaction) {
    Calcul c = calculEtaye();
    ASSERT_EQ(c.analyser(0), 0);
    ConserverResultatsConstruction(c.resultats);
    EXPECT_NEAR(c.resultats.ReactionsConstruction[31], 1125, 1e-5);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    ASSERT_EQ(r.MomentsCas.lower(1), -1);
    // The prop is no support any more: P = 1125 daN down at mid-span,
    // M = P L / 4 = 1125 x 600 / 4 = 168750; R = 562.5 at each end.
    EXPECT_NEAR(r.MomentsCas(-1, 1, Calcul::pointAvant(31)), 168750, 1e-3);
    EXPECT_NEAR(r.ReactionsCas(-1, 1, 1), 562.5, 1e-5);
    EXPECT_NEAR(r.ReactionsCas(-1, 1, 31), 0, 1e-9);
    // Long-term composite section, n = 21: I = 10000 + 1e6 / 21 = 57619.05;
    // P L^3 / 48 EI = 1125 x 600^3 / (48 x 2.1e6 x 57619.05) = 0.0418388 cm.
    EXPECT_NEAR(r.FlechesCas(-1, 1, 31), -0.0418388, 1e-6);
}

TEST(Phases, ModularRatioFollowsTheLoadDuration) {
    // Composite beam without props: q = 3 daN/cm as self weight (case 0, with
    // creep) and as variable load (case 2, short term), and a shrinkage moment
    // of 1e5 daN.cm (case 4, with creep).
    ProjectData p = poutre(2);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    Calcul c(p);
    c.sections.poidsProfil = 0.5;
    c.sections.retrait = 1e5;
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    EXPECT_EQ(r.MomentsCas.lower(1), 0);
    const double i21 = essai::inertieNonFissuree(21), i7 = essai::inertieNonFissuree(7);
    // 5 q L^4 / 384 EI: with n = 21 (I = 57619.05) 0.0418388 cm, with n = 7
    // (I = 152857.14) 0.0157710 cm.
    EXPECT_NEAR(r.FlechesCas(0, 1, 31), -5 * 3 * std::pow(600.0, 4) / (384 * E * i21), 1e-9);
    EXPECT_NEAR(r.FlechesCas(0, 1, 31), -0.0418388, 1e-6);
    EXPECT_NEAR(r.FlechesCas(2, 1, 31), -0.0157710, 1e-6);
    EXPECT_NEAR(r.FlechesCas(2, 1, 31), -5 * 3 * std::pow(600.0, 4) / (384 * E * i7), 1e-9);
    // Shrinkage: end moments give a uniform sagging moment M0 = 1e5 and the
    // mid-span deflection M0 L^2 / 8EI = 1e5 x 600^2 / (8 x 2.1e6 x 57619.05)
    // = 0.0371901 cm, downward; no vertical load, no reaction.
    EXPECT_NEAR(r.MomentsCas(4, 1, 1), 1e5, 1e-3);
    EXPECT_NEAR(r.MomentsCas(4, 1, 60), 1e5, 1e-3);
    EXPECT_NEAR(r.FlechesCas(4, 1, 31), -0.0371901, 1e-6);
    EXPECT_NEAR(r.ReactionsCas(4, 1, 1), 0, 1e-6);

    // The vibration phase takes the short-term ratio for every case.
    ASSERT_EQ(c.analyser(2), 0);
    EXPECT_EQ(c.resultats.MomentsCas.lower(1), 0);
    EXPECT_NEAR(c.resultats.FlechesCas(0, 1, 31), -0.0157710, 1e-6);
}

TEST(Phases, ShrinkageOfAPlateOverTheWholeSpan) {
    // The plate covers the whole 600 cm span, so every section shrinks with
    // the plate: the moment is M1 = 1.3e5 daN.cm from end to end, not the
    // change M1 - M0 = 0.3e5 alone; mid-span deflection M1 L^2 / 8EI
    // = 1.3e5 x 600^2 / (8 x 2.1e6 x 57619.05) = 0.0483471 cm (n = 21).
    ProjectData p = poutre(2);
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LongueurRenfort = 600;
    Calcul c(p);
    c.sections.retrait = 1e5;
    c.sections.retraitAvecPlat = 1.3e5;
    ASSERT_EQ(c.analyser(1), 0);
    const auto& r = c.resultats;
    EXPECT_NEAR(r.MomentsCas(4, 1, 1), 1.3e5, 1e-3);
    EXPECT_NEAR(r.MomentsCas(4, 1, Calcul::pointAvant(31)), 1.3e5, 1e-3);
    EXPECT_NEAR(r.MomentsCas(4, 1, 120), 1.3e5, 1e-3);
    EXPECT_NEAR(r.FlechesCas(4, 1, 31), -0.0483471, 1e-6);
}

struct ZoneFissuree {
    const char* nom;
    double consoleGauche, consoleDroite;
    double milieu;  // abscissa of the element's middle from the left end
    bool fissure;
};

// Cracked over a cantilever and over the first (last) 15 % of the span next to it.
const ZoneFissuree ZonesFissurees[] = {
    {"on the left cantilever", 150, 0, 5, true},
    {"left 15 % of the span", 150, 0, 150 + 85, true},
    {"past the left 15 %", 150, 0, 150 + 95, false},
    {"right end without right cantilever", 150, 0, 150 + 595, false},
    {"no cantilever: left end", 0, 0, 5, false},
    {"no cantilever: right end", 0, 0, 595, false},
    {"right 15 % of the span", 150, 100, 150 + 515, true},
    {"before the right 15 %", 150, 100, 150 + 505, false},
    {"on the right cantilever", 150, 100, 150 + 600 + 50, true},
    {"right cantilever only: left end", 0, 100, 5, false},
};

TEST(Phases, CompositeSectionIsCrackedNextToCantilevers) {
    for (const auto& z : ZonesFissurees) {
        SCOPED_TRACE(z.nom);
        Calcul c(poutre(2, z.consoleGauche, 600, z.consoleDroite));
        ASSERT_EQ(c.analyser(1), 0);
        // The last case analysed is the shrinkage, with creep (n = 21).
        const auto& m = c.modele;
        int element = 0;
        for (int e = 1; e <= m.NombreElements; ++e)
            if (m.AbscissesNoeuds[e] < z.milieu && z.milieu < m.AbscissesNoeuds[e + 1])
                element = e;
        ASSERT_GT(element, 0);
        EXPECT_DOUBLE_EQ(m.InertiesElements[element],
                         z.fissure ? essai::InertieFissuree : essai::inertieNonFissuree(21));
    }
}

struct AireDalle {
    const char* nom;
    int typeDalle;
    double attendue;
};

// beff = 150, n = 21 (creep), profile area 50, slab 12 cm thick:
// area = hc x beff / n + A_a.
const AireDalle AiresDalle[] = {
    {"solid slab: hc = 12", 0, 12 * 150 / 21.0 + 50},
    {"planks 4 cm: hc = 8", 1, 8 * 150 / 21.0 + 50},
    {"deck 5 cm: hc = 7", 2, 7 * 150 / 21.0 + 50},
    {"haunch: the whole thickness", 3, 12 * 150 / 21.0 + 50},
};

TEST(Phases, ElementAreaCountsTheConcreteAboveTheDeckOrPlank) {
    for (const auto& a : AiresDalle) {
        SCOPED_TRACE(a.nom);
        ProjectData p = poutre(2);
        p.TypeDalle = a.typeDalle;
        p.EpaisseurPredalle = 4;
        p.Bac.Hauteur = 5;
        p.HauteurRenformis = 6;
        p.Profil.Aire = 50;
        Calcul c(p);
        ASSERT_EQ(c.analyser(1), 0);
        EXPECT_NEAR(c.modele.AiresElements[30], a.attendue, 1e-9);
    }
}

TEST(Phases, SlimFloorBeamKeepsOneSectionInEveryPhase) {
    ProjectData p = poutre(3);
    p.PoutreIntegree.Aire = 180;
    p.PoutreIntegree.InertieY = 25000;
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    EXPECT_EQ(c.modele.NombreNoeuds, 25);  // 600 / 24 = 25 cm elements
    for (int e = 1; e <= c.modele.NombreElements; ++e) {
        EXPECT_DOUBLE_EQ(c.modele.InertiesElements[e], 25000);
        EXPECT_DOUBLE_EQ(c.modele.AiresElements[e], 180);
    }
}

// A 300 x 20 x 1 cm plate centred in the 600 cm span: from 150 to 450.
void poserPlatCentral(ProjectData& p) {
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LongueurRenfort = 300;
    p.Renfort.LargeurRenfort = 20;
    p.Renfort.EpaisseurRenfort = 1;
}

TEST(Phases, PlateGivesItsSectionWhereItLies) {
    ProjectData p = poutre(1);
    poserPlatCentral(p);
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& m = c.modele;
    EXPECT_DOUBLE_EQ(m.InertiesElements[15], essai::InertieAcier);     // 140 to 150
    EXPECT_DOUBLE_EQ(m.InertiesElements[16], essai::InertieAvecPlat);  // 150 to 160
    EXPECT_DOUBLE_EQ(m.InertiesElements[45], essai::InertieAvecPlat);  // 440 to 450
    EXPECT_DOUBLE_EQ(m.InertiesElements[46], essai::InertieAcier);
}

TEST(Phases, PlatedElementsOfAnEncasedBeamTakeTheLongTermRatio) {
    // The first steel section of a phase other than 0 writes the long-term
    // ratio of the encasement back; the section with the plate is asked with it.
    ProjectData p = poutre(1);
    p.PoutreEnrobee = -1;
    poserPlatCentral(p);
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto& ratios = c.sections.ratiosEnrobage;
    ASSERT_GE(ratios.size(), 2u);
    EXPECT_EQ(ratios[ratios.size() - 1], essai::CoefficientLongTerme);
}

}  // namespace
}  // namespace zel
