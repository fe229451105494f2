#include "ui/input/Frm_Connexion.h"

#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/ShearConnectors.h"
#include "platform/Platform.h"
#include "ui/input/BoiteImage.h"
#include "ui/input/DessinConnexion.h"
#include "ui/input/Frm_Connecteur.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace zel {

namespace {

constexpr int LargeurForme = 9000;
constexpr int HauteurForme = 6780;
// Inside Img_Cadre (twips): the picture of the connectors, the dimension
// line under it and the rows of zone controls.
constexpr int PoutreLeft = 240, PoutreTop = 420, PoutreWidth = 7800, PoutreHeight = 1140;
constexpr int CotationTop = 1800;
constexpr int LZoneTop = 1665, LZoneWidth = 1200, LZoneHeight = 285;
constexpr int EZoneTop = 2370, EZoneWidth = 900;
constexpr int DistributionTop = 2340, ListeWidth = 1800, ListeHeight = 315;
constexpr int RangeesTop = 2820;
constexpr int OrientationTop = 3240, OrientationWidth = 600, OrientationHeight = 450;

const QColor GrisLibre(192, 192, 192);
const QColor JauneFixe(255, 255, 0);
const QColor FondCadre(255, 255, 192);

// The French design texts of the language lines.
const char* const TextesDefaut[Frm_Connexion::LignesTextes + 1] = {
    "",
    "Répartition des connecteurs", "OK", "Annuler", "Ajouter une zone", "Suppr. une zone",
    "Connecteur...", "Console gauche", "Travée", "Console droite", "Longueur de la zone",
    "1 rangée", "2 rangées", "3 rangées", "4 rangées", "Espacement des connecteurs",
    "1 x entraxe", "2 x entraxe", "3 x entraxe", "4 x entraxe", "connecteurs",
    "Dalle sur bac perpendiculaire interrompu", "Dalle sur bac perpendiculaire continu",
    "Connecteur", "Tronçon :"};

void colorer(QLabel* etiquette, QColor fond) {
    etiquette->setAutoFillBackground(true);
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::Window, fond);
    etiquette->setPalette(palette);
}

// Centres a control of the width given on x (pixels), at the top given in twips.
void centrer(QWidget* controle, int x, int top) {
    controle->move(x - controle->width() / 2, pixels(top));
}

QFrame* trait(QWidget* parent, const QString& nom, QFrame::Shape forme) {
    auto* t = new QFrame(parent);
    t->setObjectName(nom);
    t->setFrameShape(forme);
    t->setFrameShadow(QFrame::Plain);
    return t;
}

// The orientation of nailed connectors as the picture bank draws it.
QImage imageOrientation(int orientation) {
    return orientation == 1 ? imageBanque("HILTIT") : imageBanque("HILTIL");
}

}  // namespace

Frm_Connexion::Frm_Connexion(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Connexion");
    for (int i = 0; i <= LignesTextes; ++i)
        Textes[i] = TextesDefaut[i];
    construire();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
    definirContexteAide(2007);
}

void Frm_Connexion::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    Etq_Connecteur = creer<QLabel>(this, "Etq_Connecteur", 120, 165, 6600, 285);
    QFont gras = Etq_Connecteur->font();
    gras.setBold(true);
    Etq_Connecteur->setFont(gras);
    Cmd_Connecteur = creer<QPushButton>(this, "Cmd_Connecteur", 7200, 120, 1680, 375);

    Cdr_Connexion = creer<QGroupBox>(this, "Cdr_Connexion", 120, 600, 8760, 5520);
    Etq_Travee = creer<QLabel>(Cdr_Connexion, "Etq_Travee", 240, 330, 1200, 285);
    Ldr_Travee = creer<QComboBox>(Cdr_Connexion, "Ldr_Travee", 1440, 300, 2160, 315);
    Etq_InfoTypeDalle = creer<QLabel>(Cdr_Connexion, "Etq_InfoTypeDalle", 3720, 240, 4920, 570);
    Etq_InfoTypeDalle->setWordWrap(true);
    Img_Cadre = creer<BoiteImage>(Cdr_Connexion, "Img_Cadre", 240, 900, 8280, 4080);
    Img_Poutre = creer<BoiteImage>(Img_Cadre, "Img_Poutre", PoutreLeft, PoutreTop, PoutreWidth, PoutreHeight);
    construireZones();
    for (int i = 0; i < 2; ++i)
        Cmd_Ajouter[i] = creerElement<QPushButton>(Cdr_Connexion, "Cmd_Ajouter", i, 240 + 1920 * i, 5040,
                                                   1800, 375);

    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 6240, 6285, 1215, 375);
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 7665, 6285, 1215, 375);
    connecter();
}

