#include "ui/input/Frm_Section.h"

#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Units.h"
#include "platform/Platform.h"
#include "slimfloor/SectionGeometry.h"
#include "ui/input/BoiteImage.h"
#include "ui/input/ControlesSaisie.h"
#include "ui/input/Frm_SelProfilAcier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <utility>

// message keys: LONGUEURRENFORTINCORRECTE LARGEURRENFORTINCORRECTE
// message keys: EPAISSEURRENFORTINCORRECTE SECTIONRENFORTINCORRECTE

// message keys: ARMATURESHORSCHAMBRES SECTIONNONDEFINIE PLATSUPERIEURAPPUI

namespace zel {

namespace {

// The layout, in twips: the preview, a middle column and the bar column.
constexpr int HauteurForme = 6420;
constexpr int XMilieu = 4440;
constexpr int LargeurMilieu = 4200;
constexpr int XBarres = 8760;
constexpr int LargeurBarres = 3600;
constexpr int LargeurForme = XBarres + LargeurBarres + 120;
constexpr int LargeurEtroite = XBarres;  // without the bar column

constexpr int YRenfort = 2100;  // top of the plate and slim-floor frames

const char* const DiametresCadres[] = {"6", "8", "10", "12", "14", "16"};
const char* const DiametresBarres[] = {"6", "8", "10", "12", "14", "16", "20", "25", "30"};

template <class Control>
Control* avecTexte(Control* control, const char* texte) {
    control->setText(QString::fromUtf8(texte));
    return control;
}

// A box of the plate that does not apply: disabled, light grey, empty.
void griserBoite(QLineEdit* boite, bool grise) {
    boite->setEnabled(!grise);
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, grise ? QColor(192, 192, 192) : QColor(Qt::white));
    boite->setPalette(palette);
    if (grise)
        boite->clear();
}

// The value of a list item in mm: "12" gives 12.
double valeurItem(const QComboBox* liste, int index) {
    return LireValeur(texte(liste->itemText(index)));
}

// The first item from `premier` whose value is within 0.1 of `mm`, else
// item 0.
int itemDe(const QComboBox* liste, double mm, int premier) {
    for (int i = premier; i < liste->count(); ++i)
        if (std::abs(valeurItem(liste, i) - mm) < 0.1)
            return i;
    return 0;
}

// A diameter of a layer list in cm: 0 for the first item (no bar).
double diametreChoisi(const QComboBox* liste) {
    const int i = liste->currentIndex();
    return i <= 0 ? 0 : valeurItem(liste, i) / 10;
}

bool differe(double a, double b, double tolerance = 0.001) { return std::abs(a - b) > tolerance; }

// The bars of an encased section as the dialog edits them: the top and
// intermediate layers at positions 0 and 1, the bottom layer at 0 to 2.
bool armaturesChangees(const ArmaturesEnrobage& a, const ArmaturesEnrobage& s) {
    if (differe(a.DiametreCadres, s.DiametreCadres) ||
        differe(a.EnrobageParement, s.EnrobageParement) ||
        differe(a.EnrobageSemelles, s.EnrobageSemelles) ||
        differe(a.PositionLitIntermediaire, s.PositionLitIntermediaire))
        return true;
    for (int i = 0; i <= 2; ++i)
        if (differe(a.DiametresLitInferieur[i], s.DiametresLitInferieur[i]) ||
            a.NombresLitInferieur[i] != s.NombresLitInferieur[i])
            return true;
    for (int i = 0; i <= 1; ++i)
        if (differe(a.DiametresLitSuperieur[i], s.DiametresLitSuperieur[i]) ||
            a.NombresLitSuperieur[i] != s.NombresLitSuperieur[i] ||
            differe(a.DiametresLitIntermediaire[i], s.DiametresLitIntermediaire[i]) ||
            a.NombresLitIntermediaire[i] != s.NombresLitIntermediaire[i])
            return true;
    return false;
}

}  // namespace

Frm_Section::Frm_Section(Application& app, QWidget* parent, VerificationGeometrie verifier)
    : FormulaireSaisie(app, parent), verifier_(std::move(verifier)) {
    setObjectName("Frm_Section");
    if (!verifier_) {
        const ProjectData& p = copie();
        verifier_ = [rive = p.PoutreDeRive, enrobee = p.PoutreEnrobee](
                        int type, const ProfilAcier& profil, double appui, const PlatRenfort& plat,
                        const ArmaturesEnrobage& armatures, double dalle) {
            return VerifierGeometrieSection(type, profil, appui, plat, armatures, dalle, rive,
                                            enrobee);
        };
    }
    construire();
    relier();
    installerAideF1(this, app.run);
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
        ActualiserDessin();
    });
    definirContexteAide(2005);
}

Frm_Section::~Frm_Section() {
    // Closing takes the focus from a box, whose refresh must not run on a
    // dialog being destroyed.
    for (QObject* enfant : findChildren<QObject*>())
        enfant->disconnect(this);
}

void Frm_Section::afficher(Application& app, QWidget* parent) {
    Frm_Section dialog(app, parent);
    dialog.exec();
}

// --- Controls ---------------------------------------------------------------

void Frm_Section::construire() {
    setFont(arial(8));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowTitle(QString::fromUtf8("Section"));

    Img_Section = creer<BoiteImage>(this, "Img_Section", 120, 120, 4200, HauteurForme - 240);
    Etq_Validite = avecTexte(creer<QLabel>(Img_Section, "Etq_Validite", 0, HauteurForme - 240 - 360,
                                           4200, 360),
                             "Dimensions non valides");
    Etq_Validite->setAlignment(Qt::AlignCenter);
    Etq_Validite->setFont(arial(8, true));
    Etq_Validite->setAutoFillBackground(true);
    QPalette rouge = Etq_Validite->palette();
    rouge.setColor(QPalette::Window, QColor(255, 0, 0));
    rouge.setColor(QPalette::WindowText, QColor(255, 255, 255));
    Etq_Validite->setPalette(rouge);
    Etq_Validite->hide();

    construireColonneMilieu();
    construireColonneBarres();
}

