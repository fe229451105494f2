#pragma once
// The partial safety factors dialog. It edits either the project's factors
// (Coefficients, from the toolbar) or the national defaults
// (CoefficientsDefaut, from the options menu), as EditionCoefficientsDefaut
// says; only the defaults can be written to the settings file. Each factor
// must lie in [1, 2], the favourable permanent action's in [0.5, 2].

#include "core/BoundedArray.h"
#include "core/Records.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

struct Application;
class BoiteImage;
class DrawTarget;

// The label of a row drawn on its group's picture, with the group's font in
// force: the gamma of the symbol font at (marge, haut), its subscript half the
// height of an "X" lower in the group's font, then " =" three widths of "X"
// left of the box.
void dessinerEtiquetteGamma(DrawTarget& cible, double marge, double haut, double gaucheBoite,
                            const std::string& indice, const std::string& policeSymbole);

class Frm_Coefficients : public QDialog {
    Q_OBJECT

public:
    static constexpr int NombreLignes = 14;

    Frm_Coefficients(Application& app, QWidget* parent = nullptr);

    // Shows the dialog modally over the parent.
    static void afficher(Application& app, QWidget* parent);

    // The captions and help texts of the section "#COEFF".
    void LireMSG();
    // Takes the working copy of the set edited and draws the row labels.
    void AfficherDonnees();
    // Fills the fourteen boxes from the working copy.
    void AfficherValeursGamma();
    // Rewrites the factor lines of the settings file from CoefficientsDefaut.
    void EcrireNouveauxCoefficients();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cmd_ValeursDefaut_Click();
    void Cmd_OK_Click();
    // The box's value: the working copy's when its text is the one shown.
    double valeurLue(int i) const;
    bool editionDefaut() const;

    Application& app_;
    CoefficientsPartiels travail_;
    std::array<QString, NombreLignes> textesAffiches_;
    std::string aideParDefaut_;
    std::array<std::string, NombreLignes> aides_;

    QLabel* Etq_Avertissement_;
    BoiteImage* Img_GammaActions_;
    BoiteImage* Img_GammaResistances_;
    BoiteImage* Img_GammaFeu_;
    BoundedArray<QLineEdit*> Txt_Coefficients_{0, NombreLignes - 1};
    QCheckBox* CCh_ParDefaut_;
    QFrame* Line1_;
    QPushButton* Cmd_ValeursDefaut_;
    QLabel* Etq_Aide_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
