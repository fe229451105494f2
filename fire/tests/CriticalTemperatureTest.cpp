// The critical temperature of a class-1 beam without buckling against the
// temperature where k_y,theta (EN 1993-1-2 Table 3.1, linear) equals the
// degree of utilisation mu0 of 4.2.4, and against Eq. (4.22).

#include "fire/CriticalTemperature.h"

#include "SteelBeamFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;

namespace {

// The temperature at which k_y,theta of Table 3.1 falls to k (linear between
// its temperatures), for k between 0.06 and 1.
double temperatureKy(double k) {
    const double t[] = {400, 500, 600, 700, 800, 900};
    const double ky[] = {1, 0.78, 0.47, 0.23, 0.11, 0.06};
    for (int i = 0; i < 5; ++i)
        if (k <= ky[i] && k >= ky[i + 1])
            return t[i] + (ky[i] - k) / (ky[i] - ky[i + 1]) * (t[i + 1] - t[i]);
    return -1;
}

// EN 1993-1-2 (4.22).
double temperature422(double mu0) {
    return 39.19 * std::log(1 / (0.9674 * std::pow(mu0, 3.833)) - 1) + 482;
}

struct Essai {
    ProjectData projet;
    Results resultats;
    ContexteResistanceFeu contexte;
    PoutreFeu poutre;

    // The IPE 300 over 6 m loaded to M = mu0 M_Rk / kappa1 at mid-span.
    Essai(double mu0, int config)
        : projet(poutreAcierFeu()), contexte(contexteFeu(projet)),
          poutre{contexte, resultats, 2350, 0, 0} {
        projet.DonneesFeu.ConfigProtection = config;
        const double kappa = config == 1 ? 1.0 : 0.7;
        poutre.Mpl = projet.Profil.ModulePlastiqueY * 2350;
        resultats = chargeUniformeFeu(projet, chargePourMoment(projet, mu0 * poutre.Mpl / kappa));
    }
};

TEST(CalculTemperatureCritique, WhereKyEqualsTheDegreeOfUtilisation) {
    // mu0 = E_fi,d / R_fi,d,0 with R_fi,d,0 = M_Rk / (kappa1 kappa2 gamma_M,fi).
    struct Cas {
        double mu0;
        int config;
    };
    for (const Cas c : {Cas{0.22, 1}, Cas{0.35, 1}, Cas{0.5, 1}, Cas{0.65, 1}, Cas{0.8, 1},
                        Cas{0.35, 0}, Cas{0.6, 0}}) {
        Essai e(c.mu0, c.config);
        const double theta = CalculTemperatureCritique(e.poutre, 1, 1, 0);
        // mu0 0.35: 600 + 0.12 / 0.24 x 100 = 650 degC; 0.8: 490.9; 0.22: 708.3.
        EXPECT_NEAR(theta, temperatureKy(c.mu0), 1.0) << c.mu0 << " " << c.config;
        EXPECT_NEAR(theta, temperature422(c.mu0), 10.0) << c.mu0;
    }
}

TEST(CalculTemperatureCritique, FailingAt20AndResistingAt1199) {
    Essai surcharge(1.2, 1);
    EXPECT_EQ(CalculTemperatureCritique(surcharge.poutre, 1, 1, 0), 20);
    // k_y,1199 = 0.0002: a beam at a ten-thousandth of M_Rk still resists.
    Essai leger(0.0001, 1);
    EXPECT_EQ(CalculTemperatureCritique(leger.poutre, 1, 1, 0), 1199);
}

TEST(CalculTemperatureCritique, ProtectionRaisesKappaAndLowersTheTemperature) {
    // Three faces: kappa1 0.7 bare, 0.85 protected. M = 0.5 M_Rk: k_y = 0.35
    // bare (650 degC) and 0.425 protected: 600 + 0.045 / 0.24 x 100 = 618.75 degC.
    Essai e(0.35, 0);
    EXPECT_NEAR(CalculTemperatureCritique(e.poutre, 1, 1, 1), 618.75, 1.0);
}

}  // namespace
