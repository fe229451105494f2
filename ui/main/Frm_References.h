#pragma once
// The project references: company, project name, project reference, element
// reference and designer, printed in the title block of every note page and
// drawing and kept in the project file. A button opens the company-logo
// dialog, whose own OK or Cancel decides about the logo.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

struct Application;
struct PageLogos;

class Frm_References : public QDialog {
    Q_OBJECT

public:
    // The dialog on the project's texts; `logos` are the main window's logos
    // that the company-logo dialog replaces or empties.
    Frm_References(Application& app, PageLogos& logos, QWidget* parent = nullptr);

    // Shows the dialog modally over the parent.
    static void afficher(Application& app, PageLogos& logos, QWidget* parent);

    // The captions of the section "#REFER".
    void LireMSG();

private:
    void Cmd_OK_Click();
    void Cmd_SelectionnerLogo_Click();

    Application& app_;
    PageLogos& logos_;
    std::array<QLabel*, 5> Etq_Information_{};
    std::array<QLineEdit*, 5> Txt_Information_{};
    QPushButton* Cmd_SelectionnerLogo_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
