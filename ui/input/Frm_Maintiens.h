#pragma once
// The lateral-restraint dialog: how the steel beam is held against
// lateral-torsional buckling during construction. Either the compression
// flange is continuously restrained, or each part of the beam (left
// cantilever, main span, right cantilever) carries restraints at positions
// along it, each holding both flanges, the top one, the bottom one or none.
//
// The part shown is drawn in elevation with its supports; a marker on each
// flange of each restraint is red where that flange is held, green where not,
// and a click turns it over. The label between two restraints gives their
// spacing: a left click types a new one and fixes it (yellow), the free
// (grey) spacings share what remains, a right click frees it again. The
// dialog edits a working copy; OK writes it back when it changed.

#include "core/BoundedArray.h"
#include "core/Records.h"
#include "ui/input/FormulaireSaisie.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zel {

class BoiteImage;

// A restraint marker: a filled circle of its colour.
class PastilleMaintien : public QWidget {
    Q_OBJECT

public:
    explicit PastilleMaintien(QWidget* parent);
    QColor couleur() const { return couleur_; }
    void colorer(QColor couleur);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor couleur_;
};

// A spacing label, which reports the button pressed on it.
class EtiquetteEspacement : public QLabel {
    Q_OBJECT

public:
    explicit EtiquetteEspacement(QWidget* parent);
    std::function<void(Qt::MouseButton)> surPression;
    QColor fond() const;
    void colorerFond(QColor couleur);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class Frm_Maintiens : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Maintiens(Application& app, QWidget* parent = nullptr);

    // Lines of the language section.
    static constexpr int LignesTextes = 15;
    // Marker and spacing-label copies created at opening.
    static constexpr int NombreMarqueurs = 24;
    static constexpr int NombreEspacements = 12;

    void LireMSG();
    void AfficheDonnees();
    // Applies the spacing typed for label i.
    void RepartitionMaintiens(int i, const std::string& texte);

    // The working copy of the part (tests).
    const MaintiensTravee& copieTroncon(int k) const { return CopieMaintiens[k]; }
    int tronconAffiche() const { return TronconAffiche; }

private:
    void construire();
    void construireImage();
    void Opt_Maintien_Click();
    void Ldr_Travees_Click(int index);
    void choisirTravee();
    void AfficheMaintiens(int mode);
    void dessiner();
    void Img_Profil_MouseDown(QPoint point);
    void Etq_Distance_MouseDown(int i, Qt::MouseButton bouton);
    void Cmd_OK_Click();
    bool modifie() const;
    std::string longueurAffichee(double cm) const;

    int CopieMaintienContinu = 0;
    BoundedArray<MaintiensTravee> CopieMaintiens{0, 2};
    int TronconAffiche = 1;
    QString NomConsoleGauche, NomTravee, NomConsoleDroite;

    std::array<QRadioButton*, 2> Opt_Maintien{};
    QLabel* Etq_PhaseConstruction = nullptr;
    QLabel* Etq_Travees = nullptr;
    QComboBox* Ldr_Travees = nullptr;
    QGroupBox* Cdr_LateralRestraints = nullptr;
    BoiteImage* Img_Profil = nullptr;
    std::array<QWidget*, 2> Shp_Poutre{};
    std::array<PastilleMaintien*, NombreMarqueurs + 1> Shp_Maintien{};
    std::array<EtiquetteEspacement*, NombreEspacements + 1> Etq_Distance{};
    QLabel* Etq_LongueurBarre = nullptr;
    QPushButton* Cmd_Ajouter = nullptr;
    QPushButton* Cmd_Supprimer = nullptr;
    std::array<QLabel*, 2> Etq_Legende{};
    std::array<PastilleMaintien*, 2> Shp_Legende{};
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
