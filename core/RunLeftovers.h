#pragma once
// What a run keeps in the per-user folder beside its note and diagram file:
// the private work folders of its calculations; and what a start clears
// there, the files and folders of runs killed before their end. Made and
// named beside the note's names, in ResultFiles.cpp.

#include <filesystem>
#include <string>

namespace zel {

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
