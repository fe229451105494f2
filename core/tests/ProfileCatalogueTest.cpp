// The profile catalogue readers on small catalogues written by the catalogue
// writer: the lists read when the chooser opens, one profile read when it is
// picked, and their failures.

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/ProfileCatalogue.h"
#include "platform/headless/HeadlessPlatform.h"

#include "core/tests/BytePatch.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace zel;

namespace {

ProfileRecord profile(const std::string& nom, float h, int16_t offered = 1) {
    ProfileRecord p;
    p.nom = nom;
    p.h = h;
    p.b = h / 2;
    p.tf = 10.2f;
    p.tw = 6.6f;
    p.r = 15;
    p.livraison = {2, 0, 1};
    p.normes = {0, 1, 1};
    p.applications = {offered, 1};
    return p;
}

// Three conditions of three texts each, standards (3, 7, 9), two applications.
ProfileCatalogueContents fixture() {
    ProfileCatalogueContents c;
    c.version = "P-7";
    c.seriesWidth = 6;
    c.profileWidth = 12;
    c.applicationWidth = 8;
    c.columnCodes = {"C0", "C1", "C2"};
    c.conditions = {{"a0", "a1", "a2"}, {"b0", "b1", "b2"}, {"c0", "c1 long text", ""}};
    c.standards = {{3, "EN 3"}, {7, "EN 7"}, {9, "EN 9"}};
    c.applications = {"Beam", "Column"};
    c.series = {
        {"IPE", {profile("IPE 270", 270), profile("  IPE 300", 300), profile("IPE 330", 330, 0)}},
        {"HE", {profile("HE 200 B", 200)}},
        {"HL", {profile("HL 920", 920, 0)}},
        {"HE", {profile("HE 200 B", 999)}},
    };
    return c;
}

struct Scratch {
    test::ScratchFolder scratch;
    HeadlessPlatform headless;
    ScopedPlatform installed{headless};

    explicit Scratch(const std::vector<uint8_t>& bytes) {
        writeAllBytes(scratch.file(NomCatalogueProfils), std::string(bytes.begin(), bytes.end()));
    }
    CatalogueProfils initialise() {
        CatalogueProfils c;
        InitialiseNewCatalogue(scratch.folder(), c);
        return c;
    }
};

struct Picked {
    int lOk = 7;
    double ht = -1, bf = -1, tf = -1, tw = -1, rc = -1;
    BoundedArray<int> iDelivery, iStandard;
};

Picked pick(const std::string& folder, const std::string& gamme, const std::string& nom) {
    Picked p;
    RecupereProfileNewBase(folder, gamme, nom, p.lOk, p.ht, p.bf, p.tf, p.tw, p.rc, p.iDelivery,
                           p.iStandard);
    return p;
}

std::vector<int> valuesOf(const BoundedArray<int>& a) { return {a.begin(), a.end()}; }

}  // namespace