void Frm_Section::construireColonneMilieu() {
    Cdr_Section = creer<QGroupBox>(this, "Cdr_Section", XMilieu, 60, LargeurMilieu, 1980);
    Cdr_Section->setTitle(QString::fromUtf8("Profilé"));
    const auto ligne = [this](const char* nomEtq, const char* nomValeur, const char* legende,
                              int y, QLabel*& etq, QLabel*& valeur) {
        etq = avecTexte(creer<QLabel>(Cdr_Section, nomEtq, 120, y, 1500, 255), legende);
        valeur = creer<QLabel>(Cdr_Section, nomValeur, 1680, y, 2400, 255);
    };
    ligne("Etq_Serie", "Etq_NomSerie", "Série", 300, Etq_Serie, Etq_NomSerie);
    ligne("Etq_Section", "Etq_NomSection", "Profilé", 600, Etq_Section, Etq_NomSection);
    ligne("Etq_Nuance", "Etq_NomNuance", "Nuance", 900, Etq_Nuance, Etq_NomNuance);
    ligne("Etq_Reduction", "Etq_NormeReduction", "Norme", 1200, Etq_Reduction, Etq_NormeReduction);
    Cmd_SelProfilAcier = avecTexte(
        creer<QPushButton>(Cdr_Section, "Cmd_SelProfilAcier", 1680, 1530, 2400, 345), "Profilé...");

    Cdr_Renfort = creer<QGroupBox>(this, "Cdr_Renfort", XMilieu, YRenfort, LargeurMilieu, 2040);
    CCh_Renfort = avecTexte(creer<QCheckBox>(Cdr_Renfort, "CCh_Renfort", 120, 300, 3900, 285),
                            "Tôle sous la semelle inférieure");
    const char* renforts[3] = {"Lr =", "br =", "tr ="};
    for (int i = 0; i < 3; ++i) {
        const int y = 720 + 390 * i;
        Etq_Renfort[i] = avecTexte(creerElement<QLabel>(Cdr_Renfort, "Etq_Renfort", i, 120, y, 2400, 285),
                                   renforts[i]);
        Txt_Renfort[i] = creerElement<QLineEdit>(Cdr_Renfort, "Txt_Renfort", i, 2640, y - 30, 1400, 315);
    }

    Cdr_PoutreIntegree =
        creer<QGroupBox>(this, "Cdr_PoutreIntegree", XMilieu, YRenfort, LargeurMilieu, 2040);
    Cdr_PoutreIntegree->setTitle(QString::fromUtf8("Poutre intégrée"));
    const int yPlat[4] = {300, 660, 1020, 1680};
    for (int i = 0; i < 4; ++i) {
        Etq_Plat[i] = avecTexte(
            creerElement<QLabel>(Cdr_PoutreIntegree, "Etq_Plat", i, 120, yPlat[i], 2400, 285),
            i == 1 ? "t =" : "");
        Txt_Plat[i] =
            creerElement<QLineEdit>(Cdr_PoutreIntegree, "Txt_Plat", i, 2640, yPlat[i] - 30, 1400, 315);
    }
    Lin_Appui = creer<QFrame>(Cdr_PoutreIntegree, "Lin_Appui", 120, 1365, 3960, 30);
    Lin_Appui->setFrameShape(QFrame::HLine);
    Etq_LargeurAppui = avecTexte(
        creer<QLabel>(Cdr_PoutreIntegree, "Etq_LargeurAppui", 120, 1410, 3960, 255), "Appui");
    Cdr_PoutreIntegree->hide();

    Cdr_OptionsAffichage =
        creer<QGroupBox>(this, "Cdr_OptionsAffichage", XMilieu, 4260, LargeurMilieu, 720);
    Cdr_OptionsAffichage->setTitle(QString::fromUtf8("Affichage"));
    const char* options[2] = {"Armatures", "Cotation"};
    for (int i = 0; i < 2; ++i) {
        CCh_OptionsAffichage[i] = avecTexte(
            creerElement<QCheckBox>(Cdr_OptionsAffichage, "CCh_OptionsAffichage", i,
                                    i == 1 ? 120 : 2160, 330, 1900, 285),
            options[i]);
        CCh_OptionsAffichage[i]->setChecked(true);
    }

    Cmd_OK = avecTexte(creer<QPushButton>(this, "Cmd_OK", XMilieu + 1200, 5820, 1215, 375), "OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = avecTexte(
        creer<QPushButton>(this, "Cmd_Annuler", XMilieu + 2640, 5820, 1215, 375), "Annuler");
}

