#include "core/ResultFiles.h"

#include "core/RunLeftovers.h"
#include "core/SignalCleanup.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace zel {

namespace {

// "RESULTAT-<pid>.TMP", then "RESULTAT-<pid>-1.TMP", ... when a file of an
// ended process that had the same id is still there.
std::string nomPropre(const char* racine, const char* extension, int rang) {
    std::string nom = std::string(racine) + "-" + std::to_string(::getpid());
    if (rang > 0)
        nom += "-" + std::to_string(rang);
    return nom + extension;
}

constexpr const char* RacineNote = "RESULTAT";
constexpr const char* ExtensionNote = ".TMP";
constexpr const char* RacineDiagrammes = "resultat";
constexpr const char* ExtensionDiagrammes = ".rst";
constexpr int RangsEssayes = 1000;
constexpr const char* RacineDossierPrive = "efth";

// The number of 1 to maxDigits digits that `rest` starts with, taken off
// it; -1 when there is none.
long leadingNumber(std::string_view& rest, size_t maxDigits) {
    size_t n = 0;
    while (n < rest.size() && n <= maxDigits && rest[n] >= '0' && rest[n] <= '9')
        ++n;
    if (n == 0 || n > maxDigits)
        return -1;
    const long value = std::stol(std::string(rest.substr(0, n)));
    rest.remove_prefix(n);
    return value;
}

constexpr size_t PidDigits = 9;

// "<racine>-<pid>[-<rank>]<extension>", the names nomPropre gives.
long pidOfFileName(std::string_view name, std::string_view racine, std::string_view extension) {
    if (!name.starts_with(racine) || !name.ends_with(extension) ||
        name.size() < racine.size() + 1 + extension.size() || name[racine.size()] != '-')
        return -1;
    std::string_view rest =
        name.substr(racine.size() + 1, name.size() - racine.size() - 1 - extension.size());
    const long pid = leadingNumber(rest, PidDigits);
    if (rest.starts_with('-')) {
        rest.remove_prefix(1);
        if (leadingNumber(rest, 4) < 0)
            return -1;
    }
    return rest.empty() ? pid : -1;
}

// "efth-<pid>-XXXXXX", the names DossierPrive gives.
long pidOfFolderName(std::string_view name) {
    const std::string racine = std::string(RacineDossierPrive) + "-";
    if (!name.starts_with(racine))
        return -1;
    std::string_view rest = name.substr(racine.size());
    const long pid = leadingNumber(rest, PidDigits);
    const bool unique = rest.size() == 7 && rest[0] == '-' &&
                        std::all_of(rest.begin() + 1, rest.end(),
                                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    return unique ? pid : -1;
}

// The process id a run's file or folder is named after; 0 for any other name.
pid_t processusDe(const std::filesystem::directory_entry& entree) {
    const std::string nom = entree.path().filename().string();
    std::error_code ignore;
    long pid = -1;
    if (entree.is_symlink(ignore))
        return 0;
    if (entree.is_regular_file(ignore))
        pid = std::max(pidOfFileName(nom, RacineNote, ExtensionNote),
                       pidOfFileName(nom, RacineDiagrammes, ExtensionDiagrammes));
    else if (entree.is_directory(ignore))
        pid = pidOfFolderName(nom);
    return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// Only "no such process" says a process is gone: one of another user
// (EPERM) is alive.
bool processusTermine(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string CheminNote(const RunState& etat) {
    return etat.RepApplicationData +
           (etat.FichierNote.empty() ? nomPropre(RacineNote, ExtensionNote, 0) : etat.FichierNote);
}

std::string CheminDiagrammes(const RunState& etat) {
    return etat.RepApplicationData +
           (etat.FichierDiagrammes.empty() ? nomPropre(RacineDiagrammes, ExtensionDiagrammes, 0)
                                           : etat.FichierDiagrammes);
}

void ReserverFichiersResultats(RunState& etat) {
    const std::string& dossier = etat.RepApplicationData;
    // Never the folder the program was started from.
    if (dossier.empty())
        throw std::runtime_error("there is no per-user folder for the note file");
    for (int rang = 0; rang < RangsEssayes; ++rang) {
        const std::string note = nomPropre(RacineNote, ExtensionNote, rang);
        // Made and registered for removal with no signal between the two.
        SignalsHeld held;
        const int fd = ::open((dossier + note).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw std::runtime_error("the folder " + dossier + " accepts no note file (" +
                                     std::strerror(errno) + ")");
        }
        ::close(fd);
        etat.FichierNote = note;
        etat.FichierDiagrammes = nomPropre(RacineDiagrammes, ExtensionDiagrammes, rang);
        removeOnSignal(CheminNote(etat), RemovedOnSignal::File);
        removeOnSignal(CheminDiagrammes(etat), RemovedOnSignal::File);
        // The note's name is ours alone, so is the diagram file's: one left
        // by an ended process of the same id is stale.
        std::error_code ignore;
        std::filesystem::remove(dossier + etat.FichierDiagrammes, ignore);
        return;
    }
    throw std::runtime_error("the folder " + dossier + " holds too many note files of process " +
                             std::to_string(::getpid()));
}

void LibererFichiersResultats(const RunState& etat) {
    // Without a reservation the names are only the defaults: on a home
    // folder shared by two machines they may be a live run's of the other.
    if (etat.RepApplicationData.empty() || etat.FichierNote.empty())
        return;
    std::error_code ignore;
    SignalsHeld held;
    for (const std::string& chemin : {CheminNote(etat), CheminDiagrammes(etat)}) {
        std::filesystem::remove(chemin, ignore);
        forgetOnSignal(chemin);
    }
}

void removeFilesOfEndedRuns(const std::string& folder, std::filesystem::file_time_type start,
                            bool keepWorkFolders) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    fs::directory_iterator entrees(folder, erreur);
    for (; !erreur && entrees != fs::directory_iterator(); entrees.increment(erreur)) {
        const fs::directory_entry& entree = *entrees;
        std::error_code ignore;
        if (keepWorkFolders && entree.is_directory(ignore))
            continue;
        const pid_t pid = processusDe(entree);
        if (pid == 0 || !processusTermine(pid))
            continue;
        std::error_code date;
        const fs::file_time_type ecrit = entree.last_write_time(date);
        if (!date && ecrit < start)
            fs::remove_all(entree.path(), ignore);
    }
}

DossierPrive::DossierPrive(const std::string& parent, bool keep) : keep_(keep) {
    if (parent.empty())
        return;
    std::string modele =
        parent + RacineDossierPrive + "-" + std::to_string(::getpid()) + "-XXXXXX";
    SignalsHeld held;
    if (::mkdtemp(modele.data()) == nullptr)
        return;
    chemin_ = modele + "/";
    if (!keep_)
        removeOnSignal(chemin_, RemovedOnSignal::Folder);
}

DossierPrive::~DossierPrive() {
    if (chemin_.empty() || keep_)
        return;
    std::error_code erreur;
    SignalsHeld held;
    std::filesystem::remove_all(chemin_, erreur);
    forgetOnSignal(chemin_);
}

}  // namespace zel
