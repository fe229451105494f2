#include "ui/main/Frm_ZEL.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/RecentFiles.h"
#include "core/TextFile.h"
#include "mechanics/NewProject.h"
#include "output/Aide.h"
#include "output/LireBMP.h"
#include "platform/Platform.h"
#include "ui/main/ZoneDessin.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <functional>

// message keys: NONDISPONIBLE MENUDONNEES

namespace zel {

namespace {

// A command button of the toolbar: its index, its key, its picture in the
// bank and its tooltip among TextesBulles (1 for line 30 of "#ZEL").
struct BoutonCommande {
    int index;
    const char* cle;
    const char* image;
    int bulle;
};

// In index order; the other indexes are separators. The tooltips follow the
// order of the language file, where maintiens comes before etaiement.
constexpr BoutonCommande BoutonsCommande[] = {
    {2, "references", "ICON01", 1},   {4, "parametres", "ICON02", 2},
    {5, "dalle", "ICON08", 3},        {6, "section", "ICON03", 4},
    {7, "materiaux", "ICON04", 5},    {8, "connexion", "ICON05", 6},
    {10, "etaiement", "ICON11", 8},   {11, "maintiens", "ICON12", 7},
    {13, "charges", "ICON06", 9},     {15, "feu", "ICON15", 10},
    {17, "gamma", "ICON14", 11},      {18, "combinaisons", "ICON09", 12},
    {20, "vibrations", "ICON16", 13}, {22, "edition", "ICON07", 14},
    {24, "diagrammes", "ICON10", 15}, {26, "zoom", "ZOOM", 16},
};
constexpr int NombreBoutons = 26;
constexpr int LignesZEL = 47;

// The colour the toolbar pictures are drawn on, shown as transparent.
const QColor MasqueImages(192, 192, 192);

const BoutonCommande* boutonDeCle(const std::string& cle) {
    for (const BoutonCommande& b : BoutonsCommande)
        if (cle == b.cle)
            return &b;
    return nullptr;
}

QString texte(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Frm_ZEL::Frm_ZEL(Application& app, CommandesFenetre commandes, QWidget* parent)
    : QMainWindow(parent), app_(app), commandes_(std::move(commandes)) {
    setObjectName("Frm_ZEL");
    setProperty(ProprieteContexteAide, 2001);
    installerAideF1(this, app.run);
    construireControles();
    construireMenus();
    construireZoneDessin();
    construireBarreEtat();
    Form_Load();
}

Frm_ZEL::~Frm_ZEL() = default;

void Frm_ZEL::construireControles() {
    setWindowTitle("Calcul de poutre mixte");
    Toolbar_ = addToolBar("Toolbar");
    Toolbar_->setObjectName("Toolbar");
    Toolbar_->setMovable(false);
    Toolbar_->setIconSize(QSize(32, 32));

    Img_Dessin_ = new ZoneDessin(this);
    setCentralWidget(Img_Dessin_);

    Cdr_OptionsDessin_ = new QGroupBox(Img_Dessin_);
    Cdr_OptionsDessin_->setObjectName("Cdr_OptionsDessin");
    auto* options = new QVBoxLayout(Cdr_OptionsDessin_);
    const auto caseACocher = [&](const QString& nom, const char* titre, QColor couleur) {
        auto* box = new QCheckBox(titre, Cdr_OptionsDessin_);
        box->setObjectName(nom);
        box->setChecked(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, couleur);
        box->setPalette(palette);
        options->addWidget(box);
        return box;
    };
    const QColor couleursCas[] = {QColor(0, 0, 64), QColor(0, 128, 0), QColor(192, 0, 0)};
    for (int i = 0; i <= 2; ++i)
        CCh_CasDeCharges_[i] = caseACocher(QString("CCh_CasDeCharges(%1)").arg(i),
                                           i == 0 ? "Cas n°1" : i == 1 ? "Cas n°2" : "Cas n°3",
                                           couleursCas[i]);
    const QColor couleursConstruction[] = {QColor(0, 0, 64), QColor(0, 0, 255)};
    for (int i = 0; i <= 1; ++i) {
        CCh_CasConstruction_[i] = caseACocher(QString("CCh_CasConstruction(%1)").arg(i), "Cas n°1",
                                              couleursConstruction[i]);
        CCh_CasConstruction_[i]->hide();
    }
    const char* typesCharges[] = {"Ch. surfaciques", "Ch. linéiques", "Ch. concentrées"};
    for (int i = 0; i <= 2; ++i)
        CCh_TypeCharges_[i] =
            caseACocher(QString("CCh_TypeCharges(%1)").arg(i), typesCharges[i], Qt::black);
    Cdr_OptionsDessin_->hide();

    Cdr_OptionsDessinConstruction_ = new QGroupBox(Img_Dessin_);
    Cdr_OptionsDessinConstruction_->setObjectName("Cdr_OptionsDessinConstruction");
    auto* phases = new QVBoxLayout(Cdr_OptionsDessinConstruction_);
    const char* titresPhases[] = {"Phase de construction", "Phase définitive"};
    for (int i = 0; i <= 1; ++i) {
        Opt_DessinPhase_[i] = new QRadioButton(titresPhases[i], Cdr_OptionsDessinConstruction_);
        Opt_DessinPhase_[i]->setObjectName(QString("Opt_DessinPhase(%1)").arg(i));
        phases->addWidget(Opt_DessinPhase_[i]);
    }
    Opt_DessinPhase_[1]->setChecked(true);
    Cdr_OptionsDessinConstruction_->hide();

    Img_Progression_ = new QWidget(Img_Dessin_);
    Img_Progression_->setObjectName("Img_Progression");
    Img_Progression_->setAutoFillBackground(true);
    // Wide enough for the longest caption of a run (the fire search), which
    // wraps rather than being cut at both ends.
    Img_Progression_->setFixedSize(520, 110);
    auto* progression = new QVBoxLayout(Img_Progression_);
    Etq_CalculEnCours_ = new QLabel("Calcul en cours", Img_Progression_);
    Etq_CalculEnCours_->setObjectName("Etq_CalculEnCours");
    Etq_CalculEnCours_->setAlignment(Qt::AlignCenter);
    Etq_CalculEnCours_->setWordWrap(true);
    QFont gras = Etq_CalculEnCours_->font();
    gras.setBold(true);
    Etq_CalculEnCours_->setFont(gras);
    ProgressBar_ = new QProgressBar(Img_Progression_);
    ProgressBar_->setObjectName("ProgressBar");
    ProgressBar_->setRange(0, 100);
    progression->addWidget(Etq_CalculEnCours_);
    progression->addWidget(ProgressBar_);
    Img_Progression_->hide();

    Etq_ModeExpert_ = new QLabel("Mode expert", Img_Dessin_);
    Etq_ModeExpert_->setObjectName("Etq_ModeExpert");
    QPalette rouge = Etq_ModeExpert_->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    Etq_ModeExpert_->setPalette(rouge);
    Etq_ModeExpert_->adjustSize();
    Etq_ModeExpert_->hide();
}

void Frm_ZEL::construireMenus() {
    const auto menu = [&](int i, const char* nom, const char* titre) {
        Menus_[i] = menuBar()->addMenu(titre);
        Menus_[i]->setObjectName(nom);
        Menus_[i]->menuAction()->setObjectName(nom);
        Menus_[i]->setToolTipsVisible(true);
        return Menus_[i];
    };
    // Each item: its caption, "-" for a separator.
    const auto elements = [&](QMenu* m, const char* nom, BoundedArray<QAction*>& items,
                              std::initializer_list<const char*> titres) {
        int i = 0;
        for (const char* titre : titres) {
            QAction* item = std::string(titre) == "-" ? m->addSeparator() : m->addAction(titre);
            const QString cle = QString("%1(%2)").arg(nom).arg(i);
            item->setObjectName(cle);
            items[i++] = item;
            if (item->isSeparator())
                continue;
            connect(item, &QAction::triggered, this, [this, cle] {
                auto commande = commandes_.ElementsMenu.find(cle.toStdString());
                if (commande != commandes_.ElementsMenu.end() && commande->second)
                    commande->second(*this);
            });
        }
    };
    elements(menu(0, "Mnu_Fichier", "&Fichier"), "Mnu_sFichier", Mnu_sFichier_,
             {"Nouveau", "Ouvrir", "Enregistrer", "Enregistrer sous...", "-", "Quitter", "-", "", "",
              "", ""});
    elements(menu(1, "Mnu_Edition", "&Edition"), "Mnu_sEdition", Mnu_sEdition_,
             {"Editer le catalogue GOUJONS", "Editer le catalogue BACS",
              "Editer le catalogue MATERIAUX DE PROTECTION", "-", "Vue section transversale",
              "Vue longitudinale", "-", "Copier l'image", "Imprimer l'image"});
    elements(menu(2, "Mnu_Options", "&Options"), "Mnu_sOption", Mnu_sOption_,
             {"Langue...", "Unités...", "Coefficients nationaux...",
              "Options de la note de calculs..."});
    elements(menu(3, "Mnu_Quid", "&?"), "Mnu_sQuid", Mnu_sQuid_, {"Aide", "A propos de..."});

    // The window's own items: the project file, quitting and the choice of the view.
    for (int i : {0, 1, 2, 3, 7, 8, 9, 10})
        connect(Mnu_sFichier_[i], &QAction::triggered, this, [this, i] { Mnu_sFichier_Click(i); });
    connect(Mnu_sFichier_[5], &QAction::triggered, this, &QWidget::close);
    for (int i : {4, 5}) {
        Mnu_sEdition_[i]->setCheckable(true);
        connect(Mnu_sEdition_[i], &QAction::triggered, this, [this, i] { Mnu_sEdition_Click(i); });
    }
    for (int i = 0; i <= 3; ++i)
        connect(Mnu_sOption_[i], &QAction::triggered, this, [this, i] { Mnu_sOption_Click(i); });
    for (int i : {0, 1, 2})
        connect(Mnu_sEdition_[i], &QAction::triggered, this, [this, i] { Mnu_sEdition_Click(i); });
    connect(Mnu_sQuid_[0], &QAction::triggered, this, [this] { Mnu_sQuid_Click(0); });

    Mnu_Donnees_ = new QMenu(QString::fromUtf8("&Données"), this);
    Mnu_Donnees_->setObjectName("Mnu_Donnees");
    Mnu_Donnees_->menuAction()->setObjectName("Mnu_Donnees");
    Mnu_Donnees_->setToolTipsVisible(true);
    menuBar()->insertMenu(Menus_[2]->menuAction(), Mnu_Donnees_);
    donnerRaccourcis();
}

// The standard keys of the platform, where a command has one. Help keeps F1
// of the whole window (installerAideF1), which opens the window's own page.
void Frm_ZEL::donnerRaccourcis() {
    const std::pair<QAction*, QKeySequence::StandardKey> raccourcis[] = {
        {Mnu_sFichier_[0], QKeySequence::New},    {Mnu_sFichier_[1], QKeySequence::Open},
        {Mnu_sFichier_[2], QKeySequence::Save},   {Mnu_sFichier_[3], QKeySequence::SaveAs},
        {Mnu_sFichier_[5], QKeySequence::Quit},   {Mnu_sEdition_[7], QKeySequence::Copy},
        {Mnu_sEdition_[8], QKeySequence::Print},
    };
    for (const auto& [item, touche] : raccourcis)
        item->setShortcut(touche);
}

// The toolbar's actions, in its order, with a separator before the
// calculation as the toolbar has.
void Frm_ZEL::remplirMenuDonnees() {
    Mnu_Donnees_->clear();
    for (const BoutonCommande& b : BoutonsCommande) {
        if (b.index == IndexBoutonZoom_)
            continue;
        if (std::string(b.cle) == "edition")
            Mnu_Donnees_->addSeparator();
        Mnu_Donnees_->addAction(Buttons_[b.index]);
    }
}

// The menu items show the tooltips' texts with a letter to type, the first
// of its text that no item before it took; the toolbar shows icons only.
void Frm_ZEL::nommerMenuDonnees() {
    try {
        Mnu_Donnees_->setTitle(texte(languageText("MENUDONNEES")));
    } catch (const std::exception&) {
        // the French title stays; the missing file has been reported
    }
    QString prises;
    for (const BoutonCommande& b : BoutonsCommande) {
        if (b.index == IndexBoutonZoom_)
            continue;
        QString t = texte(TextesBulles_[b.bulle]);
        t.replace("&", "&&");
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t[i].toUpper();
            if (c.isLetter() && !prises.contains(c)) {
                prises += c;
                t.insert(i, QLatin1Char('&'));
                break;
            }
        }
        Buttons_[b.index]->setText(t);
    }
}

void Frm_ZEL::construireBarreEtat() {
    QStatusBar* barre = statusBar();
    barre->setObjectName("STB_Barre");
    barre->setSizeGripEnabled(false);
    for (int i = 1; i <= 4; ++i) {
        Panels_[i] = new QLabel(barre);
        Panels_[i]->setObjectName(QString("Panels(%1)").arg(i));
        Panels_[i]->setFrameShape(QFrame::StyledPanel);
        barre->addWidget(Panels_[i], i == 4 ? 1 : 0);
    }
    // The date and the time are the status bar's own and stay current.
    const auto horloge = [this] {
        const QDateTime maintenant = QDateTime::currentDateTime();
        Panels_[1]->setText(QLocale().toString(maintenant.date(), QLocale::ShortFormat));
        Panels_[2]->setText(maintenant.time().toString("HH:mm"));
    };
    horloge();
    auto* minuterie = new QTimer(this);
    connect(minuterie, &QTimer::timeout, this, horloge);
    minuterie->start(1000);
}

void Frm_ZEL::Form_Load() {
    ChargementEnCours_ = true;
    RunState& run = app_.run;
    if (run.ModeTables)
        return;  // the window only holds its controls then
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->geometry();
        resize(zone.width(), static_cast<int>(0.9 * zone.height()));
        move(zone.center() - rect().center());
    }
    if (app_.settings.Fenetre != 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    PositionObjets();
    LireMSG();
    BarredEtat();
    BarredOutils();
    chargerLogos(logos_, run.RepCatalogues);

    // The program's picture is the icon of this window and of every dialog.
    QImage icone;
    LireBMP(icone, "ZEL");
    if (!icone.isNull()) {
        setWindowIcon(QIcon(QPixmap::fromImage(icone)));
        QApplication::setWindowIcon(windowIcon());
    }

    EtatBarredOutils();
    // A window opened on no file starts from a new project: what New makes.
    if (run.FichierProjet.empty() && run.DonneesEnregistrees == FlagFalse) {
        Application neuf = app_;
        InitialiserDonnees(neuf.project, neuf.run, neuf.settings);
        projetNeuf_ = neuf.project;
    }
    Mnu_sEdition_Click(4);
    if (!run.RepApplicationData.empty())
        FichierDerniersFichiers = run.RepApplicationData + NomFichierDerniersFichiers;
    AfficherDerniersFichiers();
    ChargementEnCours_ = false;
}

void Frm_ZEL::LireMSG() {
    SectionLines section = LireSectionMSG("#ZEL", 47, "LireMSG", MarkerRule::WholeLine);
    static_assert(LignesZEL == 47);
    const auto titre = [](QAction* item) {
        return [item](const std::string& t) { item->setText(texte(t)); };
    };
    const auto menu = [](QMenu* m) { return [m](const std::string& t) { m->setTitle(texte(t)); }; };
    const auto bouton = [](QAbstractButton* b) {
        return [b](const std::string& t) { b->setText(texte(t)); };
    };
    const auto bulle = [this](int i) { return [this, i](const std::string& t) { TextesBulles_[i] = t; }; };
    std::vector<std::function<void(const std::string&)>> cibles = {
        [this](const std::string& t) { setWindowTitle(texte(t)); },
        menu(Menus_[0]), titre(Mnu_sFichier_[0]), titre(Mnu_sFichier_[1]), titre(Mnu_sFichier_[2]),
        titre(Mnu_sFichier_[3]), titre(Mnu_sFichier_[5]),
        menu(Menus_[1]), titre(Mnu_sEdition_[0]), titre(Mnu_sEdition_[1]), titre(Mnu_sEdition_[2]),
        titre(Mnu_sEdition_[4]), titre(Mnu_sEdition_[5]), titre(Mnu_sEdition_[7]),
        titre(Mnu_sEdition_[8]),
        menu(Menus_[2]), titre(Mnu_sOption_[0]), titre(Mnu_sOption_[1]), titre(Mnu_sOption_[2]),
        titre(Mnu_sOption_[3]),
        titre(Mnu_sQuid_[0]), titre(Mnu_sQuid_[1]),
        [this](const std::string& t) {
            const char* cas[] = {" (G)", " (Q1)", " (Q2)"};
            for (int i = 0; i <= 2; ++i)
                CCh_CasDeCharges_[i]->setText(texte(t + cas[i]));
            CCh_CasConstruction_[0]->setText(texte(t + " (g)"));
            CCh_CasConstruction_[1]->setText(texte(t + " (Qc)"));
        },
        bouton(CCh_TypeCharges_[0]), bouton(CCh_TypeCharges_[1]), bouton(CCh_TypeCharges_[2]),
        bouton(Opt_DessinPhase_[0]), bouton(Opt_DessinPhase_[1]),
        [this](const std::string& t) { Etq_CalculEnCours_->setText(texte(t)); },
    };
    for (int i = 1; i <= 16; ++i)
        cibles.push_back(bulle(i));
    cibles.push_back([this](const std::string& t) { TexteUnites_ = t; });
    cibles.push_back([this](const std::string& t) { TexteFichier_ = t; });
    assert(cibles.size() == LignesZEL);
    for (size_t i = 0; i < section.lines.size(); ++i)
        cibles[i](section.lines[i]);

    // The tooltip of a command not available yet, in the same language; a
    // file that could not be read has been reported above.
    try {
        texteIndisponible_ = languageText("NONDISPONIBLE");
    } catch (const std::exception&) {
    }
}

void Frm_ZEL::BarredEtat() {
    const DisplayUnits& u = app_.settings.Unites;
    Panels_[3]->setText(texte(TexteUnites_ + " : " + u.NomsUnitesForce[u.UniteForce] + " - " +
                              u.NomsUnitesLongueur[u.UniteLongueur]));
    Panels_[4]->setText(texte(TexteFichier_ + " : " + app_.run.FichierProjet));
}

void Frm_ZEL::BarredOutils() {
    for (const BoutonCommande& b : BoutonsCommande) {
        // Each picture is read on its own, so that a picture missing from the
        // bank leaves its button without one rather than with its neighbour's.
        QImage image;
        LireBMP(image, b.image);
        QPixmap pixmap = QPixmap::fromImage(image);
        if (!pixmap.isNull())
            pixmap.setMask(pixmap.createMaskFromColor(MasqueImages));
        ImageList1_[b.cle] = QIcon(pixmap);
    }
    Toolbar_->clear();
    const BoutonCommande* prochain = std::begin(BoutonsCommande);
    for (int index = 1; index <= NombreBoutons; ++index) {
        if (prochain == std::end(BoutonsCommande) || prochain->index != index) {
            Buttons_[index] = Toolbar_->addSeparator();
            continue;
        }
        QAction* action = Toolbar_->addAction(ImageList1_[prochain->cle], "");
        action->setObjectName(prochain->cle);
        connect(action, &QAction::triggered, this, [this, index] { Toolbar_ButtonClick(index); });
        Buttons_[index] = action;
        ++prochain;
    }
    IndexBoutonZoom_ = boutonDeCle("zoom")->index;
    QAction* zoom = Buttons_[IndexBoutonZoom_];
    zoom->setCheckable(true);
    zoom->setText("Zoom");
    if (auto* bouton = qobject_cast<QToolButton*>(Toolbar_->widgetForAction(zoom)))
        bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    remplirMenuDonnees();
    InitialiserBulles();
}

void Frm_ZEL::InitialiserBulles() {
    for (const BoutonCommande& b : BoutonsCommande) {
        QAction* action = Buttons_[b.index];
        if (!commandeExiste(b.index)) {
            rendreIndisponible(action);
            continue;
        }
        action->setToolTip(texte(TextesBulles_[b.bulle]));
        action->setWhatsThis(texte(TextesBulles_[b.bulle]));
    }
    nommerMenuDonnees();
    for (BoundedArray<QAction*>* items : {&Mnu_sFichier_, &Mnu_sEdition_, &Mnu_sOption_, &Mnu_sQuid_})
        for (QAction* item : *items) {
            const bool propre = elementPropre(item);
            const auto commande = commandes_.ElementsMenu.find(item->objectName().toStdString());
            if (!item->isSeparator() && !propre &&
                (commande == commandes_.ElementsMenu.end() || !commande->second))
                rendreIndisponible(item);
        }
}

void Frm_ZEL::rendreIndisponible(QAction* action) {
    action->setEnabled(false);
    action->setToolTip(texte(texteIndisponible_));
    action->setWhatsThis(texte(texteIndisponible_));
}

bool Frm_ZEL::commandeExiste(int index) const {
    const CommandesFenetre& c = commandes_;
    switch (index) {
    case 2: return bool(c.References);
    case 4: return bool(c.ParametresGeneraux);
    case 5: return bool(c.Dalle);
    case 6: return bool(c.Section);
    case 7: return bool(c.Materiaux);
    case 8: return c.Connecteur && c.Connexion;
    case 10: return bool(c.Etaiement);
    case 11: return bool(c.Maintiens);
    case 13: return bool(c.Chargement);
    case 15: return bool(c.Feu);
    case 17: return bool(c.Coefficients);
    case 18: return bool(c.Combinaisons);
    case 20: return bool(c.HIVOSS);
    case 22: return bool(c.ExecuterCalculs);
    case 24: return bool(c.Diagrammes);
    default: return true;  // the zoom, the window's own
    }
}

void Frm_ZEL::EtatBarredOutils() {
    const ProjectData& projet = app_.project;
    const RunState& run = app_.run;
    const int type = projet.TypePoutre;
    for (const BoutonCommande& b : BoutonsCommande) {
        QAction* action = Buttons_[b.index];
        const std::string cle = b.cle;
        bool regle = true;
        if (cle == "diagrammes")
            regle = run.ResultatsValides != 0;
        else if (cle == "connexion" || cle == "etaiement")
            regle = type == 2;
        else if (cle == "maintiens")
            regle = !((type == 2 && projet.Etaiement.TypeEtaiement == 1) || (type >= 3 && type <= 6));
        else if (cle == "vibrations") {
            action->setVisible(run.ModeExpert != 0);
            if (run.ModeExpert == 0)
                continue;  // hidden, its state left as it was
            regle = projet.Portees[0] <= 0 && projet.Portees[2] <= 0;
        }
        action->setEnabled(regle && commandeExiste(b.index));
    }
}

void Frm_ZEL::ouvrir(const Dialogue& dialogue) {
    if (dialogue)
        dialogue(*this);
}

void Frm_ZEL::Toolbar_ButtonClick(int index) {
    if (index == IndexBoutonZoom_) {
        // Zoom mode: a cross over the drawing area; leaving it shows the whole view again.
        if (Buttons_[index]->isChecked()) {
            Img_Dessin_->setCursor(Qt::CrossCursor);
        } else {
            Img_Dessin_->unsetCursor();
            DessinerNouveau();
        }
        return;
    }
    RunState& run = app_.run;
    const ProjectData& projet = app_.project;
    CommandesFenetre& c = commandes_;
    run.DonneesModifiees = FlagFalse;
    const auto changees = [&run] { return run.DonneesModifiees != 0; };
    const auto elevation = [this] { return vueCourante() == 2; };
    switch (index) {
    case 2: ouvrir(c.References); break;
    case 4: ouvrir(c.ParametresGeneraux); if (changees()) DessinerNouveau(); break;
    case 5: ouvrir(c.Dalle); if (changees()) DessinerNouveau(); break;
    case 6: ouvrir(c.Section); if (changees()) DessinerNouveau(); break;
    case 7: ouvrir(c.Materiaux); RedessinerVue(); break;
    case 8: {
        const BacAcier& bac = projet.Bac;
        if (projet.TypeDalle == 2 && bac.LargeurB1 * bac.LargeurB2 * bac.Entraxe * bac.Hauteur < 0.1) {
            Message("!", MessageStyle::Ok, "BACNONDEFINIPOURCONNEXION");
            return;
        }
        ouvrir(c.Connecteur);
        ouvrir(c.Connexion);
        break;
    }
    case 10: ouvrir(c.Etaiement); if (elevation() && changees()) DessinerNouveau(); break;
    case 11: ouvrir(c.Maintiens); if (changees()) DessinerNouveau(); break;
    case 13: ouvrir(c.Chargement); if (elevation() && changees()) DessinerNouveau(); break;
    case 15: ouvrir(c.Feu); break;
    case 17:
        run.EditionCoefficientsDefaut = FlagFalse;
        ouvrir(c.Coefficients);
        break;
    case 18: ouvrir(c.Combinaisons); break;
    case 20: ouvrir(c.HIVOSS); break;
    case 22: calculer(); break;
    case 24: ouvrir(c.Diagrammes); break;
    default: break;
    }
    EtatBarredOutils();
    activateWindow();
}

void Frm_ZEL::calculer() {
    RunState& run = app_.run;
    BloquerInterface(true);
    try {
        if (commandes_.ExecuterCalculs)
            commandes_.ExecuterCalculs();
    } catch (const std::exception& error) {
        // The run traps its own failures; whatever escapes it still unlocks
        // the window and leaves no result.
        run.ResultatsValides = FlagFalse;
        showProcedureError("ExecuterCalculs", error);
    }
    BloquerInterface(false);
    if (run.ResultatsValides != 0)
        ouvrir(commandes_.Edition);
}

void Frm_ZEL::BloquerInterface(bool bloquer) {
    bloquee_ = bloquer;
    if (bloquer)
        Img_Progression_->move((Img_Dessin_->width() - Img_Progression_->width()) / 2,
                               (Img_Dessin_->height() - Img_Progression_->height()) / 2);
    Img_Progression_->setVisible(bloquer);
    Toolbar_->setEnabled(!bloquer);
    for (QMenu* menu : Menus_)
        menu->menuAction()->setEnabled(!bloquer);
    Mnu_Donnees_->menuAction()->setEnabled(!bloquer);
    Img_Dessin_->setVerrouillee(bloquer);
    Cdr_OptionsDessin_->setEnabled(!bloquer);
    Cdr_OptionsDessinConstruction_->setEnabled(!bloquer);
    if (!bloquer && redessinEnAttente_) {
        redessinEnAttente_ = false;
        DessinerNouveau();
    }
}

void Frm_ZEL::closeEvent(QCloseEvent* event) {
    if (bloquee_) {
        platform().beep();
        event->ignore();
        return;
    }
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

void Frm_ZEL::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (ChargementEnCours_ || isMinimized())
        return;
    PositionObjets();
    if (bloquee_)
        redessinEnAttente_ = true;
    else
        DessinerNouveau();
}

int Frm_ZEL::vueCourante() const { return Mnu_sEdition_[5]->isChecked() ? 2 : 1; }

void Frm_ZEL::RedessinerVue() {
    if (commandes_.DessinerVue)
        commandes_.DessinerVue(*this, vueCourante(), FacteurZoom);
}

void Frm_ZEL::Mnu_sEdition_Click(int index) {
    if (index >= 0 && index <= 2) {
        try {
            editerCatalogue(index, app_.run.RepCatalogues, lanceur);
        } catch (const std::exception& error) {
            showProcedureError("MnuEdition", error);
        }
        return;
    }
    if (index == 7) {
        copierImage();
        return;
    }
    if (index == 8) {
        imprimerVue();
        return;
    }
    if (index != 4 && index != 5)
        return;
    Mnu_sEdition_[4]->setChecked(index == 4);
    Mnu_sEdition_[5]->setChecked(index == 5);
    Cdr_OptionsDessin_->setVisible(index == 5);
    // DessinerNouveau shows the phase frame on the elevation of a composite
    // beam not fully propped, and selects the final phase when it stays hidden.
    DessinerNouveau();
}

void Frm_ZEL::Mnu_sQuid_Click(int index) {
    if (index == 0)
        ouvrirDocument(pageAide(app_.run, 0));  // the index of the language's help
}

}  // namespace zel
