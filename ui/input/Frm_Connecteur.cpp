#include "ui/input/Frm_Connecteur.h"

#include "core/ConnectorCatalogues.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/ShearConnectors.h"
#include "ui/input/ChoixConnecteur.h"
#include "ui/input/ControlesSaisie.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

// message keys: DIAMETREGOUJONINCORRECT VALEURGOUJONINCORRECTE

namespace zel {

namespace {

constexpr int LargeurForme = 6600;
constexpr int HauteurForme = 4440;
// The stud list and the nailed-connector list stand at the same place of
// their frames, which overlap.
constexpr int CadreLeft = 120, CadreTop = 480, CadreWidth = 6360, CadreHeight = 2880;
constexpr int ListeLeft = 240, ListeTop = 330, ListeWidth = 5880, ListeHeight = 315;

// Grid cell of resistance k of a nailed connector: rows are the concrete
// densities (24 kN/m3 or more, below 24), columns the orientations
// (longitudinal, transverse).
int ligneResistance(int k) { return (k - 1) / 2 + 1; }
int colonneResistance(int k) { return (k - 1) % 2 + 1; }

void ecrireCellule(QTableWidget* grille, int ligne, int colonne, const QString& t) {
    auto* cellule = new QTableWidgetItem(t);
    cellule->setTextAlignment(Qt::AlignCenter);
    cellule->setFlags(Qt::ItemIsEnabled);
    if (ligne == 0 || colonne == 0)
        cellule->setBackground(grille->palette().button());
    grille->setItem(ligne, colonne, cellule);
}

QString texteCellule(const QTableWidget* grille, int ligne, int colonne) {
    const QTableWidgetItem* cellule = grille->item(ligne, colonne);
    return cellule ? cellule->text() : QString();
}

// The range of each stud box: the diameter in the range the resistance rules
// take, the height, fy and fu above 0 and within the physical range of a stud.
const PlageBoite PlagesGoujon[4] = {
    {DiametreGoujonMin, DiametreGoujonMax, false, 0, 1},
    {0, Plages::DimensionConnecteur.max, true, 0, 1},
    {0, Plages::LimiteElastique.max, true, 1, -2},
    {0, Plages::LimiteElastique.max, true, 1, -2},
};

}  // namespace

Frm_Connecteur::Frm_Connecteur(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Connecteur");
    construire();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
    definirContexteAide(2007);
}

void Frm_Connecteur::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowTitle(QString::fromUtf8("Connecteurs"));
    Opt_Connecteurs[0] = creerElement<QRadioButton>(this, "Opt_Connecteurs", 0, 240, 120, 3000, 285);
    Opt_Connecteurs[0]->setText(QString::fromUtf8("Goujons de type NELSON"));
    Opt_Connecteurs[1] = creerElement<QRadioButton>(this, "Opt_Connecteurs", 1, 3360, 120, 3000, 285);
    Opt_Connecteurs[1]->setText(QString::fromUtf8("Connecteurs HILTI"));
    construireCadreGoujons();
    construireCadreHILTI();

    Etq_EpaisseurDalle = creer<QLabel>(this, "Etq_EpaisseurDalle", 240, 3480, 6240, 285);
    QFont gras = Etq_EpaisseurDalle->font();
    gras.setBold(true);
    Etq_EpaisseurDalle->setFont(gras);
    Etq_EpaisseurDalle->setStyleSheet("color: rgb(0, 0, 128)");
    Etq_EpaisseurDalle->setText(QString::fromUtf8("Epaisseur de la dalle"));

    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 3720, 3930, 1215, 375);
    Cmd_OK->setText("OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 5160, 3930, 1215, 375);
    Cmd_Annuler->setText("Annuler");
    connecter();
}

void Frm_Connecteur::construireCadreGoujons() {
    Cdr_Goujons = creer<QGroupBox>(this, "Cdr_Goujons", CadreLeft, CadreTop, CadreWidth, CadreHeight);
    Ldr_Goujons = creer<QComboBox>(Cdr_Goujons, "Ldr_Goujons", ListeLeft, ListeTop, ListeWidth, ListeHeight);
    const char* const legendes[] = {"Diamètre :", "Hauteur totale :", "Limite d'élasticité :",
                                    "Résistance ultime en traction :"};
    for (int i = 0; i < 4; ++i) {
        Etq_Goujon[i] = creerElement<QLabel>(Cdr_Goujons, "Etq_Goujon", i, 240, 900 + 450 * i, 3960, 285);
        Etq_Goujon[i]->setText(QString::fromUtf8(legendes[i]));
        Txt_Goujon[i] = creerElement<QLineEdit>(Cdr_Goujons, "Txt_Goujon", i, 4320, 870 + 450 * i, 1560, 315);
        donnerFocusAuClic(Etq_Goujon[i], Txt_Goujon[i]);
        selectionnerAuFocus(Txt_Goujon[i]);
    }
}