// Index 0 of each zone control, and the two others the form creates.
void Frm_Connexion::construireZones() {
    Lin_Cotation = trait(Img_Cadre, nomElement("Lin_Cotation", 0), QFrame::HLine);
    placer(Lin_Cotation, PoutreLeft, CotationTop, PoutreWidth, 15);
    for (int i = 0; i <= ZonesMax; ++i) {
        Lin_Cote[i] = trait(Img_Cadre, nomElement("Lin_Cote", i), QFrame::VLine);
        placer(Lin_Cote[i], PoutreLeft, CotationTop - 120, 15, 255);
        Lin_Cote[i]->hide();
    }
    for (int i = 0; i < ZonesMax; ++i) {
        Etq_LZone[i] = creerElement<QLabel>(Img_Cadre, "Etq_LZone", i, 0, LZoneTop, LZoneWidth, LZoneHeight);
        Etq_LZone[i]->setAlignment(Qt::AlignCenter);
        Etq_EZone[i] = creerElement<QLabel>(Img_Cadre, "Etq_EZone", i, 0, EZoneTop, EZoneWidth, LZoneHeight);
        Etq_EZone[i]->setAlignment(Qt::AlignCenter);
        colorer(Etq_EZone[i], Qt::white);
        Ldr_Distribution[i] = creerElement<QComboBox>(Img_Cadre, "Ldr_Distribution", i, 0,
                                                      DistributionTop, ListeWidth, ListeHeight);
        Ldr_NRangees[i] = creerElement<QComboBox>(Img_Cadre, "Ldr_NRangees", i, 0, RangeesTop,
                                                  ListeWidth, ListeHeight);
        Img_OrientationHILTI[i] = creerElement<QLabel>(Img_Cadre, "Img_OrientationHILTI", i, 0,
                                                       OrientationTop, OrientationWidth, OrientationHeight);
        Img_OrientationHILTI[i]->setToolTip(
            QString::fromUtf8("Double-clic pour changer l'orientation des connecteurs HILTI"));
        for (QWidget* w : std::initializer_list<QWidget*>{Etq_LZone[i], Etq_EZone[i], Ldr_Distribution[i],
                                                          Ldr_NRangees[i], Img_OrientationHILTI[i]}) {
            w->hide();
            w->installEventFilter(this);
        }
    }
    Etq_Portee = creer<QLabel>(Img_Cadre, "Etq_Portee", 0, 3720, 3000, 285);
    Etq_Portee->setAlignment(Qt::AlignCenter);
}

void Frm_Connexion::connecter() {
    connect(Ldr_Travee, &QComboBox::currentIndexChanged, this,
            [this] { proteger("Ldr_Travee_Click", [this] { Ldr_Travee_Click(); }); });
    for (int i = 0; i < ZonesMax; ++i) {
        // A list the dialog sets stores its value; one the user chooses also
        // recounts and redraws.
        connect(Ldr_Distribution[i], &QComboBox::currentIndexChanged, this, [this, i] { stockerEspacement(i); });
        connect(Ldr_NRangees[i], &QComboBox::currentIndexChanged, this, [this, i] { stockerRangees(i); });
        for (QComboBox* liste : {Ldr_Distribution[i], Ldr_NRangees[i]})
            connect(liste, &QComboBox::activated, this,
                    [this] { proteger("Ldr_Click", [this] { recompter(); }); });
    }
    for (int i = 0; i < 2; ++i)
        connect(Cmd_Ajouter[i], &QPushButton::clicked, this,
                [this, i] { proteger("AjouterSupprimerZone", [this, i] { AjouterSupprimerZone(i); }); });
    connect(Cmd_Connecteur, &QPushButton::clicked, this,
            [this] { proteger("Cmd_Connecteur_Click", [this] { Cmd_Connecteur_Click(); }); });
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

bool Frm_Connexion::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    for (int i = 0; i < ZonesMax; ++i) {
        if (type == QEvent::MouseButtonPress && objet == Etq_LZone[i]) {
            const Qt::MouseButton bouton = static_cast<QMouseEvent*>(evenement)->button();
            proteger("Etq_LZone_MouseDown", [this, i, bouton] { Etq_LZone_MouseDown(i, bouton); });
            return true;
        }
        if (type == QEvent::MouseButtonPress && objet == Etq_EZone[i]) {
            proteger("Etq_EZone_MouseDown", [this, i] { Etq_EZone_MouseDown(i); });
            return true;
        }
        if (type == QEvent::MouseButtonDblClick && objet == Img_OrientationHILTI[i]) {
            proteger("Img_OrientationHILTI_DblClick", [this, i] { Img_OrientationHILTI_DblClick(i); });
            return true;
        }
    }
    return FormulaireSaisie::eventFilter(objet, evenement);
}