void Frm_Section::construireColonneBarres() {
    const auto cadre = [this](const char* nom, const char* titre, int y, int hauteur) {
        auto* c = creer<QGroupBox>(this, nom, XBarres, y, LargeurBarres, hauteur);
        c->setTitle(QString::fromUtf8(titre));
        return c;
    };
    Cdr_Cadres = cadre("Cdr_Cadres", "Cadres", 60, 1440);
    Etq_DEtrier = avecTexte(creer<QLabel>(Cdr_Cadres, "Etq_DEtrier", 120, 330, 2460, 285), "d (mm) =");
    Cmb_DEtrier = creer<QComboBox>(Cdr_Cadres, "Cmb_DEtrier", 2640, 300, 840, 315);
    Etq_Enrobage = avecTexte(creer<QLabel>(Cdr_Cadres, "Etq_Enrobage", 120, 690, 2460, 285), "c =");
    Txt_Enrobage = creer<QLineEdit>(Cdr_Cadres, "Txt_Enrobage", 2640, 660, 840, 315);
    Etq_EnrobageSemelles = avecTexte(
        creer<QLabel>(Cdr_Cadres, "Etq_EnrobageSemelles", 120, 1050, 2460, 285), "cs =");
    Txt_EnrobageSemelles = creer<QLineEdit>(Cdr_Cadres, "Txt_EnrobageSemelles", 2640, 1020, 840, 315);

    // A layer frame: the diameter header (label 0), then a row per position
    // i: its label i + 1 and its diameter list, on row `rang` of the frame.
    const auto entete = [](QGroupBox* c, const char* nomEtq) {
        return avecTexte(creerElement<QLabel>(c, nomEtq, 0, 120, 270, 3360, 255), "d (mm) =");
    };
    const auto rangee = [](QGroupBox* c, QLabel*& etiquette, const char* nomEtq,
                           const char* nomListe, int i, int rang) {
        const char* positions[3] = {"Ext.", "Int.", "Centre"};
        const int y = 600 + 360 * rang;
        etiquette =
            avecTexte(creerElement<QLabel>(c, nomEtq, i + 1, 120, y + 30, 1200, 255), positions[i]);
        return creerElement<QComboBox>(c, nomListe, i, 1440, y, 1000, 315);
    };
    Cdr_LitSup = cadre("Cdr_LitSup", "Lit supérieur", 1560, 1320);
    Etq_DLitSup[0] = entete(Cdr_LitSup, "Etq_DLitSup");
    Cdr_LitInt = cadre("Cdr_LitInt", "Lit intermédiaire", 2940, 1680);
    Etq_DLitInt[0] = entete(Cdr_LitInt, "Etq_DLitInt");
    for (int i = 0; i < 2; ++i) {
        Cmb_DLitSup[i] = rangee(Cdr_LitSup, Etq_DLitSup[i + 1], "Etq_DLitSup", "Cmb_DLitSup", i, i);
        Cmb_DLitInt[i] = rangee(Cdr_LitInt, Etq_DLitInt[i + 1], "Etq_DLitInt", "Cmb_DLitInt", i, i);
    }
    Etq_PosLitInt = avecTexte(creer<QLabel>(Cdr_LitInt, "Etq_PosLitInt", 120, 1350, 1260, 285),
                              "Position :");
    Txt_PosLitInt = creer<QLineEdit>(Cdr_LitInt, "Txt_PosLitInt", 1440, 1320, 1000, 315);

    Cdr_LitInf = cadre("Cdr_LitInf", "Lit inférieur", 4680, 1680);
    Etq_DLitInf[0] = entete(Cdr_LitInf, "Etq_DLitInf");
    // Shown in the order exterior (0), central (2), interior (1).
    const int rang[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        Cmb_DLitInf[i] =
            rangee(Cdr_LitInf, Etq_DLitInf[i + 1], "Etq_DLitInf", "Cmb_DLitInf", i, rang[i]);
        Cmb_NLitInf[i] =
            creerElement<QComboBox>(Cdr_LitInf, "Cmb_NLitInf", i, 2520, 600 + 360 * rang[i], 960, 315);
    }
}

