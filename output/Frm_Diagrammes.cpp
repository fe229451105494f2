#include "output/Frm_Diagrammes.h"

#include "core/Application.h"
#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "output/Aide.h"
#include "output/QPainterTarget.h"
#include "platform/Platform.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace zel {

namespace {

// The window is laid out in twips at 96 dots per inch: 15 twips a pixel.
constexpr double TwipsParPixel = 15;
constexpr int EcranDPI = 96;
constexpr double BasCurseur = 3840;  // lower end of the cursor line, twips
const QColor FondImage(192, 192, 192);
const QColor CouleurCurseur(0, 0, 255);

int px(double twips) { return static_cast<int>(twips / TwipsParPixel + 0.5); }

void placer(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// Picture1 and the maximum labels in it, twips. A label runs from its place
// to the panel's edge, less the margin the buttons keep on the other side.
constexpr double LargeurPanneau = 3135;
constexpr double GaucheMaximum = 720;
constexpr double MargePanneau = 120;

// A maximum in the widest display units ("Mmax = 1.26401E+06 daN.cm") may be
// wider than the label: its text is drawn smaller until the whole of it, the
// unit included, fits, down to 6 points.
void ajusterAuTexte(QLabel* etiquette) {
    const int largeur = etiquette->contentsRect().width();
    QFont police = etiquette->parentWidget()->font();
    const auto largeurTexte = [&] { return QFontMetrics(police).horizontalAdvance(etiquette->text()); };
    const bool enPoints = police.pointSizeF() > 0;
    for (int pas = 0; largeurTexte() > largeur && pas < 40; ++pas) {
        if (enPoints && police.pointSizeF() > 6)
            police.setPointSizeF(std::max(6.0, police.pointSizeF() - 0.25));
        else if (!enPoints && police.pixelSize() > 8)
            police.setPixelSize(police.pixelSize() - 1);
        else
            break;
    }
    etiquette->setFont(police);
}

int largeurEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->size().width() : 1024;
}

// The drawing surface: shows its persistent picture and hands the mouse on,
// in twips.
class ImageDiagrammes : public QWidget {
public:
    ImageDiagrammes(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void(double)> enfoncee, deplacee;
    std::function<void()> relachee;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), FondImage);
        painter.drawImage(QPoint(0, 0), image_);
    }
    void mousePressEvent(QMouseEvent* e) override { enfoncee(e->position().x() * TwipsParPixel); }
    void mouseMoveEvent(QMouseEvent* e) override { deplacee(e->position().x() * TwipsParPixel); }
    void mouseReleaseEvent(QMouseEvent*) override { relachee(); }

private:
    const QImage& image_;
};

}  // namespace

Frm_Diagrammes::Frm_Diagrammes(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("Frm_Diagrammes");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    construireControles();
    // Form_Load
    if (parent)
        setWindowIcon(parent->windowIcon());
    LireMSG();
    AfficherDonnees();
    setProperty(ProprieteContexteAide, 2012);
    installerAideF1(this, app.run);
}

Frm_Diagrammes::~Frm_Diagrammes() = default;

void Frm_Diagrammes::afficher(Application& app, QWidget* parent) {
    Frm_Diagrammes fenetre(app, parent);
    fenetre.exec();
}

