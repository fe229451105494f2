#include "ui/input/Frm_Maintiens.h"

#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Units.h"
#include "drawing/AppuisSimples.h"
#include "platform/Platform.h"
#include "ui/input/BoiteImage.h"
#include "ui/input/MaintiensTroncon.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace zel {

namespace {

constexpr int LargeurForme = 12855;
constexpr int HauteurForme = 5895;
// The dimension line under the beam (Lin_Cote(0)), twips inside the picture.
constexpr int CoteX1 = 360, CoteX2 = 12000, CoteY = 2280;
constexpr int HautEspacements = 1440;  // top of the spacing labels, twips

const QColor Rouge(255, 0, 0);    // flange restrained
const QColor Vert(0, 255, 0);     // flange free
const QColor Gris(192, 192, 192); // free spacing; the beam
const QColor Jaune(255, 255, 0);  // spacing fixed by the user
const QColor FondImage(255, 255, 192);

// Differences the change test lets pass.
constexpr double TolerancePosition = 0.0001;

QColor couleurFlange(bool maintenu) { return maintenu ? Rouge : Vert; }

}  // namespace

PastilleMaintien::PastilleMaintien(QWidget* parent) : QWidget(parent), couleur_(Rouge) {
    // Clicks reach the picture under the marker, which finds the marker hit.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PastilleMaintien::colorer(QColor couleur) {
    couleur_ = couleur;
    update();
}

void PastilleMaintien::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(couleur_);
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

EtiquetteEspacement::EtiquetteEspacement(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setFont(arial(8.25));
}

QColor EtiquetteEspacement::fond() const { return palette().color(QPalette::Window); }

void EtiquetteEspacement::colorerFond(QColor couleur) {
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

void EtiquetteEspacement::mousePressEvent(QMouseEvent* event) {
    if (surPression)
        surPression(event->button());
}

Frm_Maintiens::Frm_Maintiens(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Maintiens");
    NomConsoleGauche = "Console gauche";
    NomTravee = QString::fromUtf8("Travée principale");
    NomConsoleDroite = "Console droite";
    construire();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficheDonnees();
    });
    definirContexteAide(2015);
}

