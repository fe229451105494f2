#include "ui/main/Frm_Coefficients.h"

#include "core/Application.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/SettingsUpdates.h"
#include "core/Units.h"
#include "mechanics/NewProject.h"
#include "output/Aide.h"
#include "platform/Platform.h"
#include "ui/input/BoiteImage.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zel {

namespace {

enum Groupe { Actions, Resistances, Feu };

struct LigneGamma {
    const char* indice;
    Groupe groupe;
};

// The rows in the order of ChampsCoefficients.
constexpr LigneGamma Lignes[Frm_Coefficients::NombreLignes] = {
    {"G,sup", Actions},    {"G,inf", Actions},    {"Q", Actions},
    {"M0", Resistances},   {"M1", Resistances},   {"M2", Resistances},
    {"c", Resistances},    {"v1", Resistances},   {"v2", Resistances},
    {"s", Resistances},    {"ap", Resistances},   {"M,fi", Feu},
    {"M,fis", Feu},        {"M,fic", Feu},
};
static_assert(std::size(Lignes) == ChampsCoefficients.size());

constexpr int LargeurBoite = 975, HauteurBoite = 285, GaucheBoite = 1200, PasLignes = 360;

// The first row of each group and the top of its first box, in twips.
int premiereLigne(Groupe g) { return g == Actions ? 0 : g == Resistances ? 3 : 11; }
int hautPremiereBoite(Groupe g) { return g == Feu ? 120 : 240; }

}  // namespace

void dessinerEtiquetteGamma(DrawTarget& cible, double marge, double haut, double gaucheBoite,
                            const std::string& indice, const std::string& policeSymbole) {
    const std::string policeGroupe = cible.font().name;
    const double X = cible.textWidth("X");
    const double egal = gaucheBoite - 3 * X;
    cible.setFontName(policeSymbole);
    const double gamma = cible.textWidth("g");
    cible.setFontName(policeGroupe);
    // A long subscript ("G,sup", "M,fis") moves the label left so that it
    // ends before the " =", never under it; the margin of the group is kept
    // where the label is short enough.
    const double gauche = std::max(0.0, std::min(marge, egal - gamma - cible.textWidth(indice)));
    cible.setCurrentX(gauche);
    cible.setCurrentY(haut);
    cible.setFontName(policeSymbole);
    cible.print("g", false);
    cible.setFontName(policeGroupe);
    const double decalage = cible.textHeight("X") / 2;
    cible.setCurrentY(cible.currentY() + decalage);
    cible.print(indice, false);
    cible.setCurrentY(cible.currentY() - decalage);
    cible.setCurrentX(std::max(egal, cible.currentX()));
    cible.print(" =", true);
}

