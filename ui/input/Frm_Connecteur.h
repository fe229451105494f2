#pragma once
// The connector dialog: the shear connector of a composite beam, a welded
// headed stud taken from the stud catalogue "GOUJON.DB" or typed in freely,
// or, in expert mode only, a nailed connector from "HILTI.DB". OK checks the
// connector against the slab and the deck and stores it when it changed;
// the connection zones are not touched.

#include "core/Records.h"
#include "ui/input/FormulaireSaisie.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zel {

class Frm_Connecteur : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Connecteur(Application& app, QWidget* parent = nullptr);

    // Lines of the language section.
    static constexpr int LignesTextes = 18;

    void AfficherDonnees();
    void AfficherListeGoujons();
    void AfficherListeConnecteursHILTI();
    void SelectionGoujon();
    void SelectionConnecteurHILTI();
    void AfficherConnecteurs();
    void DimensionsGrilleHILTI();
    void LireMSG();

private:
    void construire();
    void construireCadreGoujons();
    void construireCadreHILTI();
    void connecter();

    void Opt_Connecteurs_Click();
    void Ldr_Goujons_Click();
    void Ldr_ConnecteursHILTI_Click();
    void Cmd_OK_Click();

    // Selects an entry of a list and runs its click handler, as a choice of
    // the user would.
    void choisirGoujon(int entree);
    void choisirConnecteurHILTI(int entree);

    // The stud shown in the four boxes, read back in internal units.
    ConnecteurCisaillement goujonAffiche() const;
    void afficherGoujon(const ConnecteurCisaillement& goujon);
    bool lireGoujon(ConnecteurCisaillement& copie);
    std::string nomGoujonChoisi() const;
    ConnecteurCisaillement lireConnecteurHILTI() const;
    std::string cheminGoujons() const;
    std::string cheminHILTI() const;

    // Text of entry 0 of the stud list, the free input.
    std::string TexteSaisieLibre;

    std::array<QRadioButton*, 2> Opt_Connecteurs{};
    QGroupBox* Cdr_Goujons = nullptr;
    QComboBox* Ldr_Goujons = nullptr;
    std::array<QLabel*, 4> Etq_Goujon{};
    std::array<QLineEdit*, 4> Txt_Goujon{};
    QGroupBox* Cdr_ConnecteursHILTI = nullptr;
    QComboBox* Ldr_ConnecteursHILTI = nullptr;
    QLabel* Etq_HauteurHILTI = nullptr;
    QLineEdit* Txt_HauteurHILTI = nullptr;
    QLabel* Etq_ResistanceHILTI = nullptr;
    QTableWidget* Grd_Hilti = nullptr;
    QLabel* Etq_EpaisseurDalle = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
