/*
 * A modal dialog for choosing a rolled profile from the catalogue's series, and a steel grade row
 * that fits it. It also shows the profile's properties, a drawing of its section, the grade's fy
 * histogram and, in expert mode, an imposed fy and fu. The constructor builds the controls and
 * runs charger, which copies the exchange record's profile into copieProfil_. Selecting a series
 * fills the profile list; selecting a profile reads its dimensions, works out its properties and
 * refills the grade grid; selecting a grade row sets the grade fields of copieProfil_. OK writes
 * copieProfil_ back to the exchange record only when something changed, and leaves "MODIF" or an
 * empty string in the Tag property for the caller.
 */
#include "ui/input/Frm_SelProfilAcier.h"

#include "core/ErrorBox.h"
#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/ProfileProperties.h"
#include "platform/Platform.h"
#include "ui/input/BoiteImage.h"
#include "ui/input/HistogrammeFy.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

// message keys: AUCUNACIERPROFIL

namespace zel {

namespace {

// The form's client area, in twips.
constexpr int LargeurForme = 13365;
constexpr int HauteurForme = 7740;

// Builds a read-only grid: no headers, no editing, no selection and no horizontal scroll bar. Each
// row defaults to 240 twips, and the grid scrolls a whole row at a time, so its vertical scroll
// bar value counts rows.
QTableWidget* grilleSimple(QWidget* parent, const char* nom, int left, int top, int width,
                           int height) {
    auto* g = creer<QTableWidget>(parent, nom, left, top, width, height);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // Lowers the header's minimum section size so the default row height set on the next line, and
    // the row heights set later, can go that small.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(pixels(240));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setWordWrap(true);
    // Nothing is edited in these grids: Tab goes on to the next control.
    g->setTabKeyNavigation(false);
    return g;
}

// The width the columns of a grid share: inside its frame, beside the
// vertical scroll bar.
double largeurGrille(const QTableWidget* g) {
    // For example, a 240-pixel grid with a 1-pixel frame and a 17-pixel scroll bar gives 240 - 2 -
    // 17 = 221 pixels.
    return g->width() - 2 * g->frameWidth() - g->verticalScrollBar()->sizeHint().width();
}

// Each call puts a new item in the cell; the table takes ownership of it and drops the item it
// replaces.
void texteCellule(QTableWidget* g, int ligne, int colonne, const QString& texte,
                  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* cellule = new QTableWidgetItem(texte);
    cellule->setTextAlignment(alignement);
    g->setItem(ligne, colonne, cellule);
}

// Returns an empty string when the list has no current item, for example while a series is being
// refilled.
QString texteListe(const QListWidget* liste) {
    const QListWidgetItem* item = liste->currentItem();
    return item ? item->text() : QString();
}

// Converts the Qt string and trims it, so list texts can be compared with record fields.
std::string trimmed(const QString& t) { return Trim(texte(t)); }

// Two curves differ in their identity, or in a step beyond 0.01 cm in its
// bound or 0.1 N/mm2 in its strengths.
bool courbesDifferent(const CourbeReduction& a, const CourbeReduction& b) {
    // Names, the step count, the availability code and the standard index must match exactly. Only
    // steps 1 to a.NombrePaliers are compared, so steps past that count are ignored. For example,
    // thicknesses of 1.600 and 1.605 cm with equal strengths count as the same step.
    if (a.Nom != b.Nom || a.EpaisseurMax != b.EpaisseurMax || a.NombrePaliers != b.NombrePaliers ||
        a.CodeDisponibilite != b.CodeDisponibilite || a.IndiceNorme != b.IndiceNorme)
        return true;
    const auto tient = [](const CourbeReduction& c, int i) {
        // The step array has its own bounds, and an empty array holds no index.
        return !c.Paliers.empty() && i >= c.Paliers.lower() && i <= c.Paliers.upper();
    };
    for (int i = 1; i <= a.NombrePaliers; ++i) {
        // A record that counts more steps than it holds has changed.
        if (!tient(a, i) || !tient(b, i))
            return true;
        const PalierEpaisseur& p = a.Paliers[i];
        const PalierEpaisseur& q = b.Paliers[i];
        if (std::abs(p.Epaisseur - q.Epaisseur) > 0.01 || std::abs(p.fy - q.fy) > 0.1 ||
            std::abs(p.fu - q.fu) > 0.1)
            return true;
    }
    return false;
}

}  // namespace

// The constructor both builds the dialog and loads it: once it returns, the lists, grids and
// selections reflect the exchange record.
Frm_SelProfilAcier::Frm_SelProfilAcier(Application& app, QWidget* parent)
    : FormulaireSaisie(app, parent) {
    setObjectName("Frm_SelProfilAcier");
    construire();
    proteger("Form_Load", [this] { charger(); });
    // Cleared here as well as at the end of charger, so later series clicks pick the first profile
    // themselves.
    chargement_ = false;
}

// Positions and sizes are given in twips. The French captions set here are replaced by the
// language section in LireMSG.
void Frm_SelProfilAcier::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowTitle(QString::fromUtf8("Choix du profilé et de l'acier"));
    const auto legende = [](auto* controle, const char* texte) {
        controle->setText(QString::fromUtf8(texte));
        return controle;
    };

