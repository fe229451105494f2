// The print panel of the note viewer: what to print (the note, whole or as a
// page list, and the two beam drawings), on which printer, and the printing.

#include "core/Application.h"
#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "output/Frm_Edition.h"
#include "output/Imprimante.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zel {

namespace {

// Twips of the panel's design, at 15 twips a pixel.
void placer(QWidget* controle, int x, int y, int largeur, int hauteur) {
    controle->setGeometry(x / 15, y / 15, largeur / 15, hauteur / 15);
}

// Runs the handler when the page field takes the focus.
class PriseDeFocus : public QObject {
public:
    PriseDeFocus(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

// Something of the choice will be printed.
bool aImprimer(const ChoixImpression& choix, int nombrePages) {
    return (choix.note && nombrePages > 0) || choix.coupe || choix.longitudinal;
}

}  // namespace

void Frm_Edition::PanneauImpression() {
    auto* panneau = new QFrame(this);
    Img_OptionsImpression_ = panneau;
    panneau->setObjectName("Img_OptionsImpression");
    panneau->setFrameShape(QFrame::Panel);
    panneau->setFrameShadow(QFrame::Raised);
    panneau->setPalette(QApplication::palette());
    panneau->setAutoFillBackground(true);
    placer(panneau, 0, 0, 4815, 4575);
    panneau->hide();

    Cdr_OptionsImpression_ = new QGroupBox("Options d'impression", panneau);
    Cdr_OptionsImpression_->setObjectName("Cdr_OptionsImpression");
    placer(Cdr_OptionsImpression_, 120, 120, 4575, 2895);
    QWidget* cadre = Cdr_OptionsImpression_;
    const char* cases[] = {"Note de calculs", "Dessin section transversale", "Dessin profil longitudinal"};
    const int hautCases[] = {360, 2160, 2520};
    for (int i = 0; i <= 2; ++i) {
        CCh_Impression_[i] = new QCheckBox(cases[i], cadre);
        CCh_Impression_[i]->setObjectName(QString("CCh_Impression(%1)").arg(i));
        placer(CCh_Impression_[i], 240, hautCases[i], i == 0 ? 3255 : 4215, 255);
        CCh_Impression_[i]->setChecked(true);
        connect(CCh_Impression_[i], &QCheckBox::clicked, this, [this, i] { CCh_Impression_Click(i); });
    }
    // A drawing whose view is not available yet cannot be printed.
    const bool vues[] = {bool(services_.Dessin), bool(services_.DessinLongitudinal)};
    for (int i = 1; i <= 2; ++i)
        if (!vues[i - 1]) {
            CCh_Impression_[i]->setChecked(false);
            CCh_Impression_[i]->setEnabled(false);
            CCh_Impression_[i]->setToolTip(texteIndisponible_);
        }
    const char* options[] = {"Note complète", "Pages :"};
    for (int i = 0; i <= 1; ++i) {
        Opt_ImpressionNote_[i] = new QRadioButton(options[i], cadre);
        Opt_ImpressionNote_[i]->setObjectName(QString("Opt_ImpressionNote(%1)").arg(i));
        placer(Opt_ImpressionNote_[i], 480, i == 0 ? 720 : 1080, i == 0 ? 3015 : 1815, 255);
    }
    Opt_ImpressionNote_[0]->setChecked(true);
    Txt_NumeroPage_ = new QLineEdit(cadre);
    Txt_NumeroPage_->setObjectName("Txt_NumeroPage");
    placer(Txt_NumeroPage_, 2400, 1080, 2055, 375);
    Txt_NumeroPage_->installEventFilter(new PriseDeFocus(Txt_NumeroPage_, [this] { Txt_NumeroPage_GotFocus(); }));
    Etq_CommentaireListe_ = new QLabel(
        "Tapez les n° des pages et/ou les groupes de pages à imprimer (ex. 3;4; 7 - 8)", cadre);
    Etq_CommentaireListe_->setObjectName("Etq_CommentaireListe");
    Etq_CommentaireListe_->setWordWrap(true);
    // The hint takes three lines of the window's font: a smaller one fits its box.
    QFont petite = Etq_CommentaireListe_->font();
    petite.setPointSizeF(petite.pointSizeF() * 0.85);
    Etq_CommentaireListe_->setFont(petite);
    placer(Etq_CommentaireListe_, 600, 1560, 3495, 495);

    PGB_Imprimer_ = new QProgressBar(panneau);
    PGB_Imprimer_->setObjectName("PGB_Imprimer");
    PGB_Imprimer_->setTextVisible(false);
    PGB_Imprimer_->setValue(PGB_Imprimer_->minimum());
    placer(PGB_Imprimer_, 240, 3120, 4335, 255);
    Cmb_Imprimantes_ = new QComboBox(panneau);
    Cmb_Imprimantes_->setObjectName("Cmb_Imprimantes");
    Cmb_Imprimantes_->setEditable(false);
    placer(Cmb_Imprimantes_, 240, 3480, 4335, 315);
    Cmd_OK_ = new QPushButton("OK", panneau);
    Cmd_OK_->setObjectName("Cmd_OK");
    Cmd_OK_->setDefault(true);
    placer(Cmd_OK_, 1080, 3960, 1215, 375);
    Cmd_Annuler_ = new QPushButton("Annuler", panneau);
    Cmd_Annuler_->setObjectName("Cmd_Annuler");
    placer(Cmd_Annuler_, 2520, 3960, 1215, 375);
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_Edition::Cmd_OK_Click);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &Frm_Edition::Cmd_Annuler_Click);

