#pragma once
// The display-units dialog: force in N, daN or kN and length in mm, cm or m.
// OK sets the units at once for every later display and rewrites their two
// lines of the settings file; the project is not marked as changed.

#include "core/BoundedArray.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zel {

struct Application;

class Frm_Unites : public QDialog {
    Q_OBJECT

public:
    Frm_Unites(Application& app, QWidget* parent = nullptr);

    static void afficher(Application& app, QWidget* parent);

    // The captions of the section "#UNITES".
    void LireMSG();
    // Rewrites the two units lines of the settings file.
    void ModifierINI();

private:
    void Cmd_OK_Click();

    Application& app_;
    QGroupBox* Cdr_Force_;
    QGroupBox* Cdr_Longueur_;
    BoundedArray<QRadioButton*> Opt_Force_{0, 2};
    BoundedArray<QRadioButton*> Opt_Longueur_{0, 2};
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