void Frm_Connexion::LireMSG() {
    static_assert(LignesTextes == 24);
    const SectionLines section = LireSectionMSG("#CONNEXION", 24);
    for (size_t i = 0; i < section.lines.size(); ++i)
        Textes[i + 1] = section.lines[i];
    setWindowTitle(qtexte(Textes[1]));
    Cmd_OK->setText(qtexte(Textes[2]));
    Cmd_Annuler->setText(qtexte(Textes[3]));
    Cmd_Ajouter[0]->setText(qtexte(Textes[4]));
    Cmd_Ajouter[1]->setText(qtexte(Textes[5]));
    Cmd_Connecteur->setText(qtexte(Textes[6]));
    Etq_Travee->setText(qtexte(Textes[24]));
}

ConnexionTravee& Frm_Connexion::partie() { return copie().Connexions[troncon_]; }

double Frm_Connexion::longueur() const { return copie().Portees[troncon_]; }

bool Frm_Connexion::regleEntraxe() const {
    const ProjectData& p = copie();
    return RegleEntraxe(p.TypeDalle, p.OrientationBac, p.BacInterrompu);
}

bool Frm_Connexion::hilti() const { return EstConnecteurHILTI(copie().Connecteur); }

std::string Frm_Connexion::unite() const {
    const DisplayUnits& u = application().settings.Unites;
    return u.NomsUnitesLongueur[u.UniteLongueur];
}

std::string Frm_Connexion::enUnites(double cm) const {
    return ConvertirUnites(application().settings.Unites, cm, 0, 1);
}

void Frm_Connexion::afficherConnecteur() {
    Etq_Connecteur->setText(qtexte(Textes[23] + " : " + copie().Connecteur.NomConnecteur));
}

void Frm_Connexion::AfficherDonnees() {
    ProjectData& p = copie();
    afficherConnecteur();
    {
        const QSignalBlocker bloque(Ldr_Travee);
        Ldr_Travee->clear();
        if (p.Portees[0] > 0)
            Ldr_Travee->addItem(qtexte(Textes[7]));
        Ldr_Travee->addItem(qtexte(Textes[8]));
        if (p.Portees[2] > 0)
            Ldr_Travee->addItem(qtexte(Textes[9]));
    }
    // A spacing that is no multiple of the rib pitch is corrected in the
    // working copy, which only OK writes back; one warning for them all.
    if (regleEntraxe()) {
        int corrigees = 0;
        for (int i = 0; i <= 2; ++i)
            if (p.Portees[i] > 0)
                corrigees += CorrigerEspacements(p.Connexions[i], p.Bac.Entraxe);
        if (corrigees > 0)
            Message("!", 0, "REPARTITIONGOUGONSOUDE");
    }
    {
        const QSignalBlocker bloque(Ldr_Travee);
        Ldr_Travee->setCurrentIndex(p.Portees[0] > 0 ? 1 : 0);
    }
    Ldr_Travee_Click();
    const bool perpendiculaire = p.TypeDalle == 2 && p.OrientationBac == 1;
    Etq_InfoTypeDalle->setText(
        perpendiculaire ? qtexte(Textes[p.BacInterrompu != 0 ? 21 : 22]) : QString());
}

void Frm_Connexion::Ldr_Travee_Click() {
    const int entree = Ldr_Travee->currentIndex();
    if (entree < 0)
        return;
    troncon_ = copie().Portees[0] > 0 ? entree : entree + 1;
    Etq_Portee->setText(qtexte("(L = " + enUnites(longueur()) + " " + unite() + ")"));
    for (QPushButton* bouton : Cmd_Ajouter)
        bouton->setEnabled(troncon_ == 1);
    AfficherTravee();
}

