#include "core/ResultFiles.h"
#include "core/RunLeftovers.h"

#include "core/Files.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zel {
namespace {

RunState dans(const test::ScratchFolder& dossier) {
    RunState etat;
    etat.RepApplicationData = dossier.folder();
    return etat;
}

TEST(ResultFiles, EachReservationHasFilesOfItsOwn) {
    test::ScratchFolder dossier;
    RunState premier = dans(dossier), second = dans(dossier);
    // A stale diagram file of an ended run of the same process id.
    const std::string perime = CheminDiagrammes(premier);
    writeTextLines(perime, {"stale diagrams"});

    ReserverFichiersResultats(premier);
    ReserverFichiersResultats(second);
    EXPECT_NE(CheminNote(premier), CheminNote(second));
    EXPECT_NE(CheminDiagrammes(premier), CheminDiagrammes(second));
    for (const RunState* e : {&premier, &second}) {
        EXPECT_TRUE(CheminNote(*e).starts_with(dossier.folder()));
        EXPECT_TRUE(CheminDiagrammes(*e).starts_with(dossier.folder()));
        EXPECT_TRUE(fs::is_regular_file(CheminNote(*e)));
        EXPECT_FALSE(fs::exists(CheminDiagrammes(*e)));
    }

    writeTextLines(CheminNote(second), {"second note"});
    writeTextLines(CheminDiagrammes(second), {"second diagrams"});
    LibererFichiersResultats(premier);
    EXPECT_FALSE(fs::exists(CheminNote(premier)));
    EXPECT_EQ(readTextLines(CheminNote(second)), std::vector<std::string>{"second note"});
    EXPECT_EQ(readTextLines(CheminDiagrammes(second)), std::vector<std::string>{"second diagrams"});
    LibererFichiersResultats(second);
    EXPECT_TRUE(fs::is_empty(dossier.folder()));
}

TEST(ResultFiles, AFileOrALinkAlreadyThereIsNeverTaken) {
    test::ScratchFolder dossier;
    const std::string ailleurs = dossier.file("elsewhere.txt");
    writeTextLines(ailleurs, {"someone else's file"});
    RunState etat = dans(dossier);
    // The names a reservation would take first: one a link, one a file.
    fs::create_symlink(ailleurs, CheminNote(etat));
    RunState autre = dans(dossier);
    autre.FichierNote = fs::path(CheminNote(etat)).filename().string();
    std::string suivant = CheminNote(etat);
    suivant.insert(suivant.size() - 4, "-1");
    writeTextLines(suivant, {"a note in use"});

    ReserverFichiersResultats(etat);
    EXPECT_EQ(fs::file_size(CheminNote(etat)), 0u);
    EXPECT_EQ(readTextLines(ailleurs), std::vector<std::string>{"someone else's file"});
    EXPECT_EQ(readTextLines(suivant), std::vector<std::string>{"a note in use"});
    LibererFichiersResultats(etat);
    EXPECT_TRUE(fs::is_symlink(dossier.file(autre.FichierNote)));
    EXPECT_TRUE(fs::exists(suivant));
}

// A process that reserved nothing (its start stopped before) removes nothing:
// the default names may be those of a live run of another machine sharing the
// home folder whose process has the same id.
TEST(ResultFiles, ReleasingWithoutAReservationRemovesNothing) {
    test::ScratchFolder dossier;
    const RunState etat = dans(dossier);
    writeTextLines(CheminNote(etat), {"another machine's note"});
    writeTextLines(CheminDiagrammes(etat), {"another machine's diagrams"});
    LibererFichiersResultats(etat);
    EXPECT_EQ(readTextLines(CheminNote(etat)), std::vector<std::string>{"another machine's note"});
    EXPECT_EQ(readTextLines(CheminDiagrammes(etat)),
              std::vector<std::string>{"another machine's diagrams"});
}

TEST(ResultFiles, AFolderThatTakesNoFileIsNamed) {
    test::ScratchFolder dossier;
    RunState etat;
    etat.RepApplicationData = dossier.file("missing/");
    try {
        ReserverFichiersResultats(etat);
        FAIL() << "reserved in a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(dossier.file("missing/")), std::string::npos) << e.what();
    }
    LibererFichiersResultats(etat);  // nothing to remove, nothing thrown
}

// The id of a process that has ended: a child that exits at once.
pid_t processusTermine() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A start removes what runs killed before their end left behind, never what
// a live run or one started since holds, nor anything else of the folder.
TEST(ResultFiles, AStartRemovesWhatEndedRunsLeftBehind) {
    test::ScratchFolder dossier;
    const std::string mort = std::to_string(processusTermine());
    const std::string vivant = std::to_string(::getppid());
    const fs::file_time_type debut = fs::file_time_type::clock::now();
    const auto avant = debut - std::chrono::hours(1), apres = debut + std::chrono::hours(1);
    const struct Cas {
        std::string nom;
        bool dossier;
        fs::file_time_type date;
        bool retire;
    } cas[] = {
        {"RESULTAT-" + mort + ".TMP", false, avant, true},
        {"RESULTAT-" + mort + "-2.TMP", false, avant, true},
        {"resultat-" + mort + ".rst", false, avant, true},
        {"efth-" + mort + "-Ab12Cd", true, avant, true},
        // A live process, or a file newer than the start.
        {"RESULTAT-" + vivant + ".TMP", false, avant, false},
        {"efth-" + vivant + "-Ab12Cd", true, avant, false},
        {"RESULTAT-" + mort + "-1.TMP", false, apres, false},
        // Not a run's name.
        {"RESULTAT.TMP", false, avant, false},
        {"RESULTAT-" + mort + ".TMP.bak", false, avant, false},
        {"efth-" + mort + "-toolong", true, avant, false},
        {"notes-" + mort + ".txt", false, avant, false},
        {"RESULTAT-0.TMP", false, avant, false},
    };
    for (const Cas& c : cas) {
        const std::string chemin = dossier.file(c.nom);
        if (c.dossier) {
            fs::create_directory(chemin);
            writeTextLines(chemin + "/model.dat", {"x"});
        } else {
            writeTextLines(chemin, {"x"});
        }
        fs::last_write_time(chemin, c.date);
    }
    // A link with a run's name is not a run's file.
    fs::create_symlink(dossier.file("notes-" + mort + ".txt"),
                       dossier.file("RESULTAT-" + mort + "-3.TMP"));

    // The debug level keeps the work folders.
    removeFilesOfEndedRuns(dossier.folder(), debut, true);
    EXPECT_TRUE(fs::exists(dossier.file("efth-" + mort + "-Ab12Cd/model.dat")));
    removeFilesOfEndedRuns(dossier.folder(), debut, false);
    for (const Cas& c : cas)
        EXPECT_EQ(fs::exists(dossier.file(c.nom)), !c.retire) << c.nom;
    EXPECT_TRUE(fs::is_symlink(dossier.file("RESULTAT-" + mort + "-3.TMP")));
    removeFilesOfEndedRuns(dossier.file("missing/"), debut, false);  // nothing thrown
}

// The work folder of a calculation is named after its process, and goes
// with what it holds unless the debug level keeps it.
TEST(ResultFiles, AWorkFolderIsTheRunsOwn) {
    test::ScratchFolder dossier;
    std::string chemin;
    for (bool garder : {false, true}) {
        {
            DossierPrive prive(dossier.folder(), garder);
            chemin = prive.chemin();
            ASSERT_TRUE(chemin.starts_with(dossier.file("efth-" + std::to_string(::getpid()) + "-")))
                << chemin;
            EXPECT_EQ(chemin.size(), dossier.file("efth-").size() +
                                         std::to_string(::getpid()).size() + 8);
            writeTextLines(chemin + "model.dat", {"x"});
        }
        EXPECT_EQ(fs::exists(chemin), garder);
    }
    EXPECT_TRUE(DossierPrive("", false).chemin().empty());
    EXPECT_TRUE(DossierPrive(dossier.file("missing/"), false).chemin().empty());
}

}  // namespace
}  // namespace zel
