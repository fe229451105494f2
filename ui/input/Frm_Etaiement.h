#pragma once
// The propping dialog: how a composite beam is held during the construction
// stage, before the slab concrete has hardened. Not propped, fully propped,
// or a number of props (0 to 3) evenly spaced in the main span with or
// without a prop under the tip of each cantilever. The record Etaiement of
// the project (EtaiementConstruction) is edited in the controls only; OK
// writes it back.

#include "ui/input/FormulaireSaisie.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zel {

class Frm_Etaiement : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Etaiement(Application& app, QWidget* parent = nullptr);

    // Lines of the language section.
    static constexpr int LignesTextes = 9;

    void LireMSG();
    void AfficherDonnees();

private:
    void construire();
    void Opt_Etaiement_Click(int index);
    void Cmd_OK_Click();

    // The option chosen, -1 for none.
    int optionChoisie() const;
    bool consoleExiste(int cote) const;
    bool modifie(int option) const;

    // True while AfficherDonnees fills the controls: choosing option 2 then
    // proposes no defaults.
    bool AffichageEnCours = false;
    // The element of NombreEtais shown and written: the main span.
    int IndiceTravee = 1;

    QGroupBox* Cdr_Etaiement = nullptr;
    std::array<QRadioButton*, 3> Opt_Etaiement{};
    QFrame* Lin_Sep = nullptr;
    QLabel* Etq_NombreEtais = nullptr;
    QComboBox* Ldr_NombreEtais = nullptr;
    std::array<QCheckBox*, 2> CCh_ConsoleEtayee{};
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