void Frm_Section::relier() {
    const auto actualiser = [this] { proteger("ActualiserDessin", [this] { ActualiserDessin(); }); };
    const auto surListe = [this, actualiser](QComboBox* liste) {
        connect(liste, &QComboBox::currentIndexChanged, this, [this, actualiser] {
            if (ChargementEnCours == 0)
                actualiser();
        });
    };
    surListe(Cmb_DEtrier);
    for (QComboBox* l : {Cmb_DLitSup[0], Cmb_DLitSup[1], Cmb_DLitInt[0], Cmb_DLitInt[1],
                         Cmb_DLitInf[0], Cmb_DLitInf[1], Cmb_DLitInf[2], Cmb_NLitInf[0],
                         Cmb_NLitInf[1], Cmb_NLitInf[2]})
        surListe(l);
    for (QCheckBox* c : CCh_OptionsAffichage)
        connect(c, &QCheckBox::toggled, this, actualiser);

    std::vector<QLineEdit*> boites = {Txt_Enrobage, Txt_EnrobageSemelles, Txt_PosLitInt};
    boites.insert(boites.end(), Txt_Renfort.begin(), Txt_Renfort.end());
    boites.insert(boites.end(), Txt_Plat.begin(), Txt_Plat.end());
    for (QLineEdit* b : boites) {
        // Leaving a box refreshes the drawing; it is never refused.
        connect(b, &QLineEdit::editingFinished, this, actualiser);
        selectionnerAuFocus(b);
    }
    for (int i = 0; i < 3; ++i)
        donnerFocusAuClic(Etq_Renfort[i], Txt_Renfort[i]);
    for (int i = 0; i < 4; ++i)
        donnerFocusAuClic(Etq_Plat[i], Txt_Plat[i]);
    donnerFocusAuClic(Etq_Enrobage, Txt_Enrobage);
    donnerFocusAuClic(Etq_EnrobageSemelles, Txt_EnrobageSemelles);

    connect(CCh_Renfort, &QCheckBox::toggled, this,
            [this] { proteger("CCh_Renfort_Click", [this] { CCh_Renfort_Click(); }); });
    connect(Cmd_SelProfilAcier, &QPushButton::clicked, this, [this] {
        proteger("Cmd_SelProfilAcier_Click", [this] { Cmd_SelProfilAcier_Click(); });
    });
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// --- Captions ---------------------------------------------------------------

std::string Frm_Section::unite() const {
    const DisplayUnits& u = application().settings.Unites;
    return u.NomsUnitesLongueur[u.UniteLongueur];
}

void Frm_Section::LireMSG() {
    static_assert(LignesTextes == 35);
    const auto legende = [](auto* controle) {
        return [controle](const QString& t) { controle->setText(t); };
    };
    const auto titre = [](QGroupBox* cadre) {
        return [cadre](const QString& t) { cadre->setTitle(t); };
    };
    const QString u = qtexte(" (" + unite() + ") =");
    const auto avecUnite = [u](QLabel* label) {
        return [label, u](const QString& t) { label->setText(t + u); };
    };
    const auto tous = [](std::vector<QLabel*> labels, QString suite) {
        return [labels, suite](const QString& t) {
            for (QLabel* l : labels)
                l->setText(t + suite);
        };
    };
    const auto dans = [](std::string& cible) {
        return [&cible](const QString& t) { cible = texte(t); };
    };
    const bool ylm = copie().TypePoutre == 6;
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        legende(Cmd_OK),
        legende(Cmd_Annuler),
        legende(Cmd_SelProfilAcier),
        titre(Cdr_Section),
        titre(Cdr_Cadres),
        titre(Cdr_LitSup),
        titre(Cdr_LitInt),
        titre(Cdr_LitInf),
        legende(Etq_Serie),
        legende(Etq_Section),
        [this](const QString& t) {
            Etq_Nuance->setText(t);
            legendeNuance_ = texte(t);
        },
        [this](const QString& t) {
            Etq_Reduction->setText(t);
            legendeReduction_ = texte(t);
        },
        legende(CCh_Renfort),
        avecUnite(Etq_Renfort[0]),
        avecUnite(Etq_Renfort[1]),
        avecUnite(Etq_Renfort[2]),
        titre(Cdr_OptionsAffichage),
        legende(CCh_OptionsAffichage[1]),
        legende(CCh_OptionsAffichage[0]),
        avecUnite(Etq_Enrobage),
        avecUnite(Etq_EnrobageSemelles),
        tous({Etq_DLitSup[1], Etq_DLitInt[1], Etq_DLitInf[1]}, ""),
        tous({Etq_DLitSup[2], Etq_DLitInt[2], Etq_DLitInf[2]}, ""),
        legende(Etq_DLitInf[3]),
        tous({Etq_DEtrier, Etq_DLitSup[0], Etq_DLitInt[0], Etq_DLitInf[0]}, " (mm) ="),
        [this, ylm](const QString& t) {
            // The plate of KZT type B lies on top of the T's web.
            const std::string dessus =
                copie().TypePoutre == 5 ? texteDeCle("PLATSUPERIEURAPPUI") : std::string();
            if (!ylm)
                Cdr_PoutreIntegree->setTitle(dessus.empty() ? t : qtexte(dessus));
        },
        [this, ylm](const QString& t) {
            if (ylm)
                Cdr_PoutreIntegree->setTitle(t);
        },
        legende(Etq_LargeurAppui),
        legende(Etq_Validite),
        dans(TexteLegendeCotes),
        dans(TexteSansBarre),
        dans(TextesNombreBarres[1]),
        dans(TextesNombreBarres[2]),
        dans(TextesNombreBarres[3]),
    };
    appliquerLegendes(LireSectionMSG("#SECTION", 35), legendes);
}

// --- Filling ----------------------------------------------------------------

void Frm_Section::afficherCm(QLineEdit* boite, double valeur) const {
    const DisplayUnits& u = application().settings.Unites;
    afficherValeur(boite, valeur, [&u](double v) { return ConvertirUnites(u, v, 0, 1); });
}

double Frm_Section::lireCm(const QLineEdit* boite) const {
    return valeurBoite(boite, application().settings.Unites, 0, 1);
}

void Frm_Section::retrecir() { fixerTaille(this, LargeurEtroite, HauteurForme); }

void Frm_Section::montrerBarres(bool visible) {
    for (QGroupBox* c : {Cdr_Cadres, Cdr_LitSup, Cdr_LitInt, Cdr_LitInf})
        c->setVisible(visible);
}

void Frm_Section::AfficherDonnees() {
    ChargementEnCours = -1;
    const ProjectData& p = copie();
    // Every working record comes from the project at each opening.
    PoutreIntegreeTravail_ = p.PoutreIntegree;
    RenfortTravail_ = p.Renfort;
    ArmaturesTravail_ = p.ArmaturesPoutre;
    ProfilTravail_ = p.Profil;

    if (p.TypePoutre <= 2) {
        Cdr_Renfort->show();
        Cdr_PoutreIntegree->hide();
        const bool enrobee = p.PoutreEnrobee != 0;
        montrerBarres(enrobee);
        CCh_OptionsAffichage[0]->setVisible(enrobee);
        if (enrobee) {
            remplirListes();
            afficherCm(Txt_Enrobage, ArmaturesTravail_.EnrobageParement);
            afficherCm(Txt_EnrobageSemelles, ArmaturesTravail_.EnrobageSemelles);
            afficherCm(Txt_PosLitInt, ArmaturesTravail_.PositionLitIntermediaire);
        } else {
            retrecir();
        }
    } else {
        afficherPoutreIntegree();
    }

    Etq_NomSerie->setText(qtexte(ProfilTravail_.Serie));
    Etq_NomSection->setText(qtexte(ProfilTravail_.Nom));
    afficherNuance();

    {
        // The handler runs below in the loading state, whatever the box's
        // former state.
        const QSignalBlocker bloque(CCh_Renfort);
        CCh_Renfort->setChecked(p.Renfort.RenfortPresent != 0);
    }
    CCh_Renfort_Click();
    if (p.Renfort.RenfortPresent != 0) {
        afficherCm(Txt_Renfort[0], p.Renfort.LongueurRenfort);
        afficherCm(Txt_Renfort[1], p.Renfort.LargeurRenfort);
        afficherCm(Txt_Renfort[2], p.Renfort.EpaisseurRenfort);
        ActualiserDessin();
    }
    ChargementEnCours = 0;
}