    Cdr_Profiles = creer<QGroupBox>(this, "Cdr_Profiles", 120, 60, 7800, 3300);
    Cdr_Profiles->setTitle(QString::fromUtf8("Profilés laminés"));
    Etq_Series = legende(creer<QLabel>(Cdr_Profiles, "Etq_Series", 120, 300, 1700, 240), "Séries");
    Lst_Series = creer<QListWidget>(Cdr_Profiles, "Lst_Series", 120, 540, 1700, 2580);
    Etq_Profiles =
        legende(creer<QLabel>(Cdr_Profiles, "Etq_Profiles", 1940, 300, 2200, 240), "Profilés");
    Lst_Profiles = creer<QListWidget>(Cdr_Profiles, "Lst_Profiles", 1940, 540, 2200, 2580);
    Etq_ConditionsLivraison = legende(
        creer<QLabel>(Cdr_Profiles, "Etq_ConditionsLivraison", 4260, 300, 3420, 240),
        "Conditions...");
    Grd_ConditionsLivraison =
        grilleSimple(Cdr_Profiles, "Grd_ConditionsLivraison", 4260, 540, 3420, 2160);
    Etq_VersionBD = creer<QLabel>(Cdr_Profiles, "Etq_VersionBD", 4260, 2820, 3420, 240);

    Cdr_Aciers = creer<QGroupBox>(this, "Cdr_Aciers", 120, 3420, 7800, 3780);
    Cdr_Aciers->setTitle(QStringLiteral("Aciers"));
    MSH_Aciers = grilleSimple(Cdr_Aciers, "MSH_Aciers", 120, 540, 3600, 2940);
    MSH_Aciers->setColumnCount(4);
    MSH_Aciers->setWordWrap(false);
    // Mouse releases on the grid's viewport and arrow keys on the grid itself are handled in
    // eventFilter.
    MSH_Aciers->viewport()->installEventFilter(this);
    MSH_Aciers->installEventFilter(this);
    const char* titres[4] = {"", "Nuance", "Qualité", "Norme"};
    // Only labels 1 to 3 are made, one for each titled column. Column 0 is an untitled marker
    // column. The labels get their real geometry in InitialiserGrilles.
    for (size_t i = 1; i <= 3; ++i) {
        Etq_ColAcier[i] = legende(
            creerElement<QLabel>(Cdr_Aciers, "Etq_ColAcier", static_cast<int>(i), 0, 0, 0, 0),
            titres[i]);
        Etq_ColAcier[i]->setAlignment(Qt::AlignCenter);
    }
    // Covers the lower part of the grade grid's area. sansAcier fills it and shows it when no
    // grade fits the profile.
    Etq_AucunAcier = creer<QLabel>(Cdr_Aciers, "Etq_AucunAcier", 240, 2040, 3360, 1320);
    Etq_AucunAcier->setWordWrap(true);
    Etq_AucunAcier->setAlignment(Qt::AlignCenter);
    Etq_AucunAcier->hide();
    Img_Histogrammefy = creer<BoiteImage>(Cdr_Aciers, "Img_Histogrammefy", 3840, 300, 3840, 3180);
    Etq_VersionBDAciers = creer<QLabel>(Cdr_Aciers, "Etq_VersionBDAciers", 120, 3500, 3600, 240);

    // Shares the grade grid's place and width. CCh_fyImpose_Click shows one or the other.
    Cdr_fyImpose = creer<QGroupBox>(Cdr_Aciers, "Cdr_fyImpose", 120, 540, 3600, 1400);
    Etq_fy = legende(creer<QLabel>(Cdr_fyImpose, "Etq_fy", 120, 360, 1980, 285), "fy =");
    Txt_fy = creer<QLineEdit>(Cdr_fyImpose, "Txt_fy", 2160, 330, 1260, 315);
    Etq_fu = legende(creer<QLabel>(Cdr_fyImpose, "Etq_fu", 120, 840, 1980, 285), "fu =");
    Txt_fu = creer<QLineEdit>(Cdr_fyImpose, "Txt_fu", 2160, 810, 1260, 315);
    donnerFocusAuClic(Etq_fy, Txt_fy);
    donnerFocusAuClic(Etq_fu, Txt_fu);
    selectionnerAuFocus(Txt_fy);
    selectionnerAuFocus(Txt_fu);
    Cdr_fyImpose->hide();

    // Shown only in expert mode, by charger.
    CCh_fyImpose =
        legende(creer<QCheckBox>(this, "CCh_fyImpose", 120, 7290, 2400, 300), "Imposed fy");

    Img_Section = creer<BoiteImage>(this, "Img_Section", 8040, 120, 5205, 2900);
    Grd_Proprietes = grilleSimple(this, "Grd_Proprietes", 8040, 3120, 5205, 4080);
    Grd_Proprietes->setColumnCount(2);
    Grd_Proprietes->setRowCount(LignesProprietes);

