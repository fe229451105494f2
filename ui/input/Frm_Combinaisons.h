#pragma once
// The load-combination editor: the project's fixed combinations of the
// permanent loads G and the variable cases Q1 and Q2, four at the ultimate
// limit states, four at the serviceability limit states, three in fire and
// one ultimate combination of the construction stage. The user switches each
// row on or off and edits its three factors, each within [0, 2]; the psi
// factors of the variable cases are shown beside them and edited in the load
// dialog. The rows are built at opening from invisible templates (element 0
// of each control array); the controls are the only working copy.

#include "core/BoundedArray.h"
#include "core/InputRules.h"
#include "core/Records.h"
#include "ui/input/FormulaireSaisie.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zel {

struct ProjectData;

class Frm_Combinaisons : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Combinaisons(Application& app, QWidget* parent = nullptr);

    // Lines of the language section.
    static constexpr int LignesTextes = 14;

    void LireMSG();
    void AfficherDonnees();

private:
    // The controls of one table of combinations; element f of the row
    // arrays belongs to row f, elements 3(f - 1) + j of the box and load-label
    // arrays to its factor j; element 0 is the template.
    struct Tableau {
        // Names of the control arrays: "ELU" gives CCh_CombELU, Txt_CombELU, Etq_CombELU.
        std::string suffixe;
        const char* nomRectangle = nullptr;
        std::array<const char*, 2> nomsPsi{};  // the second in fire only
        int onglet = 0;
        int lignes = 0;
        bool feu = false;
        BoundedArray<Combinaison> ProjectData::*donnees = nullptr;
        QFrame* cadre = nullptr;
        std::vector<QFrame*> rectangles{};
        std::vector<QCheckBox*> cases{};
        std::vector<QLineEdit*> boites{};
        std::vector<QLabel*> charges{};
        std::vector<QLabel*> psi1{}, psi2{};  // psi2 in fire only
    };

    void construire();
    void construirePhaseConstruction(QWidget* onglet);
    void construireTableau(Tableau& t, QWidget* onglet, const char* cadre);
    void PreparationGrilles();
    void preparerLigne(Tableau& t, int f);
    std::array<QLabel*, 2> preparerPsi(Tableau& t, int f, int haut);
    void preparerColonnes(Tableau& t, int f, int haut, const std::array<QLabel*, 2>& psi);
    void AfficheCombinaisons();
    void AffichePhaseConstruction();
    void CCh_Comb_Click(Tableau& t, int f);
    void Cmd_OK_Click();

    bool q2() const;
    bool ligneMontree(int f) const { return LigneCombinaisonMontree(f, q2()); }
    bool accessible(const Tableau& t) const;
    bool colonneValidee(int j) const { return ColonneCombinaisonValidee(j, q2()); }
    bool verifierTableau(const Tableau& t);
    bool verifierPhaseConstruction();
    bool modifie() const;
    void ecrire();

    std::array<Tableau, 3> tableaux;  // ULS, SLS, fire: the order OK checks them in
    QTabWidget* SST_Combinaisons = nullptr;
    QFrame* Cdr_PhaseConstruction = nullptr;
    std::array<QLabel*, 2> Etq_ChConstruction{};
    QFrame* Lin_Sep = nullptr;
    QLabel* Etq_CmbPhaseConstruction = nullptr;
    std::array<QLineEdit*, 2> Txt_CombELUCoulage{};
    std::array<QLabel*, 2> Etq_CombELUCoulage{};
    QLabel* Etq_PoutreEtayee = nullptr;
    QLabel* Etq_InfoDispositions = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
