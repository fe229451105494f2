#pragma once
// The note viewer: the calculation note as one continuous column of framed
// pages, scrolled vertically, though only two page boxes exist (odd pages in
// the first, even pages in the second). A toolbar moves to the first,
// previous, next and last page; the mouse wheel scrolls; the title names the
// project and the page in view. The window is modal, built afresh at each
// showing.

#include "output/NoteRenderer.h"
#include "output/PageLogos.h"
#include "output/Pagination.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QScrollBar;
class QToolBar;

namespace zel {

struct Application;
class QPainterTarget;
class WheelCtl;

// What the viewer opens of parts of the program built after it; an empty
// entry leaves its command disabled with the "not available" tooltip.
struct ServicesEdition {
    std::function<void(QWidget* parent)> aPropos;  // the about box, modal
};

class Frm_Edition : public QDialog {
public:
    Frm_Edition(Application& app, const PageLogos& logos, ServicesEdition services = {},
                QWidget* parent = nullptr);
    ~Frm_Edition() override;

    // Shows the viewer modally. False when its opening failed: the failure
    // was shown and the viewer closed at once.
    static bool afficher(Application& app, const PageLogos& logos, const ServicesEdition& services,
                         QWidget* parent = nullptr);

    // The opening went through (a missing or non-conforming note included:
    // the window then stays open, empty).
    bool ouvert() const { return ouvert_; }

    // Handlers, by the toolbar button's index (1 to 7) and by the wheel.
    void Toolbar_ButtonClick(int index);
    void WheelRotate(int delta);
    void ActualiserAffichage();
    void AfficherTitre();

    // State shown to tests.
    int PageCourante() const { return PageCourante_; }
    const PagesNote& pages() const { return pages_; }
    const std::string& tagPage(int boite) const { return surfaces_.tagsNote[boite]; }
    QWidget* boite(int index) const { return Img_Note_[static_cast<size_t>(index)]; }
    QScrollBar* DFV() const { return DFV_; }
    QScrollBar* DFH() const { return DFH_; }
    QWidget* cadre() const { return Img_Cadre_; }
    const QImage& image(int boite) const { return images_[static_cast<size_t>(boite)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void LireMSG();
    void BarredOutils();
    void Menus();
    void PositionObjets();
    void Form_Resize();
    void ParametresDFV();
    void ParametresDFH();
    void DFH_Change(int value);
    void DFV_Change(int value);
    void dessinerPage(int page);
    void afficherEnHaut(int page);
    double hauteurPage() const;
    double hauteurCadre() const;

    Application& app_;
    const PageLogos& logos_;
    ServicesEdition services_;
    std::unique_ptr<EnvironnementPage> env_;
    bool ouvert_ = false;

    std::string FichierNote;
    PagesNote pages_;
    int PageCourante_ = 0;
    int ModeAffichage = 0;
    std::string TitreFenetre = "Note de calculs";
    std::array<QString, 5> infobulles_{"Première page", "Page précédente", "Page suivante",
                                       "Dernière page", "Imprimer"};

    QMenuBar* menus_ = nullptr;
    QMenu* Mnu_Fichier_ = nullptr;
    QMenu* Mnu_Quid_ = nullptr;
    std::array<QAction*, 3> Mnu_sFichier_{};
    std::array<QAction*, 2> Mnu_sQuid_{};
    QToolBar* Toolbar_ = nullptr;
    std::array<QAction*, 8> boutons_{};  // by index 1 to 7
    QWidget* Img_Cadre_ = nullptr;
    std::array<QWidget*, 2> Img_Note_{};
    std::array<QImage, 2> images_;
    std::array<std::unique_ptr<QPainterTarget>, 2> cibles_;
    std::unique_ptr<QPainterTarget> imprimante_;
    SurfacesNote surfaces_;
    QScrollBar* DFV_ = nullptr;
    QScrollBar* DFH_ = nullptr;
    std::unique_ptr<WheelCtl> WheelCtl1_;
};

}  // namespace zel