    ouvrirSession = [this](const std::string& fichierPDF) {
        return Imprimante::courante().ouvrirSession(fichierPDF, polices());
    };
}

void Frm_Edition::AfficherImprimantes() {
    const Imprimante& imprimante = Imprimante::courante();
    Cmb_Imprimantes_->clear();
    for (const std::string& nom : imprimante.noms())
        Cmb_Imprimantes_->addItem(QString::fromStdString(nom));
    Cmb_Imprimantes_->setCurrentIndex(imprimante.index());
}

void Frm_Edition::CCh_Impression_Click(int) {
    const bool note = CCh_Impression_[0]->isChecked();
    for (QRadioButton* option : Opt_ImpressionNote_)
        option->setEnabled(note);
    Txt_NumeroPage_->setEnabled(note);
}

void Frm_Edition::Txt_NumeroPage_GotFocus() {
    Opt_ImpressionNote_[1]->setChecked(true);
    Txt_NumeroPage_->selectAll();
}

void Frm_Edition::Cmd_Annuler_Click() { Img_OptionsImpression_->hide(); }

void Frm_Edition::Cmd_OK_Click() {
    if (impressionEnCours_)
        return;
    if (ImprimerNoteDeCalcul())
        Img_OptionsImpression_->hide();
}

bool Frm_Edition::ObtenirListeNumeros() {
    return guarded("ObtenirListeNumeros", false, [&] {
        return ListeNumeros(Txt_NumeroPage_->text().toStdString(), pages_.NombrePages, PagesAImprimer);
    });
}

ChoixImpression Frm_Edition::choixDuPanneau() const {
    ChoixImpression choix;
    choix.note = CCh_Impression_[0]->isChecked();
    choix.coupe = CCh_Impression_[1]->isChecked() && services_.Dessin;
    choix.longitudinal = CCh_Impression_[2]->isChecked() && services_.DessinLongitudinal;
    return choix;
}

PagesImprimees Frm_Edition::pagesImprimees() {
    PagesImprimees pages;
    pages.NombrePages = pagesPapier_.NombrePages;
    pages.pageNote = [this](int page, int total) {
        surfaces_.totalImprime = total;
        AfficherPage(1, page, surfaces_, pagesPapier_, FichierNote, *env_);
    };
    pages.Dessin = services_.Dessin;
    pages.DessinLongitudinal = services_.DessinLongitudinal;
    const ProjectData& projet = app_.project;
    pages.abscisseCoupe = projet.Portees[0] + projet.Portees[1] / 2;
    pages.progression = [this](int valeur) { PGB_Imprimer_->setValue(valeur); };
    return pages;
}

bool Frm_Edition::preparerPagesPapier(DrawTarget& papier, ChoixImpression& choix) {
    pagesPapier_ = pages_;
    if (!choix.note || pages_.NombrePages == 0)
        return true;  // no note page is printed
    // The paper chosen now may take fewer lines than the one the screen's
    // pages were cut for when the viewer opened.
    if (!couperPourImpression(papier))
        return false;
    if (choix.pages) {
        PagesAImprimerPapier_ = pagesPapierDesPagesEcran(pages_, *choix.pages, pagesPapier_);
        choix.pages = &PagesAImprimerPapier_;
    }
    PGB_Imprimer_->setRange(0, pagesPapier_.NombrePages + 1);
    return true;
}

void Frm_Edition::activerPanneau(bool actif) {
    for (QWidget* controle : std::initializer_list<QWidget*>{Cdr_OptionsImpression_, Cmb_Imprimantes_,
                                                             Cmd_OK_, Cmd_Annuler_})
        controle->setEnabled(actif);
    Mnu_sFichier_[0]->setEnabled(actif);
    boutons_[7]->setEnabled(actif);
}

