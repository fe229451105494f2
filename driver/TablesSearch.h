#pragma once
// The search of the tables mode: by bisection on the imposed line load Q of
// the main span, the largest ULS line load q_ELU = gammaQ Q + gammaG P that
// the beam carries with every check satisfied: the governing ratio of the
// answer lies in [1 - tol, 1], so the load written designs as satisfied.
// Each trial is a whole calculation; the search sees only what a trial gave.
// Where a ratio jumps over the band and the interval runs out, the answer is
// the largest trial load whose ratio was at most 1, or no load when none was.
//
// The bracket comes from closed forms of the simply supported beam under a
// uniform load: the plastic moment, q_M = 8 M_pl,Rd / L^2 (EN 1993-1-1 6.2.5),
// and the deflection limit, 5 q L^4 / (384 E I) = L / n, that is
// q_f = 384 E I / (5 n L^3) = 8.064e8 I / (5 n L^3) with E = 2.1e6 daN/cm2.
// The search stops after EssaisMax trials whatever happens, with no load.

#include <functional>
#include <optional>
#include <string>

namespace zel {

// Width of the band below 1 in which the governing ratio of an answer lies.
constexpr double ToleranceTables = 0.005;
// Trials of one search at most.
constexpr int EssaisMax = 60;

// What one trial gave: its loads (daN/cm) and the governing ratios with their codes.
struct ResultatEssai {
    float qELU = 0;
    float qSLS = 0;
    double ratio = 0;  // final phase
    int code = 0;
    double ratioConstruction = 0;  // construction phase of a composite beam
    int codeConstruction = 0;
};

// A trial at the imposed line load Q; nothing when the calculation failed.
using EssaiCharge = std::function<std::optional<ResultatEssai>(float Q)>;

// The bracket of a project and its permanent loads, daN/cm.
struct BornesRecherche {
    float qM = 0;      // ULS line load of the plastic moment
    float qf = 0;      // service line load at the deflection limit
    float g = 0;       // self weight of the steel section from its area
    float G = 0;       // permanent line load of the bracket: g, or g + W with a slab
    float W = 0;       // slab weight per length
    float gammaG = 0;  // GammaGSup
    float gammaQ = 0;
};

struct ResultatRecherche {
    float q = 0;   // the admissible ULS line load, 0 for none
    float Q = 0;   // the imposed line load of that trial
    int code = 0;  // governing check
    int essais = 0;
    bool echec = false;  // a trial could not be calculated
    std::string statut;  // why the search stopped without a load, when the status must say
};

// Steel beam (type 1): P = g.
ResultatRecherche RechercheAcier(const BornesRecherche& b, const EssaiCharge& essai);
// Composite beam (type 2): P = G = g + W; a construction phase that fails
// at a trial ends the search with its code (21 to 24).
ResultatRecherche RechercheMixte(const BornesRecherche& b, const EssaiCharge& essai);
// Slim-floor beam (types 3 to 6): P = G = g + W; the interval is exhausted
// at g / 1000.
ResultatRecherche RechercheIntegree(const BornesRecherche& b, const EssaiCharge& essai);

}  // namespace zel
