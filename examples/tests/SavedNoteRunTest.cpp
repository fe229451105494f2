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
#include <filesystem>
#include <iterator>
#include <regex>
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

// A number as a note prints it.
const std::regex& nombre() {
    static const std::regex motif(R"([-+]?[0-9]+(\.[0-9]+)?([Ee][-+]?[0-9]+)?)");
    return motif;
}

// The numbers of a line as it prints them.
std::vector<std::string> nombres(const std::string& ligne) {
    std::vector<std::string> trouves;
    for (std::sregex_iterator i(ligne.begin(), ligne.end(), nombre()), fin; i != fin; ++i)
        trouves.push_back(i->str());
    return trouves;
}

// A line without its numbers: the label of the values it prints.
std::string etiquette(const std::string& ligne) {
    return std::regex_replace(ligne, nombre(), "#");
}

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
    static const std::regex sixDecimales(R"( *-?[0-9]+\.[0-9]{6})");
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
            if (std::regex_match(ligne, sixDecimales) && !ligne.ends_with(".000000")) {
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
