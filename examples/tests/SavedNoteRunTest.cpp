// A project the program saved gives, calculated again by "zel /AUTO:", the
// note it was saved with, to the last digit: the projects the batch saves for
// its records, and a project whose values were typed with more decimals than
// the file keeps, calculated twice. Notes in English, kN and m, every table
// of results.

#include "core/Files.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "examples/tests/ExampleVariant.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

// The lines of a note (after its RESULTATS line).
std::vector<std::string> lignesNote(const fs::path& projet) {
    const std::vector<std::string> lignes = readTextLines(projet.string());
    const auto debut = std::find(lignes.begin(), lignes.end(), "RESULTATS");
    return debut == lignes.end() ? std::vector<std::string>{}
                                 : std::vector<std::string>(debut + 1, lignes.end());
}

// A line of a note read into the numbers it prints and its label, the line
// with "#" for each number ("-7.8280", "1.2E-03").
struct LigneLue {
    std::vector<std::string> nombres;
    std::string etiquette;
};
LigneLue lire(const std::string& ligne) {
    const auto chiffre = [&](size_t i) {
        return i < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[i]));
    };
    const auto chiffres = [&](size_t i) {
        while (chiffre(i))
            ++i;
        return i;
    };
    LigneLue lue;
    for (size_t i = 0; i < ligne.size();) {
        const size_t debut = i;
        if ((ligne[i] == '-' || ligne[i] == '+') && chiffre(i + 1))
            ++i;
        if (!chiffre(i)) {
            lue.etiquette += ligne[debut];
            i = debut + 1;
            continue;
        }
        i = chiffres(i);
        if (i < ligne.size() && ligne[i] == '.' && chiffre(i + 1))
            i = chiffres(i + 1);
        if (i < ligne.size() && (ligne[i] == 'E' || ligne[i] == 'e')) {
            const size_t signe = i + 1 < ligne.size() && (ligne[i + 1] == '-' || ligne[i + 1] == '+');
            if (chiffre(i + 1 + signe))
                i = chiffres(i + 1 + signe);
        }
        lue.nombres.push_back(ligne.substr(debut, i - debut));
        lue.etiquette += '#';
    }
    return lue;
}
std::vector<std::string> nombres(const std::string& ligne) { return lire(ligne).nombres; }
std::string etiquette(const std::string& ligne) { return lire(ligne).etiquette; }

// Every number of the two notes is the same, line by line; the lines that
// differ are shown.
void memesNombres(const std::vector<std::string>& avant, const std::vector<std::string>& apres) {
    ASSERT_FALSE(avant.empty());
    ASSERT_EQ(avant.size(), apres.size());
    size_t differents = 0, tous = 0;
    for (size_t i = 0; i < avant.size(); ++i) {
        tous += nombres(avant[i]).size();
        if (nombres(avant[i]) == nombres(apres[i]))
            continue;
        if (++differents <= 5)
            ADD_FAILURE() << "note line " << i + 1 << ":\n  " << avant[i] << "\n  " << apres[i];
    }
    EXPECT_EQ(differents, 0u) << "lines of " << avant.size() << " (" << tous << " numbers)";
}

// The project calculated by "zel /AUTO:" on itself; its note.
std::vector<std::string> noteCalculee(const test::DossierProgramme& dossier, const fs::path& projet) {
    EXPECT_EQ(dossier.zel({"/AUTO:" + projet.string()}), 0)
        << testing::PrintToString(dossier.erreurs());
    return lignesNote(projet);
}

class SavedNote : public ::testing::Test {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=111"}};
};

// The examples' batch file: the composite record's project, calculated again,
// gives the note the batch wrote into it, every number (the batch held its
// values as Singles and the surface load it derives unrounded, the file six
// decimals: 453 of 20,137 numbers moved, a support reaction 70.452 -> 70.453
// kN). The steel record's note is the batch's short note: each of its lines
// that holds a number stands as it is in the full note of its project.
TEST_F(SavedNote, EachBatchRecordsProjectGivesTheNoteTheBatchWroteInIt) {
    fs::copy_file(dossier.installation / "examples" / "VDX_IN.TXT",
                  dossier.installation / "VDX_IN.TXT");
    ASSERT_EQ(dossier.zel({"/AUTO"}), 0) << testing::PrintToString(dossier.erreurs());
    for (const char* nom : {"VDX_OUT_0001.ZEL", "VDX_OUT_0002.ZEL"}) {
        SCOPED_TRACE(nom);
        const fs::path sauve = dossier.installation / nom;
        const std::vector<std::string> noteLot = lignesNote(sauve);
        const fs::path copie = dossier.home / "work" / nom;
        fs::copy_file(sauve, copie);
        const std::vector<std::string> note = noteCalculee(dossier, copie);
        if (std::string(nom) == "VDX_OUT_0002.ZEL") {
            memesNombres(noteLot, note);
            continue;
        }
        // Its result lines have their own words; the others (the data
        // echoed) stand in the full note under the same label.
        size_t lignesComparees = 0;
        for (const std::string& ligne : noteLot) {
            if (nombres(ligne).empty())
                continue;
            std::vector<std::string> memeEtiquette;
            std::copy_if(note.begin(), note.end(), std::back_inserter(memeEtiquette),
                         [&](const std::string& l) { return etiquette(l) == etiquette(ligne); });
            if (memeEtiquette.empty())
                continue;
            ++lignesComparees;
            EXPECT_NE(std::find(memeEtiquette.begin(), memeEtiquette.end(), ligne),
                      memeEtiquette.end())
                << ligne;
        }
        EXPECT_GT(lignesComparees, 10u);
    }
}

// An example whose every value of six decimals, not whole, was typed with a
// seventh (1): calculated, then calculated again on the file that run saved,
// the two notes give the same numbers (tf = 1.1500001 cm gave Iw = 199097.34
// cm6, the saved file's 1.150000 then 199097.32).
TEST_F(SavedNote, AProjectTypedWithASeventhDecimalGivesItsNoteAgainOnceSaved) {
    // A number alone with six decimals, not all 0.
    const auto tapee = [](const std::string& ligne) {
        const std::string n = Trim(ligne);
        const size_t point = n.find('.');
        return !n.empty() && point != std::string::npos && n.size() - point == 7 &&
               n.find_first_not_of("-0123456789.") == std::string::npos &&
               n.find_first_not_of('0', point + 1) != std::string::npos;
    };
    for (const char* exemple : {"Steel_LTB_supports.ZEL", "Composite_deck_unpropped.ZEL",
                                "Composite_solid_slab_propped.ZEL", "SlimFloor_GWX_fire.ZEL"}) {
        SCOPED_TRACE(exemple);
        std::vector<std::string> lignes =
            readTextLines((dossier.installation / "examples" / exemple).string());
        const auto fin = std::find(lignes.begin(), lignes.end(), "RESULTATS");
        lignes.erase(fin, lignes.end());
        if (lignes.back() != "FIN DES DONNEES")
            lignes.push_back("FIN DES DONNEES");
        size_t tapees = 0;
        for (std::string& ligne : lignes)
            if (tapee(ligne)) {
                ligne += "1";
                ++tapees;
            }
        ASSERT_GT(tapees, 10u);
        const fs::path copie = dossier.home / "work" / exemple;
        writeTextLines(copie.string(), lignes);
        const std::vector<std::string> premiere = noteCalculee(dossier, copie);
        memesNombres(premiere, noteCalculee(dossier, copie));
    }
}

}  // namespace
}  // namespace zel::exemples
