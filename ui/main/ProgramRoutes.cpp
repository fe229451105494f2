#include "ui/main/ProgramRoutes.h"

#include "core/Application.h"
#include "core/ErrorBox.h"
#include "core/ProjectFile.h"
#include "core/SignalCleanup.h"
#include "driver/AutomaticMode.h"
#include "driver/TablesMode.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace zel {

// The entry points of a calculation run into the subsystems it calls without
// linking them. Each is left empty until its subsystem is built; a run that
// needs an empty one stops with "not available yet". Every road that runs a
// calculation (the main window, the automatic and tables modes) takes its
// services here.
ServicesCalcul servicesDuCalcul() {
    ServicesCalcul services;
    // Slim-floor beams (types 3 to 6) and their fire calculation, the fire
    // designs of steel, composite and partially encased beams and
    // EpaisseurEffectiveDalle: the driver's own defaults.
    return services;
}

RoutesDemarrage routesDuProgramme() {
    RoutesDemarrage routes;
    routes.InitialiserDonnees = [](Application& app) {
        InitialiserDonnees(app.project, app.run, app.settings);
    };
    routes.LireZEL = [](Application& app, const std::string& path) {
        // The reader fills a new project, so that nothing of the project in
        // memory survives into the one read.
        Application blank = app;
        InitialiserDonnees(blank.project, blank.run, blank.settings);
        return LireZEL(path, app.project, app.settings, app.run, blank.project);
    };
    routes.TraitementTables = [](Application& app, const std::string& path, int mode) {
        return TraitementTables(app, path, mode, servicesDuCalcul());
    };
    routes.TraitementAutomatique = [](Application& app, const std::string& path) {
        return TraitementAutomatique(app, path, servicesDuCalcul());
    };
    routes.signalerIndisponible = [](const std::string& what) {
        std::fprintf(stderr, "%s: the %s is not available yet.\n", ProductTitle, what.c_str());
    };
    return routes;
}

int MainSansFenetre(const std::vector<std::string>& arguments) {
    installSignalCleanup();
    Application app;
    HeadlessPlatform headless;
    headless.echoMessages = true;
    ScopedPlatform scope(headless);
    return Main(arguments, app, routesDuProgramme());
}

int ouvrirProgrammeFenetres(char** argv) {
    // The window program is the one installed beside this executable, never
    // one found through the working folder or the search path.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "%s: the folder of the program could not be found (%s).\n",
                     ProductTitle, error.message().c_str());
        return StatutSortie::Echec;
    }
    const std::string programme = (self.parent_path() / NomProgrammeFenetres).string();
    argv[0] = const_cast<char*>(programme.c_str());
    ::execv(programme.c_str(), argv);
    std::fprintf(stderr, "%s: the window program %s could not be started (%s).\n", ProductTitle,
                 programme.c_str(), std::strerror(errno));
    return StatutSortie::Echec;
}

}  // namespace zel