    Cmd_OK = legende(creer<QPushButton>(this, "Cmd_OK", 5340, 7260, 1215, 375), "OK");
    Cmd_OK->setDefault(true);
    // Stays disabled until majOK finds both a profile read from the catalogue and a grade row
    // chosen.
    Cmd_OK->setEnabled(false);
    Cmd_Annuler =
        legende(creer<QPushButton>(this, "Cmd_Annuler", 6810, 7260, 1215, 375), "Annuler");

    // currentRowChanged fires on setCurrentRow calls from code too. charger relies on this:
    // choosing a series fills the profile list it then searches.
    connect(Lst_Series, &QListWidget::currentRowChanged, this,
            [this] { proteger("Lst_Series_Click", [this] { Lst_Series_Click(); }); });
    connect(Lst_Profiles, &QListWidget::currentRowChanged, this,
            [this] { proteger("Lst_Profiles_Click", [this] { Lst_Profiles_Click(); }); });
    connect(CCh_fyImpose, &QCheckBox::toggled, this,
            [this] { proteger("CCh_fyImpose_Click", [this] { CCh_fyImpose_Click(); }); });
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    // Cancel, Esc and the close box leave the Tag empty and write nothing.
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// The flag tells Lst_Series_Click to leave choosing a profile to this method. LireMSG must run
// before InitialiserGrilles, and the series list is filled only after both.
void Frm_SelProfilAcier::charger() {
    chargement_ = true;
    const ProfilAcier& recu = copie().ProfilEchange;
    copieProfil_ = recu;
    LireMSG();
    InitialiserGrilles();

    const RunState& run = application().run;
    InitialiseNewCatalogue(run.RepCatalogues, catalogue_);
    for (const std::string& serie : catalogue_.ListeSeries)
        Lst_Series->addItem(qtexte(serie));
    Etq_VersionBD->setText(qtexte(catalogue_.EtiquetteVersion));
    InitialiseBaseAciers(run.RepCatalogues, baseAciers_);
    Etq_VersionBDAciers->setText(qtexte(baseAciers_.EtiquetteVersion));

    // The profile handed in: the first of its name in a series of its name.
    bool trouve = false;
    // Series are matched by trimmed name. Selecting one refills Lst_Profiles through
    // Lst_Series_Click, so the inner loop searches that series' profiles. If the profile is
    // absent, the search goes on to later series with the same name. Selecting the profile runs
    // Lst_Profiles_Click, which reads its dimensions and reselects the grade kept in copieProfil_.
    for (int i = 0; i < Lst_Series->count() && !trouve; ++i) {
        if (trimmed(Lst_Series->item(i)->text()) != Trim(recu.Serie))
            continue;
        Lst_Series->setCurrentRow(i);
        for (int j = 0; j < Lst_Profiles->count(); ++j) {
            if (trimmed(Lst_Profiles->item(j)->text()) != Trim(recu.Nom))
                continue;
            Lst_Profiles->setCurrentRow(j);
            Lst_Profiles->scrollToItem(Lst_Profiles->item(j), QAbstractItemView::PositionAtTop);
            trouve = true;
            break;
        }
    }
    // The dialog stays open with whatever series is selected and no profile read, so OK stays
    // disabled.
    if (!trouve)
        Message("", 0, "PROFILNONTROUVEBASE", FieldShown(recu.Nom));

    // The grade handed in: the last row of its grade, quality and standard.
    for (int n = 0; n < MSH_Aciers->rowCount(); ++n) {
        // The loop does not stop at a match, so the last matching row is the one left selected.
        // Rows before 100 also set the first row to show: row 23 gives 20, and showEvent then
        // scrolls the grid to row 20.
        if (trimmed(celluleAcier(n, 1)) == Trim(recu.Nuance) &&
            trimmed(celluleAcier(n, 2)) == Trim(recu.Qualite) &&
            trimmed(celluleAcier(n, 3)) == Trim(recu.Norme)) {
            SelectionnerAcier(n);
            if (n < 100)
                premiereLigneMontree_ = 10 * (n / 10);
        }
    }

    // For example, daN and cm as the display units make the captions "fy (daN/cm2) =" and "fu
    // (daN/cm2) =". The stored stresses are converted for display with those same exponents, force
    // 1 and length -2.
    const bool expert = application().run.ModeExpert != 0;
    CCh_fyImpose->setVisible(expert);
    const DisplayUnits& u = application().settings.Unites;
    const std::string unite =
        u.NomsUnitesForce[u.UniteForce] + "/" + u.NomsUnitesLongueur[u.UniteLongueur] + "2) =";
    Etq_fy->setText(qtexte("fy (" + unite));
    const auto contrainte = [&u](double v) { return ConvertirUnites(u, v, 1, -2); };
    afficherValeur(Txt_fy, recu.fyImpose, contrainte);
    Etq_fu->setText(qtexte("fu (" + unite));
    afficherValeur(Txt_fu, recu.fuImpose, contrainte);
    if (expert && recu.ValeursImposees != 0)
        CCh_fyImpose->setChecked(true);
    // Cleared only now: the checked box above has already run CCh_fyImpose_Click through its
    // toggled signal, so the fy frame is shown in place of the grade grid.
    chargement_ = false;
}

void Frm_SelProfilAcier::LireMSG() {
    // The 18 lines go in order: the window title, OK, Cancel, the profiles frame, the three list
    // captions, the grades frame and the three column titles. Each remaining line fills one entry
    // of textes_: entries 0 to 5 are captions used in AfficherProprietes, and entry 6 is shown by
    // sansProfil.
    static_assert(LignesTextes == 18);
    const auto titre = [](QGroupBox* cadre) {
        return [cadre](const QString& t) { cadre->setTitle(t); };
    };
    const auto legende = [](auto* controle) {
        return [controle](const QString& t) { controle->setText(t); };
    };
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        legende(Cmd_OK),
        legende(Cmd_Annuler),
        titre(Cdr_Profiles),
        legende(Etq_Series),
        legende(Etq_Profiles),
        legende(Etq_ConditionsLivraison),
        titre(Cdr_Aciers),
        legende(Etq_ColAcier[1]),
        legende(Etq_ColAcier[2]),
        legende(Etq_ColAcier[3]),
    };
    // Each setter captures a reference to a member string, so it stays valid for as long as the
    // dialog lives.
    for (std::string& t : textes_)
        legendes.push_back([&t](const QString& lu) { t = texte(lu); });
    appliquerLegendes(LireSectionMSG("#SELPROF", 18), legendes);
}

