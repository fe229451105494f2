// The steel-grade catalogue reader on small catalogues written by the
// catalogue writer: the tree it builds, its failures, and the availability
// test of a curve for a profile.

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/PhysicalRanges.h"
#include "core/SteelGradeCatalogue.h"
#include "platform/headless/HeadlessPlatform.h"

#include "core/tests/BytePatch.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace zel;

namespace {

SteelCurveRecord curve(const std::string& nuance, const std::string& qualite,
                       const std::string& norme, int16_t code = 1) {
    SteelCurveRecord c;
    c.nuance = nuance;
    c.qualite = qualite;
    c.norme = norme;
    c.indiceNorme = code;
    c.epaisseurMaxMm = 40;
    // Strengths of the grade's name (355 for a name that gives none), as a
    // project file holds a step.
    const float fy = static_cast<float>(FyNominalNuance(nuance).value_or(355));
    c.steps = {{3, fy, 470}, {16, fy - 10, 470}};
    return c;
}

SteelGradeCatalogueContents contentsOf(std::vector<SteelCurveRecord> curves) {
    SteelGradeCatalogueContents contents;
    contents.version = "T 1.2";
    contents.gradeWidth = 6;
    contents.standards = {{1, "EN 10025-2"}, {2, "EN 10025-3"}};
    contents.curves = std::move(curves);
    return contents;
}

// Writes the bytes as the catalogue of a scratch folder and reads it back.
struct Reading {
    test::ScratchFolder scratch;
    HeadlessPlatform headless;
    BaseAciers base;

    explicit Reading(const std::vector<uint8_t>& bytes) {
        writeAllBytes(scratch.file(NomCatalogueAciers), std::string(bytes.begin(), bytes.end()));
        ScopedPlatform installed(headless);
        InitialiseBaseAciers(scratch.folder(), base);
    }
    explicit Reading(const SteelGradeCatalogueContents& contents)
        : Reading(writeSteelGradeCatalogue(contents)) {}
};

std::vector<std::string> namesOf(const BaseAciers& base) {
    std::vector<std::string> names;
    for (int g = 1; g <= base.NombreNuances; ++g)
        for (int q = 1; q <= base.Nuances[g].NombreQualites; ++q) {
            const QualiteAcier& qa = base.Nuances[g].Qualites[q];
            for (int c = 1; c <= qa.NombreCourbes; ++c)
                names.push_back(base.Nuances[g].Nom + "|" + qa.Nom + "|" + qa.Courbes[c].Nom);
        }
    return names;
}

// The box names the catalogue read.
void expectOneErrorBox(const HeadlessPlatform& headless, const std::string& text,
                       const test::ScratchFolder& scratch) {
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text,
              "[InitialiseBaseAciers]:" + text + " (" + scratch.file(NomCatalogueAciers) + ")");
    EXPECT_EQ(headless.beeps, 1);
}

}  // namespace

TEST(SteelGradeCatalogue, BuildsTheTreeInOrderOfFirstOccurrence) {
    // The grade name " S355 " fills its 6-character field with blanks on both
    // sides; trimmed, it is the grade of the first record.
    Reading r(contentsOf({curve("S355", "J0", "EN 10025-2"), curve("S235", "JR", "EN 10025-2"),
                          curve(" S355 ", "N/NL", "EN 10025-3", 2), curve("S355", "J0", "EC3")}));
    EXPECT_TRUE(r.headless.messages.empty());
    EXPECT_EQ(r.base.EtiquetteVersion, "v. T 1.2  ");
    EXPECT_EQ(namesOf(r.base), (std::vector<std::string>{"S355|J0|EN 10025-2", "S355|J0|EC3",
                                                          "S355|N/NL|EN 10025-3",
                                                          "S235|JR|EN 10025-2"}));
    // Lengths come in cm, strengths as stored.
    const CourbeReduction* c = chercherCourbe(r.base, "S355", "N/NL", "EN 10025-3");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->IndiceNorme, 2);
    EXPECT_EQ(c->CodeDisponibilite, 1);
    EXPECT_EQ(c->EpaisseurMax, 4.0);
    ASSERT_EQ(c->NombrePaliers, 2);
    EXPECT_EQ(c->Paliers[1], (PalierEpaisseur{0.3, 355, 470}));
    EXPECT_EQ(c->Paliers[2], (PalierEpaisseur{1.6, 345, 470}));
}