// Types 3 to 6: the slim-floor frame in place of the plate's, with the boxes
// of the type.
void Frm_Section::afficherPoutreIntegree() {
    const ProjectData& p = copie();
    const QString u = qtexte(" (" + unite() + ") =");
    retrecir();
    CCh_OptionsAffichage[0]->hide();  // no bars to show
    Cdr_Renfort->hide();
    Cdr_PoutreIntegree->move(Cdr_Renfort->pos());
    Cdr_PoutreIntegree->show();
    montrerBarres(false);
    const bool ylm = p.TypePoutre == 6;
    Etq_Plat[0]->setText((ylm ? "bd" : "b") + u);
    afficherCm(Txt_Plat[0], ylm ? ProfilTravail_.Debord : RenfortTravail_.LargeurRenfort);
    Etq_Plat[1]->setVisible(!ylm);
    Txt_Plat[1]->setVisible(!ylm);
    if (!ylm) {
        Etq_Plat[1]->setText("t" + u);
        afficherCm(Txt_Plat[1], RenfortTravail_.EpaisseurRenfort);
    }
    const bool kzt = p.TypePoutre == 4 || p.TypePoutre == 5;
    Etq_Plat[2]->setVisible(kzt);
    Txt_Plat[2]->setVisible(kzt);
    if (kzt) {
        Etq_Plat[2]->setText("hT" + u);
        afficherCm(Txt_Plat[2], ProfilTravail_.HauteurTe);
    }
    Etq_Plat[3]->setText("Ls" + u);
    afficherCm(Txt_Plat[3], PoutreIntegreeTravail_.LargeurAppui);
}

void Frm_Section::afficherNuance() {
    const ProfilAcier& p = ProfilTravail_;
    if (application().run.ModeExpert != 0 && p.ValeursImposees != 0) {
        const DisplayUnits& u = application().settings.Unites;
        const std::string contrainte =
            " (" + u.NomsUnitesForce[u.UniteForce] + "/" + unite() + "2) =";
        Etq_Nuance->setText(qtexte("fy" + contrainte));
        Etq_NomNuance->setText(qtexte(ConvertirUnites(u, p.fyImpose, 1, -2)));
        Etq_Reduction->setText(qtexte("fu" + contrainte));
        Etq_NormeReduction->setText(qtexte(ConvertirUnites(u, p.fuImpose, 1, -2)));
    } else {
        Etq_Nuance->setText(qtexte(legendeNuance_));
        Etq_NomNuance->setText(qtexte(p.Nuance + " - " + p.Qualite));
        Etq_Reduction->setText(qtexte(legendeReduction_));
        Etq_NormeReduction->setText(qtexte(p.Norme));
    }
}

void Frm_Section::remplirListes() {
    const ArmaturesEnrobage& ar = ArmaturesTravail_;
    for (const char* d : DiametresCadres)
        Cmb_DEtrier->addItem(QString::fromLatin1(d));
    Cmb_DEtrier->setCurrentIndex(itemDe(Cmb_DEtrier, 10 * ar.DiametreCadres, 0));

    const auto remplir = [this](QComboBox* liste, double diametre) {
        liste->addItem(qtexte(TexteSansBarre));
        for (const char* d : DiametresBarres)
            liste->addItem(QString::fromLatin1(d));
        liste->setCurrentIndex(itemDe(liste, 10 * diametre, 1));
    };
    for (int i = 0; i <= 1; ++i) {
        remplir(Cmb_DLitSup[i], ar.DiametresLitSuperieur[i]);
        remplir(Cmb_DLitInt[i], ar.DiametresLitIntermediaire[i]);
    }
    for (int i = 0; i <= 2; ++i) {
        remplir(Cmb_DLitInf[i], ar.DiametresLitInferieur[i]);
        for (int n = 1; n <= 3; ++n)
            Cmb_NLitInf[i]->addItem(qtexte(TextesNombreBarres[n]));
        Cmb_NLitInf[i]->setCurrentIndex(ar.NombresLitInferieur[i] - 1);
    }
}

// --- Plate check box --------------------------------------------------------

void Frm_Section::CCh_Renfort_Click() {
    const bool coche = CCh_Renfort->isChecked();
    for (int i = 0; i < 3; ++i) {
        Etq_Renfort[i]->setEnabled(coche);
        griserBoite(Txt_Renfort[i], !coche);
    }
    if (ChargementEnCours != 0)
        return;
    PlatRenfort& r = RenfortTravail_;
    if (!coche) {
        r.RenfortPresent = 0;
    } else if (r.RenfortPresent == 0) {
        // A new plate: a third of the span, 2 cm narrower than the flange, and
        // as thick as the flange by steps.
        r.RenfortPresent = -1;
        const double L = copie().Portees[1];
        const double b = ProfilTravail_.Largeur, tf = ProfilTravail_.EpaisseurSemelle;
        r.LongueurRenfort = 10 * Int(L / 30);
        r.LargeurRenfort = Int(b) - 2;
        r.EpaisseurRenfort = tf < 1.2 ? 1.0 : tf < 1.6 ? 1.2 : tf < 2.0 ? 1.6 : 2.0;
        afficherCm(Txt_Renfort[0], r.LongueurRenfort);
        afficherCm(Txt_Renfort[1], r.LargeurRenfort);
        afficherCm(Txt_Renfort[2], r.EpaisseurRenfort);
    }
    ActualiserDessin();
}

