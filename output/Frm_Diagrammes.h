#pragma once
// The internal-force diagram viewer: the blocks of the diagram file of the
// last calculation in a list, the moment and shear diagrams of the chosen
// block along the beam with a vertical zoom, the largest values in the display
// units, and, while a mouse button is held on the drawing, a cursor reading
// the abscissa, moment and shear. Modal, built afresh at each showing; it
// only reads the file.

#include "output/DiagramDrawing.h"
#include "output/DiagramReader.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <string>

class QAbstractButton;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace zel {

struct Application;

class Frm_Diagrammes : public QDialog {
    Q_OBJECT

public:
    explicit Frm_Diagrammes(Application& app, QWidget* parent = nullptr);
    ~Frm_Diagrammes() override;

    // Shows a fresh viewer modally.
    static void afficher(Application& app, QWidget* parent);

    void LireMSG();
    // Fills the list from the file, fixes the scales and selects the first entry.
    void AfficherDonnees();
    // Draws the current block on the picture.
    void DessinerDiagrammes();

    // Handlers. Mouse positions are in twips of the picture.
    void Lst_CasCombinaisons_Click();
    void CCh_Efforts_Click(int index);
    void DFH_Agrandir_Change();
    void Img_Diagrammes_MouseDown(double x);
    void Img_Diagrammes_MouseMove(double x);
    void Img_Diagrammes_MouseUp();

    // State shown to tests.
    const CasDiagramme& casCourant() const { return cas_; }
    double longueurTotale() const { return L_; }
    const EchellesDiagrammes& echelles() const { return echelles_; }
    const TraceDiagrammes& trace() const { return trace_; }
    const QImage& image() const { return image_; }
    const std::string& cheminFichier() const { return FichierDiagrammes_; }

private:
    void construireControles();
    // Picture sizes in twips.
    double largeurImage() const;
    double hauteurImage() const;
    void placerCurseur(double X);
    void afficherMaxima(DiagrammesMontres montres);

    Application& app_;
    std::string FichierDiagrammes_;
    double L_ = 0;
    CasDiagramme cas_;
    EchellesDiagrammes echelles_;
    TraceDiagrammes trace_;
    DiagrammesMontres montres_;  // as at the last drawing
    QImage image_;

    QWidget* Img_Diagrammes_ = nullptr;
    QLabel* Etq_Curseur_ = nullptr;
    QFrame* Lin_Curseur_ = nullptr;
    QListWidget* Lst_CasCombinaisons_ = nullptr;
    QWidget* Picture1_ = nullptr;
    std::array<QPushButton*, 2> CCh_Efforts_{};
    QLabel* Etq_Mmax_ = nullptr;
    QLabel* Etq_Vmax_ = nullptr;
    QScrollBar* DFH_Agrandir_ = nullptr;
    QPushButton* Cmd_Quitter_ = nullptr;
};

}  // namespace zel