// EN 10025-2 names the sub-grade J0 with a zero; a catalogue of an earlier
// version wrote the letter O on some rows. Read as J0, a grade's rows stand
// under one quality, as the standard writes it, and a project of that
// version finds its row.
TEST(SteelGradeCatalogue, TheSubGradeJ0IsReadWithAZero) {
    Reading r(contentsOf({curve("S235", "JR/J0/J2", "EN 10025-2"), curve("S235", "JR/JO/J2", "EC3"),
                          curve("S355", "JR/JO/J2/K2", "EC3"), curve("S355", "JOB/NJO", "EN 10025-2")}));
    EXPECT_TRUE(r.headless.messages.empty());
    EXPECT_EQ(namesOf(r.base), (std::vector<std::string>{"S235|JR/J0/J2|EN 10025-2", "S235|JR/J0/J2|EC3",
                                                          "S355|JR/J0/J2/K2|EC3",
                                                          "S355|JOB/NJO|EN 10025-2"}));
    const struct {
        const char *lue, *normalisee;
    } cas[] = {{"JR/JO/J2", "JR/J0/J2"}, {"JO", "J0"},        {"JR/J0/J2/K2", "JR/J0/J2/K2"},
               {"JR/JO/J2/K2", "JR/J0/J2/K2"}, {"M/ML", "M/ML"}, {"JOB/NJO", "JOB/NJO"},
               {"jo", "jo"},             {"", ""}};
    for (const auto& c : cas)
        EXPECT_EQ(QualiteNormalisee(c.lue), c.normalisee) << c.lue;
}

TEST(SteelGradeCatalogue, ADuplicateCurveIsReportedAndTheFirstStays) {
    SteelCurveRecord second = curve("S355", "J0", "EN 10025-2");
    second.steps = {{3, 350, 999}};  // strengths of S355, not the first curve's
    Reading r(contentsOf({curve("S355", "J0", "EN 10025-2"), second, curve("S355", "J0", "EC3")}));
    ASSERT_EQ(r.headless.messages.size(), 1u);
    EXPECT_EQ(r.headless.messages[0].text, "The reduction curve EN 10025-2 already in the base!");
    EXPECT_EQ(r.headless.messages[0].title, "WQT (AddNormInQualite)");
    EXPECT_EQ(r.headless.messages[0].style, MessageStyle::OkCancel);
    EXPECT_EQ(namesOf(r.base), (std::vector<std::string>{"S355|J0|EN 10025-2", "S355|J0|EC3"}));
    EXPECT_EQ(chercherCourbe(r.base, "S355", "J0", "EN 10025-2")->Paliers[1].fy, 355);
}

TEST(SteelGradeCatalogue, AnEmptyCurveTableGivesAnEmptyTreeSilently) {
    Reading r(contentsOf({}));
    EXPECT_TRUE(r.headless.messages.empty());
    EXPECT_EQ(r.base.NombreNuances, 0);
}

TEST(SteelGradeCatalogue, AFailureKeepsTheCurvesReadBeforeIt) {
    const std::vector<uint8_t> good = writeSteelGradeCatalogue(
        contentsOf({curve("S235", "JR", "EN 10025-2"), curve("S275", "JR", "EN 10025-2"),
                    curve("S355", "J0", "EN 10025-2")}));
    // Record k starts at 41 + 6 + (k - 1) R; R = 6 + 16 + 16 + 12 + 2 x 12 = 74.
    const int64_t r = 74;
    const int64_t thirdQ = 47 + 2 * r + 38;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string error;
        std::vector<std::string> kept;
    } cases[] = {
        {"no step in the third record",
         test::withInteger(good, thirdQ + 10, 0),
         "Subscript out of range",
         {"S235|JR|EN 10025-2", "S275|JR|EN 10025-2"}},
        {"more steps than the record holds",
         test::withInteger(good, thirdQ + 10, 3),
         "Invalid procedure call or argument",
         {"S235|JR|EN 10025-2", "S275|JR|EN 10025-2"}},
        {"more records than the file holds",
         test::withInteger(good, 41, 50),
         "Input past end of file",
         {"S235|JR|EN 10025-2", "S275|JR|EN 10025-2", "S355|J0|EN 10025-2"}},
        {"a negative grade width",
         test::withInteger(good, 30, -1),
         "Invalid procedure call or argument",
         {}},
        {"a record length shorter than its names",
         test::withLong(good, 43, 20),
         "Invalid procedure call or argument",
         {}},
        {"a curve table outside the file",
         test::withLong(good, 10, 100000),
         "Input past end of file",
         {}},
        {"a negative position",
         test::withLong(good, 14, -5),
         "Invalid procedure call or argument",
         {}},
        {"an empty file", {}, "Input past end of file", {}},
        // No steel has a yield strength of 4096 N/mm2.
        {"a yield strength no steel has",
         [&] {
             BinaryWriter w(good);
             w.seek(thirdQ + 12 + 4);  // fy of the first step
             w.writeSingle(4096);
             return w.bytes();
         }(),
         "Invalid procedure call or argument: QJ_HRSTEELS.BDB, S355: a step yield strength from 0 "
         "to 355 N/mm2 was expected, not 4096",
         {"S235|JR|EN 10025-2", "S275|JR|EN 10025-2"}},
        // A step as a project file holds it: fu no lower than fy (355 N/mm2).
        {"a tensile strength below the yield strength",
         [&] {
             BinaryWriter w(good);
             w.seek(thirdQ + 12 + 8);  // fu of the first step
             w.writeSingle(300);
             return w.bytes();
         }(),
         "Invalid procedure call or argument: QJ_HRSTEELS.BDB, S355: a step tensile strength (at "
         "least its fy) from 355 to 2000 N/mm2 was expected, not 300",
         {"S235|JR|EN 10025-2", "S275|JR|EN 10025-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reading read(c.bytes);
        expectOneErrorBox(read.headless, c.error, read.scratch);
        EXPECT_EQ(namesOf(read.base), c.kept);
    }
}

TEST(SteelGradeCatalogue, AMissingCatalogueIsReportedAndNotCreated) {
    test::ScratchFolder scratch;
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    BaseAciers base;
    base.NombreNuances = 3;  // a tree from an earlier reading is emptied
    InitialiseBaseAciers(scratch.folder(), base);
    expectOneErrorBox(headless, "File not found", scratch);
    EXPECT_EQ(base.NombreNuances, 0);
    EXPECT_FALSE(FichierExiste(scratch.file(NomCatalogueAciers)));
}

TEST(SteelGradeCatalogue, DamagedFilesNeverCrashTheReader) {
    const std::vector<uint8_t> good = writeSteelGradeCatalogue(
        contentsOf({curve("S235", "JR", "EN 10025-2"), curve("S355", "J0", "EC3"),
                    curve("S460", "M", "EC3")}));
    HeadlessPlatform headless;
    // Every shorter file fails: the standards table at the end is read first.
    for (size_t length = 0; length < good.size(); length += 3) {
        Reading r(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(length)));
        EXPECT_EQ(r.headless.messages.size(), 1u) << length;
    }
    // Random bytes changed: any outcome but a crash, a hang or a huge allocation.
    std::mt19937 random(20240521);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 4; ++k)
            bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        Reading r(bytes);
        EXPECT_LE(r.base.NombreNuances, 3);
    }
}

