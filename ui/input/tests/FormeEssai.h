#pragma once
// Driving an input dialog in a test: its controls found by name, text typed
// into a box, OK pressed, and what a dialog leaves behind (the project as the
// project file writes it, and the state flags) taken for comparison.

#include "ui/input/tests/DialogHarness.h"

#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

namespace zel::test {

template <class Forme>
class FormeEssai {
public:
    explicit FormeEssai(DialogHarness& h) : forme_(std::make_unique<Forme>(h.app)) {
        forme_->show();
        laisserPasser();
    }

    Forme& forme() { return *forme_; }
    template <class T>
    T* controle(const QString& nom) {
        return controleNomme<T>(*forme_, nom);
    }
    QLineEdit* boite(const QString& nom) { return controle<QLineEdit>(nom); }
    QComboBox* liste(const QString& nom) { return controle<QComboBox>(nom); }

    void taper(const QString& nom, const QString& texte) { boite(nom)->setText(texte); }
    // Presses OK; true when the dialog closed.
    bool ok() {
        QTest::mouseClick(controle<QPushButton>("Cmd_OK"), Qt::LeftButton);
        laisserPasser();
        return !forme_->isVisible();
    }
    void annuler() {
        QTest::mouseClick(controle<QPushButton>("Cmd_Annuler"), Qt::LeftButton);
        laisserPasser();
    }
    // The name of the control that has the focus.
    std::string focus() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string();
    }

private:
    std::unique_ptr<Forme> forme_;
};

// A project whose data count as saved and calculated, so that a change shows
// in the flags; with its loads defined by the user or not.
inline void enregistre(DialogHarness& h, bool chargesDefinies = false) {
    h.app.run.DonneesEnregistrees = -1;
    h.app.run.ResultatsValides = -1;
    h.app.run.DonneesDefinies[7] = chargesDefinies ? -1 : 0;
}

// The text of a keyed message with its detail, as the box shows it.
inline std::string messageAttendu(const std::string& cle, const std::string& detail = "") {
    std::string t = texteCle(cle);
    const size_t dollar = t.find('$');
    if (dollar != std::string::npos && !detail.empty())
        t.replace(dollar, 1, detail);
    return t;
}

// What a dialog may change: the project file's bytes and the state flags.
struct Empreinte {
    std::string projet;
    int enregistrees, valides, modifiees;
    std::vector<int> definies;
    bool operator==(const Empreinte&) const = default;
};

inline Empreinte empreinte(const DialogHarness& h) {
    Empreinte e{h.octetsDuProjet(), h.app.run.DonneesEnregistrees, h.app.run.ResultatsValides,
                h.app.run.DonneesModifiees, {}};
    for (int i = 0; i <= 11; ++i)
        e.definies.push_back(h.app.run.DonneesDefinies[i]);
    return e;
}

}  // namespace zel::test
