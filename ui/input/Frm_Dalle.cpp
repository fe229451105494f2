#include "ui/input/Frm_Dalle.h"

#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/SlabWeightLoad.h"
#include "ui/input/ControlesSaisie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>
#include <limits>

// message keys: EPAISSEURDALLEINCORRECTE POURCENTAGEARMATURESINCORRECT POSITIONARMATURESINCORRECTE
// message keys: EPAISSEURPREDALLEINCORRECTE HAUTEURRENFORMISINCORRECTE EPAISSEURPLANCHERINCORRECTE
// message keys: POIDSPLANCHERINCORRECT PRODUITNONCHOISI

namespace zel {

namespace {

constexpr int LargeurForme = 9000;
constexpr int HauteurForme = 6960;
// The deck panel and the frames that share its place.
constexpr int CadreLeft = 3720, CadreTop = 120, CadreLargeur = 5160;

// Slab thickness (cm), reinforcement percentage and position (cm below the
// top face): the range of the design rules.
constexpr double EpaisseurMin = 8, EpaisseurMax = 80;
constexpr double PourcentageMin = 0.2, PourcentageMax = 5;
constexpr double PositionMin = 1, PositionMax = 20;
// Precast floor units up to 10 kN/m2 (daN/cm2).
constexpr double PoidsProduitMax = 0.1;
// Differences the change test lets pass.
constexpr double ToleranceEpaisseur = 0.05;  // cm
constexpr double ToleranceArmatures = 0.005;
constexpr double ToleranceProduit = 0.01;        // cm
constexpr double TolerancePoidsProduit = 0.00001;  // daN/cm2

// The value of a box in internal units; NaN when its text is no number.
double valeurOuNaN(const QLineEdit* boite, const DisplayUnits& u, float pF, float pL) {
    return EstNumerique(boite) ? valeurBoite(boite, u, pF, pL) : std::numeric_limits<double>::quiet_NaN();
}

// A typed value within the range a refusal names in the unit its box shows;
// a bound typed as the refusal shows it is taken as the bound itself.
bool dansPlage(const DisplayUnits& u, double& v, double min, double max, float pF, float pL) {
    const std::optional<double> admise = valeurDansPlage(u, v, min, max, pF, pL);
    if (admise)
        v = *admise;
    return admise.has_value();
}

// The picture of a slab option over or around a beam type (1 to 6); the
// deck option of a composite beam shows its orientation.
const char* nomImage(int typePoutre, int option, bool parallele, bool interrompu) {
    static const char* const images[5][6] = {
        {"DALLENM1", "DALPLEIN", "DALGWX1", "DALKZTA1", "DALKZTB1", "DALYLM1"},
        {"DALLENM2", "DALPREDA", "DALGWX2", "DALKZTA2", "DALKZTB2", "DALYLM2"},
        {"DALLENM2", "DALBACPE", "DALGWX3", "DALKZTA3", "DALKZTB3", "DALYLM3"},
        {"DALLENM3", "DALPARTI", "", "", "", ""},
        {"", "", "DALGWX2", "DALKZTA2", "DALKZTB2", "DALYLM2"},
    };
    if (option < 0 || option > 4 || typePoutre < 1 || typePoutre > 6)
        return "";
    if (option == 2 && typePoutre == 2)
        return parallele ? "DALBACPA" : interrompu ? "DALBACPI" : "DALBACPE";
    return images[option][typePoutre - 1];
}

template <class Control>
std::function<void(const QString&)> legende(Control* c, const QString& fin = {}) {
    return [c, fin](const QString& t) { c->setText(t + fin); };
}

std::function<void(const QString&)> titre(QGroupBox* c) {
    return [c](const QString& t) { c->setTitle(t); };
}

QString utf8(const char* t) { return QString::fromUtf8(t); }

}  // namespace

const std::array<ProduitBacIntegre, 7>& Frm_Dalle::BDNivomat() {
    // Thickness cm, weight daN/cm2 (0.525 kN/m2 = 0.00525 daN/cm2), as Singles.
    static const std::array<ProduitBacIntegre, 7> produits = [] {
        std::array<ProduitBacIntegre, 7> t;
        const struct {
            const char* nom;
            float epaisseur, poids;
        } rangees[6] = {
            {"Nivomat 200 PAC", 12.5f, 0.00525f},   {"Nivomat 230 PAC", 12.5f, 0.00475f},
            {"Nivomat 260 PAC", 18.5f, 0.00925f},   {"Nivomat 200 Prefab", 20.f, 0.024f},
            {"Nivomat 230 Prefab", 23.f, 0.031f},   {"Nivomat 260 Prefab", 26.f, 0.028f},
        };
        for (size_t k = 1; k <= 6; ++k)
            t[k] = {rangees[k - 1].nom, rangees[k - 1].epaisseur, rangees[k - 1].poids};
        return t;
    }();
    return produits;
}

Frm_Dalle::Frm_Dalle(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Dalle");
    construire();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
    definirContexteAide(2004);
}

Frm_Dalle::~Frm_Dalle() = default;

void Frm_Dalle::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowTitle(utf8("Caractéristiques de la dalle"));

