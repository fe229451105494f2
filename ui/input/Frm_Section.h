#pragma once
// The cross-section dialog: the rolled profile and its grade (chosen in the
// profile chooser), and by beam type the plate under the bottom flange and
// the encasement with its bars (types 1 and 2), or the bottom plate, the T
// height and the bearing width of the slim-floor beams (3 to 6), with a live
// drawing of the section to scale.
//
// The dialog edits working copies of the project's section records, taken
// afresh at each opening, and writes them back only when OK finds a
// difference. Lengths are shown in the display unit of length and kept in cm.

#include "core/Records.h"
#include "ui/input/DessinSection.h"
#include "ui/input/FormulaireSaisie.h"
#include "slimfloor/LimitesPoutreIntegree.h"
#include "slimfloor/SectionRefusal.h"

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class BoiteImage;

class Frm_Section : public FormulaireSaisie {
    Q_OBJECT

public:
    // Whether the section being edited can be built: the slim-floor
    // geometry check by default; tests give any answer.
    using VerificationGeometrie =
        std::function<bool(int TypePoutre, const ProfilAcier& profil, double LargeurAppui,
                           const PlatRenfort& renfort, const ArmaturesEnrobage& armatures,
                           double EpaisseurDalle)>;

    // Loads the dialog on the project: captions, controls, the drawing.
    explicit Frm_Section(Application& app, QWidget* parent = nullptr,
                         VerificationGeometrie verifier = {});
    ~Frm_Section() override;

    // Shows the dialog modally over the parent (the main window's command).
    static void afficher(Application& app, QWidget* parent);

    void AfficherDonnees();
    void LireMSG();
    // Reads every control into the working records, shows the validity
    // label, then draws the section.
    void ActualiserDessin();
    // The drawing of the slim-floor types 3 to 6.
    void DessinPoutreIntegree();

    // The working records and what the preview is drawn from.
    const ProfilAcier& ProfilTravail() const { return ProfilTravail_; }
    const PlatRenfort& RenfortTravail() const { return RenfortTravail_; }
    const SectionIntegree& PoutreIntegreeTravail() const { return PoutreIntegreeTravail_; }
    const ArmaturesEnrobage& ArmaturesTravail() const { return ArmaturesTravail_; }
    ApercuSection apercu() const;

    // Lines of the language section.
    static constexpr int LignesTextes = 35;

private:
    void construire();
    void construireColonneMilieu();
    void construireColonneBarres();
    void relier();
    void afficherPoutreIntegree();
    void afficherNuance();
    void remplirListes();
    void montrerBarres(bool visible);
    void retrecir();

    void CCh_Renfort_Click();
    void Cmd_SelProfilAcier_Click();
    void Cmd_OK_Click();

    // The parts of the refresh; lireRenfort is false when the plate is too
    // large to be drawn.
    bool lireRenfort();
    void lirePoutreIntegree();
    void lireArmatures();
    bool geometrieValide() const;
    void dessiner();

    // The parts of OK.
    bool boitesNumeriques();
    bool dimensionsPositives() const;
    // OK's word on a section the geometry check refuses: the box and its
    // range, or what no box of the dialog mends.
    void expliquerGeometrie();
    CotesPoutreIntegree cotesPoutreIntegree() const;
    // The refusal's box, with the focus on the control that mends it.
    void signalerRefus(const RefusSection& refus);
    bool renfortAdmis();
    bool donneesChangees() const;
    // The lengths read from the boxes as the project file holds them (a
    // Single read from mm, 12.7 mm as 1.2699999809 cm, reopens as 1.27 and
    // would move the note's last digit after a save). Only at the commit,
    // once every range passed: the bounds see the value as typed.
    void tenirCommeLeFichier(int type);
    void valider();

    double lireCm(const QLineEdit* boite) const;
    // Fills a box with a length in cm, kept while the box is left as filled.
    void afficherCm(QLineEdit* boite, double valeur) const;
    std::string unite() const;

    VerificationGeometrie verifier_;
    int ChargementEnCours = 0;
    ProfilAcier ProfilTravail_;
    SectionIntegree PoutreIntegreeTravail_;
    PlatRenfort RenfortTravail_;
    ArmaturesEnrobage ArmaturesTravail_;
    std::string TexteLegendeCotes;
    std::string TexteSansBarre = "-";
    std::array<std::string, 4> TextesNombreBarres{"", "1", "2", "3"};  // (1) to (3)
    // The normal captions of the grade labels (lines 12 and 13).
    std::string legendeNuance_ = "Nuance";
    std::string legendeReduction_ = "Norme";

    BoiteImage* Img_Section = nullptr;
    QLabel* Etq_Validite = nullptr;
    QGroupBox* Cdr_Section = nullptr;
    QLabel* Etq_Serie = nullptr;
    QLabel* Etq_NomSerie = nullptr;
    QLabel* Etq_Section = nullptr;
    QLabel* Etq_NomSection = nullptr;
    QLabel* Etq_Nuance = nullptr;
    QLabel* Etq_NomNuance = nullptr;
    QLabel* Etq_Reduction = nullptr;
    QLabel* Etq_NormeReduction = nullptr;
    QPushButton* Cmd_SelProfilAcier = nullptr;
    QGroupBox* Cdr_Renfort = nullptr;
    QCheckBox* CCh_Renfort = nullptr;
    std::array<QLabel*, 3> Etq_Renfort{};
    std::array<QLineEdit*, 3> Txt_Renfort{};
    QGroupBox* Cdr_PoutreIntegree = nullptr;
    std::array<QLabel*, 4> Etq_Plat{};
    std::array<QLineEdit*, 4> Txt_Plat{};
    QLabel* Etq_LargeurAppui = nullptr;
    QFrame* Lin_Appui = nullptr;
    QGroupBox* Cdr_OptionsAffichage = nullptr;
    std::array<QCheckBox*, 2> CCh_OptionsAffichage{};
    QGroupBox* Cdr_Cadres = nullptr;
    QLabel* Etq_DEtrier = nullptr;
    QComboBox* Cmb_DEtrier = nullptr;
    QLabel* Etq_Enrobage = nullptr;
    QLineEdit* Txt_Enrobage = nullptr;
    QLabel* Etq_EnrobageSemelles = nullptr;
    QLineEdit* Txt_EnrobageSemelles = nullptr;
    QGroupBox* Cdr_LitSup = nullptr;
    std::array<QLabel*, 3> Etq_DLitSup{};
    std::array<QComboBox*, 2> Cmb_DLitSup{};
    QGroupBox* Cdr_LitInt = nullptr;
    std::array<QLabel*, 3> Etq_DLitInt{};
    std::array<QComboBox*, 2> Cmb_DLitInt{};
    QLabel* Etq_PosLitInt = nullptr;
    QLineEdit* Txt_PosLitInt = nullptr;
    QGroupBox* Cdr_LitInf = nullptr;
    std::array<QLabel*, 4> Etq_DLitInf{};
    std::array<QComboBox*, 3> Cmb_DLitInf{};
    std::array<QComboBox*, 3> Cmb_NLitInf{};
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
