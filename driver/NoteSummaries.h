#pragma once
// The note lines the run writes around the member checks: the critical load
// factor mu_cr before the results of a combination and pattern, the summary
// of a combination and pattern, the summary of a phase, and the conclusions.
// Numbers in kN, kN.m and m; ratios with three decimals. Lines end in CR LF.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"

#include <ostream>
#include <string>
#include <vector>

namespace zel {

// mu_cr of the combination (1 in the construction phase 0, 1 to 4 in the
// final phase 1) and pattern, from the stored critical factors; " < 1 !!!"
// in bold when below 1. Nothing with a continuously restrained flange, nor
// in the final phase of a composite beam.
void NoteMuCr(std::ostream& note, const TextesNote& textes, const ProjectData& projet, int phase,
              int combinaison, int disposition);

// The extreme forces and largest ratios of one combination and pattern
// (daN.cm, daN, cm from the left end). The negative moment is shown only
// when it is not negligible against the positive one; the buckling ratio
// above 0.01, and the two slab ratios (composite beams) likewise.
struct SyntheseCombinaison {
    double Mplus = 0, Mmoins = 0, Vmax = 0;
    double GammaM = 0, GammaV = 0, GammaMV = 0;
    double xM = 0, xV = 0, xMV = 0;
    double GammaLT = 0, GammaS = 0, GammaVh = 0;
};
void NoteSyntheseCombinaison(std::ostream& note, int typePoutre, const SyntheseCombinaison& s);

// The largest ratios of a phase, each marked "> 1 !" above 1.0001, and the
// plastic resistance moment at mid-span (daN.cm) when there is one.
struct SyntheseGenerale {
    double MplMilieu = 0;
    double GammaM = 0, GammaV = 0, GammaMV = 0, GammaLT = 0, GammaS = 0, GammaVh = 0;
    // A composite beam below the minimum degree of shear connection: its
    // connection was checked by the elastic route, which must give a ratio.
    bool connexionElastique = false;
    bool connexionAdmise() const { return !connexionElastique || GammaS > 0; }
};
void NoteSyntheseGenerale(std::ostream& note, const TextesNote& textes, int typePoutre,
                          const SyntheseGenerale& s);

// The verdicts of the calculation (true: satisfied). A check the run did
// not make gets no verdict: the conclusions say it was not checked.
struct Verdicts {
    bool construction = false;
    bool definitif = false;
    bool service = false;
    bool feu = false;
    bool serviceVerifie = true;  // some serviceability row was designed
    bool feuVerifie = true;      // the fire resistance was worked out
};
// The warnings of the fire part that its verdict does not carry
// (Results::ReservesFeu) follow the fire verdict, a line each.
void NoteConclusions(std::ostream& note, const TextesNote& textes, const ProjectData& projet,
                     const Verdicts& v, const std::vector<std::string>& reservesFeu = {});

// A ratio satisfies its check up to 1.0, compared in single precision.
bool RatioSatisfait(double ratio);

}  // namespace zel