TEST(SteelGradeCatalogue, IndiceDeNormeNumbersFromOne) {
    BoundedArray<int> codes(0, 2);
    codes[0] = 3;
    codes[1] = 7;
    codes[2] = 9;
    EXPECT_EQ(IndiceDeNorme(7, codes), 2);
    EXPECT_EQ(IndiceDeNorme(3, codes), 1);
    EXPECT_EQ(IndiceDeNorme(9, codes), 3);
    EXPECT_EQ(IndiceDeNorme(5, codes), 0);
    EXPECT_EQ(IndiceDeNorme(7, BoundedArray<int>()), 0);
}

TEST(SteelGradeCatalogue, NuanceDisponibleByModeAndThickness) {
    // One available curve under code 7 and one unavailable under code 5; the
    // profile catalogue knows the codes (3, 7, 9) and the profile is
    // delivered under the second of them only.
    SteelCurveRecord available = curve("S355", "J2", "A", 7);
    SteelCurveRecord withdrawn = curve("S355", "J2", "B", 5);
    withdrawn.disponibilite = 0;
    Reading r(contentsOf({available, withdrawn}));
    BoundedArray<int> codes(0, 2), delivered(0, 2);
    codes[0] = 3;
    codes[1] = 7;
    codes[2] = 9;
    delivered[1] = 1;

    struct Case {
        const char* norme;
        double epaisseur;  // cm; the curves end at 4 cm
        int mode;
        int profil, resultat;
    } cases[] = {
        {"A", 2.0, 0, FlagTrue, FlagTrue},     {"A", 2.0, 1, FlagTrue, FlagTrue},
        {"A", 2.0, 3, FlagTrue, FlagTrue},     {"A", 4.0, 3, FlagTrue, FlagTrue},
        {"A", 4.0001, 3, FlagTrue, FlagFalse}, {"A", 4.0001, 4, FlagTrue, FlagFalse},
        {"B", 2.0, 0, FlagFalse, FlagFalse},   {"B", 2.0, 1, FlagFalse, FlagFalse},
        {"B", 2.0, 2, FlagFalse, FlagFalse},   {"B", 2.0, 9, FlagFalse, FlagTrue},
        {"C", 0.0, 4, FlagFalse, FlagTrue},    {"C", 0.5, 4, FlagFalse, FlagFalse},
        {"C", 0.0, 3, FlagFalse, FlagFalse},
    };
    for (const Case& c : cases) {
        int profil = 5, resultat = 5;
        NuanceDisponible(c.epaisseur, delivered, r.base, codes, "S355", "J2", c.norme, c.mode,
                         profil, resultat);
        EXPECT_EQ(profil, c.profil) << c.norme << " " << c.epaisseur << " " << c.mode;
        EXPECT_EQ(resultat, c.resultat) << c.norme << " " << c.epaisseur << " " << c.mode;
    }
    // The profile not delivered under code 7: the available curve still passes mode 3.
    delivered[1] = 0;
    int profil = 0, resultat = 0;
    NuanceDisponible(2.0, delivered, r.base, codes, "S355", "J2", "A", 1, profil, resultat);
    EXPECT_EQ(resultat, FlagFalse);
    NuanceDisponible(2.0, delivered, r.base, codes, "S355", "J2", "A", 3, profil, resultat);
    EXPECT_EQ(profil, FlagFalse);
    EXPECT_EQ(resultat, FlagTrue);
}