TEST(ProfileCatalogue, ReadsTheListsOfTheChooser) {
    Scratch s(writeProfileCatalogue(fixture()));
    const CatalogueProfils c = s.initialise();
    EXPECT_TRUE(s.headless.messages.empty());
    EXPECT_EQ(c.VersionCatalogueProfils, "P-7    ");  // untrimmed
    EXPECT_EQ(c.EtiquetteVersion, "v. P-7    ");
    EXPECT_EQ(c.ListeSeries, (std::vector<std::string>{"IPE", "HE", "HL", "HE"}));
    EXPECT_EQ(valuesOf(c.CodesNormes), (std::vector<int>{3, 7, 9}));
    EXPECT_EQ(c.CodesNormes.lower(), 0);
    ASSERT_EQ(c.NombreSeries, 4);
    const SerieProfils& ipe = c.Series[1];
    ASSERT_EQ(ipe.NombreProfils, 3);
    EXPECT_EQ(ipe.Profils.lower(), 0);
    EXPECT_EQ(ipe.Profils[1].Nom, "IPE 300");  // trimmed
    EXPECT_EQ(ipe.Profils[0].DisponibiliteApplications[0], 1);
    EXPECT_EQ(ipe.Profils[2].DisponibiliteApplications[0], 0);  // read, not offered
    EXPECT_EQ(valuesOf(ipe.Profils[2].ValeursLivraison), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(valuesOf(ipe.Profils[2].DisponibiliteNormes), (std::vector<int>{0, 1, 1}));
    // A series whose only profile is not offered is a series all the same.
    EXPECT_EQ(c.Series[3].Nom, "HL");
    EXPECT_EQ(c.Series[3].Profils[0].DisponibiliteApplications[0], 0);
    // Condition k, column j at k NK + j: the values (2, 0, 1) show column 2
    // of condition 0 and column 1 of condition 2.
    ASSERT_EQ(c.NombreColonnes, 3);
    ASSERT_EQ(c.NombreConditions, 3);
    EXPECT_EQ(c.TextesLivraison[0 * 3 + 2], "a2");
    EXPECT_EQ(c.TextesLivraison[2 * 3 + 1], "c1 long text");
    EXPECT_EQ(c.TextesLivraison[2 * 3 + 2], "");
}

TEST(ProfileCatalogue, ReadsAPickedProfileInCentimetres) {
    Scratch s(writeProfileCatalogue(fixture()));
    const Picked p = pick(s.scratch.folder(), "IPE", "IPE 270");
    EXPECT_EQ(p.lOk, -1);
    // Stored in mm as Singles: 270, 135, 10.2, 6.6, 15; given in cm as a
    // project file holds them (six decimals), not as the Single 10.2 mm is
    // (1.0199999809 cm), which a saved project would read back as 1.02.
    EXPECT_EQ(p.ht, 27.0);
    EXPECT_EQ(p.bf, 13.5);
    EXPECT_EQ(p.tf, 1.02);
    EXPECT_EQ(p.tw, 0.66);
    EXPECT_EQ(p.rc, 1.5);
    EXPECT_EQ(valuesOf(p.iDelivery), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(valuesOf(p.iStandard), (std::vector<int>{0, 1, 1}));
    // A name padded in its field matches the list text; the first of two
    // series of the same name is read.
    EXPECT_DOUBLE_EQ(pick(s.scratch.folder(), "IPE", "IPE 300").ht, 30.0);
    EXPECT_DOUBLE_EQ(pick(s.scratch.folder(), "HE", "HE 200 B").ht, 20.0);
    EXPECT_TRUE(s.headless.messages.empty());
}

TEST(ProfileCatalogue, AnUnknownNameIsNotFoundWithoutMessage) {
    Scratch s(writeProfileCatalogue(fixture()));
    for (auto [gamme, nom] : {std::pair<const char*, const char*>{"IPN", "IPE 270"},
                              {"IPE", "IPE 271"}, {"IPE", "ipe 270"}, {"HE", "IPE 270"}}) {
        const Picked p = pick(s.scratch.folder(), gamme, nom);
        EXPECT_EQ(p.lOk, 0) << gamme << " " << nom;
        EXPECT_EQ(p.ht, -1);
        EXPECT_TRUE(p.iDelivery.empty());
    }
    EXPECT_TRUE(s.headless.messages.empty());
}

TEST(ProfileCatalogue, FailuresOfTheListsKeepWhatWasRead) {
    const std::vector<uint8_t> good = writeProfileCatalogue(fixture());
    BinaryReader header(good);
    header.seek(30);
    const int64_t s = header.readLong(), d = header.readLong(), n = header.readLong();
    header.seek(s + 2 + 6);
    const int64_t firstTable = header.readLong();
    header.seek(s + 2 + 10 + 6);
    const int64_t secondTable = header.readLong();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
        std::vector<std::string> series;  // listed before the failure
        int conditions;                   // NC once read
    } cases[] = {
        {"no series", test::withInteger(good, s, 0), "Subscript out of range", {}, 3},
        {"a series name of width 0",
         test::withInteger(good, 60, 0),
         "Subscript out of range",
         {},
         3},
        {"no profile in the second series",
         test::withInteger(good, secondTable, 0),
         "Subscript out of range",
         {"IPE", "HE"},
         3},
        {"no standard", test::withInteger(good, n, 0), "Subscript out of range", {}, 0},
        {"no delivery condition", test::withInteger(good, d, 0), "Subscript out of range", {}, 0},
        {"no text per condition",
         test::withInteger(good, d + 2, 0),
         "Subscript out of range",
         {},
         0},
        {"eleven texts per condition",
         test::withInteger(good, d + 2, 11),
         "Invalid procedure call or argument",
         {},
         0},
        {"a record length too short for its lists",
         test::withLong(good, firstTable + 2, 90),
         "Invalid procedure call or argument",
         {"IPE"},
         3},
        {"a negative text length",
         test::withInteger(good, d + 24 + 12, -3),
         "Invalid procedure call or argument",
         {},
         3},
        {"a profile table outside the file",
         test::withLong(good, s + 2 + 6, 1 << 30),
         "Input past end of file",
         {"IPE"},
         3},
        // Every series on one table would let a small file hold millions of
        // profiles: a table is a series' own.
        {"the second series on the table of the first",
         test::withLong(good, s + 2 + 10 + 6, firstTable),
         "Invalid procedure call or argument: a profile table shares its bytes with another at " +
             std::to_string(firstTable),
         {"IPE", "HE"},
         3},
        {"cut inside the last series",
         std::vector<uint8_t>(good.begin(), good.end() - 5),
         "Input past end of file",
         {"IPE", "HE", "HL", "HE"},
         3},
        {"an empty file", {}, "Input past end of file", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scratch scratch(c.bytes);
        const CatalogueProfils read = scratch.initialise();
        ASSERT_EQ(scratch.headless.messages.size(), 1u);
        // The box names the catalogue read.
        EXPECT_EQ(scratch.headless.messages[0].text, "[InitialiseNewCatalogue]:" + c.error + " (" +
                                                         scratch.scratch.file(NomCatalogueProfils) + ")");
        EXPECT_EQ(scratch.headless.beeps, 1);
        EXPECT_EQ(read.ListeSeries, c.series);
        EXPECT_EQ(read.NombreConditions, c.conditions);
    }
}

TEST(ProfileCatalogue, FailuresOfAPickedProfile) {
    const std::vector<uint8_t> good = writeProfileCatalogue(fixture());
    BinaryReader header(good);
    header.seek(30);
    header.seek(header.readLong() + 2 + 6);
    const long firstTable = header.readLong();
    // Cut after the name of IPE 270 and two of its dimensions.
    const std::vector<uint8_t> cut(good.begin(), good.begin() + firstTable - 1 + 6 + 12 + 8);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool write;
        std::string error;
    } cases[] = {
        {"missing catalogue", {}, false, "File not found"},
        {"cut inside the profile's dimensions", cut, true, "Input past end of file"},
        // IPE 270 327670 mm high: no section is 32767 cm deep.
        {"a height no profile has", [&] {
             BinaryWriter w(good);
             w.seek(firstTable + 6 + 12);
             w.writeSingle(327670);
             return w.bytes();
         }(),
         true,
         "Invalid procedure call or argument: QJ_HRPROFILES.BDB, IPE 270: a section depth or "
         "width from 0 to 500 cm was expected, not 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchFolder scratch;
        HeadlessPlatform headless;
        ScopedPlatform installed(headless);
        if (c.write)
            writeAllBytes(scratch.file(NomCatalogueProfils),
                          std::string(c.bytes.begin(), c.bytes.end()));
        const Picked p = pick(scratch.folder(), "IPE", "IPE 270");
        EXPECT_EQ(p.lOk, 0);
        EXPECT_EQ(p.ht, -1);
        ASSERT_EQ(headless.messages.size(), 1u);
        // The box names the catalogue read.
        EXPECT_EQ(headless.messages[0].text, "[RecupereProfileNewBase]:" + c.error + " (" +
                                                 scratch.file(NomCatalogueProfils) + ")");
        EXPECT_FALSE(FichierExiste(scratch.file(NomCatalogueProfils)) && !c.write);
    }
}

TEST(ProfileCatalogue, DamagedFilesNeverCrashTheReaders) {
    const std::vector<uint8_t> good = writeProfileCatalogue(fixture());
    std::mt19937 random(915);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> bytes = good;
        if (trial % 3 == 0) {
            bytes.resize(random() % bytes.size());
        } else {
            for (int k = 0; k < 4; ++k)
                bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        }
        Scratch s(bytes);
        const CatalogueProfils c = s.initialise();
        EXPECT_LE(s.headless.messages.size(), 1u);
        EXPECT_LE(c.ListeSeries.size(), static_cast<size_t>(c.NombreSeries));
        const Picked p = pick(s.scratch.folder(), "HE", "HE 200 B");
        EXPECT_LE(s.headless.messages.size(), 2u);
        if (p.lOk != 0) {
            EXPECT_EQ(p.ht, p.ht);  // a number, never NaN
        }
    }
}
