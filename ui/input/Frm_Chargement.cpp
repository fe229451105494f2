#include "ui/input/Frm_Chargement.h"

#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/PhysicalRanges.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/SelfWeights.h"
#include "ui/input/ControlesCharges.h"
#include "ui/input/ControlesSaisie.h"
#include "ui/input/EnregistrementCharges.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cassert>
#include <limits>

// message keys: CHARGECONCENTREEPOIDSPROPRE VALEURNONMODIFIABLE VALEURHORSLIMITES LIGNEGRILLE

namespace zel {

namespace {

// The form's client area, in twips.
constexpr int LargeurForme = 9255;
constexpr int HauteurForme = 6975;
// Designed width of the line-load grid, the measure of every grid's columns:
// a value column holds "qo (kN/mm)" and "3.1953E-06" whole.
constexpr int LargeurGrille = 5775;
// Height of a grid row.
constexpr int HauteurLigne = 225;
// Help context of the dialog.
constexpr int ContexteAide = 2009;

const QColor BleuFonce(0, 0, 192);

QColor faceBouton() { return QApplication::palette().color(QPalette::Button); }

// The longest text a cell takes, as the value box.
constexpr int LongueurSaisie = 50;

// The editor of a data cell opened from the keyboard, by typing or F2 as in
// any table: like the value box it keeps the text as typed, at most 50
// characters, and an emptied cell shows "0"; Escape leaves the cell as it
// was. Return ends the edit in the grid instead of pressing OK, so that a
// value typed and confirmed does not close the dialog.
class EditeurCellule : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* boite = qobject_cast<QLineEdit*>(editeur))
            boite->setMaxLength(LongueurSaisie);
        return editeur;
    }

    void setModelData(QWidget* editeur, QAbstractItemModel* modele, const QModelIndex& index) const override {
        const auto* boite = qobject_cast<QLineEdit*>(editeur);
        if (!boite)
            return QStyledItemDelegate::setModelData(editeur, modele, index);
        modele->setData(index, boite->text().trimmed().isEmpty() ? QStringLiteral("0") : boite->text());
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            auto* editeur = qobject_cast<QWidget*>(objet);
            if (editeur && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
                emit commitData(editeur);
                emit closeEditor(editeur, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objet, evenement);
    }
};

// A key that opens a cell's editor: F2, or a character typed.
bool ouvreEdition(const QKeyEvent* touche) {
    if (touche->key() == Qt::Key_F2)
        return true;
    const QString t = touche->text();
    return !t.isEmpty() && t[0].isPrint() && !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A grid of fixed header row and column (row 0, column 0) laid out as the
// dialog's grids: one line of text per row, no scrolling. A click edits a
// cell through the value box; from the keyboard, the arrows move between the
// data cells, typing or F2 edits the cell in place, and Tab goes on to the
// next control of the dialog.
QTableWidget* grilleCharges(QWidget* parent, const char* nom, int left, int top, int width,
                            int lignes, int colonnes) {
    auto* g = creer<QTableWidget>(parent, nom, left, top, width, lignes * HauteurLigne + 30);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(pixels(HauteurLigne));
    g->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    g->setItemDelegate(new EditeurCellule(g));
    g->setTabKeyNavigation(false);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    g->setRowCount(lignes);
    g->setColumnCount(colonnes);
    for (int i = 0; i < lignes; ++i)
        for (int c = 0; c < colonnes; ++c) {
            auto* cellule = new QTableWidgetItem;
            const bool entete = i == 0 || c == 0;
            cellule->setTextAlignment(entete ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (entete) {
                cellule->setBackground(faceBouton());
                // Disabled, so that the cursor keys pass over it, in the text's own colour.
                cellule->setFlags(Qt::NoItemFlags);
                cellule->setForeground(QApplication::palette().color(QPalette::Active, QPalette::Text));
            }
            g->setItem(i, c, cellule);
        }
    // The keyboard starts on the first data cell.
    g->setCurrentCell(1, 1);
    return g;
}

QString texteCellule(const QTableWidget* g, int ligne, int colonne) {
    const QTableWidgetItem* cellule = g->item(ligne, colonne);
    return cellule ? cellule->text() : QString();
}

void ecrireCellule(QTableWidget* g, int ligne, int colonne, const std::string& t) {
    g->item(ligne, colonne)->setText(qtexte(t));
}

// A data cell filled from a stored value keeps it, as a box does
// (ui/input/FormulaireSaisie.h): while its text is the one it was filled
// with, the cell reads back the stored value itself.
constexpr int RoleTexteAffiche = Qt::UserRole;
constexpr int RoleValeurStockee = Qt::UserRole + 1;

void afficherCellule(QTableWidget* g, int ligne, int colonne, double stocke, const std::string& t) {
    QTableWidgetItem* cellule = g->item(ligne, colonne);
    cellule->setText(qtexte(t));
    cellule->setData(RoleTexteAffiche, qtexte(t));
    cellule->setData(RoleValeurStockee, stocke);
}

std::optional<double> valeurGardee(const QTableWidget* g, int ligne, int colonne) {
    const QTableWidgetItem* cellule = g->item(ligne, colonne);
    if (!cellule || !cellule->data(RoleTexteAffiche).isValid() ||
        cellule->data(RoleTexteAffiche).toString() != cellule->text())
        return std::nullopt;
    return cellule->data(RoleValeurStockee).toDouble();
}

// A locked data cell has the button face as background, a free one the grid's
// own; the keyboard's editor opens only on a free one.
void fondCellule(QTableWidget* g, int ligne, int colonne, bool verrouillee) {
    QTableWidgetItem* cellule = g->item(ligne, colonne);
    cellule->setBackground(verrouillee ? QBrush(faceBouton()) : QBrush());
    cellule->setFlags(verrouillee ? cellule->flags() & ~Qt::ItemIsEditable
                                  : cellule->flags() | Qt::ItemIsEditable);
}

void fondBoite(QLineEdit* boite, const QColor& couleur) {
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, couleur);
    boite->setPalette(palette);
}

void colorer(QLabel* etiquette, const QColor& couleur) {
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, couleur);
    etiquette->setPalette(palette);
}

