// The walking model behind the computed chart rows, against closed forms and
// an independent quadrature, and its fit on the published rows.

#include "data/generator/SourceTable.h"
#include "vibration/generator/Calibration.h"
#include "vibration/generator/WalkingModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
    // The band of each step frequency, by K_1 and K_8: fs <= 1.75 Hz:
    // K_1 = -8 fs + 38, K_8 = -12948 fs + 15530; 1.75 < fs < 2: 24 fs - 18,
    // -81572 fs + 135622; fs >= 2: 75 fs - 120.4, -174265 fs + 321008. At
    // 1.76 Hz the lowest band would give K_8 = -7258.48, at 2.0 Hz the middle
    // one K_1 = 30.
    const struct {
        double fs, K1, K8;
    } bandes[] = {{1.5, 26.0, -3892.0},   {1.75, 24.0, -7129.0},    {1.76, 24.24, -7944.72},
                  {1.9, 27.6, -19364.8},  {1.99, 29.76, -26706.28}, {2.0, 29.6, -27522.0},
                  {2.5, 67.1, -114654.5}};
    for (const auto& b : bandes) {
        EXPECT_NEAR(coefficientsAppui(b.fs)[0], b.K1, 1e-9) << b.fs;
        EXPECT_NEAR(coefficientsAppui(b.fs)[7], b.K8, 1e-6) << b.fs;
    }
    // Every coefficient of the two lower bands, through F at 0.3 s (inside the
    // heel hump of both), term by term K_i 0.3^i:
    // 1.5 Hz: K = 26, -280, 1819, -7111, 16217, -20927, 14140, -3892:
    //   7.8 - 25.2 + 49.113 - 57.5991 + 39.40731 - 15.255783 + 3.092418
    //   - 0.25535412 = 1.10249088;
    // 1.9 Hz: K = 27.6, -246.6, 1751.6, -9905.6, 33146.4, -59702.6, 54015.4,
    //   -19364.8: 8.28 - 22.194 + 47.2932 - 80.23536 + 80.545752 - 43.523195
    //   + 11.813168 - 1.2705245 = 0.70904005.
    EXPECT_NEAR(forceAppui(1.5, 0.3), 1.10249088, 1e-7);
    EXPECT_NEAR(forceAppui(1.9, 0.3), 0.70904005, 1e-7);
}

TEST(WalkingModel, FootfallBandsMeetAtTheirEdgesAndEndNearZero) {
    // A foot leaves the floor at the end of the contact: F(ts) = 0, up to the
    // fit of the polynomial (within 0.7 G from 1.5 to 2.3 Hz).
    for (int j = 0; j <= 16; ++j) {
        const double fs = 1.5 + 0.05 * j;
        EXPECT_NEAR(forceAppui(fs, dureeContact(fs)), 0.0, 0.7) << fs;
    }
    // The linear fits of neighbouring bands meet at 1.75 Hz, and at 2.0 Hz but
    // for K_1 (30 below, 29.6 above).
    const std::array<double, 8> a = coefficientsAppui(1.75),
                                b = coefficientsAppui(std::nextafter(1.75, 2.0)),
                                c = coefficientsAppui(std::nextafter(2.0, 0.0)),
                                d = coefficientsAppui(2.0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(a[i], b[i], 1e-6) << "K_" << i + 1 << " at 1.75 Hz";
        EXPECT_NEAR(c[i], d[i], i == 0 ? 0.4 + 1e-6 : 1e-6) << "K_" << i + 1 << " at 2.0 Hz";
    }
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
    // One step frequency in each band; the footfalls of 1.9, 2.0 and 2.6 Hz
    // turn negative before ts, cut off by the clip.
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
    // in stations.txt: RMS of the log error 0.098; every row within 30 %, the
    // worst the 1 % row at 1.579 Hz, on the flank of the first resonance
    // (-28 %).
    const auto t = generateur::lireStations(
        catalogues::SourceTable::read(std::string(ZEL_SOURCE_DIR) + "/data/vibration/stations.txt"));
    const generateur::Calage c = generateur::evaluerCalage(t, t.modele);
    ASSERT_EQ(c.points.size(), 22u);
    EXPECT_LT(c.ecartLog, 0.099);
    for (const generateur::PointCalage& p : c.points) {
        SCOPED_TRACE(std::to_string(p.D) + " % " + std::to_string(p.f) + " Hz");
        EXPECT_LT(std::abs(p.modele / p.publie - 1.0), 0.30);
    }
}

}  // namespace
}  // namespace zel::vibration
