// A run keeps its note, its diagram file and the thermal model's folder in
// the per-user folder, named after its process. A run killed before its end
// removes them itself when the signal allows it; what a harder end left is
// removed by the next start, of either program, but never a live run's.

#include "core/TextFile.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zel {
namespace {

// The id of a process that has ended.
pid_t processusTermine() {
    const char* argv[] = {"/bin/true", nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, "/bin/true", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(RunLeftovers, AStartOfEitherProgramRemovesWhatEndedRunsLeft) {
    const struct Cas {
        const char* nom;
        std::vector<std::string> arguments;  // a project that is missing
    } cas[] = {
        {"unattended", {"/AUTO:missing.ZEL"}},
        {"window program", {"/EDIT", "missing.ZEL"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::DossierProgramme d;
        const pid_t mort = processusTermine();
        ASSERT_GT(mort, 0);
        const std::string m = std::to_string(mort), vivant = std::to_string(::getpid());
        const std::vector<std::string> laisses = {"RESULTAT-" + m + ".TMP", "resultat-" + m + ".rst",
                                                  "efth-" + m + "-q7Zk2P"};
        const std::vector<std::string> enCours = {"RESULTAT-" + vivant + ".TMP",
                                                  "efth-" + vivant + "-q7Zk2P"};
        for (const std::vector<std::string>* noms : {&laisses, &enCours})
            for (const std::string& nom : *noms) {
                const fs::path chemin = d.parUtilisateur / nom;
                if (nom.starts_with("efth-")) {
                    fs::create_directory(chemin);
                    writeTextLines((chemin / "model.dat").string(), {"x"});
                } else {
                    writeTextLines(chemin.string(), {"x"});
                }
                fs::last_write_time(chemin, fs::file_time_type::clock::now() - std::chrono::hours(1));
            }
        EXPECT_EQ(d.zel(c.arguments), 1);
        EXPECT_EQ(test::fichiersDeRuns(d.parUtilisateur), enCours);
    }
}

// The window program, killed while its note viewer is open, removes its note
// and diagram file and is still seen killed.
TEST(RunLeftovers, TheWindowProgramEndedByASignalLeavesNothingBehind) {
    test::DossierProgramme d;
    const fs::path projet = d.home / "work" / "beam.ZEL";
    fs::copy_file(d.installation / "examples" / "Steel_LTB_supports.ZEL", projet);
    ASSERT_EQ(d.zel({"/AUTO:" + projet.string()}), 0);  // the project with its note

    const pid_t pid = d.demarrer({"/EDIT", projet.string()});
    ASSERT_GT(pid, 0);
    const bool note =
        test::attendreFichier(pid, d.parUtilisateur, "RESULTAT-" + std::to_string(pid));
    if (note)
        ::usleep(500000);  // the viewer opens
    EXPECT_EQ(test::tuer(pid, SIGTERM), SIGTERM);
    ASSERT_TRUE(note);
    EXPECT_EQ(test::fichiersDeRuns(d.parUtilisateur), std::vector<std::string>{});
}

}  // namespace
}  // namespace zel