// --- Refresh and drawing ----------------------------------------------------

bool Frm_Section::lireRenfort() {
    PlatRenfort& r = RenfortTravail_;
    if (copie().TypePoutre > 2)
        return true;
    if (!CCh_Renfort->isChecked()) {
        r.LongueurRenfort = r.LargeurRenfort = r.EpaisseurRenfort = 0;
        return true;
    }
    r.LongueurRenfort = lireCm(Txt_Renfort[0]);
    r.LargeurRenfort = lireCm(Txt_Renfort[1]);
    r.EpaisseurRenfort = lireCm(Txt_Renfort[2]);
    // A negative width or thickness: no plate in the drawing.
    if (r.EpaisseurRenfort < 0 || r.LargeurRenfort < 0)
        r.EpaisseurRenfort = 0;
    return !(r.EpaisseurRenfort > 10 || r.LargeurRenfort > 2 * ProfilTravail_.Largeur);
}

void Frm_Section::lirePoutreIntegree() {
    const int type = copie().TypePoutre;
    if (type < 3)
        return;
    if (type == 6) {
        ProfilTravail_.Debord = lireCm(Txt_Plat[0]);
        ProfilTravail_.LargeurSemelleSuperieure = ProfilTravail_.Largeur - 2 * ProfilTravail_.Debord;
    } else {
        RenfortTravail_.LargeurRenfort = lireCm(Txt_Plat[0]);
        RenfortTravail_.EpaisseurRenfort = lireCm(Txt_Plat[1]);
        if (type != 3)
            ProfilTravail_.HauteurTe = lireCm(Txt_Plat[2]);
    }
    PoutreIntegreeTravail_.LargeurAppui = lireCm(Txt_Plat[3]);
}

void Frm_Section::lireArmatures() {
    const ProjectData& p = copie();
    if (p.TypePoutre > 2 || p.PoutreEnrobee == 0)
        return;
    ArmaturesEnrobage& ar = ArmaturesTravail_;
    ar.DiametreCadres = valeurItem(Cmb_DEtrier, Cmb_DEtrier->currentIndex()) / 10;
    ar.EnrobageParement = lireCm(Txt_Enrobage);
    ar.EnrobageSemelles = lireCm(Txt_EnrobageSemelles);
    for (int i = 0; i <= 1; ++i) {
        ar.DiametresLitSuperieur[i] = diametreChoisi(Cmb_DLitSup[i]);
        ar.DiametresLitIntermediaire[i] = diametreChoisi(Cmb_DLitInt[i]);
    }
    for (int i = 0; i <= 2; ++i) {
        // No bar at a position: its count list is locked and the count kept.
        // A stored count the list does not offer (a damaged file) leaves the
        // list without a selection, and is kept until the user chooses one.
        ar.DiametresLitInferieur[i] = diametreChoisi(Cmb_DLitInf[i]);
        Cmb_NLitInf[i]->setEnabled(ar.DiametresLitInferieur[i] > 0);
        if (ar.DiametresLitInferieur[i] > 0 && Cmb_NLitInf[i]->currentIndex() >= 0)
            ar.NombresLitInferieur[i] = Cmb_NLitInf[i]->currentIndex() + 1;
    }
    const bool intermediaire =
        ar.DiametresLitIntermediaire[0] != 0 || ar.DiametresLitIntermediaire[1] != 0;
    Etq_PosLitInt->setEnabled(intermediaire);
    Txt_PosLitInt->setEnabled(intermediaire);
    if (!intermediaire)
        return;
    ar.PositionLitIntermediaire = lireCm(Txt_PosLitInt);
    if (ar.PositionLitIntermediaire <= 0) {
        // A layer without a position: a quarter of the profile height.
        ar.PositionLitIntermediaire = ProfilTravail_.Hauteur / 4;
        afficherCm(Txt_PosLitInt, ar.PositionLitIntermediaire);
    }
}

bool Frm_Section::geometrieValide() const {
    const ProjectData& p = copie();
    return verifier_(p.TypePoutre, ProfilTravail_, PoutreIntegreeTravail_.LargeurAppui,
                     RenfortTravail_, ArmaturesTravail_, p.EpaisseurDalle);
}

ApercuSection Frm_Section::apercu() const {
    const ProjectData& p = copie();
    ApercuSection a;
    a.TypePoutre = p.TypePoutre;
    a.PoutreDeRive = p.PoutreDeRive;
    a.PoutreEnrobee = p.PoutreEnrobee;
    a.EpaisseurDalle = p.EpaisseurDalle;
    a.profil = ProfilTravail_;
    a.renfort = RenfortTravail_;
    a.armatures = ArmaturesTravail_;
    a.renfortProjet = p.Renfort;
    a.cotation = CCh_OptionsAffichage[1]->isChecked();
    a.armaturesVisibles = CCh_OptionsAffichage[0]->isChecked();
    a.TexteLegendeCotes = TexteLegendeCotes;
    return a;
}

void Frm_Section::ActualiserDessin() {
    // Every control is read, whatever the plate; a plate too large to be
    // drawn (thicker than 10 cm, wider than twice the flange) only leaves the
    // picture empty.
    const bool dessinable = lireRenfort();
    lirePoutreIntegree();
    lireArmatures();
    Etq_Validite->setVisible(!geometrieValide());
    if (!dessinable) {
        Img_Section->effacer();
        return;
    }
    if (copie().TypePoutre >= 3)
        DessinPoutreIntegree();
    else
        dessiner();
}

