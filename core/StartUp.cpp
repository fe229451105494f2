#include "core/StartUp.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/Folders.h"
#include "core/Messages.h"
#include "core/ProgramEnd.h"
#include "core/RunLeftovers.h"
#include "core/SettingsFile.h"
#include "core/Text.h"
#include "core/Units.h"
#include "platform/Platform.h"

#include <algorithm>
#include <filesystem>

namespace zel {

namespace {

// Removes the first argument equal to the switch; true when there was one.
bool retirer(std::vector<std::string>& arguments, const std::string& option) {
    auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end())
        return false;
    arguments.erase(found);
    return true;
}

std::string joindre(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& a : arguments)
        text += (text.empty() ? "" : " ") + a;
    return Trim(text);
}

// A path written between double quotes loses them, each side on its own.
std::string sansGuillemets(std::string path) {
    path = Trim(path);
    if (!path.empty() && path.front() == '"')
        path.erase(0, 1);
    if (!path.empty() && path.back() == '"')
        path.pop_back();
    return path;
}

// Runs a road, or says that its part of the program is not built yet.
template <class Road, class... Args>
bool suivre(const RoutesDemarrage& routes, const Road& road, const char* what, Args&&... args) {
    if (!road) {
        if (routes.signalerIndisponible)
            routes.signalerIndisponible(what);
        return false;
    }
    road(std::forward<Args>(args)...);
    return true;
}

// `debut` is when the program started: a file of an ended run older than
// that is a leftover, never one of a run started since.
int demarrer(const LigneDeCommande& ligne, Application& app, const RoutesDemarrage& routes,
             std::filesystem::file_time_type debut) {
    RunState& run = app.run;
    if (run.ModeTables) {
        // Nothing of the per-user folder or of the settings is touched here.
        suivre(routes, routes.InitialiserDonnees, "new-project defaults", app);
        if (routes.TraitementTables)
            return routes.TraitementTables(app, ligne.reste, 0);
        suivre(routes, routes.TraitementTables, "tables mode", app, ligne.reste, 0);
        return StatutSortie::Indisponible;
    }

    CreerApplicationData(run);
    if (!LireINI(app.settings, run, app.project.Coefficients))
        return StatutSortie::Echec;

    if (!run.ModeAutomatique && !run.ModeDeveloppement && !run.ModeEdition && routes.AfficherAccueil)
        routes.AfficherAccueil(app);
    removeFilesOfEndedRuns(run.RepApplicationData, debut, app.settings.Dump != 0);
    ReserverFichiersResultats(run);
    suivre(routes, routes.InitialiserDonnees, "new-project defaults", app);
    LireMSGGlobal(run);

    if (run.ModeAutomatique) {
        if (routes.TraitementAutomatique)
            return routes.TraitementAutomatique(app, ligne.cheminAutomatique);
        if (routes.signalerIndisponible)
            routes.signalerIndisponible("automatic mode");
        return StatutSortie::Indisponible;
    }

    run.FichierProjet = sansGuillemets(ligne.reste);
    if (!FichierExiste(run.FichierProjet)) {
        if (run.ModeEdition) {
            platform().beep();
            return StatutSortie::Echec;
        }
        suivre(routes, routes.InitialiserDonnees, "new-project defaults", app);
    } else if (!routes.LireZEL || !routes.LireZEL(app, run.FichierProjet)) {
        if (!routes.LireZEL && routes.signalerIndisponible)
            routes.signalerIndisponible("project file reader");
        Message("!", MessageStyle::Ok, "PBLECTUREDONNEES", run.FichierProjet);
        suivre(routes, routes.InitialiserDonnees, "new-project defaults", app);
    } else if (run.ModeEdition) {
        // A project never calculated holds no note: the viewer would have
        // nothing to page, so the user is told why nothing opens.
        if (run.ResultatsValides == 0) {
            Message("!", MessageStyle::Ok, "PROJETSANSNOTE", run.FichierProjet);
            return StatutSortie::Echec;
        }
        if (routes.AfficherEdition)
            return routes.AfficherEdition(app);
        suivre(routes, routes.AfficherEdition, "note viewer", app);
        return StatutSortie::Indisponible;
    }

    if (!routes.AfficherFenetrePrincipale) {
        suivre(routes, routes.AfficherFenetrePrincipale, "main window", app);
        return StatutSortie::Indisponible;
    }
    return routes.AfficherFenetrePrincipale(app);
}

}  // namespace

std::string versionProgramme(int major, int minor, int revision) {
    return std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

std::string versionCourante() {
    return versionProgramme(3, 6, 5);
}

LigneDeCommande analyserLigneDeCommande(const std::vector<std::string>& arguments) {
    LigneDeCommande ligne;
    std::vector<std::string> rest = arguments;
    ligne.developpement = retirer(rest, "/DEV");

    auto autoSwitch = std::find_if(rest.begin(), rest.end(), [](const std::string& a) {
        return a == "/AUTO" || a.rfind("/AUTO:", 0) == 0;
    });
    if (autoSwitch != rest.end()) {
        ligne.automatique = true;
        std::string path = autoSwitch->substr(5);
        auto next = rest.erase(autoSwitch);
        if (path == ":" && next != rest.end()) {
            path += *next;
            rest.erase(next);
        }
        if (!path.empty())
            ligne.cheminAutomatique = sansGuillemets(path.substr(1));
    }

    ligne.edition = retirer(rest, "/EDIT");

    auto table = std::find(rest.begin(), rest.end(), "\\TABLE");
    if (table != rest.end()) {
        ligne.tables = true;
        rest.erase(rest.begin(), table + 1);
    }
    ligne.reste = joindre(rest);
    return ligne;
}

int Main(const std::vector<std::string>& arguments, Application& app,
         const RoutesDemarrage& routes) {
    const std::filesystem::file_time_type debut = std::filesystem::file_time_type::clock::now();
    RunState& run = app.run;
    run.ModeExpert = 0;
    run.ModeTables = 0;
    run.ModeAutomatique = 0;
    run.VersionProgramme = versionCourante();

    LigneDeCommande ligne = analyserLigneDeCommande(arguments);
    run.ModeDeveloppement = ligne.developpement ? -1 : 0;
    run.ModeAutomatique = ligne.automatique ? -1 : 0;
    run.ModeEdition = ligne.edition ? -1 : 0;
    run.ModeTables = ligne.tables ? -1 : 0;
    InitialiserUnites(app.settings.Unites);

    // However the program ends, its own note and diagram file go with it.
    struct Liberation {
        const RunState& run;
        ~Liberation() { LibererFichiersResultats(run); }
    } liberation{run};
    try {
        return demarrer(ligne, app, routes, debut);
    } catch (const FinProgramme& fin) {
        return fin.status;
    } catch (const std::exception& e) {
        // An error no step trapped (the per-user folder accepts no note
        // file, ...) ends the start with its box rather than with a crash.
        showProcedureError("Main", e);
        return StatutSortie::Echec;
    }
}

}  // namespace zel
