#pragma once
// The short calculation note of a steel beam of the batch mode: a simply
// supported span under uniform loads checked by closed-form formulas instead
// of the full run. The ultimate load is q_d = gamma_G (g + G1 + G2) + gamma_Q Q
// (EN 1990 6.10, g the self weight of the profile); M_Ed = q_d L^2 / 8 and
// V_Ed = q_d L / 2 are checked against M_c,Rd (EN 1993-1-1 6.2.5) in the class
// of Table 5.2, V_pl,Rd (6.2.6) or the shear-buckling resistance
// (EN 1993-1-5 5.2), their interaction (6.2.8) and, when the record asks for
// it, the closed-form buckling check; the deflections are 5 q L^4 / (384 E I)
// and the natural frequencies those of the span with the mass of its loads,
// (pi / 2) sqrt(5 g / (384 delta)). Its fixed texts are French; the input echo
// is that of the full note.

#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/Settings.h"

namespace zel {

// Writes the note file of the per-user folder and fills TauxTravail at (1, 1),
// (1, 2), (1, 3) and, with the buckling check, (1, 6); FlechesResultats at
// (1, 0), (1, 1), (1, 2) (cm) under g, G1 + G2 and Q (G1 and G2 the start
// intensities of line loads 2 and 3 of case 1, where the full design applies
// them, and Q that of line load 1 of case 2); FrequencesPropres(0, 0 To 10)
// for g + G1 + G2 + k/10 Q. Sets etat.ResultatsValides only when the whole note was
// written; a run-time error (a profile without a web, loads that give no
// deflection) closes the note and shows "[NoteSimplifiee]:" with the error.
// False when the note file could not be written (shown, naming it): the
// machine failed, not the beam.
bool NoteSimplifiee(ProjectData& projet, const Settings& reglages, RunState& etat,
                    Results& resultats);

}  // namespace zel
