#include "ui/main/Frm_OptionsResultats.h"

#include "core/Application.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/SettingsUpdates.h"
#include "ui/input/FormHelpers.h"
#include "ui/input/FormulaireSaisie.h"
#include "ui/main/Frm_ModeExpert.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// message keys: NONDISPONIBLE

namespace zel {

namespace {

void colorer(QLabel* label, QColor couleur) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, couleur);
    label->setPalette(palette);
}

}  // namespace

Frm_OptionsResultats::Frm_OptionsResultats(Application& app, std::function<void()> tables,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      tables_(std::move(tables)) {
    setObjectName("Frm_OptionsResultats");
    setWindowTitle("Options de la note de calculs");
    fixerTaille(this, 5790, 4350);

    Etq_Information_ = creer<QLabel>(this, "Etq_Information", 120, 240, 5535, 615);
    Etq_Information_->setText(QString::fromUtf8(
        "Vous pouvez choisir les résultats que vous souhaitez voir apparaître dans la note de calculs."));
    Etq_Information_->setAlignment(Qt::AlignCenter);
    Etq_Information_->setWordWrap(true);
    colorer(Etq_Information_, QColor(0, 0, 128));
    Cdr_Options_ = creer<QGroupBox>(this, "Cdr_Options", 120, 840, 5535, 1935);
    const char* const titres[] = {"Données détaillées", "Résultats détaillés",
                                  "Vérifications détaillées"};
    for (int i = 0; i <= 2; ++i) {
        const std::string nom = "CCh_OptionsResultats(" + std::to_string(i) + ")";
        CCh_OptionsResultats_[i] = creer<QCheckBox>(Cdr_Options_, nom.c_str(), 240, 360 + 480 * i, 4695, 375);
        CCh_OptionsResultats_[i]->setText(QString::fromUtf8(titres[i]));
    }
    CCh_ParDefaut_ = creer<QCheckBox>(this, "CCh_ParDefaut", 360, 2880, 4815, 375);
    CCh_ParDefaut_->setText(QString::fromUtf8("Définir par défaut"));
    QFont gras = CCh_ParDefaut_->font();
    gras.setBold(true);
    CCh_ParDefaut_->setFont(gras);
    Etq_ModeExpert_ = creer<QLabel>(this, "Etq_ModeExpert", 120, 3360, 5055, 255);
    Etq_ModeExpert_->setText("Mode expert");
    Etq_ModeExpert_->setAlignment(Qt::AlignCenter);
    colorer(Etq_ModeExpert_, Qt::red);
    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 1080, 3720, 1455, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_OK_->installEventFilter(this);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 2760, 3720, 1455, 375);
    Cmd_Annuler_->setText("Annuler");
    Cmd_Tables_ = creer<QPushButton>(this, "Cmd_Tables", 4680, 3720, 975, 375);
    Cmd_Tables_->setText("Tables");
    if (!tables_) {
        Cmd_Tables_->setEnabled(false);
        Cmd_Tables_->setToolTip(qtexte(texteDeCle("NONDISPONIBLE")));
    }
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_OptionsResultats::Cmd_OK_Click);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);
    connect(Cmd_Tables_, &QPushButton::clicked, this, &Frm_OptionsResultats::Cmd_Tables_Click);

    setWindowIcon(QApplication::windowIcon());
    LireMSG();
    for (int i = 0; i <= 2; ++i)
        CCh_OptionsResultats_[i]->setChecked(app_.settings.OptionsResultats[i] == FlagTrue);
    afficherModeExpert();
}

void Frm_OptionsResultats::afficher(Application& app, std::function<void()> tables,
                                    QWidget* parent) {
    Frm_OptionsResultats dialog(app, std::move(tables), parent);
    dialog.exec();
}

void Frm_OptionsResultats::LireMSG() {
    const auto caseACocher = [](QCheckBox* c) { return [c](const QString& t) { c->setText(t); }; };
    appliquerLegendes(LireSectionMSG("#OPTIONSRESULTATS", 8, "LireMSG", MarkerRule::Contains),
                      {
                          [this](const QString& t) { setWindowTitle(t); },
                          [this](const QString& t) { Cmd_OK_->setText(t); },
                          [this](const QString& t) { Cmd_Annuler_->setText(t); },
                          [this](const QString& t) { Etq_Information_->setText(t); },
                          caseACocher(CCh_OptionsResultats_[0]),
                          caseACocher(CCh_OptionsResultats_[1]),
                          caseACocher(CCh_OptionsResultats_[2]),
                          caseACocher(CCh_ParDefaut_),
                      });
}

void Frm_OptionsResultats::afficherModeExpert() {
    const bool expert = app_.run.ModeExpert != 0;
    Etq_ModeExpert_->setVisible(expert);
    Cmd_Tables_->setVisible(expert);
}

bool Frm_OptionsResultats::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl (without Shift or Alt) and a left press on OK ask for the expert
    // code; the press is taken, so OK is not clicked and the dialog stays.
    if (watched == Cmd_OK_ && event->type() == QEvent::MouseButtonPress) {
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (souris->button() == Qt::LeftButton && souris->modifiers() == Qt::ControlModifier) {
            Frm_ModeExpert expert(app_.run, this);
            expert.exec();
            afficherModeExpert();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_OptionsResultats::Cmd_OK_Click() {
    BoundedArray<int>& options = app_.settings.OptionsResultats;
    bool change = false;
    for (int i = 0; i <= 2; ++i) {
        const int coche = toFlag(CCh_OptionsResultats_[i]->isChecked());
        if (coche != options[i]) {
            options[i] = coche;
            change = true;
        }
    }
    // The note must be written again.
    if (change) {
        app_.run.DonneesEnregistrees = FlagFalse;
        app_.run.ResultatsValides = FlagFalse;
    }
    if (CCh_ParDefaut_->isChecked())
        DefinirParDefaut();
    accept();
}

void Frm_OptionsResultats::Cmd_Tables_Click() {
    if (tables_)
        tables_();
}

void Frm_OptionsResultats::DefinirParDefaut() {
    zel::DefinirParDefaut(app_.run, app_.settings.OptionsResultats);
}

}  // namespace zel
