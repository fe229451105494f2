#pragma once
// How far each raised or lowered text of a note page (an exponent, an index)
// moves off its line. It takes its whole shift unless its own ink would then
// come nearer than a clearance to the ink drawn on another line, above it for
// a raised text, below it for a lowered one, where the two share width; it
// then moves only as far as keeps that clearance, and not at all when even
// that does not. Ink elsewhere on those lines does not hold it back, so the
// same index moves alike wherever it stands between the same neighbours.

#include <vector>

namespace zel {

// A piece of ink of the page as laid out, in twips (x to the right, y
// downwards): a text (its letters' top and foot held over its width), a rule
// or a picture. `ligne` is the top of the line it
// is written on; `haut` and `bas` are its ink's top and foot as drawn with no
// shift; `decalage` is the raised or lowered text it belongs to, counted from
// 0 in the page's order, or -1.
struct EncreMot {
    double x0 = 0, x1 = 0;
    double ligne = 0;
    double haut = 0, bas = 0;
    int decalage = -1;
};

// A raised (sens -1) or lowered (sens +1) text of the page: the top of the
// line it is written on, the shift it takes with room (twips, positive) and
// the clearance its ink keeps from the ink of the other lines.
struct Decalage {
    double sens = 1;
    double ligne = 0;
    double plein = 0;
    double blanc = 0;
};

// The shift of each text, signed as y (negative upwards), from 0 to its whole
// shift. A lowered text is weighed against what the lines below draw: their
// lowered texts where they are drawn and their raised ones at their whole
// rise; a raised text against the lines above as they are drawn, lowered
// texts included. So two texts facing each other across a line gap keep the
// clearance between them, and each moves as far as the other leaves it.
std::vector<double> decalagesAvecPlace(const std::vector<Decalage>& decalages,
                                       const std::vector<EncreMot>& encre);

}  // namespace zel
