// The commercial fire-protection catalogue on small catalogues written by its
// writer: the product lists of the fire dialog, the durations, axes and
// interpolated thicknesses the fire designs read, the ranges and the exposure
// flag, and damaged files.

#include "core/Files.h"
#include "core/ProtectionCatalogue.h"
#include "platform/headless/HeadlessPlatform.h"

#include "core/tests/BytePatch.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace zel;

namespace {

// Temperatures 400, 500, 600 degC; section factors 100, 200, 300 m-1.
// Row 200 lacks its 600 degC cell (-1), row 300 its 400 degC cell (-2).
ProtectionRecordContents record(int16_t kind, const std::string& name, int duration,
                                const std::string& maker = "Maker",
                                const std::string& web = "https://maker.example") {
    ProtectionRecordContents r;
    r.type = kind;
    r.textes = textesProduit(duration, name, maker, web);
    r.temperatures = {400, 500, 600};
    r.massivetes = {100, 200, 300};
    r.epaisseurs = {10, 20, 40,  //
                    15, 30, -1,  //
                    -2, 35, 60};
    return r;
}

ProtectionRecordContents deleted(ProtectionRecordContents r) {
    r.supprime = -1;
    return r;
}

CatalogueProtection read(const ProtectionCatalogueContents& contents) {
    return lireCatalogueProtection(writeProtectionCatalogue(contents));
}

CatalogueProtection read(std::vector<ProtectionRecordContents> records) {
    ProtectionCatalogueContents contents;
    contents.records = std::move(records);
    return read(contents);
}

struct Lists {
    BoundedArray<std::string> noms, fabricants, adresses;
};

Lists products(const CatalogueProtection& catalogue, int kind, HeadlessPlatform& headless) {
    ScopedPlatform installed(headless);
    Lists l;
    LireFireProtectionProducts(catalogue, kind, l.noms, l.fabricants, l.adresses);
    return l;
}

std::vector<std::string> items(const BoundedArray<std::string>& list) {
    EXPECT_TRUE(list.empty() || list.lower() == 1);
    return {list.begin(), list.end()};
}

std::vector<int> items(const BoundedArray<int>& list) {
    EXPECT_TRUE(list.empty() || list.lower() == 1);
    return {list.begin(), list.end()};
}

}  // namespace

TEST(ProtectionCatalogue, ListsEachProductOfAKindOnceWithItsFirstRecordsMaker) {
    // File order A, b, B, C; the directory lists them C, B (deleted), A, b, spray D.
    ProtectionCatalogueContents contents;
    contents.records = {record(ProduitPeinture, "Coat A", 30, "First maker", "https://a"),
                        record(ProduitPeinture, "COAT A", 60, "Second maker", "https://a2"),
                        deleted(record(ProduitPeinture, "Coat B", 30, "Deleted", "https://x")),
                        record(ProduitPeinture, "Coat B", 60, "Live maker", "https://b"),
                        record(ProduitFlocage, "Spray D", 60)};
    contents.records[0].textes[2] = "   Coat A   ";  // blank-padded on both sides
    contents.directory = {3, 2, 0, 1, 4};
    const CatalogueProtection catalogue = read(contents);
    ASSERT_EQ(catalogue.NumeroErreur, 0) << catalogue.TexteErreur;

    HeadlessPlatform headless;
    const Lists l = products(catalogue, ProduitPeinture, headless);
    EXPECT_EQ(items(l.noms), (std::vector<std::string>{"Coat B", "Coat A"}));
    EXPECT_EQ(items(l.fabricants), (std::vector<std::string>{"Live maker", "First maker"}));
    EXPECT_EQ(items(l.adresses), (std::vector<std::string>{"https://b", "https://a"}));
    EXPECT_TRUE(headless.messages.empty());
}

