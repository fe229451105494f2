// The internal GWX example with its fire resistance asked, calculated by the
// built program in its automatic mode: on a floor for which no thermal model
// exists (a slab with a haunch) the run ends with its note, whose fire part
// says, in the user's words, why the fire design could not be made; under a
// solid slab the fire part of the note is written whole. The model's private
// folder is gone at the end. (The examples on precast floor units run in fire
// in ExampleRunsTest.)

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "examples/tests/ExampleVariant.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

class SlimFloorFireRun : public ::testing::Test {
protected:
    // The example with the fire check asked at R30, changed by `changer`,
    // written as a project of the test's work folder.
    fs::path projet(const std::function<void(ProjectData&)>& changer,
                    const char* exemple = "SlimFloor_GWX_internal.ZEL") {
        HeadlessPlatform plateforme;
        ScopedPlatform portee{plateforme};
        const auto copie =
            varianteExemple(dossier, exemple, "Fire.ZEL", [&](ProjectData& p) {
                p.DonneesFeu.CalculFeu = -1;
                p.DonneesFeu.DureeExigee = "R30";
                changer(p);
            });
        EXPECT_TRUE(copie);
        return copie.value_or(dossier.home / "work" / "Fire.ZEL");
    }
    std::string texte(const fs::path& fichier) {
        const std::vector<uint8_t> octets = readAllBytes(fichier.string());
        return std::string(octets.begin(), octets.end());
    }
    std::string erreurs() {
        std::string tout;
        for (const std::string& ligne : dossier.erreurs())
            tout += ligne + "\n";
        return tout;
    }
    // Nothing of the run (its note, its diagrams, the model's private
    // folder) is left in the per-user folder.
    void rienNeReste() {
        EXPECT_EQ(test::fichiersDeRuns(dossier.parUtilisateur), std::vector<std::string>{});
    }
    fs::path sousDalleMassive() {
        return projet([](ProjectData& p) {
            p.TypeDalle = 0;
            p.EpaisseurDalle = 26;
        });
    }

    test::DossierProgramme dossier{{}};
};

TEST_F(SlimFloorFireRun, WithoutAThermalModelTheNoteSaysWhyTheFireDesignCouldNotBeMade) {
    const fs::path copie = projet([](ProjectData& p) {
        p.TypeDalle = 3;
        p.HauteurRenformis = 6;
    });
    ASSERT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0) << erreurs();
    const std::string e = erreurs(), n = texte(copie);
    // The message and the note name the floor the user chose.
    const std::string raison = "No thermal model exists for a slim-floor beam on this floor (Slab with haunch)";
    EXPECT_NE(e.find(raison), std::string::npos) << e;
    // The note holds the results at normal temperature, then the fire part
    // with the reason and the statement that the fire design could not be made.
    const size_t moment = n.find("M\\-Ed,max");
    const size_t feu = n.find(raison);
    const size_t echec = n.find("The fire design of the slim-floor beam could not be made");
    EXPECT_NE(moment, std::string::npos);
    EXPECT_LT(moment, feu);
    EXPECT_LT(feu, echec);
    EXPECT_NE(echec, std::string::npos);
    rienNeReste();
}

TEST_F(SlimFloorFireRun, UnderASolidSlabTheFireBlockIsWritten) {
    const fs::path copie = sousDalleMassive();
    ASSERT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0) << erreurs();
    const std::string n = texte(copie);
    const size_t feu = n.find("FIRE RESISTANCE AT THE REQUIRED DURATION");
    ASSERT_NE(feu, std::string::npos);
    // The block's lines in their order: steel temperatures, resistances, verdict.
    const size_t temperatures = n.find("Steel temperatures", feu);
    const size_t moment = n.find("M\\-fi,Rd,max\\=(+) =", feu);
    const size_t verdict = n.find("The fire resistance is", feu);
    EXPECT_LT(feu, temperatures);
    EXPECT_LT(temperatures, moment);
    EXPECT_LT(moment, verdict);
    EXPECT_NE(verdict, std::string::npos);
    rienNeReste();
}

// A run ended by a signal in the middle of its thermal calculation removes
// its note, its diagrams and the model's folder, and is still seen ended by
// that signal.
TEST_F(SlimFloorFireRun, ARunEndedByASignalLeavesNothingBehind) {
    const fs::path copie = sousDalleMassive();
    const pid_t pid = dossier.demarrer({"/AUTO:" + copie.string()});
    ASSERT_GT(pid, 0);
    const bool calcul =
        test::attendreFichier(pid, dossier.parUtilisateur, "efth-" + std::to_string(pid) + "-");
    EXPECT_EQ(test::tuer(pid, SIGTERM), SIGTERM) << erreurs();
    ASSERT_TRUE(calcul) << "the run ended before its thermal calculation: " << erreurs();
    rienNeReste();
}

}  // namespace
}  // namespace zel::exemples