void Frm_Maintiens::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromUtf8("Maintiens latéraux"));
    const auto legende = [](auto* controle, const char* t) {
        controle->setText(QString::fromUtf8(t));
        return controle;
    };

    auto* groupe = new QButtonGroup(this);
    const char* options[] = {"Maintien latéral continu", "Maintien latéral à définir..."};
    for (int i = 0; i < 2; ++i) {
        Opt_Maintien[i] = legende(
            creerElement<QRadioButton>(this, "Opt_Maintien", i, 240, 120 + 360 * i, 4560, 285), options[i]);
        groupe->addButton(Opt_Maintien[i], i);
        connect(Opt_Maintien[i], &QRadioButton::toggled, this, [this](bool choisi) {
            if (choisi)
                proteger("Opt_Maintien_Click", [this] { Opt_Maintien_Click(); });
        });
    }
    Etq_PhaseConstruction =
        legende(creer<QLabel>(this, "Etq_PhaseConstruction", 5040, 120, 7560, 285),
                "Définition des maintiens latéraux en phase de construction");
    Etq_PhaseConstruction->setFont(arial(8, true));
    Etq_Travees = legende(creer<QLabel>(this, "Etq_Travees", 5040, 540, 2400, 285),
                          "Sélectionnez la travée :");
    Ldr_Travees = creer<QComboBox>(this, "Ldr_Travees", 7560, 480, 2655, 315);
    connect(Ldr_Travees, &QComboBox::currentIndexChanged, this, [this](int index) {
        proteger("Ldr_Travees_Click", [this, index] { Ldr_Travees_Click(index); });
    });

    Cdr_LateralRestraints = creer<QGroupBox>(this, "Cdr_LateralRestraints", 120, 900, 12615, 3960);
    construireImage();
    Cmd_Ajouter = legende(creer<QPushButton>(Cdr_LateralRestraints, "Cmd_Ajouter", 120, 3360, 1335, 375), "Ajouter");
    Cmd_Supprimer =
        legende(creer<QPushButton>(Cdr_LateralRestraints, "Cmd_Supprimer", 1560, 3360, 1335, 375), "Supprimer");
    const char* legendes[] = {"Maintenu", "Non maintenu"};
    for (int i = 0; i < 2; ++i) {
        Shp_Legende[i] = new PastilleMaintien(Cdr_LateralRestraints);
        Shp_Legende[i]->setObjectName(nomElement("Shp_Legende", i));
        placer(Shp_Legende[i], 3360 + 2400 * i, 3480, 135, 135);
        Shp_Legende[i]->colorer(i == 0 ? Rouge : Vert);
        Etq_Legende[i] = legende(
            creerElement<QLabel>(Cdr_LateralRestraints, "Etq_Legende", i, 3600 + 2400 * i, 3420, 2040, 255),
            legendes[i]);
    }
    connect(Cmd_Ajouter, &QPushButton::clicked, this,
            [this] { proteger("AfficheMaintiens", [this] { AfficheMaintiens(1); }); });
    connect(Cmd_Supprimer, &QPushButton::clicked, this,
            [this] { proteger("AfficheMaintiens", [this] { AfficheMaintiens(-1); }); });

    Cmd_OK = legende(creer<QPushButton>(this, "Cmd_OK", 9960, 5340, 1215, 375), "OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = legende(creer<QPushButton>(this, "Cmd_Annuler", 11400, 5340, 1215, 375), "Annuler");
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// The picture with the beam, the template marker and spacing label, and the
// length of the part above the dimension line.
void Frm_Maintiens::construireImage() {
    Img_Profil = creer<BoiteImage>(Cdr_LateralRestraints, "Img_Profil", 120, 240, 12375, 2655);
    surEvenement(Img_Profil, [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress)
            return;
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        proteger("Img_Profil_MouseDown", [this, p] { Img_Profil_MouseDown(p); });
    });
    const int hauts[] = {240, 360}, hauteurs[] = {1095, 855};
    for (int i = 0; i < 2; ++i) {
        auto* rectangle = creerElement<QWidget>(Img_Profil, "Shp_Poutre", i, 360, hauts[i], 11655, hauteurs[i]);
        rectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
        rectangle->setStyleSheet("background-color: rgb(192, 192, 192); border: 1px solid black;");
        rectangle->setAttribute(Qt::WA_StyledBackground);
        Shp_Poutre[i] = rectangle;
    }
    Etq_LongueurBarre = creer<QLabel>(Img_Profil, "Etq_LongueurBarre", 6120, 2040, 735, 255);
    Etq_LongueurBarre->setFont(arial(8.25, true));
    for (int i = 0; i <= NombreMarqueurs; ++i) {
        Shp_Maintien[i] = new PastilleMaintien(Img_Profil);
        Shp_Maintien[i]->setObjectName(nomElement("Shp_Maintien", i));
        placer(Shp_Maintien[i], 0, 0, 135, 135);
        Shp_Maintien[i]->hide();
    }
    for (int i = 0; i <= NombreEspacements; ++i) {
        Etq_Distance[i] = new EtiquetteEspacement(Img_Profil);
        Etq_Distance[i]->setObjectName(nomElement("Etq_Distance", i));
        placer(Etq_Distance[i], 0, HautEspacements, 735, 255);
        Etq_Distance[i]->colorerFond(Gris);
        Etq_Distance[i]->hide();
        Etq_Distance[i]->surPression = [this, i](Qt::MouseButton bouton) {
            proteger("Etq_Distance_MouseDown", [this, i, bouton] { Etq_Distance_MouseDown(i, bouton); });
        };
    }
}

void Frm_Maintiens::LireMSG() {
    static_assert(LignesTextes == 15);
    const auto legende = [](auto* controle) {
        return [controle](const QString& t) { controle->setText(t); };
    };
    const auto nom = [](QString& cible) { return [&cible](const QString& t) { cible = t; }; };
    appliquerLegendes(LireSectionMSG("#MAINTIENS", 15, "LireMSG", MarkerRule::TrimmedEqual),
                      {[this](const QString& t) { setWindowTitle(t); },
                       legende(Cmd_OK),
                       legende(Cmd_Annuler),
                       legende(Cmd_Ajouter),
                       legende(Cmd_Supprimer),
                       [](const QString&) {},
                       legende(Opt_Maintien[0]),
                       legende(Opt_Maintien[1]),
                       [this](const QString& t) { Etq_Travees->setText(t.trimmed() + " : "); },
                       legende(Etq_Legende[0]),
                       legende(Etq_Legende[1]),
                       legende(Etq_PhaseConstruction),
                       nom(NomConsoleGauche),
                       nom(NomTravee),
                       nom(NomConsoleDroite)});
}