TEST(ProtectionCatalogue, AKindWithoutProductLeavesTheCallersListsAsTheyWere) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    const CatalogueProtection catalogue = read({record(ProduitFlocage, "Spray", 60)});
    test::ScratchFolder noCatalogue;
    for (const CatalogueProtection& c : {catalogue, lireCatalogueProtection(noCatalogue.folder())}) {
        Lists l;
        l.noms.redim(1, 2), l.fabricants.redim(1, 2), l.adresses.redim(1, 2);
        l.noms[1] = "kept";
        LireFireProtectionProducts(c, ProduitPeinture, l.noms, l.fabricants, l.adresses);
        EXPECT_EQ(items(l.noms), (std::vector<std::string>{"kept", ""}));
        EXPECT_EQ(l.fabricants.size(), 2);
        EXPECT_TRUE(items(LireDureesProduit(c, "Spray", ProduitPeinture)).empty());
    }
    // The first product found replaces whatever the lists held.
    Lists l;
    l.noms.redim(1, 3);
    LireFireProtectionProducts(catalogue, ProduitFlocage, l.noms, l.fabricants, l.adresses);
    EXPECT_EQ(items(l.noms), (std::vector<std::string>{"Spray"}));
    EXPECT_TRUE(headless.messages.empty());
}

TEST(ProtectionCatalogue, TextsAreReadFromTheWindowsCodePage) {
    const CatalogueProtection catalogue =
        read({record(ProduitFlocage, "Flocage fibreux", 60, "Société Générale d'Isolation")});
    ASSERT_EQ(catalogue.Produits.size(), 1u);
    EXPECT_EQ(catalogue.Produits[0].Fabricant, "Société Générale d'Isolation");
    // The byte of "é" in the code page, not its two UTF-8 bytes.
    const std::vector<uint8_t> bytes =
        writeProtectionCatalogue({std::string(4, '\0'), {record(1, "x", 60, "é")}, {}});
    EXPECT_NE(std::find(bytes.begin(), bytes.end(), 0xE9), bytes.end());
}

TEST(ProtectionCatalogue, DurationsOfAProductInOrderWithoutRepeatsOrDeletedRecords) {
    const CatalogueProtection catalogue =
        read({record(ProduitFlocage, "SPRAY X", 30), record(ProduitFlocage, "Spray X", 60),
              record(ProduitPeinture, "Spray X", 120), record(ProduitFlocage, "spray x", 60),
              deleted(record(ProduitFlocage, "Spray X", 90))});
    EXPECT_EQ(items(LireDureesProduit(catalogue, " spray x ", ProduitFlocage)),
              (std::vector<int>{30, 60}));
    EXPECT_EQ(items(LireDureesProduit(catalogue, "Spray X", ProduitPeinture)),
              (std::vector<int>{120}));
    EXPECT_TRUE(items(LireDureesProduit(catalogue, "Spray Y", ProduitFlocage)).empty());
}

TEST(ProtectionCatalogue, TheAxesOfTheLastMatchingRecord) {
    ProtectionRecordContents second = record(ProduitFlocage, "Spray", 60);
    second.temperatures = {450, 550};
    second.massivetes = {80};
    second.epaisseurs = {12, 9};
    const CatalogueProtection catalogue =
        read({record(ProduitFlocage, "Spray", 60), second, record(ProduitFlocage, "Spray", 90)});
    const auto axes = LireListesProduit(catalogue, ProduitFlocage, "SPRAY", 60);
    ASSERT_TRUE(axes);
    EXPECT_EQ(items(axes->Temperatures), (std::vector<int>{450, 550}));
    ASSERT_EQ(axes->Massivetes.size(), 1);
    EXPECT_EQ(axes->Massivetes[1], 80);
    EXPECT_FALSE(LireListesProduit(catalogue, ProduitFlocage, "Spray", 120));
    EXPECT_FALSE(LireListesProduit(catalogue, ProduitPeinture, "Spray", 60));
}