void Frm_Connexion::AfficherTravee() {
    espacement_ = LimitesEspacement(copie().Connecteur, copie().EpaisseurDalle);
    ConnexionTravee& c = partie();
    if (regleEntraxe() && CorrigerEspacements(c, copie().Bac.Entraxe) > 0)
        Message("!", 0, "REPARTITIONGOUGONSOUDE");
    PositionObjets();
    for (int k = 1; k <= c.NombreZones; ++k) {
        if (hilti())
            afficherOrientation(k - 1, c.OrientationsHILTI[k]);
        if (regleEntraxe()) {
            const int m = MultipleEntraxe(c.EspacementsZones[k], copie().Bac.Entraxe);
            choisirEspacement(k - 1, m > 0 ? m - 1 : 0);
        } else {
            Etq_EZone[k - 1]->setText(qtexte(enUnites(c.EspacementsZones[k])));
        }
        choisirRangees(k - 1, c.NombresRangees[k]);
    }
    afficherLongueurs();
    DessinConnexion();
}

void Frm_Connexion::afficherOrientation(int indice, int orientation) {
    QLabel* image = Img_OrientationHILTI[indice];
    image->setProperty("Tag", QString::number(orientation == 1 ? 1 : 0));
    image->setPixmap(QPixmap::fromImage(reduite(imageOrientation(orientation), image->width(), image->height())));
}

void Frm_Connexion::afficherLongueurs() {
    const ConnexionTravee& c = copie().Connexions[troncon_];
    for (int k = 1; k <= c.NombreZones; ++k) {
        Etq_LZone[k - 1]->setText(qtexte(enUnites(c.LongueursZones[k])));
        colorer(Etq_LZone[k - 1], fixees_[k] ? JauneFixe : GrisLibre);
    }
}

void Frm_Connexion::PositionObjets() {
    const int n = partie().NombreZones;
    fixees_ = {};
    Lin_Cote[0]->show();
    Lin_Cotation->show();
    centrer(Etq_Portee, Img_Cadre->width() / 2, 3720);
    const bool perpendiculaire = copie().TypeDalle == 2 && copie().OrientationBac == 1;
    // A file may hold a part without zones: one empty column then.
    const double b = static_cast<double>(Img_Poutre->width()) / std::max(n, 1);
    for (int k = 1; k <= ZonesMax; ++k) {
        const int i = k - 1;
        const bool visible = k <= n;
        const int centre = Img_Poutre->x() + static_cast<int>((k - 0.5) * b);
        for (QWidget* w : std::initializer_list<QWidget*>{Etq_LZone[i], Ldr_NRangees[i], Etq_EZone[i],
                                                          Ldr_Distribution[i], Img_OrientationHILTI[i]})
            w->setVisible(false);
        Lin_Cote[k]->setVisible(visible);
        if (!visible)
            continue;
        centrer(Etq_LZone[i], centre, LZoneTop);
        Etq_LZone[i]->show();
        Etq_LZone[i]->raise();
        centrer(Ldr_NRangees[i], centre, RangeesTop);
        Ldr_NRangees[i]->show();
        {
            const QSignalBlocker bloque(Ldr_NRangees[i]);
            Ldr_NRangees[i]->clear();
            for (int r = 1; r <= (perpendiculaire ? 2 : 4); ++r)
                Ldr_NRangees[i]->addItem(qtexte(Textes[10 + r]), r);
        }
        Lin_Cote[k]->move(Img_Poutre->x() + static_cast<int>(k * b), Lin_Cote[k]->y());
        if (regleEntraxe()) {
            Ldr_Distribution[i]->move(Ldr_NRangees[i]->x(), pixels(DistributionTop));
            Ldr_Distribution[i]->show();
            const QSignalBlocker bloque(Ldr_Distribution[i]);
            Ldr_Distribution[i]->clear();
            for (int m = 1; m <= 4; ++m)
                Ldr_Distribution[i]->addItem(qtexte(Textes[15 + m]), m);
        } else {
            centrer(Etq_EZone[i], centre, EZoneTop);
            Etq_EZone[i]->show();
        }
        centrer(Img_OrientationHILTI[i], centre, OrientationTop);
        Img_OrientationHILTI[i]->setVisible(hilti());
    }
}