void Frm_Connecteur::construireCadreHILTI() {
    Cdr_ConnecteursHILTI = creer<QGroupBox>(this, "Cdr_ConnecteursHILTI", CadreLeft, CadreTop,
                                            CadreWidth, CadreHeight);
    Cdr_ConnecteursHILTI->hide();
    Ldr_ConnecteursHILTI = creer<QComboBox>(Cdr_ConnecteursHILTI, "Ldr_ConnecteursHILTI", ListeLeft,
                                            ListeTop, ListeWidth, ListeHeight);
    Etq_HauteurHILTI = creer<QLabel>(Cdr_ConnecteursHILTI, "Etq_HauteurHILTI", 240, 870, 2400, 285);
    Etq_HauteurHILTI->setText("Hauteur =");
    Txt_HauteurHILTI = creer<QLineEdit>(Cdr_ConnecteursHILTI, "Txt_HauteurHILTI", 2760, 840, 1200, 315);
    verrouillerBoite(Txt_HauteurHILTI, true);
    selectionnerAuFocus(Txt_HauteurHILTI);
    Etq_ResistanceHILTI = creer<QLabel>(Cdr_ConnecteursHILTI, "Etq_ResistanceHILTI", 240, 1290, 5880, 285);
    Etq_ResistanceHILTI->setText(QString::fromUtf8("Résistance de calcul en kN"));

    // A fixed table: no header to drag, nothing to edit, never scrolled.
    Grd_Hilti = creer<QTableWidget>(Cdr_ConnecteursHILTI, "Grd_Hilti", 240, 1620, 5880, 1140);
    Grd_Hilti->setRowCount(3);
    Grd_Hilti->setColumnCount(3);
    Grd_Hilti->horizontalHeader()->hide();
    Grd_Hilti->verticalHeader()->hide();
    Grd_Hilti->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grd_Hilti->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grd_Hilti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grd_Hilti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grd_Hilti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Hilti->setSelectionMode(QAbstractItemView::NoSelection);
    Grd_Hilti->setTabKeyNavigation(false);
    const char* const entetes[3][3] = {{"Densité", "Longitudinal", "Transversal"},
                                       {"≥ 24 kN/m3", "", ""},
                                       {"< 24 kN/m3", "", ""}};
    for (int ligne = 0; ligne < 3; ++ligne)
        for (int colonne = 0; colonne < 3; ++colonne)
            ecrireCellule(Grd_Hilti, ligne, colonne, QString::fromUtf8(entetes[ligne][colonne]));
}