    CCh_Dalle = creer<QCheckBox>(this, "CCh_Dalle", 120, 120, 3480, 300);
    CCh_Dalle->setText(utf8("Dalle"));
    Etq_EpaisseurDalle = creer<QLabel>(this, "Etq_EpaisseurDalle", 120, 540, 2340, 285);
    Etq_EpaisseurDalle->setText(utf8("Epaisseur totale ="));
    Txt_EpaisseurDalle = creer<QLineEdit>(this, "Txt_EpaisseurDalle", 2520, 510, 1080, 315);
    const char* types[5] = {"Dalle pleine", "Dalle avec prédalle", "Dalle avec bac acier",
                            "Configuration particulière", "Plancher préfabriqué"};
    for (int i = 0; i < 5; ++i) {
        auto* option = creerElement<QRadioButton>(this, "Opt_TypeDalle", i, 120, 960 + 330 * i, 3480, 300);
        option->setText(utf8(types[i]));
        Opt_TypeDalle[static_cast<size_t>(i)] = option;
        connect(option, &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi)
                proteger("Opt_TypeDalle_Click", [this, i] { Opt_TypeDalle_Click(i); });
        });
    }

    Cdr_Armatures = creer<QGroupBox>(this, "Cdr_Armatures", 120, 2700, 3480, 1140);
    Cdr_Armatures->setTitle(utf8("Armatures longitudinales"));
    const char* armatures[2] = {"Pourcentage =", "Position  ="};
    for (int k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(k);
        Etq_Armatures[i] = creerElement<QLabel>(Cdr_Armatures, "Etq_Armatures", k, 120, 360 + 390 * k, 2100, 285);
        Etq_Armatures[i]->setText(utf8(armatures[k]));
        Txt_Armatures[i] = creerElement<QLineEdit>(Cdr_Armatures, "Txt_Armatures", k, 2280, 330 + 390 * k, 1080, 315);
    }
    Img_Dalle = creer<QLabel>(this, "Img_Dalle", 300, 3960, 3000, 1800);

    construireCadres();

    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 6180, 6420, 1215, 375);
    Cmd_OK->setText(utf8("OK"));
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 7665, 6420, 1215, 375);
    Cmd_Annuler->setText(utf8("Annuler"));

    const std::pair<QLabel*, QLineEdit*> paires[] = {
        {Etq_EpaisseurDalle, Txt_EpaisseurDalle}, {Etq_Armatures[0], Txt_Armatures[0]},
        {Etq_Armatures[1], Txt_Armatures[1]},     {Etq_EpaisseurPredalle, Txt_EpaisseurPredalle},
        {Etq_Renformis, Txt_Renformis},           {Etq_EpaisseurBacIntegre, Txt_EpaisseurBacIntegre},
        {Etq_PoidsBacIntegre, Txt_PoidsBacIntegre}};
    for (auto [etiquette, boite] : paires) {
        donnerFocusAuClic(etiquette, boite);
        selectionnerAuFocus(boite);
    }
    connect(CCh_Dalle, &QCheckBox::toggled, this,
            [this] { proteger("CCh_Dalle_Click", [this] { CCh_Dalle_Click(); }); });
    connect(Ldr_BacsIntegres, &QComboBox::currentIndexChanged, this,
            [this] { proteger("Ldr_BacsIntegres_Click", [this] { Ldr_BacsIntegres_Click(); }); });
    for (QLineEdit* boite : {Txt_EpaisseurBacIntegre, Txt_PoidsBacIntegre})
        connect(boite, &QLineEdit::textEdited, this, [this] { nommerSaisieLibre(); });
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// The deck panel and the three frames placed at its top-left corner, so that
// at most one of the four shows.
void Frm_Dalle::construireCadres() {
    Cdr_Bac = creer<QGroupBox>(this, "Cdr_Bac", CadreLeft, CadreTop, CadreLargeur, 6180);
    Cdr_Bac->setTitle(utf8("Bac acier"));
    panneau_ = std::make_unique<PanneauBac>(
        Cdr_Bac, application(),
        [this] {
            return valeurBoite(Txt_EpaisseurDalle, application().settings.Unites, 0, 1);
        },
        [this](const char* nom) {
            // The deck orientation pictures are those of a composite beam.
            if (copie().TypePoutre == 2)
                montrerImage(nom);
        });

    const auto cadre = [this](const char* nom, const char* titre) {
        auto* c = creer<QGroupBox>(this, nom, CadreLeft, CadreTop, CadreLargeur, 1680);
        c->setTitle(utf8(titre));
        c->hide();
        return c;
    };
    const auto ligne = [](QGroupBox* c, const char* etiquette, const char* boite, int top,
                          const char* texte) {
        auto* l = creer<QLabel>(c, etiquette, 120, top + 30, 3000, 285);
        l->setText(utf8(texte));
        return std::pair{l, creer<QLineEdit>(c, boite, 3240, top, 1200, 315)};
    };
    Cdr_Predalle = cadre("Cdr_Predalle", "Prédalle");
    std::tie(Etq_EpaisseurPredalle, Txt_EpaisseurPredalle) = ligne(
        Cdr_Predalle, "Etq_EpaisseurPredalle", "Txt_EpaisseurPredalle", 420, "Epaisseur de la pré-dalle =");
    Cdr_DalleAutre = cadre("Cdr_DalleAutre", "Configuration particulière");
    std::tie(Etq_Renformis, Txt_Renformis) =
        ligne(Cdr_DalleAutre, "Etq_Renformis", "Txt_Renformis", 420, "Hauteur du renformis =");
    Cdr_BacIntegre = cadre("Cdr_BacIntegre", "");
    Ldr_BacsIntegres = creer<QComboBox>(Cdr_BacIntegre, "Ldr_BacsIntegres", 120, 300, 4920, 315);
    std::tie(Etq_EpaisseurBacIntegre, Txt_EpaisseurBacIntegre) = ligne(
        Cdr_BacIntegre, "Etq_EpaisseurBacIntegre", "Txt_EpaisseurBacIntegre", 780, "Epaisseur =");
    std::tie(Etq_PoidsBacIntegre, Txt_PoidsBacIntegre) =
        ligne(Cdr_BacIntegre, "Etq_PoidsBacIntegre", "Txt_PoidsBacIntegre", 1170, "Poids =");
}

