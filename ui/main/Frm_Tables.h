#pragma once
// The tables dialog: runs the tables mode (driver/TablesMode.h) on the
// control file "TableTEMP/TABLESWQT.INI" of the folder the user gives, with
// its own progress bar. The note-options dialog opens it in expert mode.
//
// Each run works on a copy of the session taken when Run is pressed (the
// tables instance, ModeTables set for the run): the project in memory, its
// path, its flags, its note and its diagram file stay as they were. The
// dialog stays open after a run; its texts are fixed.

#include "core/Application.h"
#include "driver/CalculationRun.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QFrame;

namespace zel {

class Frm_Tables : public QDialog {
    Q_OBJECT

public:
    // What Run calls: the tables mode (mode 1) on the tables instance and the
    // control file, the progress going to `barre`; returns the mode's status.
    using LanceurTables = std::function<int(Application& tables, const std::string& fichierControle,
                                            const std::function<void(int)>& barre)>;

    // The dialog over the session. `quitter` is the program's normal quit,
    // with its question about unsaved data; the main window hands it in.
    Frm_Tables(const Application& session, LanceurTables lancer, std::function<void()> quitter,
               QWidget* parent = nullptr);

    // Shows the dialog modally over the parent, centred on the screen.
    static void afficher(const Application& session, LanceurTables lancer,
                         std::function<void()> quitter, QWidget* parent);

    // The tables mode of the program, on the calculation services given.
    static LanceurTables lanceurProgramme(ServicesCalcul services);

    // The folder proposed at each showing: "TablesWQT/" in the documents folder.
    static std::string dossierParDefaut();

    // The instance of the last run.
    const Application& instanceTables() const { return tables_; }

    // Esc and the close button do nothing while a run is going on.
    void reject() override;

private:
    void Cmd_Run_Click();
    void Cmd_QuitWQT_Click();

    const Application& session_;
    LanceurTables lancer_;
    std::function<void()> quitter_;
    Application tables_;
    bool enCours_ = false;

    QLabel* Etq_Information_;
    QLineEdit* Txt_FileName_;
    QProgressBar* PRG_InProgress_;
    QPushButton* Cmd_Run_;
    QFrame* Line1_;
    QPushButton* Cmd_QuitWQT_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
