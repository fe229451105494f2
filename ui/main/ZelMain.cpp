// The window program: the main window, the note-only and development roads
// and the tables dialog, on Qt. `zel` (ZelCommande.cpp) becomes this program
// for every road but the unattended modes.

#include "core/Application.h"
#include "core/SignalCleanup.h"
#include "core/StartUp.h"
#include "output/Frm_Edition.h"
#include "output/PageLogos.h"
#include "ui/main/CommandesProgramme.h"
#include "ui/main/Frm_Accueil.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/main/ProgramPlatform.h"
#include "ui/main/ProgramRoutes.h"
#include "ui/main/TraductionsQt.h"
#include "ui/main/VuesImprimees.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    zel::LigneDeCommande ligne = zel::analyserLigneDeCommande(arguments);
    // `zel` runs the unattended modes itself; started directly, the window
    // program runs them the same way.
    if (ligne.tables || ligne.automatique)
        return zel::MainSansFenetre(arguments);
    // A signal ending the window program leaves none of its files behind.
    zel::installSignalCleanup();
    zel::Application app;
    zel::RoutesDemarrage routes = zel::routesDuProgramme();
    QApplication application(argc, argv);
    zel::TraductionsQt traductions;
    QApplication::installTranslator(&traductions);
    zel::ProgramPlatform qt;
    zel::ScopedPlatform scope(qt);
    // The splash closes itself by its timer; it is destroyed before the
    // application object at the latest.
    std::unique_ptr<zel::Frm_Accueil> accueil;
    routes.AfficherAccueil = [&accueil](zel::Application& app) {
        accueil = std::make_unique<zel::Frm_Accueil>(app.run);
        accueil->demarrer();
    };
    // The main window lives until it is closed; the calculation's progress
    // reaches its panel through the platform.
    routes.AfficherFenetrePrincipale = [&qt](zel::Application& app) {
        zel::Frm_ZEL fenetre(app, zel::commandesDeLaFenetre(app));
        qt.attachProgress(fenetre.barreProgression(), fenetre.etiquetteCalcul());
        fenetre.show();
        const int statut = QApplication::exec();
        qt.attachProgress(nullptr, nullptr);
        return statut;
    };
    // The note-only mode: the viewer alone; a viewer that could not open ends
    // the program with a failure.
    routes.AfficherEdition = [](zel::Application& app) {
        zel::PageLogos logos;
        zel::chargerLogos(logos, app.run.RepCatalogues);
        return zel::Frm_Edition::afficher(app, logos, zel::servicesDuVisualiseur(app))
                   ? zel::StatutSortie::Succes
                   : zel::StatutSortie::Echec;
    };
    return zel::Main(arguments, app, routes);
}
