#pragma once
// What the dimensioned section drawings of the input dialogs share: the label
// of a dimension, text placed by its top-left corner, and a dimension line
// with its label.

#include "core/Units.h"
#include "drawing/LinePrimitives.h"
#include "output/DrawTarget.h"

#include <string>
#include <utility>

namespace zel {

// The frame of a section drawing: the target's size and middle, and the
// margin, a fifteenth of its width, that extends the dimension lines of thin
// parts.
struct CadreCotes {
    double W = 0, H = 0;
    double xc = 0, yc = 0;
    double marge = 0;

    explicit CadreCotes(const DrawTarget& cible)
        : W(cible.scaleWidth()), H(cible.scaleHeight()), xc(W / 2), yc(H / 2), marge(W / 15) {}
};

// The label of a dimension given in cm: millimetres with one decimal, "."
// as decimal mark and a leading blank (" 270.0"), whatever the display units.
inline std::string texteCote(double valeurCm) { return FormaterValeur(10 * valeurCm, "0.0"); }

// Prints the text with its top-left corner at (x, y).
inline void ecrireTexte(DrawTarget& cible, double x, double y, const std::string& texte) {
    cible.setCurrentX(x);
    cible.setCurrentY(y);
    cible.print(texte, false);
}

// The legend of the dimensions, `mots` + " mm", centred at the bottom of
// the target.
inline void legendeCotes(DrawTarget& cible, const std::string& mots) {
    const std::string legende = mots + " mm";
    ecrireTexte(cible, (cible.scaleWidth() - cible.textWidth(legende)) / 2,
                cible.scaleHeight() - cible.textHeight(legende), legende);
}

// A dimension line of size 1 (drawing/LinePrimitives.h) and its label, the
// value in cm. `place`(label width, label height, label) gives the label's
// top-left corner as a pair.
template <class Place>
void coter(DrawTarget& cible, double x, double y, double longueur, double angle, double extension,
           double sens, double valeurCm, Place place) {
    TracerCote(cible, x, y, longueur, angle, extension, sens, 1);
    const std::string label = texteCote(valeurCm);
    const auto [lx, ly] = place(cible.textWidth(label), cible.textHeight(label), label);
    ecrireTexte(cible, lx, ly, label);
}

}  // namespace zel
