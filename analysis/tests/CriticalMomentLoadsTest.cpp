// Member loads of the critical-moment model: values, abscissae, heights and
// merging, by phase, worked by hand from the load data and the row factors.

#include "analysis/CriticalMomentLoads.h"

#include "CriticalMomentFixture.h"
#include "analysis/Combinations.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using essai::CalculDeversement;
using essai::poutreIPE;

constexpr double H2 = essai::HauteurIPE / 2;  // top of the steel, 15 cm

struct Force {
    float valeur, abscisse, hauteur;
};
std::vector<Force> forces(const ChargesMembrure& c) {
    std::vector<Force> f;
    for (size_t i = 1; i <= static_cast<size_t>(c.NF); ++i)
        f.push_back({c.FF[i], c.XLF[i], c.ZFF[i]});
    return f;
}

struct Repartie {
    float q1, x1, q2, x2, z;
};
std::vector<Repartie> reparties(const ChargesMembrure& c) {
    std::vector<Repartie> r;
    for (size_t i = 1; i <= static_cast<size_t>(c.NQ); ++i)
        r.push_back({c.QQ1[i], c.XLq1[i], c.QQ2[i], c.XLq2[i], c.ZQQ[i]});
    return r;
}

void attendreForces(const ChargesMembrure& c, const std::vector<Force>& attendu) {
    const auto f = forces(c);
    ASSERT_EQ(f.size(), attendu.size());
    for (size_t i = 0; i < f.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f[i].valeur, attendu[i].valeur, 1e-3);
        EXPECT_NEAR(f[i].abscisse, attendu[i].abscisse, 1e-4);
        EXPECT_NEAR(f[i].hauteur, attendu[i].hauteur, 1e-6);
    }
}

void attendreReparties(const ChargesMembrure& c, const std::vector<Repartie>& attendu) {
    const auto r = reparties(c);
    ASSERT_EQ(r.size(), attendu.size());
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r[i].q1, attendu[i].q1, 1e-5);
        EXPECT_NEAR(r[i].x1, attendu[i].x1, 1e-4);
        EXPECT_NEAR(r[i].q2, attendu[i].q2, 1e-5);
        EXPECT_NEAR(r[i].x2, attendu[i].x2, 1e-4);
        EXPECT_NEAR(r[i].z, attendu[i].z, 1e-6);
    }
}

TEST(ChargesDeversement, FinalPhaseMergesLoadsOfOneStretchAndOnePoint) {
    // Slab 0.025 and variable 0.03 daN/cm2 over 100 cm on the main span, ULS
    // row 1: -(1.35 x 2.5 + 1.5 x 3) = -7.875 daN/cm at the top flange.
    // Point loads of records 2 and 3 at 300 cm merge: -(1.5 x 1000 + 0.7 x 1.5
    // x 400) = -1920 daN. The self weight entered as line load 1 of the
    // permanent record is left out; line load 2, from 100 to 500 cm, is
    // -1.35 x (1, 2) daN/cm; over the whole span it would merge with the
    // surface loads.
    ProjectData p = poutreIPE();
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    p.Chargements[2].XConcentrees(1, 1) = 300;
    p.Chargements[2].FConcentrees(1, 1) = 1000;
    p.Chargements[3].CasActif = -1;
    p.Chargements[3].XConcentrees(1, 4) = 300;
    p.Chargements[3].FConcentrees(1, 4) = 400;
    for (int k : {1, 2}) {
        p.Chargements[1].XoLineiques(1, k) = 100;
        p.Chargements[1].XeLineiques(1, k) = 500;
        p.Chargements[1].QoLineiques(1, k) = 1;
        p.Chargements[1].QeLineiques(1, k) = 2;
    }
    Results r;
    ChargesMembrure c;
    ChargesDeversement(p, r, 1, 1, 1, c);
    attendreForces(c, {{-1920, 300, H2}});
    attendreReparties(c, {{-7.875, 0, -7.875, 600, H2}, {-1.35f, 100, -2.7f, 500, H2}});
}

