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
    b.GLigne = 0.5f;
    b.gammaG = 1.35f;
    b.gammaQ = 1.5f;
    return b;
}

// Trials of a beam with permanent load P whose ratio is ratio(q_ELU), code 1.
struct Essais {
    float P = 0;
    std::function<float(float qELU)> ratio;
    float ratioConstruction = 0;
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

TEST(TablesSearch, EachFamilyStopsInsideTheToleranceBand) {
    // The bending ratio reaches 1 at q_ELU = 60 daN/cm, below the bracket's
    // q_M = 80: each search ends with a ratio in [0.995, 1.005], so q_ELU
    // lies within 0.5 % of 60.
    for (const Famille& f : Familles) {
        Essais e{f.P, [](float q) { return q / 60; }};
        const ResultatRecherche r = f.recherche(bornes(80, 1000, f.P > 1), par(e));
        EXPECT_NEAR(r.q, 60, 0.3) << f.P;
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.echec);
        EXPECT_EQ(r.essais, e.appels);
        EXPECT_LT(r.essais, 15) << "a bisection from a bracket of the same order";
        EXPECT_TRUE(r.statut.empty());
    }
}

TEST(TablesSearch, PermanentLoadsAloneFailingNeedNoTrial) {
    // Steel: gammaG g above q_M, or g above q_f. With a slab: 0.999 q_M below
    // gammaG G, or 0.999 q_f below G (G = 30.5).
    Essais e{0.5f, [](float) { return 0.5f; }};
    for (const BornesRecherche& b : {bornes(0.6f, 100, false), bornes(100, 0.4f, false)})
        EXPECT_EQ(RechercheAcier(b, par(e)).code, CodeCritere::AucuneCharge);
    for (const BornesRecherche& b : {bornes(41.2f, 100, true), bornes(100, 30.52f, true)}) {
        EXPECT_EQ(RechercheMixte(b, par(e)).code, CodeCritere::AucuneCharge);
        EXPECT_EQ(RechercheIntegree(b, par(e)).code, CodeCritere::AucuneCharge);
    }
    EXPECT_EQ(e.appels, 0);
}

TEST(TablesSearch, RatioJumpingOverTheBandNeverGivesAnInadmissibleLoad) {
    // The ratio jumps from 0.9 to 1.1 at q_ELU = 60: no trial falls in the
    // band and the interval runs out. No search answers with the load of a
    // trial above the band (the composite search used to); the steel search
    // gives no load at all; the slim-floor search accepts up to 1 + 2 tol.
    auto saut = [](float haut) { return [haut](float q) { return q < 60 ? 0.9f : haut; }; };
    for (const Famille& f : Familles) {
        Essais e{f.P, saut(1.1f)};
        const ResultatRecherche r = f.recherche(bornes(100, 1000, f.P > 1), par(e));
        EXPECT_LT(r.q, 60) << f.P;
        EXPECT_FALSE(r.echec);
    }
    Essais acier{0.5f, saut(1.1f)};
    const ResultatRecherche a = RechercheAcier(bornes(100, 1000, false), par(acier));
    EXPECT_EQ(a.q, 0);
    EXPECT_EQ(a.code, CodeCritere::AucuneCharge);

    Essais presque{30.5f, saut(1.008f)};
    const ResultatRecherche i = RechercheIntegree(bornes(100, 1000, true), par(presque));
    EXPECT_NEAR(i.q, 60, 0.05);
    EXPECT_EQ(i.code, 1);
}

TEST(TablesSearch, CompositeStopsAtAFailingConstructionPhaseOrATinyImposedLoad) {
    Essais construction{30.5f, [](float q) { return q / 40; }, 1.2f};
    const ResultatRecherche c = RechercheMixte(bornes(100, 1000, true), par(construction));
    EXPECT_EQ(c.q, 0);
    EXPECT_EQ(c.code, 23);
    EXPECT_EQ(construction.appels, 1);

    // Already at the band's top when nothing is imposed: the search goes down
    // until the imposed load is below 1 % of the self-weight line load.
    Essais lourd{30.5f, [](float) { return 1.5f; }};
    const ResultatRecherche l = RechercheMixte(bornes(100, 1000, true), par(lourd));
    EXPECT_EQ(l.q, 0);
    EXPECT_EQ(l.code, CodeCritere::AucuneCharge);
}

TEST(TablesSearch, TrialsAreCapped) {
    // q_M exactly gammaG g: an empty bracket [0, 0] that the steel rule of an
    // exhausted interval (hi - lo < 0.001 mid) never sees as exhausted.
    Essais e{0.5f, [](float) { return 1.5f; }};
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
