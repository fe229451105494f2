#pragma once
// Floor vibrations: the fundamental natural frequency of the beam, the first
// eigenfrequency of its finite-element model with the masses of the
// combinations G + psi Q lumped at the nodes, printed as a table, and where the project asks for it the comfort
// assessment of the HiVoSS method (OS-RMS90 and its class from the design
// charts, with the recommendation for the floor use).

#include "analysis/GlobalAnalysis.h"
#include "checks/NoteTexts.h"
#include "core/Results.h"

#include <ostream>

namespace zel {

// The load (daN) lumped at node `noeud` (1 .. nombreNoeuds) for a load case
// and span-loading pattern, from the shears of the result store: the jump of
// shear at the node and half the change of shear along each element beside it.
// At a supported node the jump holds the reaction as well.
double ChargeNodale(const Results& r, int nombreNoeuds, int cas, int disposition, int noeud);

// The vibration check of the run: analyses the vibration phase, prints the
// frequency table and, when asked, the HiVoSS block, in the open note. Returns
// -1 when the run may go on, 0 on failure: a failed vibration analysis or a
// HiVoSS combination without load (message "PBANALYSEPHASEVIBRATION"),
// or any run-time error ("[CalculVibrations]:" with its text). In the
// automatic mode the frequencies go to resultats.FrequencesPropres.
int CalculVibrations(EnvironnementAnalyse& env, const TextesNote& textes, std::ostream& note);

// The note text (326 recommended, 327 critical, 328 not recommended) for a
// class text and a floor use 0 .. 9; 0 where none applies. A boundary pair
// ("F & E") takes its first, worse letter; "!" (beyond F) takes the row of F.
int TexteRecommandation(const std::string& classe, int utilisation);

}  // namespace zel
