#pragma once
// Critical temperature of a steel beam in one fire combination and load
// pattern: the lowest uniform steel temperature at which one of its fire
// checks (bending, shear, bending with shear, lateral-torsional buckling)
// reaches a ratio of 1, found by a bracketing search on whole degrees.

#include "fire/FireChecks.h"

namespace zel {

// Whether the beam resists at theta: every ratio below 1.
bool ResistePoutreFeu(const PoutreFeu& poutre, const PassageFeu& passage, double theta,
                      double protege);

// The critical temperature, degC: 20 for a beam that fails at 20 degC, 1199
// for one that still resists at 1199 degC (the reduction factors end at
// 1200 degC). `protege` is handed to the steel resistance as its thickness
// (0 bare, 1 protected: kappa1). A composite beam is checked with its four
// steel parts at the temperature.
double CalculTemperatureCritique(const PoutreFeu& poutre, int combinaison, int disposition,
                                 double protege);

}  // namespace zel