void Frm_Dalle::LireMSG() {
    static_assert(LignesTextes == 30);
    const DisplayUnits& u = application().settings.Unites;
    const QString l = qtexte(u.NomsUnitesLongueur[u.UniteLongueur]);
    const QString longueur = " (" + l + ") =";
    const int type = copie().TypePoutre;
    const auto siType = [this, type](int voulu) -> Legende {
        return [this, type, voulu](const QString& t) {
            if (type == voulu)
                CCh_Dalle->setText(t);
        };
    };
    auto* warning = panneau_->avertissement();
    auto* interrompu = panneau_->caseInterrompu();
    auto* prePerce = findChild<QCheckBox*>("Cch_BacPrePerce");
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        legende(Cmd_OK),
        legende(Cmd_Annuler),
        legende(CCh_Dalle),
        siType(2),
        siType(1),
        legende(Etq_EpaisseurDalle, " : E (" + l + ") ="),
    };
    for (QRadioButton* option : Opt_TypeDalle)
        legendes.push_back(legende(option));
    legendes.insert(legendes.end(), {
        titre(Cdr_Armatures),
        legende(Etq_Armatures[0], QStringLiteral(" (%) =")),
        legende(Etq_Armatures[1], longueur),
        titre(Cdr_Predalle),
        legende(Etq_EpaisseurPredalle, longueur),
        titre(Cdr_Bac),
        legende(warning),
        legende(panneau_->orientation(1)),
        legende(panneau_->orientation(0)),
        legende(interrompu),
        // The second line of the check box's caption.
        [interrompu](const QString& t) { interrompu->setText(interrompu->text() + " : \n" + t); },
        legende(prePerce),
        titre(Cdr_DalleAutre),
        legende(Etq_Renformis, longueur),
        titre(Cdr_BacIntegre),
        legende(Etq_PoidsBacIntegre,
                " (" + qtexte(u.NomsUnitesForce[u.UniteForce]) + "/" + l + "2) ="),
        legende(Etq_EpaisseurBacIntegre, longueur),
        [this](const QString& t) { texteSaisieLibre_ = texte(t); },
    });
    appliquerLegendes(LireSectionMSG("#DALLE", 30), legendes);
}

