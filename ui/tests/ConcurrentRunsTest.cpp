// Several programs of one user computing at once share the per-user folder:
// each must save its own note and diagrams, never another's, and leave
// nothing of its run behind. The runs are started together and waited for,
// round after round; nothing depends on how the system interleaves them.

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "driver/tests/DriverFixtures.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace zel {
namespace {

std::string contenu(const fs::path& f) {
    const std::vector<uint8_t> octets = readAllBytes(f.string());
    return std::string(octets.begin(), octets.end());
}

// Starts `zel /AUTO:<projet>` in the home folder, its standard error stream
// to a file of its own; returns the process id.
pid_t demarrer(const test::DossierProgramme& d, const fs::path& projet) {
    const std::string commande =
        "exec env HOME='" + d.home.string() + "' XDG_DATA_HOME='" + (d.home / "data").string() +
        "' ZEL_INSTALL_DIR='" + d.installation.string() + "/' QT_QPA_PLATFORM=offscreen '" +
        ZEL_PROGRAM + "' '/AUTO:" + projet.string() + "' </dev/null 2>'" + projet.string() +
        ".err'";
    const char* argv[] = {"/bin/sh", "-c", commande.c_str(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    return pid;
}

int attendre(pid_t pid) {
    int statut = 0;
    if (pid <= 0 || ::waitpid(pid, &statut, 0) != pid)
        return -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// Files of a run (note, diagrams) left in the per-user folder.
std::vector<std::string> restes(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier)) {
        const std::string nom = UCase(entree.path().filename().string());
        if (nom.starts_with("RESULTAT"))
            noms.push_back(entree.path().filename().string());
    }
    return noms;
}

TEST(ConcurrentRuns, EachProjectSavesItsOwnNoteAndDiagrams) {
    test::DossierProgramme d;
    // Four steel beams under different imposed loads, each named in its
    // note's echo.
    constexpr int Projets = 4;
    std::vector<std::string> vierges;  // each project file before a calculation
    std::vector<fs::path> chemins;
    for (int k = 0; k < Projets; ++k) {
        Application app = essai::projetMixte();
        app.run.VersionProgramme = "3.65";
        app.run.RepApplicationData = (d.home / "scratch-").string();
        app.project.TypePoutre = 1;
        app.project.Chargements[2].CasActif = -1;  // a switched-off case loads no row
        app.project.Chargements[2].ChargesSurfaciques(1, 1) += 0.005 * k;  // + 0.5 kN/m2
        app.project.ReferenceElement = "Beam " + std::to_string(k);
        chemins.push_back(d.home / "work" / ("beam" + std::to_string(k) + ".ZEL"));
        ASSERT_TRUE(EcrireZEL(chemins.back().string(), app.project, app.settings, app.run));
        vierges.push_back(contenu(chemins.back()));
    }

    // What each project saves when it runs alone.
    std::vector<std::string> seuls, diagrammes;
    for (int k = 0; k < Projets; ++k) {
        ASSERT_EQ(attendre(demarrer(d, chemins[k])), 0) << contenu(chemins[k].string() + ".err");
        seuls.push_back(contenu(chemins[k]));
        ASSERT_NE(seuls.back().find("Beam " + std::to_string(k)), std::string::npos);
        const fs::path rst = fs::path(chemins[k]).replace_extension(".RST");
        ASSERT_TRUE(fs::exists(rst));
        diagrammes.push_back(contenu(rst));
        ASSERT_FALSE(diagrammes.back().empty());
    }
    for (int k = 1; k < Projets; ++k)
        ASSERT_NE(diagrammes[k], diagrammes[0]);
    EXPECT_EQ(restes(d.parUtilisateur), std::vector<std::string>{});

    // The same runs together, over again from unsaved files.
    for (int tour = 0; tour < 3; ++tour) {
        std::vector<pid_t> lances;
        for (int k = 0; k < Projets; ++k) {
            writeAllBytes(chemins[k].string(), vierges[k]);
            fs::remove(fs::path(chemins[k]).replace_extension(".RST"));
        }
        for (int k = 0; k < Projets; ++k)
            lances.push_back(demarrer(d, chemins[k]));
        for (int k = 0; k < Projets; ++k)
            EXPECT_EQ(attendre(lances[k]), 0) << "round " << tour << ", beam " << k;
        for (int k = 0; k < Projets; ++k) {
            // Whole files: the lines of another note would be a wall of text.
            EXPECT_TRUE(contenu(chemins[k]) == seuls[k]) << "round " << tour << ", beam " << k;
            EXPECT_TRUE(contenu(fs::path(chemins[k]).replace_extension(".RST")) == diagrammes[k])
                << "round " << tour << ", beam " << k;
        }
        EXPECT_EQ(restes(d.parUtilisateur), std::vector<std::string>{}) << "round " << tour;
        if (::testing::Test::HasFailure())
            break;
    }
}

}  // namespace
}  // namespace zel
