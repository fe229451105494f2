#pragma once
// Fire design of a bare steel beam (type 1, not partially encased) by the
// simple calculation models of EN 1993-1-2: for every active fire combination
// and load pattern, the critical temperature, then by the method of the fire
// data the protection thickness needed for the required duration (method 0),
// the duration reached with the protection given (method 1) or bare
// (method 2), the checks at the steel temperature reached, and the fire part
// of the calculation note.

#include "fire/FireChecks.h"
#include "fire/FireEnvironment.h"
#include "fire/FireNotes.h"

#include <vector>

namespace zel {

// What one active fire combination gave, as its note block shows it.
struct CombinaisonAcierFeu {
    int combinaison = 0;
    bool echec = true;               // no pattern, or not every one, found a solution
    bool sousDureeRequise = false;   // methods 1, 2: duree below the required duration (fails)
    double duree = 0;                // min: reached (methods 1, 2), covered (0)
    double epaisseur = 0;            // mm, method 0
    double temperatureAcier = 0;     // degC, of the pattern retained
    double temperatureCritique = 0;  // degC, the smallest over the patterns
    double GammaM = 0, GammaV = 0, GammaMV = 0, GammaLT = 0;
    int classe = 0;                  // of the point of largest bending ratio
};

struct IssueIncendieAcier {
    bool verdict = false;
    std::vector<CombinaisonAcierFeu> combinaisons;
};

// The design itself, the fire texts already read into env.textes.
IssueIncendieAcier ConceptionIncendieAcier(EnvironnementFeu& env);

// Runs the design when the fire calculation is asked (DonneesFeu.CalculFeu);
// writes the note into env.note and, in method 0, the thickness found into
// DonneesFeu.EpaisseurProtection (micrometres for a paint, mm otherwise; -2
// when a commercial product gives none). verdict ends true only when every
// active combination and every pattern passes and, in methods 1 and 2, the
// duration reached is at least the required one; it is left as it was when
// the calculation is not asked.
void CalculIncendieAcier(EnvironnementFeu& env, bool& verdict);

// Keeps in the summary each ratio of the checks that is the largest so far,
// with the thickness (mm) and the duration (min) it holds for.
void RetenirSyntheseFeu(SyntheseFeu& s, const BilanFeu& b, double epaisseur, double duree);

}  // namespace zel
