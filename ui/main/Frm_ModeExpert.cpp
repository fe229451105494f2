#include "ui/main/Frm_ModeExpert.h"

#include "core/ExpertCode.h"
#include "core/Flag.h"
#include "core/RunState.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

Frm_ModeExpert::Frm_ModeExpert(RunState& run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      run_(run) {
    setObjectName("Frm_ModeExpert");
    setWindowTitle("Mode expert");
    fixerTaille(this, 4575, 1830);
    Txt_PW_ = creer<QLineEdit>(this, "Txt_PW", 120, 360, 4335, 375);
    Txt_PW_->setEchoMode(QLineEdit::Password);
    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 1560, 1080, 1335, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_ModeExpert::Cmd_OK_Click);
    setWindowIcon(QApplication::windowIcon());
}

void Frm_ModeExpert::Cmd_OK_Click() {
    // Read at each try: the code is a setting of the installation, never
    // held by the program.
    const bool correct = codeExpertCorrect(texte(Txt_PW_->text()), LireCodeExpert(run_.RepInstallation));
    run_.ModeExpert = toFlag(correct);
    accept();
}

}  // namespace zel
