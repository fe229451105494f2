#include "slimfloor/LoadedElement.h"

#include "core/RuntimeError.h"
#include "slimfloor/tests/StripModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zel;

// Hand model of one half of a loaded element (width W, thickness t,
// strength f, line load P at lever c = (m - w)/2 from the root), written from
// the band laws in closed form:
//   bending band depth z:  f z (t - z) = P c  (the whole outstand moment)
//   shear band height s = P sqrt(3) / f, width W - c
//   reduced width at depth y of a bending band: W - m/2 + f y (t - y) / P,
//   reached at the band's inner edge W - w/2.
namespace {

struct Demi {
    double W, t, m, w, P, f;
    double c() const { return (m - w) / 2; }
    double z() const { return P == 0 ? 0 : t / 2 * (1 - std::sqrt(1 - 4 * P * c() / (t * t * f))); }
    double s() const { return P * std::sqrt(3.0) / f; }
    double coeur() const { return (t - s()) / 2 - z(); }
    // Area of a bending band at its reduced widths: int_0^z (W - m/2 + f u (t - u) / P) du.
    double bandeReduite() const {
        const double Z = z();
        return (W - m / 2) * Z + f / P * (t * Z * Z / 2 - Z * Z * Z / 3);
    }
    double bandePleine() const { return W * z(); }
    double cisaillement() const { return (W - c()) * s(); }
};

constexpr double Tol = 1e-9;  // the program integrates the bands exactly, relative

ElementCharge element(double W1, double W2, double t, double m, double w, double P1, double P2,
                      double f) {
    return {W1, W2, t, m, w, P1, P2, f, "bottom plate"};
}

}  // namespace

// Without line loads the element is a plain rectangle W1 + W2 wide, cut at
// depth h: above it (W1 + W2) h f at t - h/2, below it the rest.
TEST(EffortsPlatSousCharge, PlainRectangleCutAtADepth) {
    struct Cas {
        double W1, W2, h, M;
    } cas[] = {{10, 10, 0.5, 1},      {4, 16, 0.5, 1},      {10, 10, 0.5, -1},
               {10, 10, 1.3, 1},      // cuts between strip boundaries of 1000 strips:
               {10, 10, 0.12345, -1}, // integrated exactly, not to the nearest strip
               {4, 16, 1.77777, 1}};
    for (const Cas& k : cas) {
        const EffortsElement e = EffortsPlatSousCharge(k.h, element(k.W1, k.W2, 2, 30, 10, 0, 0, 1), k.M);
        const double dessus = 20 * k.h, dessous = 20 * (2 - k.h);
        const double signe = k.M > 0 ? 1 : -1;
        const double Fp = signe > 0 ? dessus : dessous, Fn = signe > 0 ? -dessous : -dessus;
        const double zp = signe > 0 ? 2 - k.h / 2 : (2 - k.h) / 2;
        const double zn = signe > 0 ? (2 - k.h) / 2 : 2 - k.h / 2;
        EXPECT_NEAR(e.Fpos, Fp, 1e-9 * 40) << k.W1 << " " << k.h << " " << k.M;
        EXPECT_NEAR(e.Fneg, Fn, 1e-9 * 40);
        EXPECT_NEAR(e.zpos, zp, 1e-9);
        EXPECT_NEAR(e.zneg, zn, 1e-9);
    }
}

TEST(EffortsPlatSousCharge, CutsAtTheFacesKeepOneSign) {
    const ElementCharge e = element(10, 10, 2, 30, 10, 0, 0, 1);
    // Cut at depth 0: everything below. Sagging: all negative, zpos = t.
    EffortsElement r = EffortsPlatSousCharge(0, e, 1);
    EXPECT_EQ(r.Fpos, 0);
    EXPECT_EQ(r.zpos, 2);
    EXPECT_NEAR(r.Fneg, -40, 1e-9);
    EXPECT_NEAR(r.zneg, 1, 1e-9);
    // Hogging: all positive, zneg = t.
    r = EffortsPlatSousCharge(0, e, -1);
    EXPECT_NEAR(r.Fpos, 40, 1e-9);
    EXPECT_EQ(r.Fneg, 0);
    EXPECT_EQ(r.zneg, 2);
    // Cut at t or deeper: the initial sign everywhere.
    for (double h : {2.0, 5.0}) {
        r = EffortsPlatSousCharge(h, e, 1);
        EXPECT_NEAR(r.Fpos, 40, 1e-9);
        EXPECT_EQ(r.Fneg, 0);
        EXPECT_EQ(r.zneg, 0);
        r = EffortsPlatSousCharge(h, e, -1);
        EXPECT_EQ(r.Fpos, 0);
        EXPECT_EQ(r.zpos, 0);
        EXPECT_NEAR(r.Fneg, -40, 1e-9);
    }
}