void Frm_SelProfilAcier::InitialiserGrilles() {
    // The fractions add up to 1. For a width of 221 pixels they give columns of 13, 48, 70 and 88
    // pixels.
    const double w = largeurGrille(MSH_Aciers);
    // The quality column holds "JR/J0/J2/K2" whole.
    const double fractions[4] = {0.06, 0.22, 0.32, 0.40};
    for (int c = 0; c < 4; ++c)
        MSH_Aciers->setColumnWidth(c, static_cast<int>(fractions[c] * w));
    const QRect g = MSH_Aciers->geometry();
    const int hauteur = pixels(240);
    QLabel* l1 = Etq_ColAcier[1];
    QLabel* l2 = Etq_ColAcier[2];
    QLabel* l3 = Etq_ColAcier[3];
    l1->setGeometry(g.left() + MSH_Aciers->columnWidth(0), g.top() - hauteur,
                    MSH_Aciers->columnWidth(1), hauteur);
    // Each heading label starts at 98% of the previous label's width, overlapping it slightly. The
    // last one stretches to the grid's right edge. raise keeps the labels drawn above the grid.
    l2->setGeometry(l1->x() + static_cast<int>(0.98 * l1->width()), g.top() - hauteur,
                    static_cast<int>(1.02 * MSH_Aciers->columnWidth(2)), hauteur);
    const int x3 = l2->x() + static_cast<int>(0.98 * l2->width());
    l3->setGeometry(x3, g.top() - hauteur, g.right() + 1 - x3, hauteur);
    for (QLabel* l : {l1, l2, l3})
        l->raise();

    const double wp = largeurGrille(Grd_Proprietes);
    Grd_Proprietes->setColumnWidth(0, static_cast<int>(0.49 * wp));
    Grd_Proprietes->setColumnWidth(1, static_cast<int>(0.49 * wp));
    // The two heading rows (dimensions, section properties) span the grid.
    for (int ligne : {4, 10})
        Grd_Proprietes->setSpan(ligne, 0, 1, 2);

    Grd_ConditionsLivraison->setColumnCount(1);
    Grd_ConditionsLivraison->setColumnWidth(0,
                                            static_cast<int>(0.98 * largeurGrille(Grd_ConditionsLivraison)));
    Grd_ConditionsLivraison->setRowCount(1);
    Grd_ConditionsLivraison->setRowHeight(0, pixels(700));
}

// Every series in the catalogue with the chosen name adds its profiles. Only profiles whose first
// availability flag is 1 are listed. Signals are blocked during clear() so the emptied list does
// not fire a profile click.
void Frm_SelProfilAcier::Lst_Series_Click() {
    if (Lst_Series->currentRow() < 0)
        return;
    const std::string serie = trimmed(texteListe(Lst_Series));
    {
        const QSignalBlocker bloque(Lst_Profiles);
        Lst_Profiles->clear();
    }
    for (int i = 1; i <= catalogue_.NombreSeries; ++i) {
        const SerieProfils& s = catalogue_.Series[i];
        if (s.Nom != serie)
            continue;
        for (const ProfilCatalogue& p : s.Profils)
            if (p.DisponibiliteApplications[0] == 1)
                Lst_Profiles->addItem(qtexte(p.Nom));
    }
    // Changing series drops the profile read before, so OK stays off until a profile of this
    // series is read.
    profilLu_ = false;
    majOK();
    if (chargement_)
        return;
    if (Lst_Profiles->count() > 0) {
        Lst_Profiles->setEnabled(true);
        Grd_Proprietes->show();
        MSH_Aciers->setVisible(!CCh_fyImpose->isChecked());
        // Fires Lst_Profiles_Click for the first profile of the series.
        Lst_Profiles->setCurrentRow(0);
    } else {
        sansProfil();
    }
}

