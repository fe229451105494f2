#pragma once
// The note and the diagram file of a calculation live in the per-user folder,
// which every program of the user shares. Each process has files of its own
// there: two programs computing at once (two windows, two unattended runs)
// never write, read back or delete each other's note or diagrams.

#include "core/RunState.h"

#include <filesystem>
#include <string>

namespace zel {

// The paths of this process's note and diagram file in etat.RepApplicationData:
// the names ReserverFichiersResultats chose, else names made of the process id.
std::string CheminNote(const RunState& etat);
std::string CheminDiagrammes(const RunState& etat);

// Creates this process's note file exclusively in etat.RepApplicationData
// (never through a link, never a file already there, so never one another
// process holds) and records its name and that of the diagram file beside it
// in etat; the diagram file starts absent. Throws, naming the folder, when the
// folder accepts no file.
void ReserverFichiersResultats(RunState& etat);

// Removes the note and diagram file ReserverFichiersResultats reserved;
// nothing without a reservation, nothing else. Never throws: it runs as the
// program ends.
void LibererFichiersResultats(const RunState& etat);

// Removes from the per-user folder what runs killed before their end left
// there: note and diagram files and (unless keepWorkFolders, when the debug
// level keeps them on purpose) private work folders, named after a process
// that no longer exists and older than `start`. A live run's files, or those
// of a run started since, are never touched. Never throws.
void removeFilesOfEndedRuns(const std::string& folder, std::filesystem::file_time_type start,
                            bool keepWorkFolders);

// The private folder of one calculation's model and solver files,
// "efth-<pid>-XXXXXX/" under a parent folder, made by mkdtemp so that no two
// runs share one. Removed with what it holds when the calculation ends or a
// signal ends the program, unless `keep` (the debug level keeps it).
class DossierPrive {
public:
    DossierPrive(const std::string& parent, bool keep);
    ~DossierPrive();
    DossierPrive(const DossierPrive&) = delete;
    DossierPrive& operator=(const DossierPrive&) = delete;
    // The folder, ending in "/"; empty when it could not be made.
    const std::string& chemin() const { return chemin_; }

private:
    std::string chemin_;
    bool keep_;
};

}  // namespace zel