// A plate 2 cm thick, halves of 20 cm, f 2350, loads 30 cm apart on a
// resting part 10 cm wide (lever c = 10 cm), P2 = 50 daN/cm, half 1 unloaded:
//   z = 1 - sqrt(1 - 2 x 50 x 10 / (4 x 2350)) = 0.112738 cm
//   s = 50 sqrt(3) / 2350 = 0.036852 cm, each core 0.868836 cm
//   reduced band = 5 z + 47 (z^2 - z^3/3) = 1.138603 cm2
TEST(EffortsPlatSousCharge, LoadOnOneHalfAgainstTheBandLawsIntegrated) {
    const Demi d{20, 2, 30, 10, 50, 2350};
    EXPECT_NEAR(d.z(), 0.112738, 1e-6);
    EXPECT_NEAR(d.bandeReduite(), 1.138603, 1e-6);
    const ElementCharge e = element(20, 20, 2, 30, 10, 0, 50, 2350);

    // All below the cut, sagging: tension everywhere, so the top band of the
    // loaded half keeps its full width and the bottom band is reduced.
    // Area 40 + 2.25476 + 2 x 17.37672 + 0.36852 + 1.138603 = 78.515323 cm2.
    const double aireDessous = 40 + d.bandePleine() + 2 * 20 * d.coeur() + d.cisaillement() +
                               d.bandeReduite();
    EXPECT_NEAR(aireDessous, 78.515323, 1e-5);
    EffortsElement r = EffortsPlatSousCharge(0, e, 1);
    EXPECT_EQ(r.Fpos, 0);
    EXPECT_NEAR(r.Fneg, -2350 * aireDessous, Tol * 2350 * aireDessous);

    // Cut at mid-depth, sagging: compression above reduces the top band,
    // tension below the bottom band; each side 20 + 18.699587 cm2.
    const double demi = 20 + d.bandeReduite() + 20 * d.coeur() + d.cisaillement() / 2;
    r = EffortsPlatSousCharge(1, e, 1);
    EXPECT_NEAR(r.Fpos, 2350 * demi, Tol * 2350 * demi);
    EXPECT_NEAR(r.Fneg, -2350 * demi, Tol * 2350 * demi);
    // Hogging at the same cut: tension above and compression below keep both
    // bending bands whole: 20 + 2.25476 + 17.37672 + 0.18426 cm2 each side.
    const double entier = 20 + d.bandePleine() + 20 * d.coeur() + d.cisaillement() / 2;
    r = EffortsPlatSousCharge(1, e, -1);
    EXPECT_NEAR(r.Fpos, 2350 * entier, Tol * 2350 * entier);
    EXPECT_NEAR(r.Fneg, -2350 * entier, Tol * 2350 * entier);
    // Cut inside the top band (h = 0.05 < z), sagging: above the cut half 1
    // 20 x 0.05 and the reduced band of half 2,
    //   int_0^0.05 (5 + 47 u (2 - u)) du = 0.25 + 47 (0.0025 - 0.05^3/3) = 0.365542 cm2;
    // below it the full band rest 20 (z - 0.05), the cores, the shear band
    // and the reduced bottom band: 39 + 37.515323 cm2.
    const double dessus = 1 + 0.25 + 47 * (0.0025 - 0.05 * 0.05 * 0.05 / 3);
    EXPECT_NEAR(dessus, 1.365542, 1e-6);
    const double dessous = 39 + 20 * (d.z() - 0.05) + 2 * 20 * d.coeur() + d.cisaillement() +
                           d.bandeReduite();
    EXPECT_NEAR(dessous, 76.515323, 1e-6);
    r = EffortsPlatSousCharge(0.05, e, 1);
    EXPECT_NEAR(r.Fpos, 2350 * dessus, Tol * 2350 * dessus);
    EXPECT_NEAR(r.Fneg, -2350 * dessous, Tol * 2350 * dessous);
    r = EffortsPlatSousCharge(1, e, -1);

    // The loaded half alone is what changes: the same load on half 1 gives
    // the same forces.
    const EffortsElement miroir =
        EffortsPlatSousCharge(1, element(20, 20, 2, 30, 10, 50, 0, 2350), -1);
    EXPECT_NEAR(miroir.Fpos, r.Fpos, 1e-6 * r.Fpos);
}