Frm_Coefficients::Frm_Coefficients(Application& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app) {
    setObjectName("Frm_Coefficients");
    setWindowTitle("Coefficients partiels");
    setFont(arial(8.25, true));
    fixerTaille(this, 6015, 6720);

    Etq_Avertissement_ = creer<QLabel>(this, "Etq_Avertissement", 240, 240, 5535, 285);
    Etq_Avertissement_->setText("Valeurs Annexe Nationale");
    Etq_Avertissement_->setAlignment(Qt::AlignCenter);
    QFont souligne = font();
    souligne.setUnderline(true);
    Etq_Avertissement_->setFont(souligne);
    QPalette bleu = Etq_Avertissement_->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Etq_Avertissement_->setPalette(bleu);

    Img_GammaActions_ = creer<BoiteImage>(this, "Img_GammaActions", 240, 600, 2655, 1455);
    Img_GammaResistances_ = creer<BoiteImage>(this, "Img_GammaResistances", 3120, 600, 2655, 3255);
    Img_GammaFeu_ = creer<BoiteImage>(this, "Img_GammaFeu", 3120, 3960, 2655, 1335);
    BoiteImage* const groupes[] = {Img_GammaActions_, Img_GammaResistances_, Img_GammaFeu_};
    for (int i = 0; i < NombreLignes; ++i) {
        const Groupe g = Lignes[i].groupe;
        const std::string nom = "Txt_Coefficients(" + std::to_string(i) + ")";
        const int haut = hautPremiereBoite(g) + PasLignes * (i - premiereLigne(g));
        QLineEdit* boite =
            creer<QLineEdit>(groupes[g], nom.c_str(), GaucheBoite, haut, LargeurBoite, HauteurBoite);
        selectionnerAuFocus(boite);
        boite->installEventFilter(this);
        Txt_Coefficients_[i] = boite;
    }

    CCh_ParDefaut_ = creer<QCheckBox>(this, "CCh_ParDefaut", 240, 3480, 2655, 375);
    CCh_ParDefaut_->setText(QString::fromUtf8("Définir par défaut"));
    CCh_ParDefaut_->installEventFilter(this);
    Line1_ = creer<QFrame>(this, "Line1", 240, 4080, 2400, 15);
    Line1_->setFrameShape(QFrame::HLine);
    Cmd_ValeursDefaut_ = creer<QPushButton>(this, "Cmd_ValeursDefaut", 240, 4320, 2655, 495);
    Cmd_ValeursDefaut_->setText(QString::fromUtf8("Valeurs par défaut"));
    Etq_Aide_ = creer<QLabel>(this, "Etq_Aide", 240, 5520, 5535, 495);
    Etq_Aide_->setText(QString::fromUtf8("Coefficients partiels de sécurité..."));
    Etq_Aide_->setAlignment(Qt::AlignCenter);
    Etq_Aide_->setWordWrap(true);
    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 1440, 6120, 1455, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 3120, 6120, 1455, 375);
    Cmd_Annuler_->setText("Annuler");
    connect(Cmd_ValeursDefaut_, &QPushButton::clicked, this,
            &Frm_Coefficients::Cmd_ValeursDefaut_Click);
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_Coefficients::Cmd_OK_Click);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    setWindowIcon(QApplication::windowIcon());
    LireMSG();
    AfficherDonnees();
    setProperty(ProprieteContexteAide, 2014);
    installerAideF1(this, app_.run);
}

void Frm_Coefficients::afficher(Application& app, QWidget* parent) {
    Frm_Coefficients dialog(app, parent);
    dialog.exec();
}

bool Frm_Coefficients::editionDefaut() const { return app_.run.EditionCoefficientsDefaut != 0; }

void Frm_Coefficients::LireMSG() {
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        [this](const QString& t) {
            if (editionDefaut())
                setWindowTitle(windowTitle() + " " + t);
        },
        [this](const QString& t) { Etq_Avertissement_->setText(t); },
        [this](const QString& t) { Cmd_OK_->setText(t); },
        [this](const QString& t) { Cmd_Annuler_->setText(t); },
        [this](const QString& t) { CCh_ParDefaut_->setText(t); },
        [this](const QString& t) { aideParDefaut_ = texte(t); },
    };
    for (size_t i = 0; i < aides_.size(); ++i)
        legendes.push_back([this, i](const QString& t) { aides_[i] = texte(t); });
    legendes.push_back([this](const QString& t) { Etq_Aide_->setText(t); });
    legendes.push_back([this](const QString& t) { Cmd_ValeursDefaut_->setText(t); });
    appliquerLegendes(LireSectionMSG("#COEFF", 23), legendes);
}

void Frm_Coefficients::AfficherDonnees() {
    CCh_ParDefaut_->setVisible(editionDefaut());
    Cmd_ValeursDefaut_->setVisible(!editionDefaut());
    travail_ = editionDefaut() ? app_.settings.CoefficientsDefaut : app_.project.Coefficients;

    // The gap right of the boxes, in the picture's own twips, is the left
    // margin of the labels in every group.
    const QLineEdit* premiere = Txt_Coefficients_[0];
    const double twipsParPixel = 1440.0 / Img_GammaActions_->logicalDpiX();
    const double marge =
        (Img_GammaActions_->width() - premiere->x() - premiere->width()) * twipsParPixel;
    const NoteFonts polices{app_.settings.PoliceNormale, app_.settings.PoliceSymbole};
    BoiteImage* const groupes[] = {Img_GammaActions_, Img_GammaResistances_, Img_GammaFeu_};
    for (int g = Actions; g <= Feu; ++g)
        groupes[g]->dessiner(
            [&](DrawTarget& cible) {
                cible.setFont({"Arial", 8.25, true});
                for (int i = 0; i < NombreLignes; ++i) {
                    if (Lignes[i].groupe != g)
                        continue;
                    const QLineEdit* boite = Txt_Coefficients_[i];
                    dessinerEtiquetteGamma(cible, marge, boite->y() * twipsParPixel,
                                           boite->x() * twipsParPixel, Lignes[i].indice,
                                           app_.settings.PoliceSymbole);
                }
            },
            polices);
    AfficherValeursGamma();
}

