#include "driver/AutomaticMode.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/StartUp.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "driver/BatchFiles.h"
#include "driver/DataValidation.h"
#include "driver/SimplifiedNote.h"
#include "mechanics/NewProject.h"
#include "platform/Platform.h"

#include <ctime>
#include <utility>
#include <unistd.h>

namespace zel {

namespace {

// The fixed texts of the mode, in a plain box.
void boite(const std::string& texte) { platform().messageBox(texte, MessageStyle::Ok, ProductTitle); }

// What the calculations of the mode came to: a failure outweighs a part of
// the program not available yet.
class Bilan {
public:
    void noter(const RunState& etat, IssueCalcul issue) {
        if (etat.ResultatsValides == FlagTrue)
            return;
        (issue == IssueCalcul::Indisponible ? indisponible_ : echec_) = true;
    }
    int statut() const {
        return echec_ ? StatutSortie::Echec
                      : indisponible_ ? StatutSortie::Indisponible : StatutSortie::Succes;
    }

private:
    bool echec_ = false;
    bool indisponible_ = false;
};


// The project of a program start: the new-project defaults on an empty
// connector and no critical factor, in the run state and settings given.
void projetDeDepart(ProjectData& projet, RunState& etat, Settings& reglages) {
    // Swapped with a named empty project: GCC 12 warns falsely about the
    // temporary of an assignment from ProjectData{}.
    ProjectData vierge;
    std::swap(projet, vierge);
    InitialiserDonnees(projet, etat, reglages);
}

int projetUnique(Application& app, const std::string& chemin, const ServicesCalcul& services) {
    RunState& etat = app.run;
    etat.FichierProjet = chemin;
    if (!FichierExiste(chemin)) {
        boite("Fichier introuvable '" + chemin + "' !!!");
        SupprimerFichier(CheminNote(etat));
        return StatutSortie::Echec;
    }
    // The reader fills a new project, so that nothing of the one in memory
    // survives into the one read.
    Application neuf = app;
    projetDeDepart(neuf.project, neuf.run, neuf.settings);
    if (!LireZEL(chemin, app.project, app.settings, etat, neuf.project))
        return StatutSortie::Echec;

    Bilan bilan;
    bilan.noter(etat, CalculerProjet(app, services));
    if (etat.ResultatsValides != FlagTrue) {
        boite("ERREUR : abandon des calculs");
        return bilan.statut();
    }
    return EcrireZEL(chemin, app.project, app.settings, etat) ? StatutSortie::Succes
                                                               : StatutSortie::Echec;
}

std::string dateHeure() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char texte[64] = {};
    std::strftime(texte, sizeof texte, "%x %X", &local);
    return texte;
}

// One record: a composite beam by the full run, a steel beam by the short
// note. Both go through the data check first (the full run makes its own): a
// refused record is reported with status -2 and the batch goes on, as is a
// record that takes a damaged catalogue value, which is never computed.
IssueCalcul calculerEnregistrement(Application& app, const ServicesCalcul& services) {
    app.run.ResultatsValides = FlagFalse;
    if (app.project.TypePoutre == 2)
        return CalculerProjet(app, services);
    if (!ControlerDonnees(app.project, app.settings, app.run))
        return IssueCalcul::Refuse;
    NoteSimplifiee(app.project, app.settings, app.run, app.results);
    return app.run.ResultatsValides == FlagTrue ? IssueCalcul::Valide : IssueCalcul::Echec;
}

int lot(Application& app, const ServicesCalcul& services) {
    RunState& etat = app.run;
    const std::string dossier = DossierLot(etat);
    const std::string cheminEntree = dossier + NomFichierLotEntree;
    if (!FichierExiste(cheminEntree)) {
        boite("Fichier introuvable '" + cheminEntree + "' !!!");
        return StatutSortie::Echec;
    }
    LectureSequentielle entree = LectureSequentielle::depuisFichier(cheminEntree);
    TextWriter sortie(dossier + NomFichierLotSortie);
    if (etat.ModeDeveloppement)
        sortie.writeLine(dateHeure());
    sortie.commit();

    Bilan bilan;
    int16_t k = 0;
    while (!entree.resteVide()) {
        k = toInteger(k + 1);
        // Every record starts from a program start: its results never depend
        // on the records before it.
        projetDeDepart(app.project, etat, app.settings);
        app.results = Results{};
        std::string titre;
        const IssueLectureVDX lu = LireVDX(entree, app.project, etat, titre);
        if (lu == IssueLectureVDX::Rejete) {
            Message("!", 0, "PBLECTUREDONNEES", "VDX");
            return StatutSortie::Echec;
        }
        // The catalogue reader has named the file and the reason.
        if (lu == IssueLectureVDX::CatalogueIllisible)
            return StatutSortie::Echec;
        etat.ResultatsValides = FlagFalse;
        bilan.noter(etat, lu == IssueLectureVDX::Accepte ? calculerEnregistrement(app, services)
                                                         : IssueCalcul::Refuse);
        if (!EcrireVDX(sortie, titre, app.project, etat, app.results)) {
            boite("Erreur rencontrée lors de l'écriture du fichier VDX_OUT.TXT");
            return StatutSortie::Echec;
        }
        etat.FichierProjet = dossier + "VDX_OUT_" + Trim(FormaterValeur(k, "0000")) + ".ZEL";
        if (!EcrireZEL(etat.FichierProjet, app.project, app.settings, etat)) {
            boite("Erreur rencontrée lors de l'écriture du fichier VDX_OUT.ZEL");
            return StatutSortie::Echec;
        }
    }
    if (etat.ModeDeveloppement) {
        sortie.writeLine(dateHeure());
        sortie.commit();
    }
    SupprimerFichier(CheminNote(etat));
    return bilan.statut();
}

}  // namespace

std::string DossierLot(const RunState& etat) {
    const bool inscriptible =
        !etat.RepInstallation.empty() && ::access(etat.RepInstallation.c_str(), W_OK) == 0;
    return inscriptible ? etat.RepInstallation : etat.RepApplicationData;
}

int TraitementAutomatique(Application& app, const std::string& cheminProjet,
                          const ServicesCalcul& services) {
    try {
        return cheminProjet.empty() ? lot(app, services)
                                    : projetUnique(app, cheminProjet, services);
    } catch (const std::exception& e) {
        showProcedureError("TraitementAutomatique", e);
        return StatutSortie::Echec;
    }
}

}  // namespace zel
