// The File menu of the main window and its closing: new, open, save, save as,
// the recent files, and the question to save an unsaved project on quitting.

#include "ui/main/Frm_ZEL.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "core/SettingsFile.h"
#include "core/Text.h"
#include "mechanics/NewProject.h"
#include "platform/Platform.h"

#include <QAction>

namespace zel {

namespace {

constexpr const char* ExtensionProjet = "ZEL";
// The dump file a crashed run may leave in the per-user folder.
constexpr const char* NomFichierVidage = "ZEL.DMP";

bool enregistre(const RunState& run) { return run.DonneesEnregistrees != FlagFalse; }

}  // namespace

bool Frm_ZEL::elementPropre(QAction* item) const {
    for (int i : {0, 1, 2, 3, 5, 7, 8, 9, 10})
        if (item == Mnu_sFichier_[i])
            return true;
    // The options dialogs are the window's own; the national factors are
    // those of the toolbar's factors dialog.
    if (item == Mnu_sOption_[2])
        return bool(commandes_.Coefficients);
    for (int i : {0, 1, 2, 4, 5, 7, 8})
        if (item == Mnu_sEdition_[i])
            return true;
    return item == Mnu_sOption_[0] || item == Mnu_sOption_[1] || item == Mnu_sOption_[3] ||
           item == Mnu_sQuid_[0];
}

void Frm_ZEL::Mnu_sFichier_Click(int index) {
    switch (index) {
    case 0: nouveauProjet(); break;
    case 1: ouvrirProjet(); break;
    case 2: enregistrerProjet(); break;
    case 3: enregistrerProjetSous(); break;
    case 5: close(); break;
    case 7: case 8: case 9: case 10: ouvrirDernierFichier(index - 6); break;
    default: break;
    }
}

void Frm_ZEL::nouveauProjet() {
    if (Message("?", MessageStyle::OkCancel, "CONFIRMERNOUVEAU") != Answer::Ok)
        return;
    InitialiserDonnees(app_.project, app_.run, app_.settings);
    projetNeuf_ = app_.project;
    afficherProjet();
}

bool Frm_ZEL::rienAPerdre() const {
    return enregistre(app_.run) ||
           (projetNeuf_ && app_.run.FichierProjet.empty() && app_.project == *projetNeuf_);
}

bool Frm_ZEL::confirmerOuverture() {
    return rienAPerdre() ||
           Message("?", MessageStyle::OkCancel, "CONFIRMEROUVRIR") == Answer::Ok;
}

// The reader fills a new project, so that nothing of the project in memory
// survives into the one read; on failure the project stays as it was.
bool Frm_ZEL::lireProjet(const std::string& chemin) {
    Application neuf = app_;
    InitialiserDonnees(neuf.project, neuf.run, neuf.settings);
    return LireZEL(chemin, app_.project, app_.settings, app_.run, neuf.project);
}

void Frm_ZEL::afficherProjet() {
    BarredEtat();
    DessinerNouveau();
    EtatBarredOutils();
}

void Frm_ZEL::adopterDossierDe(const std::string& chemin) {
    RunState& run = app_.run;
    run.RepTravail = RepertoireFichier(chemin, run.RepTravail);
    guarded("ModifierINI", 0, [&] {
        ModifierINI(run, run.RepTravail);
        return 0;
    });
}

void Frm_ZEL::ajouterAuxDerniersFichiers() {
    if (!FichierDerniersFichiers.empty())
        guarded("AjouterDernierFichier", 0, [&] {
            AjouterDernierFichier(FichierDerniersFichiers, app_.run.FichierProjet);
            return 0;
        });
    AfficherDerniersFichiers();
}

void Frm_ZEL::ouvrirProjet() {
    if (!confirmerOuverture())
        return;
    const std::string chemin = OpenFile(this, ExtensionProjet, app_.run.RepTravail, choixFichier);
    // A file that cannot be read leaves the project and its path as they were.
    if (chemin.empty() || !lireProjet(chemin))
        return;
    app_.run.FichierProjet = chemin;
    adopterDossierDe(chemin);
    afficherProjet();
    ajouterAuxDerniersFichiers();
}

void Frm_ZEL::ouvrirDernierFichier(int n) {
    if (!confirmerOuverture())
        return;
    const std::string chemin = guarded("LireDernierFichier", std::string(), [&] {
        return FichierDerniersFichiers.empty() ? std::string()
                                               : LireDernierFichier(FichierDerniersFichiers, n);
    });
    if (!FichierExiste(chemin)) {
        Message("!", MessageStyle::Ok, "FICHIERNONTROUVE", chemin);
    } else if (lireProjet(chemin)) {
        app_.run.FichierProjet = chemin;
        afficherProjet();
        ajouterAuxDerniersFichiers();
        return;
    }
    // As File > Open: a file that cannot be read (the reader has said why)
    // leaves the project and its path as they were; the dead entry leaves
    // the list.
    if (!FichierDerniersFichiers.empty())
        guarded("RetirerDernierFichier", 0, [&] {
            RetirerDernierFichier(FichierDerniersFichiers, n);
            return 0;
        });
    AfficherDerniersFichiers();
}

// The path Save writes to: the project's own file, without a question (it
// is the file being saved, there or not), or for a project without a path a
// name from the Save-As dialog; "" when the dialog was cancelled.
std::string Frm_ZEL::cheminPourEnregistrer() {
    const RunState& run = app_.run;
    if (!Trim(run.FichierProjet).empty())
        return run.FichierProjet;
    return EnregistrerSous(this, ExtensionProjet, run.RepTravail, choixFichier);
}

// Writes the project to the path, which becomes the project's only once the
// file is written: a failed save leaves the project the file it was.
bool Frm_ZEL::ecrireProjet(const std::string& chemin) {
    RunState& run = app_.run;
    const bool ecrit = EcrireZEL(chemin, app_.project, app_.settings, run);
    if (ecrit)
        run.FichierProjet = chemin;
    BarredEtat();
    return ecrit;
}

void Frm_ZEL::enregistrerProjet() {
    const std::string chemin = cheminPourEnregistrer();
    if (chemin.empty()) {
        BarredEtat();
        return;
    }
    const bool nouveau = chemin != app_.run.FichierProjet;
    // A failed save leaves the work folder and the list alone.
    if (!ecrireProjet(chemin))
        return;
    if (nouveau)
        adopterDossierDe(chemin);
    ajouterAuxDerniersFichiers();
}

void Frm_ZEL::enregistrerProjetSous() {
    const std::string chemin =
        EnregistrerSous(this, ExtensionProjet, app_.run.RepTravail, choixFichier);
    if (chemin.empty()) {
        platform().beep();
        BarredEtat();
        return;
    }
    if (!ecrireProjet(chemin))
        return;
    adopterDossierDe(chemin);
    ajouterAuxDerniersFichiers();
}

void Frm_ZEL::AfficherDerniersFichiers() {
    const DerniersFichiers liste = guarded("AfficherDerniersFichiers", DerniersFichiers(), [&] {
        return FichierDerniersFichiers.empty() ? DerniersFichiers()
                                               : LireDerniersFichiers(FichierDerniersFichiers);
    });
    Mnu_sFichier_[6]->setVisible(liste.nombre() != 0);
    for (int i = 1; i <= NombreMaxDerniersFichiers; ++i) {
        QAction* item = Mnu_sFichier_[6 + i];
        item->setVisible(i <= liste.nombre());
        if (i > liste.nombre())
            continue;
        // A "&" of the name is shown, not taken as the item's shortcut letter.
        QString nom = QString::fromStdString(liste.fichiers[static_cast<size_t>(i - 1)]);
        item->setText(QString("%1 - %2").arg(i).arg(nom.replace("&", "&&")));
    }
}

// Saving on the way out: false keeps the window open, also when the project
// could not be written.
bool Frm_ZEL::enregistrerAvantDeQuitter() {
    const std::string chemin = cheminPourEnregistrer();
    return !chemin.empty() && ecrireProjet(chemin);
}

void Frm_ZEL::supprimerFichiersDuCalcul() {
    const std::string& dossier = app_.run.RepApplicationData;
    if (dossier.empty())
        return;
    for (const std::string& chemin :
         {CheminNote(app_.run), CheminDiagrammes(app_.run), dossier + NomFichierVidage})
        guarded("Form_Unload", 0, [&] {
            SupprimerFichier(chemin);
            return 0;
        });
}

bool Frm_ZEL::Form_Unload() {
    if (!rienAPerdre()) {
        const int r = Message("?", MessageStyle::YesNoCancel, "CONFIRMERQUITTER");
        if (r == Answer::Yes) {
            if (!enregistrerAvantDeQuitter())
                return false;
        } else if (r != Answer::No) {
            return false;
        }
    }
    supprimerFichiersDuCalcul();
    return true;
}

}  // namespace zel