void Frm_Dalle::montrerImage(const char* nom) {
    imageDalle_ = nom;
    Img_Dalle->setPixmap(QPixmap::fromImage(
        reduite(imageBanque(nom), Img_Dalle->width(), Img_Dalle->height())));
}

// Slab types offered: steel and composite beams 0 to 3, slim-floor beams 0,
// 1, 2 and 4; a stored type not offered shows as the nearest one.
int Frm_Dalle::optionDuType(int typeDalle) const {
    const bool integree = copie().TypePoutre >= 3;
    if (typeDalle < 0 || typeDalle > 4)
        return 0;
    if (!integree && typeDalle == 4)
        return 0;
    if (integree && typeDalle == 3)
        return 4;
    return typeDalle;
}

int Frm_Dalle::optionChoisie() const {
    for (int i = 0; i < 5; ++i)
        if (Opt_TypeDalle[static_cast<size_t>(i)]->isChecked())
            return i;
    return -1;
}

void Frm_Dalle::choisirOption(int option) {
    {
        const QSignalBlocker bloque(Opt_TypeDalle[static_cast<size_t>(option)]);
        Opt_TypeDalle[static_cast<size_t>(option)]->setChecked(true);
    }
    Opt_TypeDalle_Click(option);
}

bool Frm_Dalle::armaturesActives() const {
    const ProjectData& p = copie();
    return p.TypePoutre == 2 && (p.Portees[0] > 0 || p.Portees[2] > 0);
}

void Frm_Dalle::AfficherDonnees() {
    const ProjectData& p = copie();
    const DisplayUnits& u = application().settings.Unites;
    const auto longueur = [&u](double v) { return ConvertirUnites(u, v, 0, 1); };
    panneau_->preparer(texteSaisieLibre_);
    afficherValeur(Txt_EpaisseurDalle, p.EpaisseurDalle, longueur);
    const bool integree = p.TypePoutre >= 3;
    Opt_TypeDalle[3]->setVisible(!integree);
    Opt_TypeDalle[4]->setVisible(integree);
    choisirOption(optionDuType(p.TypeDalle));

    armatures_ = armaturesActives();
    for (QWidget* c : std::initializer_list<QWidget*>{Cdr_Armatures, Etq_Armatures[0], Etq_Armatures[1],
                                                      Txt_Armatures[0], Txt_Armatures[1]})
        c->setEnabled(armatures_);
    if (armatures_) {
        afficherValeur(Txt_Armatures[0], p.PourcentageArmatures,
                       [](double v) { return Trim(FormaterValeur(v, "0.00")); });
        afficherValeur(Txt_Armatures[1], p.PositionArmatures, longueur);
    }

    {
        const QSignalBlocker bloque(CCh_Dalle);
        CCh_Dalle->setChecked(p.DallePresente != 0);
    }
    CCh_Dalle_Click();
    if (p.TypeDalle == 2)
        panneau_->afficherProjet(p);
    else
        panneau_->saisieLibre();
    afficherValeur(Txt_EpaisseurPredalle, p.TypeDalle == 1 ? p.EpaisseurPredalle : 0,
                   [&](double v) { return p.TypeDalle == 1 ? longueur(v) : std::string("0"); });
    afficherValeur(Txt_Renformis, p.TypeDalle == 3 ? p.HauteurRenformis : 0, longueur);

    produitLibre_.reset();
    {
        const QSignalBlocker bloque(Ldr_BacsIntegres);
        Ldr_BacsIntegres->clear();
        Ldr_BacsIntegres->addItem(qtexte(texteSaisieLibre_));
        for (size_t k = 1; k <= 6; ++k)
            Ldr_BacsIntegres->addItem(qtexte(BDNivomat()[k].Nom));
        Ldr_BacsIntegres->setCurrentIndex(-1);
    }
    if (p.TypeDalle == 4)
        afficherProduit();
}

