#pragma once
// The terms-of-use notice: the terms in four languages, one tab each, to be
// accepted before the program goes on. Accepting is recorded nowhere. A tab
// chosen by the user becomes the language of the rest of the run.

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTabWidget;

namespace zel {

// The terms of use in one language ("D", "UK", "F", "E"): a heading, then four
// paragraphs after an empty line each, lines separated by a line break.
std::string texteDroitsUsage(const std::string& langue);

class Frm_DroitsUsage : public QDialog {
    Q_OBJECT

public:
    // The notice over the language code of the run, which its tabs change
    // together with the language of the messages.
    explicit Frm_DroitsUsage(std::string& langue, QWidget* parent = nullptr);

    // Shows the notice modally; true when the user accepted.
    static bool afficher(std::string& langue);

    // The four texts into their labels.
    void AfficherNouveauxTextes();
    // The captions of the two buttons, section "#DROITS".
    void LireMSG();

private:
    void SST_Clause_Click(int tab);

    std::string& langue_;
    QTabWidget* SST_Clause_;
    QLabel* Etq_Allemand_;
    QLabel* Etq_Anglais_;
    QLabel* Etq_Francais_;
    QLabel* Etq_Espagnol_;
    QPushButton* Cmd_Accepte_;
    QPushButton* Cmd_Quitter_;
};

}  // namespace zel