void Frm_Coefficients::AfficherValeursGamma() {
    for (int i = 0; i < NombreLignes; ++i) {
        textesAffiches_[i] = qtexte(FormaterValeur(travail_.*ChampsCoefficients[i], "0.000"));
        Txt_Coefficients_[i]->setText(textesAffiches_[i]);
    }
}

bool Frm_Coefficients::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == CCh_ParDefaut_)
            Etq_Aide_->setText(qtexte(aideParDefaut_));
        for (int i = 0; i < NombreLignes; ++i)
            if (watched == Txt_Coefficients_[i])
                Etq_Aide_->setText(qtexte(aides_[i]));
    } else if (event->type() == QEvent::FocusOut) {
        Etq_Aide_->clear();
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_Coefficients::Cmd_ValeursDefaut_Click() {
    travail_ = app_.settings.CoefficientsDefaut;
    AfficherValeursGamma();
}

double Frm_Coefficients::valeurLue(int i) const {
    // A box left as it was shown keeps the value it showed, whatever digits
    // beyond the third it held: OK without a change changes nothing.
    const QString saisi = Txt_Coefficients_[i]->text();
    return saisi == textesAffiches_[i] ? travail_.*ChampsCoefficients[i] : LireValeur(texte(saisi));
}

void Frm_Coefficients::Cmd_OK_Click() {
    CoefficientsPartiels lu = travail_;
    for (int i = 0; i < NombreLignes; ++i)
        lu.*ChampsCoefficients[i] = valeurLue(i);
    for (int i = 0; i < NombreLignes; ++i)
        if (!CoefficientAdmissible(static_cast<size_t>(i), lu.*ChampsCoefficients[i])) {
            platform().beep();
            Txt_Coefficients_[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    // A typed factor is held as the project file holds it, to six decimals,
    // once within its range: saved and opened again, the project gives the
    // same note. A box left as shown keeps its value.
    for (int i = 0; i < NombreLignes; ++i)
        if (Txt_Coefficients_[i]->text() != textesAffiches_[i])
            lu.*ChampsCoefficients[i] = ValeurEnregistrable(lu.*ChampsCoefficients[i]);
    travail_ = lu;

    CoefficientsPartiels& edite =
        editionDefaut() ? app_.settings.CoefficientsDefaut : app_.project.Coefficients;
    const auto differe = [&](double CoefficientsPartiels::*champ) {
        return travail_.*champ != edite.*champ;
    };
    const bool change = std::any_of(ChampsCoefficients.begin(), ChampsCoefficients.end(), differe);
    if (change) {
        app_.run.DonneesEnregistrees = FlagFalse;
        app_.run.ResultatsValides = FlagFalse;
    }
    if (editionDefaut()) {
        edite = travail_;
        if (CCh_ParDefaut_->isChecked())
            EcrireNouveauxCoefficients();
    } else {
        const bool actions = differe(&CoefficientsPartiels::GammaGSup) ||
                             differe(&CoefficientsPartiels::GammaGInf) ||
                             differe(&CoefficientsPartiels::GammaQ);
        edite = travail_;
        if (actions && Message("?", MessageStyle::YesNo, "OKPOURREGENERERCOMBINAISONS") == Answer::Yes)
            InitialiserCombinaisons(app_.project);
    }
    accept();
}

void Frm_Coefficients::EcrireNouveauxCoefficients() {
    zel::EcrireNouveauxCoefficients(app_.run, app_.settings.CoefficientsDefaut);
}

}  // namespace zel
