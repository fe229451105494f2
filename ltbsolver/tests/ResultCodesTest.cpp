#include "ltbsolver/tests/BeamModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace zel::vrillo::test {
namespace {

const std::string kReading = "LTBSolver - Problem in reading data";
const std::string kSolving = "LTBSolver - Problem in solving Mcr";
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct CodeCase {
  const char* what;
  std::function<void(BeamModel&)> change;
  int16_t code;
  const std::string& text;
};

// One change to a valid 20-element model (6 m, uniform moment) per case.
const std::vector<CodeCase>& codeCases() {
  static const std::vector<CodeCase> cases = {
      {"NB 19", [](BeamModel& b) { b.NB = 19; }, ErreurNombreElements, kReading},
      {"NB 301", [](BeamModel& b) { b.NB = 301; }, ErreurNombreElements, kReading},
      {"E below 999.9", [](BeamModel& b) { b.E = 999.8f; }, ErreurModuleE, kReading},
      {"E above 1.0001e7", [](BeamModel& b) { b.E = 1.0002e7f; }, ErreurModuleE, kReading},
      {"E not a number", [](BeamModel& b) { b.E = std::nanf(""); }, ErreurModuleE, kReading},
      {"G/E 0.0999", [](BeamModel& b) { b.G = 0.0999f * b.E; }, ErreurRapportGE, kReading},
      {"G/E 0.5001", [](BeamModel& b) { b.G = 0.5001f * b.E; }, ErreurRapportGE, kReading},
      {"length 0.9998", [](BeamModel& b) { b.XLONG[7] = 0.9998f; }, ErreurLongueurElement, kReading},
      {"length 300.04", [](BeamModel& b) { b.XLONG[20] = 300.04f; }, ErreurLongueurElement, kReading},
      {"Iz 0.00009", [](BeamModel& b) { b.XIZ[3] = 0.00009f; }, ErreurInertieIz, kReading},
      {"Iz 1.1e10", [](BeamModel& b) { b.XIZ[3] = 1.1e10f; }, ErreurInertieIz, kReading},
      {"It 0.0009", [](BeamModel& b) { b.XIT[4] = 0.0009f; }, ErreurInertieIt, kReading},
      {"It 1.1e10", [](BeamModel& b) { b.XIT[4] = 1.1e10f; }, ErreurInertieIt, kReading},
      {"Iw negative", [](BeamModel& b) { b.XIW[5] = -1.0f; }, ErreurInertieIw, kReading},
      {"Iw 1.1e15", [](BeamModel& b) { b.XIW[5] = 1.1e15f; }, ErreurInertieIw, kReading},
      {"betaZ -150.1", [](BeamModel& b) { b.XBETAZ[6] = -150.1f; }, ErreurBetaZ, kReading},
      {"KT -0.5", [](BeamModel& b) { b.KT[2] = -0.5; }, ErreurRessortsElement, kReading},
      {"KVP -2", [](BeamModel& b) { b.KVP[9] = -2.0; }, ErreurRessortsElement, kReading},
      {"KTP -1e-9", [](BeamModel& b) { b.KTP[20] = -1e-9; }, ErreurRessortsElement, kReading},
      {"RV -0.5", [](BeamModel& b) { b.RV[21] = -0.5; }, ErreurMaintiensNoeud, kReading},
      {"RTX -3", [](BeamModel& b) { b.RTX[1] = -3.0; }, ErreurMaintiensNoeud, kReading},
      {"RTZ -0.1", [](BeamModel& b) { b.RTZ[4] = -0.1; }, ErreurMaintiensNoeud, kReading},
      {"RTXX -7", [](BeamModel& b) { b.RTXX[11] = -7.0; }, ErreurMaintiensNoeud, kReading},
      {"all moments 0",
       [](BeamModel& b) {
         std::fill(b.XM1.begin(), b.XM1.end(), 0.0f);
         std::fill(b.XM2.begin(), b.XM2.end(), 0.0f);
       },
       ErreurMomentNul, kReading},
      {"NF -1", [](BeamModel& b) { b.NF = -1; }, ErreurNombreForces, kReading},
      {"NF NB + 2",
       [](BeamModel& b) {
         for (int j = 0; j < 22; ++j) b.addPointLoad(-1.0f, 300.0f, 0.0f);
       },
       ErreurNombreForces, kReading},
      {"NQ -1", [](BeamModel& b) { b.NQ = -1; }, ErreurNombreChargesReparties, kReading},
      {"NQ 21",
       [](BeamModel& b) {
         for (int k = 0; k < 21; ++k) b.addLineLoad(-1.0f, 0.0f, -1.0f, 600.0f, 0.0f);
       },
       ErreurNombreChargesReparties, kReading},
      {"point load at -0.1", [](BeamModel& b) { b.addPointLoad(-1.0f, -0.1f, 0.0f); },
       ErreurPositionForce, kReading},
      {"point load at 1.02 L", [](BeamModel& b) { b.addPointLoad(-1.0f, 612.0f, 0.0f); },
       ErreurPositionForce, kReading},
      {"point load at NaN", [](BeamModel& b) { b.addPointLoad(-1.0f, std::nanf(""), 0.0f); },
       ErreurPositionForce, kReading},
      {"line load from -1", [](BeamModel& b) { b.addLineLoad(-1.0f, -1.0f, -1.0f, 300.0f, 0.0f); },
       ErreurDebutChargeRepartie, kReading},
      // L / 100 = 6 cm: a load from 294 to 300 is too short.
      {"line load of L/100", [](BeamModel& b) { b.addLineLoad(-1.0f, 294.0f, -1.0f, 300.0f, 0.0f); },
       ErreurDebutChargeRepartie, kReading},
      {"line load reversed", [](BeamModel& b) { b.addLineLoad(-1.0f, 400.0f, -1.0f, 300.0f, 0.0f); },
       ErreurDebutChargeRepartie, kReading},
      {"line load to 1.02 L", [](BeamModel& b) { b.addLineLoad(-1.0f, 0.0f, -1.0f, 612.0f, 0.0f); },
       ErreurFinChargeRepartie, kReading},
      // Faults while reading: an array that lacks an index that is read.
      {"XLONG too short", [](BeamModel& b) { b.XLONG.resize(20); }, 1, kReading},
      {"RTXX too short", [](BeamModel& b) { b.RTXX.resize(21); }, 1, kReading},
      {"XLF missing", [](BeamModel& b) { b.NF = 1; }, 1, kReading},
      // Faults while solving, by stage.
      {"FF missing",
       [](BeamModel& b) {
         b.addPointLoad(-1.0f, 100.0f, 0.0f);
         b.FF.resize(1);
       },
       21, kSolving},
      {"QQ1 missing",
       [](BeamModel& b) {
         b.addLineLoad(-1.0f, 0.0f, -1.0f, 600.0f, 0.0f);
         b.QQ1.resize(1);
       },
       22, kSolving},
      {"KT infinite: condensation fails", [](BeamModel& b) { b.KT[5] = kInfinity; }, 31, kSolving},
      {"XM1 infinite", [](BeamModel& b) { b.XM1[3] = kInfinity; }, 32, kSolving},
      {"ZR infinite", [](BeamModel& b) { b.ZR[8] = kInfinity; }, 41, kSolving},
      {"RV infinite", [](BeamModel& b) { b.RV[8] = kInfinity; }, 42, kSolving},
      {"no receiver", [](BeamModel& b) { b.Txt_Recepteur = nullptr; }, 53, kSolving},
      {"no progress control", [](BeamModel& b) { b.Txt_Progress = nullptr; }, 53, kSolving},
      // No twist restraint anywhere: K is singular and LAPACK's band Cholesky
      // stops; the failure is reported, not taken for "no buckling".
      {"beam free to twist",
       [](BeamModel& b) {
         std::fill(b.RTX.begin(), b.RTX.end(), 0.0);
         b.RV[11] = -1.0;
       },
       54, kSolving},
      // Moments of 1e-37 daN.cm give VP near 1e42, beyond a Single.
      {"VP overflows",
       [](BeamModel& b) {
         std::fill(b.XM1.begin() + 1, b.XM1.end(), 1e-37f);
         std::fill(b.XM2.begin() + 1, b.XM2.end(), 1e-37f);
       },
       55, kSolving},
  };
  return cases;
}

TEST(ResultCodes, EachCaseGivesItsCodeAndText) {
  for (const CodeCase& c : codeCases()) {
    BeamModel beam(20, 600.0f);
    c.change(beam);
    EXPECT_EQ(beam.run(), c.code) << c.what;
    EXPECT_EQ(beam.TextERROR, c.text) << c.what;
  }
}

TEST(ResultCodes, OutputsAreWrittenOnlyOnceTheirChecksHavePassed) {
  for (const CodeCase& c : codeCases()) {
    BeamModel beam(20, 600.0f);
    c.change(beam);
    const int16_t code = beam.run();
    // VP is written only by a solution that succeeds; Vector is sized once
    // NB, E and G/E are valid; the largest moment once the nodes are checked.
    EXPECT_EQ(beam.VP, -7.0f) << c.what;
    if (code >= ErreurNombreElements && code <= ErreurRapportGE) {
      EXPECT_TRUE(beam.Vector.empty()) << c.what;
    } else {
      EXPECT_EQ(beam.Vector.size(), 85u) << c.what;
    }
    if (code >= ErreurNombreElements && code <= ErreurMaintiensNoeud) {
      EXPECT_EQ(beam.MomMaxdaNcm, -7.0f) << c.what;
      EXPECT_EQ(beam.xfMomMax, -7.0f) << c.what;
    }
  }
}

TEST(ResultCodes, ValidBoundsAreAccepted) {
  struct Bound {
    const char* what;
    std::function<void(BeamModel&)> change;
  };
  const std::vector<Bound> bounds = {
      {"G/E exactly 0.5 (Poisson 0)", [](BeamModel& b) { b.G = b.E / 2.0f; }},
      {"G = E / 2.6", [](BeamModel& b) { b.G = b.E / 2.6f; }},
      {"E 999.9 and 1.0001e7",
       [](BeamModel& b) {
         b.E = 1.0001e7f;
         b.G = b.E / 2.6f;
       }},
      {"Iw 0", [](BeamModel& b) { std::fill(b.XIW.begin(), b.XIW.end(), 0.0f); }},
      {"betaZ 150", [](BeamModel& b) { std::fill(b.XBETAZ.begin() + 1, b.XBETAZ.end(), 150.0f); }},
      {"springs released and elastic",
       [](BeamModel& b) {
         b.KTP[11] = 0.0;
         b.KVP[11] = 5e6;
       }},
      {"NF = NB + 1",
       [](BeamModel& b) {
         for (int j = 0; j <= 20; ++j) b.addPointLoad(-1.0f, 30.0f * j, 15.0f);
       }},
      {"NQ = 20",
       [](BeamModel& b) {
         for (int k = 0; k < 20; ++k) b.addLineLoad(-0.1f, 0.0f, -0.1f, 600.0f, 15.0f);
       }},
      {"empty load arrays are not read",
       [](BeamModel& b) {
         for (auto* a : {&b.FF, &b.XLF, &b.ZFF, &b.QQ1, &b.XLq1, &b.QQ2, &b.XLq2, &b.ZQQ})
           a->clear();
       }},
  };
  for (const Bound& bound : bounds) {
    BeamModel beam(20, 600.0f);
    bound.change(beam);
    EXPECT_EQ(beam.run(), ExecReussi) << bound.what << ": " << beam.TextERROR;
    EXPECT_GT(beam.VP, 0.0f) << bound.what;
  }
  for (int16_t elements : {20, 300}) {
    BeamModel beam(elements, 600.0f);
    EXPECT_EQ(beam.run(), ExecReussi) << elements;
  }
}

TEST(ResultCodes, NoBucklingGivesFiftyFiveWithNoText) {
  // Every degree of freedom held by springs of 1e300 and moments of 1e-30:
  // the terms of L^-1 G L^-T fall below the smallest double, so the largest
  // eigenvalue is exactly 0.
  BeamModel beam(20, 600.0f);
  for (auto* restraints : {&beam.RV, &beam.RTX, &beam.RTZ, &beam.RTXX})
    std::fill(restraints->begin() + 1, restraints->end(), 1e300);
  std::fill(beam.XM1.begin() + 1, beam.XM1.end(), 1e-30f);
  std::fill(beam.XM2.begin() + 1, beam.XM2.end(), 1e-30f);
  EXPECT_EQ(beam.run(), 55);
  EXPECT_EQ(beam.TextERROR, "");
  EXPECT_EQ(beam.VP, 0.0f);
  for (float value : beam.Vector) EXPECT_EQ(value, 0.0f);
}

TEST(ResultCodes, ModeLeftOutWhenNotWanted) {
  BeamModel beam(20, 600.0f);
  beam.NoVectP = -1;
  ASSERT_EQ(beam.run(), ExecReussi);
  EXPECT_EQ(beam.TextERROR, "");
  ASSERT_EQ(beam.Vector.size(), 4u * 21u + 1u);
  for (float value : beam.Vector) EXPECT_EQ(value, 0.0f);
  EXPECT_NEAR(beam.VP * 1e5, uniformMomentMcr(600.0), 0.001 * uniformMomentMcr(600.0));
}

TEST(ResultCodes, LargestMomentTakesTheFirstOfEqualMagnitudes) {
  BeamModel beam(20, 600.0f, 0.0f);
  beam.XM1[1] = -500.0f;
  beam.XM2[1] = 500.0f;
  EXPECT_EQ(beam.run(), ExecReussi) << beam.TextERROR;
  EXPECT_EQ(beam.MomMaxdaNcm, -500.0f);
  EXPECT_EQ(beam.xfMomMax, 0.0f);

  // All moments 0: 112 with the moment and its abscissa 0.
  BeamModel none(20, 600.0f, 0.0f);
  EXPECT_EQ(none.run(), ErreurMomentNul);
  EXPECT_EQ(none.MomMaxdaNcm, 0.0f);
  EXPECT_EQ(none.xfMomMax, 0.0f);

  // The end moment of element 15 (node 16) at 15 x 30 / 600 = 0.75 of L.
  BeamModel later(20, 600.0f);
  later.XM2[15] = 3e5f;
  EXPECT_EQ(later.run(), ExecReussi);
  EXPECT_EQ(later.MomMaxdaNcm, 3e5f);
  EXPECT_FLOAT_EQ(later.xfMomMax, 0.75f);
}

TEST(ResultCodes, LoadEndsNearTheBeamEndAreSnappedToIt) {
  BeamModel beam(20, 600.0f);
  beam.addPointLoad(-100.0f, 0.995f * 600.0f, 15.0f);
  // 0.992 L is below 1.005 L - L / 100 = 0.995 L, so the start passes; then
  // the end is snapped to L.
  beam.addLineLoad(-1.0f, 0.992f * 600.0f, -1.0f, 1.005f * 600.0f, 15.0f);
  ASSERT_EQ(beam.run(), ExecReussi) << beam.TextERROR;
  EXPECT_EQ(beam.XLF[1], 600.0f);
  EXPECT_EQ(beam.XLq2[1], 600.0f);
  EXPECT_EQ(beam.XLq1[1], 0.992f * 600.0f);
}

}  // namespace
}  // namespace zel::vrillo::test
