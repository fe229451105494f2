#include "ui/input/Frm_Combinaisons.h"

#include "core/Flag.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Units.h"
#include "output/SymbolFont.h"
#include "platform/Platform.h"
#include "ui/input/ControlesSaisie.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace zel {

namespace {

constexpr int LargeurForme = 10260;
constexpr int HauteurForme = 6375;
// Templates of the rows, twips.
constexpr int RectangleGauche = 120, RectangleHaut = 360, RectangleLargeur = 6975, RectangleHauteur = 495;
constexpr int CaseGauche = 360, CaseLargeur = 1695, CaseHauteur = 255;
constexpr int BoiteGauche = 2160, BoiteLargeur = 615, BoiteHauteur = 285;
constexpr int ChargeGauche = 2880, ChargeLargeur = 615, ChargeHauteur = 255;
constexpr int PsiLargeur = 495, PsiHauteur = 255;
constexpr int CadreHauteur = 4215;
// A difference below 0.001 is no change. The margin keeps a change of
// exactly 0.001 (1.35 to 1.351), which binary fractions make a hair smaller,
// a change.
constexpr double Tolerance = 0.001 - 1e-9;

const QColor GrisClair(224, 224, 224);

std::string facteur(double valeur) { return FormaterValeur(valeur, "0.00"); }

// A factor box shows two decimals: one the user left as it was filled gives
// back the stored factor itself.
double lireFacteur(const QLineEdit* boite) { return valeurGardee(boite, LireValeur(boite)); }

// The value of a refused factor with two decimals in the user's decimal mark.
std::string facteurLocal(double valeur) {
    return replaceFirst(Format(valeur, "0.00"), ".", localeDecimalMark());
}

void bordure(QFrame* rectangle, QColor couleur) {
    rectangle->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid %1; background: transparent; }").arg(couleur.name()));
}

// A psi label: its caption in the symbol font's letters and its value.
struct Psi {
    const char* legende;
    double valeur;
};

}  // namespace

Frm_Combinaisons::Frm_Combinaisons(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Combinaisons");
    construire();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
    definirContexteAide(2010);
}

