#pragma once
// The materials dialog: the class, density and free shrinkage of the slab
// concrete, the class of the concrete of a partial encasement, the yield
// strength of the reinforcing bars, the relative humidity for creep, and the
// grade of the plate of the beam. Each frame is enabled only where the beam
// has what it describes. A density change rewrites the slab self-weight that
// surface load 1 of the permanent case carries on every length.

#include "ui/input/FormulaireSaisie.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class Frm_Materiaux : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Materiaux(Application& app, QWidget* parent = nullptr);

    // Lines of the language section.
    static constexpr int LignesTextes = 18;
    // Concrete classes of both lists and grades of the plate list, in order.
    static const std::vector<std::string>& ClassesBeton();
    static const std::vector<std::string>& NuancesRenfort();

private:
    // What the beam has, which decides the frames that are enabled.
    struct Poutre {
        bool dalle, enrobee, mixte, renfort;
        bool cadreDalle() const { return dalle || enrobee; }
        bool armatures() const { return mixte || enrobee; }
    };
    // The values of the boxes once every check passed, in internal units.
    struct Saisie {
        std::string betonDalle, betonEnrobage, nuanceRenfort;
        double densite = 0, retrait = 0, fyArmatures = 0, humidite = 0;
    };

    void construire();
    void LireMSG();
    void AfficherDonnees();
    void AfficherBetonDalle();
    void AfficherBetonEnrobage();
    void Cmd_OK_Click();

    Poutre poutre() const;
    bool renfortPossible() const;
    bool verifierSaisie(Saisie& s);
    bool verifierBornes(const Saisie& s);
    void ecrire(const Saisie& s);

    QGroupBox* Cdr_BetonDalle = nullptr;
    QLabel* Etq_BetonDalle = nullptr;
    QComboBox* Ldr_BetonDalle = nullptr;
    QLabel* Etq_DensiteBeton = nullptr;
    QLineEdit* Txt_DensiteBeton = nullptr;
    QLabel* Etq_RetraitBeton = nullptr;
    QLineEdit* Txt_RetraitBeton = nullptr;
    QLabel* Img_Retrait = nullptr;
    QGroupBox* Cdr_BetonEnrobage = nullptr;
    QLabel* Etq_BetonEnrobage = nullptr;
    QComboBox* Ldr_BetonEnrobage = nullptr;
    QLabel* Etq_DensiteEnrobage = nullptr;
    QGroupBox* Cdr_Armatures = nullptr;
    QLabel* Etq_Armatures = nullptr;
    QLineEdit* Txt_Armatures = nullptr;
    QGroupBox* Cdr_Humidite = nullptr;
    QLabel* Etq_RH = nullptr;
    QLineEdit* Txt_RH = nullptr;
    QGroupBox* Cdr_AcierRenfort = nullptr;
    QLabel* Etq_AcierRenfort = nullptr;
    QComboBox* Ldr_AcierRenfort = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
