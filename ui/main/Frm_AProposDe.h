#pragma once
// The about box: product title and version, the developer's block and the
// maker's block with their logos, addresses and links. A link opens through
// the platform's document opening; the box stays open after it.

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace zel {

struct RunState;

class Frm_AProposDe : public QDialog {
    Q_OBJECT

public:
    explicit Frm_AProposDe(const RunState& run, QWidget* parent = nullptr);

    // Shows the box modally over the parent.
    static void afficher(const RunState& run, QWidget* parent);

    // Captions, version line and product title of the section "#APROPOS".
    void LireMSG();
    // The developer's name and postal address into Img_Tenvaro.
    void AfficheTenvaro();
    // The maker's department and contact address into Img_CoordonneesQJ.
    void AfficheOstravik();

private:
    // A label that opens an address when clicked, in the links' style.
    QLabel* lien(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, const std::string& address);

    const RunState& run_;
    QLabel* Etq_Titre1_;
    QLabel* Etq_Titre0_;
    QLabel* Etq_RealisePar_;
    QLabel* Img_LogoTenvaro_;
    QLabel* Img_Tenvaro_;
    QLabel* Img_LogoKolmbet_;
    QLabel* Img_CoordonneesQJ_;
    QPushButton* Cmd_OK_;
};

}  // namespace zel
