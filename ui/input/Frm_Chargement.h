#pragma once
// The load dialog: the uniform and point loads of the construction stage
// and, for each load case (permanent, variable n°1, variable n°2 with their
// psi factors), the surface, partial line and point loads of each length of
// the beam (left cantilever, main span, right cantilever).
//
// It edits a working copy and shows one page at a time: the construction
// page, or one load case on one length. A grid cell is edited through the
// value box when clicked, in place when typed in from the keyboard; a
// refused value is named by its box and what it admits, in the unit the box
// shows. The page save checks the page shown and keeps it in the working
// copy whenever the user leaves it, and at OK, which writes the copy back
// when it changed beyond the dialog's tolerances. Cancel discards the copy.

#include "core/BoundedArray.h"
#include "core/Records.h"
#include "ui/input/ControlesCharges.h"
#include "ui/input/FormulaireSaisie.h"

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zel {

struct ColonneGrille;
struct DisplayUnits;

class Frm_Chargement : public FormulaireSaisie {
    Q_OBJECT

public:
    // Loads the form on the project: its texts, the working copy and the
    // permanent case on the main span.
    explicit Frm_Chargement(Application& app, QWidget* parent = nullptr);

    void AfficherDonnees();
    void DimensionnerGrilles();
    // Shows page `cas` (0 construction, 1-3 a load case) of length `troncon`.
    void AfficherCharges(int cas, int troncon);
    void LireMSG();
    // Checks the page shown and keeps it in the working copy; false, with
    // the failure reported and nothing kept, when the page is refused.
    bool SauveCasDeCharges();
    // Checks the point-load grid of page `cas` on the length shown.
    bool ChConcentreesValides(int cas);

    // The page shown.
    int casAffiche() const { return CasAffiche; }
    int tronconAffiche() const { return TronconAffiche; }

    // Lines of the language section.
    static constexpr int LignesTextes = 38;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void construireTravee();
    void construireCasDeCharges();
    void construirePageConstruction();
    void construirePageCas();
    void relier();

    void Ldr_Travee_Click();
    void Opt_CasDeCharges_Click(int index);
    void Cmd_OK_Click();
    void editerCellule(QTableWidget* grille, double x, double y);

    void afficherPageConstruction(int troncon);
    void afficherPageCas(int cas, int troncon);
    void afficherValeur(QTableWidget* grille, int ligne, int colonne, double valeur);
    void montrerPage(int cas);
    void ecrireEntetes();
    // The key of the message of a locked cell, in `cle`.
    bool celluleVerrouillee(const QTableWidget* grille, int ligne, int colonne,
                            std::string& cle) const;

    bool sauverPageConstruction();
    bool sauverPageCas();
    GrilleLue lireGrille(const QTableWidget* grille) const;
    // A text box holding a number within [min, max], in internal units by
    // the powers of force and length (none for a factor); else refused with
    // the name its label gives it and the range in its display unit.
    bool lireBoite(QLineEdit* boite, const QLabel* etiquette, float pF, float pL, double min,
                   double max, double& valeur);
    // A uniform load of the construction page (powers (1, -2)): at least 0,
    // and within what a project file holds, the upper bound named only to a
    // value beyond it.
    bool lireChargeRepartie(QLineEdit* boite, const QLabel* etiquette, double& valeur);
    // The refused cell named by its column and row, with what it admits in
    // the column's display unit.
    std::string detailRefus(const QTableWidget* grille, const Refus& refus) const;
    void refuserCellule(QTableWidget* grille, const Refus& refus);
    void garderPoidsDalle(double poids, const std::vector<int>& troncons);
    void garderPosition(int troncon, int emplacement, double x);

    // Columns 1 to n of a grid (element 0 is the header column).
    std::vector<ColonneGrille> colonnes(const QTableWidget* grille) const;
    std::array<QTableWidget*, 5> grilles() const;
    QTableWidget* grilleConcentrees(int cas) const;
    bool phaseConstruction() const;
    const DisplayUnits& unites() const;
    int indexListe(int troncon) const;
    std::string uniteForce() const;
    std::string uniteLongueur() const;
    // Text n (23 to 37) of the language section.
    const std::string& texteLu(int n) const;

    // The working copy.
    BoundedArray<CasDeCharges> CopieChargements{1, 3};
    BoundedArray3<double> CopieChargesConcentrees{0, 2, 1, 10, 1, 3};
    double CopiePoidsDalle = 0;
    double CopieChargeConstruction = 0;
    double PoidsPoutrelle = 0;
    double PoidsEnrobage = 0;
    int CasAffiche = -1;
    int TronconAffiche = -1;
    bool AffichageEnCours = false;
    // Texts 23 to 37 of the language section.
    std::array<std::string, 15> textes_;

    QGroupBox* Cdr_Travee = nullptr;
    QComboBox* Ldr_Travee = nullptr;
    QLabel* Etq_Portee = nullptr;
    QGroupBox* Cdr_CasDeCharges = nullptr;
    std::array<QRadioButton*, 4> Opt_CasDeCharges{};
    QFrame* Lin_Sep = nullptr;
    // Elements 2 and 3: the two variable cases.
    std::array<QLineEdit*, 4> Txt_Psi0{}, Txt_Psi1{}, Txt_Psi2{};
    std::array<QLabel*, 4> Etq_Psi0{}, Etq_Psi1{}, Etq_Psi2{};

    std::array<QGroupBox*, 2> Cdr_Cas{};
    std::array<QLineEdit*, 4> Txt_Construction{};
    std::array<QLabel*, 4> Etq_Construction{};
    QLabel* Etq_ChargesRepartiesConstruction = nullptr;
    QLabel* Etq_PhaseConstruction = nullptr;
    QFrame* Lin_Sep2 = nullptr;
    QLabel* Etq_ChargesConcentreesConstruction = nullptr;
    QTableWidget* MSH_ChConcentreeConstruction = nullptr;
    std::array<QLabel*, 2> Etq_ConventionSigne{};

    QLabel* Etq_ChargesSurfaciques = nullptr;
    QTableWidget* MSH_GSurfacique = nullptr;
    QLabel* Etq_ChargesLineiques = nullptr;
    QTableWidget* MSH_GLineique = nullptr;
    QLabel* Etq_ChargesConcentrees = nullptr;
    QTableWidget* MSH_GConcentree = nullptr;
    QTableWidget* MSH_QConcentree = nullptr;
    QLabel* Etq_InfoChargespermanentes = nullptr;

    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
