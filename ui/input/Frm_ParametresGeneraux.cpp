#include "ui/input/Frm_ParametresGeneraux.h"

#include "core/Messages.h"
#include "core/Units.h"
#include "platform/Platform.h"
#include "ui/input/ParametresGeneraux.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace zel {

namespace {

// The window's client area, in twips.
constexpr int LargeurForme = 10215;
constexpr int HauteurForme = 7095;
// Text boxes and the labels before them.
constexpr int LargeurBoite = 975, HauteurBoite = 285;
constexpr int XBoite = 2040;
// Option buttons and check boxes.
constexpr int LargeurOption = 2895, HauteurOption = 255;

// Pictures of the bank, by beam type (1 to 6), and of the cantilevers present.
const char* const ImagesSection[6] = {"PACIER", "PMIXTE", "PGWX", "PKZTA", "PKZTB", "PYLM"};
const char* const ImagesConsoles[2][2] = {{"CONSOL00", "CONSOL01"}, {"CONSOL10", "CONSOL11"}};

const QColor FondActif(255, 255, 255);
const QColor FondInactif(192, 192, 192);

void fond(QLineEdit* boite, const QColor& couleur) {
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, couleur);
    boite->setPalette(palette);
}

// A label goes with its box: both enabled or both disabled.
void activer(QLabel* etiquette, QLineEdit* boite, bool actif) {
    etiquette->setEnabled(actif);
    boite->setEnabled(actif);
}

bool coche(const QCheckBox* c) { return c->checkState() == Qt::Checked; }

// Shows a picture of the bank in a picture box sized to it, reduced to fit
// the room of the box (twips) when it is larger. A name the bank does not
// hold leaves the box as it was.
void montrerImage(QLabel* boite, const char* nom, int largeur, int hauteur) {
    const QImage image = reduite(imageBanque(nom), pixels(largeur), pixels(hauteur));
    if (image.isNull())
        return;
    boite->setPixmap(QPixmap::fromImage(image));
    boite->resize(image.size());
}

QLabel* etiquetteBoite(QWidget* cadre, const char* nom, int indice, int left, int top) {
    auto* e = creerElement<QLabel>(cadre, nom, indice, left, top, XBoite - 60 - left, HauteurBoite);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QLineEdit* boite(QWidget* cadre, const char* nom, int indice, int top) {
    auto* b = creerElement<QLineEdit>(cadre, nom, indice, XBoite, top, LargeurBoite, HauteurBoite);
    selectionnerAuFocus(b);
    return b;
}

QCheckBox* caseGrise(QWidget* cadre, const char* nom, int left, int top) {
    auto* c = creer<QCheckBox>(cadre, nom, left, top, LargeurOption, HauteurOption);
    c->setTristate(true);
    c->setCheckState(Qt::PartiallyChecked);
    return c;
}

}  // namespace

Frm_ParametresGeneraux::Frm_ParametresGeneraux(Application& app, QWidget* parent)
    : FormulaireSaisie(app, parent) {
    setObjectName("Frm_ParametresGeneraux");
    construire();
    connecter();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
    // The grey state is the dialog's own, before it is filled: a click only
    // ticks or clears.
    for (QCheckBox* c : {CCh_Console[0], CCh_Console[1], CCh_Tremie, CCh_PoutreSymetrique})
        c->setTristate(false);
    definirContexteAide(ContexteAide);
}

void Frm_ParametresGeneraux::afficher(Application& app, QWidget* parent) {
    Frm_ParametresGeneraux forme(app, parent);
    forme.exec();
}

// --- Controls -------------------------------------------------------------

void Frm_ParametresGeneraux::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromUtf8("Paramètres généraux"));
    construireTypePoutre();
    construireEnrobage();
    construireTremie();
    construirePortees();
    construireLargeurs();

    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 6960, 6480, 1455, 375);
    Cmd_OK->setText("OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 8520, 6480, 1455, 375);
    Cmd_Annuler->setText("Annuler");
}