// The conditions grid is reused to show the text for a series with no listed profile.
void Frm_SelProfilAcier::sansProfil() {
    Lst_Profiles->setEnabled(false);
    MSH_Aciers->hide();
    Etq_AucunAcier->hide();
    Grd_Proprietes->hide();
    Grd_ConditionsLivraison->setRowCount(1);
    texteCellule(Grd_ConditionsLivraison, 0, 0, qtexte(textes_[6]));
    Grd_ConditionsLivraison->show();
    Img_Histogrammefy->effacer();
    Img_Section->effacer();
    majOK();
}

// RecupereProfileNewBase reads the dimensions, the delivery conditions and the standard codes from
// the catalogue, and lOk reports whether it found the profile.
void Frm_SelProfilAcier::Lst_Profiles_Click() {
    if (Lst_Profiles->currentRow() < 0)
        return;
    const std::string serie = trimmed(texteListe(Lst_Series));
    const std::string nom = trimmed(texteListe(Lst_Profiles));
    int lOk = 0;
    double ht = 0, bf = 0, tf = 0, tw = 0, rc = 0;
    BoundedArray<int> iDelivery, iStandard;
    RecupereProfileNewBase(application().run.RepCatalogues, serie, nom, lOk, ht, bf, tf, tw, rc,
                           iDelivery, iStandard);
    profilLu_ = lOk != 0;
    if (!profilLu_) {
        // The catalogue changed or failed under the list: nothing to choose.
        MSH_Aciers->setRowCount(0);
        // The grid is emptied, so no row stays marked or chosen and OK is disabled.
        ligneAcier_ = ligneMarquee_ = -1;
        Etq_AucunAcier->hide();
        Img_Histogrammefy->effacer();
        Img_Section->effacer();
        majOK();
        return;
    }
    // Only the identity and dimensions change here. The grade fields of the previous choice stay,
    // so ligneDuGradeGarde can look for the same grade among the new rows. CaracteristiquesProfil
    // then works out the properties shown by AfficherProprietes.
    ProfilAcier& p = copieProfil_;
    p.Serie = serie;
    p.Nom = nom;
    p.VersionCatalogue = catalogue_.VersionCatalogueProfils;
    p.Hauteur = ht;
    p.Largeur = bf;
    p.EpaisseurSemelle = tf;
    p.EpaisseurAme = tw;
    p.RayonRaccord = rc;
    CaracteristiquesProfil(p, 0, 0, application().settings.Eta);
    remplirConditionsLivraison(iDelivery);
    // Grades are filtered by the thicker of the flange and the web.
    remplirGrilleAciers(ValeurMax(tf, tw), iStandard);
    if (MSH_Aciers->rowCount() > 0) {
        Etq_AucunAcier->hide();
        // Always selects a row when the grid has any, falling back to row 0.
        SelectionnerAcier(ligneDuGradeGarde());
    } else {
        sansAcier();
    }
    majOK();
    AfficherProprietes();
    DessinerSection();
}

void Frm_SelProfilAcier::remplirConditionsLivraison(const BoundedArray<int>& iDelivery) {
    QTableWidget* g = Grd_ConditionsLivraison;
    g->setRowCount(1);
    texteCellule(g, 0, 0, QString());
    // New rows take the height of the first row.
    const int hauteur = g->rowHeight(0);
    const int nk = catalogue_.NombreColonnes;
    for (int k = 0; k < catalogue_.NombreConditions; ++k) {
        // Reading stops at the first condition outside the delivery array's bounds. The texts form
        // a flat table with NombreColonnes entries per condition. For example, with 4 columns,
        // condition 2 with value 3 reads entry 2 * 4 + 3 = 11.
        if (iDelivery.empty() || k < iDelivery.lower() || k > iDelivery.upper())
            break;
        const int v = iDelivery[k];
        // A value past the condition's columns has no text.
        if (v <= 0 || v >= nk)
            continue;
        const int derniere = g->rowCount() - 1;
        // A row is added only when the last row already has text, so the first text fills row 0
        // and each later one gets its own row.
        if (!g->item(derniere, 0)->text().isEmpty()) {
            g->setRowCount(derniere + 2);
            g->setRowHeight(derniere + 1, hauteur);
        }
        texteCellule(g, g->rowCount() - 1, 0, qtexte(catalogue_.TextesLivraison[nk * k + v]));
    }
    // With no text in row 0, both the grid and its caption are hidden.
    const bool visible = !g->item(0, 0)->text().isEmpty();
    g->setVisible(visible);
    Etq_ConditionsLivraison->setVisible(visible);
}

