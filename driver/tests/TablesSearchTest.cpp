// The bisection of the tables mode on trials whose ratios follow closed
// forms, so that where each search must stop is known beforehand.

#include "driver/TablesFiles.h"
#include "driver/TablesSearch.h"

#include <gtest/gtest.h>

#include <functional>

namespace zel {
namespace {

// A beam of self weight 0.5 daN/cm, with a slab of 30 daN/cm when asked.
BornesRecherche bornes(float qM, float qf, bool dalle) {
    BornesRecherche b;
    b.qM = qM;
    b.qf = qf;
    b.g = 0.5f;
    b.W = dalle ? 30 : 0;
    b.G = b.W + b.g;
    b.gammaG = 1.35f;
    b.gammaQ = 1.5f;
    return b;
}

// Trials of a beam with permanent load P whose ratio is ratio(q_ELU), code 1.
struct Essais {
    float P = 0;
    std::function<double(float qELU)> ratio;
    double ratioConstruction = 0;
    int appels = 0;
    std::optional<ResultatEssai> operator()(float Q) {
        ++appels;
        ResultatEssai t;
        t.qELU = 1.5f * Q + 1.35f * P;
        t.qSLS = P + Q;
        t.ratio = ratio(t.qELU);
        t.code = 1;
        t.ratioConstruction = ratioConstruction;
        t.codeConstruction = 23;
        return t;
    }
};

EssaiCharge par(Essais& e) {
    return [&e](float Q) { return e(Q); };
}

using Recherche = ResultatRecherche (*)(const BornesRecherche&, const EssaiCharge&);
const struct Famille {
    Recherche recherche;
    float P;
} Familles[] = {{RechercheAcier, 0.5f}, {RechercheMixte, 30.5f}, {RechercheIntegree, 30.5f}};

TEST(TablesSearch, EachFamilyStopsInsideTheBandBelowOne) {
    // The bending ratio reaches 1 at q_ELU = 60 daN/cm, below the bracket's
    // q_M = 80: each search ends with a ratio in [0.995, 1], so q_ELU lies
    // within 0.5 % below 60, and is 1.5 Q + 1.35 P of the trial it took.
    for (const Famille& f : Familles) {
        Essais e{f.P, [](float q) { return q / 60.0; }};
        const ResultatRecherche r = f.recherche(bornes(80, 1000, f.P > 1), par(e));
        EXPECT_LE(r.q, 60) << f.P;
        EXPECT_GE(r.q, 0.995 * 60) << f.P;
        EXPECT_FLOAT_EQ(r.q, 1.5f * r.Q + 1.35f * f.P);
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.echec);
        EXPECT_EQ(r.essais, e.appels);
        EXPECT_LT(r.essais, 15) << "a bisection from a bracket of the same order";
        EXPECT_TRUE(r.statut.empty());
    }
}

TEST(TablesSearch, ARatioJustAboveOneIsNeverAnAnswer) {
    // The ratio is 1.002 from q_ELU = 60 on, 0.999 just below: the old band
    // [0.995, 1.005] took the first trial above 60, whose note says "> 1 !".
    // Every search answers below 60 with a ratio of at most 1.
    for (const Famille& f : Familles) {
        Essais e{f.P, [](float q) { return q < 60 ? 0.999 * q / 60 : 1.002; }};
        const ResultatRecherche r = f.recherche(bornes(100, 1000, f.P > 1), par(e));
        EXPECT_LT(r.q, 60) << f.P;
        EXPECT_GE(r.q, 0.995 * 60) << f.P;
        EXPECT_EQ(r.code, 1);
    }
    // A ratio above 1 by less than a Single's step is still above 1.
    Essais juste{0.5f, [](float q) { return q < 30 ? 0.5 : 1 + 1e-9; }};
    EXPECT_LT(RechercheAcier(bornes(100, 1000, false), par(juste)).q, 30);
}

TEST(TablesSearch, PermanentLoadsAloneFailingNeedNoTrial) {
    // Steel: gammaG g above q_M, or g above q_f. With a slab: 0.999 q_M below
    // gammaG G, or 0.999 q_f below G (G = 30.5).
    Essais e{0.5f, [](float) { return 0.5; }};
    for (const BornesRecherche& b : {bornes(0.6f, 100, false), bornes(100, 0.4f, false)})
        EXPECT_EQ(RechercheAcier(b, par(e)).code, CodeCritere::AucuneCharge);
    for (const BornesRecherche& b : {bornes(41.2f, 100, true), bornes(100, 30.52f, true)}) {
        EXPECT_EQ(RechercheMixte(b, par(e)).code, CodeCritere::AucuneCharge);
        EXPECT_EQ(RechercheIntegree(b, par(e)).code, CodeCritere::AucuneCharge);
    }
    EXPECT_EQ(e.appels, 0);
}

TEST(TablesSearch, RatioJumpingOverTheBandGivesTheLargestSatisfiedTrial) {
    // The ratio jumps from 0.9 to 1.1 at q_ELU = 60: no trial falls in the
    // band and the interval runs out. Every search answers with its largest
    // trial below the jump (ratio 0.9), never with one above it; the steel
    // search used to give no load at all, the slim-floor one a ratio up to
    // 1.01.
    auto saut = [](double haut) { return [haut](float q) { return q < 60 ? 0.9 : haut; }; };
    for (const double haut : {1.1, 1.008}) {
        for (const Famille& f : Familles) {
            Essais e{f.P, saut(haut)};
            const ResultatRecherche r = f.recherche(bornes(100, 1000, f.P > 1), par(e));
            EXPECT_LT(r.q, 60) << f.P << " " << haut;
            EXPECT_GT(r.q, 59.5) << f.P << " " << haut;
            EXPECT_EQ(r.code, 1);
            EXPECT_FALSE(r.echec);
        }
    }
    // Above 1 from the first trial on, the bisection down to nothing: no load.
    Essais trop{0.5f, [](float) { return 1.1; }};
    const ResultatRecherche a = RechercheAcier(bornes(100, 1000, false), par(trop));
    EXPECT_EQ(a.q, 0);
    EXPECT_EQ(a.code, CodeCritere::AucuneCharge);
}

TEST(TablesSearch, CompositeStopsAtAFailingConstructionPhaseOrATinyImposedLoad) {
    // A construction ratio above 1, by however little, fails the beam.
    for (const double construction : {1.2, 1.003}) {
        Essais e{30.5f, [](float q) { return q / 40.0; }, construction};
        const ResultatRecherche c = RechercheMixte(bornes(100, 1000, true), par(e));
        EXPECT_EQ(c.q, 0);
        EXPECT_EQ(c.code, 23);
        EXPECT_EQ(e.appels, 1);
    }

    // Already at the band's top when nothing is imposed: the search goes down
    // until the imposed load is below 1 % of the self-weight line load.
    Essais lourd{30.5f, [](float) { return 1.5; }};
    const ResultatRecherche l = RechercheMixte(bornes(100, 1000, true), par(lourd));
    EXPECT_EQ(l.q, 0);
    EXPECT_EQ(l.code, CodeCritere::AucuneCharge);
}

TEST(TablesSearch, TrialsAreCapped) {
    // q_M exactly gammaG g: an empty bracket [0, 0] that the steel rule of an
    // exhausted interval (hi - lo < 0.001 mid) never sees as exhausted.
    Essais e{0.5f, [](float) { return 1.5; }};
    BornesRecherche b = bornes(1.35f * 0.5f, 1000, false);
    const ResultatRecherche r = RechercheAcier(b, par(e));
    EXPECT_EQ(r.essais, EssaisMax);
    EXPECT_EQ(r.q, 0);
    EXPECT_EQ(r.code, CodeCritere::AucuneCharge);
    EXPECT_FALSE(r.statut.empty());
}

TEST(TablesSearch, FailedTrialEndsTheSearch) {
    int appels = 0;
    const ResultatRecherche r = RechercheAcier(bornes(50, 1000, false), [&](float) {
        ++appels;
        return std::optional<ResultatEssai>{};
    });
    EXPECT_TRUE(r.echec);
    EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace zel
