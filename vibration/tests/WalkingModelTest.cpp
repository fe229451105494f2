// The walking model behind the computed chart rows, against closed forms and
// an independent quadrature, and its fit on the published rows.

#include "data/generator/SourceTable.h"
#include "vibration/generator/Calibration.h"
#include "vibration/generator/WalkingModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel::vibration {
namespace {

using namespace modele;
constexpr double Pi = std::numbers::pi;

TEST(WalkingModel, ModeUnderOneHarmonicForceFollowsTheClosedForm) {
    // P = 100 N, M = 1000 kg, fn = 5 Hz, zeta = 2 %: |v| = (P/k) w / sqrt((1-r^2)^2 + (2 zeta r)^2).
    // r = 1: P / (2 zeta M wn) = 100 / (0.04 x 1000 x 31.4159) = 0.0795775 m/s.
    EXPECT_NEAR(vitesseHarmonique(100, 5, 5, 0.02, 1000), 0.0795775, 1e-7);
    // r = 0.5: (100 / 986960.4) x 15.70796 / sqrt(0.75^2 + 0.02^2) = 0.00212131 m/s.
    EXPECT_NEAR(vitesseHarmonique(100, 2.5, 5, 0.02, 1000), 0.00212131, 1e-8);
    // r = 2: (100 / 986960.4) x 62.83185 / sqrt(3^2 + 0.08^2) = 0.00212131 m/s.
    EXPECT_NEAR(vitesseHarmonique(100, 10, 5, 0.02, 1000), 0.00212131, 1e-8);
}

TEST(WalkingModel, ContactTimeAndWeighting) {
    // ts(2 Hz) = 2.6606 - 3.514 + 1.5376 = 0.6842 s; W(5.6 Hz) = 1/sqrt(2).
    EXPECT_NEAR(dureeContact(2.0), 0.6842, 1e-12);
    EXPECT_NEAR(ponderation(5.6), 1 / std::sqrt(2.0), 1e-12);
}

TEST(WalkingModel, FootfallIsThePublishedPolynomialInSeconds) {
    // fs = 2 Hz takes the band fs >= 2 Hz: K_1..K_8 = 75 x 2 - 120.4 = 29.6,
    // -1720 x 2 + 3153 = -287, 2174, -12820, 44144, -81445, 75293, -27522.
    // F(0.1 s)/G = 2.96 - 2.87 + 2.174 - 1.282 + 0.44144 - 0.081445 + 0.0075293
    //            - 0.00027522 = 1.349249 (the heel peak);
    // at the end of contact ts = 0.6842 s: sum K_i ts^i = -0.465, back near 0
    // only with t in seconds (with t / ts it would be sum K_i = -433.4).
    EXPECT_NEAR(forceAppui(2.0, 0.1), 1.349249, 1e-6);
    EXPECT_NEAR(forceAppui(2.0, dureeContact(2.0)), -0.465278, 1e-5);
    // The band of each step frequency, by K_1 and K_8. K_1 to K_6 of two
    // neighbouring bands meet at 1.75 Hz, so only K_8 tells the bands apart
    // there: fs <= 1.75 Hz: K_1 = -8 fs + 38, K_8 = -12948 fs + 12601;
    // 1.75 < fs < 2: 24 fs - 18, -81572 fs + 135289; fs >= 2: 75 fs - 120.4,
    // -174265 fs + 321008. At 1.75 Hz the middle band would give K_8 = -7462,
    // at 1.76 Hz the lowest one -10187.48, at 2.0 Hz the middle one -27855.
    const struct {
        double fs, K1, K8;
    } bandes[] = {{1.5, 26.0, -6821.0},   {1.75, 24.0, -10058.0},   {1.76, 24.24, -8277.72},
                  {1.9, 27.6, -19697.8},  {1.99, 29.76, -27039.28}, {2.0, 29.6, -27522.0},
                  {2.5, 67.1, -114654.5}};
    for (const auto& b : bandes) {
        EXPECT_NEAR(coefficientsAppui(b.fs)[0], b.K1, 1e-9) << b.fs;
        EXPECT_NEAR(coefficientsAppui(b.fs)[7], b.K8, 1e-6) << b.fs;
    }
    // Every coefficient of the two lower bands, through F at 0.3 s (inside the
    // heel hump of both), term by term K_i 0.3^i:
    // 1.5 Hz: K = 26, -280, 1819, -7111, 16217, -20927, 14440, -6821:
    //   7.8 - 25.2 + 49.113 - 57.5991 + 39.40731 - 15.255783 + 3.158028
    //   - 0.44752581 = 0.97592919;
    // 1.9 Hz: K = 27.6, -246.6, 1751.6, -9905.6, 33146.4, -59702.6, 54015.4,
    //   -19697.8: 8.28 - 22.194 + 47.2932 - 80.23536 + 80.545752 - 43.523195
    //   + 11.813168 - 1.2923727 = 0.68719192.
    EXPECT_NEAR(forceAppui(1.5, 0.3), 0.97592919, 1e-7);
    EXPECT_NEAR(forceAppui(1.9, 0.3), 0.68719192, 1e-7);
}

// Simpson's rule on the clipped footfall max(F(t), 0) e^{-i w t} over [0, ts].
std::complex<double> quadrature(double fs, double w) {
    const double ts = dureeContact(fs);
    const int n = 20000;
    std::complex<double> s = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = ts * i / n;
        const double c = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        s += c * std::max(forceAppui(fs, t), 0.0) * std::polar(1.0, -w * t);
    }
    return s * ts / (3.0 * n);
}