// Every grade, quality and curve combination of the steel base is checked by NuanceDisponible. It
// reports whether the profile is delivered under that combination and whether the combination
// gives a result. The pointers stay valid because baseAciers_ is not changed in this method.
void Frm_SelProfilAcier::remplirGrilleAciers(double epaisseur, const BoundedArray<int>& iStandard) {
    struct Candidat {
        const std::string *nuance, *qualite;
        const CourbeReduction* courbe;
        int profil, resultat;
    };
    std::vector<Candidat> candidats;
    int livres = 0;  // combinations the profile is delivered under
    for (const NuanceAcier& n : baseAciers_.Nuances)
        for (const QualiteAcier& q : n.Qualites)
            for (const CourbeReduction& c : q.Courbes) {
                Candidat k{&n.Nom, &q.Nom, &c, 0, 0};
                NuanceDisponible(epaisseur, iStandard, baseAciers_, catalogue_.CodesNormes, n.Nom,
                                 q.Nom, c.Nom, 3, k.profil, k.resultat);
                if (k.profil != 0)
                    ++livres;
                candidats.push_back(k);
            }
    MSH_Aciers->setRowCount(0);
    // The old rows are gone, so the chosen and marked rows are reset. SelectionnerAcier sets them
    // again.
    ligneAcier_ = ligneMarquee_ = -1;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    for (const Candidat& k : candidats) {
        // A row needs a result and either delivery of this profile. If no combination at all is
        // delivered for the profile, a curve whose availability code is 1 is enough.
        if (k.resultat == 0 || !(k.profil != 0 || (livres == 0 && k.courbe->CodeDisponibilite == 1)))
            continue;
        const int ligne = MSH_Aciers->rowCount();
        MSH_Aciers->insertRow(ligne);
        texteCellule(MSH_Aciers, ligne, 0, QString());
        texteCellule(MSH_Aciers, ligne, 1, qtexte(*k.nuance), centre);
        texteCellule(MSH_Aciers, ligne, 2, qtexte(*k.qualite), centre);
        texteCellule(MSH_Aciers, ligne, 3, qtexte(k.courbe->Nom), centre);
    }
}

int Frm_SelProfilAcier::ligneDuGradeGarde() const {
    const ProfilAcier& p = copieProfil_;
    const std::string cles[3] = {p.Nuance, p.Qualite, p.Courbe.Nom};
    // The same grade, quality and curve; else grade and quality; else grade.
    for (int colonnes = 3; colonnes >= 1; --colonnes)
        for (int n = 0; n < MSH_Aciers->rowCount(); ++n) {
            // For example, with S355, J2 and a curve kept, a row matching all three wins. Failing
            // that, the first S355 J2 row wins, then the first S355 row, then row 0. Column 3 is
            // compared with the curve's name.
            bool egal = true;
            for (int c = 1; c <= colonnes; ++c)
                egal = egal && texte(celluleAcier(n, c)) == cles[c - 1];
            if (egal)
                return n;
        }
    return 0;
}

void Frm_SelProfilAcier::sansAcier() {
    Etq_AucunAcier->setText(qtexte(texteDeCle("AUCUNACIERPROFIL")));
    Etq_AucunAcier->show();
    Img_Histogrammefy->effacer();
}

void Frm_SelProfilAcier::majOK() { Cmd_OK->setEnabled(profilLu_ && ligneAcier_ >= 0); }

QString Frm_SelProfilAcier::celluleAcier(int ligne, int colonne) const {
    const QTableWidgetItem* cellule = MSH_Aciers->item(ligne, colonne);
    return cellule ? cellule->text() : QString();
}

void Frm_SelProfilAcier::SelectionnerLigne(int iLigne, bool marque) {
    if (iLigne < 0 || iLigne > MSH_Aciers->rowCount() - 1)
        return;
    const auto peindre = [this](int ligne, bool couleur) {
        // The chosen row is painted with a yellow background and red text. Cleared cells get
        // default brushes.
        for (int c = 0; c < MSH_Aciers->columnCount(); ++c)
            if (QTableWidgetItem* cellule = MSH_Aciers->item(ligne, c)) {
                cellule->setBackground(couleur ? QBrush(QColor(255, 255, 0)) : QBrush());
                cellule->setForeground(couleur ? QBrush(QColor(255, 0, 0)) : QBrush());
            }
    };
    // The marked row is checked against the current row count, since the grid may have been
    // refilled with fewer rows.
    if (ligneMarquee_ >= 0 && ligneMarquee_ < MSH_Aciers->rowCount())
        peindre(ligneMarquee_, false);
    ligneMarquee_ = -1;
    if (marque) {
        peindre(iLigne, true);
        ligneMarquee_ = iLigne;
    }
}

void Frm_SelProfilAcier::SelectionnerAcier(int iLigne) {
    if (iLigne < 0 || iLigne > MSH_Aciers->rowCount() - 1)
        return;
    // The row is marked before its curve is looked up. The chosen row index and the grade fields
    // of copieProfil_ change only when the base has a curve for the row's three texts.
    SelectionnerLigne(iLigne, true);
    const std::string nuance = texte(celluleAcier(iLigne, 1));
    const std::string qualite = texte(celluleAcier(iLigne, 2));
    const std::string norme = texte(celluleAcier(iLigne, 3));
    const CourbeReduction* courbe = chercherCourbe(baseAciers_, nuance, qualite, norme);
    if (!courbe)
        return;
    ligneAcier_ = iLigne;
    majOK();
    // The histogram is drawn for the thicker of the flange and the web, the same thickness used to
    // filter the grades.
    const double tp = ValeurMax(copieProfil_.EpaisseurSemelle, copieProfil_.EpaisseurAme);
    const CourbeReduction trace = *courbe;
    Img_Histogrammefy->dessiner([&](DrawTarget& image) {
        DessinerHistogrammefy(image, nuance, qualite, trace, tp);
    });
    copieProfil_.Courbe = *courbe;
    copieProfil_.Nuance = nuance;
    copieProfil_.Qualite = qualite;
    copieProfil_.Norme = norme;
}