void Frm_Maintiens::AfficheDonnees() {
    const ProjectData& p = copie();
    CopieMaintienContinu = p.MaintienContinu;
    for (int k = 0; k <= 2; ++k) {
        CopieMaintiens[k] = p.Maintiens[k];
        // A part stored with fewer than two restraints (a file allows it)
        // has no spacing to show: it starts from the two at its ends.
        if (CopieMaintiens[k].NombreMaintiens < MaintiensMin)
            CopieMaintiens[k] = maintiensParDefaut();
    }
    Ldr_Travees->blockSignals(true);
    Ldr_Travees->clear();
    if (p.Portees[0] > 0)
        Ldr_Travees->addItem(NomConsoleGauche);
    Ldr_Travees->addItem(NomTravee);
    if (p.Portees[2] > 0)
        Ldr_Travees->addItem(NomConsoleDroite);
    Ldr_Travees->blockSignals(false);
    choisirTravee();
    Opt_Maintien[CopieMaintienContinu != 0 ? 0 : 1]->setChecked(true);
}

// Selects the main span in the list and shows it, also when it was selected.
void Frm_Maintiens::choisirTravee() {
    const int index = copie().Portees[0] > 0 ? 1 : 0;
    if (Ldr_Travees->currentIndex() == index)
        Ldr_Travees_Click(index);
    else
        Ldr_Travees->setCurrentIndex(index);
}

void Frm_Maintiens::Opt_Maintien_Click() {
    const bool continu = Opt_Maintien[0]->isChecked();
    CopieMaintienContinu = toFlag(continu);
    if (continu) {
        // The restraints of each part are only hidden: a later choice of
        // restraints per part finds them as the user left them.
        for (int i = 1; i <= NombreMarqueurs; ++i)
            Shp_Maintien[i]->hide();
        for (int i = 1; i <= NombreEspacements; ++i)
            Etq_Distance[i]->hide();
        Img_Profil->dessiner([](DrawTarget& cible) {
            cible.setBackColor(FondImage);
            cible.clear();
        });
        Ldr_Travees->setCurrentIndex(-1);
    } else {
        choisirTravee();
    }
    for (QWidget* c : std::initializer_list<QWidget*>{Cmd_Ajouter, Cmd_Supprimer, Cdr_LateralRestraints,
                                                      Ldr_Travees, Etq_Travees})
        c->setEnabled(!continu);
    for (QWidget* c : std::initializer_list<QWidget*>{Etq_LongueurBarre, Etq_Legende[0], Etq_Legende[1],
                                                      Shp_Legende[0], Shp_Legende[1]})
        c->setVisible(!continu);
}

void Frm_Maintiens::Ldr_Travees_Click(int index) {
    if (index < 0)
        return;
    TronconAffiche = index + (copie().Portees[0] <= 0 ? 1 : 0);
    dessiner();
    AfficheMaintiens(0);
}

void Frm_Maintiens::dessiner() {
    const QRect poutre = Shp_Poutre[0]->geometry();
    const QRect ame = Shp_Poutre[1]->geometry();
    const AppuisTroncon appuis = appuisDuTroncon(copie(), TronconAffiche);
    Img_Profil->dessiner([&](DrawTarget& cible) {
        // The controls stand in pixels, the target draws in its own units.
        const double k = checkedDivide(cible.scaleWidth(), Img_Profil->width());
        const GeometrieAppuis g{poutre.x() * k, poutre.y() * k, poutre.width() * k, poutre.height() * k,
                                ame.y() * k, ame.height() * k,
                                pixels(CoteX1) * k, pixels(CoteY) * k, pixels(CoteX2) * k, pixels(CoteY) * k};
        cible.setBackColor(FondImage);
        DessinAppuisSimples(cible, g, appuis);
    });
}

std::string Frm_Maintiens::longueurAffichee(double cm) const {
    return ConvertirUnites(application().settings.Unites, cm, 0, 1);
}

