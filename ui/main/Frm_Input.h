#pragma once
// The value input box: one value typed for a dialog that has no box of its
// own for it (a cell of the load grids, a connection zone, a restraint
// distance). The box takes any text up to the caller's maximum length and
// checks no number; the caller reads and checks the answer.

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class Frm_Input : public QDialog {
    Q_OBJECT

public:
    // The box with its caption (the program's title when blank), the label of
    // the value, the comment (as a rule the admissible range), the initial
    // text and the maximum length of the entry (0 or less: no limit of its own).
    Frm_Input(const std::string& caption, const std::string& label, const std::string& comment,
              const std::string& initial, int maxLength, QWidget* parent = nullptr);

    // The entry as typed when OK ended it; nothing when Cancel, Escape or the
    // close button of the window ended it.
    std::optional<std::string> reponse() const;

    // Shows the box modally over the active window and returns its answer.
    static std::optional<std::string> saisir(const std::string& caption, const std::string& label,
                                             const std::string& comment,
                                             const std::string& initial, int maxLength);

    // The button captions of the section "#SAISIEVALEUR".
    void LireMSG();

private:
    QLabel* Etq_Saisie_;
    QLineEdit* Txt_Saisie_;
    QLabel* Etq_Comment_;
    QPushButton* Cmd_OK_;
    QPushButton* Cmd_Annuler_;
};

}  // namespace zel
