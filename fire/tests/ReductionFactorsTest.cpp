#include "fire/ReductionFactors.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Each row as the standards print it, at 20, 100, 200, ... 1200 degC.
struct Ligne {
    int selecteur;
    const char* source;
    double valeurs[13];
};
const Ligne normes[] = {
    {Reduction::LimiteElastique, "EN 1993-1-2 Table 3.1, k_y",
     {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0}},
    {Reduction::ModuleElastique, "EN 1993-1-2 Table 3.1, k_E",
     {1, 1, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.0675, 0.045, 0.0225, 0}},
    {Reduction::LimiteConventionnelle, "EN 1993-1-2 Table E.1, k_p0.2",
     {1, 1, 0.89, 0.78, 0.65, 0.53, 0.30, 0.13, 0.07, 0.05, 0.03, 0.02, 0}},
    {Reduction::ResistanceUltime, "EN 1994-1-2 Table 3.2, k_u",
     {1.25, 1.25, 1.25, 1.25, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0}},
    {Reduction::Beton, "EN 1994-1-2 Table 3.3, k_c normal-weight concrete",
     {1, 1, 0.95, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0}},
    {Reduction::Armatures, "EN 1992-1-2 Table 3.2a, cold-worked class N",
     {1, 1, 1, 1, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0}},
    // EN 1993-1-2 Table D.1, 0 from 1000 degC.
    {Reduction::Soudures, "EN 1993-1-2 Table D.1, k_w",
     {1, 1, 1, 1, 0.876, 0.627, 0.378, 0.130, 0.074, 0.018, 0, 0, 0}},
};

TEST(FacteurReductionFeu, EveryRowAtEveryTableTemperature) {
    const double temperatures[13] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
    for (const Ligne& l : normes)
        for (int k = 0; k < 13; ++k)
            EXPECT_DOUBLE_EQ(FacteurReductionFeu(l.selecteur, temperatures[k]), l.valeurs[k])
                << l.source << " at " << temperatures[k];
}

TEST(FacteurReductionFeu, LinearBetweenTemperaturesAndHeldOutside) {
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(1, 550), 0.625);   // (0.78 + 0.47) / 2
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(3, 650), 0.215);   // (0.30 + 0.13) / 2
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(4, 350), 1.125);   // (1.25 + 1) / 2
    // Table D.1: 0.018 at 900 degC, 0 at 1000 degC; 0.018 x 50 / 100.
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(7, 950), 0.009);
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(7, 1100), 0);
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(1, 0), 1);         // the flat first segment
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(1, 1500), 0);      // the 1200 degC value
    EXPECT_DOUBLE_EQ(FacteurReductionFeu(7, 1500), 0);
}

TEST(FacteurReductionFeu, AnUnknownSelectorRaises) {
    for (int s : {0, 8}) {
        try {
            FacteurReductionFeu(s, 500);
            ADD_FAILURE() << s;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        }
    }
}

}  // namespace
}  // namespace zel
