#pragma once
// The program's folders on Linux: the installation folder beside the
// executable, the per-user folder, the user's documents folder, and the
// guarded creation of a folder.

#include <string>

namespace zel {

struct RunState;

// Shell folder numbers the program asks for.
namespace ShellFolder {
constexpr int Documents = 5;            // the user's documents
constexpr int RoamingApplicationData = 26;
}  // namespace ShellFolder

// Name of the per-user folder under the application-data folder.
constexpr const char* NomDossierUtilisateur = "Ostravik WQT/";

// The path of a shell folder, without creating it: 26 is $XDG_DATA_HOME, else
// ~/.local/share; 5 is $XDG_DOCUMENTS_DIR, else ~/Documents when it exists,
// else the home folder. Empty when none can be found. No final "/".
std::string SDossier(int folderNumber);

// The installation folder, with a final "/": $ZEL_INSTALL_DIR when set, else
// the share/zel/ folder beside the bin/ folder of the running executable.
std::string DossierProgramme();

// Sets RepApplicationData to the per-user folder and creates it (one level)
// when it is missing. An error shows "[CreerApplicationData]:" (no beep) and
// leaves RepApplicationData as it was.
void CreerApplicationData(RunState& run);

// Asks "CREERREPERTOIRE" and creates one folder level. Only absolute paths are
// handled; anything else returns false without asking. A failed creation
// beeps and shows "[CreerRepertoire]:".
bool CreerRepertoire(const std::string& path);

// The folder text with a final "/" (an empty text stays empty).
std::string avecSeparateurFinal(std::string folder);

}  // namespace zel