QLabel* titreBleu(QWidget* parent, const char* nom, int left, int top, int width, int height,
                  const char* texteDessin) {
    auto* l = creer<QLabel>(parent, nom, left, top, width, height);
    l->setText(QString::fromUtf8(texteDessin));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    colorer(l, BleuFonce);
    return l;
}

QFrame* ligneSeparation(QWidget* parent, const char* nom, int left, int top, int width) {
    auto* l = creer<QFrame>(parent, nom, left, top, width, 30);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

// A column of a load grid: its header, the label and comment line of its
// value box, and the powers of force and length of its quantity.
struct ColonneGrille {
    std::string entete;
    std::string libelle;
    int commentaire = 0;
    float pF = 0;
    float pL = 0;
    // The column as a refusal names it: its header, or the quantity of a
    // header that gives only the unit.
    std::string nom() const {
        const std::string n = entete.rfind('(', 0) == 0 ? libelle : entete;
        return n.ends_with(" =") ? n.substr(0, n.size() - 2) : n;
    }
};

Frm_Chargement::Frm_Chargement(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Chargement");
    // A fixed dialog: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    construire();
    definirContexteAide(ContexteAide);
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
}

// --- The form ---------------------------------------------------------------

void Frm_Chargement::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowTitle(QStringLiteral("Charges"));
    construireTravee();
    construireCasDeCharges();
    for (int i = 0; i <= 1; ++i) {
        QGroupBox* page = creerElement<QGroupBox>(this, "Cdr_Cas", i, 3120, 60, 6015, 6120);
        QLabel* signe = creerElement<QLabel>(page, "Etq_ConventionSigne", i, 120, 270, 5535, 240);
        signe->setText(QString::fromUtf8("Charges dirigées vers le bas : positives"));
        signe->setAlignment(Qt::AlignCenter);
        signe->setFont(arial(8, true));
        colorer(signe, BleuFonce);
        Cdr_Cas[static_cast<size_t>(i)] = page;
        Etq_ConventionSigne[static_cast<size_t>(i)] = signe;
    }
    Cdr_Cas[0]->setTitle(QStringLiteral("Phase de Construction"));
    construirePageConstruction();
    construirePageCas();

    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 6360, 6420, 1275, 375);
    Cmd_OK->setText(QStringLiteral("OK"));
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 7860, 6420, 1275, 375);
    Cmd_Annuler->setText(QStringLiteral("Annuler"));
    relier();
}

void Frm_Chargement::construireTravee() {
    Cdr_Travee = creer<QGroupBox>(this, "Cdr_Travee", 120, 60, 2880, 1080);
    Cdr_Travee->setTitle(QString::fromUtf8("Tronçon"));
    Ldr_Travee = creer<QComboBox>(Cdr_Travee, "Ldr_Travee", 120, 300, 2640, 315);
    Etq_Portee = titreBleu(Cdr_Travee, "Etq_Portee", 120, 720, 2640, 240, "Portée");
}

void Frm_Chargement::construireCasDeCharges() {
    Cdr_CasDeCharges = creer<QGroupBox>(this, "Cdr_CasDeCharges", 120, 1260, 2880, 4500);
    Cdr_CasDeCharges->setTitle(QStringLiteral("Cas de charges"));
    const char* options[4] = {"Phase de construction", "Charges permanentes",
                              "Charges variables (cas n°1)", "Charges variables (cas n°2)"};
    const int hauts[4] = {300, 810, 1290, 2850};
    for (int i = 0; i <= 3; ++i) {
        auto* o = creerElement<QRadioButton>(Cdr_CasDeCharges, "Opt_CasDeCharges", i, 120, hauts[i],
                                             2700, 300);
        o->setText(QString::fromUtf8(options[i]));
        Opt_CasDeCharges[static_cast<size_t>(i)] = o;
    }
    Lin_Sep = ligneSeparation(Cdr_CasDeCharges, "Lin_Sep", 120, 690, 2640);

    // ψa,b: factor ψa of variable case b, under the option of its case.
    for (int i = 2; i <= 3; ++i) {
        const size_t n = static_cast<size_t>(i);
        const int b = i - 1;
        const int haut = hauts[i] + 360;
        const auto ligne = [&](std::array<QLabel*, 4>& etiquettes, std::array<QLineEdit*, 4>& boites,
                               const char* nomEtiquette, const char* nomBoite, int a) {
            const int y = haut + 360 * a;
            QLabel* e = creerElement<QLabel>(Cdr_CasDeCharges, nomEtiquette, i, 120, y + 15, 1320, 285);
            e->setText(QString::fromUtf8("ψ%1,%2 =").arg(a).arg(b));
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QLineEdit* t = creerElement<QLineEdit>(Cdr_CasDeCharges, nomBoite, i, 1500, y, 900, 315);
            donnerFocusAuClic(e, t);
            selectionnerAuFocus(t);
            etiquettes[n] = e;
            boites[n] = t;
        };
        ligne(Etq_Psi0, Txt_Psi0, "Etq_Psi0", "Txt_Psi0", 0);
        ligne(Etq_Psi1, Txt_Psi1, "Etq_Psi1", "Txt_Psi1", 1);
        ligne(Etq_Psi2, Txt_Psi2, "Etq_Psi2", "Txt_Psi2", 2);
    }
}