TEST(ProtectionCatalogue, ThicknessInterpolatedByHand) {
    const CatalogueProtection catalogue =
        read({record(ProduitFlocage, "Spray", 60), record(ProduitPeinture, "Paint", 60)});
    struct Case {
        const char* what;
        int kind;
        int temperature;
        double factor;
        std::optional<double> mm;
    } cases[] = {
        {"exact cell", ProduitFlocage, 500, 100, 20},
        {"exact cell, last temperature and first factor", ProduitFlocage, 600, 100, 40},
        {"temperature bracket: 20 + (40 - 20) 50/100", ProduitFlocage, 550, 100, 30},
        {"factor bracket: 20 + (30 - 20) 50/100", ProduitFlocage, 500, 150, 25},
        // Row 100 at 450: 15; row 200 at 450: 22.5; then 15 + 7.5 x 0.5.
        {"both brackets", ProduitFlocage, 450, 150, 18.75},
        {"a -1 among the four corners", ProduitFlocage, 550, 150, std::nullopt},
        {"a -1 hit exactly", ProduitFlocage, 600, 200, std::nullopt},
        {"a -2 hit exactly", ProduitFlocage, 400, 300, std::nullopt},
        {"a -1 on the row bracket", ProduitFlocage, 600, 250, std::nullopt},
        {"below the first temperature", ProduitFlocage, 399, 100, std::nullopt},
        {"above the last temperature", ProduitFlocage, 601, 100, std::nullopt},
        {"below the first factor", ProduitFlocage, 500, 99.99, std::nullopt},
        {"just above the last factor", ProduitFlocage, 500, 300.0001, std::nullopt},
        {"paint: 20 micrometres in mm", ProduitPeinture, 500, 100, 0.020},
        {"paint: (15 + 30) / 2 micrometres in mm", ProduitPeinture, 450, 200, 0.0225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = c.kind == ProduitPeinture ? "paint" : "SPRAY";
        const auto mm = EpaisseurProduitProtection(catalogue, c.kind, name, 60, c.temperature, c.factor);
        ASSERT_EQ(mm.has_value(), c.mm.has_value());
        if (mm) {
            EXPECT_NEAR(*mm, *c.mm, 1e-12);
        }
    }
    EXPECT_FALSE(EpaisseurProduitProtection(catalogue, ProduitFlocage, "Spray", 90, 500, 100));
    EXPECT_FALSE(EpaisseurProduitProtection(catalogue, ProduitFlocage, "Paint", 60, 500, 100));
}

TEST(ProtectionCatalogue, TheFirstMatchingRecordGivesTheThickness) {
    ProtectionRecordContents second = record(ProduitFlocage, "Spray", 60);
    second.epaisseurs[1] = 99;
    const CatalogueProtection catalogue = read({record(ProduitFlocage, "Spray", 60), second});
    EXPECT_EQ(EpaisseurProduitProtection(catalogue, ProduitFlocage, "Spray", 60, 500, 100), 20);
}

TEST(ProtectionCatalogue, RangesFromTheProductsOwnRecordsOfAKind) {
    ProtectionRecordContents longer = record(ProduitFlocage, "Spray", 120);
    longer.epaisseurs = {0, 5.5, 70, -1, -1, -1, 80.5, 90, 95};
    ProtectionRecordContents paint = record(ProduitPeinture, "Spray", 60);
    paint.epaisseurs = {250, 400, 900, 1200, 2126, -1, -1, -1, -1};
    const CatalogueProtection catalogue =
        read({record(ProduitFlocage, "Spray", 60), longer, paint,
              deleted(record(ProduitFlocage, "Spray", 30))});
    const auto spray = PlageProduitProtection(catalogue, ProduitFlocage, "spray");
    ASSERT_TRUE(spray);
    // Smallest positive cell 5.5 (the 0 cell is no thickness), largest 95, mm.
    EXPECT_EQ(spray->Minimum, 5.5);
    EXPECT_EQ(spray->Maximum, 95);
    EXPECT_EQ(spray->Pas, 1);
    const auto coat = PlageProduitProtection(catalogue, ProduitPeinture, "SPRAY");
    ASSERT_TRUE(coat);
    EXPECT_DOUBLE_EQ(coat->Minimum, 0.25);
    EXPECT_DOUBLE_EQ(coat->Maximum, 2.126);
    EXPECT_EQ(coat->Pas, 0.1);
    EXPECT_FALSE(PlageProduitProtection(catalogue, ProduitCaisson, "Spray"));
}

TEST(ProtectionCatalogue, TheThreeFacesFlagOfAProduct) {
    ProtectionRecordContents restricted = record(ProduitPeinture, "Coat R", 90);
    restricted.textes = textesProduit(90, "Coat R", "Maker", "", true);
    ProtectionRecordContents lowerCase = record(ProduitPeinture, "Coat L", 60);
    lowerCase.textes.push_back("  three faces only ");
    ProtectionRecordContents other = record(ProduitPeinture, "Coat O", 60);
    other.textes.push_back("something else");
    const CatalogueProtection catalogue =
        read({record(ProduitPeinture, "Coat R", 60), restricted, lowerCase, other});
    EXPECT_TRUE(ProduitTroisFacesSeulement(catalogue, ProduitPeinture, "coat r"));
    EXPECT_TRUE(ProduitTroisFacesSeulement(catalogue, ProduitPeinture, "Coat L"));
    EXPECT_FALSE(ProduitTroisFacesSeulement(catalogue, ProduitPeinture, "Coat O"));
    EXPECT_FALSE(ProduitTroisFacesSeulement(catalogue, ProduitFlocage, "Coat R"));
}

TEST(ProtectionCatalogue, ADamagedFileKeepsTheRecordsBeforeTheFaultAndRaisesInLookups) {
    ProtectionCatalogueContents contents;
    contents.records = {record(ProduitFlocage, "First", 60), record(ProduitFlocage, "Second", 60),
                        record(ProduitFlocage, "Third", 60)};
    const std::vector<uint8_t> good = writeProtectionCatalogue(contents);
    // Records are 6 + 5 x 400 + 2 + 6 + 2 + 24 + 72 = 2112 bytes from position 19.
    const int64_t second = 19 + 2112;
    const int64_t secondTable = second + 6 + 2000;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
        size_t kept;
    } cases[] = {
        {"an empty file", {}, "Input past end of file", 0},
        {"a directory longer than the file", test::withInteger(good, 5, 2000),
         "Input past end of file", 0},
        {"a negative record count", test::withInteger(good, 5, -1), "Subscript out of range", 0},
        {"a position beyond the end", test::withLong(good, 11, 1 << 30), "Input past end of file", 1},
        {"a position before the start", test::withLong(good, 11, 0), "Input past end of file", 1},
        {"four text slots", test::withInteger(good, second + 4, 4), "Subscript out of range", 1},
        {"slots beyond the end", test::withInteger(good, second + 4, 30000),
         "Input past end of file", 1},
        {"no temperature", test::withInteger(good, secondTable, 0), "Subscript out of range", 1},
        {"temperatures not ascending", test::withInteger(good, secondTable + 4, 300),
         "Invalid procedure call or argument", 1},
        {"more section factors than the file holds", test::withInteger(good, secondTable + 8, 9000),
         "Input past end of file", 1},
        {"a duration in words", [&] {
             BinaryWriter w(good);
             w.seek(second + 6 + 400);
             w.writeString("sixty", 200);
             return w.bytes();
         }(),
         "Type mismatch", 1},
        {"truncated in the last table", std::vector<uint8_t>(good.begin(), good.end() - 8),
         "Input past end of file", 2},
        // Values no test report holds: a steel at 30000 degC, a section
        // factor of 1E+300 m-1.
        {"a temperature of 30000 degC", test::withInteger(good, secondTable + 2, 30000),
         "Invalid procedure call or argument", 1},
        {"a section factor of 1E+300", [&] {
             BinaryWriter w(good);
             w.seek(secondTable + 2 + 2 * 3 + 2);  // after nT, three temperatures and nS
             w.writeDouble(1e300);
             return w.bytes();
         }(),
         "Invalid procedure call or argument", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CatalogueProtection catalogue = lireCatalogueProtection(c.bytes);
        EXPECT_EQ(catalogue.TexteErreur.substr(0, c.error.size()), c.error);
        // The message of a run that stops on it names the file.
        EXPECT_EQ(catalogue.TexteErreur.substr(c.error.size(), 17), ": FIREPROTMAT.DBB");
        EXPECT_EQ(catalogue.Produits.size(), c.kept);
        HeadlessPlatform headless;
        const Lists l = products(catalogue, ProduitFlocage, headless);
        EXPECT_EQ(l.noms.size(), static_cast<int>(c.kept));
        ASSERT_EQ(headless.messages.size(), 1u);
        EXPECT_EQ(headless.messages[0].text.substr(0, 29 + c.error.size()),
                  "[LireFireProtectionProducts]:" + c.error);
        EXPECT_EQ(headless.beeps, 0);
        EXPECT_NE(test::errorNumberOf([&] { LireDureesProduit(catalogue, "First", 1); }), 0);
        EXPECT_NE(test::errorNumberOf([&] { EpaisseurProduitProtection(catalogue, 1, "First", 60, 500, 100); }), 0);
        EXPECT_NE(test::errorNumberOf([&] { LireListesProduit(catalogue, 1, "First", 60); }), 0);
        EXPECT_NE(test::errorNumberOf([&] { PlageProduitProtection(catalogue, 1, "First"); }), 0);
    }
}

TEST(ProtectionCatalogue, ADeletedRecordIsSkippedWhateverItHolds) {
    ProtectionCatalogueContents contents;
    contents.records = {deleted(record(ProduitFlocage, "Gone", 60)), record(ProduitFlocage, "Kept", 60)};
    contents.records[0].textes.resize(2);  // a damaged record, but deleted
    const CatalogueProtection catalogue = read(contents);
    EXPECT_EQ(catalogue.NumeroErreur, 0);
    ASSERT_EQ(catalogue.Produits.size(), 1u);
    EXPECT_EQ(catalogue.Produits[0].Nom, "Kept");
}

TEST(ProtectionCatalogue, TheInstallationsCatalogueIsReadFromItsFolder) {
    test::ScratchFolder folder;
    EXPECT_EQ(lireCatalogueProtection(folder.folder()).NumeroErreur, 0);
    const std::vector<uint8_t> bytes =
        writeProtectionCatalogue({"ZEL1", {record(ProduitFlocage, "Spray", 60)}, {}});
    writeAllBytes(folder.file(NomCatalogueProtection), bytes);
    const CatalogueProtection catalogue = lireCatalogueProtection(folder.folder());
    EXPECT_EQ(catalogue.EnteteFireProtMat, "ZEL1");
    ASSERT_EQ(catalogue.Produits.size(), 1u);
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    Lists l;
    LireFireProtectionProducts(folder.folder(), ProduitFlocage, l.noms, l.fabricants, l.adresses);
    EXPECT_EQ(items(l.noms), (std::vector<std::string>{"Spray"}));
}

TEST(ProtectionCatalogue, DamagedFilesNeverCrashTheReader) {
    const std::vector<uint8_t> good =
        writeProtectionCatalogue({"HEAD", {record(ProduitFlocage, "A", 30), record(ProduitPeinture, "B", 60)}, {1, 0}});
    for (size_t length = 0; length < good.size(); length += 97) {
        const CatalogueProtection c =
            lireCatalogueProtection(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(length)));
        EXPECT_NE(c.NumeroErreur, 0) << length;
    }
    // Random bytes changed, in the directory and record heads and anywhere:
    // any outcome but a crash, a hang or a huge allocation.
    std::mt19937 random(20261214);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 3; ++k) {
            const size_t at = trial % 2 ? random() % 40 : random() % bytes.size();
            bytes[at] = static_cast<uint8_t>(random());
        }
        const CatalogueProtection c = lireCatalogueProtection(bytes);
        EXPECT_LE(c.Produits.size(), 2u);
        for (const ProduitProtection& p : c.Produits)
            EXPECT_EQ(p.Epaisseurs.size(), p.Massivetes.size() * p.Temperatures.size());
    }
}