void Frm_Connexion::choisirEspacement(int indice, int entree) {
    {
        const QSignalBlocker bloque(Ldr_Distribution[indice]);
        Ldr_Distribution[indice]->setCurrentIndex(entree);
    }
    stockerEspacement(indice);
}

// A stored row count the list does not offer (3 or 4 on a perpendicular
// deck) is shown as an entry of its own until the user chooses another; OK
// refuses it through the layout check.
void Frm_Connexion::choisirRangees(int indice, int rangees) {
    QComboBox* liste = Ldr_NRangees[indice];
    const QSignalBlocker bloque(liste);
    int entree = liste->findData(rangees);
    if (entree < 0 && rangees >= 1) {
        const std::string t = rangees <= 4 ? Textes[10 + rangees] : std::to_string(rangees);
        liste->addItem(qtexte(t), rangees);
        entree = liste->count() - 1;
    }
    liste->setCurrentIndex(entree);
}

void Frm_Connexion::stockerEspacement(int indice) {
    const QComboBox* liste = Ldr_Distribution[indice];
    if (liste->currentIndex() >= 0)
        partie().EspacementsZones[indice + 1] = liste->currentData().toInt() * copie().Bac.Entraxe;
}

void Frm_Connexion::stockerRangees(int indice) {
    const QComboBox* liste = Ldr_NRangees[indice];
    if (liste->currentIndex() >= 0)
        partie().NombresRangees[indice + 1] = liste->currentData().toInt();
}

void Frm_Connexion::recompter() {
    NombreConnecteursZones(partie());
    DessinConnexion();
}

void Frm_Connexion::DessinConnexion() {
    const ConnexionTravee& c = partie();
    const double L = longueur();
    Img_Poutre->dessiner([&c, L](DrawTarget& cible) { zel::DessinConnexion(cible, c, L); });
    dessinerCadre();
}

// The total count at the top of the frame, "e = " and the unit around each
// typed spacing, the unit under each zone length.
void Frm_Connexion::dessinerCadre() {
    const ConnexionTravee& c = partie();
    const std::string total = Format(TotalConnecteurs(c), "0") + " " + Textes[20];
    const std::string u = unite();
    const bool espacementsTapes = !regleEntraxe();
    const auto twips = [](int px) { return px * 15.0; };
    Img_Cadre->dessiner([&](DrawTarget& cible) {
        cible.setBackColor(FondCadre);
        cible.clear();
        cible.setFont({"Arial", 8, true});
        cible.setCurrentX((cible.scaleWidth() - cible.textWidth(total)) / 2);
        cible.setCurrentY(60);
        cible.print(total, false);
        cible.setFontBold(false);
        for (int k = 1; k <= c.NombreZones; ++k) {
            const QRect lz = Etq_LZone[k - 1]->geometry();
            cible.setCurrentX(twips(lz.center().x()) - cible.textWidth(u) / 2);
            cible.setCurrentY(twips(lz.bottom()) + 30);
            cible.print(u, false);
            if (!espacementsTapes)
                continue;
            const QRect ez = Etq_EZone[k - 1]->geometry();
            cible.setCurrentX(twips(ez.left()) - cible.textWidth("e = "));
            cible.setCurrentY(twips(ez.top()) + 30);
            cible.print("e = ", false);
            cible.setCurrentX(twips(ez.right()) + cible.textWidth("X"));
            cible.print(u, false);
        }
    });
}

void Frm_Connexion::AjouterSupprimerZone(int quoi) {
    ConnexionTravee& c = partie();
    const bool fait = quoi == 0 ? AjouterZone(c, longueur()) : SupprimerZone(c, longueur());
    if (!fait)
        return;
    PositionObjets();
    for (int k = 1; k <= c.NombreZones; ++k) {
        if (regleEntraxe())
            choisirEspacement(k - 1, 0);
        else
            Etq_EZone[k - 1]->setText(qtexte(enUnites(c.EspacementsZones[k])));
        choisirRangees(k - 1, 1);
    }
    afficherLongueurs();
    NombreConnecteursZones(c);
    DessinConnexion();
}