void Frm_Chargement::construirePageConstruction() {
    QGroupBox* page = Cdr_Cas[0];
    Etq_ChargesRepartiesConstruction =
        creer<QLabel>(page, "Etq_ChargesRepartiesConstruction", 120, 540, 5535, 240);
    Etq_ChargesRepartiesConstruction->setText(
        QString::fromUtf8("Charges réparties sur toute la longueur de la poutre :"));
    const char* legendes[4] = {"Poids propre de la poutrelle :", "Poids du béton d'enrobage :",
                               "Poids de la dalle :", "Charge de construction :"};
    for (int i = 0; i <= 3; ++i) {
        const size_t n = static_cast<size_t>(i);
        const int y = 840 + 360 * i;
        Etq_Construction[n] = creerElement<QLabel>(page, "Etq_Construction", i, 120, y + 15, 3840, 285);
        Etq_Construction[n]->setText(QString::fromUtf8(legendes[i]));
        Etq_Construction[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Txt_Construction[n] = creerElement<QLineEdit>(page, "Txt_Construction", i, 4080, y, 1200, 315);
        donnerFocusAuClic(Etq_Construction[n], Txt_Construction[n]);
        selectionnerAuFocus(Txt_Construction[n]);
    }
    // The self-weights are shown only.
    for (size_t n = 0; n <= 1; ++n) {
        Txt_Construction[n]->setReadOnly(true);
        fondBoite(Txt_Construction[n], faceBouton());
    }
    Etq_PhaseConstruction =
        titreBleu(page, "Etq_PhaseConstruction", 120, 2310, 5535, 480, "Avertissement...");
    Lin_Sep2 = ligneSeparation(page, "Lin_Sep2", 120, 2850, 5535);
    Etq_ChargesConcentreesConstruction =
        creer<QLabel>(page, "Etq_ChargesConcentréesConstruction", 120, 2970, 5535, 240);
    Etq_ChargesConcentreesConstruction->setText(
        QString::fromUtf8("Charges concentrées (pour la travée ou pour une console) :"));
    MSH_ChConcentreeConstruction =
        grilleCharges(page, "MSH_ChConcentreeConstruction", 120, 3240, LargeurGrille, 11, 4);
}

void Frm_Chargement::construirePageCas() {
    QGroupBox* page = Cdr_Cas[1];
    Etq_ChargesSurfaciques =
        titreBleu(page, "Etq_ChargesSurfaciques", 120, 540, 5535, 240, "Charges surfaciques");
    MSH_GSurfacique = grilleCharges(page, "MSH_GSurfacique", 120, 780, 2400, 3, 2);
    Etq_ChargesLineiques =
        titreBleu(page, "Etq_ChargesLineiques", 120, 1560, 5535, 240, "Charges linéiques");
    MSH_GLineique = grilleCharges(page, "MSH_GLineique", 120, 1800, LargeurGrille, 4, 5);
    Etq_ChargesConcentrees =
        titreBleu(page, "Etq_ChargesConcentrees", 120, 2820, 5535, 240, "Charges concentrées");
    MSH_GConcentree = grilleCharges(page, "MSH_GConcentree", 120, 3060, LargeurGrille, 11, 4);
    MSH_QConcentree = grilleCharges(page, "MSH_QConcentree", 120, 3060, LargeurGrille, 11, 3);
    Etq_InfoChargespermanentes =
        creer<QLabel>(page, "Etq_InfoChargespermanentes", 120, 5610, 5535, 480);
    Etq_InfoChargespermanentes->setWordWrap(true);
    Etq_InfoChargespermanentes->setText(
        QString::fromUtf8("* Charge permanentes (dalle, solives...)"));
}

void Frm_Chargement::relier() {
    connect(Ldr_Travee, &QComboBox::currentIndexChanged, this,
            [this] { proteger("Ldr_Travee_Click", [this] { Ldr_Travee_Click(); }); });
    for (int i = 0; i <= 3; ++i)
        connect(Opt_CasDeCharges[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool choisie) {
                    if (choisie)
                        proteger("Opt_CasDeCharges_Click", [this, i] { Opt_CasDeCharges_Click(i); });
                });
    for (QTableWidget* g : grilles()) {
        g->viewport()->installEventFilter(this);
        g->installEventFilter(this);
    }
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    // Cancel, Esc and the close box discard the working copy.
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Chargement::LireMSG() {
    static_assert(LignesTextes == 38);
    const auto legende = [](auto* controle, std::string suite = "") {
        return [controle, suite](const QString& t) { controle->setText(t + qtexte(suite)); };
    };
    const auto titre = [](QGroupBox* cadre) {
        return [cadre](const QString& t) { cadre->setTitle(t); };
    };
    const std::string uf = uniteForce(), ul = uniteLongueur();
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        legende(Cmd_OK),
        legende(Cmd_Annuler),
        titre(Cdr_CasDeCharges),
    };
    for (QRadioButton* o : Opt_CasDeCharges)
        legendes.push_back(legende(o));
    legendes.push_back(legende(Etq_ChargesSurfaciques));
    legendes.push_back(legende(Etq_ChargesLineiques));
    legendes.push_back(legende(Etq_ChargesConcentrees));
    legendes.push_back([this](const QString& t) {
        for (QLabel* l : Etq_ConventionSigne)
            l->setText(t);
    });
    legendes.push_back(legende(Etq_ChargesRepartiesConstruction, " :"));
    legendes.push_back(legende(Etq_ChargesConcentreesConstruction, " :"));
    legendes.push_back(legende(Etq_Construction[0], " (" + uf + "/" + ul + ") ="));
    legendes.push_back(legende(Etq_Construction[1], " (" + uf + "/" + ul + ") ="));
    legendes.push_back(legende(Etq_Construction[2], " (" + uf + "/" + ul + "2) ="));
    legendes.push_back(legende(Etq_Construction[3], " (Qc - " + uf + "/" + ul + "2) ="));
    legendes.push_back(legende(Etq_PhaseConstruction));
    legendes.push_back([this](const QString& t) { Etq_InfoChargespermanentes->setText("1) " + t); });
    legendes.push_back([this](const QString& t) {
        Etq_InfoChargespermanentes->setText(Etq_InfoChargespermanentes->text() + "\n2) " + t);
    });
    legendes.push_back([](const QString&) {});  // line 22 is not used
    for (std::string& t : textes_)
        legendes.push_back([&t](const QString& lu) { t = texte(lu); });
    legendes.push_back(titre(Cdr_Travee));
    assert(legendes.size() == LignesTextes);
    appliquerLegendes(LireSectionMSG("#CHARGEMENT", 38), legendes);
}

// --- Opening ----------------------------------------------------------------

void Frm_Chargement::AfficherDonnees() {
    AffichageEnCours = true;
    const ProjectData& p = application().project;
    Opt_CasDeCharges[0]->setVisible(p.TypePoutre == 2);
    Lin_Sep->setVisible(p.TypePoutre == 2);

    PoidsPoutrelle = PoidsPropreProfil(p);
    PoidsEnrobage = PoidsPropreEnrobage(p);
    CopiePoidsDalle = p.Chargements[1].ChargesSurfaciques(1, 1);
    CopieChargeConstruction = p.ChargeConstruction;
    CopieChargesConcentrees = p.ChargesConcentreesConstruction;

    {
        const QSignalBlocker bloque(Ldr_Travee);
        Ldr_Travee->clear();
        if (p.Portees[0] > 0)
            Ldr_Travee->addItem(qtexte(texteLu(23)));
        Ldr_Travee->addItem(qtexte(texteLu(24)));
        if (p.Portees[2] > 0)
            Ldr_Travee->addItem(qtexte(texteLu(25)));
        Ldr_Travee->setCurrentIndex(-1);
    }
    DimensionnerGrilles();
    // Line loads ending at 0 end at the span, in the working copy only: the
    // project is left as it was until OK finds a change.
    CopieChargements = chargesLues(p).Chargements;

    CasAffiche = -1;
    Opt_CasDeCharges[1]->setChecked(true);
    for (size_t i = 2; i <= 3; ++i) {
        const CasDeCharges& c = CopieChargements[static_cast<int>(i)];
        const auto psi = [](double v) { return FormaterValeur(v, "0.00"); };
        zel::afficherValeur(Txt_Psi0[i], c.Psi0, psi);
        zel::afficherValeur(Txt_Psi1[i], c.Psi1, psi);
        zel::afficherValeur(Txt_Psi2[i], c.Psi2, psi);
    }
    Opt_CasDeCharges[0]->setEnabled(phaseConstruction());
    for (int i = 1; i <= 10; ++i)
        fondCellule(MSH_GConcentree, i, 2, phaseConstruction());

    TronconAffiche = -1;
    Ldr_Travee->setCurrentIndex(indexListe(1));
    AffichageEnCours = false;
}

void Frm_Chargement::DimensionnerGrilles() {
    const int colonne0 = pixels(static_cast<int>(0.2 * LargeurGrille + 0.5));
    const int colonne = pixels(static_cast<int>(0.195 * LargeurGrille + 0.5));
    for (QTableWidget* g : grilles()) {
        g->setColumnWidth(0, colonne0);
        for (int c = 1; c < g->columnCount(); ++c)
            g->setColumnWidth(c, colonne);
    }
    const auto largeur = [](QTableWidget* g, double fraction) {
        g->resize(pixels(static_cast<int>(fraction * LargeurGrille + 0.5)), g->height());
    };
    largeur(MSH_GConcentree, 0.85);
    largeur(MSH_ChConcentreeConstruction, 0.85);
    largeur(MSH_QConcentree, 0.67);
    MSH_QConcentree->move(MSH_GConcentree->pos());
}

// --- Pages ------------------------------------------------------------------

void Frm_Chargement::AfficherCharges(int cas, int troncon) {
    // Nothing to show until a length is chosen.
    if (troncon < 0 || Ldr_Travee->currentIndex() < 0)
        return;
    ecrireEntetes();
    if (cas == 0)
        afficherPageConstruction(troncon);
    else
        afficherPageCas(cas, troncon);
}

std::vector<ColonneGrille> Frm_Chargement::colonnes(const QTableWidget* g) const {
    const std::string uf = uniteForce(), ul = uniteLongueur();
    const std::string x = "x (" + ul + ")";
    const ColonneGrille position{x, x + " =", 29, 0, 1};
    const auto force = [&](const std::string& entete, const std::string& libelle, int commentaire) {
        return ColonneGrille{entete + " (" + uf + ")", libelle + " (" + uf + ") =", commentaire, 1, 0};
    };
    const auto lineique = [&](const std::string& nom, bool abscisse, int commentaire) {
        const std::string unite = abscisse ? ul : uf + "/" + ul;
        return ColonneGrille{nom + " (" + unite + ")", nom + " (" + unite + ") =", commentaire,
                             abscisse ? 0.f : 1.f, abscisse ? 1.f : -1.f};
    };
    if (g == MSH_GSurfacique)
        return {{}, {"(" + uf + "/" + ul + "2)", "q (" + uf + "/" + ul + "2) =", 37, 1, -2}};
    if (g == MSH_GLineique)
        return {{}, lineique("xo", true, 33), lineique("qo", false, 34), lineique("xe", true, 35),
                lineique("qe", false, 36)};
    if (g == MSH_GConcentree)
        return {{}, position, force("F 1)", "g : F", 30), force("F 2)", "F", 30)};
    if (g == MSH_QConcentree)
        return {{}, position, force("F", "F", 30)};
    assert(g == MSH_ChConcentreeConstruction);
    return {{}, position, force("g : F", "G : F", 31), force("Qc : F", "Qc : F", 32)};
}

void Frm_Chargement::ecrireEntetes() {
    for (QTableWidget* g : grilles()) {
        const std::vector<ColonneGrille> cs = colonnes(g);
        for (int c = 1; c < g->columnCount(); ++c)
            ecrireCellule(g, 0, c, cs[static_cast<size_t>(c)].entete);
        for (int i = 1; i < g->rowCount(); ++i)
            ecrireCellule(g, i, 0, std::to_string(i));
    }
    // On the permanent page, row 1 is the slab weight and the self-weight,
    // named in a smaller type to fit the header column.
    const bool permanent = CasAffiche == 1;
    for (QTableWidget* g : {MSH_GSurfacique, MSH_GLineique})
        g->item(1, 0)->setFont(arial(permanent ? 7 : 8));
    if (permanent) {
        ecrireCellule(MSH_GSurfacique, 1, 0, "1 - " + texteLu(26));
        ecrireCellule(MSH_GLineique, 1, 0, "1 - " + texteLu(27));
    }
}

void Frm_Chargement::afficherValeur(QTableWidget* g, int ligne, int colonne, double valeur) {
    const ColonneGrille c = colonnes(g)[static_cast<size_t>(colonne)];
    afficherCellule(g, ligne, colonne, valeur, ConvertirUnites(unites(), valeur, c.pF, c.pL));
}

void Frm_Chargement::afficherPageConstruction(int s) {
    const DisplayUnits& u = unites();
    Txt_Construction[0]->setText(qtexte(ConvertirUnites(u, PoidsPoutrelle, 1, -1)));
    const bool enrobee = application().project.PoutreEnrobee != FlagFalse;
    Txt_Construction[1]->setText(enrobee ? qtexte(ConvertirUnites(u, PoidsEnrobage, 1, -1)) : "");
    Txt_Construction[1]->setEnabled(enrobee);
    Etq_Construction[1]->setEnabled(enrobee);
    const auto charge = [&u](double v) { return ConvertirUnites(u, v, 1, -2); };
    zel::afficherValeur(Txt_Construction[2], CopiePoidsDalle, charge);
    zel::afficherValeur(Txt_Construction[3], CopieChargeConstruction, charge);
    for (int i = 1; i <= 10; ++i)
        for (int c = 1; c <= 3; ++c)
            afficherValeur(MSH_ChConcentreeConstruction, i, c, CopieChargesConcentrees(s, i, c));
}

void Frm_Chargement::afficherPageCas(int k, int s) {
    const CasDeCharges& c = CopieChargements[k];
    const bool permanent = k == 1;
    for (int i = 1; i <= 2; ++i)
        afficherValeur(MSH_GSurfacique, i, 1, c.ChargesSurfaciques(s, i));
    for (int i = 1; i <= 3; ++i) {
        afficherValeur(MSH_GLineique, i, 1, c.XoLineiques(s, i));
        afficherValeur(MSH_GLineique, i, 2, c.QoLineiques(s, i));
        afficherValeur(MSH_GLineique, i, 3, c.XeLineiques(s, i));
        afficherValeur(MSH_GLineique, i, 4, c.QeLineiques(s, i));
    }
    if (permanent) {
        // The self-weight row is built from the section, never read from the record.
        const double g = PoidsPoutrelle + PoidsEnrobage;
        afficherValeur(MSH_GLineique, 1, 1, 0);
        afficherValeur(MSH_GLineique, 1, 2, g);
        afficherValeur(MSH_GLineique, 1, 3, application().project.Portees[s]);
        afficherValeur(MSH_GLineique, 1, 4, g);
    }
    fondCellule(MSH_GSurfacique, 1, 1, permanent && phaseConstruction());
    for (int col = 1; col <= 4; ++col)
        fondCellule(MSH_GLineique, 1, col, permanent);
    for (int i = 1; i <= 10; ++i) {
        if (permanent) {
            afficherValeur(MSH_GConcentree, i, 1, c.XConcentrees(s, i));
            afficherValeur(MSH_GConcentree, i, 2, CopieChargesConcentrees(s, i, 2));
            afficherValeur(MSH_GConcentree, i, 3, c.FConcentrees(s, i));
        } else {
            afficherValeur(MSH_QConcentree, i, 1, c.XConcentrees(s, i));
            afficherValeur(MSH_QConcentree, i, 2, c.FConcentrees(s, i));
        }
    }
}

// The frame, grids and psi boxes of the case chosen.
void Frm_Chargement::montrerPage(int cas) {
    const bool construction = cas == 0;
    Cdr_Cas[0]->setVisible(construction);
    Cdr_Cas[1]->setVisible(!construction);
    Cdr_Cas[construction ? 0 : 1]->setTitle(Opt_CasDeCharges[static_cast<size_t>(cas)]->text());
    MSH_GConcentree->setVisible(cas == 1);
    MSH_QConcentree->setVisible(cas >= 2);
    Etq_InfoChargespermanentes->setVisible(cas == 1);
    for (size_t i = 2; i <= 3; ++i) {
        const bool actif = static_cast<int>(i) == cas;
        for (QLabel* e : {Etq_Psi0[i], Etq_Psi1[i], Etq_Psi2[i]})
            e->setEnabled(actif);
        for (QLineEdit* t : {Txt_Psi0[i], Txt_Psi1[i], Txt_Psi2[i]}) {
            t->setEnabled(actif);
            fondBoite(t, actif ? QColor(Qt::white) : faceBouton());
        }
    }
}

// --- Navigation -------------------------------------------------------------

void Frm_Chargement::Ldr_Travee_Click() {
    const int index = Ldr_Travee->currentIndex();
    if (index < 0)
        return;
    const int s = index + (application().project.Portees[0] > 0 ? 0 : 1);
    if (s == TronconAffiche)
        return;
    if (!SauveCasDeCharges()) {
        const QSignalBlocker bloque(Ldr_Travee);
        Ldr_Travee->setCurrentIndex(indexListe(TronconAffiche));
        return;
    }
    TronconAffiche = s;
    Etq_Portee->setText(qtexte(texteLu(28) + " L = " +
                               ConvertirUnites(unites(), application().project.Portees[s], 0, 1) +
                               " " + uniteLongueur()));
    AfficherCharges(CasAffiche, TronconAffiche);
}

void Frm_Chargement::Opt_CasDeCharges_Click(int index) {
    if (index == CasAffiche)
        return;
    if (!SauveCasDeCharges()) {
        for (QRadioButton* o : Opt_CasDeCharges)
            o->blockSignals(true);
        Opt_CasDeCharges[static_cast<size_t>(CasAffiche)]->setChecked(true);
        for (QRadioButton* o : Opt_CasDeCharges)
            o->blockSignals(false);
        return;
    }
    CasAffiche = index;
    montrerPage(index);
    AfficherCharges(CasAffiche, TronconAffiche);
}

int Frm_Chargement::indexListe(int troncon) const {
    return application().project.Portees[0] > 0 ? troncon : troncon - 1;
}

// --- Editing a cell ---------------------------------------------------------

bool Frm_Chargement::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonPress) {
        for (QTableWidget* g : grilles()) {
            if (objet != g->viewport())
                continue;
            const QPointF p = static_cast<QMouseEvent*>(evenement)->position();
            proteger(texte(g->objectName()) + "_MouseDown", [&] { editerCellule(g, p.x(), p.y()); });
            return true;
        }
    }
    if (evenement->type() == QEvent::KeyPress && ouvreEdition(static_cast<QKeyEvent*>(evenement))) {
        // A locked cell refuses the keyboard's edit with the message of a click.
        for (QTableWidget* g : grilles()) {
            std::string cle;
            if (objet == g && celluleVerrouillee(g, g->currentRow(), g->currentColumn(), cle)) {
                Message("!", 0, cle);
                return true;
            }
        }
    }
    return FormulaireSaisie::eventFilter(objet, evenement);
}

