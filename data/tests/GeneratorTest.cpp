// The generator: the same bytes at every run, and a faulty source table
// refused with its file and line instead of a wrong catalogue.

#include "core/Files.h"
#include "core/ProtectionMaterials.h"
#include "platform/headless/HeadlessPlatform.h"
#include "data/generator/Catalogues.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace zel;
using namespace zel::catalogues;

TEST(Generator, WritesTheSameBytesAsTheBuild) {
    test::ScratchFolder scratch;
    generate(std::string(ZEL_SOURCE_DIR) + "/data/catalogues/", scratch.folder());
    for (const char* name : {NomCatalogueAciers, NomCatalogueProfils, NomCatalogueSections,
                             NomCatalogueBacs, NomCatalogueGoujons, NomCatalogueHILTI,
                             NomCatalogueProtection, NomCatalogueMateriauxProtection}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readAllBytes(scratch.file(name)),
                  readAllBytes(std::string(ZEL_TEST_SHARE_DIR) + name));
    }
}

TEST(Generator, RefusesAFaultySourceTable) {
    const std::string source = "source: a standard";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::function<void(const SourceTable&)> build;
        std::string error;
    } cases[] = {
        {"no source", {"version: 1"}, nullptr, "t.txt: the table does not say its source"},
        {"a step not in increasing thickness",
         {source, "version: 1", "S235 | JR | EN | 1 | 150 | 16:235/360 3:225/360"},
         [](const SourceTable& t) { steelGrades(t); }, "t.txt:3: steps go by increasing"},
        {"a number with a decimal comma",
         {source, "version: 1", "S235 | JR | EN | 1 | 150 | 3:235,5/360"},
         [](const SourceTable& t) { steelGrades(t); }, "t.txt:3: \"235,5\" is not a number"},
        {"a profile row short of a field",
         {source, "series: IPE", "IPE 80 | 80 | 46 | 3.8 | 5.2 | 5 | 7.64"},
         [](const SourceTable& t) { profileRows(t); }, "t.txt:3: expected 8 fields, found 7"},
        {"a flange narrower than the web and its fillets",
         {source, "series: HE", "HE 100 X | 96 | 25 | 5 | 8 | 12 | 21 | 349"},
         [](const SourceTable& t) { profileRows(t); }, "t.txt:3: the dimensions do not make"},
        {"a deck higher than 85 mm",
         {source, "columns: c", "Deep | 100 | 150 | 300 | 90 | 0 | 1 | 350"},
         [](const SourceTable& t) { deckRows(t); }, "t.txt:3: outside EN 1994-1-1 6.6.4.1(1)"},
        {"a nailed connector without a public source",
         {source, "columns: c", "X-1 | 95 | 1 | 1 | 1 | 1"},
         [](const SourceTable& t) { nailedConnectorCatalogue(t); }, "t.txt:3: no public standard"},
        {"a protection row before its product",
         {source, "temperatures: 500", "100 | 10"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:2: a table comes after"},
        {"a protection kind unknown",
         {source, "product: foam | P | M | | 60 | any"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:2: a kind is paint, spray"},
        {"a protection duration that is no whole number",
         {source, "product: spray | P | M | | 60.5 | any"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:2: \"60.5\" is not a whole"},
        {"a protection duration beyond a 16-bit whole number",
         {source, "product: spray | P | M | | 70000 | any"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:2: \"70000\" is not a whole"},
        {"a protection row short of a cell",
         {source, "product: spray | P | M | | 60 | any", "temperatures: 500 | 600", "100 | 10"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:4: expected 3 fields"},
        {"protection temperatures not ascending",
         {source, "product: spray | P | M | | 60 | any", "temperatures: 600 | 500"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:3: values go by increasing"},
        {"a negative protection thickness",
         {source, "product: spray | P | M | | 60 | any", "temperatures: 500", "100 | -1"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:4: a thickness is 0 or more"},
        {"a protection product without rows",
         {source, "product: spray | P | M | | 60 | any", "temperatures: 500",
          "product: spray | Q | M | | 60 | any", "temperatures: 500", "100 | 1"},
         [](const SourceTable& t) { protectionProducts(t); }, "t.txt:2: a product without table rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const SourceTable table = SourceTable::parse("t.txt", c.lines);
            if (c.build)
                c.build(table);
            ADD_FAILURE() << "accepted";
        } catch (const SourceError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

TEST(Generator, ProtectionProductsFromTheirAssessmentTables) {
    const SourceTable table = SourceTable::parse(
        "t.txt", {"source: an assessment", "# a comment",
                  "product: paint | Coat X | Maker Y | https://www.example.com | 60 | 3 faces only",
                  "temperatures: 500 | 550", "100 | 900 | 700", "150 | 1400 | -",
                  "product: spray | Spray Z | Maker W |  | 120 | any", "temperatures: 450",
                  "80 | 25"});
    const CatalogueProtection catalogue =
        lireCatalogueProtection(writeProtectionCatalogue(protectionProducts(table)));
    ASSERT_EQ(catalogue.NumeroErreur, 0) << catalogue.TexteErreur;
    ASSERT_EQ(catalogue.Produits.size(), 2u);
    const ProduitProtection& coat = catalogue.Produits[0];
    EXPECT_EQ(coat.TypeProduit, ProduitPeinture);
    EXPECT_EQ(coat.Nom, "Coat X");
    EXPECT_EQ(coat.Fabricant, "Maker Y");
    EXPECT_EQ(coat.AdresseWeb, "https://www.example.com");
    EXPECT_EQ(coat.Duree, 60);
    EXPECT_TRUE(coat.TroisFacesSeulement);
    EXPECT_EQ(coat.Temperatures, (std::vector<int>{500, 550}));
    EXPECT_EQ(coat.Massivetes, (std::vector<double>{100, 150}));
    EXPECT_EQ(coat.Epaisseurs, (std::vector<double>{900, 700, 1400, -1}));
    EXPECT_EQ(catalogue.Produits[1].TypeProduit, ProduitFlocage);
    EXPECT_FALSE(catalogue.Produits[1].TroisFacesSeulement);
    EXPECT_EQ(catalogue.Produits[1].AdresseWeb, "");
}

TEST(Generator, TheShippedProtectionCatalogueHoldsNoProduct) {
    const CatalogueProtection catalogue = lireCatalogueProtection(std::string(ZEL_TEST_SHARE_DIR));
    EXPECT_EQ(catalogue.NumeroErreur, 0) << catalogue.TexteErreur;
    EXPECT_EQ(catalogue.EnteteFireProtMat, std::string(4, '\0'));
    EXPECT_TRUE(catalogue.Produits.empty());
    EXPECT_EQ(readAllBytes(std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueProtection).size(), 6u);
}

// The shipped generic materials against the ECCS table of insulation
// materials (density kg/m3, conductivity W/(m K), specific heat J/(kg K)),
// each read as the fire dialog reads it: constant from 20 to 1200 degC.
TEST(Generator, TheShippedGenericMaterialsHoldTheirCitedValues) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    struct Material {
        const char* nom;
        int kind;
        double rho, lambda, cp;
    } materials[] = {
        {"Fibres minérales projetées", 0, 300, 0.12, 1200},
        {"Vermiculite et ciment projetés", 0, 350, 0.12, 1200},
        {"Perlite projetée", 0, 350, 0.12, 1200},
        {"Vermiculite ou perlite et ciment projetés, haute densité", 0, 550, 0.12, 1100},
        {"Vermiculite ou perlite et plâtre projetés, haute densité", 0, 650, 0.12, 1100},
        {"Plaques de vermiculite ou perlite et ciment", 2, 800, 0.20, 1200},
        {"Plaques de silicate ou silicate de calcium fibrés", 2, 600, 0.15, 1200},
        {"Plaques de fibres-ciment", 2, 800, 0.15, 1200},
        {"Plaques de plâtre", 2, 800, 0.20, 1700},
        {"Panneaux de fibres compressées (laine minérale, laine de roche)", 2, 150, 0.20, 1200},
    };
    const std::string share = ZEL_TEST_SHARE_DIR;
    for (const Material& m : materials) {
        SCOPED_TRACE(m.nom);
        const std::vector<std::string> names = NomsMateriauxProtection(share, m.kind);
        EXPECT_NE(std::find(names.begin(), names.end(), m.nom), names.end());
        ProjectData p;
        ASSERT_TRUE(LireMateriau(share, m.nom, p));
        const std::pair<const BoundedArray2<double>*, double> curves[] = {
            {&p.CourbeCp, m.cp}, {&p.CourbeLambda, m.lambda}, {&p.CourbeRho, m.rho}};
        for (const auto& [curve, value] : curves) {
            ASSERT_EQ(curve->upper2(), 1);
            EXPECT_EQ((*curve)(0, 0), 20);
            EXPECT_EQ((*curve)(0, 1), 1200);
            EXPECT_EQ((*curve)(1, 0), value);
            EXPECT_EQ((*curve)(1, 1), value);
        }
    }
    EXPECT_TRUE(NomsMateriauxProtection(share, 1).empty());  // no paint
    EXPECT_EQ(NomsMateriauxProtection(share, 0).size() + NomsMateriauxProtection(share, 2).size(),
              std::size(materials));
    EXPECT_TRUE(headless.messages.empty());
}
