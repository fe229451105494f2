#pragma once
// The note file a calculation writes into the per-user folder. A note that
// cannot be written (a full disk, a limit to the size of a file) is a
// failure of the machine, not of the beam: it is raised, or reported, apart
// from the failures of the design, naming the file.

#include "core/RuntimeError.h"

#include <fstream>
#include <string>

namespace zel {

// A file of the run (its note, its diagram file) that could not be written.
// Its text is "Path/File access error: <path>: <reason>".
class RunFileNotWritten : public RuntimeError {
public:
    RunFileNotWritten(const std::string& path, const std::string& reason);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The note, open from its header to the end of the run. It replaces any
// earlier note; a write that fails is found when it is closed.
class FichierNote {
public:
    // Raises RunFileNotWritten when the file cannot be made.
    void ouvrir(const std::string& chemin);
    bool ouvert() const { return ouvert_; }
    std::ostream& flux() { return flux_; }
    // Closes the note; raises RunFileNotWritten when it was not written whole.
    void fermer();
    // Closes the note on a path that reports its own failure; gives back why
    // the note was not written whole, "" when it was (or was not open).
    std::string fermerSansErreur();

private:
    // Closes the stream: "" when every byte went in, else the reason.
    std::string close();

    std::ofstream flux_;
    std::string chemin_;
    bool ouvert_ = false;
};

}  // namespace zel
