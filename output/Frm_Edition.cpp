#include "output/Frm_Edition.h"

#include "core/Application.h"
#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "output/Aide.h"
#include "output/Imprimante.h"
#include "output/LireBMP.h"
#include "output/QPainterTarget.h"
#include "output/WheelCtl.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zel {

namespace {

// Frame of the pages, left of the visible frame (120 twips at 15 twips a pixel).
constexpr int MargeCadre = 8;

// A page box: shows its persistent page picture.
class BoitePage : public QWidget {
public:
    BoitePage(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(QPoint(0, 0), image_);
    }

private:
    const QImage& image_;
};

// Eats the wheel events of the vertical scroll bar: the relay scrolls it.
class SansRoulette : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel; }
};

QSize tailleEcran() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// The part of the screen a window may take: without the task bar and
// docks of the desktop.
QRect zoneDisponible() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A toolbar picture of the picture bank; nothing when the bank lacks it.
QIcon iconeBanque(const std::string& nom) {
    QImage picture;
    LireBMP(picture, nom);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

// The text of a message key, "" when the language file lacks it.
QString texteCle(const std::string& cle) {
    try {
        return QString::fromStdString(languageText(cle));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

Frm_Edition::Frm_Edition(Application& app, const PageLogos& logos, ServicesEdition services,
                         QWidget* parent)
    : QDialog(parent), app_(app), logos_(logos), services_(std::move(services)) {
    setObjectName("Frm_Edition");
    setModal(true);
    setProperty(ProprieteContexteAide, 2011);
    installerAideF1(this, app.run);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    env_ = std::make_unique<EnvironnementPage>(EnvironnementPage{app.run, app.project, app.settings, logos});
    try {
        Form_Load();
        ouvert_ = true;
    } catch (const std::exception& error) {
        // The viewer closes and the program goes on: no failure of the viewer
        // ends the program without a word.
        if (WheelCtl1_)
            WheelCtl1_->unHook();
        platform().setBusyPointer(false);
        showProcedureError("Form_Load", error);
    }
}

Frm_Edition::~Frm_Edition() = default;

bool Frm_Edition::afficher(Application& app, const PageLogos& logos, const ServicesEdition& services,
                           QWidget* parent) {
    Frm_Edition viewer(app, logos, services, parent);
    if (!viewer.ouvert())
        return false;
    viewer.exec();
    return true;
}

void Frm_Edition::Form_Load() {
    RunState& run = app_.run;
    WheelCtl1_ = std::make_unique<WheelCtl>([this](int delta, int, int, int) { WheelRotate(delta); });
    Menus();
    PanneauImpression();
    LireMSG();
    if (parentWidget())
        setWindowIcon(parentWidget()->windowIcon());
    run.ChargementEdition = 1;
    platform().setBusyPointer(true);
    BarredOutils();
    PositionObjets();
    AfficherImprimantes();
    run.ChargementEdition = 0;
    Form_Resize();

    pages_ = PagesNote{};
    FichierNote = CheminNote(run);
    if (!FichierExiste(FichierNote)) {
        platform().setBusyPointer(false);
        Message("!", MessageStyle::Ok, "FICHIERNONTROUVE", FichierNote);
        run.ChargementEdition = 1;
        return;
    }
    QPainterTarget& premiere = *cibles_[0];
    // A page holds no more lines than the printer's page takes either.
    QPainterTarget mesureImprimante(Imprimante::courante().printer());
    mesureImprimante.setNoteFonts(polices());
    const bool coupee = couperPages(premiere, mesureImprimante, pages_);
    Img_Note_[0]->update();
    if (!coupee) {
        platform().setBusyPointer(false);
        Message("!", MessageStyle::Ok, "FICHIERNONCONFORME", FichierNote);
        run.ChargementEdition = 1;
        return;
    }
    PageCourante_ = 1;
    dessinerPage(1);
    Img_Note_[1]->move(0, static_cast<int>(hauteurCadre()));
    Img_Note_[1]->show();
    if (pages_.NombrePages >= 2)
        dessinerPage(2);
    ModeAffichage = 2;
    Form_Resize();
    AfficherTitre();
    platform().setBusyPointer(false);
}

bool Frm_Edition::couperPages(QPainterTarget& boite, DrawTarget& papier, PagesNote& table) {
    // The frame sets the screen's margins and font sizes for the pagination;
    // the page box holds it once painting ends.
    DessinerCadre(boite, 1, 0, *env_);
    boite.setFontName(app_.settings.PoliceNormale);
    boite.setFontSize(app_.run.TaillesPolice[2]);
    boite.end();
    return CalculLignesParPage(FichierNote, boite, papier, app_.run, app_.settings, table);
}

bool Frm_Edition::couperPourImpression(DrawTarget& papier) {
    // The screen's page box as the viewer framed it when it opened, on a
    // picture of its own: the page in view stays as it is.
    QImage brouillon = pageImage(images_[0].width(), images_[0].height(), images_[0].logicalDpiX());
    QPainterTarget boite(brouillon, tailleEcran().width());
    boite.setNoteFonts(polices());
    return couperPages(boite, papier, pagesPapier_);
}

void Frm_Edition::LireMSG() {
    const SectionLines section = LireSectionMSG("#EDITION", 23);
    auto ligne = [&](size_t n, const std::function<void(const QString&)>& appliquer) {
        if (n <= section.lines.size())
            appliquer(QString::fromStdString(section.lines[n - 1]));
    };
    ligne(1, [&](const QString& t) {
        TitreFenetre = t.toStdString();
        setWindowTitle(t);
    });
    ligne(2, [&](const QString& t) { Mnu_Fichier_->setTitle(t); });
    ligne(3, [&](const QString& t) { Mnu_sFichier_[0]->setText(t); });
    ligne(4, [&](const QString& t) { Mnu_sFichier_[2]->setText(t); });
    ligne(5, [&](const QString& t) { Mnu_sQuid_[0]->setText(t); });
    ligne(6, [&](const QString& t) { Mnu_sQuid_[1]->setText(t); });
    for (size_t i = 0; i < 4; ++i)
        ligne(7 + i, [&](const QString& t) { infobulles_[i] = t; });
    ligne(14, [&](const QString& t) { infobulles_[4] = t; });
    ligne(15, [&](const QString& t) { Cmd_OK_->setText(t); });
    ligne(16, [&](const QString& t) { Cmd_Annuler_->setText(t); });
    ligne(17, [&](const QString& t) { Cdr_OptionsImpression_->setTitle(t); });
    for (int i = 0; i <= 2; ++i)
        ligne(18 + static_cast<size_t>(i), [&](const QString& t) { CCh_Impression_[i]->setText(t); });
    for (int i = 0; i <= 1; ++i)
        ligne(21 + static_cast<size_t>(i), [&](const QString& t) { Opt_ImpressionNote_[i]->setText(t); });
    ligne(23, [&](const QString& t) { Etq_CommentaireListe_->setText(t); });
}

void Frm_Edition::Menus() {
    menus_ = new QMenuBar(this);
    menus_->installEventFilter(this);
    Mnu_Fichier_ = menus_->addMenu("&Fichier");
    Mnu_Fichier_->setObjectName("Mnu_Fichier");
    Mnu_sFichier_[0] = Mnu_Fichier_->addAction("Imprimer");
    Mnu_sFichier_[1] = Mnu_Fichier_->addSeparator();
    Mnu_sFichier_[2] = Mnu_Fichier_->addAction("Quitter");
    Mnu_Quid_ = menus_->addMenu("&?");
    Mnu_Quid_->setObjectName("Mnu_Quid");
    Mnu_sQuid_[0] = Mnu_Quid_->addAction("Aide");
    Mnu_sQuid_[1] = Mnu_Quid_->addAction("A propos de...");
    Mnu_sFichier_[0]->setShortcut(QKeySequence::Print);
    for (size_t i = 0; i < 3; ++i)
        Mnu_sFichier_[i]->setObjectName(QString("Mnu_sFichier(%1)").arg(i));
    for (size_t i = 0; i < 2; ++i)
        Mnu_sQuid_[i]->setObjectName(QString("Mnu_sQuid(%1)").arg(i));
    for (int i : {0, 2})
        connect(Mnu_sFichier_[static_cast<size_t>(i)], &QAction::triggered, this,
                [this, i] { Mnu_sFichier_Click(i); });
    for (int i : {0, 1})
        connect(Mnu_sQuid_[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { Mnu_sQuid_Click(i); });
    // The about box comes with its own service; until then it says it is not
    // available.
    texteIndisponible_ = texteCle("NONDISPONIBLE");
    if (!services_.aPropos) {
        Mnu_sQuid_[1]->setEnabled(false);
        Mnu_sQuid_[1]->setToolTip(texteIndisponible_);
    }
}

void Frm_Edition::Mnu_sFichier_Click(int index) {
    if (index == 0) {
        Opt_ImpressionNote_[0]->setChecked(true);
        Txt_NumeroPage_->clear();
        const QRect zone = rect();
        Img_OptionsImpression_->move(zone.center() - Img_OptionsImpression_->rect().center());
        Img_OptionsImpression_->show();
        Img_OptionsImpression_->raise();
    } else if (index == 2) {
        reject();
    }
}

void Frm_Edition::Mnu_sQuid_Click(int index) {
    if (index == 0)
        ouvrirDocument(pageAide(app_.run, property(ProprieteContexteAide).toInt()));
    else if (index == 1 && services_.aPropos)
        services_.aPropos(this);
}

void Frm_Edition::BarredOutils() {
    Toolbar_ = new QToolBar(this);
    Toolbar_->setObjectName("Toolbar");
    struct Bouton {
        int index;
        const char* cle;
        const char* image;
    };
    const Bouton boutons[] = {{2, "PagePremiere", "PAGEPREM"},
                              {3, "PagePrecedente", "PAGEPREC"},
                              {4, "PageSuivante", "PAGESUIV"},
                              {5, "PageDerniere", "PAGEDERN"},
                              {7, "Impression", "PRINT"}};
    size_t bulle = 0;
    boutons_[1] = Toolbar_->addSeparator();
    for (const Bouton& b : boutons) {
        if (b.index == 7)
            boutons_[6] = Toolbar_->addSeparator();
        QAction* action = Toolbar_->addAction(iconeBanque(b.image), infobulles_[bulle]);
        action->setToolTip(infobulles_[bulle++]);
        action->setObjectName(b.cle);
        const int index = b.index;
        connect(action, &QAction::triggered, this, [this, index] { Toolbar_ButtonClick(index); });
        boutons_[static_cast<size_t>(b.index)] = action;
    }
}

void Frm_Edition::PositionObjets() {
    // The whole window, its title bar included, within the free part of the
    // screen: on a 1366 x 768 screen its lower edge and scroll bar stay in view.
    const QRect zone = zoneDisponible();
    const int barreTitre = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    move(zone.topLeft());
    resize(static_cast<int>(0.9 * zone.width()), std::max(1, zone.height() - barreTitre));
    const int hautMenus = menus_->sizeHint().height();
    menus_->setGeometry(0, 0, width(), hautMenus);
    Toolbar_->setGeometry(0, hautMenus, width(), Toolbar_->sizeHint().height());

    Img_Cadre_ = new QWidget(this);
    Img_Cadre_->setObjectName("Img_Cadre");
    const int haut = hautMenus + Toolbar_->sizeHint().height();
    Img_Cadre_->setGeometry(MargeCadre, haut, width() - 2 * MargeCadre, height() - haut);
    DFV_ = new QScrollBar(Qt::Vertical, Img_Cadre_);
    DFV_->setObjectName("DFV");
    DFV_->installEventFilter(new SansRoulette(DFV_));
    DFH_ = new QScrollBar(Qt::Horizontal, Img_Cadre_);
    DFH_->setObjectName("DFH");
    const int largeurDFV = DFV_->sizeHint().width();
    const int hauteurDFH = DFH_->sizeHint().height();

    // The page boxes have the proportions of the printer's paper.
    const QRectF papier = Imprimante::courante().printer().pageLayout().fullRectPoints();
    if (papier.width() <= 0 || papier.height() <= 0)
        throw std::runtime_error("the printer gives no page size");
    const int largeur = std::max(1, Img_Cadre_->width() - largeurDFV);
    const int hauteur = std::max(1, static_cast<int>(std::lround(largeur * papier.height() / papier.width())));
    const int largeurEcran = tailleEcran().width();
    for (size_t k = 0; k < 2; ++k) {
        images_[k] = pageImage(largeur, hauteur, 96);
        cibles_[k] = std::make_unique<QPainterTarget>(images_[k], largeurEcran);
        cibles_[k]->setNoteFonts(polices());
        surfaces_.Img_Note[k] = cibles_[k].get();
        Img_Note_[k] = new BoitePage(images_[k], Img_Cadre_);
        Img_Note_[k]->setObjectName(QString("Img_Note(%1)").arg(k));
        Img_Note_[k]->setGeometry(0, 0, largeur, hauteur);
    }
    Img_Note_[1]->hide();
    DFV_->setGeometry(Img_Cadre_->width() - largeurDFV, 0, largeurDFV, Img_Cadre_->height() - hauteurDFH);
    DFH_->setGeometry(0, Img_Cadre_->height() - hauteurDFH, largeur, hauteurDFH);
    DFV_->raise();
    DFH_->raise();
    connect(DFV_, &QScrollBar::valueChanged, this, &Frm_Edition::DFV_Change);
    connect(DFH_, &QScrollBar::valueChanged, this, &Frm_Edition::DFH_Change);
}

NoteFonts Frm_Edition::polices() const {
    return {app_.settings.PoliceNormale, app_.settings.PoliceSymbole};
}

void Frm_Edition::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (menus_) {
        menus_->setGeometry(0, 0, width(), menus_->height());
        Toolbar_->setGeometry(0, menus_->height(), width(), Toolbar_->height());
    }
    Form_Resize();
}

void Frm_Edition::Form_Resize() {
    if (!Img_Cadre_ || app_.run.ChargementEdition != 0 || isMinimized())
        return;
    const int cinquieme = tailleEcran().height() / 5;
    if (height() < cinquieme) {
        resize(width(), cinquieme);
        return;
    }
    Img_Cadre_->resize(std::max(0, width() - 2 * MargeCadre), std::max(0, height() - Img_Cadre_->y()));
    int W = Img_Cadre_->width();
    int Hv = Img_Cadre_->height();
    const QWidget& boite = *Img_Note_[0];
    const bool horizontale = boite.width() > W;
    DFH_->setVisible(horizontale);
    if (horizontale)
        Hv -= DFH_->height();
    const bool verticale = boite.height() > Hv;
    DFV_->setVisible(verticale);
    if (verticale)
        W -= DFV_->width();
    if (verticale) {
        DFV_->setGeometry(Img_Cadre_->width() - DFV_->width(), 0, DFV_->width(), Hv);
        ParametresDFV();
    }
    if (horizontale) {
        DFH_->setGeometry(0, Img_Cadre_->height() - DFH_->height(), W, DFH_->height());
        ParametresDFH();
    }
}

void Frm_Edition::ParametresDFV() {
    if (ModeAffichage == 2) {
        DFV_->setRange(0, 10000);
        DFV_->setSingleStep(20);
        DFV_->setPageStep(150);
        return;
    }
    const int maximum = std::max(0, Img_Note_[0]->height() - Img_Cadre_->height());
    DFV_->setRange(0, maximum);
    DFV_->setPageStep(static_cast<int>(std::lround(maximum / 5.0)));
    DFV_->setSingleStep(static_cast<int>(std::lround(maximum / 50.0)));
}

void Frm_Edition::ParametresDFH() {
    const int minimum = DFH_->x();
    DFH_->setRange(minimum, std::max(minimum, Img_Note_[0]->width() - DFH_->width()));
    DFH_->setValue(minimum);
    DFH_->setSingleStep(static_cast<int>(std::lround(DFH_->width() / 20.0)));
    DFH_->setPageStep(static_cast<int>(std::lround(DFH_->width() / 2.0)));
}

void Frm_Edition::DFH_Change(int value) {
    for (QWidget* boite : Img_Note_)
        boite->move(-value, boite->y());
}

void Frm_Edition::DFV_Change(int value) {
    if (ModeAffichage == 2)
        ActualiserAffichage();
    else
        Img_Note_[0]->move(Img_Note_[0]->x(), -value);
}

double Frm_Edition::hauteurPage() const { return Img_Note_[0]->height(); }
double Frm_Edition::hauteurCadre() const { return Img_Cadre_->height(); }

void Frm_Edition::dessinerPage(int page) {
    const size_t k = page % 2 == 1 ? 0 : 1;
    AfficherPage(0, page, surfaces_, pages_, FichierNote, *env_);
    cibles_[k]->end();
    Img_Note_[k]->update();
}

void Frm_Edition::ActualiserAffichage() {
    if (PageCourante_ == 0)
        return;
    const int N = pages_.NombrePages;
    const double H = hauteurPage();
    const double Hc = hauteurCadre();
    // A note no higher than the frame does not scroll.
    const double course = N * H - Hc;
    const double y = course > 0 && DFV_->maximum() > 0 ? course * DFV_->value() / DFV_->maximum() : 0;
    const int c = std::clamp(static_cast<int>(std::floor((Hc + y) / H)) + 1, 1, std::max(1, N));
    if (c != PageCourante_) {
        PageCourante_ = c;
        dessinerPage(c);
        const size_t autre = c % 2 == 1 ? 1 : 0;
        if (c > 1 && surfaces_.tagsNote[autre] != std::to_string(c - 1))
            dessinerPage(c - 1);
    }
    const double f = y - (c - 1) * H;
    QWidget* boiteC = Img_Note_[c % 2 == 1 ? 0 : 1];
    QWidget* autre = Img_Note_[c % 2 == 1 ? 1 : 0];
    boiteC->move(boiteC->x(), static_cast<int>(std::lround(-f)));
    autre->move(autre->x(), static_cast<int>(std::lround(-f - H)));
    AfficherTitre();
}

void Frm_Edition::AfficherTitre() {
    const double H = hauteurPage();
    const double Hc = hauteurCadre();
    auto distance = [&](int k) { return std::abs(Img_Note_[static_cast<size_t>(k)]->y() + H / 2 - Hc / 2); };
    const int choisie = distance(0) >= distance(1) ? 1 : 0;
    std::string titre = TitreFenetre;
    const std::string projet = Trim(app_.run.FichierProjet);
    if (!projet.empty())
        titre += " [" + projet + "]";
    const std::string& tag = surfaces_.tagsNote[static_cast<size_t>(choisie)];
    if (!tag.empty())
        titre += " (" + tag + "/" + std::to_string(pages_.NombrePages) + ")";
    setWindowTitle(QString::fromStdString(titre));
}

void Frm_Edition::afficherEnHaut(int page) {
    const double H = hauteurPage();
    const double course = pages_.NombrePages * H - hauteurCadre();
    if (course <= 0) {
        DFV_->setValue(DFV_->minimum());
        return;
    }
    DFV_->setValue(static_cast<int>(std::lround(DFV_->maximum() * H * (page - 1) / course)));
}

void Frm_Edition::Toolbar_ButtonClick(int index) {
    try {
        const int N = pages_.NombrePages;
        switch (index) {
        case 2:
            DFV_->setValue(DFV_->minimum());
            break;
        case 3:
            if (PageCourante_ <= 1)
                DFV_->setValue(DFV_->minimum());
            else
                afficherEnHaut(PageCourante_ - 1);
            break;
        case 4:
            if (PageCourante_ >= N)
                DFV_->setValue(DFV_->maximum());
            else
                afficherEnHaut(PageCourante_ + 1);
            break;
        case 5:
            afficherEnHaut(N);
            break;
        case 7:
            Mnu_sFichier_Click(0);
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        showProcedureError("Toolbar_ButtonClick", error);
    }
}

void Frm_Edition::WheelRotate(int delta) {
    try {
        const int grand = DFV_->pageStep();
        const int valeur = DFV_->value();
        if (delta < 0)
            DFV_->setValue(valeur > DFV_->maximum() - grand ? DFV_->maximum() : valeur + grand);
        else
            DFV_->setValue(valeur < DFV_->minimum() + grand ? DFV_->minimum() : valeur - grand);
    } catch (const std::exception& error) {
        showProcedureError("WheelRotate", error);
    }
}

}  // namespace zel
