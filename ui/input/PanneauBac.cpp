#include "ui/input/PanneauBac.h"

#include "core/DeckCatalogue.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/PhysicalRanges.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/DeckGeometry.h"
#include "mechanics/NewProject.h"
#include "ui/input/ControlesSaisie.h"
#include "ui/input/FormulaireSaisie.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// message keys: VALEURBACINCORRECTE

namespace zel {

namespace {

// The boxes in their order: b1, b2, e (rib pitch), h, t, fy, M, hpg.
enum Boite { B1, B2, Pas, H, T, Fy, M, Hpg };

// The units a box shows: the sheet thickness in mm and the yield strength in
// N/mm2 whatever the display units, as deck makers give them (0.75 mm, not
// 7.5E-04 m; 350 N/mm2, not 350000 kN/m2); the other boxes in the display units.
DisplayUnits unitesDe(const DisplayUnits& affichage, size_t boite) {
    DisplayUnits u = affichage;
    if (boite == T || boite == Fy) {
        u.UniteLongueur = 0;  // mm
        u.UniteForce = 0;     // N
    }
    return u;
}

// The range of each box in internal units (cm, daN/cm2, daN/m2): the
// physical range of a deck's values, b1, b2, e, h and t above 0 besides, as
// the geometry check needs them to define the deck. fy is a stress; M is
// shown as stored.
const PlageBoite PlagesBac[8] = {
    {0, Plages::DimensionBac.max, true},                // b1
    {0, Plages::DimensionBac.max, true},                // b2
    {0, Plages::DimensionBac.max, true},                // e
    {0, Plages::DimensionBac.max, true},                // h
    {0, Plages::EpaisseurBac.max, true},                // t
    {0, Plages::LimiteElastique.max, false, 1, -2},     // fy
    {0, Plages::MasseBac.max, false, 0, 0, "daN/m2"},  // M
    {0, Plages::DimensionBac.max},                      // hpg
};

constexpr double ToleranceBac = 0.01;     // cm, daN/cm2
constexpr double ToleranceMasse = 0.001;  // daN/m2

void montrerImage(QLabel* cible, const char* nom) {
    cible->setPixmap(QPixmap::fromImage(reduite(imageBanque(nom), cible->width(), cible->height())));
}

// The eight values of a deck in the order of the boxes.
std::array<double, 8> valeurs(const BacAcier& b) {
    return {b.LargeurB1, b.LargeurB2, b.Entraxe, b.Hauteur, b.Epaisseur, b.LimiteElastique,
            b.Masse, b.HauteurHpg};
}

// Two decks of the same values, within the change test's tolerances.
bool memesValeurs(const BacAcier& a, const BacAcier& b) {
    const std::array<double, 8> va = valeurs(a), vb = valeurs(b);
    for (size_t k = 0; k < 8; ++k)
        if (std::abs(va[k] - vb[k]) > (k == M ? ToleranceMasse : ToleranceBac))
            return false;
    return true;
}

// The deck geometry check for a slab of thickness e (cm); mode -1 shows
// its messages.
bool geometrieValide(const ProjectData& p, int mode, const BacAcier& b, double e) {
    const auto f = [](double v) { return static_cast<float>(v); };
    return VerifierGeometrieBac(p, mode, b.Nom, f(b.LargeurB1), f(b.LargeurB2), f(b.Entraxe),
                                f(b.Hauteur), f(b.HauteurHpg), f(b.Epaisseur), f(b.Masse),
                                f(b.LimiteElastique), f(e));
}

void cocher(QCheckBox* c, bool coche, bool actif) {
    c->setChecked(coche);
    c->setEnabled(actif);
}

}  // namespace

PanneauBac::PanneauBac(QGroupBox* cadre, Application& app, std::function<double()> epaisseurDalle,
                       std::function<void(const char*)> image)
    : cadre_(cadre), app_(app), epaisseurDalle_(std::move(epaisseurDalle)), image_(std::move(image)) {
    construire();
}

void PanneauBac::construire() {
    Ldr_Bacs = creer<QComboBox>(cadre_, "Ldr_Bacs", 120, 300, 4920, 315);
    Img_Bac = creer<QLabel>(cadre_, "Img_Bac", 600, 720, 3900, 1800);
    for (int k = 0; k < 8; ++k) {
        const int colonne = k / 4, rangee = k % 4;
        const size_t i = static_cast<size_t>(k);
        Etq_Bac[i] = creerElement<QLabel>(cadre_, "Etq_Bac", k, 120 + 2460 * colonne,
                                          2670 + 390 * rangee, 1320, 285);
        Txt_Bac[i] = creerElement<QLineEdit>(cadre_, "Txt_Bac", k, 1440 + 2460 * colonne,
                                             2640 + 390 * rangee, 1020, 315);
        donnerFocusAuClic(Etq_Bac[i], Txt_Bac[i]);
        selectionnerAuFocus(Txt_Bac[i]);
        QObject::connect(Txt_Bac[i], &QLineEdit::textEdited, cadre_,
                         [this] { nommerSaisieLibre(); });
    }
    Ima_Warning = creer<QLabel>(cadre_, "Ima_Warning", 120, 4230, 480, 480);
    Etq_Warning = creer<QLabel>(cadre_, "Etq_Warning", 660, 4230, 4380, 480);
    Etq_Warning->setWordWrap(true);
    Etq_Warning->setText(QStringLiteral("Attention..."));
    Ima_Warning->hide();
    Etq_Warning->hide();
    Lin_Sep = creerElement<QFrame>(cadre_, "Lin_Sep", 2, 120, 4770, 4920, 30);
    Lin_Sep->setFrameShape(QFrame::HLine);
    Opt_Orientation[1] = creerElement<QRadioButton>(cadre_, "Opt_Orientation", 1, 120, 4830, 4920, 270);
    Opt_Orientation[1]->setText(QString::fromUtf8("Orientation du bac perpendiculaire à la poutre"));
    Opt_Orientation[0] = creerElement<QRadioButton>(cadre_, "Opt_Orientation", 0, 120, 5100, 4920, 270);
    Opt_Orientation[0]->setText(QString::fromUtf8("Orientation du bac parallèle à la poutre"));
    // A group of their own: Qt keeps one Tab stop among the radio buttons
    // exclusive by their parent, counting those of the parent's children too,
    // so the slab types of the dialog would take the orientation's Tab stop.
    auto* orientations = new QButtonGroup(cadre_);
    for (QRadioButton* option : Opt_Orientation)
        orientations->addButton(option);
    // Each on a row of its own: the two lines of the interrupted deck and the
    // pre-punched deck are long in every language but French.
    CCh_BacInterrompu = creer<QCheckBox>(cadre_, "CCh_BacInterrompu", 120, 5370, 4920, 450);
    CCh_BacInterrompu->setText(QStringLiteral("Bac interrompu sur ses appuis"));
    Cch_BacPrePerce = creer<QCheckBox>(cadre_, "Cch_BacPrePerce", 120, 5820, 4920, 300);
    Cch_BacPrePerce->setText(QString::fromUtf8("Bac pré-percé"));

    QObject::connect(Ldr_Bacs, &QComboBox::currentIndexChanged, cadre_,
                     [this] { proteger("SelectionBac", [this] { SelectionBac(); }); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(Opt_Orientation[static_cast<size_t>(i)], &QRadioButton::toggled, cadre_,
                         [this, i](bool choisi) {
                             if (choisi)
                                 Opt_Orientation_Click(i);
                         });
    QObject::connect(CCh_BacInterrompu, &QCheckBox::toggled, cadre_,
                     [this] { CCh_BacInterrompu_Click(); });
}

std::string PanneauBac::cheminCatalogue() const { return app_.run.RepCatalogues + NomCatalogueBacs; }

void PanneauBac::preparer(const std::string& texteSaisieLibre) {
    montrerImage(Img_Bac, "BACACIER");
    montrerImage(Ima_Warning, "WARNING");
    AfficherListeBacs(texteSaisieLibre);
    // The deck picture in the middle of the panel.
    const QPixmap& image = Img_Bac->pixmap();
    if (!image.isNull()) {
        Img_Bac->resize(image.size());
        Img_Bac->move((cadre_->width() - image.width()) / 2, Img_Bac->y());
    }
    const DisplayUnits& u = app_.settings.Unites;
    const std::string l = u.NomsUnitesLongueur[u.UniteLongueur];
    const std::string legendes[8] = {"b1 (" + l + ") =", "b2 (" + l + ") =", "e (" + l + ") =",
                                     "h (" + l + ") =", "t (mm) =", "fy (N/mm2) =",
                                     "M (daN/m2)", "hpg (" + l + ") ="};
    for (size_t k = 0; k < 8; ++k)
        Etq_Bac[k]->setText(qtexte(legendes[k]));
}

void PanneauBac::AfficherListeBacs(const std::string& texteSaisieLibre) {
    const QSignalBlocker bloque(Ldr_Bacs);
    texteSaisieLibre_ = texteSaisieLibre;
    Ldr_Bacs->clear();
    Ldr_Bacs->addItem(qtexte(texteSaisieLibre));
    Ldr_Bacs->setCurrentIndex(-1);
    if (!FichierExiste(cheminCatalogue())) {
        Ldr_Bacs->setEnabled(false);
        return;
    }
    proteger("AfficherListeBacs", [this] {
        for (const std::string& nom : ListeBacs(cheminCatalogue()))
            Ldr_Bacs->addItem(qtexte(nom));
    });
    Ldr_Bacs->setCurrentIndex(-1);
}

void PanneauBac::choisir(int entree) {
    if (Ldr_Bacs->currentIndex() == entree)
        proteger("SelectionBac", [this] { SelectionBac(); });
    else
        Ldr_Bacs->setCurrentIndex(entree);
}

void PanneauBac::verrouiller(bool verrou) {
    for (QLineEdit* boite : Txt_Bac)
        verrouillerBoite(boite, verrou);
}

void PanneauBac::afficherValeurs(const BacAcier& b) {
    const DisplayUnits& u = app_.settings.Unites;
    const std::array<double, 8> v = valeurs(b);
    for (size_t k = 0; k < 8; ++k) {
        std::string t;
        if (k == M)
            t = FormaterValeur(v[k], "0.00");  // daN/m2 whatever the units
        else
            t = ConvertirUnites(unitesDe(u, k), v[k], k == Fy ? 1 : 0, k == Fy ? -2 : 1);
        Txt_Bac[k]->setText(qtexte(t));
    }
}

void PanneauBac::SelectionBac() {
    const int k = Ldr_Bacs->currentIndex();
    if (k < 0)
        return;
    if (k == 0) {
        verrouiller(false);
        nommerSaisieLibre();
        return;
    }
    verrouiller(true);
    nommerSaisieLibre();
    if (!FichierExiste(cheminCatalogue()))
        return;
    const std::optional<BacAcier> bac = LireBac(cheminCatalogue(), texte(Ldr_Bacs->itemText(k)));
    if (!bac)
        return;
    afficherValeurs(*bac);
    // The warning tells whether the catalogue deck suits the slab thickness typed.
    const bool convient = geometrieValide(app_.project, 0, *bac, epaisseurDalle_());
    Ima_Warning->setVisible(!convient);
    Etq_Warning->setVisible(!convient);
}

void PanneauBac::nommerSaisieLibre() {
    std::string t = texteSaisieLibre_;
    if (Ldr_Bacs->currentIndex() == 0) {
        if (const std::string nom = Trim(lire().Nom); !nom.empty())
            t = t.empty() ? nom : t + " - " + nom;
    }
    Ldr_Bacs->setItemText(0, qtexte(t));
}

void PanneauBac::AfficherBac(const BacAcier& bac) {
    const std::string nom = UCase(Trim(bac.Nom));
    if (!nom.empty()) {
        for (int i = 0; i < Ldr_Bacs->count(); ++i) {
            if (UCase(Trim(texte(Ldr_Bacs->itemText(i)))) != nom)
                continue;
            choisir(i);
            // The catalogue's values are those stored: the entry stays chosen.
            const std::array<double, 8> lu = valeurs(lire()), stocke = valeurs(bac);
            bool egal = true;
            for (size_t k = 0; k < 8; ++k)
                egal = egal && std::abs(lu[k] - stocke[k]) <= ToleranceBac;
            if (egal)
                return;
            break;
        }
    }
    // Free input: a deck typed by the user, or a deck the catalogue does not
    // hold with these values.
    afficherValeurs(bac);
    bacLibre_ = bac;
    choisir(0);
}

void PanneauBac::afficherProjet(const ProjectData& p) {
    if (p.TypePoutre == 1 || p.TypePoutre == 2) {
        // The stored orientation, so that an unchanged deck reads back unchanged.
        Opt_Orientation[p.OrientationBac != 0 ? 1 : 0]->setChecked(true);
        if (p.OrientationBac != 0)
            CCh_BacInterrompu->setChecked(p.BacInterrompu != 0);
    }
    montrerOrientation(p.TypePoutre == 2);
    AfficherBac(p.Bac);
    Cch_BacPrePerce->setChecked(p.Bac.PrePerce != 0);
}

void PanneauBac::saisieLibre() { choisir(0); }

void PanneauBac::montrerOrientation(bool visible) {
    for (QWidget* c : std::initializer_list<QWidget*>{Opt_Orientation[0], Opt_Orientation[1],
                                                      CCh_BacInterrompu, Cch_BacPrePerce, Lin_Sep})
        c->setVisible(visible);
}

void PanneauBac::orientationParDefaut() {
    if (!Opt_Orientation[0]->isChecked() && !Opt_Orientation[1]->isChecked())
        Opt_Orientation[1]->setChecked(true);
}

void PanneauBac::Opt_Orientation_Click(int indice) {
    if (indice == 0) {
        cocher(CCh_BacInterrompu, false, false);
        cocher(Cch_BacPrePerce, false, false);
        image_("DALBACPA");
    } else {
        CCh_BacInterrompu->setEnabled(true);
        Cch_BacPrePerce->setEnabled(true);
        image_("DALBACPE");
    }
}

void PanneauBac::CCh_BacInterrompu_Click() {
    if (CCh_BacInterrompu->isChecked()) {
        cocher(Cch_BacPrePerce, false, false);
        image_("DALBACPI");
    } else {
        Cch_BacPrePerce->setEnabled(true);
        image_("DALBACPE");
    }
}

std::optional<double> PanneauBac::valeurLue(size_t boite) const {
    const std::string t = texte(Txt_Bac[boite]->text());
    const PlageBoite& plage = PlagesBac[boite];
    const DisplayUnits u = unitesDe(app_.settings.Unites, boite);
    const std::optional<double> lue = valeurInterne(t, u, plage.pF, plage.pL);
    // A bound typed as a refusal shows it is the bound itself.
    const std::optional<double> admise = plage.valeur(lue, u);
    return admise ? admise : lue;
}

// A catalogue entry is checked too: one the catalogue gives no deck for
// leaves the boxes as they were, typed values that OK would store under the
// entry's name.
bool PanneauBac::valeursAdmises() {
    const auto refuser = [this](size_t k, const PlageBoite& plage) {
        return signaler(Txt_Bac[k], "VALEURBACINCORRECTE",
                        nomDeBoite(Etq_Bac[k]) + " " + plage.texte(unitesDe(app_.settings.Unites, k)));
    };
    for (size_t k = 0; k < 8; ++k)
        if (!PlagesBac[k].admet(valeurLue(k), unitesDe(app_.settings.Unites, k)))
            return refuser(k, PlagesBac[k]);
    // Ribs wider than their pitch are no deck, whatever the beam (the
    // project reader refuses them too).
    const double b1 = *valeurLue(B1), b2 = *valeurLue(B2);
    if (!EntraxeAdmis(*valeurLue(Pas), b1, b2))
        return refuser(Pas, PlageBoite{LargeurNervures(b1, b2), Plages::DimensionBac.max});
    return true;
}

BacAcier PanneauBac::lire() const {
    const auto valeur = [this](size_t k) { return valeurLue(k).value_or(0.0); };
    BacAcier b;
    b.LargeurB1 = valeur(B1);
    b.LargeurB2 = valeur(B2);
    b.Entraxe = valeur(Pas);
    b.Hauteur = valeur(H);
    b.Epaisseur = valeur(T);
    b.HauteurHpg = valeur(Hpg);
    b.LimiteElastique = valeur(Fy);
    b.Masse = valeur(M);
    b.PrePerce = Cch_BacPrePerce->isChecked() ? -1 : 0;
    if (Ldr_Bacs->currentIndex() > 0)
        b.Nom = Trim(texte(Ldr_Bacs->currentText()));
    else if (bacLibre_ && memesValeurs(b, *bacLibre_))
        b.Nom = bacLibre_->Nom;
    return b;
}

bool PanneauBac::verifier(const ProjectData& p, const BacAcier& b, double e) {
    if (geometrieValide(p, -1, b, e))
        return true;
    Ldr_Bacs->setFocus();
    return false;
}

bool PanneauBac::perpendiculaire() const { return !Opt_Orientation[0]->isChecked(); }

bool PanneauBac::bacInterrompu() const {
    return perpendiculaire() && CCh_BacInterrompu->isChecked();
}

PanneauBac::Changement PanneauBac::comparer(const ProjectData& p, const RunState& run,
                                            const BacAcier& b) const {
    Changement c;
    // A free-input deck is stored without a name: it compares as empty.
    c.bac = p.TypeDalle != 2 || UCase(Trim(b.Nom)) != UCase(Trim(p.Bac.Nom)) ||
            !memesValeurs(b, p.Bac);
    c.poids = c.bac;
    const bool perpendiculaire = this->perpendiculaire();
    if (perpendiculaire && p.OrientationBac == 0)
        c.bac = true;
    if (!perpendiculaire && p.OrientationBac != 0)
        c.donnees = true;
    if (bacInterrompu() != (p.BacInterrompu != 0))
        c.donnees = true;
    // A new deck across the beam and continuous over it resets the connector
    // layout to its rib pitch.
    if (perpendiculaire && c.bac && !bacInterrompu() && run.DonneesDefinies[5] != 0 &&
        Message("!", 1, "REPCONNECTEURSDEFINIE") == 2) {
        c.annule = true;
        return c;
    }
    if (c.bac || (b.PrePerce != 0) != (p.Bac.PrePerce != 0))
        c.donnees = true;
    return c;
}

void PanneauBac::enregistrer(ProjectData& p, const BacAcier& b, bool bacModifie) const {
    // A value within its tolerance is the stored one read back through the
    // display: the stored value stays.
    const std::array<double, 8> lu = valeurs(b);
    std::array<double*, 8> stocke = {&p.Bac.LargeurB1, &p.Bac.LargeurB2, &p.Bac.Entraxe,
                                     &p.Bac.Hauteur,   &p.Bac.Epaisseur, &p.Bac.LimiteElastique,
                                     &p.Bac.Masse,     &p.Bac.HauteurHpg};
    for (size_t k = 0; k < 8; ++k)
        remplacerSiEcart(*stocke[k], lu[k], k == M ? ToleranceMasse : ToleranceBac);
    // A rib kept at its stored width beside a pitch typed a little narrower
    // could make a deck the project file refuses: the deck checked is the one
    // typed, so it is stored as typed.
    if (ValeurBacNonEnregistrable(p.Bac))
        for (size_t k = 0; k < 8; ++k)
            *stocke[k] = lu[k];
    p.Bac.Nom = b.Nom;
    p.Bac.PrePerce = b.PrePerce;
    p.OrientationBac = perpendiculaire() ? 1 : 0;
    p.BacInterrompu = bacInterrompu() ? -1 : 0;
    if (!bacModifie || !perpendiculaire() || bacInterrompu())
        return;
    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0)
            InitialiserConnexionTravee(p, i);
}

}  // namespace zel
