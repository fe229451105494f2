#pragma once
// The main window: the toolbar of every design-data dialog, the calculation
// and the viewers, the four menus, the drawing area with its option frames
// and the progress panel, and the status bar with the date, the time, the
// display units and the project file.
//
// Its commands that lead out of it go through the table it is given
// (ui/main/CommandesFenetre.h). While a calculation runs the window is locked:
// toolbar and menus are disabled, the progress panel is shown, a close request
// is refused with a beep, the drawing area takes no mouse input, and a resize
// only lays the controls out (the redraw waits for the unlock).

#include "core/Application.h"
#include "core/BoundedArray.h"
#include "drawing/ViewFrame.h"
#include "output/ImpressionNote.h"
#include "output/PageLogos.h"
#include "ui/main/CommandesFenetre.h"
#include "ui/main/EditeurCatalogue.h"
#include "ui/main/FileDialogs.h"

#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QScrollBar;
class QToolBar;

namespace zel {

class ZoneDessin;

class Frm_ZEL : public QMainWindow {
    Q_OBJECT

public:
    // Builds and loads the window (not shown).
    Frm_ZEL(Application& app, CommandesFenetre commandes, QWidget* parent = nullptr);
    ~Frm_ZEL() override;

    // Redraws the current view as a whole view and releases the zoom button.
    void DessinerNouveau();
    // Redraws the current view at its present zoom.
    void RedessinerVue();
    // Status-bar panels 3 (display units) and 4 (project file).
    void BarredEtat();
    // Loads the 16 toolbar pictures and creates the 26 toolbar entries.
    void BarredOutils();
    // Enables, disables, shows or hides the toolbar buttons from the project.
    void EtatBarredOutils();
    // The window's texts of the section "#ZEL" of the language file.
    void LireMSG();
    // Gives each command button its tooltip again (after a change of language).
    void InitialiserBulles();
    // Locks the window for a calculation (true) or unlocks it (false).
    void BloquerInterface(bool bloquer);
    // Lays out the drawing area and its frames.
    void PositionObjets();

    // The drawing area (ui/main/Frm_ZELDessin.cpp). Positions are in twips of
    // Img_Dessin.
    //
    // Shows the scroll bars of a zoomed view along the right and bottom edges
    // of the area (true), or hides them and gives the area its default pointer
    // (false). A view drawn whole on the screen hides them through it.
    void ZoomActive(bool actif);
    // Pans the zoomed view to the position of DFH or DFV.
    void DFH_Change();
    void DFV_Change();
    // The mouse on the drawing area: in zoom mode the zoom band, otherwise the
    // abscissa cursor of the elevation.
    void Img_Dessin_MouseDown(double x, double y, Qt::MouseButton bouton);
    void Img_Dessin_MouseMove(double x, double y);
    void Img_Dessin_MouseUp(Qt::MouseButton bouton);
    void Img_Dessin_DblClick();
    // The phase option of the elevation: the load cases of that phase offered,
    // the elevation redrawn.
    void Opt_DessinPhase_Click();
    // What the drawing options choose of the loads drawn on the elevation.
    OptionsDessin optionsDessin() const;
    // The zoom band over the drawing area.
    BandeZoom& Shp_Zoom();
    QScrollBar* DFH() const { return DFH_; }
    QScrollBar* DFV() const { return DFV_; }
    // Prints the picture of the drawing area as it is shown, on a white
    // background, framed on a landscape page; the printer is left upright.
    void ImprimerImage();
    // The printing session of the picture on the current printer (the PDF
    // file asked for when PDF is the printer); nothing when cancelled. Tests
    // replace it with a recording printer.
    std::function<std::unique_ptr<SessionImpression>()> ouvrirSessionImage;

    // A click on the toolbar button of that index (1 to 26).
    void Toolbar_ButtonClick(int index);
    // The items of the File menu: 0 new, 1 open, 2 save, 3 save as, 7 to 10
    // the recent files (5, quit, closes the window).
    void Mnu_sFichier_Click(int index);
    // The items of the Edit menu: 0 to 2 the catalogues in the text editor,
    // 4 the cross-section view, 5 the elevation.
    void Mnu_sEdition_Click(int index);
    // The items of the Options menu: 0 language, 1 units, 2 national
    // factors, 3 note options (and expert mode).
    void Mnu_sOption_Click(int index);
    // The items of the Help menu: 0 the help of the current language (1, the
    // about box, comes from the command table).
    void Mnu_sQuid_Click(int index);
    // Shows the recent-files list as File items 6 (separator) to 10.
    void AfficherDerniersFichiers();
    // The closing of the window: asks to save an unsaved project and deletes
    // the run files of the per-user folder. False when the closing is
    // cancelled (by the user, or because the project could not be saved).
    bool Form_Unload();

    // The view shown: 1 the cross-section, 2 the elevation.
    int vueCourante() const;
    bool interfaceBloquee() const { return bloquee_; }