Frm_Edition::Preparation Frm_Edition::preparerImpression(ChoixImpression& choix, std::string& fichierPDF) {
    Imprimante& imprimante = Imprimante::courante();
    if (imprimante.orientation() == 2) {
        // Only an explicit OK goes on; the note is printed upright.
        if (Message("!", MessageStyle::OkCancel, "ORIENTATIONPAYSAGE") != Answer::Ok)
            return Preparation::Arreter;
        imprimante.setOrientation(1);
    }
    const int n = pages_.NombrePages;
    PGB_Imprimer_->setRange(0, n + 1);
    PGB_Imprimer_->setValue(0);
    choix = choixDuPanneau();
    if (choix.note && Opt_ImpressionNote_[1]->isChecked()) {
        if (!ObtenirListeNumeros()) {
            platform().beep();
            return Preparation::ListeInvalide;
        }
        choix.pages = &PagesAImprimer;
    }
    if (aImprimer(choix, n) && imprimante.estPDF()) {
        platform().setBusyPointer(false);
        const auto fichier = choixFichierPDF(this, app_.run.RepTravail);
        platform().setBusyPointer(true);
        if (!fichier)
            return Preparation::Arreter;
        fichierPDF = *fichier;
    }
    return Preparation::Imprimer;
}

bool Frm_Edition::ImprimerNoteDeCalcul() {
    if (impressionEnCours_)
        return false;
    // Not re-entrant: the window handles events between the pages.
    impressionEnCours_ = true;
    activerPanneau(false);
    platform().setBusyPointer(true);
    Imprimante& imprimante = Imprimante::courante();
    std::unique_ptr<SessionImpression> session;
    bool imprime = false;
    Preparation preparation = Preparation::Arreter;
    try {
        imprimante.choisir(Cmb_Imprimantes_->currentIndex());
        ChoixImpression choix;
        std::string fichierPDF;
        preparation = preparerImpression(choix, fichierPDF);
        if (preparation == Preparation::Imprimer) {
            bool complet = true;
            if (aImprimer(choix, pages_.NombrePages)) {
                session = ouvrirSession(fichierPDF);
                surfaces_.imprimante = &session->cible();
                // A failed cut has shown its message: nothing is printed.
                complet = preparerPagesPapier(session->cible(), choix);
                if (complet) {
                    imprimerDocuments(*session, choix, pagesImprimees(), *env_);
                    // A failed end has shown its message: the panel stays open.
                    complet = session->terminer();
                } else {
                    session->KillDoc();
                }
            }
            imprime = complet;
        }
    } catch (const std::exception& error) {
        if (session)
            session->KillDoc();
        imprimante.setOrientation(1);
        platform().setBusyPointer(false);
        showProcedureError("ImprimerNote", error);
    }
    surfaces_.imprimante = nullptr;
    imprimante.setOrientation(1);
    platform().setBusyPointer(false);
    activerPanneau(true);
    impressionEnCours_ = false;
    if (preparation == Preparation::ListeInvalide)
        Txt_NumeroPage_->setFocus();  // once the panel takes input again
    return imprime;
}

void Frm_Edition::keyPressEvent(QKeyEvent* event) {
    // Escape closes the print panel first, and the viewer only after it.
    if (event->key() == Qt::Key_Escape && Img_OptionsImpression_ && Img_OptionsImpression_->isVisible()) {
        if (!impressionEnCours_)
            Cmd_Annuler_Click();
        return;
    }
    // The paging keys, as the toolbar and the wheel page: a screenful up or
    // down, the first and the last page.
    if (!impressionEnCours_) {
        switch (event->key()) {
        case Qt::Key_PageDown: return WheelRotate(-1);
        case Qt::Key_PageUp: return WheelRotate(1);
        case Qt::Key_Home: return Toolbar_ButtonClick(2);
        case Qt::Key_End: return Toolbar_ButtonClick(5);
        default: break;
        }
    }
    QDialog::keyPressEvent(event);
}

// A menu closed by Escape leaves the menu bar holding the keyboard, where the
// next Escape would only take its highlight away: it closes the print panel,
// or the viewer, as it does anywhere else in the window.
bool Frm_Edition::eventFilter(QObject* objet, QEvent* event) {
    if (objet == menus_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !QApplication::activePopupWidget()) {
        menus_->setActiveAction(nullptr);
        setFocus();
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(objet, event);
}

void Frm_Edition::closeEvent(QCloseEvent* event) {
    if (impressionEnCours_) {
        platform().beep();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Frm_Edition::reject() {
    if (impressionEnCours_) {
        platform().beep();
        return;
    }
    QDialog::reject();
}

}  // namespace zel