void Frm_Section::dessiner() {
    const ApercuSection a = apercu();
    Img_Section->dessiner([&a](DrawTarget& cible) {
        // A section too large for the picture's coordinates stays partly drawn.
        try {
            DessinerSectionAcier(cible, a);
        } catch (const RuntimeError&) {
        }
    });
}

void Frm_Section::DessinPoutreIntegree() {
    const ApercuSection a = apercu();
    Img_Section->dessiner([&a](DrawTarget& cible) {
        try {
            zel::DessinerPoutreIntegree(cible, a);
        } catch (const RuntimeError&) {
        }
    });
}

// --- Profile ----------------------------------------------------------------

void Frm_Section::Cmd_SelProfilAcier_Click() {
    // The chooser reads and writes the section through the project's
    // ProfilEchange.
    application().project.ProfilEchange = ProfilTravail_;
    copie().ProfilEchange = ProfilTravail_;
    Frm_SelProfilAcier choix(application(), this);
    choix.exec();
    if (choix.Tag() != "MODIF")
        return;
    ProfilTravail_ = application().project.ProfilEchange;
    copie().ProfilEchange = ProfilTravail_;
    Etq_NomSerie->setText(qtexte(ProfilTravail_.Serie));
    Etq_NomSection->setText(qtexte(ProfilTravail_.Nom));
    afficherNuance();
    ActualiserDessin();
}

// --- OK ---------------------------------------------------------------------

bool Frm_Section::boitesNumeriques() {
    const ProjectData& p = copie();
    std::vector<QLineEdit*> boites;
    if (p.TypePoutre >= 3) {
        // A slim-floor box without a number is named with its range.
        for (int i = 0; i < 4; ++i) {
            QLineEdit* b = Txt_Plat[static_cast<size_t>(i)];
            if (b->isVisibleTo(this) && !EstNumerique(b)) {
                const auto cote = static_cast<CotePoutreIntegree>(i);
                if (const auto limite = LimitesCote(cotesPoutreIntegree(), cote))
                    signalerRefus(ExpliquerCote(cotesPoutreIntegree(), *limite,
                                                application().settings.Unites, false));
                else
                    refuser(b);
                return false;
            }
        }
        return true;
    }
    // The plate boxes of types 1 and 2 only: they are hidden otherwise.
    if (CCh_Renfort->isChecked())
        boites.insert(boites.end(), Txt_Renfort.begin(), Txt_Renfort.end());
    if (p.PoutreEnrobee != 0) {
        boites.push_back(Txt_Enrobage);
        boites.push_back(Txt_EnrobageSemelles);
        if (Txt_PosLitInt->isEnabled())
            boites.push_back(Txt_PosLitInt);
    }
    for (QLineEdit* b : boites)
        if (!EstNumerique(b))
            return refuser(b);
    return true;
}

CotesPoutreIntegree Frm_Section::cotesPoutreIntegree() const {
    const ProjectData& p = copie();
    return {p.TypePoutre, p.PoutreDeRive != 0, ProfilTravail_, RenfortTravail_,
            PoutreIntegreeTravail_.LargeurAppui, p.EpaisseurDalle};
}

void Frm_Section::signalerRefus(const RefusSection& refus) {
    QWidget* controle = Cmd_SelProfilAcier;
    switch (refus.champ) {
    case ChampSection::Profil: break;
    case ChampSection::PlatLargeur: controle = Txt_Plat[0]; break;
    case ChampSection::PlatEpaisseur: controle = Txt_Plat[1]; break;
    case ChampSection::HauteurTe: controle = Txt_Plat[2]; break;
    case ChampSection::Appui: controle = Txt_Plat[3]; break;
    case ChampSection::EnrobageParement: controle = Txt_Enrobage; break;
    case ChampSection::EnrobageSemelles: controle = Txt_EnrobageSemelles; break;
    case ChampSection::Barres: controle = Cmb_DLitInf[0]; break;
    }
    signaler(controle, refus.cle, refus.detail);
}

void Frm_Section::expliquerGeometrie() {
    const ProjectData& p = copie();
    signalerRefus(ExpliquerGeometrieSection({cotesPoutreIntegree(), ArmaturesTravail_, p.PoutreEnrobee != 0},
                                            application().settings.Unites, false));
}

bool Frm_Section::dimensionsPositives() const {
    const ProfilAcier& s = ProfilTravail_;
    const int type = copie().TypePoutre;
    bool positif = s.Hauteur > 0 && s.Largeur > 0 && s.EpaisseurSemelle > 0 &&
                   s.EpaisseurAme > 0 && s.RayonRaccord > 0;
    if (type == 4 || type == 5)
        positif = positif && s.HauteurTe > 0;
    if (type == 6)
        positif = positif && s.Debord > 0;
    return positif;
}

