#pragma once
// The company logo of the note pages: shows the current logo, lets the user
// choose a bitmap file or remove the logo; OK copies the chosen file to
// "CompanyLogo.BMP" of the catalogue folder and gives it to the main window's
// logos, or deletes that file and empties them. Cancel changes nothing.

#include <QDialog>
#include <QImage>
#include <QRectF>

#include <string>

class QLabel;
class QPushButton;

namespace zel {

struct PageLogos;
struct RunState;

constexpr const char* NomLogoSociete = "CompanyLogo.BMP";

class Frm_SelLogo : public QDialog {
    Q_OBJECT

public:
    Frm_SelLogo(const RunState& run, PageLogos& logos, QWidget* parent = nullptr);

    // Shows the dialog modally over the parent.
    static void afficher(const RunState& run, PageLogos& logos, QWidget* parent);

    // Draws the picture into the preview, whole, centred and with its
    // proportions, and takes its path as the preview's tag.
    void AfficheLogo(const QImage& picture, const std::string& path);
    // The captions of the section "#SELLO".
    void LireMSG();

    // The preview's tag: the path of the logo shown, empty when none is.
    const std::string& logoAffiche() const { return tagApercu_; }
    // Where the last picture was drawn in the preview, in its pixels.
    QRectF rectangleApercu() const { return rectangle_; }

private:
    void Cmd_Ouvrir_Click();
    void Cmd_Supprimer_Click();
    void Cmd_OK_Click();
    // The open-file dialog in the work folder for a bitmap; "" when cancelled
    // or when the name is not that of a bitmap (after its message).
    std::string ouvrirFichier();
    // Puts the committed logo into place; false after a message when it could not.
    bool enregistrer();
    void effacerApercu();

    const RunState& run_;
    PageLogos& logos_;
    bool modifie_ = false;
    // The hidden holder of the chosen picture and its path.
    QImage Img_StockImage_;
    std::string tagStock_;
    QLabel* Etq_SelLogo_;
    QLabel* Img_Logo_;
    std::string tagApercu_;
    QRectF rectangle_;
    QPushButton* Cmd_Ouvrir_;
    QPushButton* Cmd_Supprimer_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