void Frm_Diagrammes::construireControles() {
    setWindowTitle("Diagrammes");
    setFixedSize(px(10455), px(4575));

    auto* image = new ImageDiagrammes(image_, this);
    image->setObjectName("Img_Diagrammes");
    placer(image, 0, 0, 7095, 3855);
    image->enfoncee = [this](double x) { Img_Diagrammes_MouseDown(x); };
    image->deplacee = [this](double x) { Img_Diagrammes_MouseMove(x); };
    image->relachee = [this] { Img_Diagrammes_MouseUp(); };
    Img_Diagrammes_ = image;

    Etq_Curseur_ = new QLabel(Img_Diagrammes_);
    Etq_Curseur_->setObjectName("Etq_Curseur");
    QPalette bleu = Etq_Curseur_->palette();
    bleu.setColor(QPalette::WindowText, CouleurCurseur);
    Etq_Curseur_->setPalette(bleu);
    Etq_Curseur_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Etq_Curseur_->hide();
    Lin_Curseur_ = new QFrame(Img_Diagrammes_);
    Lin_Curseur_->setObjectName("Lin_Curseur");
    Lin_Curseur_->setAutoFillBackground(true);
    QPalette trait = Lin_Curseur_->palette();
    trait.setColor(QPalette::Window, CouleurCurseur);
    Lin_Curseur_->setPalette(trait);
    Lin_Curseur_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Lin_Curseur_->hide();

    Lst_CasCombinaisons_ = new QListWidget(this);
    Lst_CasCombinaisons_->setObjectName("Lst_CasCombinaisons");
    placer(Lst_CasCombinaisons_, 7200, 120, 3135, 2205);
    connect(Lst_CasCombinaisons_, &QListWidget::currentRowChanged, this,
            [this] { Lst_CasCombinaisons_Click(); });

    Picture1_ = new QWidget(this);
    Picture1_->setObjectName("Picture1");
    placer(Picture1_, 7200, 2400, LargeurPanneau, 1095);
    const char* titres[] = {"M", "V"};
    const QColor couleurs[] = {CouleurMoment, CouleurEffortTranchant};
    for (int i = 0; i <= 1; ++i) {
        auto* bouton = new QPushButton(titres[i], Picture1_);
        bouton->setObjectName(QString("CCh_Efforts(%1)").arg(i));
        bouton->setCheckable(true);
        bouton->setAutoDefault(false);
        QFont gras = bouton->font();
        gras.setBold(true);
        bouton->setFont(gras);
        QPalette palette = bouton->palette();
        palette.setColor(QPalette::ButtonText, couleurs[i]);
        bouton->setPalette(palette);
        placer(bouton, 120, i == 0 ? 120 : 480, 495, 375);
        connect(bouton, &QPushButton::clicked, this, [this, i] { CCh_Efforts_Click(i); });
        CCh_Efforts_[static_cast<size_t>(i)] = bouton;
    }
    CCh_Efforts_[0]->setChecked(true);
    Etq_Mmax_ = new QLabel("Mmax =", Picture1_);
    Etq_Mmax_->setObjectName("Etq_Mmax");
    placer(Etq_Mmax_, GaucheMaximum, 240, LargeurPanneau - GaucheMaximum - MargePanneau, 255);
    Etq_Vmax_ = new QLabel("Vmax =", Picture1_);
    Etq_Vmax_->setObjectName("Etq_Vmax");
    placer(Etq_Vmax_, GaucheMaximum, 600, LargeurPanneau - GaucheMaximum - MargePanneau, 255);

    DFH_Agrandir_ = new QScrollBar(Qt::Horizontal, this);
    DFH_Agrandir_->setObjectName("DFH_Agrandir");
    placer(DFH_Agrandir_, 7200, 3600, 3135, 255);
    DFH_Agrandir_->setRange(1, 10);
    DFH_Agrandir_->setValue(1);
    connect(DFH_Agrandir_, &QScrollBar::valueChanged, this, [this] { DFH_Agrandir_Change(); });

    Cmd_Quitter_ = new QPushButton("Quitter", this);
    Cmd_Quitter_->setObjectName("Cmd_Quitter");
    placer(Cmd_Quitter_, 4560, 4080, 1335, 375);
    Cmd_Quitter_->setDefault(true);
    // A list taking the focus would select its first entry by itself.
    Cmd_Quitter_->setFocus();
    connect(Cmd_Quitter_, &QPushButton::clicked, this, &QDialog::accept);
}

double Frm_Diagrammes::largeurImage() const { return Img_Diagrammes_->width() * TwipsParPixel; }
double Frm_Diagrammes::hauteurImage() const { return Img_Diagrammes_->height() * TwipsParPixel; }

void Frm_Diagrammes::LireMSG() {
    const SectionLines section = LireSectionMSG("#DIAGRAMMES", 2);
    if (section.lines.size() >= 1)
        setWindowTitle(QString::fromStdString(section.lines[0]));
    if (section.lines.size() >= 2)
        Cmd_Quitter_->setText(QString::fromStdString(section.lines[1]));
}

void Frm_Diagrammes::AfficherDonnees() {
    FichierDiagrammes_ = CheminDiagrammes(app_.run);
    // The list selects nothing while it is filled.
    QSignalBlocker silence(Lst_CasCombinaisons_);
    Lst_CasCombinaisons_->clear();
    if (!LireCasBIN(FichierDiagrammes_, 0, cas_))
        return;
    ExtremesDiagrammes extremes;
    bool complet = true;
    for (int i = 1; i <= cas_.C; ++i) {
        if (!LireCasBIN(FichierDiagrammes_, i, cas_)) {
            complet = false;
            break;
        }
        Lst_CasCombinaisons_->addItem(QString::fromStdString(cas_.nom));
        cumulerExtremes(cas_, extremes);
    }
    Lst_CasCombinaisons_->setCurrentRow(-1);
    silence.unblock();
    // The blocks read before a failure keep their entries, and the length and
    // scales come from them, so that each listed entry draws when chosen.
    const auto& portees = app_.project.Portees;
    L_ = portees[0] + portees[1] + portees[2];
    echelles_ = calculerEchelles(extremes, hauteurImage());
    if (complet && Lst_CasCombinaisons_->count() > 0)
        Lst_CasCombinaisons_->setCurrentRow(0);
}