void Frm_ParametresGeneraux::construireTypePoutre() {
    Cdr_TypePoutre = creer<QGroupBox>(this, "Cdr_TypePoutre", 120, 120, 6615, 2775);
    Cdr_TypePoutre->setTitle(QString::fromUtf8("Type de poutre"));
    const char* types[6] = {"Poutre acier", "Poutre mixte", "Poutre intégrée GWX",
                            "Poutre intégrée KZT type A", "Poutre intégrée KZT type B",
                            "Poutre intégrée YLM"};
    for (int j = 0; j < 6; ++j) {
        Opt_TypePoutre[j] = creerElement<QRadioButton>(Cdr_TypePoutre, "Opt_TypePoutre", j, 360,
                                                       480 + 360 * j, LargeurOption, HauteurOption);
        Opt_TypePoutre[j]->setText(QString::fromUtf8(types[j]));
    }
    Img_Section = creer<QLabel>(Cdr_TypePoutre, "Img_Section", 3840, 240, 0, 0);
}

void Frm_ParametresGeneraux::construireEnrobage() {
    Cdr_PoutreEnrobee = creer<QGroupBox>(this, "Cdr_PoutreEnrobee", 6840, 120, 3255, 1215);
    Cdr_PoutreEnrobee->setTitle(QString::fromUtf8("Enrobage"));
    const char* textes[2] = {"Profilé partiellement enrobé", "Profilé non enrobé"};
    for (int i = 0; i < 2; ++i) {
        Opt_PoutreEnrobee[i] = creerElement<QRadioButton>(Cdr_PoutreEnrobee, "Opt_PoutreEnrobee",
                                                          i, 120, 360 + 360 * i, 3015, HauteurOption);
        Opt_PoutreEnrobee[i]->setText(QString::fromUtf8(textes[i]));
    }
}

void Frm_ParametresGeneraux::construireTremie() {
    Cdr_LParticipante = creer<QGroupBox>(this, "Cdr_LParticipante", 6840, 1440, 3255, 3615);
    CCh_Tremie = caseGrise(Cdr_LParticipante, "CCh_Tremie", 240, 360);
    CCh_Tremie->setText(QString::fromUtf8("Trémie près de la poutre"));
    Etq_Tremie = creer<QLabel>(Cdr_LParticipante, "Etq_Tremie", 240, 720, 2895, 615);
    Etq_Tremie->setWordWrap(true);
    Etq_Tremie->setText(QString::fromUtf8("Distance du bord de la trémie à l'axe de la poutre"));
    const char* noms[2] = {"L'1", "L'2"};
    for (int i = 0; i < 2; ++i) {
        const int y = 1440 + 480 * i;
        Etq_LParticipante[i] = etiquetteBoite(Cdr_LParticipante, "Etq_LParticipante", i, 120, y);
        Etq_LParticipante[i]->setText(QString::fromUtf8(noms[i]) + " =");
        Txt_LParticipante[i] = boite(Cdr_LParticipante, "Txt_LParticipante", i, y);
        donnerFocusAuClic(Etq_LParticipante[i], Txt_LParticipante[i]);
    }
    Etq_AideTremie = creer<QLabel>(Cdr_LParticipante, "Etq_AideTremie", 120, 2520, 3015, 855);
    Etq_AideTremie->setWordWrap(true);
    Etq_AideTremie->setAlignment(Qt::AlignCenter);
    QPalette bleu = Etq_AideTremie->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Etq_AideTremie->setPalette(bleu);
    Etq_AideTremie->setText(QString::fromUtf8("Voir l'aide : effet d'une trémie sur le calcul"));
}

void Frm_ParametresGeneraux::construirePortees() {
    Cdr_Portees = creer<QGroupBox>(this, "Cdr_Portees", 120, 3000, 3255, 3975);
    Cdr_Portees->setTitle(QString::fromUtf8("Portées"));
    Img_Poutre = creer<QLabel>(Cdr_Portees, "Img_Poutre", 120, 360, 0, 0);
    Etq_TraveePrincipale =
        creer<QLabel>(Cdr_Portees, "Etq_TraveePrincipale", 240, 1560, LargeurOption, HauteurOption);
    Etq_TraveePrincipale->setText(QString::fromUtf8("Travée principale"));
    // Label places of the left cantilever, the span and the right cantilever.
    const int xEtiquette[3] = {120, 240, 240}, y[3] = {2760, 1920, 3480};
    for (int k = 0; k < 3; ++k) {
        Etq_Portee[k] = etiquetteBoite(Cdr_Portees, "Etq_Portee", k, xEtiquette[k], y[k]);
        Txt_Portee[k] = boite(Cdr_Portees, "Txt_Portee", k, y[k]);
        donnerFocusAuClic(Etq_Portee[k], Txt_Portee[k]);
    }
    const char* consoles[2] = {"Console gauche", "Console droite"};
    for (int i = 0; i < 2; ++i) {
        CCh_Console[i] = caseGrise(Cdr_Portees, "", 240, 2400 + 720 * i);
        CCh_Console[i]->setObjectName(nomElement("CCh_Console", i));
        CCh_Console[i]->setText(QString::fromUtf8(consoles[i]));
    }
}