void Frm_Connexion::Etq_LZone_MouseDown(int indice, Qt::MouseButton bouton) {
    if (bouton == Qt::RightButton) {
        fixees_[indice + 1] = false;
        colorer(Etq_LZone[indice], GrisLibre);
        return;
    }
    if (bouton != Qt::LeftButton)
        return;
    const int n = partie().NombreZones;
    bool autreLibre = false;
    for (int k = 1; k <= n; ++k)
        autreLibre = autreLibre || (k != indice + 1 && !fixees_[k]);
    if (!autreLibre) {
        Message("!", 0, "ESPACENONMODIFIABLE");
        return;
    }
    const Limites limites = LimitesLongueurZone(longueur(), n);
    QLabel* etiquette = Etq_LZone[indice];
    etiquette->setFrameShape(QFrame::Box);
    const std::optional<std::string> saisie = SaisirValeur(
        Textes[10], "d = ",
        "(" + enUnites(limites.min) + " " + unite() + " < d < " + enUnites(limites.max) + " " + unite() + ")",
        texte(etiquette->text()), 10000);
    etiquette->setFrameShape(QFrame::NoFrame);
    // A cancelled box changes nothing.
    if (!saisie || Trim(*saisie).empty())
        return;
    Repartition(indice, *saisie);
    recompter();
}

int Frm_Connexion::Repartition(int indice, const std::string& saisie) {
    // Read whole in the user's decimal mark (or "."); a text that is not a
    // number changes nothing.
    const std::optional<double> lue = valeurInterne(saisie, application().settings.Unites, 0, 1);
    if (!lue) {
        platform().beep();
        return 0;
    }
    const double d = *lue;
    const Limites limites = LimitesLongueurZone(longueur(), partie().NombreZones);
    switch (Repartir(partie(), fixees_, indice + 1, d, longueur())) {
    case IssueRepartition::TropCourte:
        Message("!", 0, "LONGUEURZONEINCORRECTE", " (L < " + enUnites(limites.min) + ")");
        break;
    case IssueRepartition::TropLongue:
        Message("!", 0, "LONGUEURZONEINCORRECTE", " (L > " + enUnites(limites.max) + ")");
        break;
    case IssueRepartition::SansPlace:
        platform().beep();
        break;
    case IssueRepartition::Appliquee:
        afficherLongueurs();
        break;
    }
    return 0;
}

void Frm_Connexion::Etq_EZone_MouseDown(int indice) {
    const std::string commentaire = "(" + enUnites(espacement_.min) + " " + unite() + " < e < " +
                                    enUnites(espacement_.max) + " " + unite() + ")";
    const std::optional<std::string> saisie =
        SaisirValeur(Textes[15], "e = ", commentaire, texte(Etq_EZone[indice]->text()), 10000);
    if (!saisie || Trim(*saisie).empty())
        return;
    const std::optional<double> lue = valeurInterne(*saisie, application().settings.Unites, 0, 1);
    if (!lue) {
        platform().beep();
        return;
    }
    const double e = *lue;
    if (e < espacement_.min || e > espacement_.max) {
        Message("!", 0, "ESPACEMENTGOUJONSINCORRECT", commentaire);
        return;
    }
    partie().EspacementsZones[indice + 1] = e;
    Etq_EZone[indice]->setText(qtexte(enUnites(e)));
    recompter();
}

void Frm_Connexion::Img_OrientationHILTI_DblClick(int indice) {
    const int orientation = Val(texte(Img_OrientationHILTI[indice]->property("Tag").toString())) != 0 ? 0 : 1;
    partie().OrientationsHILTI[indice + 1] = orientation;
    afficherOrientation(indice, orientation);
}

void Frm_Connexion::Cmd_Connecteur_Click() {
    {
        Frm_Connecteur connecteur(application(), this);
        connecteur.exec();
    }
    // The connector dialog commits on its own OK; the zones follow its limits.
    copie().Connecteur = application().project.Connecteur;
    AfficherTravee();
    afficherConnecteur();
}

void Frm_Connexion::Cmd_OK_Click() {
    ProjectData& p = copie();
    const Application& app = application();
    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0 &&
            !VerifierRepartitionConnecteurs(p, app.settings, app.run, p.Connexions[i], i))
            return;
    bool modifie = false;
    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0)
            modifie = modifie || ConnexionModifiee(p.Connexions[i], app.project.Connexions[i], hilti());
    if (modifie)
        enregistrer({.dessin = false, .donneesDefinies = 5});
    else
        enregistrer();
    accept();
}

}  // namespace zel
