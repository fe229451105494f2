// The stud and nailed-connector catalogues: the lists of names, and one
// connector read from its line in the program's units, on small catalogues
// written for each case and on the shipped stud catalogue.

#include "core/ConnectorCatalogues.h"
#include "core/Files.h"
#include "core/RuntimeError.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

struct Catalogue {
    ScratchFolder dossier;
    std::string chemin;

    Catalogue(const char* nom, const std::string& octets) : chemin(dossier.file(nom)) {
        writeAllBytes(chemin, octets);
    }
};

const char* const EnteteGoujons = "Name,h (mm),d (mm),d2 (mm),k (mm),fy (N/mm2),fu (N/mm2)\r\n";
const char* const EnteteHILTI = "Name,h (mm),P1 (kN),P2 (kN),P3 (kN),P4 (kN)\r\n";

}  // namespace

TEST(ConnectorCatalogues, ListTheNamesOfTheLinesAfterTheHeader) {
    struct Cas {
        const char* corps;
        std::vector<std::string> noms;
    };
    const Cas cas[] = {
        {"", {}},  // the header alone
        {"SD 19x100,100,19,32,10,350,450\r\n", {"SD 19x100"}},
        // No comma, or a name shorter than two characters: not listed. Names
        // keep their blanks; a damaged line with a name is listed.
        {"no comma\r\n,1,2\r\nA,1,2\r\nAB,1\r\n  S1 ,100\r\n\r\nlast,1", {"AB", "  S1 ", "last"}},
    };
    for (const Cas& c : cas) {
        Catalogue goujons(NomCatalogueGoujons, std::string(EnteteGoujons) + c.corps);
        EXPECT_EQ(ListeGoujons(goujons.chemin), c.noms) << c.corps;
        Catalogue hilti(NomCatalogueHILTI, std::string(EnteteHILTI) + c.corps);
        EXPECT_EQ(ListeConnecteursHILTI(hilti.chemin), c.noms) << c.corps;
    }
    Catalogue vide(NomCatalogueGoujons, "");
    EXPECT_TRUE(ListeGoujons(vide.chemin).empty());
}

TEST(ConnectorCatalogues, ReadAStudInCentimetresAndDaNPerSquareCentimetre) {
    // mm / 10 = cm; N/mm2 x 10 = daN/cm2; fields 4 and 5 unused.
    const std::optional<ConnecteurCisaillement> g = GoujonDeLigne(" SD 19x100 ,100,19,32,10,350,450");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->NomConnecteur, "SD 19x100");
    EXPECT_FLOAT_EQ(g->HauteurConnecteur, 10.0f);
    EXPECT_FLOAT_EQ(g->DiametreConnecteur, 1.9f);
    EXPECT_FLOAT_EQ(g->FyConnecteur, 3500.0f);
    EXPECT_FLOAT_EQ(g->FuConnecteur, 4500.0f);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(g->ResistancesHILTI[k], 0);
}

TEST(ConnectorCatalogues, ReadANailedConnectorInCentimetresAndDaN) {
    // mm / 10 = cm; kN x 100 = daN, in the order (24+, long.), (24+, transv.),
    // (<24, long.), (<24, transv.).
    const std::optional<ConnecteurCisaillement> c =
        ConnecteurHILTIDeLigne("HILTI X-HVB 95,95,23.5,22,21.25,20");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NomConnecteur, "HILTI X-HVB 95");
    EXPECT_FLOAT_EQ(c->HauteurConnecteur, 9.5f);
    EXPECT_FLOAT_EQ(c->ResistancesHILTI[1], 2350.0f);
    EXPECT_FLOAT_EQ(c->ResistancesHILTI[2], 2200.0f);
    EXPECT_FLOAT_EQ(c->ResistancesHILTI[3], 2125.0f);
    EXPECT_FLOAT_EQ(c->ResistancesHILTI[4], 2000.0f);
    EXPECT_EQ(c->DiametreConnecteur, 0);
    EXPECT_EQ(c->FyConnecteur, 0);
    EXPECT_EQ(c->FuConnecteur, 0);
}

TEST(ConnectorCatalogues, ADamagedLineGivesNoConnector) {
    for (const char* ligne : {
             "SD 19x100,100,19,32,10,350",          // six fields
             "SD 19x100,100,19,32,10,350,450,1",    // eight
             "SD 19x100,100,19,32,10,350,4,50",     // a decimal comma
             "SD 19x100,100,nineteen,32,10,350,450",
             "SD 19x100,100,,32,10,350,450",
             "SD 19x100,100,19,32,10,350,1e300",    // beyond a Single
             // A Single in N/mm2, beyond one in daN/cm2.
             "SD 19x100,100,19,32,10,3.4E+38,450", "SD 19x100,100,19,32,10,350,3.4E+38",
             "SD 19x100,100,19,32,10,350,450abc",
             // Values no stud has: 10 m high, a negative diameter, fy of 1E+30.
             "SD 19x100,10000,19,32,10,350,450", "SD 19x100,100,-19,32,10,350,450",
             "SD 19x100,100,19,32,10,1e30,450",
         })
        EXPECT_FALSE(GoujonDeLigne(ligne)) << ligne;
    for (const char* ligne : {"HILTI X,95,23.5,22,21.25", "HILTI X,95,23.5,22,21.25,20,1",
                              "HILTI X,95,23.5,22,21.25,x", "HILTI X,95,23.5,22,3.4E+37,20",
                              // a resistance of 1E+30 kN, a negative one
                              "HILTI X,95,1e30,22,21.25,20", "HILTI X,95,23.5,-22,21.25,20"})
        EXPECT_FALSE(ConnecteurHILTIDeLigne(ligne)) << ligne;
}