void Frm_ParametresGeneraux::construireLargeurs() {
    Cdr_LargeurDisponible = creer<QGroupBox>(this, "Cdr_LargeurDisponible", 3480, 3000, 3255, 3975);
    Cdr_LargeurDisponible->setTitle(QString::fromUtf8("Largeurs disponibles"));
    Img_LargeurDisponible = creer<QLabel>(Cdr_LargeurDisponible, "Img_LargeurDisponible", 120, 360, 0, 0);
    const char* positions[2] = {"Poutre de rive", "Poutre intermédiaire"};
    for (int i = 0; i < 2; ++i) {
        Opt_PoutreDeRive[i] = creerElement<QRadioButton>(Cdr_LargeurDisponible, "Opt_PoutreDeRive",
                                                         i, 240, 1920 - 360 * i, LargeurOption,
                                                         HauteurOption);
        Opt_PoutreDeRive[i]->setText(QString::fromUtf8(positions[i]));
    }
    Line1 = creer<QFrame>(Cdr_LargeurDisponible, "Line1", 120, 2400, 3000, 30);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    CCh_PoutreSymetrique = caseGrise(Cdr_LargeurDisponible, "CCh_PoutreSymetrique", 240, 2520);
    CCh_PoutreSymetrique->setText(QString::fromUtf8("Poutre symétrique"));
    const char* noms[2] = {"L1", "L2"};
    for (int i = 0; i < 2; ++i) {
        const int y = 3000 + 480 * i;
        Etq_LargeurDisponible[i] =
            etiquetteBoite(Cdr_LargeurDisponible, "Etq_LargeurDisponible", i, 120, y);
        Etq_LargeurDisponible[i]->setText(QString::fromUtf8(noms[i]) + " =");
        Txt_LargeurDisponible[i] = boite(Cdr_LargeurDisponible, "Txt_LargeurDisponible", i, y);
        donnerFocusAuClic(Etq_LargeurDisponible[i], Txt_LargeurDisponible[i]);
    }
}

