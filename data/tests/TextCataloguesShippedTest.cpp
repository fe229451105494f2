// The shipped deck, stud and nailed-connector catalogues and the section
// catalogue of the batch mode, read back with a small reading of their
// layouts and compared with their source tables and with the standards.

#include "core/BinaryFile.h"
#include "core/ConnectorCatalogues.h"
#include "core/DeckCatalogue.h"
#include "core/Numbers.h"
#include "core/ProjectData.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "data/generator/Catalogues.h"
#include "core/Messages.h"
#include "mechanics/DeckGeometry.h"
#include "mechanics/ShearConnectors.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zel;
using namespace zel::catalogues;

namespace {

SourceTable source(const char* name) {
    return SourceTable::read(std::string(ZEL_SOURCE_DIR) + "/data/catalogues/" + name);
}

std::vector<std::string> shippedLines(const char* name) {
    return readTextLines(std::string(ZEL_TEST_SHARE_DIR) + name);
}

// The comma-separated fields of a catalogue line.
std::vector<std::string> fieldsOf(const std::string& line) { return splitTrimmed(line, ','); }

}  // namespace

TEST(TextCataloguesShipped, DecksReadBackAsTheirSourceAndPassTheDeckCheck) {
    const SourceTable table = source(SourceBacs);
    const std::vector<std::string> lines = shippedLines(catalogues::NomCatalogueBacs);
    const std::vector<DeckRow> rows = deckRows(table);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], headerLine(table));
    EXPECT_NE(lines[0].find("EN 1994-1-1"), std::string::npos);

    ProjectData composite;
    composite.TypePoutre = 2;
    const float slab = 16;  // cm, the slab of a new project
    for (size_t i = 0; i < rows.size(); ++i) {
        const DeckRow& d = rows[i];
        SCOPED_TRACE(d.nom);
        const std::vector<std::string> f = fieldsOf(lines[i + 1]);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_EQ(f[0], d.nom);
        const double values[] = {d.b1, d.b2, d.e, d.h, d.hpg, d.t, d.masse, d.fy};
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(Val(f[k + 1]), values[k]) << "field " << k + 2;
        // The catalogue reader gives it: a deck a project file holds.
        EXPECT_TRUE(BacDeLigne(lines[i + 1]));
        // As the deck dialog takes it: mm to cm, fy N/mm2 to daN/cm2, M as is.
        EXPECT_TRUE(VerifierGeometrieBac(composite, 0, d.nom, d.b1 / 10, d.b2 / 10, d.e / 10,
                                         d.h / 10, d.hpg / 10, d.t / 10, d.masse, d.fy * 10,
                                         slab));
    }
}

TEST(TextCataloguesShipped, DeckMassByHand) {
    // 60/200 deck of 0.75 mm: developed width over one pitch
    // 60 + (200 - 100) + 2 sqrt(60^2 + 20^2) = 286.49 mm, so
    // 7850 x 0.00075 x 286.49 / 200 = 8.4336 kg/m2, x 0.981 = 8.27 daN/m2.
    const std::vector<DeckRow> rows = deckRows(source(SourceBacs));
    const auto deck = std::find_if(rows.begin(), rows.end(), [](const DeckRow& d) {
        return d.nom == "Trapezoidal 60/200 t0.75";
    });
    ASSERT_NE(deck, rows.end());
    EXPECT_DOUBLE_EQ(deck->masse, 8.27);
}

TEST(TextCataloguesShipped, StudsAreThoseOfTheStandard) {
    const SourceTable table = source(SourceGoujons);
    const std::vector<std::string> lines = shippedLines(catalogues::NomCatalogueGoujons);
    const std::vector<StudRow> rows = studRows(table);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], headerLine(table));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> f = fieldsOf(lines[i + 1]);
        ASSERT_EQ(f.size(), 7u) << lines[i + 1];
        EXPECT_EQ(f[0], rows[i].nom);
        EXPECT_EQ(Val(f[1]), rows[i].hauteur);
        EXPECT_EQ(Val(f[2]), rows[i].diametre);
        // EN ISO 13918, material SD1: ReH >= 350 N/mm2, Rm >= 450 N/mm2.
        EXPECT_EQ(Val(f[5]), 350);
        EXPECT_EQ(Val(f[6]), 450);
        // The catalogue reader gives it as a stud, its name free of "HILTI".
        EXPECT_TRUE(GoujonDeLigne(lines[i + 1]));
    }
    // EN ISO 13918, SD 19: head diameter 32 mm, head height 10 mm.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SD 19x100,100,19,32,10,350,450"),
              lines.end());
}

