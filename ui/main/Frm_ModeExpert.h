#pragma once
// The expert-mode dialog: a masked box for the access code and OK. OK sets
// ModeExpert when the text is the installation's code (core/ExpertCode.h)
// and clears it otherwise; the close box leaves it alone.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zel {

struct RunState;

class Frm_ModeExpert : public QDialog {
    Q_OBJECT

public:
    Frm_ModeExpert(RunState& run, QWidget* parent = nullptr);

private:
    void Cmd_OK_Click();

    RunState& run_;
    QLineEdit* Txt_PW_;
    QPushButton* Cmd_OK_;
};

}  // namespace zel
