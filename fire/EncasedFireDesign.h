#pragma once
// Fire check of a partially encased beam, steel or composite, by the
// tabulated data of EN 1994-1-2 Annex F: the section against the minimum
// dimensions of the required class, then every result point of every active
// fire combination and load pattern against the resistances of the reduced
// section, with one results block per combination and the fire summary in
// the note.

#include "fire/FireEnvironment.h"

namespace zel {

// verdict: true when every ratio of every active combination and pattern is
// below 1. A class the tables do not cover (R240), a section below the
// limits of its class, a flange of h/8 or more and a design without active
// fire combination are refused: each shows its box, writes its reason into
// the note and leaves the verdict false. A point where the hogging model gives
// no resistance fails, with its reason in the note.
void CalculIncendieEnrobee(EnvironnementFeu& env, bool& verdict);

}  // namespace zel
