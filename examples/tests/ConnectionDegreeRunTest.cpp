// Composite beams whose degree of shear connection is set elsewhere than at
// the largest moment (by another combination, at a flange plate's end),
// calculated by the built program in its automatic mode from their project
// files.

#include "examples/tests/ExampleVariant.h"

#include <gtest/gtest.h>

#include <string>

namespace zel::exemples {
namespace {

// IPE 400 S355 (A = 84.46 cm2) over 8.4 m under a 14 cm C30/37 slab, 3 m
// wide on either side: G = 3.5 + 1.0 kN/m2 and 0.65 kN/m, 14.15 kN/m; Q1 =
// 3 kN/m2, 9 kN/m; Q2 a point load of 37.932 kN at a = 3.615 m; psi0 0.7.
// ULS rows 1 (1.35 G + 1.5 Q1 + 1.5 x 0.7 Q2) and 2 (1.35 G + 1.5 Q2 + 1.5
// x 0.7 Q1) active. 42 studs SD 19 x 100 at 198.4 mm, at 9.92 + 19.84 k cm.
// By hand (L = 840 cm, daN and cm):
// - row 1: q = 32.6025, P = 3982.86; R1 = q L / 2 + P (L - a) / L =
//   15961.86; the shear R1 - q a - P = +193.19 right of the load, so the
//   moment peaks beyond it, at a + 193.19 / q = 367.43 cm, 364.05 kN.m;
//   Int(367.43 / 19.84 - 0.51) + 1 = 19 studs from the left (24 from the
//   right);
// - row 2: q = 28.5525, P = 5689.80; R1 = 15233.20; the shear +4911.48 left
//   of the load and -778.32 right of it: the moment peaks under the load,
//   at 361.5 cm, 364.12 kN.m; Int(361.5 / 19.84 - 0.51) + 1 = 18 studs.
// P_Rd = 0.8 x 450 x pi x 19^2 / 4 / 1.25 = 81.66 kN (EN 1994-1-1 (6.18),
// below (6.19)); N_pl,a = 84.46 x 35.5 = 2998.3 kN < N_c,slab = 0.85 x 30
// / 1.5 x 2100 x 140 = 4998 kN. Row 2's degree, 18 x 81.66 / 2998.3 =
// 0.490, governs, below eta_min = 1 - (0.75 - 0.03 x 8.4) = 0.502 (EN
// 1994-1-1 (6.12)): the plastic route is refused (row 1 alone gave 19 x
// 81.66 / 2998.3 = 0.517 and the plastic route).
TEST(ConnectionDegreeRun, TheSmallestDegreeOfThePeaksOfTheCombinationsRefusesThePlasticRoute) {
    const std::string note = noteDonneesEssai("Composite_IPE400_two_variable_loads.ZEL");
    EXPECT_NE(note.find("\\T30Minimum degree of shear connection =  0.502"), std::string::npos) << note;
    EXPECT_NE(note.find("\\T30Degree of shear connection =  0.490   <  0.502"), std::string::npos) << note;
    EXPECT_NE(note.find("Degree of shear connection below the minimum"), std::string::npos);
    EXPECT_NE(note.find("Plastic resistance not admitted"), std::string::npos);
}

// The same beam with a flange plate 200 x 20 mm S355 (fy 345 at 20 mm, EN
// 10025-2), 1.2 m long at mid-span (ends at 3.60 and 4.80 m), 47 studs at
// 180 mm (at 9 + 18 k cm) and an imposed point load of 80 kN at 4.803 m.
// The moment peaks under the load, 0.3 cm beyond the plate: Int(359.7 / 18 -
// 0.51) + 1 = 20 studs from the right support (27 from the left), eta = 20 x
// 81.66 / 2998.3 = 0.545 >= 0.502, the plastic route before the plate's ends
// were checked. The end at 4.80 m, with the plate, has the same 20 studs
// (Int(360 / 18 - 0.51) + 1), N_pl,a = 2998.3 + 40 x 34.5 = 4378.3 kN <
// N_c,slab = 4998 kN, eta = 20 x 81.66 / 4378.3 = 0.373, and Af,inf / Af,sup
// = (40 + 24.3) / 24.3 = 2.646: eta_min = 0.502 + (0.826 - 0.502) x 1.646 /
// 2 = 0.769 (EN 1994-1-1 (6.13), eta3 = 1 - (0.30 - 0.015 x 8.4)). Refused.
TEST(ConnectionDegreeRun, AFlangePlatesEndBesideThePeakRefusesThePlasticRoute) {
    const std::string note = noteDonneesEssai("Composite_IPE400_plate_end.ZEL");
    EXPECT_NE(note.find("\\T30Minimum degree of shear connection =  0.769"), std::string::npos) << note;
    EXPECT_NE(note.find("\\T30Degree of shear connection =  0.373   <  0.769"), std::string::npos) << note;
    EXPECT_NE(note.find("Plastic resistance not admitted"), std::string::npos);
}

}  // namespace
}  // namespace zel::exemples