// The handlers run when the dialog sets a control as when the user does, so
// they are connected before the dialog fills anything. An option runs its
// handler only when it becomes selected.
void Frm_ParametresGeneraux::connecter() {
    for (int j = 0; j < 6; ++j)
        connect(Opt_TypePoutre[j], &QRadioButton::toggled, this, [this, j](bool selectionne) {
            if (selectionne)
                proteger("Opt_TypePoutre_Click", [this, j] { Opt_TypePoutre_Click(j); });
        });
    for (int i = 0; i < 2; ++i) {
        connect(Opt_PoutreDeRive[i], &QRadioButton::toggled, this, [this, i](bool selectionne) {
            if (selectionne)
                proteger("Opt_PoutreDeRive_Click", [this, i] { Opt_PoutreDeRive_Click(i); });
        });
        connect(CCh_Console[i], &QCheckBox::stateChanged, this,
                [this, i] { proteger("CCh_Console_Click", [this, i] { CCh_Console_Click(i); }); });
        connect(Txt_LargeurDisponible[i], &QLineEdit::textChanged, this, [this, i] {
            proteger("Txt_LargeurDisponible_Change", [this, i] { Txt_LargeurDisponible_Change(i); });
        });
    }
    connect(CCh_Tremie, &QCheckBox::stateChanged, this,
            [this] { proteger("CCh_Tremie_Click", [this] { CCh_Tremie_Click(); }); });
    connect(CCh_PoutreSymetrique, &QCheckBox::stateChanged, this, [this] {
        proteger("CCh_PoutreSymetrique_Click", [this] { CCh_PoutreSymetrique_Click(); });
    });
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    // Cancel, Esc and the close box write nothing.
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// --- Texts and data -------------------------------------------------------

void Frm_ParametresGeneraux::LireMSG() {
    static_assert(LignesTextes == 28);
    const DisplayUnits& u = application().settings.Unites;
    const std::string unite = u.NomsUnitesLongueur[u.UniteLongueur];
    const auto titre = [](QGroupBox* cadre) {
        return [cadre](const QString& t) { cadre->setTitle(t); };
    };
    const auto legende = [](auto* controle) {
        return [controle](const QString& t) { controle->setText(t); };
    };
    // A width label: the line, the width's name and the unit.
    const auto largeur = [&unite](QLabel* etiquette, const char* nom) {
        return [etiquette, nom, unite](const QString& t) {
            etiquette->setText(t + qtexte(" " + std::string(nom) + " (" + unite + ") ="));
        };
    };
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        legende(Cmd_OK),
        legende(Cmd_Annuler),
        titre(Cdr_Portees),
        legende(Etq_TraveePrincipale),
        legende(CCh_Console[0]),
        legende(CCh_Console[1]),
        titre(Cdr_TypePoutre),
    };
    for (QRadioButton* option : Opt_TypePoutre)
        legendes.push_back(legende(option));
    legendes.insert(legendes.end(), {
        titre(Cdr_PoutreEnrobee),
        legende(Opt_PoutreEnrobee[0]),
        legende(Opt_PoutreEnrobee[1]),
        titre(Cdr_LargeurDisponible),
        legende(Opt_PoutreDeRive[0]),
        legende(Opt_PoutreDeRive[1]),
        legende(CCh_PoutreSymetrique),
        largeur(Etq_LargeurDisponible[0], "L1"),
        largeur(Etq_LargeurDisponible[1], "L2"),
        legende(CCh_Tremie),
        legende(Etq_Tremie),
        largeur(Etq_LParticipante[0], "L'1"),
        largeur(Etq_LParticipante[1], "L'2"),
        legende(Etq_AideTremie),
    });
    appliquerLegendes(
        LireSectionMSG("#PARAMETRESGENERAUX", 28, "LireMSG", MarkerRule::TrimmedEqual), legendes);
}

std::string Frm_ParametresGeneraux::enUnite(double cm) const {
    return ConvertirUnites(application().settings.Unites, cm, 0, 1);
}

double Frm_ParametresGeneraux::lireLongueur(const QLineEdit* b) const {
    // A text that is no number reads NaN, which every range refuses: the
    // refusal names the box with its range.
    if (!EstNumerique(b) && !valeurGardee(b))
        return std::numeric_limits<double>::quiet_NaN();
    return valeurBoite(b, application().settings.Unites, 0, 1);
}

int Frm_ParametresGeneraux::typeChoisi() const {
    for (int j = 0; j < 6; ++j)
        if (Opt_TypePoutre[j]->isChecked())
            return j + 1;
    return 0;
}

bool Frm_ParametresGeneraux::typeAcierOuMixte() const {
    return Opt_TypePoutre[0]->isChecked() || Opt_TypePoutre[1]->isChecked();
}

void Frm_ParametresGeneraux::AfficherDonnees() {
    const ProjectData& p = copie();
    const DisplayUnits& u = application().settings.Unites;
    const auto longueur = [this](double cm) { return enUnite(cm); };
    AffichageEnCours = -1;

    const int droite = p.NombreTravees + 1;
    CCh_Console[0]->setCheckState(p.Portees[0] > 0 ? Qt::Checked : Qt::Unchecked);
    CCh_Console[1]->setCheckState(p.Portees[droite] > 0 ? Qt::Checked : Qt::Unchecked);
    for (int k = 0; k <= droite; ++k) {
        Etq_Portee[k]->setText(qtexte("L (" + u.NomsUnitesLongueur[u.UniteLongueur] + ") ="));
        if (p.Portees[k] > 0)
            afficherValeur(Txt_Portee[k], p.Portees[k], longueur);
    }

    // A YLM beam stays selected without expert mode, its option hidden.
    Opt_TypePoutre[5]->setVisible(application().run.ModeExpert != 0);
    for (int j = 0; j < 6; ++j)
        if (p.TypePoutre == j + 1)
            Opt_TypePoutre[j]->setChecked(true);
    Opt_PoutreEnrobee[p.PoutreEnrobee != 0 ? 0 : 1]->setChecked(true);
    Opt_PoutreDeRive[p.PoutreDeRive != 0 ? 0 : 1]->setChecked(true);

    const double L1 = p.LargeursDisponibles[0], L2 = p.LargeursDisponibles[1];
    if (p.PoutreDeRive == 0)
        CCh_PoutreSymetrique->setCheckState(std::abs(L1 - L2) <= 0.01 ? Qt::Checked : Qt::Unchecked);
    afficherValeur(Txt_LargeurDisponible[0], L1, longueur);
    afficherValeur(Txt_LargeurDisponible[1], L2, longueur);

    // Participating widths below those without an opening reveal one.
    const double d1 = (p.PoutreDeRive != 0 ? L1 : L1 / 2) - 0.01, d2 = L2 / 2 - 0.01;
    if (d1 > p.LargeursParticipantes[0] || d2 > p.LargeursParticipantes[1]) {
        CCh_Tremie->setCheckState(Qt::Checked);
        for (int i = 0; i <= 1; ++i)
            afficherValeur(Txt_LParticipante[i], p.LargeursParticipantes[i], longueur);
    } else {
        CCh_Tremie->setCheckState(Qt::Unchecked);
    }
    AffichageEnCours = 0;
}

