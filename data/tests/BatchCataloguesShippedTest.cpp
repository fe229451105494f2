// The shipped section and stud catalogues read by the batch mode's own
// readers: every profile is found under the name the batch input's
// designations are normalised to, and the stud choice finds the studs.

#include "core/Records.h"
#include "driver/BatchCatalogues.h"
#include "driver/BatchFiles.h"
#include "platform/headless/HeadlessPlatform.h"

#include "data/generator/Catalogues.h"

#include <gtest/gtest.h>

using namespace zel;

TEST(BatchCataloguesShipped, EveryProfileIsFoundByTheBatchReader) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    const std::vector<catalogues::ProfileRow> rows =
        catalogues::profileRows(catalogues::SourceTable::read(
            std::string(ZEL_SOURCE_DIR) + "/data/catalogues/" + catalogues::SourceProfils));
    for (const catalogues::ProfileRow& row : rows) {
        SCOPED_TRACE(row.nom);
        ProfilAcier section;
        section.Serie = row.serie;
        section.Nom = row.nom;
        ASSERT_EQ(LireBDSections(ZEL_TEST_SHARE_DIR, section), IssueCatalogue::Trouve);
        // The reader divides the Singles in single precision.
        EXPECT_NEAR(section.Hauteur, row.h / 10, 1e-5);
        EXPECT_NEAR(section.Largeur, row.b / 10, 1e-5);
        EXPECT_NEAR(section.EpaisseurAme, row.tw / 10, 1e-6);
        EXPECT_NEAR(section.EpaisseurSemelle, row.tf / 10, 1e-6);
        EXPECT_NEAR(section.RayonRaccord, row.r / 10, 1e-6);
    }
    EXPECT_TRUE(headless.messages.empty());
}

TEST(BatchCataloguesShipped, DesignationsOfTheBatchInputFindTheirProfile) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    struct Case {
        const char* designation;
        double h;  // cm, EN 10365
    } cases[] = {{"IPEA300", 29.7}, {"HEAA300", 28.3}, {"HEA 300", 29.0}, {"HEB300", 30.0},
                 {"HEM 300", 34.0}, {"IPE 300", 30.0}};
    for (const Case& c : cases) {
        ProfilAcier section;
        section.Nom = NormaliserNomProfil(c.designation);
        section.Serie = section.Nom.substr(0, section.Nom.find(' '));
        EXPECT_EQ(LireBDSections(ZEL_TEST_SHARE_DIR, section), IssueCatalogue::Trouve) << c.designation;
        EXPECT_NEAR(section.Hauteur, c.h, 1e-6) << c.designation;
    }
}

TEST(BatchCataloguesShipped, TheStudChoiceTakesTheTallestStudThatFits) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    struct Case {
        double d, e, c;  // cm: stud diameter, slab thickness, cover
        double h;        // cm, the expected stud
    } cases[] = {
        // 16 - 3 + 0.11 = 13.11 cm: SD 19x125.
        {1.9, 16, 3, 12.5},
        // 12 - 2 + 0.11 = 10.11 cm: SD 22x100.
        {2.2, 12, 2, 10.0},
        // 8 - 2 + 0.11 = 6.11 cm: the shortest 16 mm stud is 75 mm.
        {1.6, 8, 2, 0},
    };
    for (const Case& c : cases) {
        ConnecteurCisaillement stud;
        stud.DiametreConnecteur = c.d;
        ChoisirGoujon(ZEL_TEST_SHARE_DIR, stud, c.e, c.c);
        EXPECT_DOUBLE_EQ(stud.HauteurConnecteur, c.h) << c.d << " " << c.e << " " << c.c;
    }
    EXPECT_TRUE(headless.messages.empty());
}