bool Frm_Chargement::celluleVerrouillee(const QTableWidget* g, int ligne, int colonne,
                                        std::string& cle) const {
    if (g == MSH_GSurfacique && ligne == 1 && CasAffiche == 1 && phaseConstruction())
        cle = "VALEURNONMODIFIABLE";  // the slab weight is entered on the construction page
    else if (g == MSH_GLineique && ligne == 1 && CasAffiche == 1)
        cle = "VALEURNONMODIFIABLE";  // the self-weight of the section
    else if (g == MSH_GConcentree && colonne == 2 && phaseConstruction())
        cle = "CHARGECONCENTREEPOIDSPROPRE";  // G is entered on the construction page
    else
        return false;
    return true;
}

void Frm_Chargement::editerCellule(QTableWidget* g, double x, double y) {
    std::vector<GridSpan> cs, ls;
    for (int c = 0; c < g->columnCount(); ++c)
        cs.push_back({static_cast<double>(g->columnViewportPosition(c)),
                      static_cast<double>(g->columnWidth(c))});
    for (int i = 0; i < g->rowCount(); ++i)
        ls.push_back({static_cast<double>(g->rowViewportPosition(i)),
                      static_cast<double>(g->rowHeight(i))});
    const GridCell cellule = CelluleSousPointeur(cs, ls, x, y);
    if (cellule.column <= 0 || cellule.row <= 0)
        return;
    std::string cle;
    if (celluleVerrouillee(g, cellule.row, cellule.column, cle)) {
        Message("!", 0, cle);
        return;
    }
    const ColonneGrille c = colonnes(g)[static_cast<size_t>(cellule.column)];
    g->setCurrentCell(cellule.row, cellule.column);
    MarquerCellule(g, true);
    const std::string initial = texte(texteCellule(g, cellule.row, cellule.column));
    std::string saisi =
        SaisirValeur(ProductTitle, c.libelle, texteLu(c.commentaire), initial, 50).value_or(initial);
    if (Trim(saisi).empty())
        saisi = "0";
    ecrireCellule(g, cellule.row, cellule.column, saisi);
    MarquerCellule(g, false);
}