// A half narrower than m/2 (W 10, m 30): the reduced width -5 + 47/1.2 y (2 - y)
// of a bending band is negative near the face, down to
// y0 = 1 - sqrt(1 - 5 x 60 / 2350) = 0.066008, and reaches W - w/2 = 5 at
// z = 1 - sqrt(1 - 2 x 20 x 60 / (4 x 2350)) = 0.137051. Steel of negative
// width under +f is a negative force and under -f a positive one. Half 1
// unloaded, P2 = 60, t 2, w 10 (shear band width W - c = 0), cut at 0.1 in
// sagging. By hand, with A(a) = int_0^a (-5 + 39.1667 u (2 - u)) du
// = -5 a + 39.1667 (a^2 - a^3/3), cm2 and cm3 (about the underside):
//   positive: half 1 above the cut 1 x 1.95; top band [y0, 0.1]
//     A(0.1) - A(y0) = -0.121389 + 0.163143 = 0.041755, moment 0.079808;
//     bottom band below height y0 under -f, -A(y0) = 0.163143, moment 0.003569:
//     1.204898 cm2, 2.033377 cm3;
//   negative: half 1 below 19 x 0.95; top band [0, y0] under +f 0.163143
//     (moment 0.322718); [0.1, z] full width 0.370511 (0.697107); cores
//     2 x 10 x 0.840838 (12.129336 + 4.687417); bottom band above y0
//     A(z) - A(y0) = 0.179947 (0.020373): 36.530354 cm2, 35.906950 cm3.
TEST(EffortsPlatSousCharge, NegativeReducedWidthsCountWithTheOppositeSign) {
    const EffortsElement r =
        EffortsPlatSousCharge(0.1, element(10, 10, 2, 30, 10, 0, 60, 2350), 1);
    EXPECT_NEAR(r.Fpos, 2350 * 1.204898, 2350 * 1e-6);
    EXPECT_NEAR(r.zpos, 2.033377 / 1.204898, 1e-6);
    EXPECT_NEAR(r.Fneg, -2350 * 36.530354, 2350 * 1e-6);
    EXPECT_NEAR(r.zneg, 35.906950 / 36.530354, 1e-6);
}

// An upward load (P < 0) bends the outstand the other way: under sagging
// with everything below the cut (tension), the top band is the reduced one.
// The same area; the steel lost at the top instead of the bottom lowers the
// resultant below mid-depth.
TEST(EffortsPlatSousCharge, UpwardLoadReducesTheOtherBand) {
    const EffortsElement bas = EffortsPlatSousCharge(0, element(20, 20, 2, 30, 10, 0, 50, 2350), 1);
    const EffortsElement haut = EffortsPlatSousCharge(0, element(20, 20, 2, 30, 10, 0, -50, 2350), 1);
    EXPECT_NEAR(haut.Fneg, bas.Fneg, 1e-9 * -bas.Fneg);
    EXPECT_GT(bas.zneg, 1.0);
    EXPECT_LT(haut.zneg, 1.0);
    EXPECT_NEAR(haut.zneg - 1, 1 - bas.zneg, 1e-9);
}

TEST(EffortsPlatSousCharge, ThinBandsKeepTheirSteel) {
    // z = 0.0005 t: above t/10000, under t/1000, so Int(1000 z/t) = 0 strips.
    // P c = f z (t - z): with t 2, f 2350, c 10: P = 2350 x 0.001 x 1.999 / 10.
    const double P = 2350 * 0.001 * 1.999 / 10;
    const Demi d{20, 2, 30, 10, P, 2350};
    EXPECT_NEAR(d.z(), 0.001, 1e-9);
    const ElementCharge e = element(20, 20, 2, 30, 10, 0, P, 2350);
    const EffortsElement r = EffortsPlatSousCharge(0, e, 1);
    const double aire = 40 + d.bandePleine() + 2 * 20 * d.coeur() + d.cisaillement() + d.bandeReduite();
    EXPECT_NEAR(-r.Fneg, 2350 * aire, 1e-5 * 2350 * aire);
}

TEST(EffortsPlatSousCharge, LoadBeyondTheOutstandResistanceNamesElementAndSide) {
    // t^2 f / (2 (m - w)) = 4 x 2350 / 40 = 235 daN/cm is the largest load.
    const ElementCharge juste = element(20, 20, 2, 30, 10, 0, 235, 2350);
    EXPECT_NO_THROW(EffortsPlatSousCharge(1, juste, 1));
    const ElementCharge trop = element(20, 20, 2, 30, 10, 0, 236, 2350);
    try {
        EffortsPlatSousCharge(1, trop, 1);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::InvalidCall);
        EXPECT_NE(std::string(e.what()).find("bottom plate, side 2"), std::string::npos) << e.what();
    }
}