void Frm_Connecteur::connecter() {
    for (QRadioButton* option : Opt_Connecteurs)
        connect(option, &QRadioButton::toggled, this, [this] { Opt_Connecteurs_Click(); });
    connect(Ldr_Goujons, &QComboBox::currentIndexChanged, this,
            [this] { proteger("Ldr_Goujons_Click", [this] { Ldr_Goujons_Click(); }); });
    connect(Ldr_ConnecteursHILTI, &QComboBox::currentIndexChanged, this,
            [this] { Ldr_ConnecteursHILTI_Click(); });
    // A cell made current never scrolls the table.
    connect(Grd_Hilti, &QTableWidget::currentCellChanged, this, [this] { Grd_Hilti->scrollToTop(); });
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Connecteur::LireMSG() {
    static_assert(LignesTextes == 18);
    const DisplayUnits& u = application().settings.Unites;
    const QString len = qtexte(u.NomsUnitesLongueur[u.UniteLongueur]);
    const QString force = qtexte(u.NomsUnitesForce[u.UniteForce]);
    const double e = copie().EpaisseurDalle * u.FacteursUnitesLongueur[u.UniteLongueur];
    const auto suivi = [](QLabel* l, const QString& fin) {
        return [l, fin](const QString& t) { l->setText(t + fin); };
    };
    const auto cellule = [this](int ligne, int colonne) {
        return [this, ligne, colonne](const QString& t) { ecrireCellule(Grd_Hilti, ligne, colonne, t); };
    };
    appliquerLegendes(
        LireSectionMSG("#CONNECTEUR", 18, "LireMSG", MarkerRule::TrimmedEqual),
        {[this](const QString& t) { setWindowTitle(t); },
         [this](const QString& t) { Cmd_OK->setText(t); },
         [this](const QString& t) { Cmd_Annuler->setText(t); },
         [this](const QString& t) { Opt_Connecteurs[0]->setText(t); },
         [this](const QString& t) { Opt_Connecteurs[1]->setText(t); },
         suivi(Etq_Goujon[0], " (" + len + ") ="),
         suivi(Etq_Goujon[1], " (" + len + ") ="),
         suivi(Etq_Goujon[2], " (" + force + "/" + len + "2) ="),
         suivi(Etq_Goujon[3], " (" + force + "/" + len + "2) ="),
         suivi(Etq_HauteurHILTI, " (" + len + ") ="),
         suivi(Etq_ResistanceHILTI, " (" + force + ")"),
         cellule(0, 0), cellule(0, 1), cellule(0, 2),
         cellule(1, 0), cellule(2, 0),
         suivi(Etq_EpaisseurDalle, qtexte(" = " + FormaterValeur(e, "0.00") + " ") + len),
         [this](const QString& t) { TexteSaisieLibre = texte(t); }});
}

void Frm_Connecteur::AfficherDonnees() {
    AfficherListeGoujons();
    if (application().run.ModeExpert != 0)
        AfficherListeConnecteursHILTI();
    else
        Opt_Connecteurs[1]->hide();
    AfficherConnecteurs();
}

std::string Frm_Connecteur::cheminGoujons() const {
    return application().run.RepCatalogues + NomCatalogueGoujons;
}

std::string Frm_Connecteur::cheminHILTI() const {
    return application().run.RepInstallation + NomCatalogueHILTI;
}

void Frm_Connecteur::AfficherListeGoujons() {
    proteger("AfficherListeGoujons", [this] {
        {
            const QSignalBlocker bloque(Ldr_Goujons);
            Ldr_Goujons->clear();
            Ldr_Goujons->addItem(qtexte(TexteSaisieLibre));
            Ldr_Goujons->setCurrentIndex(-1);
            if (!FichierExiste(cheminGoujons()))
                return;
            for (const std::string& nom : ListeGoujons(cheminGoujons()))
                Ldr_Goujons->addItem(qtexte(nom));
        }
        choisirGoujon(0);
    });
}

void Frm_Connecteur::AfficherListeConnecteursHILTI() {
    proteger("AfficherListeConnecteursHILTI", [this] {
        const QSignalBlocker bloque(Ldr_ConnecteursHILTI);
        Ldr_ConnecteursHILTI->clear();
        if (!FichierExiste(cheminHILTI())) {
            Ldr_ConnecteursHILTI->setEnabled(false);
            return;
        }
        for (const std::string& nom : ListeConnecteursHILTI(cheminHILTI()))
            Ldr_ConnecteursHILTI->addItem(qtexte(nom));
        Ldr_ConnecteursHILTI->setCurrentIndex(-1);
    });
}

void Frm_Connecteur::SelectionGoujon() {
    proteger("SelectionGoujon", [this] {
        if (Ldr_Goujons->currentIndex() <= 0 || !FichierExiste(cheminGoujons()))
            return;
        if (const auto goujon = LireGoujon(cheminGoujons(), texteChoisi(Ldr_Goujons)))
            afficherGoujon(*goujon);
    });
}

void Frm_Connecteur::SelectionConnecteurHILTI() {
    proteger("SelectionConnecteurHILTI", [this] {
        if (Ldr_ConnecteursHILTI->currentIndex() < 0 || !FichierExiste(cheminHILTI()))
            return;
        const auto connecteur = LireConnecteurHILTI(cheminHILTI(), texteChoisi(Ldr_ConnecteursHILTI));
        if (!connecteur)
            return;
        const DisplayUnits& u = application().settings.Unites;
        Txt_HauteurHILTI->setText(qtexte(ConvertirUnites(u, connecteur->HauteurConnecteur, 0, 1)));
        for (int k = 1; k <= 4; ++k)
            ecrireCellule(Grd_Hilti, ligneResistance(k), colonneResistance(k),
                          qtexte(ConvertirUnites(u, connecteur->ResistancesHILTI[k], 1, 0)));
    });
}

void Frm_Connecteur::afficherGoujon(const ConnecteurCisaillement& goujon) {
    const DisplayUnits& u = application().settings.Unites;
    const auto longueur = [&u](double v) { return ConvertirUnites(u, v, 0, 1); };
    const auto contrainte = [&u](double v) { return ConvertirUnites(u, v, 1, -2); };
    afficherValeur(Txt_Goujon[0], goujon.DiametreConnecteur, longueur);
    afficherValeur(Txt_Goujon[1], goujon.HauteurConnecteur, longueur);
    afficherValeur(Txt_Goujon[2], goujon.FyConnecteur, contrainte);
    afficherValeur(Txt_Goujon[3], goujon.FuConnecteur, contrainte);
}

ConnecteurCisaillement Frm_Connecteur::goujonAffiche() const {
    const DisplayUnits& u = application().settings.Unites;
    // A bound typed as a refusal shows it is the bound itself.
    const auto lue = [&u, this](size_t i) {
        const PlageBoite& p = PlagesGoujon[i];
        const double v = valeurBoite(Txt_Goujon[i], u, p.pF, p.pL);
        return i == 0 ? v : p.valeur(v, u).value_or(v);
    };
    ConnecteurCisaillement g;
    g.DiametreConnecteur = lue(0);
    g.HauteurConnecteur = lue(1);
    g.FyConnecteur = lue(2);
    g.FuConnecteur = lue(3);
    return g;
}

void Frm_Connecteur::choisirGoujon(int entree) {
    {
        const QSignalBlocker bloque(Ldr_Goujons);
        Ldr_Goujons->setCurrentIndex(entree);
    }
    Ldr_Goujons_Click();
}

void Frm_Connecteur::choisirConnecteurHILTI(int entree) {
    {
        const QSignalBlocker bloque(Ldr_ConnecteursHILTI);
        Ldr_ConnecteursHILTI->setCurrentIndex(entree);
    }
    Ldr_ConnecteursHILTI_Click();
}

void Frm_Connecteur::AfficherConnecteurs() {
    const ProjectData& p = copie();
    const ConnecteurCisaillement& c = p.Connecteur;
    const bool expert = application().run.ModeExpert != 0;
    if (expert)
        DimensionsGrilleHILTI();
    const std::string nom = Trim(c.NomConnecteur);
    const bool libre = c.DiametreConnecteur > 0 && c.HauteurConnecteur > 0 &&
                       c.FyConnecteur > 0 && c.FuConnecteur > 0;

    if (nom.empty() && !libre) {
        // No connector yet: the free stud, and in expert mode the nailed
        // connector that suits the slab waiting behind its option.
        Opt_Connecteurs[0]->setChecked(true);
        const int entree = EntreeHILTIParDefaut(p.EpaisseurDalle, p.Profil.EpaisseurSemelle, expert,
                                                Ldr_ConnecteursHILTI->count());
        if (entree >= 0)
            choisirConnecteurHILTI(entree);
        return;
    }
    if (!nom.empty() && EstConnecteurHILTI(c) && expert) {
        Opt_Connecteurs[1]->setChecked(true);
        const QSignalBlocker bloque(Ldr_ConnecteursHILTI);
        if (choisirParTexte(Ldr_ConnecteursHILTI, nom) >= 0)
            Ldr_ConnecteursHILTI_Click();
        return;
    }
    Opt_Connecteurs[0]->setChecked(true);
    if (!nom.empty()) {
        int entree;
        {
            const QSignalBlocker bloque(Ldr_Goujons);
            entree = choisirParTexte(Ldr_Goujons, nom);
        }
        if (entree >= 0) {
            Ldr_Goujons_Click();
            if (ConcordeAvecCatalogue(c, goujonAffiche()))
                return;
        }
    }
    // A stud typed in freely, or one that is no longer the catalogue's.
    choisirGoujon(0);
    afficherGoujon(c);
}

void Frm_Connecteur::DimensionsGrilleHILTI() {
    // The room inside the frame and the grid lines, shared 20/40/40 across
    // and 40/30/30 down.
    const int largeur = Grd_Hilti->width() - 4 * Grd_Hilti->frameWidth();
    const int hauteur = Grd_Hilti->height() - 4 * Grd_Hilti->frameWidth();
    const double colonnes[] = {0.2, 0.4, 0.4};
    const double lignes[] = {0.4, 0.3, 0.3};
    for (int i = 0; i < 3; ++i) {
        Grd_Hilti->setColumnWidth(i, static_cast<int>(std::lround(colonnes[i] * largeur)));
        Grd_Hilti->setRowHeight(i, static_cast<int>(std::lround(lignes[i] * hauteur)));
    }
}

void Frm_Connecteur::Opt_Connecteurs_Click() {
    Cdr_Goujons->setVisible(Opt_Connecteurs[0]->isChecked());
    Cdr_ConnecteursHILTI->setVisible(Opt_Connecteurs[1]->isChecked());
}

void Frm_Connecteur::Ldr_Goujons_Click() {
    const bool libre = Ldr_Goujons->currentIndex() == 0;
    if (!libre)
        SelectionGoujon();
    for (QLineEdit* boite : Txt_Goujon)
        verrouillerBoite(boite, !libre);
}

void Frm_Connecteur::Ldr_ConnecteursHILTI_Click() { SelectionConnecteurHILTI(); }

bool Frm_Connecteur::lireGoujon(ConnecteurCisaillement& nouveau) {
    // Each box holds a number in its range, or the warning names the box and
    // the range in the unit it shows. fu is no lower than fy: once fy is
    // read, the fu box's range starts at it. The Eurocode rules of the height
    // follow.
    PlageBoite plages[4] = {PlagesGoujon[0], PlagesGoujon[1], PlagesGoujon[2], PlagesGoujon[3]};
    const DisplayUnits& u = application().settings.Unites;
    for (size_t i = 0; i < 4; ++i) {
        const PlageBoite& p = plages[i];
        QLineEdit* boite = Txt_Goujon[i];
        const std::optional<double> lue =
            EstNumerique(boite) ? std::optional(valeurBoite(boite, u, p.pF, p.pL)) : std::nullopt;
        const std::optional<double> fy = i == 2 ? p.valeur(lue, u) : std::nullopt;
        if (fy) {
            plages[3].min = *fy;
            plages[3].minExclu = false;
        }
        if (i == 0 ? lue && DiametreGoujonCouvert(*lue) : p.admet(lue, u))
            continue;
        if (i == 0)  // the message names the diameter
            return signaler(boite, "DIAMETREGOUJONINCORRECT", p.texte(u));
        return signaler(boite, "VALEURGOUJONINCORRECTE",
                        nomDeBoite(Etq_Goujon[i]) + " " + p.texte(u));
    }
    nouveau = goujonAffiche();
    nouveau.NomConnecteur = nomGoujonChoisi();
    return true;
}

// The name of the catalogue stud chosen, empty for free input. An entry the
// catalogue gives no stud for (a damaged line, or a name holding "HILTI",
// which the project file would take for a nailed connector and reopen without
// its shank) names nothing: the values in the boxes are stored as typed.
std::string Frm_Connecteur::nomGoujonChoisi() const {
    if (Ldr_Goujons->currentIndex() <= 0)
        return "";
    const std::string nom = texteChoisi(Ldr_Goujons);
    try {
        return FichierExiste(cheminGoujons()) && LireGoujon(cheminGoujons(), nom) ? nom : "";
    } catch (const std::exception&) {
        return "";  // unreadable since it was listed: as a damaged line
    }
}

ConnecteurCisaillement Frm_Connecteur::lireConnecteurHILTI() const {
    // The cells show the catalogue's values as the program writes numbers,
    // with "."; an empty one reads 0, which the check refuses.
    const DisplayUnits& u = application().settings.Unites;
    ConnecteurCisaillement nouveau;
    nouveau.NomConnecteur = texteChoisi(Ldr_ConnecteursHILTI);
    nouveau.HauteurConnecteur = valeurBoite(Txt_HauteurHILTI, u, 0, 1);
    for (int k = 1; k <= 4; ++k)
        nouveau.ResistancesHILTI[k] = SimpleEnregistrable(CINVERUNITES(
            u, Val(texte(texteCellule(Grd_Hilti, ligneResistance(k), colonneResistance(k)))), 1, 0));
    return nouveau;
}

void Frm_Connecteur::Cmd_OK_Click() {
    const bool hilti = Opt_Connecteurs[1]->isChecked();
    ConnecteurCisaillement nouveau;
    if (hilti)
        nouveau = lireConnecteurHILTI();
    else if (!lireGoujon(nouveau))
        return;

    ProjectData& p = copie();
    if (!VerifierConnecteur(p, nouveau, p.Bac))
        return;
    // Less than 2 cm of concrete over the head: a warning only.
    if (nouveau.HauteurConnecteur > p.EpaisseurDalle - 2)
        Message("!", 0, "ENROBAGEGOUJONINSUFFISANT");

    if (ConnecteurModifie(p.Connecteur, nouveau, hilti)) {
        p.Connecteur = nouveau;
        enregistrer({.dessin = false, .donneesDefinies = 5});
    }
    accept();
}

}  // namespace zel
