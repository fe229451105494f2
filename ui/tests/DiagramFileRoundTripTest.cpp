// The diagram file as the calculation run writes it (EcrireCasBIN) read back
// by the viewer's reader (LireCasBIN): both sides of the one binary layout.
// The values read must be the Singles written, block by block, in the order
// written.

#include "analysis/DiagramFile.h"
#include "analysis/GlobalAnalysis.h"
#include "core/tests/TestSupport.h"
#include "output/DiagramReader.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(DiagramFileRoundTrip, TheReaderGetsBackEveryBlockTheRunWrote) {
    constexpr int N = 6;  // result points, three elements of 100 cm
    Results r;
    r.NombrePoints = N;
    r.AbscissesPoints.redim(1, N);
    for (int i = 1; i <= N; ++i)
        r.AbscissesPoints[i] = 100.0 * (i / 2);
    DimensionnerResultats(r, N / 2 + 1, 0);
    for (int c = 0; c <= 4; ++c)
        for (int p = 1; p <= 3; ++p)
            for (int i = 1; i <= N; ++i) {
                r.EffortsTranchantsCas(c, p, i) = 1000 * c + 100 * p + i + 0.25;
                r.MomentsCas(c, p, i) = -(100000 * c + 10000 * p + 10 * i + 0.5);
            }
    HeadlessPlatform plateforme;
    ScopedPlatform installee(plateforme);
    test::ScratchFolder dossier;
    const std::string chemin = dossier.file("resultat.rst");
    struct Ecrit {
        int cas, disposition;
        const char* nom;
    };
    const Ecrit ecrits[] = {{1, 1, "Poids propre"}, {2, 3, "Charges d'exploitation"},
                            {2, 2, "Charges d'exploitation"}};
    for (const Ecrit& e : ecrits)
        ASSERT_TRUE(EcrireCasBIN(chemin, r, e.cas, e.disposition, e.nom));

    CasDiagramme lu;
    ASSERT_TRUE(LireCasBIN(chemin, 0, lu));
    EXPECT_EQ(lu.N, N);
    EXPECT_EQ(lu.C, 3);
    for (int k = 1; k <= 3; ++k) {
        const Ecrit& e = ecrits[k - 1];
        ASSERT_TRUE(LireCasBIN(chemin, k, lu)) << k;
        EXPECT_EQ(lu.nom, e.nom);
        ASSERT_EQ(lu.points(), N);
        for (int i = 1; i <= N; ++i) {
            EXPECT_EQ(lu.x[i], static_cast<float>(100.0 * (i / 2))) << k << " " << i;
            EXPECT_EQ(lu.V[i], static_cast<float>(r.EffortsTranchantsCas(e.cas, e.disposition, i)));
            EXPECT_EQ(lu.M[i], static_cast<float>(r.MomentsCas(e.cas, e.disposition, i)));
        }
    }
    EXPECT_FALSE(LireCasBIN(chemin, 4, lu));
    EXPECT_TRUE(plateforme.messages.empty());
}

}  // namespace
}  // namespace zel
