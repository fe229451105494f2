#pragma once
// The slab dialog: whether the beam carries a slab, its type (solid, on
// precast planks, on a steel deck, with a haunch, or precast floor units on a
// slim-floor beam), its thickness, the longitudinal bars over the cantilever
// supports, the plank thickness, the haunch height, the precast product and,
// in its deck panel, the steel deck. OK checks every value, asks before it
// replaces a slab weight set by hand or resets the connector layout, writes
// the slab back and rewrites the slab weight of the permanent load case on
// every length when the weight may have changed.

#include "ui/input/FormulaireSaisie.h"
#include "ui/input/PanneauBac.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class Frm_Dalle : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Dalle(Application& app, QWidget* parent = nullptr);
    ~Frm_Dalle() override;

    // Lines of the language section.
    static constexpr int LignesTextes = 30;
    // The precast floor products of the product list, rows 1 to 6.
    static const std::array<ProduitBacIntegre, 7>& BDNivomat();

    // The name of the picture the slab picture shows.
    const std::string& imageDalle() const { return imageDalle_; }

private:
    // Values OK read, in internal units.
    struct Saisie {
        double epaisseur = 0, pourcentage = 0, position = 0, predalle = 0, renformis = 0;
        ProduitBacIntegre produit;
        BacAcier bac;
    };
    struct Changement {
        bool donnees = false, poids = false, bac = false;
    };

    void construire();
    void construireCadres();
    void LireMSG();
    void AfficherDonnees();
    void afficherProduit();
    void CCh_Dalle_Click();
    void Opt_TypeDalle_Click(int option);
    void Ldr_BacsIntegres_Click();
    void Cmd_OK_Click();

    int optionChoisie() const;
    void choisirOption(int option);
    int optionDuType(int typeDalle) const;
    void montrerImage(const char* nom);
    bool armaturesActives() const;
    QLineEdit* boiteNonNumerique() const;
    ProduitBacIntegre produitLu() const;
    std::string nomProduit(const ProduitBacIntegre& lu) const;
    void nommerSaisieLibre();
    bool lireEtVerifier(Saisie& s);
    bool verifierType(int option, Saisie& s);
    bool comparer(const Saisie& s, Changement& c);
    void ecrire(ProjectData& p, const Saisie& s, const Changement& c);

    std::unique_ptr<PanneauBac> panneau_;
    std::string texteSaisieLibre_;
    // The project's precast product when the list does not hold its name.
    std::optional<ProduitBacIntegre> produitLibre_;
    std::string imageDalle_;
    bool armatures_ = false;  // decided once, when the data are shown

    QCheckBox* CCh_Dalle = nullptr;
    QLabel* Etq_EpaisseurDalle = nullptr;
    QLineEdit* Txt_EpaisseurDalle = nullptr;
    std::array<QRadioButton*, 5> Opt_TypeDalle{};
    QGroupBox* Cdr_Armatures = nullptr;
    std::array<QLabel*, 2> Etq_Armatures{};
    std::array<QLineEdit*, 2> Txt_Armatures{};
    QGroupBox* Cdr_Predalle = nullptr;
    QLabel* Etq_EpaisseurPredalle = nullptr;
    QLineEdit* Txt_EpaisseurPredalle = nullptr;
    QGroupBox* Cdr_DalleAutre = nullptr;
    QLabel* Etq_Renformis = nullptr;
    QLineEdit* Txt_Renformis = nullptr;
    QGroupBox* Cdr_BacIntegre = nullptr;
    QComboBox* Ldr_BacsIntegres = nullptr;
    QLabel* Etq_EpaisseurBacIntegre = nullptr;
    QLineEdit* Txt_EpaisseurBacIntegre = nullptr;
    QLabel* Etq_PoidsBacIntegre = nullptr;
    QLineEdit* Txt_PoidsBacIntegre = nullptr;
    QGroupBox* Cdr_Bac = nullptr;
    QLabel* Img_Dalle = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