void Frm_Maintiens::AfficheMaintiens(int mode) {
    const int k = TronconAffiche;
    MaintiensTravee& m = CopieMaintiens[k];
    const double L = copie().Portees[k];
    const DisplayUnits& u = application().settings.Unites;
    Etq_LongueurBarre->setText(qtexte(longueurAffichee(L) + " " + u.NomsUnitesLongueur[u.UniteLongueur]));
    Etq_LongueurBarre->adjustSize();
    if (mode != 0 && !ajouterOuSupprimer(m, k, mode))
        return;
    for (int i = 1; i <= NombreMarqueurs; ++i)
        Shp_Maintien[i]->hide();
    for (int i = 1; i <= NombreEspacements; ++i)
        Etq_Distance[i]->hide();

    const int n = m.NombreMaintiens;
    const QRect poutre = Shp_Poutre[0]->geometry();
    const double w = Shp_Maintien[0]->width(), h = Shp_Maintien[0]->height();
    const std::vector<double> x = abscissesMarqueurs(m, k, poutre.x(), poutre.width(), w);
    const double f = checkedDivide(poutre.width() - w, n - 1);
    // Distances from the part's left end, rounded to a tenth of a cm.
    const auto r = [&](int j) { return j == 1 ? 0.0 : roundHalfEven(m.PositionsMaintiens[j] * L * 10) / 10; };
    for (int j = 1; j <= n; ++j) {
        const SemellesMaintenues marqueurs = marqueursDuType(m.TypesMaintiens[j]);
        PastilleMaintien* bas = Shp_Maintien[2 * j - 1];
        PastilleMaintien* haut = Shp_Maintien[2 * j];
        bas->move(int(std::lround(x[j - 1])), int(std::lround(poutre.y() + poutre.height() - h)));
        haut->move(int(std::lround(x[j - 1])), poutre.y());
        bas->colorer(couleurFlange(marqueurs.inferieure));
        haut->colorer(couleurFlange(marqueurs.superieure));
        for (PastilleMaintien* marqueur : {bas, haut}) {
            marqueur->show();
            marqueur->raise();
        }
        if (j == n)
            continue;
        EtiquetteEspacement* e = Etq_Distance[j];
        e->move(int(std::lround(x[j - 1] + w / 2 + f / 2 - e->width() / 2.0)), e->y());
        e->colorerFond(Gris);
        e->setText(qtexte(longueurAffichee(r(j + 1) - r(j))));
        e->show();
        e->raise();
    }
}

void Frm_Maintiens::Img_Profil_MouseDown(QPoint point) {
    const int k = TronconAffiche;
    MaintiensTravee& m = CopieMaintiens[k];
    const int n = m.NombreMaintiens;
    if (Ldr_Travees->currentIndex() < 0 || !Shp_Maintien[1]->isVisible())
        return;
    for (int i = 1; i <= 2 * n; ++i) {
        const QRect g = Shp_Maintien[i]->geometry();
        const QPointF centre = QRectF(g).center();
        if (std::abs(point.x() - centre.x()) > g.width() || std::abs(point.y() - centre.y()) > g.height())
            continue;
        const int j = (i + 1) / 2;
        // These ends stand on a support, which holds both flanges.
        if ((j == 1 && k > 0) || (j == n && k < 2))
            return;
        PastilleMaintien* marqueur = Shp_Maintien[i];
        marqueur->colorer(marqueur->couleur() == Vert ? Rouge : Vert);
        m.TypesMaintiens[j] = typeDesMarqueurs(
            {Shp_Maintien[2 * j - 1]->couleur() == Rouge, Shp_Maintien[2 * j]->couleur() == Rouge});
        return;
    }
}

