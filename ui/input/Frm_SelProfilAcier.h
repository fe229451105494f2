#pragma once
// The profile and grade chooser: the user picks a rolled profile by series
// and name from the profile catalogue and a grade (grade, quality, standard)
// valid for it from the steel-grade catalogue, sees its delivery conditions,
// properties and dimensioned drawing, and in expert mode may impose fy and fu.
//
// The section dialog hands the section record in and takes it back through
// the project's ProfilEchange: it sets ProfilEchange, opens the chooser, and
// copies ProfilEchange back only when the chooser's Tag reads "MODIF" after
// it closed. The chooser changes no state flag.

#include "core/ProfileCatalogue.h"
#include "core/SteelGradeCatalogue.h"
#include "ui/input/ApercuSection.h"
#include "ui/input/FormulaireSaisie.h"

#include <QStringList>

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace zel {

class BoiteImage;

class Frm_SelProfilAcier : public FormulaireSaisie {
    Q_OBJECT

public:
    // Loads the form on the project's ProfilEchange: reads its texts and both
    // catalogues and selects the profile and the grade handed in.
    explicit Frm_SelProfilAcier(Application& app, QWidget* parent = nullptr);

    // "MODIF" once OK accepted a change, else empty.
    const std::string& Tag() const { return tag_; }

    // The working section record.
    const ProfilAcier& CopieProfil() const { return copieProfil_; }
    // The chosen row of the grade grid, -1 for none.
    int ligneAcier() const { return ligneAcier_; }

    void LireMSG();
    void InitialiserGrilles();
    void AfficherProprietes();
    void DessinerSection();
    // Chooses row iLigne of the grade grid: marks it, takes its curve into
    // the working record and draws its chart. A row outside the grid
    // changes nothing.
    void SelectionnerAcier(int iLigne);

    // Rows of the properties grid.
    static constexpr int LignesProprietes = 22;
    // Lines of the language section.
    static constexpr int LignesTextes = 18;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void construire();
    void choisirAcierVoisin(int sens);
    void charger();
    void Lst_Series_Click();
    void Lst_Profiles_Click();
    void CCh_fyImpose_Click();
    void Cmd_OK_Click();
    void MSH_Aciers_MouseUp(int y);

    void remplirConditionsLivraison(const BoundedArray<int>& iDelivery);
    void remplirGrilleAciers(double epaisseur, const BoundedArray<int>& iStandard);
    int ligneDuGradeGarde() const;
    void sansAcier();
    void sansProfil();
    void majOK();
    void SelectionnerLigne(int iLigne, bool marque);
    bool choixModifie() const;
    bool lireValeursImposees(bool& modifie, double& fy, double& fu);
    void montrerGrilleAciers(bool visible);
    QString celluleAcier(int ligne, int colonne) const;

    std::string tag_;
    bool chargement_ = false;
    ProfilAcier copieProfil_;
    CatalogueProfils catalogue_;
    BaseAciers baseAciers_;
    int ligneAcier_ = -1;
    int ligneMarquee_ = -1;
    // The row the grade grid shows first once the form is shown, -1 as it is.
    int premiereLigneMontree_ = -1;
    bool profilLu_ = false;  // the selected profile was read from the catalogue
    // Texts 12 to 18 of the language section.
    std::array<std::string, 7> textes_;

    QGroupBox* Cdr_Profiles = nullptr;
    QLabel* Etq_Series = nullptr;
    QListWidget* Lst_Series = nullptr;
    QLabel* Etq_Profiles = nullptr;
    QListWidget* Lst_Profiles = nullptr;
    QLabel* Etq_ConditionsLivraison = nullptr;
    QTableWidget* Grd_ConditionsLivraison = nullptr;
    QLabel* Etq_VersionBD = nullptr;
    QLabel* Etq_VersionBDAciers = nullptr;
    QGroupBox* Cdr_Aciers = nullptr;
    QTableWidget* MSH_Aciers = nullptr;
    std::array<QLabel*, 4> Etq_ColAcier{};  // (1) to (3)
    QLabel* Etq_AucunAcier = nullptr;
    BoiteImage* Img_Histogrammefy = nullptr;
    QCheckBox* CCh_fyImpose = nullptr;
    QGroupBox* Cdr_fyImpose = nullptr;
    QLabel* Etq_fy = nullptr;
    QLineEdit* Txt_fy = nullptr;
    QLabel* Etq_fu = nullptr;
    QLineEdit* Txt_fu = nullptr;
    BoiteImage* Img_Section = nullptr;
    QTableWidget* Grd_Proprietes = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