// --- Page save --------------------------------------------------------------

bool Frm_Chargement::SauveCasDeCharges() {
    if (AffichageEnCours)
        return true;
    return CasAffiche == 0 ? sauverPageConstruction() : sauverPageCas();
}

GrilleLue Frm_Chargement::lireGrille(const QTableWidget* g) const {
    const std::vector<ColonneGrille> cs = colonnes(g);
    GrilleLue lue(1, g->rowCount() - 1, 1, g->columnCount() - 1);
    for (int i = 1; i < g->rowCount(); ++i)
        for (int c = 1; c < g->columnCount(); ++c) {
            const std::string t = texte(texteCellule(g, i, c));
            CelluleLue& v = lue(i, c);
            const ColonneGrille& col = cs[static_cast<size_t>(c)];
            const std::optional<double> lu = valeurInterne(t, unites(), col.pF, col.pL);
            v.numerique = lu.has_value();
            if (const auto gardee = valeurGardee(g, i, c)) {
                v.numerique = true;
                v.valeur = *gardee;
            } else if (lu) {
                v.valeur = *lu;
            }
        }
    return lue;
}

bool Frm_Chargement::lireBoite(QLineEdit* boite, const QLabel* etiquette, float pF, float pL,
                               double min, double max, double& valeur) {
    valeur = valeurBoite(boite, unites(), pF, pL);
    const std::optional<double> admise =
        EstNumerique(boite) ? valeurDansPlage(unites(), valeur, min, max, pF, pL) : std::nullopt;
    if (admise) {
        valeur = *admise;
        return true;
    }
    return signaler(boite, "VALEURHORSLIMITES",
                    nomDeBoite(etiquette) + " " + textePlage(unites(), min, max, pF, pL));
}