void Frm_ParametresGeneraux::AfficherImageDistanceEntrePoutres() {
    const bool rive = Opt_PoutreDeRive[0]->isChecked();
    const char* nom = typeAcierOuMixte() ? (rive ? "POUTRIVE" : "POUTRINT")
                                         : (rive ? "IBRIVE" : "IBINTERM");
    // The room above the position options.
    montrerImage(Img_LargeurDisponible, nom, 3255 - 240, 1560 - 360 - 60);
}

// --- Handlers -------------------------------------------------------------

void Frm_ParametresGeneraux::Opt_TypePoutre_Click(int index) {
    const bool mixte = Opt_TypePoutre[1]->isChecked();
    CCh_Tremie->setEnabled(mixte);
    Etq_Tremie->setEnabled(mixte);
    for (int i = 0; i <= 1; ++i)
        activer(Etq_LParticipante[i], Txt_LParticipante[i], mixte);
    Etq_AideTremie->setEnabled(mixte);

    montrerImage(Img_Section, ImagesSection[index], 6615 - 3840 - 120, 2775 - 240 - 120);
    // Only a rolled profile is encased; the selected option stays as it is.
    const bool lamine = index <= 1;
    Cdr_PoutreEnrobee->setEnabled(lamine);
    for (QRadioButton* option : Opt_PoutreEnrobee)
        option->setEnabled(lamine);

    Opt_PoutreDeRive_Click(Opt_PoutreDeRive[0]->isChecked() ? 0 : 1);
    AfficherImageDistanceEntrePoutres();
}

void Frm_ParametresGeneraux::Opt_PoutreDeRive_Click(int index) {
    if (index == 0) {
        // The symmetry goes first: L2 must not follow L1 into the empty box.
        CCh_PoutreSymetrique->setCheckState(Qt::Unchecked);
        CCh_PoutreSymetrique->setEnabled(false);
        // A slim-floor edge beam ends in its slab edge: it has no L1.
        if (typeAcierOuMixte()) {
            activer(Etq_LargeurDisponible[0], Txt_LargeurDisponible[0], true);
        } else {
            Txt_LargeurDisponible[0]->clear();
            activer(Etq_LargeurDisponible[0], Txt_LargeurDisponible[0], false);
        }
    } else {
        activer(Etq_LargeurDisponible[0], Txt_LargeurDisponible[0], true);
        CCh_PoutreSymetrique->setEnabled(true);
    }
    AfficherImageDistanceEntrePoutres();
}

void Frm_ParametresGeneraux::CCh_Console_Click(int index) {
    montrerImage(Img_Poutre, ImagesConsoles[coche(CCh_Console[0])][coche(CCh_Console[1])],
                 3255 - 240, 1560 - 360 - 60);
    const int k = index == 0 ? 0 : 2;
    QLineEdit* b = Txt_Portee[k];
    const bool present = coche(CCh_Console[index]);
    activer(Etq_Portee[k], b, present);
    fond(b, present ? FondActif : FondInactif);
    b->setText(present ? "0" : "");
    if (present && AffichageEnCours == 0)
        b->setFocus();
}

