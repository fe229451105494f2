#pragma once
// The note-options dialog: the three options of the calculation note
// (detailed data, results, checks), which OK can also make the default in
// the settings file. In expert mode it offers "Tables", which opens the
// tables dialog; Ctrl and a left press on OK open the expert-mode dialog.

#include "core/BoundedArray.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zel {

struct Application;

class Frm_OptionsResultats : public QDialog {
    Q_OBJECT

public:
    // `tables` opens the tables dialog; without one "Tables" stays disabled.
    Frm_OptionsResultats(Application& app, std::function<void()> tables,
                         QWidget* parent = nullptr);

    static void afficher(Application& app, std::function<void()> tables, QWidget* parent);

    // The captions of the section "#OPTIONSRESULTATS".
    void LireMSG();
    // Rewrites the note-options line of the settings file.
    void DefinirParDefaut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cmd_OK_Click();
    void Cmd_Tables_Click();
    // The expert label and "Tables" shown exactly in expert mode.
    void afficherModeExpert();

    Application& app_;
    std::function<void()> tables_;
    QLabel* Etq_Information_;
    QGroupBox* Cdr_Options_;
    BoundedArray<QCheckBox*> CCh_OptionsResultats_{0, 2};
    QCheckBox* CCh_ParDefaut_;
    QLabel* Etq_ModeExpert_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
    QPushButton* Cmd_Tables_;
};

}  // namespace zel