void Frm_Maintiens::Etq_Distance_MouseDown(int i, Qt::MouseButton bouton) {
    EtiquetteEspacement* etiquette = Etq_Distance[i];
    if (bouton == Qt::RightButton) {
        etiquette->colorerFond(Gris);
        return;
    }
    if (bouton != Qt::LeftButton)
        return;
    const int n = CopieMaintiens[TronconAffiche].NombreMaintiens;
    bool autreLibre = false;
    for (int m = 1; m <= n - 1; ++m)
        autreLibre = autreLibre || (m != i && Etq_Distance[m]->fond() == Gris);
    if (!autreLibre) {
        Message("!", 0, "ESPACENONMODIFIABLE");
        return;
    }
    const double L = copie().Portees[TronconAffiche];
    const BornesEspacement b = bornesEspacement(n);
    const DisplayUnits& u = application().settings.Unites;
    const std::string unite = u.NomsUnitesLongueur[u.UniteLongueur];
    etiquette->setFrameShape(QFrame::Box);
    const std::optional<std::string> saisi =
        SaisirValeur("", "d = ",
                     "(" + longueurAffichee(b.dmin * L) + " " + unite + " < d < " +
                         longueurAffichee(b.dmax * L) + " " + unite + ")",
                     texte(etiquette->text()), 10000);
    etiquette->setFrameShape(QFrame::NoFrame);
    // Cancelling the box changes nothing.
    if (saisi && !saisi->empty())
        RepartitionMaintiens(i, *saisi);
}

void Frm_Maintiens::RepartitionMaintiens(int i, const std::string& saisi) {
    MaintiensTravee& m = CopieMaintiens[TronconAffiche];
    const int n = m.NombreMaintiens;
    const double L = copie().Portees[TronconAffiche];
    const DisplayUnits& u = application().settings.Unites;
    // A spacing is read whole in the user's decimal mark; anything else is no spacing.
    if (!nombreSaisi(saisi)) {
        platform().beep();
        return;
    }
    const double v =
        checkedDivide(checkedDivide(LireValeur(saisi), u.FacteursUnitesLongueur[u.UniteLongueur]), L);
    std::vector<double> espacements;
    std::vector<bool> fixes;
    for (int j = 1; j < n; ++j) {
        espacements.push_back(m.PositionsMaintiens[j + 1] - m.PositionsMaintiens[j]);
        fixes.push_back(Etq_Distance[j]->fond() == Jaune);
    }
    const BornesEspacement b = bornesEspacement(n);
    const Repartition r = repartirEspacement(espacements, fixes, i, v);
    switch (r.refus) {
    case RefusEspacement::SousMinimum:
        return void(Message("!", 0, "INCSPACING", "d < " + longueurAffichee(L * b.dmin)));
    case RefusEspacement::SurMaximum:
        return void(Message("!", 0, "INCSPACING", "d > " + longueurAffichee(L * b.dmax)));
    case RefusEspacement::AucunLibre:
        return void(Message("!", 0, "INCSPACING", "(!)"));
    case RefusEspacement::Aucun:
        break;
    }
    Etq_Distance[i]->setText(qtexte(longueurAffichee(v * L)));
    Etq_Distance[i]->colorerFond(Jaune);
    std::vector<double> espacementsCm;
    for (int j = 1; j < n; ++j) {
        if (j != i && !fixes[j - 1])
            Etq_Distance[j]->setText(qtexte(longueurAffichee(r.libre * L)));
        // The positions follow the spacings as the labels show them.
        espacementsCm.push_back(CINVERUNITES(u, LireValeur(Trim(texte(Etq_Distance[j]->text()))), 0, 1));
    }
    positionsDesEspacements(m, espacementsCm, L);
}

bool Frm_Maintiens::modifie() const {
    const ProjectData& p = copie();
    if (CopieMaintienContinu != p.MaintienContinu)
        return true;
    for (int k = 0; k <= 2; ++k) {
        if (p.Portees[k] <= 0)
            continue;
        const MaintiensTravee& a = p.Maintiens[k];
        const MaintiensTravee& b = CopieMaintiens[k];
        if (a.NombreMaintiens != b.NombreMaintiens)
            return true;
        for (int j = 1; j <= b.NombreMaintiens; ++j)
            if (std::abs(a.PositionsMaintiens[j] - b.PositionsMaintiens[j]) > TolerancePosition ||
                a.TypesMaintiens[j] != b.TypesMaintiens[j])
                return true;
    }
    return false;
}

void Frm_Maintiens::Cmd_OK_Click() {
    if (modifie()) {
        ProjectData& p = copie();
        p.MaintienContinu = CopieMaintienContinu;
        for (int k = 0; k <= 2; ++k)
            p.Maintiens[k] = p.Portees[k] <= 0 ? maintiensParDefaut() : CopieMaintiens[k];
        enregistrer({.dessin = true});
    }
    accept();
}

}  // namespace zel