TEST(WalkingModel, FootfallHarmonicsAgainstQuadrature) {
    // One step frequency in each band; 1.4 and 1.9 Hz have footfalls that turn
    // negative before ts, cut off by the clip.
    for (double fs : {1.4, 1.9, 2.0, 2.6}) {
        SCOPED_TRACE(fs);
        for (int h : {0, 1, 2, 3, 7, 20, 40}) {
            const double w = 2 * Pi * h * fs;
            EXPECT_NEAR(std::abs(integraleAppui(fs, w) - quadrature(fs, w)), 0, 1e-7) << h;
        }
    }
    // The harmonics are twice fs times the footfall's transform: at 2 Hz the
    // mean force is 1.136 G, the step harmonic 0.81 G.
    EXPECT_NEAR(2.0 * std::abs(quadrature(2.0, 0.0)), 1.136, 0.001);
    EXPECT_NEAR(amplitudesHarmoniques(2.0)[0], 2 * 2.0 * std::abs(quadrature(2.0, 4 * Pi)), 1e-7);
}

TEST(WalkingModel, FitOnThePublishedRowsIsTheReportedOne) {
    // The published rows' K against the model's, with the calibration shipped
    // in stations.txt: RMS of the log error 0.240; every row within 35 %, but
    // the 1 % rows at 7.314 and 7.498 Hz, between the third and fourth
    // harmonics, at +61 % and +123 %.
    const auto t = generateur::lireStations(
        catalogues::SourceTable::read(std::string(ZEL_SOURCE_DIR) + "/data/vibration/stations.txt"));
    const generateur::Calage c = generateur::evaluerCalage(t, t.modele);
    ASSERT_EQ(c.points.size(), 22u);
    EXPECT_LT(c.ecartLog, 0.241);
    for (const generateur::PointCalage& p : c.points) {
        SCOPED_TRACE(std::to_string(p.D) + " % " + std::to_string(p.f) + " Hz");
        const bool creux = p.D == 1 && p.f > 7.3 && p.f < 7.5;
        EXPECT_LT(std::abs(p.modele / p.publie - 1.0), creux ? 1.24 : 0.35);
    }
}

}  // namespace
}  // namespace zel::vibration