TEST(ChargesDeversement, EveryLengthTakesTheSlabWeightTheAnalysisApplies) {
    // Cantilevers of 150 cm (left) and 100 cm (right) either side of the
    // 600 cm span. The analysis puts the main span's slab weight, 0.037
    // daN/cm2 x 100 cm = 3.7 daN/cm, on every element, whatever the
    // cantilevers' own slots hold (a stale 0.032, or 0, or a negative value
    // on the span, taken as 0). ULS row 1: -1.35 x 3.7 = -4.995 daN/cm at the
    // top flange over each length.
    struct Cas {
        double gauche, travee, droite, q;
        const char* quoi;
    } cas[] = {
        {0.032, 0.037, 0, -4.995, "stale slots on both cantilevers"},
        {0.037, 0.037, 0.037, -4.995, "the slots equal"},
        {0.032, -0.01, 0.05, 0, "a negative slab weight is none"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        ProjectData p = poutreIPE(2, 150, 600, 100);
        p.Chargements[1].ChargesSurfaciques(0, 1) = k.gauche;
        p.Chargements[1].ChargesSurfaciques(1, 1) = k.travee;
        p.Chargements[1].ChargesSurfaciques(2, 1) = k.droite;
        Results r;
        ChargesMembrure c;
        ChargesDeversement(p, r, 1, 1, 1, c);
        if (k.q == 0) {
            EXPECT_EQ(c.NQ, 0);
            continue;
        }
        attendreReparties(c, {{static_cast<float>(k.q), 0, static_cast<float>(k.q), 150, H2},
                              {static_cast<float>(k.q), 150, static_cast<float>(k.q), 750, H2},
                              {static_cast<float>(k.q), 750, static_cast<float>(k.q), 850, H2}});
    }
}

TEST(ChargesDeversement, LineLoadOverAHundredthOfTheBeamOrLessIsItsResultant) {
    // L = 600 cm, L / 100 = 6 cm. Line load 1 of the variable record from 300
    // to 305 cm, 2 rising to 4 daN/cm, ULS row 1 (factor 1.5): resultant
    // -1.5 x (2 + 4) / 2 x 5 = -22.5 daN at the centre, 302.5 cm, at the top
    // flange. Line load 2 over exactly 6 cm (400 to 406, 1 daN/cm): -1.5 x 6 =
    // -9 daN at 403 cm. Line load 3 over 7 cm stays distributed.
    ProjectData p = poutreIPE();
    auto& v = p.Chargements[2];
    auto ligne = [&](int k, double xo, double xe, double qo, double qe) {
        v.XoLineiques(1, k) = xo;
        v.XeLineiques(1, k) = xe;
        v.QoLineiques(1, k) = qo;
        v.QeLineiques(1, k) = qe;
    };
    ligne(1, 300, 305, 2, 4);
    ligne(2, 400, 406, 1, 1);
    ligne(3, 100, 107, 1, 1);
    Results r;
    ChargesMembrure c;
    ChargesDeversement(p, r, 1, 1, 1, c);
    attendreForces(c, {{-22.5, 302.5, H2}, {-9, 403, H2}});
    attendreReparties(c, {{-1.5, 100, -1.5, 107, H2}});
}

TEST(ChargesDeversement, EachRecordTakesTheFactorOfTheCombinedMoments) {
    // Point loads of 1000 daN: record 2 at 200 cm, record 3 at 400 cm.
    // Row 1 (record 2 leads, EN 1990 6.10): 1.5 and 0.7 x 1.5.
    // Row 2 (record 3 leads), F2 = 1.5, F3 = 1.2: record 3 takes 1.5, record 2
    // 0.7 x 1.2 = 0.84.
    // Fire row 2 (record 3 leads): record 3 F2 psi1 = 1.0 x 0.5, record 2 F3
    // psi2 = 0.9 x 0.3 = 0.27.
    ProjectData p = poutreIPE();
    p.Chargements[3].CasActif = -1;
    p.Chargements[2].XConcentrees(1, 1) = 200;
    p.Chargements[2].FConcentrees(1, 1) = 1000;
    p.Chargements[3].XConcentrees(1, 1) = 400;
    p.Chargements[3].FConcentrees(1, 1) = 1000;
    p.Chargements[2].Psi2 = 0.3;
    p.Chargements[3].Psi1 = 0.5;
    p.CombinaisonsELU[2].Active = -1;
    p.CombinaisonsELU[2].Facteurs[3] = 1.2;
    p.CombinaisonsFEU[2].Facteurs[2] = 1.0;
    p.CombinaisonsFEU[2].Facteurs[3] = 0.9;
    struct Cas {
        int phase, rangee;
        float record2, record3;
    };
    Results vide;
    for (const Cas& k : {Cas{1, 1, -1500, -1050}, Cas{1, 2, -840, -1500}, Cas{3, 2, -270, -500}}) {
        SCOPED_TRACE(k.phase * 10 + k.rangee);
        ChargesMembrure c;
        ChargesDeversement(p, vide, k.phase, k.rangee, 1, c);
        attendreForces(c, {{k.record2, 200, H2}, {k.record3, 400, H2}});
    }

    // The loads are those of the combined moments: in row 2 the support
    // reactions of the combination balance the two loads, 840 + 1500 daN.
    CalculDeversement calcul(p);
    ASSERT_EQ(calcul.analyserPhase(1), ResultatAnalyse::Succes);
    calcul.resultats.ReactionsCombinaison.redim(1, calcul.modele.NombreNoeuds);
    ReactionsCombinees(calcul.projet, calcul.resultats, TypeCombinaison::ELU, 2, 1);
    double reactions = 0;
    for (int n = 1; n <= calcul.modele.NombreNoeuds; ++n)
        reactions += calcul.resultats.ReactionsCombinaison[n];
    EXPECT_NEAR(reactions, 2340, 1e-6);
}

TEST(ChargesDeversement, CastingPointLoadInBothPhases) {
    // Permanent point load of 500 daN in the construction table at 100 cm of
    // the main span, behind a 150 cm cantilever: at 250 cm, -1.35 x 500 in the
    // final phase, -1.25 x 500 with the construction row's first factor. A
    // load of 0.1 daN is below the construction stage's threshold and kept
    // in the final phase: -1.35 x 0.1.
    ProjectData p = poutreIPE(2, 150);
    p.ChargesConcentreesConstruction(1, 1, 1) = 100;
    p.ChargesConcentreesConstruction(1, 1, 2) = 500;
    p.ChargesConcentreesConstruction(1, 2, 1) = 200;
    p.ChargesConcentreesConstruction(1, 2, 2) = 0.1;
    p.CombinaisonsConstruction[1].Facteurs[1] = 1.25;
    Results vide;
    ChargesMembrure c;
    ChargesDeversement(p, vide, 1, 1, 1, c);
    attendreForces(c, {{-675, 250, H2}, {-0.135f, 350, H2}});
    ChargesDeversement(p, vide, 0, 1, 1, c);
    attendreForces(c, {{-625, 250, H2}});
}

TEST(ChargesDeversement, ConstructionLoadOnThePatternsStretch) {
    // Slab 0.025 x 100 = 2.5 daN/cm, construction load 0.0075 x 100 = 0.75;
    // construction row 1.35, 1.5: -3.375 alone, -4.5 with the construction load.
    struct Cas {
        const char* nom;
        int etais;
        double console;
        int disposition;
        std::vector<Repartie> attendu;
    };
    const Cas cas[] = {
        {"one prop, pattern 1: the whole span", 1, 0, 1, {{-4.5, 0, -4.5, 600, H2}}},
        {"two props, pattern 1: the first two bays", 2, 0, 1,
         {{-4.5, 0, -4.5, 400, H2}, {-3.375, 400, -3.375, 600, H2}}},
        {"left cantilever, pattern 3: the cantilever", 0, 150, 3,
         {{-4.5, 0, -4.5, 150, H2}, {-3.375, 150, -3.375, 750, H2}}},
        {"left cantilever, pattern 2: the main span alone", 0, 150, 2,
         {{-4.5, 150, -4.5, 750, H2}, {-3.375, 0, -3.375, 150, H2}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ProjectData p = poutreIPE(2, k.console);
        p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
        p.ChargeConstruction = 0.0075;
        p.Etaiement.TypeEtaiement = k.etais > 0 ? 2 : 0;
        p.Etaiement.NombreEtais[1] = k.etais;
        CalculDeversement calcul(p);
        ASSERT_EQ(calcul.analyserPhase(0), ResultatAnalyse::Succes);
        ChargesMembrure c;
        ChargesDeversement(calcul.projet, calcul.resultats, 0, 1, k.disposition, c);
        attendreReparties(c, k.attendu);
    }
}

TEST(ChargesDeversement, PropReactionsStaySeparateAtTheBottomFlange) {
    // One prop at mid-span of 600 cm, 4.5 daN/cm over both bays: the middle
    // support of two equal continuous spans takes 10/8 q l = 1.25 x 4.5 x 300
    // = 1687.5 daN, plus the point loads on it: 1.35 x 500 + 1.5 x 200. The
    // casting and construction point loads at 300 cm merge into -975 daN at
    // the top; the reaction is a separate upward load at -h/2.
    ProjectData p = poutreIPE(2);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    p.ChargeConstruction = 0.0075;
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    auto& cc = p.ChargesConcentreesConstruction;
    cc(1, 1, 1) = 300;
    cc(1, 1, 2) = 500;
    cc(1, 2, 1) = 300;
    cc(1, 2, 3) = 200;
    CalculDeversement calcul(p);
    ASSERT_EQ(calcul.analyserPhase(0), ResultatAnalyse::Succes);
    ChargesMembrure c;
    ChargesDeversement(calcul.projet, calcul.resultats, 0, 1, 1, c);
    attendreForces(c, {{-975, 300, H2}, {1687.5 + 675 + 300, 300, -H2}});

    ChargesDeversement(calcul.projet, calcul.resultats, 1, 1, 1, c);
    attendreForces(c, {{-675, 300, H2}});
}

TEST(ChargesDeversement, EachPatternHoldsOnlyItsOwnPointLoads) {
    // Left cantilever 150 cm, no props: pattern 1 loads [0, 750], pattern 3
    // the cantilever [0, 150]; a construction point load at 300 cm of the
    // main span (x = 450) belongs to pattern 1 only.
    ProjectData p = poutreIPE(2, 150);
    p.ChargesConcentreesConstruction(1, 1, 1) = 300;
    p.ChargesConcentreesConstruction(1, 1, 3) = 200;
    Results vide;
    ChargesMembrure c;
    ChargesDeversement(p, vide, 0, 1, 1, c);
    attendreForces(c, {{-300, 450, H2}});
    ChargesDeversement(p, vide, 0, 1, 3, c);
    EXPECT_EQ(c.NF, 0);
}

}  // namespace
}  // namespace zel