    Application& application() { return app_; }
    ZoneDessin* zoneDessin() const { return Img_Dessin_; }
    QProgressBar* barreProgression() const { return ProgressBar_; }
    QLabel* etiquetteCalcul() const { return Etq_CalculEnCours_; }
    // The maker's logo and the company logo of the page frame.
    PageLogos& logos() { return logos_; }

    // Zoom factor of the current view: 1 for the whole view, at most 100.
    double FacteurZoom = 1;
    // The recent-files list of the per-user folder ("" when there is no such
    // folder: no list is kept then).
    std::string FichierDerniersFichiers;
    // The Open and Save-As dialogs; tests replace it.
    ChoixFichier choixFichier = choisirFichierQt;
    // Starts the editor of the catalogues; tests replace it.
    LanceurProgramme lanceur = lancerProgrammeDetache;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void construireControles();
    void construireMenus();
    void donnerRaccourcis();
    void remplirMenuDonnees();
    void nommerMenuDonnees();
    void construireBarreEtat();
    void calculer();
    // Shows the dialog of the entry, when it exists.
    void ouvrir(const Dialogue& dialogue);
    bool commandeExiste(int index) const;
    // An item whose command is the window's own.
    bool elementPropre(QAction* item) const;
    // File commands.
    void nouveauProjet();
    void ouvrirProjet();
    void enregistrerProjet();
    void enregistrerProjetSous();
    void ouvrirDernierFichier(int n);
    bool confirmerOuverture();
    // Nothing to lose: the project is saved, or is still the new project it
    // was made as (no question then on opening another or on quitting).
    bool rienAPerdre() const;
    bool lireProjet(const std::string& chemin);
    void afficherProjet();
    void adopterDossierDe(const std::string& chemin);
    void ajouterAuxDerniersFichiers();
    std::string cheminPourEnregistrer();
    bool ecrireProjet(const std::string& chemin);
    bool enregistrerAvantDeQuitter();
    void supprimerFichiersDuCalcul();
    void rendreIndisponible(QAction* action);
    // Drawing area.
    void construireZoneDessin();
    bool modeZoom() const;
    void deplacerVue(const QScrollBar& barre, double& origine, double origineEntiere, double taille);
    void afficherCasDeLaPhase();
    void commencerBande(double x, double y);
    void etirerBande(double x);
    void appliquerBande();
    void deplacerCurseurAbscisse(double x);
    // Options commands.
    void choisirLangue();
    void copierImage();
    void imprimerVue();
    void imprimerPageCouchee(const std::string& procedure,
                             const std::function<void(DrawTarget&)>& dessin);

    Application& app_;
    CommandesFenetre commandes_;
    PageLogos logos_;

    // The project as New made it, while it stands for a new project.
    std::optional<ProjectData> projetNeuf_;
    bool ChargementEnCours_ = false;
    bool bloquee_ = false;
    bool redessinEnAttente_ = false;  // a resize came while locked
    int IndexBoutonZoom_ = 0;
    double XDebutZoom_ = 0;
    double YDebutZoom_ = 0;
    BoundedArray<std::string> TextesBulles_{1, 16};
    std::string TexteUnites_;
    std::string TexteFichier_;
    std::string texteIndisponible_;

    QToolBar* Toolbar_ = nullptr;
    BoundedArray<QAction*> Buttons_{1, 26};
    std::map<std::string, QIcon> ImageList1_;
    ZoneDessin* Img_Dessin_ = nullptr;
    QScrollBar* DFH_ = nullptr;
    QScrollBar* DFV_ = nullptr;
    QFrame* Lin_Abscisse_ = nullptr;
    QLabel* Etq_Abscisse_ = nullptr;
    QGroupBox* Cdr_OptionsDessin_ = nullptr;
    QGroupBox* Cdr_OptionsDessinConstruction_ = nullptr;
    BoundedArray<QCheckBox*> CCh_CasDeCharges_{0, 2};
    BoundedArray<QCheckBox*> CCh_CasConstruction_{0, 1};
    BoundedArray<QCheckBox*> CCh_TypeCharges_{0, 2};
    BoundedArray<QRadioButton*> Opt_DessinPhase_{0, 1};
    QWidget* Img_Progression_ = nullptr;
    QLabel* Etq_CalculEnCours_ = nullptr;
    QProgressBar* ProgressBar_ = nullptr;
    QLabel* Etq_ModeExpert_ = nullptr;
    BoundedArray<QLabel*> Panels_{1, 4};
    BoundedArray<QMenu*> Menus_{0, 3};  // Fichier, Edition, Options, Quid
    // The keyboard's road to the toolbar: every command button but the zoom,
    // the same actions as the toolbar's (their state is the buttons' own).
    QMenu* Mnu_Donnees_ = nullptr;
    BoundedArray<QAction*> Mnu_sFichier_{0, 10};
    BoundedArray<QAction*> Mnu_sEdition_{0, 8};
    BoundedArray<QAction*> Mnu_sOption_{0, 3};
    BoundedArray<QAction*> Mnu_sQuid_{0, 1};
};

}  // namespace zel