// The project file reads a connector whose name holds "HILTI" as a nailed
// connector, with no shank: a stud of such a name would reopen without its
// diameter and strengths, a nailed connector of another name without its
// resistances, so neither gives an entry.
TEST(ConnectorCatalogues, ANameTheProjectFileTakesForTheOtherKindGivesNoConnector) {
    EXPECT_FALSE(GoujonDeLigne("HILTI SD 19x100,100,19,32,10,350,450"));
    EXPECT_FALSE(GoujonDeLigne("SD HILTI,100,19,32,10,350,450"));
    // The file's test is case-sensitive.
    EXPECT_TRUE(GoujonDeLigne("Hilti-like SD 19x100,100,19,32,10,350,450"));
    EXPECT_FALSE(ConnecteurHILTIDeLigne("X-HVB 95,95,23.5,22,21.25,20"));
    EXPECT_TRUE(ConnecteurHILTIDeLigne("X-HVB 95 HILTI,95,23.5,22,21.25,20"));
}

TEST(ConnectorCatalogues, FindAConnectorByItsTrimmedNameOnItsOwnLine) {
    Catalogue f(NomCatalogueGoujons, std::string(EnteteGoujons) +
                                         "Short,100,19\r\n"
                                         "32,10,350,450,1,1,1\r\n"
                                         "  SD 22x125  ,125,22,35,10,350,450\r\n"
                                         "SD 22x125,150,22,35,10,350,450\r\n");
    const std::optional<ConnecteurCisaillement> g = LireGoujon(f.chemin, " SD 22x125");
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->HauteurConnecteur, 12.5f);  // the first line of the name
    // A short line bearing the name fills nothing, and never reads on into
    // the next line, whose fields would complete it.
    EXPECT_FALSE(LireGoujon(f.chemin, "Short"));
    EXPECT_FALSE(LireGoujon(f.chemin, "Missing"));
    EXPECT_FALSE(LireGoujon(f.chemin, "Name"));  // the header is never a stud

    Catalogue h(NomCatalogueHILTI, std::string(EnteteHILTI) + "HILTI X-HVB 110,110,28,26,24,22\r\n");
    const std::optional<ConnecteurCisaillement> c = LireConnecteurHILTI(h.chemin, "HILTI X-HVB 110");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->ResistancesHILTI[4], 2200.0f);
}

TEST(ConnectorCatalogues, ReadNumbersWithAPointInAnyLocale) {
    Catalogue f(NomCatalogueHILTI, std::string(EnteteHILTI) + "HILTI X-HVB 95,95,23.5,22,21.25,20\r\n");
    for (const char* locale : TestLocales) {
        ScopedLocale l(locale);
        const std::optional<ConnecteurCisaillement> c = LireConnecteurHILTI(f.chemin, "HILTI X-HVB 95");
        ASSERT_TRUE(c) << locale;
        EXPECT_FLOAT_EQ(c->ResistancesHILTI[3], 2125.0f) << locale;
    }
}

TEST(ConnectorCatalogues, AMissingFileRaises) {
    ScratchFolder dossier;
    const std::string goujons = dossier.file(NomCatalogueGoujons);
    const std::string hilti = dossier.file(NomCatalogueHILTI);
    EXPECT_EQ(errorNumberOf([&] { ListeGoujons(goujons); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { LireGoujon(goujons, "x"); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { ListeConnecteursHILTI(hilti); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { LireConnecteurHILTI(hilti, "x"); }), ErrorNumber::FileNotFound);
}

TEST(ConnectorCatalogues, TheShippedStudCatalogueHoldsReadableStuds) {
    const std::string chemin = std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueGoujons;
    const std::vector<std::string> noms = ListeGoujons(chemin);
    ASSERT_FALSE(noms.empty());
    for (const std::string& nom : noms)
        EXPECT_TRUE(LireGoujon(chemin, nom)) << nom;
    // EN ISO 13918 type SD, d1 = 19 mm, l2 = 100 mm, material SD1: ReH 350
    // and Rm 450 N/mm2, that is 3500 and 4500 daN/cm2.
    const std::optional<ConnecteurCisaillement> g = LireGoujon(chemin, "SD 19x100");
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->DiametreConnecteur, 1.9f);
    EXPECT_FLOAT_EQ(g->HauteurConnecteur, 10.0f);
    EXPECT_FLOAT_EQ(g->FyConnecteur, 3500.0f);
    EXPECT_FLOAT_EQ(g->FuConnecteur, 4500.0f);
    // The nailed-connector catalogue ships with its header alone.
    EXPECT_TRUE(ListeConnecteursHILTI(std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueHILTI).empty());
}
