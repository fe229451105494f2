// Project files of earlier versions and of other encodings, as an engineer
// keeps them, calculated by the built program in its automatic mode on a copy
// in a home folder of the test's own: each is refused naming why, the file
// left as it was, or read, and the project it gives, saved as the program
// saves it, opens again.

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "examples/tests/ExampleVariant.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

// A writable copy of a file of examples/tests/data in the folder's work area.
fs::path copieDonnees(const test::DossierProgramme& dossier, const std::string& nom,
                      const std::string& copie) {
    const fs::path chemin = dossier.home / "work" / copie;
    fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "examples" / "tests" / "data" / nom, chemin);
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add);
    return chemin;
}

bool contient(const std::vector<std::string>& lignes, const std::string& texte) {
    return std::any_of(lignes.begin(), lignes.end(), [&texte](const std::string& l) {
        return l.find(texte) != std::string::npos;
    });
}

// An encased beam of a file up to 2.99 whose record puts its bar nearer the
// web than its stirrup allows (every 1.31 file; c = 1.0 cm with d = 1.6 cm)
// opened with a negative cover, was saved with it, and the saved file was
// refused: "was not opened". The cover is taken as 0, the run says so, and
// the project saved opens again: the data check then asks for a cover of at
// least 1 cm, as it does for any beam, and the file is left for the user to
// set it.
TEST(OlderProjectFilesRun, AnOlderEncasedBeamSavedOpensAgain) {
    for (const char* nom : {"Encased_1.31_d1.6.ZEL", "Encased_2.99_d1.6_c1.0.ZEL",
                            "Encased_2.04_d1.6_c1.0.ZEL"}) {
        SCOPED_TRACE(nom);
        test::DossierProgramme dossier;
        const fs::path copie = copieDonnees(dossier, nom, "p.ZEL");
        const int statut = dossier.zel({"/AUTO:" + copie.string()});
        std::vector<std::string> erreurs = dossier.erreurs();
        EXPECT_TRUE(contient(erreurs, "encasement bars of diameter 1.6\u00a0cm too close to the web"))
            << testing::PrintToString(erreurs);
        EXPECT_FALSE(contient(erreurs, "was not opened")) << testing::PrintToString(erreurs);

        // Saved as the program saves it (File > Save), it opens again.
        HeadlessPlatform plateforme;
        ScopedPlatform portee(plateforme);
        Settings reglages;
        RunState etat;
        ProjectData projet;
        ASSERT_TRUE(lireCommeAuDemarrage(dossier, copie, projet, reglages, etat))
            << (plateforme.messages.empty() ? "" : plateforme.messages.back().text);
        const fs::path sauve = dossier.home / "work" / "saved.ZEL";
        ASSERT_TRUE(EcrireZEL(sauve.string(), projet, reglages, etat));
        const int statutSauve = dossier.zel({"/AUTO:" + sauve.string()});
        const std::vector<std::string> erreursSauve = dossier.erreurs();
        EXPECT_FALSE(contient(erreursSauve, "was not opened")) << testing::PrintToString(erreursSauve);
        EXPECT_EQ(statut, 1);
        EXPECT_EQ(statutSauve, 1);
        const std::vector<std::string> controle = {
            "Orvelle: Cover of the encasement bars out of range: c = 0 mm (at least 1 cm).",
            "Orvelle: ERROR: the calculation is abandoned"};
        EXPECT_EQ(erreursSauve, controle);
        ASSERT_EQ(erreurs.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(erreurs.begin() + 1, erreurs.end()), controle);
    }
}

// A project file in UTF-16, or whose version line ends in CR CR LF, is
// refused naming its encoding or its line 1, the file left byte for byte.
TEST(OlderProjectFilesRun, AFileOfAnotherEncodingOrAStrayCarriageReturnIsRefused) {
    const struct {
        const char* nom;
        const char* raison;
    } cas[] = {
        {"Composite_UTF-16LE.ZEL", "not one in UTF-16 LE"},
        {"Composite_version_line_CR_CR_LF.ZEL",
         "at line 1: a text without control characters was expected, not \"Orvelle - v3.65?\""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        test::DossierProgramme dossier;
        const fs::path copie = copieDonnees(dossier, c.nom, "p.ZEL");
        const std::vector<uint8_t> avant = readAllBytes(copie.string());
        EXPECT_NE(dossier.zel({"/AUTO:" + copie.string()}), 0);
        const std::vector<std::string> erreurs = dossier.erreurs();
        EXPECT_TRUE(contient(erreurs, "was not opened; it is left as it is"))
            << testing::PrintToString(erreurs);
        EXPECT_TRUE(contient(erreurs, c.raison)) << testing::PrintToString(erreurs);
        EXPECT_EQ(readAllBytes(copie.string()), avant);
    }
}

// A file labelled with a version of three decimals is read in the layout of
// its version to the second decimal: it gives the design, and the file
// written, of the same file so labelled.
TEST(OlderProjectFilesRun, AVersionOfThreeDecimalsReadsAsItsSecondDecimal) {
    const struct {
        const char* nom;
        const char* version;    // as the file labels it
        const char* deuxieme;   // to its second decimal
    } cas[] = {
        {"Composite_3.20_layout_v3.206.ZEL", "v3.206", "v3.20"},
        {"Composite_3.60_layout_v3.601.ZEL", "v3.601", "v3.60"},
        {"Composite_2.99_layout_v2.995.ZEL", "v2.995", "v2.99"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        test::DossierProgramme dossier;
        fs::create_directories(dossier.home / "work" / "a");
        fs::create_directories(dossier.home / "work" / "b");
        const fs::path tel = copieDonnees(dossier, c.nom, "a/p.ZEL");
        const fs::path deux = copieDonnees(dossier, c.nom, "b/p.ZEL");
        std::vector<std::string> lignes = readTextLines(deux.string());
        ASSERT_EQ(lignes.at(0), std::string("Orvelle - ") + c.version);
        lignes.at(0) = std::string("Orvelle - ") + c.deuxieme;
        writeTextLines(deux.string(), lignes);
        EXPECT_EQ(dossier.zel({"/AUTO:" + deux.string()}), 0) << testing::PrintToString(dossier.erreurs());
        EXPECT_EQ(dossier.zel({"/AUTO:" + tel.string()}), 0) << testing::PrintToString(dossier.erreurs());
        EXPECT_EQ(readTextLines(tel.string()), readTextLines(deux.string()));
    }
}

}  // namespace
}  // namespace zel::exemples
