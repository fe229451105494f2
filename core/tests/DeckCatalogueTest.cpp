// The steel-deck catalogue: the list of names, and one deck read from its
// line in the program's units, on small catalogues written for each case and
// on the shipped one.

#include "core/DeckCatalogue.h"
#include "core/Files.h"
#include "core/PhysicalRanges.h"
#include "core/RuntimeError.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

struct Catalogue {
    ScratchFolder dossier;
    std::string chemin = dossier.file(NomCatalogueBacs);

    explicit Catalogue(const std::string& octets) { writeAllBytes(chemin, octets); }
};

const char* const Entete = "Name,b1 (mm),b2 (mm),e (mm),h (mm),hpg (mm),t (mm),M (daN/m2),fy (N/mm2)\r\n";

}  // namespace

TEST(DeckCatalogue, ListsTheNameOfEveryLineAfterTheHeader) {
    struct Cas {
        const char* corps;
        std::vector<std::string> noms;
    };
    const Cas cas[] = {
        {"", {}},  // the header alone
        {"Deck A,60,100,200,60,0,0.75,8.27,320\r\n", {"Deck A"}},
        // Blank lines and lines without a comma are not listed; names keep
        // their blanks; a damaged line with a comma is listed.
        {"\r\n   \r\nno comma here\r\n Deck B ,1,2\r\nDeck C,60,100,200,60,0,0.75,8.27,320",
         {" Deck B ", "Deck C"}},
    };
    for (const Cas& c : cas) {
        Catalogue f(std::string(Entete) + c.corps);
        EXPECT_EQ(ListeBacs(f.chemin), c.noms) << c.corps;
    }
    Catalogue vide("");
    EXPECT_TRUE(ListeBacs(vide.chemin).empty());
}

TEST(DeckCatalogue, ReadsADeckInCentimetresAndDaNPerSquareCentimetre) {
    // mm / 10 = cm; N/mm2 x 10 = daN/cm2; M stays in daN/m2.
    const std::optional<BacAcier> bac = BacDeLigne("Deck A,60,100,200,60,15,0.75,8.27,320");
    ASSERT_TRUE(bac);
    EXPECT_EQ(bac->Nom, "Deck A");
    EXPECT_FLOAT_EQ(bac->LargeurB1, 6.0f);
    EXPECT_FLOAT_EQ(bac->LargeurB2, 10.0f);
    EXPECT_FLOAT_EQ(bac->Entraxe, 20.0f);
    EXPECT_FLOAT_EQ(bac->Hauteur, 6.0f);
    EXPECT_FLOAT_EQ(bac->HauteurHpg, 1.5f);
    EXPECT_FLOAT_EQ(bac->Epaisseur, 0.075f);
    EXPECT_FLOAT_EQ(bac->Masse, 8.27f);
    EXPECT_FLOAT_EQ(bac->LimiteElastique, 3200.0f);
    EXPECT_EQ(bac->PrePerce, 0);
}

TEST(DeckCatalogue, ADamagedLineGivesNoDeck) {
    for (const char* ligne : {
             "Deck A,60,100,200,60,0,0.75,8.27",        // eight fields
             "Deck A,60,100,200,60,0,0.75,8.27,320,1",  // ten
             "Deck A,60,100,200,60,0,0,75,8.27,320",    // a decimal comma
             "Deck A,60,100,200,sixty,0,0.75,8.27,320",
             "Deck A,60,100,200,,0,0.75,8.27,320",
             "Deck A,60,100,200,60,0,0.75,8.27,1e300",  // beyond a Single
             "Deck A,60,100,200,60,0,0.75,8.27,3.4E+38",  // so in daN/cm2
             "Deck A,60,100,200,60,0,0.75,8.27,12abc",
             // Values no deck has: a mass of 1E+30 daN/m2, fy of 1E+30 N/mm2,
             // a sheet 1 m thick, a negative rib width.
             "Deck A,60,100,200,60,0,0.75,1e30,320",
             "Deck A,60,100,200,60,0,0.75,8.27,1e30",
             "Deck A,60,100,200,60,0,1000,8.27,320",
             "Deck A,-60,100,200,60,0,0.75,8.27,320",
         })
        EXPECT_FALSE(BacDeLigne(ligne)) << ligne;
}

