#pragma once
// The example projects shipped for a new user: real floor beams, each built
// from the new-project defaults as the input dialogs would leave it, and
// written by the program's own project writer. examples/README.md gives
// what each one shows and its key figures worked by hand.

#include "core/Application.h"

#include <string>
#include <vector>

namespace zel::exemples {

// One example: its file name and the program state that writes it.
struct Exemple {
    std::string fichier;
    Application app;
};

// The example projects, in the order of the README.
std::vector<Exemple> exemplesProjets();

// The batch input file of the examples, for the batch form of the automatic
// mode, and its lines: one steel and one composite record.
constexpr const char* NomFichierLot = "VDX_IN.TXT";
std::vector<std::string> lignesLot();

// Writes every example project and the batch input file into the folder
// (ending in "/"); false when a project could not be written (the batch
// file raises).
bool ecrireExemples(const std::string& dossier);

}  // namespace zel::exemples