std::string Frm_Chargement::detailRefus(const QTableWidget* g, const Refus& refus) const {
    const ColonneGrille c = colonnes(g)[static_cast<size_t>(refus.colonne)];
    const std::string cellule = c.nom() + ", " + texteDeCle("LIGNEGRILLE") + " " +
                                Trim(texte(texteCellule(g, refus.ligne, 0))) + " ";
    const std::string metres = texteBorne(unites(), refus.min, 0, 1) + " " + uniteLongueur();
    switch (refus.regle) {
    case Regle::LongueurChargee: return cellule + "(xe - xo >= " + metres + ")";
    case Regle::Espacement: return cellule + "(dmin = " + metres + ")";
    case Regle::Plage: break;
    }
    return cellule + textePlage(unites(), refus.min, refus.max, c.pF, c.pL);
}

void Frm_Chargement::refuserCellule(QTableWidget* g, const Refus& refus) {
    g->setCurrentCell(refus.ligne, refus.colonne);
    MarquerCellule(g, true);
    Message("!", 0, refus.cle, detailRefus(g, refus));
    MarquerCellule(g, false);
    g->setFocus();
}

QTableWidget* Frm_Chargement::grilleConcentrees(int cas) const {
    return cas == 0 ? MSH_ChConcentreeConstruction : cas == 1 ? MSH_GConcentree : MSH_QConcentree;
}

