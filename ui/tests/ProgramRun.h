#pragma once
// Runs the built program as a process in a home folder of the test's own:
// HOME, XDG_DATA_HOME (home/data) and ZEL_INSTALL_DIR point into it, the
// standard input is empty and the standard error stream goes to
// home/stderr.txt.

#include "core/TextFile.h"
#include "core/tests/ProcessWrites.h"
#include "core/tests/TestSupport.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zel::test {

// The shell command that runs zel (or another program of the build) with the
// arguments (each quoted), in place of the shell; `variables` are further
// assignments of its environment ("NAME='value' ").
inline std::string commandeZel(const std::filesystem::path& home, const std::string& installation,
                               const std::vector<std::string>& arguments,
                               const std::string& programme, const std::string& variables = "") {
    std::string command = "exec env " + variables + "HOME='" + home.string() + "' XDG_DATA_HOME='" +
                          (home / "data").string() + "' ZEL_INSTALL_DIR='" + installation +
                          "' QT_QPA_PLATFORM=offscreen '" + programme + "'";
    for (const std::string& a : arguments)
        command += " '" + a + "'";
    return command + " </dev/null 2>'" + (home / "stderr.txt").string() + "'";
}

// The exit status of zel (or another program of the build) run with the
// arguments, -1 when it did not exit by itself.
inline int lancerZel(const std::filesystem::path& home, const std::string& installation,
                     const std::vector<std::string>& arguments,
                     const std::string& programme = ZEL_PROGRAM) {
    const int status = std::system(commandeZel(home, installation, arguments, programme).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the program as lancerZel does, without waiting for it; the process
// id of the program itself, which the shell becomes, or -1.
inline pid_t demarrerZel(const std::filesystem::path& home, const std::string& installation,
                         const std::vector<std::string>& arguments,
                         const std::string& programme = ZEL_PROGRAM) {
    const std::string command = commandeZel(home, installation, arguments, programme);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    return pid;
}

// How the program is started besides: a limit to the size of the files it
// writes (RLIMIT_FSIZE, in bytes; 0 for none) with SIGXFSZ ignored, as a
// shell's trap '' XFSZ leaves it, or at its default; and a point where the
// run stops itself (ZEL_TEST_STOP, core/TestStop.h; "" for none).
struct Conditions {
    rlim_t limiteFichier = 0;
    bool xfszIgnore = false;
    std::string arret;
};

// Runs the program as lancerZel does under the conditions, set in the child
// alone: its exit status, or minus the signal that ended it.
inline int lancerZelSous(const std::filesystem::path& home, const std::string& installation,
                         const std::vector<std::string>& arguments, const Conditions& c) {
    const std::string command =
        commandeZel(home, installation, arguments, ZEL_PROGRAM,
                    c.arret.empty() ? "" : "ZEL_TEST_STOP='" + c.arret + "' ");
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    if (c.limiteFichier > 0)
        limite.rlim_cur = c.limiteFichier;
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1000;
    if (pid == 0) {
        // The signals a stop raises end the run, whatever the test program
        // inherited (SIGINT ignored as a script's background job, SIGHUP
        // under nohup).
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            ::signal(s, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &limite);
        ::signal(SIGXFSZ, c.xfszIgnore ? SIG_IGN : SIG_DFL);
        ::execv("/bin/sh", const_cast<char**>(argv));
        ::_exit(127);
    }
    int statut = 0;
    while (::waitpid(pid, &statut, 0) != pid)
        if (errno != EINTR)
            return -1000;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -WTERMSIG(statut);
}

// How a run of the program ended: its exit status (-1 when it did not exit
// by itself) and what it wrote, none where the system does not count it.
struct Lancement {
    int statut = -1;
    std::optional<Writes> ecritures;
};

// Waits for the process started by demarrerZel, reading what it wrote before
// it is reaped.
inline Lancement attendreCompte(pid_t pid) {
    siginfo_t info{};
    int attente = -1;
    while (pid > 0 && (attente = ::waitid(P_PID, static_cast<id_t>(pid), &info,
                                          WEXITED | WNOWAIT)) != 0 && errno == EINTR) {
    }
    if (attente != 0)
        return {};
    Lancement fin;
    fin.ecritures = writesOf(pid);
    int statut = 0;
    if (::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut))
        fin.statut = WEXITSTATUS(statut);
    return fin;
}

// The names in a folder that start with one of the prefixes, sorted.
inline std::vector<std::string> nomsCommencantPar(const std::filesystem::path& dossier,
                                                  const std::vector<std::string>& prefixes) {
    std::vector<std::string> noms;
    std::error_code erreur;
    for (std::filesystem::directory_iterator e(dossier, erreur), fin; !erreur && e != fin;
         e.increment(erreur)) {
        const std::string nom = e->path().filename().string();
        for (const std::string& prefixe : prefixes)
            if (nom.starts_with(prefixe))
                noms.push_back(nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

// What a run keeps in the per-user folder while it runs: its note and its
// diagram file, the thermal model's folder, the writer's temporary files.
inline std::vector<std::string> fichiersDeRuns(const std::filesystem::path& dossier) {
    return nomsCommencantPar(dossier, {"RESULTAT-", "resultat-", "efth-", ".zel-"});
}

// Waits at most a minute, while the process runs, for a name starting with
// the prefix to appear in the folder; false when the process ended first or
// the minute ran out. The process is left to tuer, which reaps it.
inline bool attendreFichier(pid_t pid, const std::filesystem::path& dossier,
                            const std::string& prefixe) {
    for (int essai = 0; essai < 6000; ++essai) {
        if (!nomsCommencantPar(dossier, {prefixe}).empty())
            return true;
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return false;
        ::usleep(10000);
    }
    return false;
}

// Sends the signal and waits for the process: the signal that ended it, 0
// when it exited by itself.
inline int tuer(pid_t pid, int signal) {
    ::kill(pid, signal);
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid)
        return -1;
    return WIFSIGNALED(statut) ? WTERMSIG(statut) : 0;
}

// A home folder with a copy of the installation folder (share), a catalogue
// folder holding the stud catalogue the first-run dialog copies there, a
// working folder (work) and a settings file in English naming them, with the
// further lines given.
struct DossierProgramme {
    explicit DossierProgramme(const std::vector<std::string>& lignesReglages = {}) {
        namespace fs = std::filesystem;
        fs::copy(ZEL_TEST_SHARE_DIR, installation, fs::copy_options::recursive);
        fs::create_directories(catalogues);
        fs::create_directories(home / "work");
        fs::create_directories(parUtilisateur);
        std::vector<std::string> reglages = {
            "Orvelle - v3.65", "RepTravail=" + (home / "work").string() + "/",
            "RepCatalogues=" + catalogues.string() + "/", "Langue=UK"};
        reglages.insert(reglages.end(), lignesReglages.begin(), lignesReglages.end());
        writeTextLines((parUtilisateur / "WQT365.INI").string(), reglages);
        fs::copy_file(installation / "GOUJON.DB", catalogues / "GOUJON.DB");
    }

    int zel(const std::vector<std::string>& arguments,
            const std::string& programme = ZEL_PROGRAM) const {
        return lancerZel(home, installation.string() + "/", arguments, programme);
    }
    pid_t demarrer(const std::vector<std::string>& arguments,
                   const std::string& programme = ZEL_PROGRAM) const {
        return demarrerZel(home, installation.string() + "/", arguments, programme);
    }
    int zelSous(const std::vector<std::string>& arguments, const Conditions& c) const {
        return lancerZelSous(home, installation.string() + "/", arguments, c);
    }
    // Runs the program as zel() does, counting what it writes.
    Lancement zelCompte(const std::vector<std::string>& arguments) const {
        return attendreCompte(demarrer(arguments));
    }
    // The lines the program wrote to its standard error stream.
    std::vector<std::string> erreurs() const { return readTextLines((home / "stderr.txt").string()); }

    ScratchFolder scratch;
    std::filesystem::path home = scratch.folder();
    std::filesystem::path installation = home / "share";
    std::filesystem::path catalogues = home / "catalogues";
    std::filesystem::path parUtilisateur = home / "data" / "Ostravik WQT";
};

}  // namespace zel::test