// The project's precast product: its catalogue entry, else free input with
// its own values, and with its name when it has one ("Free input - Hollow-core
// unit 200"), which OK keeps while the values stay its own.
void Frm_Dalle::afficherProduit() {
    const ProduitBacIntegre& b = copie().BacIntegre;
    const std::string nom = UCase(Trim(b.Nom));
    for (int k = 1; k < Ldr_BacsIntegres->count() && !nom.empty(); ++k)
        if (UCase(Trim(texte(Ldr_BacsIntegres->itemText(k)))) == nom) {
            Ldr_BacsIntegres->setCurrentIndex(k);
            return;
        }
    if (!nom.empty())
        produitLibre_ = b;
    Ldr_BacsIntegres->setCurrentIndex(0);
    const DisplayUnits& u = application().settings.Unites;
    afficherValeur(Txt_EpaisseurBacIntegre, b.Epaisseur,
                   [&u](double v) { return ConvertirUnites(u, v, 0, 1); });
    afficherValeur(Txt_PoidsBacIntegre, b.Poids, [&u](double v) { return ConvertirUnites(u, v, 1, -2); });
    nommerSaisieLibre();
}

// The free-input entry names the project's product while it is chosen and
// the boxes hold that product's values, as the deck list does.
void Frm_Dalle::nommerSaisieLibre() {
    std::string t = texteSaisieLibre_;
    if (Ldr_BacsIntegres->currentIndex() == 0) {
        if (const std::string nom = Trim(nomProduit(produitLu())); !nom.empty())
            t = t.empty() ? nom : t + " - " + nom;
    }
    Ldr_BacsIntegres->setItemText(0, qtexte(t));
}

// The product the boxes hold, in internal units; NaN for a box that holds no number.
ProduitBacIntegre Frm_Dalle::produitLu() const {
    const DisplayUnits& u = application().settings.Unites;
    ProduitBacIntegre p;
    p.Epaisseur = valeurOuNaN(Txt_EpaisseurBacIntegre, u, 0, 1);
    p.Poids = valeurOuNaN(Txt_PoidsBacIntegre, u, 1, -2);
    return p;
}

void Frm_Dalle::Opt_TypeDalle_Click(int option) {
    const int type = copie().TypePoutre;
    Cdr_Bac->setVisible(option == 2);
    Cdr_Predalle->setVisible(option == 1);
    Cdr_DalleAutre->setVisible(option == 3);
    Cdr_BacIntegre->setVisible(option == 4);
    if (option == 2) {
        if (type >= 3)
            panneau_->montrerOrientation(false);
        else
            panneau_->orientationParDefaut();
    }
    montrerImage(nomImage(type, option, panneau_->orientation(0)->isChecked(),
                          panneau_->caseInterrompu()->isChecked()));
}