bool Frm_Chargement::ChConcentreesValides(int cas) {
    const int s = TronconAffiche;
    // The positions stored for the other load cases; the construction page
    // has no such comparison.
    std::vector<BoundedArray<double>> autresCas;
    for (int c = 1; c <= 3 && cas > 0; ++c) {
        if (c == cas)
            continue;
        BoundedArray<double> x(1, 10);
        for (int r = 1; r <= 10; ++r)
            x[r] = CopieChargements[c].XConcentrees(s, r);
        autresCas.push_back(x);
    }
    QTableWidget* g = grilleConcentrees(cas);
    const auto refus = verifierConcentrees(lireGrille(g), application().project.Portees[s], s == 1,
                                           autresCas);
    if (refus)
        refuserCellule(g, *refus);
    return !refus;
}

// A uniform load of the construction page: downward, up to what a project
// file holds (the rule the data check holds a project to).
bool Frm_Chargement::lireChargeRepartie(QLineEdit* boite, const QLabel* etiquette, double& valeur) {
    return lireBoite(boite, etiquette, 1, -2, ChargeMin, Plages::Charge.max, valeur);
}

bool Frm_Chargement::sauverPageConstruction() {
    double poidsDalle = 0, charge = 0;
    if (!lireChargeRepartie(Txt_Construction[2], Etq_Construction[2], poidsDalle) ||
        !lireChargeRepartie(Txt_Construction[3], Etq_Construction[3], charge) ||
        !ChConcentreesValides(0))
        return false;
    garderPoidsDalle(poidsDalle, {0, 1, 2});
    CopieChargeConstruction = charge;
    const int s = TronconAffiche;
    const GrilleLue g = lireGrille(MSH_ChConcentreeConstruction);
    for (int k = 1; k <= 10; ++k) {
        garderPosition(s, k, g(k, 1).valeur);
        for (int c = 2; c <= 3; ++c)
            CopieChargesConcentrees(s, k, c) = g(k, c).valeur;
    }
    return true;
}

