#pragma once
// The catalogue files the Edit menu opens in a text editor: the editor is a
// program started with the file as its one argument, never a command line
// read by a shell, so that blanks, ";" or quotes in a path stay part of it.

#include <functional>
#include <string>
#include <vector>

namespace zel {

// Starts a program with its arguments and does not wait for it; false when
// it could not be started.
using LanceurProgramme =
    std::function<bool(const std::string& programme, const std::vector<std::string>& arguments)>;

// QProcess::startDetached: the program found on the PATH, no shell.
bool lancerProgrammeDetache(const std::string& programme, const std::vector<std::string>& arguments);

// The editor of the catalogues: $ZEL_EDITOR when it is set, else the
// desktop's opener "xdg-open".
std::string programmeEditeur();

// The catalogue of the Edit menu's item 0 (studs), 1 (decks) or 2 (fire
// protection materials), in the catalogue folder.
std::string fichierCatalogue(int item, const std::string& RepCatalogues);

// Opens the catalogue in the editor; when the editor cannot be started, says
// that no program is set to open the file, and gives its path.
void editerCatalogue(int item, const std::string& RepCatalogues, const LanceurProgramme& lanceur);

}  // namespace zel
