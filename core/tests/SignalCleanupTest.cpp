// A terminating signal removes what a run registered and still ends the run
// by that signal. Each case runs in a child process of its own, which the
// test kills; an alarm ends a child the test could not reach.

#include "core/SignalCleanup.h"

#include "core/TextFile.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zel {
namespace {

struct Fichiers {
    std::string note, dossier, garde;
};

// The child: installs the cleanup, registers the note and the folder (with
// a trailing "/", as the callers write folders) and a file it then forgets,
// says so through the pipe and waits for its end.
[[noreturn]] void enfant(const Fichiers& f, bool hupIgnore, int tube) {
    ::alarm(30);
    // The dispositions the case starts from, whatever the test program
    // inherited: started by nohup or as a script's background job, it finds
    // SIGHUP or SIGINT ignored, which the cleanup rightly leaves ignored.
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::signal(s, SIG_DFL);
    if (hupIgnore)
        ::signal(SIGHUP, SIG_IGN);
    installSignalCleanup();
    removeOnSignal(f.note, RemovedOnSignal::File);
    removeOnSignal(f.dossier + "/", RemovedOnSignal::Folder);
    removeOnSignal(f.garde, RemovedOnSignal::File);
    forgetOnSignal(f.garde);
    const char pret = 1;
    if (::write(tube, &pret, 1) != 1)
        ::_exit(3);
    for (;;)
        ::pause();
}

TEST(SignalCleanup, ASignalRemovesWhatIsRegisteredAndStillEndsTheRun) {
    const struct Cas {
        const char* nom;
        std::vector<int> envoyes;
        bool hupIgnore;  // started under nohup
        int fin;         // the signal that ends the child
    } cas[] = {
        {"SIGTERM", {SIGTERM}, false, SIGTERM},
        {"SIGINT", {SIGINT}, false, SIGINT},
        {"SIGHUP", {SIGHUP}, false, SIGHUP},
        {"SIGHUP ignored, then SIGTERM", {SIGHUP, SIGTERM}, true, SIGTERM},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::ScratchFolder scratch;
        const Fichiers f{scratch.file("RESULTAT-1.TMP"), scratch.file("efth-1-abcdef"),
                         scratch.file("kept.TMP")};
        writeTextLines(f.note, {"note"});
        writeTextLines(f.garde, {"kept"});
        fs::create_directories(f.dossier + "/inner/deeper");
        for (const char* nom : {"/model.dat", "/inner/steps.txt", "/inner/deeper/x"})
            writeTextLines(f.dossier + nom, {"x"});

        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            enfant(f, c.hupIgnore, tube[1]);
        ::close(tube[1]);
        char pret = 0;
        EXPECT_EQ(::read(tube[0], &pret, 1), 1);
        ::close(tube[0]);
        for (int s : c.envoyes)
            ::kill(pid, s);
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "exit status " << WEXITSTATUS(statut);
        EXPECT_EQ(WTERMSIG(statut), c.fin);
        EXPECT_FALSE(fs::exists(f.note));
        EXPECT_FALSE(fs::exists(f.dossier));
        EXPECT_TRUE(fs::exists(f.garde));
    }
}

// A registered folder swapped for a link while the run waits: the handler
// removes the link at most, never what the link leads to.
TEST(SignalCleanup, AFolderSwappedForALinkIsNotEntered) {
    test::ScratchFolder scratch;
    const Fichiers f{scratch.file("RESULTAT-1.TMP"), scratch.file("efth-1-abcdef"),
                     scratch.file("kept.TMP")};
    const std::string dehors = scratch.file("outside");
    fs::create_directories(dehors);
    writeTextLines(dehors + "/precious.txt", {"keep me"});

    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
        enfant(f, false, tube[1]);
    ::close(tube[1]);
    char pret = 0;
    EXPECT_EQ(::read(tube[0], &pret, 1), 1);
    ::close(tube[0]);
    fs::create_directory_symlink(dehors, f.dossier);
    ::kill(pid, SIGTERM);
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(statut));
    EXPECT_TRUE(fs::exists(dehors + "/precious.txt"));
}

// A signal that comes while a file is made and not yet registered waits
// until it is registered, then removes it: once it ended the run between
// the two and the file stayed. SIGXFSZ, whatever the run started with, is
// ignored: a write beyond the limit of a file's size fails, and the run
// goes on to say so.
TEST(SignalCleanup, ASignalHeldWhileAFileIsMadeRemovesItOnceRegistered) {
    test::ScratchFolder scratch;
    // The file made and registered, and a witness made beside it, not
    // registered: the run went on past the signal.
    const std::string fichier = scratch.file(".zel-abcdef"), temoin = scratch.file("witness");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(30);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        installSignalCleanup();
        struct sigaction xfsz {};
        if (::sigaction(SIGXFSZ, nullptr, &xfsz) != 0 || xfsz.sa_handler != SIG_IGN)
            ::_exit(3);
        {
            SignalsHeld held;
            ::raise(SIGTERM);
            writeTextLines(fichier, {"made"});
            removeOnSignal(fichier, RemovedOnSignal::File);
            writeTextLines(temoin, {"made"});
        }
        ::_exit(4);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(statut)) << "exit status " << WEXITSTATUS(statut);
    EXPECT_EQ(WTERMSIG(statut), SIGTERM);
    EXPECT_FALSE(fs::exists(fichier));
    EXPECT_TRUE(fs::exists(temoin));
}

}  // namespace
}  // namespace zel