void Frm_ParametresGeneraux::CCh_Tremie_Click() {
    const bool rive = Opt_PoutreDeRive[0]->isChecked();
    const bool tremie = CCh_Tremie->checkState() != Qt::Unchecked;
    for (int i = 0; i <= 1; ++i) {
        QLineEdit* b = Txt_LParticipante[i];
        activer(Etq_LParticipante[i], b, tremie);
        if (!tremie) {
            b->setText("");
            fond(b, FondInactif);
            continue;
        }
        // Proposed: the participating width without an opening.
        double w = lireLongueur(Txt_LargeurDisponible[i]);
        if (!rive || i == 1)
            w /= 2;
        b->setText(qtexte(enUnite(w)));
        fond(b, FondActif);
    }
}

void Frm_ParametresGeneraux::CCh_PoutreSymetrique_Click() {
    QLineEdit* l2 = Txt_LargeurDisponible[1];
    const bool symetrique = coche(CCh_PoutreSymetrique);
    activer(Etq_LargeurDisponible[1], l2, !symetrique);
    fond(l2, symetrique ? FondInactif : FondActif);
    const QString l1 = Txt_LargeurDisponible[0]->text();
    if (symetrique && !l1.trimmed().isEmpty())
        l2->setText(l1);
}

void Frm_ParametresGeneraux::Txt_LargeurDisponible_Change(int index) {
    if (!coche(CCh_PoutreSymetrique))
        return;
    QLineEdit* autre = Txt_LargeurDisponible[1 - index];
    const QString t = Txt_LargeurDisponible[index]->text();
    if (autre->text() != t)
        autre->setText(t);
}

// --- OK -------------------------------------------------------------------

SaisieParametresGeneraux Frm_ParametresGeneraux::lireSaisie() const {
    SaisieParametresGeneraux s;
    s.TypePoutre = typeChoisi();
    s.PoutreDeRive = Opt_PoutreDeRive[0]->isChecked();
    s.Enrobee = Opt_PoutreEnrobee[0]->isChecked();
    s.Tremie = coche(CCh_Tremie);
    for (int c = 0; c <= 1; ++c)
        s.Consoles[c] = coche(CCh_Console[c]);
    s.Portees[0] = s.Consoles[0] ? lireLongueur(Txt_Portee[0]) : 0;
    s.Portees[1] = lireLongueur(Txt_Portee[1]);
    s.Portees[2] = s.Consoles[1] ? lireLongueur(Txt_Portee[2]) : 0;
    for (int i = 0; i <= 1; ++i) {
        s.LargeursDisponibles[i] = lireLongueur(Txt_LargeurDisponible[i]);
        s.LargeursParticipantes[i] = lireLongueur(Txt_LParticipante[i]);
    }
    // An edge slim-floor beam has no L1: its emptied box stores 0.
    if (s.PoutreDeRive && s.TypePoutre >= 3 && std::isnan(s.LargeursDisponibles[0]))
        s.LargeursDisponibles[0] = 0;
    return s;
}

void Frm_ParametresGeneraux::Cmd_OK_Click() {
    // A project file may hold a type that no option shows: the user chooses one.
    if (typeChoisi() == 0) {
        platform().beep();
        Opt_TypePoutre[0]->setFocus();
        return;
    }
    SaisieParametresGeneraux s = lireSaisie();
    if (auto refus = ControlerParametresGeneraux(s, copie().Profil.Largeur,
                                                 application().settings.Unites)) {
        // A cantilever is named by its tick box's caption, in the program's language.
        std::string insertion = refus->insertion;
        for (int c = 0; c <= 1; ++c)
            if (qtexte(refus->boite) == nomElement("Txt_Portee", 2 * c))
                insertion = CCh_Console[c]->text().toStdString() + " " + insertion;
        Message("!", 0, refus->cle, insertion);
        if (auto* b = findChild<QLineEdit*>(qtexte(refus->boite)))
            b->setFocus();
        return;
    }
    ProjectData projet = copie();
    switch (AppliquerParametresGeneraux(projet, application().run, s)) {
    case IssueParametres::Annules:
        return;
    case IssueParametres::Modifies:
        copie() = projet;
        enregistrer({true, 1});
        break;
    case IssueParametres::Inchanges:
        break;
    }
    accept();
}

}  // namespace zel