bool Frm_Section::renfortAdmis() {
    if (copie().TypePoutre > 2 || !CCh_Renfort->isChecked())
        return true;
    // Bounds in the display unit as the boxes show lengths: a plate 0.6 cm
    // thick at least, not "1 cm" nor "0 m".
    const DisplayUnits& u = application().settings.Unites;
    const auto intervalle = [&u](double min, double max) { return textePlage(u, min, max, 0, 1); };
    // A bound typed as the insert shows it (87.6 cm of a span of 876 cm)
    // comes back a Single's rounding beyond it, and is admitted.
    const auto admise = [&u](double v, double min, double max) {
        return valeurDansPlage(u, v, min, max, 0, 1).has_value();
    };
    const double L = copie().Portees[1];
    const double b = ProfilTravail_.Largeur, tf = ProfilTravail_.EpaisseurSemelle;
    const PlatRenfort& r = RenfortTravail_;
    const double Lr = r.LongueurRenfort, br = r.LargeurRenfort, tr = r.EpaisseurRenfort;
    struct Regle {
        bool admis;
        const char* cle;
        std::string insert;
        QLineEdit* boite;
    };
    const Regle regles[] = {
        {admise(Lr, 0.1 * L, L), "LONGUEURRENFORTINCORRECTE", intervalle(0.1 * L, L), Txt_Renfort[0]},
        {admise(br, b / 2, b + 20), "LARGEURRENFORTINCORRECTE", intervalle(b / 2, b + 20),
         Txt_Renfort[1]},
        {admise(tr, 0.6, 4), "EPAISSEURRENFORTINCORRECTE", intervalle(0.6, 4), Txt_Renfort[2]},
        // The plate's area at most 4 b tf, twice that of the two flanges.
        {tr * br <= 4 * b * tf, "SECTIONRENFORTINCORRECTE", "", Txt_Renfort[2]},
    };
    for (const Regle& regle : regles)
        if (!regle.admis) {
            Message("!", 0, regle.cle, regle.insert);
            regle.boite->setFocus();
            return false;
        }
    return true;
}

void Frm_Section::tenirCommeLeFichier(int type) {
    ProfilAcier& s = ProfilTravail_;
    PlatRenfort& r = RenfortTravail_;
    ArmaturesEnrobage& ar = ArmaturesTravail_;
    for (double* v : {&s.Debord, &s.HauteurTe, &r.LongueurRenfort, &r.LargeurRenfort,
                      &r.EpaisseurRenfort, &PoutreIntegreeTravail_.LargeurAppui,
                      &ar.EnrobageParement, &ar.EnrobageSemelles, &ar.PositionLitIntermediaire})
        *v = ValeurEnregistrable(*v);
    // The top flange of a YLM beam follows its overhang, as the reader
    // derives it from the file.
    if (type == 6)
        s.LargeurSemelleSuperieure = s.Largeur - 2 * s.Debord;
}

bool Frm_Section::donneesChangees() const {
    const ProjectData& p = copie();
    const ProfilAcier &a = ProfilTravail_, &s = p.Profil;
    const int type = p.TypePoutre;
    if (a.Serie != s.Serie || a.Nom != s.Nom || a.Nuance != s.Nuance || a.Qualite != s.Qualite ||
        a.Norme != s.Norme)
        return true;
    if (a.ValeursImposees != s.ValeursImposees)
        return true;
    if (a.ValeursImposees == -1 && s.ValeursImposees == -1 &&
        (differe(a.fyImpose, s.fyImpose, 0.01) || differe(a.fuImpose, s.fuImpose, 0.01)))
        return true;
    if (differe(a.Hauteur, s.Hauteur) || differe(a.Largeur, s.Largeur) ||
        differe(a.EpaisseurSemelle, s.EpaisseurSemelle) ||
        differe(a.EpaisseurAme, s.EpaisseurAme) || differe(a.RayonRaccord, s.RayonRaccord))
        return true;
    if ((type >= 3 && type <= 5 && differe(a.HauteurTe, s.HauteurTe)) ||
        (type == 6 && differe(a.Debord, s.Debord)))
        return true;

    const PlatRenfort &r = RenfortTravail_, &q = p.Renfort;
    const bool dimensionsPlat = differe(r.LongueurRenfort, q.LongueurRenfort) ||
                                differe(r.LargeurRenfort, q.LargeurRenfort) ||
                                differe(r.EpaisseurRenfort, q.EpaisseurRenfort);
    const bool coche = CCh_Renfort->isChecked();
    if (coche != (q.RenfortPresent != 0) || (coche && dimensionsPlat))
        return true;
    if (type >= 3 && type <= 5 && dimensionsPlat)
        return true;
    if (type >= 3 && differe(PoutreIntegreeTravail_.LargeurAppui, p.PoutreIntegree.LargeurAppui))
        return true;
    return type <= 2 && p.PoutreEnrobee != 0 && armaturesChangees(ArmaturesTravail_, p.ArmaturesPoutre);
}

void Frm_Section::valider() {
    const bool platNouveau = copie().Renfort.RenfortPresent == 0;
    ProjectData& p = copie();
    tenirCommeLeFichier(p.TypePoutre);
    p.Profil = ProfilTravail_;
    if (platNouveau)
        RenfortTravail_.NuanceRenfort = p.Profil.Nuance;
    p.Renfort = RenfortTravail_;
    p.PoutreIntegree = PoutreIntegreeTravail_;
    if (p.PoutreEnrobee != 0)
        p.ArmaturesPoutre = ArmaturesTravail_;
    enregistrer({true, 3});
    // A plate within 1 cm of the flange width leaves no ledge for the fillet
    // welds along the flange tips: a warning once the data are written.
    const PlatRenfort& r = application().project.Renfort;
    if (r.RenfortPresent != 0 && std::abs(r.LargeurRenfort - application().project.Profil.Largeur) < 1)
        Message("!", 0, "LARGEURRENFORTLARGEURSEMELLE");
}

void Frm_Section::Cmd_OK_Click() {
    // On the working records as the last refresh left them.
    if (!boitesNumeriques())
        return;
    if (!dimensionsPositives() && copie().TypePoutre < 3)
        return void(signaler(Cmd_SelProfilAcier, "SECTIONNONDEFINIE"));
    if (!geometrieValide() || !dimensionsPositives())
        return expliquerGeometrie();
    if (!renfortAdmis())
        return;
    if (donneesChangees())
        valider();
    accept();
}

}  // namespace zel
