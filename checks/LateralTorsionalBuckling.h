#pragma once
// Lateral-torsional buckling of the beam (EN 1993-1-1 6.3.2 and 6.3.4) with
// the critical load factor MuCr that the critical-moment model stored in the
// combination row: the uniform method on a beam of one section, the general
// method on a plated beam, and the cantilevers of a composite beam in the
// final phase, whose factor is lowered by the force of the slab bars over
// the support. Units daN, cm, daN/cm2, daN.cm.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Results.h"

#include <ostream>

namespace zel {

// chi_LT of rolled sections without the modification factor (EN 1993-1-1
// 6.3.2.3, lambda_LT,0 = 0.4, beta = 0.75): curve b (alpha 0.34) up to
// h / b = 2, curve c (0.49) above; at most 1 and at most 1 / lambda^2.
float CoefficientChiLT(const ProjectData& projet, double lambda);

// The critical factor mu of a cantilever of a composite beam lowered for the
// yield force F of the slab bars over its support (side 1 left, any other
// right), against the critical force N of torsional buckling of the bare
// profile about an axis at the top flange, over a buckling length of twice
// the cantilever length L: mu / (1 + mu F / N).
float CoefficientCritiqueConsole(const ProjectData& projet, int cote, double longueur, double mu);

// The values one check shows in the note.
struct ResultatDeversement {
    bool uniforme = true;  // uniform method (and cantilevers), else the general method
    double Mcr = 0;        // daN.cm, uniform form
    double lambda = 0;     // relative slenderness
    double MbRd = 0;       // daN.cm, uniform form
    double alphaCrOp = 0;  // general form
    double alphaUltK = 0;  // general form
    double gammaLT = 0;    // utilisation
};

// The check's lines: detailed or short (OptionsResultats(2)).
void NoteDeversement(std::ostream& note, const TextesNote& textes, bool detaille,
                     const ResultatDeversement& r);

// What a check reads besides the project and the analysis results.
struct DonneesDeversement {
    bool detaille = false;  // OptionsResultats(2)
    double fy = 0, fyRenfort = 0;              // profile and plate
    double fckDalle = 0, ecmDalle = 0;         // slab concrete
    double fckEnrobage = 0, ecmEnrobage = 0;   // encasement concrete
};

// The check of phase 0 (the construction row) or 1 (ULS row) and a pattern,
// with its note lines. gammaLT receives the utilisation where the check
// gives one and keeps the caller's value otherwise; classe is handed to the
// resistances (0 lets them classify). A row whose factor is 0 (not computed)
// raises an error that says so.
void VerificationDeversement(std::ostream& note, const ProjectData& projet,
                             const Results& resultats, const TextesNote& textes,
                             const DonneesDeversement& donnees, int phase, int rangee,
                             int disposition, int& classe, double& gammaLT);

}  // namespace zel
