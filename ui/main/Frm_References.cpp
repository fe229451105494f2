#include "ui/main/Frm_References.h"

#include "core/Application.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "ui/input/FormHelpers.h"
#include "ui/input/FormulaireSaisie.h"
#include "ui/main/Frm_SelLogo.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace zel {

namespace {

constexpr int LongueurReference = 50;

// The five project texts in the order of the rows.
std::array<std::string*, 5> textesProjet(ProjectData& p) {
    return {&p.SocieteProjet, &p.NomAffaire, &p.ReferenceAffaire, &p.ReferenceElement,
            &p.NomCalculateur};
}

// A box's text as one line of the project file: a line break or another
// control character (pasted with the text) becomes a blank, as the project
// file reader refuses a line holding one.
std::string uneLigne(const QString& text) {
    QString line = text;
    line.replace("\r\n", " ");
    for (QChar& c : line)
        if ((c.unicode() < 0x20 && c != QChar('\t')) || c == QChar(0x2028) || c == QChar(0x2029))
            c = QChar(' ');
    return texte(line);
}

}  // namespace

Frm_References::Frm_References(Application& app, PageLogos& logos, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      logos_(logos) {
    setObjectName("Frm_References");
    setProperty(ProprieteContexteAide, 2002);
    fixerTaille(this, 7095, 4830);

    auto* cadre = creer<QGroupBox>(this, "Cdr", 120, 120, 6855, 3855);
    const char* const libelles[] = {"Soc.", "Nom de l'affaire :", "Référence de l'affaire :",
                                    "Référence de l'élément étudié :", "Nom du calculateur :"};
    for (int i = 0; i < 5; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        const auto row = static_cast<size_t>(i);
        Etq_Information_[row] = creer<QLabel>(cadre, ("Etq_Information" + index).c_str(), 120,
                                              240 + 600 * i, 2295, 375);
        Etq_Information_[row]->setText(QString::fromUtf8(libelles[i]));
        Etq_Information_[row]->setWordWrap(true);
        Txt_Information_[row] = creer<QLineEdit>(cadre, ("Txt_Information" + index).c_str(), 2520,
                                                 240 + 600 * i, 4215, 375);
        Txt_Information_[row]->setMaxLength(LongueurReference);
        selectionnerAuFocus(Txt_Information_[row]);
        donnerFocusAuClic(Etq_Information_[row], Txt_Information_[row]);
    }

    Cmd_SelectionnerLogo_ = creer<QPushButton>(this, "Cmd_SelectionnerLogo", 240, 4200, 2535, 375);
    Cmd_SelectionnerLogo_->setText(QString::fromUtf8("Sélectionner votre logo"));
    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 3840, 4200, 1335, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 5520, 4200, 1335, 375);
    Cmd_Annuler_->setText("Annuler");
    connect(Cmd_SelectionnerLogo_, &QPushButton::clicked, this,
            &Frm_References::Cmd_SelectionnerLogo_Click);
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_References::Cmd_OK_Click);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    LireMSG();
    setWindowIcon(QApplication::windowIcon());
    const auto textes = textesProjet(app_.project);
    for (size_t i = 0; i < textes.size(); ++i)
        Txt_Information_[i]->setText(qtexte(*textes[i]));
}

void Frm_References::afficher(Application& app, PageLogos& logos, QWidget* parent) {
    Frm_References dialog(app, logos, parent);
    dialog.exec();
}

void Frm_References::LireMSG() {
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        [this](const QString& t) { Cmd_OK_->setText(t); },
        [this](const QString& t) { Cmd_Annuler_->setText(t); },
        [this](const QString& t) { Cmd_SelectionnerLogo_->setText(t); },
    };
    for (QLabel* label : Etq_Information_)
        legendes.push_back([label](const QString& t) { label->setText(t); });
    appliquerLegendes(LireSectionMSG("#REFER", 9), legendes);
}

void Frm_References::Cmd_SelectionnerLogo_Click() {
    Frm_SelLogo::afficher(app_.run, logos_, this);
}

void Frm_References::Cmd_OK_Click() {
    const auto textes = textesProjet(app_.project);
    bool change = false;
    for (size_t i = 0; i < textes.size(); ++i) {
        // Case counts: a change of letter case alone is a change.
        const std::string saisi = Trim(uneLigne(Txt_Information_[i]->text()));
        change = change || saisi != *textes[i];
        *textes[i] = saisi;
    }
    // The references do not enter the calculation: the results stay valid.
    if (change) {
        app_.run.DonneesEnregistrees = 0;
        app_.run.DonneesDefinies[0] = -1;
    }
    accept();
}

}  // namespace zel
