#pragma once
// The start-up road: the run-mode switches of the command line, the per-user
// folder and the settings, then one of four roads: tables, automatic,
// note-only or interactive.

#include "core/Application.h"

#include <functional>
#include <string>
#include <vector>

namespace zel {

// The program's version: major 3, minor 6, revision 5 give "3.65".
std::string versionProgramme(int major, int minor, int revision);

// The version of this program, as its project files record it.
std::string versionCourante();

// The switches found among the command-line arguments. Each switch is a whole
// argument, case-sensitive: "/DEV", "/AUTO", "/AUTO:" (with the path joined or
// in the next argument), "/EDIT", and "\TABLE" followed by the control-file
// path. What is left is the project path (or, after "\TABLE", the control file).
struct LigneDeCommande {
    bool developpement = false;
    bool automatique = false;
    bool edition = false;
    bool tables = false;
    std::string cheminAutomatique;  // the path after "/AUTO:", empty without one
    std::string reste;              // the project or control-file path, trimmed
};
LigneDeCommande analyserLigneDeCommande(const std::vector<std::string>& arguments);

// The other subsystems that start-up hands over to. An empty entry stands for
// a part of the program that is not built yet: its road reports so and the
// program ends with a failure status.
struct RoutesDemarrage {
    std::function<void(Application&)> InitialiserDonnees;
    std::function<bool(Application&, const std::string& path)> LireZEL;
    // The tables mode; returns the exit status of the program.
    std::function<int(Application&, const std::string& controlFile, int mode)> TraitementTables;
    // The automatic mode; returns the exit status of the program. The path is
    // the project after "/AUTO:", empty for the batch form.
    std::function<int(Application&, const std::string& projectPath)> TraitementAutomatique;
    std::function<void(Application&)> AfficherAccueil;  // the splash window
    // The note viewer, modal; returns the exit status of the note-only mode.
    std::function<int(Application&)> AfficherEdition;
    // The main window; returns the exit status once it is closed.
    std::function<int(Application&)> AfficherFenetrePrincipale;
    // Says that a part of the program is not available yet.
    std::function<void(const std::string& what)> signalerIndisponible;
};

// Exit statuses of the program.
namespace StatutSortie {
constexpr int Succes = 0;
constexpr int Echec = 1;
constexpr int Indisponible = 2;  // the road's subsystem is not built yet
}  // namespace StatutSortie

// Runs the whole start-up road and returns the exit status of the program.
int Main(const std::vector<std::string>& arguments, Application& app,
         const RoutesDemarrage& routes);

}  // namespace zel
