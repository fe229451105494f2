#include "ui/input/ControlesSaisie.h"

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Units.h"
#include "platform/Platform.h"
#include "ui/input/FormHelpers.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zel {

int choisirParTexte(QComboBox* liste, const std::string& t, int premiere) {
    const std::string cherche = Trim(t);
    for (int i = premiere; i < liste->count(); ++i)
        if (Trim(texte(liste->itemText(i))) == cherche) {
            liste->setCurrentIndex(i);
            return i;
        }
    liste->setCurrentIndex(-1);
    return -1;
}

std::string texteChoisi(const QComboBox* liste) {
    return liste->currentIndex() < 0 ? std::string() : Trim(texte(liste->currentText()));
}

std::optional<double> PlageBoite::valeur(std::optional<double> v, const DisplayUnits& unites) const {
    if (!v)
        return std::nullopt;
    return valeurDansPlage(unites, *v, min, max, pF, pL, minExclu);
}

std::string PlageBoite::texte(const DisplayUnits& unites) const {
    if (pF == 0 && pL == 0)
        return textePlage(texteBorne(unites, min, 0, 0), texteBorne(unites, max, 0, 0), unite,
                          minExclu);
    return textePlage(unites, min, max, pF, pL, minExclu);
}

std::string nomDeBoite(const QLabel* etiquette) {
    const std::string nom = Trim(texte(etiquette->text()));
    return Trim(nom.substr(0, std::min(nom.find(" ("), nom.find(" ="))));
}

void remplacerSiEcart(double& stocke, double lu, double tolerance) {
    if (std::abs(lu - stocke) > tolerance)
        stocke = lu;
}

bool refuser(QWidget* controle) {
    platform().beep();
    controle->setFocus();
    return false;
}

bool signaler(QWidget* controle, const std::string& cle, const std::string& detail) {
    Message("!", 0, cle, detail);
    controle->setFocus();
    return false;
}

}  // namespace zel
