#include "ui/main/Frm_Parametres.h"

#include "core/Files.h"
#include "core/Folders.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

Frm_Parametres::Frm_Parametres(FirstRunFolders& entrees, Verification verifier, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      entrees_(entrees),
      verifier_(std::move(verifier)) {
    setObjectName("Frm_Parametres");
    setWindowTitle(QString::fromUtf8("Paramètres d'Orvelle"));
    fixerTaille(this, 8055, 6000);

    Cdr_Repertoires_ = creer<QGroupBox>(this, "Cdr_Repertoires", 120, 120, 7815, 2895);
    Etq_RepInstallation_ = etiquette("Etq_RepInstallation", "Répertoire d'installation :", 360,
                                     Cdr_Repertoires_);
    Txt_RepInstallation_ = boite("Txt_RepInstallation", 600, Cdr_Repertoires_);
    Txt_RepInstallation_->setReadOnly(true);
    QPalette grey = Txt_RepInstallation_->palette();
    grey.setColor(QPalette::Base, palette().color(QPalette::Window));
    Txt_RepInstallation_->setPalette(grey);
    Etq_RepTravail_ = etiquette("Etq_RepTravail", "Répertoire de travail :", 1200, Cdr_Repertoires_);
    Txt_RepTravail_ = boite("Txt_RepTravail", 1440, Cdr_Repertoires_);
    Etq_RepCatalogues_ = etiquette("Etq_RepCatalogues", "Répertoire des bases de données :", 2040,
                                   Cdr_Repertoires_);
    Txt_RepCatalogues_ = boite("Txt_RepCatalogues", 2280, Cdr_Repertoires_);

    Cdr_Noms_ = creer<QGroupBox>(this, "Cdr_Noms", 120, 3120, 7815, 2055);
    Etq_NomSociete_ = etiquette("Etq_NomSociete", "Nom de votre société :", 360, Cdr_Noms_);
    Txt_NomSociete_ = boite("Txt_NomSociete", 600, Cdr_Noms_);
    Etq_NomUtilisateur_ = etiquette("Etq_NomUtilisateur", "Nom de l'utilisateur (par défaut) :",
                                    1200, Cdr_Noms_);
    Txt_NomUtilisateur_ = boite("Txt_NomUtilisateur", 1440, Cdr_Noms_);
    // The catalogue box alone keeps the cursor where the click puts it.
    for (QLineEdit* box : {Txt_RepInstallation_, Txt_RepTravail_, Txt_NomSociete_,
                           Txt_NomUtilisateur_})
        selectionnerAuFocus(box);

    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 2520, 5400, 1335, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 4200, 5400, 1335, 375);
    Cmd_Annuler_->setText("Annuler");
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_Parametres::Cmd_OK_Click);
    // Cancel and Escape end the program: the caller is told by the rejection.
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    LireMSG();
    setWindowIcon(QApplication::windowIcon());
    Txt_RepInstallation_->setText(qtexte(avecSeparateurFinal(entrees_.RepInstallation)));
    Txt_RepTravail_->setText(qtexte(avecSeparateurFinal(entrees_.RepTravail)));
    Txt_RepCatalogues_->setText(qtexte(avecSeparateurFinal(entrees_.RepCatalogues)));
    Txt_NomSociete_->setText(qtexte(entrees_.Societe));
    Txt_NomUtilisateur_->setText(qtexte(entrees_.Utilisateur));
}

QLabel* Frm_Parametres::etiquette(const char* name, const char* text, int top, QWidget* frame) {
    auto* label = creer<QLabel>(frame, name, 120, top, 7575, 255);
    label->setText(QString::fromUtf8(text));
    return label;
}

QLineEdit* Frm_Parametres::boite(const char* name, int top, QWidget* frame) {
    return creer<QLineEdit>(frame, name, 120, top, 7575, 375);
}

bool Frm_Parametres::afficher(FirstRunFolders& entrees, const Verification& verifier) {
    Frm_Parametres dialog(entrees, verifier, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void Frm_Parametres::LireMSG() {
    auto libelle = [](QLabel* label) { return [label](const QString& t) { label->setText(t); }; };
    auto bouton = [](QPushButton* b) { return [b](const QString& t) { b->setText(t); }; };
    appliquerLegendes(LireSectionMSG("#PARAMINI", 8),
                      {[this](const QString& t) { setWindowTitle(t); },
                       libelle(Etq_RepInstallation_), libelle(Etq_RepTravail_),
                       libelle(Etq_RepCatalogues_), libelle(Etq_NomSociete_),
                       libelle(Etq_NomUtilisateur_), bouton(Cmd_OK_), bouton(Cmd_Annuler_)});
}

void Frm_Parametres::Cmd_OK_Click() {
    FirstRunFolders saisies = entrees_;
    saisies.RepTravail = texte(Txt_RepTravail_->text());
    saisies.RepCatalogues = texte(Txt_RepCatalogues_->text());
    saisies.Societe = texte(Txt_NomSociete_->text());
    saisies.Utilisateur = texte(Txt_NomUtilisateur_->text());
    if (verifier_(saisies)) {
        entrees_ = saisies;
        accept();
        return;
    }
    // The check has beeped or said why; the focus goes to the folder it
    // stopped at: the work folder when that is still missing, else the
    // catalogue folder (missing, or a catalogue could not be copied into it).
    const bool travailPret = CheminExiste(avecSeparateurFinal(Trim(saisies.RepTravail)));
    (travailPret ? Txt_RepCatalogues_ : Txt_RepTravail_)->setFocus();
}

}  // namespace zel