void Frm_SelProfilAcier::MSH_Aciers_MouseUp(int y) {
    // The row under the point, counted from the first row shown.
    const int n = MSH_Aciers->rowAt(y);
    if (n < 0)
        return;
    SelectionnerAcier(n);
    AfficherProprietes();
}

// From the keyboard, the arrows choose the grade row above or below the
// chosen one, as a click on it does.
void Frm_SelProfilAcier::choisirAcierVoisin(int sens) {
    // For example, Down with no row chosen (-1) gives row 0, and Up on row 0 stays on row 0 and
    // does nothing.
    const int n = std::clamp(ligneAcier_ + sens, 0, MSH_Aciers->rowCount() - 1);
    if (n < 0 || n == ligneAcier_)
        return;
    SelectionnerAcier(n);
    MSH_Aciers->scrollTo(MSH_Aciers->model()->index(n, 1));
    AfficherProprietes();
}

void Frm_SelProfilAcier::showEvent(QShowEvent* evenement) {
    FormulaireSaisie::showEvent(evenement);
    // The grid scrolls once it has its size, which showing gives it.
    if (premiereLigneMontree_ >= 0) {
        MSH_Aciers->doItemsLayout();
        // The grid scrolls one row at a time, so a value of 20 puts row 20 at the top. Resetting
        // to -1 keeps later shows from scrolling again.
        MSH_Aciers->verticalScrollBar()->setValue(premiereLigneMontree_);
        premiereLigneMontree_ = -1;
    }
}

bool Frm_SelProfilAcier::eventFilter(QObject* objet, QEvent* evenement) {
    // A mouse release is not consumed: the event still goes on to the base filter.
    if (objet == MSH_Aciers->viewport() && evenement->type() == QEvent::MouseButtonRelease) {
        const int y = static_cast<int>(static_cast<QMouseEvent*>(evenement)->position().y());
        proteger("MSH_Aciers_MouseUp", [this, y] { MSH_Aciers_MouseUp(y); });
    }
    if (objet == MSH_Aciers && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // Up and Down are consumed, so the grid's own cursor does not move. The chosen row moves
        // through choisirAcierVoisin instead.
        if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
            proteger("MSH_Aciers_KeyDown", [this, touche] { choisirAcierVoisin(touche == Qt::Key_Down ? 1 : -1); });
            return true;
        }
    }
    return FormulaireSaisie::eventFilter(objet, evenement);
}

void Frm_SelProfilAcier::AfficherProprietes() {
    const ProfilAcier& p = copieProfil_;
    QTableWidget* g = Grd_Proprietes;
    const auto ligne = [g](int n, const std::string& libelle, const std::string& valeur) {
        texteCellule(g, n, 0, qtexte(libelle));
        texteCellule(g, n, 1, qtexte(valeur));
    };
    // Lengths are kept in cm and shown in mm: 30 cm shows as "300.0".
    const auto mm = [](double cm) { return FormaterValeur(10 * cm, "0.0"); };
    const auto val = [](double v) { return FormaterValeur(v, "0.00"); };
    // Without a grade row for the profile no grade is shown: the one kept
    // for the next profile does not apply to this one.
    const bool acier = ligneAcier_ >= 0;
    ligne(0, textes_[0], p.Nom);
    ligne(1, textes_[1], acier ? p.Nuance : "");
    ligne(2, textes_[2], acier ? p.Qualite : "");
    ligne(3, textes_[3], acier ? p.Courbe.Nom : "");
    // Rows 4 and 10 are the heading rows that InitialiserGrilles spans across both columns.
    ligne(4, ">   " + textes_[4], "");
    ligne(5, "ht (mm)", mm(p.Hauteur));
    ligne(6, "bf (mm)", mm(p.Largeur));
    ligne(7, "tf (mm)", mm(p.EpaisseurSemelle));
    ligne(8, "tw (mm)", mm(p.EpaisseurAme));
    ligne(9, "rc (mm)", mm(p.RayonRaccord));
    ligne(10, ">   " + textes_[5], "");
    ligne(11, "A (cm2)", val(p.Aire));
    // Mass per metre of steel at 7850 kg/m3.
    ligne(12, "M (kg/m)", val(0.785 * p.Aire));
    ligne(13, "Av.z (cm2)", val(p.AireCisaillement));
    ligne(14, "Iy (cm4)", val(p.InertieY));
    ligne(15, "Iz (cm4)", val(p.InertieZ));
    ligne(16, "Wel.y (cm3)", val(p.ModuleElastiqueInf));
    ligne(17, "Wpl.y (cm3)", val(p.ModulePlastiqueY));
    // The elastic modulus about z is Iz over half the width: Iz = 600 cm4 and b = 15 cm give 80
    // cm3. It is left blank for a zero width.
    ligne(18, "Wel.z (cm3)", p.Largeur > 0 ? val(p.InertieZ / (p.Largeur / 2)) : "");
    ligne(19, "Wpl.z (cm3)", val(p.ModulePlastiqueZ));
    ligne(20, "It (cm4)", val(p.InertieTorsion));
    ligne(21, "Iw (cm6)", val(p.InertieGauchissement));
}

