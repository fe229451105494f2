#pragma once
// The language dialog: lists the language files of the installation folder
// by the names of the language table of its section, and hands the code
// chosen to the main window in LangueChoisie, which adopts it. OK also
// rewrites the "Langue=" line of the settings file.

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace zel {

struct RunState;

class Frm_Langue : public QDialog {
    Q_OBJECT

public:
    Frm_Langue(RunState& run, QWidget* parent = nullptr);

    // Shows the dialog modally; LangueChoisie holds the code chosen, or what
    // the caller put there when the dialog was cancelled.
    static void afficher(RunState& run, QWidget* parent);

    // The captions and the language table of the section "#LANGUE".
    void LireMSG();
    // Lists the language files, each by its name in the table or, when the
    // table lacks its code, by its upper-cased file name and " ?".
    void RechercheLangues();
    // Rewrites the language line of the settings file.
    void ModifierINI();

private:
    void Lst_Langue_Click();
    void Cmd_OK_Click();

    RunState& run_;
    // Seven entries: a code in the first three characters, the name after.
    std::vector<std::string> langues_;
    QListWidget* Lst_Langue_;
    QListWidget* Lst_Fichiers_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
