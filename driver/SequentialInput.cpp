#include "driver/SequentialInput.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cmath>

namespace zel {

LectureSequentielle::LectureSequentielle(std::vector<std::string> lignes)
    : lignes_(std::move(lignes)) {}

LectureSequentielle LectureSequentielle::depuisFichier(const std::string& chemin) {
    return LectureSequentielle(readTextLines(chemin));
}

void LectureSequentielle::exiger() const {
    if (finDeFichier())
        raiseError(ErrorNumber::InputPastEndOfFile);
}

bool LectureSequentielle::resteVide() const {
    for (size_t i = ligne_; i < lignes_.size(); ++i) {
        const std::string& s = lignes_[i];
        const size_t debut = i == ligne_ ? std::min(colonne_, s.size()) : 0;
        if (s.find_first_not_of(" \t", debut) != std::string::npos)
            return false;
    }
    return true;
}

std::string LectureSequentielle::ligne() {
    exiger();
    std::string reste = lignes_[ligne_].substr(colonne_);
    ligneLue_ = ++ligne_;
    colonne_ = 0;
    return reste;
}

void LectureSequentielle::finElement() {
    const std::string& s = lignes_[ligne_];
    while (colonne_ < s.size() && s[colonne_] == ' ')
        ++colonne_;
    if (colonne_ < s.size() && s[colonne_] == ',')
        ++colonne_;
    if (colonne_ >= s.size()) {
        ++ligne_;
        colonne_ = 0;
    }
}

std::string LectureSequentielle::texte() {
    exiger();
    ligneLue_ = ligne_ + 1;
    const std::string& s = lignes_[ligne_];
    while (colonne_ < s.size() && s[colonne_] == ' ')
        ++colonne_;
    std::string element;
    if (colonne_ < s.size() && s[colonne_] == '"') {
        const size_t fin = s.find('"', colonne_ + 1);
        const size_t bout = fin == std::string::npos ? s.size() : fin;
        element = s.substr(colonne_ + 1, bout - colonne_ - 1);
        colonne_ = fin == std::string::npos ? s.size() : fin + 1;
    } else {
        const size_t fin = std::min(s.find(',', colonne_), s.size());
        element = RTrim(s.substr(colonne_, fin - colonne_));
        colonne_ = fin;
    }
    finElement();
    return element;
}

LectureSequentielle::NombreLu LectureSequentielle::nombreLu() {
    // A number may stand after any number of empty lines.
    for (;;) {
        exiger();
        const std::string& s = lignes_[ligne_];
        while (colonne_ < s.size() && s[colonne_] == ' ')
            ++colonne_;
        if (colonne_ < s.size())
            break;
        ++ligne_;
        colonne_ = 0;
    }
    ligneLue_ = ligne_ + 1;
    const std::string& s = lignes_[ligne_];
    const size_t debut = colonne_;
    while (colonne_ < s.size() && s[colonne_] != ' ' && s[colonne_] != ',')
        ++colonne_;
    NombreLu lu{0, s.substr(debut, colonne_ - debut)};
    finElement();
    if (lu.texte.empty())
        return lu;
    NumberReading n;
    try {
        n = readLeadingNumber(lu.texte);
    } catch (const RuntimeError& e) {
        // A number all the same: its record is refused, the file read on.
        if (e.number() != ErrorNumber::Overflow)
            throw;
        n.value = lu.texte[0] == '-' ? -HUGE_VAL : HUGE_VAL;
        n.whole = true;
    }
    if (!n.whole)
        raiseError(ErrorNumber::TypeMismatch);
    lu.valeur = n.value;
    return lu;
}

double LectureSequentielle::reel() { return toSingle(nombre()); }

int LectureSequentielle::entier() { return toInteger(reel()); }

}  // namespace zel