void Frm_Combinaisons::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Combinaisons");

    SST_Combinaisons = creer<QTabWidget>(this, "SST_Combinaisons", 240, 240, 9765, 4935);
    const char* titres[] = {"Etats Limites Ultimes", "Etats Limites de Service", "Phase construction",
                            "Incendie"};
    std::array<QWidget*, 4> onglets{};
    for (int i = 0; i < 4; ++i) {
        onglets[i] = new QWidget;
        SST_Combinaisons->addTab(onglets[i], QString::fromUtf8(titres[i]));
    }
    tableaux[0] = {.suffixe = "ELU", .nomRectangle = "Shp_CombELU", .nomsPsi = {"Etq_Psi0ELU", nullptr},
                   .onglet = 0, .lignes = 4, .feu = false, .donnees = &ProjectData::CombinaisonsELU};
    tableaux[1] = {.suffixe = "ELS", .nomRectangle = "Shp_CombELS", .nomsPsi = {"Etq_Psi0ELS", nullptr},
                   .onglet = 1, .lignes = 4, .feu = false, .donnees = &ProjectData::CombinaisonsELS};
    tableaux[2] = {.suffixe = "FEU", .nomRectangle = "Shp_CombFeu", .nomsPsi = {"Etq_Psi1FEU", "Etq_Psi2FEU"},
                   .onglet = 3, .lignes = 3, .feu = true, .donnees = &ProjectData::CombinaisonsFEU};
    construireTableau(tableaux[0], onglets[0], "Cdr_CombELU");
    construireTableau(tableaux[1], onglets[1], "Cdr_CombELS");
    construireTableau(tableaux[2], onglets[3], "Cdr_CombFeu");
    construirePhaseConstruction(onglets[2]);

    Etq_InfoDispositions = creer<QLabel>(this, "Etq_InfoDispositions", 120, 5280, 10095, 255);
    Etq_InfoDispositions->setText("Informations...");
    Etq_InfoDispositions->setAlignment(Qt::AlignCenter);
    Etq_InfoDispositions->setStyleSheet("color: rgb(0, 0, 192);");
    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 3600, 5760, 1335, 375);
    Cmd_OK->setText("OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 5280, 5760, 1335, 375);
    Cmd_Annuler->setText("Annuler");
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// The frame of a table with its invisible templates.
void Frm_Combinaisons::construireTableau(Tableau& t, QWidget* onglet, const char* cadre) {
    t.cadre = creer<QFrame>(onglet, cadre, 960, 240, 7815, CadreHauteur);
    const std::string& s = t.suffixe;
    auto* r = creerElement<QFrame>(t.cadre, t.nomRectangle, 0, RectangleGauche, RectangleHaut, RectangleLargeur,
                                   RectangleHauteur);
    bordure(r, GrisClair);
    auto* c = creerElement<QCheckBox>(t.cadre, ("CCh_Comb" + s).c_str(), 0, CaseGauche, 0, CaseLargeur, CaseHauteur);
    c->setText(QString::fromUtf8("Comb. n°"));
    auto* b = creerElement<QLineEdit>(t.cadre, ("Txt_Comb" + s).c_str(), 0, BoiteGauche, 0, BoiteLargeur, BoiteHauteur);
    auto* e = creerElement<QLabel>(t.cadre, ("Etq_Comb" + s).c_str(), 0, ChargeGauche, 0, ChargeLargeur, ChargeHauteur);
    e->setText("G");
    e->setFont(arial(8.25, true));
    e->setAlignment(Qt::AlignCenter);
    t.rectangles = {r};
    t.cases = {c};
    t.boites = {b};
    t.charges = {e};
    for (QWidget* w : std::initializer_list<QWidget*>{r, c, b, e})
        w->hide();
    for (int i = 0; i < 2; ++i) {
        if (!t.nomsPsi[i])
            continue;
        auto* p = creerElement<QLabel>(t.cadre, t.nomsPsi[i], 0, 0, 0, PsiLargeur, PsiHauteur);
        p->setFont(arial(9.75));
        p->setAlignment(Qt::AlignCenter);
        p->hide();
        (i == 0 ? t.psi1 : t.psi2) = {p};
    }
}

void Frm_Combinaisons::construirePhaseConstruction(QWidget* onglet) {
    Cdr_PhaseConstruction = creer<QFrame>(onglet, "Cdr_PhaseConstruction", 960, 240, 7815, CadreHauteur);
    const char* descriptions[] = {"g : charges permanentes de la phase de construction",
                                  "Qc : charge de construction"};
    for (int i = 0; i < 2; ++i) {
        Etq_ChConstruction[i] =
            creerElement<QLabel>(Cdr_PhaseConstruction, "Etq_ChConstruction", i, 600, 480 + 360 * i, 5655, 255);
        Etq_ChConstruction[i]->setText(QString::fromUtf8(descriptions[i]));
    }
    Lin_Sep = creer<QFrame>(Cdr_PhaseConstruction, "Lin_Sep", 120, 1320, 6240, 15);
    Lin_Sep->setFrameShape(QFrame::HLine);
    Etq_CmbPhaseConstruction = creer<QLabel>(Cdr_PhaseConstruction, "Etq_CmbPhaseConstruction", 240, 1680, 6975, 255);
    Etq_CmbPhaseConstruction->setText("Combinaison de la phase de construction");
    const int boites[] = {2400, 4080}, etiquettes[] = {3480, 5160};
    const char* legendes[] = {"g +", "Qc"};
    for (int i = 0; i < 2; ++i) {
        Txt_CombELUCoulage[i] =
            creerElement<QLineEdit>(Cdr_PhaseConstruction, "Txt_CombELUCoulage", i, boites[i], 2280, 975, 285);
        selectionnerAuFocus(Txt_CombELUCoulage[i]);
        Etq_CombELUCoulage[i] =
            creerElement<QLabel>(Cdr_PhaseConstruction, "Etq_CombELUCoulage", i, etiquettes[i], 2280, 495, 255);
        Etq_CombELUCoulage[i]->setText(legendes[i]);
        Etq_CombELUCoulage[i]->setFont(arial(8.25, true));
        Etq_CombELUCoulage[i]->setAlignment(Qt::AlignCenter);
    }
    Etq_PoutreEtayee = creer<QLabel>(onglet, "Etq_PoutreEtayee", 480, 2655, 6015, 855);
    Etq_PoutreEtayee->setText(QString::fromUtf8("Poutre étayée en phase de construction"));
    QFont police = arial(8, true);
    police.setUnderline(true);
    Etq_PoutreEtayee->setFont(police);
    Etq_PoutreEtayee->setAlignment(Qt::AlignCenter);
    Etq_PoutreEtayee->setWordWrap(true);
    Etq_PoutreEtayee->setStyleSheet("color: rgb(0, 0, 255);");
    Etq_PoutreEtayee->hide();
}

void Frm_Combinaisons::LireMSG() {
    static_assert(LignesTextes == 14);
    const ProjectData& p = copie();
    const DisplayUnits& u = application().settings.Unites;
    const auto legende = [](auto* controle) {
        return [controle](const QString& t) { controle->setText(t); };
    };
    const auto onglet = [this](int i) {
        return [this, i](const QString& t) { SST_Combinaisons->setTabText(i, t); };
    };
    const Legende sautee = [](const QString&) {};
    const Legende vide = [this](const QString&) {
        for (QLabel* l : Etq_ChConstruction)
            l->clear();
    };
    // Lines 9 to 13 follow what the construction tab shows for the beam.
    const bool integree = p.TypePoutre >= 3 && p.TypePoutre <= 5;
    const bool etayee = !integree && p.Etaiement.TypeEtaiement == 1;
    const std::string qc = " (Qc = " + ConvertirUnites(u, p.ChargeConstruction, 1, -2) + " " +
                           u.NomsUnitesForce[u.UniteForce] + "/" + u.NomsUnitesLongueur[u.UniteLongueur] + "2)";
    const bool combinaison = !integree && !etayee;
    appliquerLegendes(
        LireSectionMSG("#COMBINAISON", 14),
        {[this](const QString& t) { setWindowTitle(t); }, legende(Cmd_OK), legende(Cmd_Annuler),
         onglet(0), onglet(1), onglet(2), onglet(3),
         [this](const QString& t) {
             tableaux[0].cases[0]->setText(t);
             tableaux[1].cases[0]->setText(t);
         },
         combinaison ? [this](const QString& t) { Etq_ChConstruction[0]->setText("g : " + t); } : vide,
         combinaison ? [this, qc](const QString& t) { Etq_ChConstruction[1]->setText("Qc : " + t + qtexte(qc)); }
                     : vide,
         combinaison ? legende(Etq_CmbPhaseConstruction) : sautee,
         etayee ? legende(Etq_PoutreEtayee) : sautee,
         integree ? legende(Etq_PoutreEtayee) : sautee,
         legende(Etq_InfoDispositions)});
}

bool Frm_Combinaisons::q2() const { return copie().Chargements[3].CasActif != 0; }

// A table whose tab cannot be chosen keeps its rows as stored.
bool Frm_Combinaisons::accessible(const Tableau& t) const {
    return !t.feu || copie().DonneesFeu.CalculFeu != 0;
}

void Frm_Combinaisons::AfficherDonnees() {
    PreparationGrilles();
    AfficheCombinaisons();
    AffichePhaseConstruction();
    const ProjectData& p = copie();
    SST_Combinaisons->setTabEnabled(3, p.DonneesFeu.CalculFeu != 0);
    SST_Combinaisons->setCurrentIndex(0);
    Etq_InfoDispositions->setVisible(p.Portees[0] > 0 || p.Portees[2] > 0);
}

void Frm_Combinaisons::PreparationGrilles() {
    for (Tableau& t : tableaux) {
        int n = 0;
        for (int f = 1; f <= t.lignes; ++f) {
            preparerLigne(t, f);
            if (ligneMontree(f))
                t.cases[f]->setText(t.cases[0]->text() + qtexte(FormaterValeur(++n, "0")).trimmed());
        }
    }
}

// Row f of a table: its rectangle, check box, factor boxes, load labels and
// psi labels, laid out from the templates along the row.
void Frm_Combinaisons::preparerLigne(Tableau& t, int f) {
    const bool montree = ligneMontree(f);
    const double h = double(CadreHauteur) / (t.lignes + 1);
    const int haut = int(std::lround((f - 1) * h + 0.7 * h));
    const int hautCase = haut + (RectangleHauteur - CaseHauteur) / 2;
    const std::string& s = t.suffixe;

    auto* r = creerElement<QFrame>(t.cadre, t.nomRectangle, f,
                                   RectangleGauche, haut, RectangleLargeur, RectangleHauteur);
    bordure(r, GrisClair);
    auto* c = creerElement<QCheckBox>(t.cadre, ("CCh_Comb" + s).c_str(), f, CaseGauche, hautCase, CaseLargeur,
                                      CaseHauteur);
    t.rectangles.push_back(r);
    t.cases.push_back(c);
    r->setVisible(montree);
    c->setVisible(montree);
    r->lower();

    const std::array<QLabel*, 2> psi = preparerPsi(t, f, hautCase);
    preparerColonnes(t, f, hautCase, psi);
    if (!t.feu)
        connect(c, &QCheckBox::toggled, this, [this, &t, f] { CCh_Comb_Click(t, f); });
}

// The psi labels of row f, with their factors as tooltips.
std::array<QLabel*, 2> Frm_Combinaisons::preparerPsi(Tableau& t, int f, int haut) {
    const ProjectData& p = copie();
    const CasDeCharges& q1 = p.Chargements[2];
    const CasDeCharges& q2cas = p.Chargements[3];
    std::array<Psi, 2> psi{};
    if (!t.feu)
        psi[0] = f % 2 == 1 ? Psi{"y0,2", q2cas.Psi0} : Psi{"y0,1", q1.Psi0};
    else if (f == 1)
        psi = {Psi{"y1,1", q1.Psi1}, Psi{"y2,2", q2cas.Psi2}};
    else if (f == 2)
        psi = {Psi{"y1,2", q2cas.Psi1}, Psi{"y2,1", q1.Psi2}};
    else
        psi = {Psi{"y2,1", q1.Psi2}, Psi{"y2,2", q2cas.Psi2}};
    std::array<QLabel*, 2> etiquettes{};
    for (int i = 0; i < (t.feu ? 2 : 1); ++i) {
        std::vector<QLabel*>& liste = i == 0 ? t.psi1 : t.psi2;
        auto* l = creerElement<QLabel>(t.cadre, t.nomsPsi[i], f, 0, haut, PsiLargeur, PsiHauteur);
        l->setFont(liste[0]->font());
        l->setAlignment(Qt::AlignCenter);
        l->setText(texteSymbole(QString::fromLatin1(psi[i].legende)));
        l->setToolTip(qtexte(" = " + facteur(psi[i].valeur)));
        // ULS and SLS show their psi with Q2 only; fire its first always, its second with Q2.
        l->setVisible(ligneMontree(f) && (t.feu ? (i == 0 || q2()) : q2()));
        if (t.feu)
            surClic(l, [] { platform().beep(); });
        liste.push_back(l);
        etiquettes[i] = l;
    }
    return etiquettes;
}

// The factor boxes and load labels of row f, each placed after the one before.
void Frm_Combinaisons::preparerColonnes(Tableau& t, int f, int haut, const std::array<QLabel*, 2>& psi) {
    const bool impaire = f % 2 == 1, avecQ2 = q2();
    const std::string& s = t.suffixe;
    const char* charges[] = {"G +", impaire ? (avecQ2 ? "Q1 +" : "Q1") : (avecQ2 ? "Q2 +" : "Q1"),
                             impaire ? "Q2" : "Q1"};
    int x = BoiteGauche;
    for (int j = 1; j <= 3; ++j) {
        const int k = 3 * (f - 1) + j;
        auto* b = creerElement<QLineEdit>(t.cadre, ("Txt_Comb" + s).c_str(), k, x, haut, BoiteLargeur,
                                          BoiteHauteur);
        x += BoiteLargeur;
        // Fire puts a psi label before Q1 and Q2, ULS and SLS before the accompanying case.
        QLabel* psiColonne = t.feu ? (j >= 2 ? psi[j - 2] : nullptr) : (j == 3 ? psi[0] : nullptr);
        if (psiColonne) {
            placer(psiColonne, x, haut, PsiLargeur, PsiHauteur);
            x += PsiLargeur;
        }
        if (t.feu && j == 1)
            x = ChargeGauche;  // the fire rows keep the template's place for "G +"
        auto* e = creerElement<QLabel>(t.cadre, ("Etq_Comb" + s).c_str(), k, x, haut, ChargeLargeur,
                                       ChargeHauteur);
        x += ChargeLargeur;
        e->setText(charges[j - 1]);
        e->setFont(t.charges[0]->font());
        e->setAlignment(Qt::AlignCenter);
        const bool visible = ligneMontree(f) && (j < 3 || avecQ2);
        b->setVisible(visible);
        e->setVisible(visible);
        selectionnerAuFocus(b);
        // Leaving a box writes a number it holds with two decimals; any other
        // text stays as typed, for OK to refuse.
        surEvenement(b, [b](QEvent* event) {
            if (event->type() == QEvent::FocusOut && EstNumerique(b))
                b->setText(qtexte(facteur(LireValeur(b))));
        });
        t.boites.push_back(b);
        t.charges.push_back(e);
    }
}

void Frm_Combinaisons::AfficheCombinaisons() {
    const ProjectData& p = copie();
    for (Tableau& t : tableaux) {
        const BoundedArray<Combinaison>& table = p.*t.donnees;
        for (int f = 1; f <= t.lignes; ++f) {
            for (int j = 1; j <= 3; ++j)
                afficherValeur(t.boites[3 * (f - 1) + j], table[f].Facteurs[j], facteur);
            t.cases[f]->setChecked(table[f].Active != 0);
            if (!t.feu)
                CCh_Comb_Click(t, f);
        }
    }
}

void Frm_Combinaisons::AffichePhaseConstruction() {
    const ProjectData& p = copie();
    const bool combinaison = (p.TypePoutre == 2 || p.TypePoutre == 6) && p.Etaiement.TypeEtaiement != 1;
    Cdr_PhaseConstruction->setVisible(combinaison);
    Etq_PoutreEtayee->setVisible(!combinaison);
    SST_Combinaisons->setTabEnabled(2, p.TypePoutre != 1);
    if (!combinaison)
        return;
    const Combinaison& c = p.CombinaisonsConstruction[1];
    afficherValeur(Txt_CombELUCoulage[0], c.Facteurs[1], facteur);
    afficherValeur(Txt_CombELUCoulage[1], c.Facteurs[2], facteur);
}

void Frm_Combinaisons::CCh_Comb_Click(Tableau& t, int f) {
    const bool coche = t.cases[f]->isChecked();
    bordure(t.rectangles[f], coche ? QColor(Qt::black) : palette().color(QPalette::Button));
    for (int j = 1; j <= 3; ++j) {
        t.boites[3 * (f - 1) + j]->setEnabled(coche);
        t.charges[3 * (f - 1) + j]->setEnabled(coche);
    }
    if (t.onglet == 0 && q2())
        t.psi1[f]->setEnabled(coche);
}

// A ticked row shown on a tab that can be chosen: its factors must be numbers
// in [0, 2], that of G from gamma G,inf up but on the serviceability tab,
// where the row must load something instead.
bool Frm_Combinaisons::verifierTableau(const Tableau& t) {
    if (!accessible(t))
        return true;
    const bool service = t.donnees == &ProjectData::CombinaisonsELS;
    for (int f = 1; f <= t.lignes; ++f) {
        if (!ligneMontree(f) || !t.cases[f]->isChecked())
            continue;
        std::array<double, 4> facteurs{};
        for (int j = 1; j <= 3; ++j) {
            if (!colonneValidee(j))
                continue;
            QLineEdit* b = t.boites[3 * (f - 1) + j];
            if (!EstNumerique(b)) {
                SST_Combinaisons->setCurrentIndex(t.onglet);
                return refuser(b);
            }
            const double v = lireFacteur(b);
            if (!FacteurCombinaisonAdmis(j, v, !service)) {
                SST_Combinaisons->setCurrentIndex(t.onglet);
                return signaler(b, "COEFFICIENTINCORRECT", facteurLocal(v));
            }
            facteurs[j] = v;
        }
        if (service && !LigneServiceCharge(facteurs[1], facteurs[2], facteurs[3])) {
            SST_Combinaisons->setCurrentIndex(t.onglet);
            QLineEdit* g = t.boites[3 * (f - 1) + 1];
            return signaler(g, "COEFFICIENTINCORRECT", facteurLocal(facteurs[1]));
        }
    }
    return true;
}

bool Frm_Combinaisons::verifierPhaseConstruction() {
    if (Cdr_PhaseConstruction->isHidden())
        return true;
    for (QLineEdit* b : Txt_CombELUCoulage)
        if (!EstNumerique(b)) {
            SST_Combinaisons->setCurrentIndex(2);
            return refuser(b);
        }
    for (int j = 1; j <= 2; ++j) {
        QLineEdit* b = Txt_CombELUCoulage[j - 1];
        const double v = lireFacteur(b);
        if (!FacteurCombinaisonAdmis(j, v, true)) {
            SST_Combinaisons->setCurrentIndex(2);
            return signaler(b, "COEFFICIENTINCORRECT", facteurLocal(v));
        }
    }
    return true;
}

bool Frm_Combinaisons::modifie() const {
    const ProjectData& p = copie();
    for (const Tableau& t : tableaux) {
        if (!accessible(t))
            continue;
        const BoundedArray<Combinaison>& table = p.*t.donnees;
        for (int f = 1; f <= t.lignes; ++f) {
            if (!ligneMontree(f))
                continue;
            const bool coche = t.cases[f]->isChecked();
            if (coche != (table[f].Active != 0))
                return true;
            for (int j = 1; coche && j <= 3; ++j)
                if (colonneValidee(j) &&
                    std::abs(lireFacteur(t.boites[3 * (f - 1) + j]) - table[f].Facteurs[j]) >= Tolerance)
                    return true;
        }
    }
    if (Cdr_PhaseConstruction->isHidden())
        return false;
    const Combinaison& c = p.CombinaisonsConstruction[1];
    return std::abs(lireFacteur(Txt_CombELUCoulage[0]) - c.Facteurs[1]) >= Tolerance ||
           std::abs(lireFacteur(Txt_CombELUCoulage[1]) - c.Facteurs[2]) >= Tolerance;
}

// The rows the user can see and reach; an unticked row keeps its factors.
void Frm_Combinaisons::ecrire() {
    ProjectData& p = copie();
    for (const Tableau& t : tableaux) {
        if (!accessible(t))
            continue;
        BoundedArray<Combinaison>& table = p.*t.donnees;
        for (int f = 1; f <= t.lignes; ++f) {
            if (!ligneMontree(f))
                continue;
            const bool coche = t.cases[f]->isChecked();
            table[f].Active = toFlag(coche);
            for (int j = 1; coche && j <= 3; ++j)
                if (colonneValidee(j))
                    table[f].Facteurs[j] = lireFacteur(t.boites[3 * (f - 1) + j]);
        }
    }
    if (!Cdr_PhaseConstruction->isHidden()) {
        p.CombinaisonsConstruction[1].Facteurs[1] = lireFacteur(Txt_CombELUCoulage[0]);
        p.CombinaisonsConstruction[1].Facteurs[2] = lireFacteur(Txt_CombELUCoulage[1]);
    }
}

void Frm_Combinaisons::Cmd_OK_Click() {
    for (const Tableau& t : tableaux)
        if (!verifierTableau(t))
            return;
    if (!verifierPhaseConstruction())
        return;
    const bool change = modifie();
    ecrire();
    if (change)
        enregistrer({.dessin = false, .donneesDefinies = 8});
    else
        enregistrer();
    accept();
}

}  // namespace zel
