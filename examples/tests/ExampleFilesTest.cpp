// The example files are what the program's own writer makes of the example
// projects, and each one reads and writes back to the same bytes: a change of
// the project file format, or of an example, shows here first.

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "examples/ExampleProjects.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace zel {
namespace {

const fs::path Dossier = fs::path(ZEL_SOURCE_DIR) / "examples" / "projects";

std::set<std::string> nomsDeFichiers(const fs::path& dossier) {
    std::set<std::string> noms;
    for (const fs::directory_entry& e : fs::directory_iterator(dossier))
        noms.insert(e.path().filename().string());
    return noms;
}

std::vector<uint8_t> octets(const fs::path& f) { return readAllBytes(f.string()); }

class ExampleFiles : public ::testing::Test {
protected:
    test::ScratchFolder scratch;
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
};

TEST_F(ExampleFiles, AreTheWritersOutputOfTheExampleProjects) {
    ASSERT_TRUE(exemples::ecrireExemples(scratch.folder()));
    EXPECT_TRUE(plateforme.messages.empty());
    const std::set<std::string> ecrits = nomsDeFichiers(scratch.folder());
    ASSERT_EQ(ecrits, nomsDeFichiers(Dossier))
        << "run zel_write_examples on examples/projects after changing an example";
    for (const std::string& nom : ecrits)
        EXPECT_EQ(octets(scratch.file(nom)), octets(Dossier / nom)) << nom;
}

TEST_F(ExampleFiles, ReadAndWriteBackToTheSameBytes) {
    for (const std::string& nom : nomsDeFichiers(Dossier)) {
        if (!nom.ends_with(".ZEL"))
            continue;
        SCOPED_TRACE(nom);
        Settings reglages;
        RunState etat;
        InitialiserUnites(reglages.Unites);
        etat.VersionProgramme = "3.65";
        etat.RepApplicationData = scratch.folder();
        ProjectData neuf, projet;
        InitialiserDonnees(neuf, etat, reglages);
        ASSERT_TRUE(LireZEL((Dossier / nom).string(), projet, reglages, etat, neuf));
        ASSERT_TRUE(EcrireZEL(scratch.file(nom), projet, reglages, etat));
        EXPECT_EQ(octets(scratch.file(nom)), octets(Dossier / nom));
        EXPECT_TRUE(plateforme.messages.empty());
    }
}

}  // namespace
}  // namespace zel