// The project reader takes a rib pitch above 0 and no narrower than the
// wider rib, within the 0.01 cm its values are rounded to: a catalogue deck
// beyond that would be saved into a project that never opens again, so it
// gives no entry, and every deck the catalogue gives passes the same rule.
TEST(DeckCatalogue, ADeckWhosePitchIsNarrowerThanItsRibsGivesNoEntry) {
    const struct {
        const char* ligne;
        bool lu;
    } cas[] = {
        {"Narrow,60,100,90,60,0,0.75,8.27,320", false},    // e 9 cm < b2 10 cm
        {"Narrow b1,120,100,110,60,0,0.75,8.27,320", false},  // e 11 cm < b1 12 cm
        {"No pitch,60,100,0,60,0,0.75,8.27,320", false},
        {"Touching,60,100,100,60,0,0.75,8.27,320", true},   // e = b2 = 10 cm
        {"Rounded,60,100,99.95,60,0,0.75,8.27,320", true},  // 9.995 >= 10 - 0.01 cm
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        const std::optional<BacAcier> bac = BacDeLigne(c.ligne);
        EXPECT_EQ(bac.has_value(), c.lu);
        if (bac) {
            EXPECT_TRUE(EntraxeAdmis(bac->Entraxe, bac->LargeurB1, bac->LargeurB2));
        }
    }
    Catalogue catalogue(std::string(Entete) + "Narrow,60,100,90,60,0,0.75,8.27,320\r\n");
    EXPECT_EQ(ListeBacs(catalogue.chemin), std::vector<std::string>{"Narrow"});  // still listed
    EXPECT_FALSE(LireBac(catalogue.chemin, "Narrow"));
}

TEST(DeckCatalogue, FindsADeckByItsTrimmedNameOnItsOwnLine) {
    Catalogue f(std::string(Entete) +
                "Short, 60,100\r\n"
                "60,100,200,60,0,0.75,8.27,320,350\r\n"
                "  Long  ,110,160,300,80,0,1,12.5,350\r\n");
    const std::optional<BacAcier> bac = LireBac(f.chemin, "Long");
    ASSERT_TRUE(bac);
    EXPECT_FLOAT_EQ(bac->Hauteur, 8.0f);
    EXPECT_FLOAT_EQ(bac->Masse, 12.5f);
    // A short line bearing the name fills nothing, and never reads on into
    // the next line, whose fields would complete it.
    EXPECT_FALSE(LireBac(f.chemin, "Short"));
    EXPECT_FALSE(LireBac(f.chemin, "Missing"));
    // The header is never a deck.
    EXPECT_FALSE(LireBac(f.chemin, "Name"));
}

TEST(DeckCatalogue, ReadsNumbersWithAPointInAnyLocale) {
    Catalogue f(std::string(Entete) + "Deck A,60,100,200,60,0,0.75,8.27,320\r\n");
    for (const char* locale : TestLocales) {
        ScopedLocale l(locale);
        const std::optional<BacAcier> bac = LireBac(f.chemin, "Deck A");
        ASSERT_TRUE(bac) << locale;
        EXPECT_FLOAT_EQ(bac->Epaisseur, 0.075f) << locale;
    }
}

TEST(DeckCatalogue, AMissingFileRaises) {
    ScratchFolder dossier;
    EXPECT_EQ(errorNumberOf([&] { ListeBacs(dossier.file(NomCatalogueBacs)); }),
              ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { LireBac(dossier.file(NomCatalogueBacs), "x"); }),
              ErrorNumber::FileNotFound);
}

TEST(DeckCatalogue, TheShippedCatalogueHoldsReadableDecks) {
    const std::string chemin = std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueBacs;
    const std::vector<std::string> noms = ListeBacs(chemin);
    ASSERT_FALSE(noms.empty());
    for (const std::string& nom : noms)
        EXPECT_TRUE(LireBac(chemin, nom)) << nom;
    // Its trapezoidal deck 60/200 of 0.75 mm: sheet mass by hand, the
    // developed width over one pitch 60 + (200 - 100) + 2 sqrt(60^2 + 20^2)
    // = 286.49 mm, x 0.75 mm x 7850 kg/m3 / 200 mm = 8.434 kg/m2, x 0.981
    // daN/kg = 8.27 daN/m2.
    const std::optional<BacAcier> bac = LireBac(chemin, "Trapezoidal 60/200 t0.75");
    ASSERT_TRUE(bac);
    EXPECT_NEAR(bac->Masse, 8.27, 1e-6);
    EXPECT_FLOAT_EQ(bac->Entraxe, 20.0f);
    EXPECT_FLOAT_EQ(bac->LimiteElastique, 3200.0f);
}