void Frm_SelProfilAcier::DessinerSection() {
    // The zel:: prefix calls the free drawing function rather than this member of the same name.
    Img_Section->dessiner(
        [this](DrawTarget& image) { zel::DessinerSection(image, copieProfil_); });
}

void Frm_SelProfilAcier::montrerGrilleAciers(bool visible) {
    // The no-grade label is left as it is.
    MSH_Aciers->setVisible(visible);
    Img_Histogrammefy->setVisible(visible);
    for (int i = 1; i <= 3; ++i)
        Etq_ColAcier[static_cast<size_t>(i)]->setVisible(visible);
}

// The fy frame takes the grade grid's place: imposing fy hides the grid, its headings and the
// histogram.
void Frm_SelProfilAcier::CCh_fyImpose_Click() {
    const bool impose = CCh_fyImpose->isChecked();
    montrerGrilleAciers(!impose);
    Cdr_fyImpose->setVisible(impose);
}

bool Frm_SelProfilAcier::choixModifie() const {
    const ProfilAcier& recu = copie().ProfilEchange;
    // The list texts are trimmed but the record fields are not, so a stored name with spaces
    // counts as a change.
    if (trimmed(texteListe(Lst_Series)) != recu.Serie ||
        trimmed(texteListe(Lst_Profiles)) != recu.Nom)
        return true;
    if (texte(celluleAcier(ligneAcier_, 1)) != recu.Nuance ||
        texte(celluleAcier(ligneAcier_, 2)) != recu.Qualite ||
        texte(celluleAcier(ligneAcier_, 3)) != recu.Norme)
        return true;
    // Same names can still hide changed values in the steel base, for example a moved step, and
    // that counts as a change too.
    return courbesDifferent(copieProfil_.Courbe, recu.Courbe);
}

bool Frm_SelProfilAcier::lireValeursImposees(bool& modifie, double& fy, double& fu) {
    const ProfilAcier& recu = copie().ProfilEchange;
    const DisplayUnits& u = application().settings.Unites;
    // Moving from grade values to imposed values is a change even when the numbers are equal.
    if (recu.ValeursImposees == 0)
        modifie = true;
    // daN/cm2, 10 to 1000 N/mm2.
    fy = valeurBoite(Txt_fy, u, 1, -2);
    if (std::abs(fy - recu.fyImpose) > 0.01)
        modifie = true;
    if (!(fy >= 100 && fy <= 10000)) {
        Message("!", 1, "VALEURINCORRECTE");
        Txt_fy->setFocus();
        return false;
    }
    fu = valeurBoite(Txt_fu, u, 1, -2);
    if (std::abs(fu - recu.fuImpose) > 0.01)
        modifie = true;
    // fu must also be at least fy: fy = 3550 with fu = 3000 is refused, and the focus goes to fu.
    if (!(fu >= 100 && fu >= fy && fu <= 10000)) {
        Message("!", 1, "VALEURINCORRECTE");
        Txt_fu->setFocus();
        return false;
    }
    return true;
}

void Frm_SelProfilAcier::Cmd_OK_Click() {
    // OK is enabled only with a profile and a grade row chosen for it.
    if (!profilLu_ || ligneAcier_ < 0)
        return;
    // Without an imposed fy, fy and fu keep the record's values and are not written.
    const ProfilAcier& recu = copie().ProfilEchange;
    const bool expert = application().run.ModeExpert != 0;
    const bool impose = expert && CCh_fyImpose->isChecked();
    bool modifie = choixModifie();
    double fy = recu.fyImpose;
    double fu = recu.fuImpose;
    // In expert mode, unchecking the imposed box on a record that had imposed values counts as a
    // change.
    if (expert && !impose && recu.ValeursImposees != 0)
        modifie = true;
    if (impose && !lireValeursImposees(modifie, fy, fu))
        return;
    const ProfilAcier& p = copieProfil_;
    // The chosen curve must cover the profile's thickest part. For example, a 2.5 cm flange passes
    // under a 4.0 cm maximum, and the dialog stays open otherwise.
    if (ValeurMax(p.EpaisseurSemelle, p.EpaisseurAme) > p.Courbe.EpaisseurMax) {
        Message("!", 1, "EPAISSEURSUPAEPAISSEURMAX");
        return;
    }
    // Only a change reaches the record: copieProfil_ replaces the exchange profile, and
    // enregistrer is called before the dialog closes. When nothing changed, the Tag is left empty.
    if (modifie) {
        tag_ = "MODIF";
        if (impose) {
            copieProfil_.ValeursImposees = -1;
            copieProfil_.fyImpose = fy;
            copieProfil_.fuImpose = fu;
        } else {
            copieProfil_.ValeursImposees = 0;
        }
        copie().ProfilEchange = copieProfil_;
        enregistrer();
    } else {
        tag_.clear();
    }
    // The caller reads the outcome from the Tag property after the dialog closes.
    setProperty("Tag", qtexte(tag_));
    accept();
}

}  // namespace zel