// Every stud offered passes the connector check in a slab deep enough for
// the tallest: the check admits shank diameters of 15.5 to 22.5 mm and
// heights of at least 3 d (EN 1994-1-1 6.6.3.1(1), 6.6.5.7(1)).
TEST(TextCataloguesShipped, EveryStudPassesTheConnectorCheck) {
    HeadlessPlatform ecran;
    ScopedPlatform installee(ecran);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
    ProjectData solide;
    solide.TypePoutre = 2;
    solide.TypeDalle = 0;
    solide.EpaisseurDalle = 40;
    const std::vector<StudRow> rows = studRows(source(SourceGoujons));
    ASSERT_FALSE(rows.empty());
    for (const StudRow& r : rows) {
        SCOPED_TRACE(r.nom);
        ConnecteurCisaillement c;
        c.NomConnecteur = r.nom;
        c.DiametreConnecteur = r.diametre / 10;
        c.HauteurConnecteur = r.hauteur / 10;
        c.FyConnecteur = r.fy * 10;
        c.FuConnecteur = r.fu * 10;
        EXPECT_TRUE(VerifierConnecteur(solide, c, BacAcier{}));
        EXPECT_GE(r.diametre, 15.5);
        EXPECT_LE(r.diametre, 22.5);
    }
    EXPECT_TRUE(ecran.messages.empty());
}

TEST(TextCataloguesShipped, NailedConnectorsHoldTheHeaderOnly) {
    const std::vector<std::string> lines = shippedLines(catalogues::NomCatalogueHILTI);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], headerLine(source(SourceConnecteursHILTI)));
}

// The section catalogue read block by block as the batch mode reads it: a
// series name, a count, the profiles; a blank name ends it.
TEST(TextCataloguesShipped, SectionCatalogueHoldsTheProfilesOneBlockPerSeries) {
    BinaryReader in =
        BinaryReader::fromFile(std::string(ZEL_TEST_SHARE_DIR) + NomCatalogueSections);
    std::vector<ProfileRow> read;
    std::vector<std::string> series;
    while (true) {
        const std::string serie = Trim(in.readString(16));
        const int32_t n = in.readLong();
        if (serie.empty()) {
            EXPECT_EQ(n, 0);
            break;
        }
        series.push_back(serie);
        ASSERT_GT(n, 0);
        for (int32_t k = 0; k < n; ++k) {
            ProfileRow p;
            p.serie = serie;
            p.nom = Trim(in.readString(20));
            p.h = in.readSingle();
            p.b = in.readSingle();
            p.tw = in.readSingle();
            p.tf = in.readSingle();
            p.r = in.readSingle();
            read.push_back(p);
        }
    }
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(series, (std::vector<std::string>{"IPE", "HE"}));

    const std::vector<ProfileRow> rows = profileRows(source(SourceProfils));
    ASSERT_EQ(read.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].nom);
        EXPECT_EQ(read[i].serie, rows[i].serie);
        EXPECT_EQ(read[i].nom, rows[i].nom);
        // h, b, tw, tf, r in this order (the profile catalogue has tf before tw).
        EXPECT_EQ(read[i].h, static_cast<float>(rows[i].h));
        EXPECT_EQ(read[i].b, static_cast<float>(rows[i].b));
        EXPECT_EQ(read[i].tw, static_cast<float>(rows[i].tw));
        EXPECT_EQ(read[i].tf, static_cast<float>(rows[i].tf));
        EXPECT_EQ(read[i].r, static_cast<float>(rows[i].r));
    }
    // The names as the batch input's designations are normalised to.
    for (const char* nom : {"IPE 300", "IPE A 300", "IPE O 300", "HE 300 AA", "HE 300 A",
                            "HE 300 B", "HE 300 M"})
        EXPECT_NE(std::find_if(read.begin(), read.end(),
                               [nom](const ProfileRow& p) { return p.nom == nom; }),
                  read.end())
            << nom;
}