void Frm_Diagrammes::Lst_CasCombinaisons_Click() {
    const int ligne = Lst_CasCombinaisons_->currentRow();
    if (ligne >= 0 && LireCasBIN(FichierDiagrammes_, ligne + 1, cas_))
        DessinerDiagrammes();
    else
        platform().beep();
}

void Frm_Diagrammes::DessinerDiagrammes() {
    const DiagrammesMontres montres{CCh_Efforts_[0]->isChecked(), CCh_Efforts_[1]->isChecked()};
    image_ = pageImage(std::max(1, Img_Diagrammes_->width()), std::max(1, Img_Diagrammes_->height()),
                       EcranDPI);
    {
        QPainterTarget cible(image_, largeurEcran());
        cible.setBackColor(FondImage);
        trace_ = zel::DessinerDiagrammes(cible, cas_, L_, echelles_, DFH_Agrandir_->value(), montres);
    }
    Img_Diagrammes_->update();
    if (!montres.moment && !montres.effortTranchant)
        return;  // a blank picture; the labels stay as they were
    montres_ = montres;
    // A value of a damaged file too large for the display unit (Overflow)
    // gives the error box, never an exception out of the window's handlers.
    guarded("DessinerDiagrammes", 0, [&] {
        afficherMaxima(montres);
        return 0;
    });
}

void Frm_Diagrammes::afficherMaxima(DiagrammesMontres montres) {
    const DisplayUnits& unites = app_.settings.Unites;
    Etq_Mmax_->setVisible(montres.moment);
    if (montres.moment) {
        Etq_Mmax_->setText(QString::fromStdString(texteMmax(unites, trace_.maxM)));
        ajusterAuTexte(Etq_Mmax_);
    }
    Etq_Vmax_->setVisible(montres.effortTranchant);
    if (montres.effortTranchant) {
        Etq_Vmax_->setText(QString::fromStdString(texteVmax(unites, trace_.maxV)));
        ajusterAuTexte(Etq_Vmax_);
    }
}

void Frm_Diagrammes::CCh_Efforts_Click(int index) {
    QLabel* etiquette = index == 0 ? Etq_Mmax_ : Etq_Vmax_;
    etiquette->setVisible(CCh_Efforts_[static_cast<size_t>(index)]->isChecked());
    DessinerDiagrammes();
}

void Frm_Diagrammes::DFH_Agrandir_Change() { DessinerDiagrammes(); }

void Frm_Diagrammes::Img_Diagrammes_MouseDown(double x) {
    // Nothing drawn yet (no entry, no diagram shown, no length): no cursor.
    if (Lst_CasCombinaisons_->currentRow() < 0 || !trace_.dessine || trace_.k <= 0)
        return;
    if (!CCh_Efforts_[0]->isChecked() && !CCh_Efforts_[1]->isChecked())
        return;
    Lin_Curseur_->show();
    Etq_Curseur_->show();
    Img_Diagrammes_->setCursor(Qt::SizeHorCursor);
    Img_Diagrammes_MouseMove(x);
}

void Frm_Diagrammes::Img_Diagrammes_MouseMove(double x) {
    if (Lin_Curseur_->isHidden())
        return;
    const double W = largeurImage();
    const double X = std::clamp(x, trace_.m, W - trace_.m);
    const double d = (X - trace_.m) / trace_.k;
    const std::string texte = texteCurseur(d, valeursAbscisse(cas_, d, L_), montres_);
    Etq_Curseur_->setText(QString::fromStdString(texte));
    Etq_Curseur_->adjustSize();
    placerCurseur(X);
}

void Frm_Diagrammes::placerCurseur(double X) {
    // The label centred on the line, kept inside the picture; the line hangs
    // from its lower edge.
    const int largeur = Img_Diagrammes_->width();
    const int xLigne = static_cast<int>(X / TwipsParPixel);
    int gauche = xLigne - Etq_Curseur_->width() / 2;
    if (gauche < 0)
        gauche = 0;
    if (gauche + Etq_Curseur_->width() > largeur)
        gauche = largeur - Etq_Curseur_->width();
    Etq_Curseur_->move(gauche, 0);
    const int haut = Etq_Curseur_->height();
    Lin_Curseur_->setGeometry(xLigne, haut, 1, std::max(0, px(BasCurseur) - haut));
}

void Frm_Diagrammes::Img_Diagrammes_MouseUp() {
    Lin_Curseur_->hide();
    Etq_Curseur_->hide();
    Img_Diagrammes_->unsetCursor();
}

}  // namespace zel