// Bands and shear band that leave no core: P = 234.99 on t 2, f 2350, c 10
// gives z = 1 - sqrt(1 - 0.999957) = 0.99347 and s = 0.17320, so
// (t - s)/2 - z < 0. The cores have no height; the bands are integrated as
// they stand (the local check of the outstand fails there).
TEST(EffortsPlatSousCharge, NoRoomForTheCoresGivesEmptyCores) {
    const Demi d{20, 2, 30, 10, 234.99, 2350};
    ASSERT_LT(d.coeur(), 0);
    const EffortsElement r = EffortsPlatSousCharge(0, element(20, 20, 2, 30, 10, 0, 234.99, 2350), 1);
    const double aire = 40 + d.bandePleine() + d.cisaillement() + d.bandeReduite();
    EXPECT_NEAR(-r.Fneg, 2350 * aire, Tol * 2350 * aire);
}

// The exact band integrals are the limit of the strip sums: against the
// strips of tests/StripModel.h at the density the band rules were written
// for (1000 per thickness) and at 100 times it, the forces and their moments
// differ by no more than the strips' own error, a few strips of the full
// width: 4 f (W1 + W2) t / n. Elements: one loaded half; unequal halves with
// an upward load; bands that leave no core; a flange whose reduced width is 0
// at its faces (W = m/2); widths that go below 0 near the faces (W < m/2).
TEST(EffortsPlatSousCharge, ExactBandsAreTheLimitOfTheStrips) {
    const ElementCharge elements[] = {
        element(20, 20, 2, 30, 10, 0, 50, 2350),
        element(12, 28, 1.5, 44, 24, 80, -30, 3550),
        element(20, 20, 2, 30, 10, 0, 234.99, 2350),
        element(12, 12, 1.7, 24, 5.2, 40, 20, 3550),
        element(10, 10, 2, 30, 10, 60, 60, 2350),
    };
    for (const ElementCharge& e : elements) {
        for (double fraction : {0.0, 0.03, 0.0563, 0.3, 0.4999, 0.5, 0.51, 0.7, 0.97, 1.0, 2.0}) {
            for (double M : {1.0, -1.0}) {
                const double h = fraction * e.t;
                const EffortsElement exact = EffortsPlatSousCharge(h, e, M);
                for (int n : {1000, 100000}) {
                    const EffortsElement bandes = essai::effortsEnBandes(h, e, M, n);
                    const double erreur = 4 * e.f * (e.W1 + e.W2) * e.t / n;
                    const auto cas = ::testing::Message()
                                     << "W1 " << e.W1 << " P2 " << e.P2 << " h " << h << " M " << M
                                     << " n " << n;
                    EXPECT_NEAR(exact.Fpos, bandes.Fpos, erreur) << cas;
                    EXPECT_NEAR(exact.Fneg, bandes.Fneg, erreur) << cas;
                    EXPECT_NEAR(exact.Fpos * exact.zpos, bandes.Fpos * bandes.zpos, erreur * e.t) << cas;
                    EXPECT_NEAR(exact.Fneg * exact.zneg, bandes.Fneg * bandes.zneg, erreur * e.t) << cas;
                }
            }
        }
    }
}

// The welds of a GWX plate, b = 22 cm apart, by the statics of the plate.
TEST(ReactionsSoudures, StaticsOfThePlateOnItsTwoWelds) {
    // Internal beam, load points 19 cm each side of the axis (q = 38 cm),
    // slab spans 2 to 1: P1 = 2 P2. Weld 1 carries P2 (a + 1.5 b) / b =
    // 10 x (19 + 33) / 22 = 23.6364 daN/cm, weld 2 the rest 6.3636.
    ForcesSoudures s = ReactionsSoudures(38, 22, 20, 10);
    EXPECT_NEAR(s.R1, 23.63636, 1e-5);
    EXPECT_NEAR(s.R2, 6.36364, 1e-5);
    // Equal loads: each weld its own side's load.
    s = ReactionsSoudures(38, 22, 10, 10);
    EXPECT_NEAR(s.R1, 10, 1e-12);
    EXPECT_NEAR(s.R2, 10, 1e-12);
    // Edge beam, HE 240 B (b = 24) on a plate br = 40 flush on side 1, load
    // 6 cm from the free edge: q = 2 br - b - 2 e = 44. Weld 2 carries
    // P2 (br - e) / b = 34/24 P2, weld 1 pulls down P2 (br - b - e) / b = 10/24 P2.
    s = ReactionsSoudures(44, 24, 0, 12);
    EXPECT_NEAR(s.R2, 12 * 34.0 / 24, 1e-12);
    EXPECT_NEAR(s.R1, -12 * 10.0 / 24, 1e-12);
}
