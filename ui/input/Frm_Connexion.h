#pragma once
// The connection-zone dialog: the shear connectors of each part of the beam
// (left cantilever, main span, right cantilever) laid out in one to three
// zones, each with its length, longitudinal spacing, rows and, for nailed
// connectors, orientation; one part shown at a time with its connectors
// drawn to scale. The dialog edits a working copy of the three parts and
// writes it back when OK finds every part valid; Cancel writes nothing, not
// even the spacings it corrected to the rib pitch on opening.
//
// Under the rib-pitch rule (a continuous deck across the beam) a spacing is
// chosen as 1 to 4 rib pitches from a list; otherwise it is typed within the
// connector's limits. A zone length is typed on its label (left click), which
// fixes it while the free zones share the rest; a right click frees it again.

#include "core/Records.h"
#include "ui/input/FormulaireSaisie.h"
#include "ui/input/RepartitionConnexion.h"

#include <array>
#include <string>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zel {

class BoiteImage;

class Frm_Connexion : public FormulaireSaisie {
    Q_OBJECT

public:
    explicit Frm_Connexion(Application& app, QWidget* parent = nullptr);

    // Lines of the language section.
    static constexpr int LignesTextes = 24;
    static constexpr int ZonesMax = 3;

    void AfficherDonnees();
    void AfficherTravee();
    // 0 adds a zone, 1 removes one (main span only).
    void AjouterSupprimerZone(int quoi);
    void PositionObjets();
    void DessinConnexion();
    // Takes the typed length of zone index + 1; always 0.
    int Repartition(int indice, const std::string& saisie);
    void LireMSG();

    // The part shown: 0 left cantilever, 1 main span, 2 right cantilever.
    int TronconAffiche() const { return troncon_; }
    // The limits of a typed spacing of the connector, cm.
    Limites Espacements() const { return espacement_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void construireZones();
    void connecter();

    void Ldr_Travee_Click();
    void Etq_LZone_MouseDown(int indice, Qt::MouseButton bouton);
    void Etq_EZone_MouseDown(int indice);
    void Img_OrientationHILTI_DblClick(int indice);
    void Cmd_Connecteur_Click();
    void Cmd_OK_Click();

    // The list entry is selected and its value stored in the working copy.
    void choisirEspacement(int indice, int entree);
    void choisirRangees(int indice, int rangees);
    void stockerEspacement(int indice);
    void stockerRangees(int indice);
    // A choice of the user recounts and redraws.
    void recompter();

    ConnexionTravee& partie();
    double longueur() const;
    bool regleEntraxe() const;
    bool hilti() const;
    std::string unite() const;
    std::string enUnites(double cm) const;
    void afficherLongueurs();
    void afficherOrientation(int indice, int orientation);
    void afficherConnecteur();
    void dessinerCadre();

    // Texts of the language lines 1 to 24 (element 0 unused).
    std::array<std::string, LignesTextes + 1> Textes;
    int troncon_ = 1;
    Limites espacement_;
    ZonesFixees fixees_{};

    QLabel* Etq_Connecteur = nullptr;
    QPushButton* Cmd_Connecteur = nullptr;
    QGroupBox* Cdr_Connexion = nullptr;
    QLabel* Etq_Travee = nullptr;
    QComboBox* Ldr_Travee = nullptr;
    QLabel* Etq_InfoTypeDalle = nullptr;
    BoiteImage* Img_Cadre = nullptr;
    BoiteImage* Img_Poutre = nullptr;
    std::array<QLabel*, ZonesMax> Etq_LZone{};
    std::array<QLabel*, ZonesMax> Etq_EZone{};
    std::array<QComboBox*, ZonesMax> Ldr_Distribution{};
    std::array<QComboBox*, ZonesMax> Ldr_NRangees{};
    std::array<QLabel*, ZonesMax> Img_OrientationHILTI{};
    std::array<QFrame*, ZonesMax + 1> Lin_Cote{};
    QFrame* Lin_Cotation = nullptr;
    QLabel* Etq_Portee = nullptr;
    std::array<QPushButton*, 2> Cmd_Ajouter{};
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Annuler = nullptr;
};

}  // namespace zel
