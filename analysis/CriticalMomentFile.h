#pragma once
// The record of the last critical-moment model handed to the solver, a text
// file for inspection that the program never reads.

#include "analysis/CriticalMomentModel.h"

#include <string>

namespace zel {

// Name of the model file in the per-user folder.
constexpr const char* NomFichierDeversement = "Flexora.LTB";

// The lines of the model file, each to be ended by CR LF.
std::vector<std::string> LignesFichierDeversement(const ModeleDeversement& modele);

// Replaces the file at the path with the model; raises "Path/File access
// error" when it cannot be written.
void EcrireFichierDeversement(const std::string& chemin, const ModeleDeversement& modele);

}  // namespace zel
