#include "ui/main/Frm_Input.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zel {

namespace {

// The entry is yellow while it has the focus, white otherwise.
class FocusColour : public QObject {
public:
    explicit FocusColour(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        paint(Qt::white);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            paint(QColor(255, 255, 0));
        else if (event->type() == QEvent::FocusOut)
            paint(Qt::white);
        return false;
    }

private:
    void paint(const QColor& background) {
        QPalette palette = box_->palette();
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, Qt::black);
        box_->setPalette(palette);
    }
    QLineEdit* box_;
};

}  // namespace

Frm_Input::Frm_Input(const std::string& caption, const std::string& label,
                     const std::string& comment, const std::string& initial, int maxLength,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("Frm_Input");
    fixerTaille(this, 3975, 1935);

    Etq_Saisie_ = creer<QLabel>(this, "Etq_Saisie", 120, 300, 1815, 255);
    Etq_Saisie_->setText(QString::fromUtf8("Valeur :"));
    Etq_Saisie_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Txt_Saisie_ = creer<QLineEdit>(this, "Txt_Saisie", 2040, 300, 1695, 285);
    QFont bold = Txt_Saisie_->font();
    bold.setBold(true);
    Txt_Saisie_->setFont(bold);
    new FocusColour(Txt_Saisie_);
    selectionnerAuFocus(Txt_Saisie_);
    donnerFocusAuClic(Etq_Saisie_, Txt_Saisie_);

    Etq_Comment_ = creer<QLabel>(this, "Etq_Comment", 0, 720, 3975, 375);
    Etq_Comment_->setText("Comment");
    Etq_Comment_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Etq_Comment_->setWordWrap(true);

    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 360, 1320, 1455, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 2160, 1320, 1455, 375);
    Cmd_Annuler_->setText("Annuler");
    // Escape and the close button of the window end the entry as Cancel does.
    connect(Cmd_OK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    LireMSG();
    setWindowIcon(QApplication::windowIcon());

    // A caller without a caption of its own (the lateral restraints) gets the
    // program's title, as every other window has, not the executable's name.
    setWindowTitle(qtexte(Trim(caption).empty() ? std::string(ProductTitle) : caption));
    Etq_Saisie_->setText(qtexte(label));
    Etq_Comment_->setText(qtexte(comment));
    // A limit of the old text boxes: 0 stood for none.
    Txt_Saisie_->setMaxLength(maxLength > 0 ? maxLength : 32767);
    Txt_Saisie_->setText(qtexte(initial));
    Txt_Saisie_->setFocus();
}

std::optional<std::string> Frm_Input::reponse() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return texte(Txt_Saisie_->text());
}

std::optional<std::string> Frm_Input::saisir(const std::string& caption, const std::string& label,
                                             const std::string& comment,
                                             const std::string& initial, int maxLength) {
    Frm_Input box(caption, label, comment, initial, maxLength, QApplication::activeWindow());
    box.exec();
    return box.reponse();
}

void Frm_Input::LireMSG() {
    appliquerLegendes(LireSectionMSG("#SAISIEVALEUR", 2),
                      {[this](const QString& t) { Cmd_OK_->setText(t); },
                       [this](const QString& t) { Cmd_Annuler_->setText(t); }});
}

}  // namespace zel
