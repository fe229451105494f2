#include "ui/main/Frm_Tables.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Folders.h"
#include "core/Text.h"
#include "driver/TablesFiles.h"
#include "driver/TablesMode.h"
#include "platform/Platform.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace zel {

namespace {

constexpr const char* DossierControle = "TableTEMP/";

// Buttons disabled and Esc ignored for the length of a run: the mode lets
// the window handle its events between projects, and a second run must not
// start on the instance of the first.
class RunEnCours {
public:
    RunEnCours(bool& enCours, std::initializer_list<QPushButton*> boutons)
        : enCours_(enCours), boutons_(boutons) {
        enCours_ = true;
        for (QPushButton* b : boutons_)
            b->setEnabled(false);
    }
    ~RunEnCours() {
        enCours_ = false;
        for (QPushButton* b : boutons_)
            b->setEnabled(true);
    }
    RunEnCours(const RunEnCours&) = delete;
    RunEnCours& operator=(const RunEnCours&) = delete;

private:
    bool& enCours_;
    std::vector<QPushButton*> boutons_;
};

}  // namespace

Frm_Tables::Frm_Tables(const Application& session, LanceurTables lancer,
                       std::function<void()> quitter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      lancer_(std::move(lancer)),
      quitter_(std::move(quitter)) {
    setObjectName("Frm_Tables");
    setWindowTitle("Tables");
    fixerTaille(this, 6015, 2505);

    Etq_Information_ = creer<QLabel>(this, "Etq_Information", 120, 120, 5775, 300);
    Etq_Information_->setText(QString::fromUtf8("Répertoire d'installation du fichier Excel des tables WQT :"));
    Etq_Information_->setAlignment(Qt::AlignCenter);
    Etq_Information_->setStyleSheet("color: blue");

    Txt_FileName_ = creer<QLineEdit>(this, "Txt_FileName", 120, 480, 5775, 315);
    Txt_FileName_->setText(qtexte(dossierParDefaut()));

    PRG_InProgress_ = creer<QProgressBar>(this, "PRG_InProgress", 120, 900, 5775, 255);
    PRG_InProgress_->setRange(0, 100);
    PRG_InProgress_->setVisible(false);

    Cmd_Run_ = creer<QPushButton>(this, "Cmd_Run", 120, 1260, 5775, 435);
    Cmd_Run_->setText("Run the calculations for predesign tables");

    Line1_ = creer<QFrame>(this, "Line1", 120, 1830, 5775, 15);
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Sunken);

    Cmd_QuitWQT_ = creer<QPushButton>(this, "Cmd_QuitWQT", 120, 1980, 2775, 375);
    Cmd_QuitWQT_->setText("Quit WQT");
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 3120, 1980, 2775, 375);
    Cmd_Annuler_->setText("Cancel");

    connect(Cmd_Run_, &QPushButton::clicked, this, &Frm_Tables::Cmd_Run_Click);
    connect(Cmd_QuitWQT_, &QPushButton::clicked, this, &Frm_Tables::Cmd_QuitWQT_Click);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());
}

void Frm_Tables::afficher(const Application& session, LanceurTables lancer,
                          std::function<void()> quitter, QWidget* parent) {
    Frm_Tables dialog(session, std::move(lancer), std::move(quitter), parent);
    if (QScreen* ecran = dialog.screen())
        dialog.move(ecran->availableGeometry().center() - dialog.rect().center());
    dialog.exec();
}

Frm_Tables::LanceurTables Frm_Tables::lanceurProgramme(ServicesCalcul services) {
    return [services](Application& tables, const std::string& fichier,
                      const std::function<void(int)>& barre) {
        return TraitementTables(tables, fichier, 1, services, barre);
    };
}

std::string Frm_Tables::dossierParDefaut() {
    return avecSeparateurFinal(SDossier(ShellFolder::Documents)) + "TablesWQT/";
}

void Frm_Tables::reject() {
    if (!enCours_)
        QDialog::reject();
}

void Frm_Tables::Cmd_Run_Click() {
    if (enCours_)
        return;
    // The folder as typed: on this system another letter case names another folder.
    const std::string dossier = avecSeparateurFinal(TrimField(texte(Txt_FileName_->text())));
    const std::string fichier = dossier + DossierControle + NomFichierControleTables;
    if (!FichierExiste(fichier)) {
        platform().messageBox("File TablesWQT.INI not found. Please check the path.",
                              MessageStyle::Ok, ProductTitle);
        return;
    }
    const RunEnCours run(enCours_, {Cmd_Run_, Cmd_QuitWQT_, Cmd_Annuler_});
    tables_ = session_;
    tables_.run.ModeTables = FlagTrue;
    PRG_InProgress_->setValue(0);
    PRG_InProgress_->setVisible(true);
    if (lancer_)
        lancer_(tables_, fichier, [this](int valeur) { PRG_InProgress_->setValue(valeur); });
    PRG_InProgress_->setVisible(false);
    tables_.run.ModeTables = FlagFalse;
}

void Frm_Tables::Cmd_QuitWQT_Click() {
    if (platform().messageBox("Please confirm to quit WQT...", MessageStyle::YesNo, "WQT") !=
        Answer::Yes)
        return;
    if (quitter_)
        quitter_();
}

}  // namespace zel
