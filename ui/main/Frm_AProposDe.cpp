#include "ui/main/Frm_AProposDe.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "output/Aide.h"
#include "platform/Platform.h"
#include "ui/main/Coordonnees.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zel {

namespace {

const QColor BleuFonce(0, 0, 192);

void colorer(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Prints lines one under the other into a picture box, as the old picture
// boxes printed: each line at the left edge, the next one a text height lower.
class Impression {
public:
    explicit Impression(QLabel* box) : box_(box), page_(box->size()) {
        page_.fill(Qt::transparent);
        painter_.begin(&page_);
        painter_.setPen(Qt::black);
        painter_.setFont(box->font());
    }
    ~Impression() {
        painter_.end();
        box_->setPixmap(page_);
    }
    // The font of the lines that follow: bold, underlined, at a size (0 keeps it).
    void style(bool gras, bool souligne = false, double points = 0) {
        QFont font = painter_.font();
        font.setBold(gras);
        font.setUnderline(souligne);
        if (points > 0)
            font.setPointSizeF(points);
        painter_.setFont(font);
    }
    void ligne(const QString& text) {
        const QFontMetrics metrics(painter_.font());
        painter_.drawText(0, y_ + metrics.ascent(), text);
        y_ += metrics.height();
    }

private:
    QLabel* box_;
    QPixmap page_;
    QPainter painter_;
    int y_ = 0;
};

void ouvrir(const std::string& address) { ouvrirDocument(address); }

}  // namespace

Frm_AProposDe::Frm_AProposDe(const RunState& run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      run_(run) {
    setObjectName("Frm_AProposDe");
    setWindowTitle("A propos de...");
    fixerTaille(this, 9615, 6855);

    Etq_Titre1_ = creer<QLabel>(this, "Etq_Titre(1)", 120, 120, 9375, 375);
    Etq_Titre1_->setText("Vers...");
    Etq_Titre1_->setFont(arial(15.75, true));
    Etq_Titre1_->setAlignment(Qt::AlignCenter);
    Etq_Titre0_ = creer<QLabel>(this, "Etq_Titre(0)", 120, 600, 9375, 255);
    Etq_Titre0_->setText("Programme de calcul de poutre mixte");
    Etq_Titre0_->setFont(arial(9.75, true));
    Etq_Titre0_->setAlignment(Qt::AlignCenter);
    colorer(Etq_Titre0_, BleuFonce);
    auto* avis = creer<QLabel>(this, "Etq_LCE(0)", 120, 1080, 9255, 375);
    avis->setText(QString::fromUtf8(coordonnees::AvisFabricant));
    avis->setFont(arial(11.25));
    avis->setAlignment(Qt::AlignCenter);
    auto* separateur = creer<QFrame>(this, "Lin_Sep", 120, 1560, 9240, 15);
    separateur->setFrameShape(QFrame::HLine);

    // The developer's block.
    auto* cadre1 = creer<QGroupBox>(this, "Cdr_1", 120, 1680, 4335, 4335);
    Etq_RealisePar_ = creer<QLabel>(cadre1, "Etq_RealisePar", 240, 240, 3975, 255);
    Etq_RealisePar_->setText(QString::fromUtf8("Réalisé par le :"));
    QFont italique = arial(9.75);
    italique.setItalic(true);
    Etq_RealisePar_->setFont(italique);
    auto* cadreLogo = creer<QLabel>(cadre1, "Picture1", 240, 600, 2655, 1095);
    cadreLogo->setAutoFillBackground(true);
    cadreLogo->setPalette(QPalette(Qt::white));
    cadreLogo->setFrameShape(QFrame::Box);
    Img_LogoTenvaro_ = creer<QLabel>(cadreLogo, "Img_LogoTenvaro", 120, 120, 2415, 735);
    Img_LogoTenvaro_->setPixmap(QPixmap::fromImage(
        reduite(imageBanque("TENVARO"), Img_LogoTenvaro_->width(), Img_LogoTenvaro_->height())));
    Img_LogoTenvaro_->setCursor(Qt::UpArrowCursor);
    surClic(Img_LogoTenvaro_, [] { ouvrir(coordonnees::SiteDeveloppeur); });
    Img_Tenvaro_ = creer<QLabel>(cadre1, "Img_Tenvaro", 240, 2280, 3495, 1215);
    auto* internet = creer<QLabel>(cadre1, "Etq_SiteTenvaro(0)", 240, 3480, 840, 255);
    internet->setText("Internet :");
    colorer(internet, BleuFonce);
    lien(cadre1, "Etq_SiteTenvaro(1)", QString::fromUtf8(coordonnees::SiteDeveloppeur), 1080, 3480,
         3015, coordonnees::SiteDeveloppeur);

    // The maker's block.
    auto* cadre2 = creer<QGroupBox>(this, "Cdr_2", 4560, 1680, 4815, 4335);
    Img_LogoKolmbet_ = creer<QLabel>(cadre2, "Img_LogoKolmbet", 600, 240, 0, 0);
    Img_LogoKolmbet_->setAutoFillBackground(true);
    Img_LogoKolmbet_->setPalette(QPalette(Qt::white));
    // Sized to its picture; the bank's logo, drawn for the page frame, is
    // scaled down to the room of the frame when larger.
    const QImage logoFabricant =
        reduite(imageBanque("LOGO_QJ"), pixels(4815 - 600 - 120), pixels(1920 - 240 - 120));
    Img_LogoKolmbet_->setPixmap(QPixmap::fromImage(logoFabricant));
    Img_LogoKolmbet_->resize(logoFabricant.size());
    Img_LogoKolmbet_->setCursor(Qt::UpArrowCursor);
    surClic(Img_LogoKolmbet_, [] { ouvrir(coordonnees::SiteFabricant); });
    Img_CoordonneesQJ_ = creer<QLabel>(cadre2, "Img_CoordonneesQJ", 240, 1920, 3975, 1455);
    auto* internetQJ = creer<QLabel>(cadre2, "Etq_InternetQJ", 240, 3480, 840, 255);
    internetQJ->setText("Internet :");
    lien(cadre2, "Etq_QJAdresse", QString::fromUtf8(coordonnees::SiteFabricant), 1080, 3480, 3615,
         coordonnees::SiteFabricant);
    auto* email = creer<QLabel>(cadre2, "Etq_Email", 240, 3840, 840, 255);
    email->setText("e-Mail :");
    lien(cadre2, "Etq_EmailAddress", QString::fromUtf8(coordonnees::MailFabricant), 1080, 3840,
         3615, std::string("mailto:") + coordonnees::MailFabricant);

    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 3720, 6240, 1575, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    connect(Cmd_OK_, &QPushButton::clicked, this, &QDialog::accept);

    setWindowIcon(QApplication::windowIcon());
    LireMSG();
    AfficheTenvaro();
    AfficheOstravik();
}

QLabel* Frm_AProposDe::lien(QWidget* parent, const char* name, const QString& text, int left,
                            int top, int width, const std::string& address) {
    auto* label = creer<QLabel>(parent, name, left, top, width, 255);
    label->setText(text);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    colorer(label, BleuFonce);
    label->setCursor(Qt::UpArrowCursor);
    surClic(label, [address] { ouvrir(address); });
    return label;
}

void Frm_AProposDe::afficher(const RunState& run, QWidget* parent) {
    Frm_AProposDe box(run, parent);
    box.exec();
}

void Frm_AProposDe::LireMSG() {
    const SectionLines section = LireSectionMSG("#APROPOS", 4);
    appliquerLegendes(section,
                      {[this](const QString& t) { setWindowTitle(t); },
                       [this](const QString& t) { Cmd_OK_->setText(t); },
                       [this](const QString& t) {
                           Etq_Titre0_->setText(t + " " + qtexte(run_.VersionProgramme));
                       },
                       [this](const QString& t) { Etq_RealisePar_->setText(t); }});
    if (section.found)
        Etq_Titre1_->setText(ProductTitle);
}

void Frm_AProposDe::AfficheTenvaro() {
    Impression impression(Img_Tenvaro_);
    impression.style(true, false, 6);
    for (const char* line : coordonnees::NomDeveloppeur)
        impression.ligne(QString::fromUtf8(line));
    impression.style(false);
    for (const char* line : coordonnees::AdresseDeveloppeur)
        impression.ligne(QString::fromUtf8(line));
}

void Frm_AProposDe::AfficheOstravik() {
    Impression impression(Img_CoordonneesQJ_);
    impression.style(false, true);
    impression.ligne("Information :");
    impression.ligne("");
    impression.style(true);
    impression.ligne(QString::fromUtf8(coordonnees::ServiceFabricant));
    impression.style(false);
    for (const char* line : coordonnees::AdresseFabricant)
        impression.ligne(QString::fromUtf8(line));
}

}  // namespace zel