bool Frm_Chargement::sauverPageCas() {
    const int k = CasAffiche, s = TronconAffiche;
    const double L = application().project.Portees[s];
    double psi[3] = {0, 0, 0};
    if (k >= 2) {
        const size_t n = static_cast<size_t>(k);
        QLineEdit* boites[3] = {Txt_Psi0[n], Txt_Psi1[n], Txt_Psi2[n]};
        const QLabel* etiquettes[3] = {Etq_Psi0[n], Etq_Psi1[n], Etq_Psi2[n]};
        for (int j = 0; j < 3; ++j)
            if (!lireBoite(boites[j], etiquettes[j], 0, 0, 0, 1, psi[j]))
                return false;
    }
    const GrilleLue surfaciques = lireGrille(MSH_GSurfacique);
    if (const auto r = verifierSurfaciques(surfaciques)) {
        refuserCellule(MSH_GSurfacique, *r);
        return false;
    }
    const GrilleLue lineiques = lireGrille(MSH_GLineique);
    if (const auto r = verifierLineiques(lineiques, L)) {
        refuserCellule(MSH_GLineique, *r);
        return false;
    }
    if (!ChConcentreesValides(k))
        return false;

    CasDeCharges& c = CopieChargements[k];
    if (k >= 2) {
        c.Psi0 = psi[0];
        c.Psi1 = psi[1];
        c.Psi2 = psi[2];
    }
    if (k == 1) {
        std::vector<int> existantes;
        for (int l = 0; l <= 2; ++l)
            if (application().project.Portees[l] > 0)
                existantes.push_back(l);
        garderPoidsDalle(surfaciques(1, 1).valeur, existantes);
    } else {
        c.ChargesSurfaciques(s, 1) = surfaciques(1, 1).valeur;
    }
    c.ChargesSurfaciques(s, 2) = surfaciques(2, 1).valeur;
    for (int i = 1; i <= 3; ++i) {
        c.XoLineiques(s, i) = lineiques(i, 1).valeur;
        c.QoLineiques(s, i) = lineiques(i, 2).valeur;
        c.XeLineiques(s, i) = lineiques(i, 3).valeur;
        c.QeLineiques(s, i) = lineiques(i, 4).valeur;
    }
    const GrilleLue ponctuelles = lireGrille(grilleConcentrees(k));
    for (int i = 1; i <= 10; ++i) {
        garderPosition(s, i, ponctuelles(i, 1).valeur);
        if (k == 1) {
            CopieChargesConcentrees(s, i, 2) = ponctuelles(i, 2).valeur;
            c.FConcentrees(s, i) = ponctuelles(i, 3).valeur;
        } else {
            c.FConcentrees(s, i) = ponctuelles(i, 2).valeur;
        }
    }
    return true;
}

// The slab weight is one value for the whole beam: surface load 1 of the
// permanent case on each of the lengths given.
void Frm_Chargement::garderPoidsDalle(double poids, const std::vector<int>& troncons) {
    CopiePoidsDalle = poids;
    for (int l : troncons)
        CopieChargements[1].ChargesSurfaciques(l, 1) = poids;
}

// A point-load slot has one position for the three load cases and the
// construction table.
void Frm_Chargement::garderPosition(int s, int emplacement, double x) {
    for (int cas = 1; cas <= 3; ++cas)
        CopieChargements[cas].XConcentrees(s, emplacement) = x;
    CopieChargesConcentrees(s, emplacement, 1) = x;
}

// --- OK ---------------------------------------------------------------------

void Frm_Chargement::Cmd_OK_Click() {
    if (!SauveCasDeCharges())
        return;
    const ProjectData& projet = application().project;
    const DonneesCharges saisies{CopieChargements, CopieChargesConcentrees, CopieChargeConstruction};
    if (ChargesModifiees(saisies, chargesLues(projet), projet.Portees)) {
        const CasVariables avant = CasVariablesActifs(projet);
        ProjectData& p = copie();
        EcrireCharges(saisies, p);
        ActiverCasDeCharges(p);
        // Combinations the user set (or a project read from its file) are his
        // own, but a case switched on now still leads its rows.
        if (application().run.DonneesDefinies[8] == FlagFalse)
            ActiverCombinaisons(p);
        else
            CompleterCombinaisons(p, avant);
        enregistrer(Changement{true, 7});
    }
    accept();
}

// --- Plumbing ---------------------------------------------------------------

std::array<QTableWidget*, 5> Frm_Chargement::grilles() const {
    return {MSH_GSurfacique, MSH_GLineique, MSH_GConcentree, MSH_QConcentree,
            MSH_ChConcentreeConstruction};
}

bool Frm_Chargement::phaseConstruction() const {
    const ProjectData& p = application().project;
    return p.TypePoutre == 2 && p.Etaiement.TypeEtaiement != 1;
}

const DisplayUnits& Frm_Chargement::unites() const { return application().settings.Unites; }

std::string Frm_Chargement::uniteForce() const {
    return unites().NomsUnitesForce[unites().UniteForce];
}

std::string Frm_Chargement::uniteLongueur() const {
    return unites().NomsUnitesLongueur[unites().UniteLongueur];
}

const std::string& Frm_Chargement::texteLu(int n) const {
    assert(n >= 23 && n <= 37);
    return textes_[static_cast<size_t>(n - 23)];
}

}  // namespace zel
