#pragma once
// The note viewer: the calculation note as one continuous column of framed
// pages, scrolled vertically, though only two page boxes exist (odd pages in
// the first, even pages in the second). A toolbar moves to the first,
// previous, next and last page; the mouse wheel scrolls; the title names the
// project and the page in view. The window is modal, built afresh at each
// showing. Its print panel prints the note and the two beam drawings on the
// program's printer or into a PDF file.

#include "core/BoundedArray.h"
#include "output/ImpressionNote.h"
#include "output/NoteRenderer.h"
#include "output/PageLogos.h"
#include "output/Imprimante.h"
#include "output/Pagination.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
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
    // The beam views of the two printed drawing pages; while one is empty its
    // check box on the print panel stays unchecked and disabled.
    VueCoupe Dessin;
    VueLongitudinale DessinLongitudinal;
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

    // Handlers, by the toolbar button's index (1 to 7), the menu item's
    // index and by the wheel.
    void Toolbar_ButtonClick(int index);
    void Mnu_sFichier_Click(int index);
    void Mnu_sQuid_Click(int index);
    void WheelRotate(int delta);
    void ActualiserAffichage();
    void AfficherTitre();

    // The print panel: the printers, the page list, the printing itself and
    // the handlers of its controls.
    void AfficherImprimantes();
    bool ObtenirListeNumeros();
    bool ImprimerNoteDeCalcul();
    void CCh_Impression_Click(int index);
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();
    void Txt_NumeroPage_GotFocus();
    bool impressionEnCours() const { return impressionEnCours_; }

    // The Save dialog of the PDF file, started in the work folder; tests
    // replace it.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& dossier)>
        choixFichierPDF = choisirFichierPDF;
    // The printing session on the current printer (the PDF file given when
    // the PDF entry is current); tests replace it with a recording printer.
    std::function<std::unique_ptr<SessionImpression>(const std::string& fichierPDF)> ouvrirSession;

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
    void keyPressEvent(QKeyEvent* event) override;
    // Escape reaching the menu bar once its menu is closed.
    bool eventFilter(QObject* objet, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void LireMSG();
    void PanneauImpression();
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
    NoteFonts polices() const;
    ChoixImpression choixDuPanneau() const;
    PagesImprimees pagesImprimees();
    // Before printing: the sideways warning, the page list, the PDF file.
    enum class Preparation { Imprimer, Arreter, ListeInvalide };
    Preparation preparerImpression(ChoixImpression& choix, std::string& fichierPDF);
    // The page table of the note on the screen page box `boite`, framed
    // first, and the paper.
    bool couperPages(QPainterTarget& boite, DrawTarget& papier, PagesNote& table);
    // The note's pages cut again for the paper it is printed on, into
    // pagesPapier_, the screen's table kept; a page list of the screen's
    // pages becomes the paper's pages that hold their lines.
    bool couperPourImpression(DrawTarget& papier);
    bool preparerPagesPapier(DrawTarget& papier, ChoixImpression& choix);
    void activerPanneau(bool actif);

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
    QString texteIndisponible_;  // tooltip of a command not available yet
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
    SurfacesNote surfaces_;
    QScrollBar* DFV_ = nullptr;
    QScrollBar* DFH_ = nullptr;
    std::unique_ptr<WheelCtl> WheelCtl1_;

    // The print panel.
    QWidget* Img_OptionsImpression_ = nullptr;
    QGroupBox* Cdr_OptionsImpression_ = nullptr;
    BoundedArray<QCheckBox*> CCh_Impression_{0, 2};
    BoundedArray<QRadioButton*> Opt_ImpressionNote_{0, 1};
    QLineEdit* Txt_NumeroPage_ = nullptr;
    QLabel* Etq_CommentaireListe_ = nullptr;
    QProgressBar* PGB_Imprimer_ = nullptr;
    QComboBox* Cmb_Imprimantes_ = nullptr;
    QPushButton* Cmd_OK_ = nullptr;
    QPushButton* Cmd_Annuler_ = nullptr;
    BoundedArray<int> PagesAImprimer;
    PagesNote pagesPapier_;                 // the pages of the print in progress
    BoundedArray<int> PagesAImprimerPapier_;  // the page list, as pages of the paper
    bool impressionEnCours_ = false;
};

}  // namespace zel
