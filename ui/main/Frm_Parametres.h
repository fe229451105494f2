#pragma once
// The first-start dialog: the installation folder (shown only), the work and
// catalogue folders, the company and the default user name. Its OK hands the
// entries to the settings reader's check (folders created, catalogues copied,
// settings file written), which keeps the dialog open while it refuses them;
// its Cancel ends the program.

#include "platform/Platform.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class Frm_Parametres : public QDialog {
    Q_OBJECT

public:
    using Verification = std::function<bool(FirstRunFolders&)>;

    // The dialog on the proposed entries; `verifier` is asked on OK.
    Frm_Parametres(FirstRunFolders& entrees, Verification verifier, QWidget* parent = nullptr);

    // Shows the dialog modally; true when OK was accepted, the entries then
    // holding what the check took.
    static bool afficher(FirstRunFolders& entrees, const Verification& verifier);

    // The captions of the section "#PARAMINI".
    void LireMSG();

private:
    void Cmd_OK_Click();
    QLineEdit* boite(const char* name, int top, QWidget* frame);
    QLabel* etiquette(const char* name, const char* text, int top, QWidget* frame);

    FirstRunFolders& entrees_;
    Verification verifier_;
    QGroupBox* Cdr_Repertoires_;
    QGroupBox* Cdr_Noms_;
    QLabel* Etq_RepInstallation_;
    QLabel* Etq_RepTravail_;
    QLabel* Etq_RepCatalogues_;
    QLabel* Etq_NomSociete_;
    QLabel* Etq_NomUtilisateur_;
    QLineEdit* Txt_RepInstallation_;
    QLineEdit* Txt_RepTravail_;
    QLineEdit* Txt_RepCatalogues_;
    QLineEdit* Txt_NomSociete_;
    QLineEdit* Txt_NomUtilisateur_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
