#include "ui/main/Frm_SelLogo.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Text.h"
#include "output/PageLogos.h"
#include "platform/Platform.h"
#include "ui/input/FormHelpers.h"
#include "ui/input/FormulaireSaisie.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <filesystem>

namespace zel {

Frm_SelLogo::Frm_SelLogo(const RunState& run, PageLogos& logos, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      run_(run),
      logos_(logos) {
    setObjectName("Frm_SelLogo");
    setProperty(ProprieteContexteAide, 2002);
    fixerTaille(this, 7815, 3495);

    Etq_SelLogo_ = creer<QLabel>(this, "Etq_SelLogo", 120, 120, 6855, 375);
    Etq_SelLogo_->setText(QString::fromUtf8("Votre logo apparaîtra à chaque page de la note de calculs"));
    Img_Logo_ = creer<QLabel>(this, "Img_Logo", 120, 600, 7575, 2055);
    Img_Logo_->setAutoFillBackground(true);
    Img_Logo_->setPalette(QPalette(Qt::white));
    Cmd_Ouvrir_ = creer<QPushButton>(this, "Cmd_Ouvrir", 120, 2880, 1935, 375);
    Cmd_Ouvrir_->setText("Choisir");
    Cmd_Supprimer_ = creer<QPushButton>(this, "Cmd_Supprimer", 2160, 2880, 1935, 375);
    Cmd_Supprimer_->setText("Supprimer");
    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 4920, 2880, 1335, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 6360, 2880, 1335, 375);
    Cmd_Annuler_->setText("Annuler");
    connect(Cmd_Ouvrir_, &QPushButton::clicked, this, &Frm_SelLogo::Cmd_Ouvrir_Click);
    connect(Cmd_Supprimer_, &QPushButton::clicked, this, &Frm_SelLogo::Cmd_Supprimer_Click);
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_SelLogo::Cmd_OK_Click);
    // Cancel, Escape and the close box drop whatever was chosen or removed.
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    LireMSG();
    setWindowIcon(QApplication::windowIcon());
    if (!logos_.cheminLogoSociete.empty())
        AfficheLogo(logos_.logoSociete, logos_.cheminLogoSociete);
    else
        tagApercu_.clear();
    modifie_ = false;
}

void Frm_SelLogo::afficher(const RunState& run, PageLogos& logos, QWidget* parent) {
    Frm_SelLogo dialog(run, logos, parent);
    dialog.exec();
}

void Frm_SelLogo::LireMSG() {
    auto bouton = [](QPushButton* b) { return [b](const QString& t) { b->setText(t); }; };
    appliquerLegendes(LireSectionMSG("#SELLO", 6),
                      {[this](const QString& t) { setWindowTitle(t); },
                       [this](const QString& t) { Etq_SelLogo_->setText(t); },
                       bouton(Cmd_Ouvrir_), bouton(Cmd_Supprimer_), bouton(Cmd_OK_),
                       bouton(Cmd_Annuler_)});
}

void Frm_SelLogo::effacerApercu() {
    Img_Logo_->clear();
    rectangle_ = QRectF();
}

void Frm_SelLogo::AfficheLogo(const QImage& picture, const std::string& path) {
    effacerApercu();
    // In single precision, as the preview has always been computed. A box
    // relatively wider than the picture (ties included) is filled in height.
    const float W = static_cast<float>(picture.width()), H = static_cast<float>(picture.height());
    const float SW = static_cast<float>(Img_Logo_->width());
    const float SH = static_cast<float>(Img_Logo_->height());
    if (W > 0 && H > 0) {
        if (SW / SH >= W / H) {
            const float k = SH / H;
            rectangle_ = QRectF((SW - W * k) / 2, 0, W * k, H * k);
        } else {
            const float k = SW / W;
            rectangle_ = QRectF(0, (SH - H * k) / 2, W * k, H * k);
        }
        QPixmap apercu(Img_Logo_->size());
        apercu.fill(Qt::white);
        QPainter painter(&apercu);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rectangle_, picture);
        painter.end();
        Img_Logo_->setPixmap(apercu);
    }
    tagApercu_ = path;
}

std::string Frm_SelLogo::ouvrirFichier() {
    QFileDialog dialog(this, QString(), qtexte(run_.RepTravail), "*.BMP *.bmp");
    dialog.setObjectName("CMM_Dialogue");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return "";
    const std::string path = Trim(texte(dialog.selectedFiles().first()));
    // The name is compared upper-cased; the path itself keeps its case.
    if (UCase(path).find(".BMP") == std::string::npos) {
        Message("!", MessageStyle::Ok, "EXTINVAL", "");
        return "";
    }
    return path;
}

void Frm_SelLogo::Cmd_Ouvrir_Click() {
    const std::string path = ouvrirFichier();
    if (path.empty() || !FichierExiste(path))
        return;
    QImage picture;
    if (!picture.load(qtexte(path))) {
        Message("!", MessageStyle::Ok, "IMAGEILLISIBLE", path);
        return;
    }
    Img_StockImage_ = picture;
    tagStock_ = path;
    AfficheLogo(Img_StockImage_, tagStock_);
    modifie_ = true;
}

void Frm_SelLogo::Cmd_Supprimer_Click() {
    if (tagApercu_.empty())
        return;
    effacerApercu();
    tagApercu_.clear();
    modifie_ = true;
}

bool Frm_SelLogo::enregistrer() {
    const std::string cible = run_.RepCatalogues + NomLogoSociete;
    try {
        if (tagApercu_.empty()) {
            SupprimerFichier(cible);
            logos_.logoSociete = QImage();
            logos_.cheminLogoSociete.clear();
            return true;
        }
        // The logo file itself chosen again: nothing to copy onto itself.
        std::error_code ignored;
        if (!std::filesystem::equivalent(tagStock_, cible, ignored))
            writeAllBytes(cible, readAllBytes(tagStock_));
        logos_.logoSociete = Img_StockImage_;
        logos_.cheminLogoSociete = cible;
        return true;
    } catch (const std::exception& error) {
        Message("!", MessageStyle::Ok, "LOGONONMODIFIE", error.what());
        return false;
    }
}

void Frm_SelLogo::Cmd_OK_Click() {
    // A logo that could not be put in place leaves the dialog open and the
    // main window's logo as it was.
    if (modifie_ && !enregistrer())
        return;
    accept();
}

}  // namespace zel