void Frm_Dalle::CCh_Dalle_Click() {
    const bool coche = CCh_Dalle->isChecked();
    // Only a steel beam may stand without a slab.
    if (copie().TypePoutre != 1) {
        if (!coche)
            CCh_Dalle->setChecked(true);
        return;
    }
    Etq_EpaisseurDalle->setEnabled(coche);
    Txt_EpaisseurDalle->setEnabled(coche);
    for (int i = 0; i <= 3; ++i)
        Opt_TypeDalle[static_cast<size_t>(i)]->setEnabled(coche);
    if (coche) {
        choisirOption(optionDuType(copie().TypeDalle));
        return;
    }
    for (QRadioButton* option : Opt_TypeDalle) {
        const QSignalBlocker bloque(option);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    Cdr_Bac->hide();
    Cdr_Predalle->hide();
    Cdr_DalleAutre->hide();
    montrerImage("DALSANS");
}

void Frm_Dalle::Ldr_BacsIntegres_Click() {
    const int k = Ldr_BacsIntegres->currentIndex();
    if (k < 0)
        return;
    verrouillerBoite(Txt_EpaisseurBacIntegre, k > 0);
    verrouillerBoite(Txt_PoidsBacIntegre, k > 0);
    if (k > 0) {
        const DisplayUnits& u = application().settings.Unites;
        const ProduitBacIntegre& produit = BDNivomat()[static_cast<size_t>(k)];
        Txt_EpaisseurBacIntegre->setText(qtexte(ConvertirUnites(u, produit.Epaisseur, 0, 1)));
        Txt_PoidsBacIntegre->setText(qtexte(ConvertirUnites(u, produit.Poids, 1, -2)));
    }
    nommerSaisieLibre();
}

// The name stored with a product: a catalogue entry's; on free input, the
// name of the project's product while the boxes hold its values (within the
// change test's tolerances), else none: a product of the user's.
std::string Frm_Dalle::nomProduit(const ProduitBacIntegre& lu) const {
    if (Ldr_BacsIntegres->currentIndex() > 0)
        return texteChoisi(Ldr_BacsIntegres);
    // A box that holds no number (NaN) holds no value of the product.
    const auto proche = [](double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; };
    if (produitLibre_ && proche(lu.Epaisseur, produitLibre_->Epaisseur, ToleranceProduit) &&
        proche(lu.Poids, produitLibre_->Poids, TolerancePoidsProduit))
        return produitLibre_->Nom;
    return "";
}

// OK step 1: the first box of the chosen slab that holds no number.
QLineEdit* Frm_Dalle::boiteNonNumerique() const {
    std::vector<QLineEdit*> boites = {Txt_EpaisseurDalle};
    if (armatures_)
        boites.insert(boites.end(), {Txt_Armatures[0], Txt_Armatures[1]});
    switch (optionChoisie()) {
    case 1: boites.push_back(Txt_EpaisseurPredalle); break;
    case 3: boites.push_back(Txt_Renformis); break;
    // The product's weight is tested too: a text that is no number is no weight of 0.
    case 4: boites.insert(boites.end(), {Txt_EpaisseurBacIntegre, Txt_PoidsBacIntegre}); break;
    default: break;
    }
    for (QLineEdit* boite : boites)
        if (!EstNumerique(boite))
            return boite;
    return nullptr;
}

// OK steps 1 and 2: numbers, then the ranges of a slab that is present.
bool Frm_Dalle::lireEtVerifier(Saisie& s) {
    const bool dalle = CCh_Dalle->isChecked();
    const int option = optionChoisie();
    // A box of the slab or of its deck without a number is refused by its
    // range, which the message names; without a slab, by a beep.
    if (QLineEdit* nonNumerique = boiteNonNumerique(); nonNumerique && !dalle)
        return refuser(nonNumerique);
    if (dalle && option == 2 && !panneau_->valeursAdmises())
        return false;
    if (dalle && option == 4 && Ldr_BacsIntegres->currentIndex() < 0)
        return signaler(Ldr_BacsIntegres, "PRODUITNONCHOISI");
    const DisplayUnits& u = application().settings.Unites;
    const auto lire = [&u](const QLineEdit* boite, float pF, float pL) {
        return valeurOuNaN(boite, u, pF, pL);
    };
    const auto longueur = [&lire](const QLineEdit* boite) { return lire(boite, 0, 1); };
    s.epaisseur = dalle ? longueur(Txt_EpaisseurDalle) : 0;
    s.pourcentage = lire(Txt_Armatures[0], 0, 0);
    s.position = longueur(Txt_Armatures[1]);
    s.predalle = longueur(Txt_EpaisseurPredalle);
    s.renformis = longueur(Txt_Renformis);
    s.produit = produitLu();
    s.produit.Nom = nomProduit(s.produit);
    if (option == 2)
        s.bac = panneau_->lire();
    if (!dalle)
        return true;

    // Each range in the unit its box shows.
    if (!dansPlage(u, s.epaisseur, EpaisseurMin, EpaisseurMax, 0, 1))
        return signaler(Txt_EpaisseurDalle, "EPAISSEURDALLEINCORRECTE",
                        textePlage(u, EpaisseurMin, EpaisseurMax, 0, 1));
    // A catalogue product needs the slab depth of its range.
    const std::string produit =
        Ldr_BacsIntegres->currentIndex() > 0 ? UCase(texte(Ldr_BacsIntegres->currentText())) : "";
    if (option == 4 && produit.find("NIVOMAT") != std::string::npos) {
        const double emin = produit.find("200") != std::string::npos   ? 20
                            : produit.find("230") != std::string::npos ? 23
                            : produit.find("260") != std::string::npos ? 26
                                                                       : 0;
        if (s.epaisseur < emin)
            return signaler(Txt_EpaisseurDalle, "EPAISSEURDALLEINCORRECTE",
                            "(emin = " + texteBorne(u, emin, 0, 1) + " " +
                                u.NomsUnitesLongueur[u.UniteLongueur] + ")");
    }
    if (armatures_ && !dansPlage(u, s.pourcentage, PourcentageMin, PourcentageMax, 0, 0))
        return signaler(Txt_Armatures[0], "POURCENTAGEARMATURESINCORRECT",
                        textePlage(texteBorne(u, PourcentageMin, 0, 0),
                                   texteBorne(u, PourcentageMax, 0, 0), "%"));
    if (armatures_ && !dansPlage(u, s.position, PositionMin, PositionMax, 0, 1))
        return signaler(Txt_Armatures[1], "POSITIONARMATURESINCORRECTE",
                        textePlage(u, PositionMin, PositionMax, 0, 1));
    return verifierType(option, s);
}

// OK step 2, the values of the slab type chosen.
bool Frm_Dalle::verifierType(int option, Saisie& s) {
    const DisplayUnits& u = application().settings.Unites;
    // "(e : 3 cm - 8 cm)": the range after what it bounds.
    const auto plage = [&](const std::string& debut, double mini, double maxi) {
        return debut + textePlage(u, mini, maxi, 0, 1).substr(1);
    };
    const double e = s.epaisseur;
    switch (option) {
    case 2:
        return panneau_->verifier(copie(), s.bac, e);
    case 1:
        // The cast concrete over the planks is at least 4 cm deep.
        if (!dansPlage(u, s.predalle, 3, e - 4, 0, 1))
            return signaler(Txt_EpaisseurPredalle, "EPAISSEURPREDALLEINCORRECTE", plage("(e : ", 3, e - 4));
        return true;
    case 3: {
        double hmax = ValeurMin(e - 4, 0.75 * e);
        if (application().run.ModeExpert == 0)
            hmax = ValeurMin(hmax, 5);
        if (!dansPlage(u, s.renformis, 0, hmax, 0, 1))
            return signaler(Txt_Renformis, "HAUTEURRENFORMISINCORRECTE", plage("(", 0, hmax));
        return true;
    }
    case 4: {
        const double emax = ValeurMin(70, e);
        if (!dansPlage(u, s.produit.Epaisseur, 5, emax, 0, 1))
            return signaler(Txt_EpaisseurBacIntegre, "EPAISSEURPLANCHERINCORRECTE", plage("(e : ", 5, emax));
        // Up to 0.1 daN/cm2, 10 kN/m2.
        if (!dansPlage(u, s.produit.Poids, 0, PoidsProduitMax, 1, -2))
            return signaler(Txt_PoidsBacIntegre, "POIDSPLANCHERINCORRECT",
                            textePlage(u, 0, PoidsProduitMax, 1, -2));
        return true;
    }
    default:
        return true;
    }
}

// OK steps 3 and 4: what changed, and the questions; false when the user
// cancelled one.
bool Frm_Dalle::comparer(const Saisie& s, Changement& c) {
    const ProjectData& p = copie();
    const bool dalle = CCh_Dalle->isChecked();
    const int option = optionChoisie();
    const auto ecart = [](double a, double b, double tolerance) { return std::abs(a - b) > tolerance; };
    const auto modifie = [&c](bool poids) {
        c.donnees = true;
        c.poids = c.poids || poids;
    };
    if (dalle != (p.DallePresente != 0))
        modifie(true);
    // A beam kept without a slab is unchanged: the slab its project keeps
    // unused (a steel beam's file may hold one) is neither shown nor read.
    const bool gardeeSansDalle = !dalle && p.DallePresente == 0;
    if (!gardeeSansDalle && p.TypeDalle != (dalle ? std::max(option, 0) : 0))
        modifie(true);
    if (!gardeeSansDalle && ecart(s.epaisseur, p.EpaisseurDalle, ToleranceEpaisseur))
        modifie(true);
    if (armatures_ && (ecart(s.pourcentage, p.PourcentageArmatures, ToleranceArmatures) ||
                       ecart(s.position, p.PositionArmatures, ToleranceArmatures)))
        modifie(false);
    if (dalle && option == 1 && ecart(s.predalle, p.EpaisseurPredalle, ToleranceEpaisseur))
        modifie(false);
    if (dalle && option == 3 && ecart(s.renformis, p.HauteurRenformis, ToleranceEpaisseur))
        modifie(true);
    if (dalle && option == 2) {
        const PanneauBac::Changement bac = panneau_->comparer(p, application().run, s.bac);
        if (bac.annule)
            return false;
        c.bac = bac.bac;
        c.donnees = c.donnees || bac.donnees;
        c.poids = c.poids || bac.poids;
    }
    if (dalle && option == 4) {
        if (UCase(Trim(p.BacIntegre.Nom)) != UCase(Trim(s.produit.Nom)))
            modifie(false);
        if (ecart(s.produit.Epaisseur, p.BacIntegre.Epaisseur, ToleranceProduit) ||
            ecart(s.produit.Poids, p.BacIntegre.Poids, TolerancePoidsProduit))
            modifie(true);
    }
    // A slab weight the user set apart from the computed one is replaced only
    // when they agree.
    return !(c.poids && application().run.DonneesDefinies[7] != 0 && PoidsDalleDifferentDeCharge(p) &&
             Message("!", 1, "MODIFPOIDSDALLE") == 2);
}

// OK step 6: the slab as the dialog shows it, and its weight on every length.
void Frm_Dalle::ecrire(ProjectData& p, const Saisie& s, const Changement& c) {
    p.DallePresente = CCh_Dalle->isChecked() ? -1 : 0;
    if (p.DallePresente == 0) {
        p.TypeDalle = 0;
        p.EpaisseurDalle = 0;
        p.DonneesFeu.ConfigProtection = 0;
    } else {
        // Values within the change test's tolerances stay as stored.
        remplacerSiEcart(p.EpaisseurDalle, s.epaisseur, ToleranceEpaisseur);
        if (armatures_) {
            remplacerSiEcart(p.PourcentageArmatures, s.pourcentage, ToleranceArmatures);
            remplacerSiEcart(p.PositionArmatures, s.position, ToleranceArmatures);
        }
        const int option = std::max(optionChoisie(), 0);
        p.TypeDalle = option;
        if (option == 1)
            remplacerSiEcart(p.EpaisseurPredalle, s.predalle, ToleranceEpaisseur);
        else
            p.EpaisseurPredalle = 0;
        if (option == 3)
            remplacerSiEcart(p.HauteurRenformis, s.renformis, ToleranceEpaisseur);
        else
            p.HauteurRenformis = 0;
        // Three-sided fire exposure for the slabs that cover the top flange.
        if (option == 0 || option == 1 || option == 3)
            p.DonneesFeu.ConfigProtection = 0;
        if (option == 2)
            panneau_->enregistrer(p, s.bac, c.bac);
        if (option == 4) {
            p.BacIntegre.Nom = s.produit.Nom;
            remplacerSiEcart(p.BacIntegre.Epaisseur, s.produit.Epaisseur, ToleranceProduit);
            remplacerSiEcart(p.BacIntegre.Poids, s.produit.Poids, TolerancePoidsProduit);
        }
    }
    if (c.poids)
        EcrirePoidsDalle(p);
}

void Frm_Dalle::Cmd_OK_Click() {
    Saisie s;
    Changement c;
    if (!lireEtVerifier(s) || !comparer(s, c))
        return;
    // Nothing changed: nothing is written, so that the project file stays
    // byte for byte the one read.
    if (!c.donnees) {
        FormulaireSaisie::enregistrer();
        accept();
        return;
    }
    // Written on a copy: a run-time error part way leaves the working copy,
    // which a later OK compares with what it reads, as it was.
    ProjectData p = copie();
    ecrire(p, s, c);
    copie() = p;
    FormulaireSaisie::enregistrer({.dessin = true, .donneesDefinies = 2});
    accept();
}

}  // namespace zel
