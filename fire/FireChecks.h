#pragma once
// The fire checks of a whole beam in one fire combination and load pattern:
// every result point against its resistances at the temperatures given, and
// lateral-torsional buckling. The critical-temperature search and the fire
// designs run them; VerificationFeuDuree and VerificationFeuAmbiante ask
// whether the bare beam resists at the required time and at 20 degC.
//
// Every ratio divides the demand by the resistance of the same point and of
// the sign of its moment; a resistance of 0 fails its check (RatioResistanceNulle).

#include "core/ProjectData.h"
#include "core/Results.h"
#include "fire/CompositeFireResistance.h"
#include "fire/FireState.h"
#include "fire/SteelFireResistance.h"
#include "fire/SteelHeating.h"

namespace zel {

// The beam as the checks read it: the project through the resistance
// context, the analysis results, and its steel (daN/cm2, daN.cm).
struct PoutreFeu {
    const ContexteResistanceFeu& resistance;
    const Results& resultats;
    double fy = 0;         // the profile at its flange thickness
    double fyRenfort = 0;  // the plate at its own thickness (EN 10025-2 steps)
    double Mpl = 0;        // W_pl,y fy of the bare profile
    double fck = 0, Ecm = 0, fckEnrobage = 0, EcmEnrobage = 0;  // composite cantilevers
};

// The largest of one ratio over the points, where it occurs and the
// resistances there: the point's own for its sign, the other sign's from the
// largest ratio among the points of that sign (N.m, hogging negative; N).
struct RatioMaxFeu {
    double ratio = 0;
    double x = 0;  // cm
    double RdPlus = 0, RdMoins = 0;
    double ratioPlus = -1, ratioMoins = -1;
    int classe = 0;  // class of the point
    double k = 0;    // its reduction factor (steel beams)
};

// The ratios of one pass over the points.
struct BilanFeu {
    RatioMaxFeu M, V, MV;
    DeversementAcierFeu LT;
    double MPlus = 0, MMoins = 0;  // N.m, the largest sagging and hogging design moments
    double VMax = 0;               // N, the largest |V_Ed|
    double MMax = 0;               // N.m, the design moment of largest magnitude
    double kappa1 = 0;             // of the steel resistance (steel beams)
    bool resistanceNulle = false;  // some point had no resistance
    bool cisaillementExcessif = false;  // some |V_Ed| reached V_fi,Rd (steel beams)
    bool resiste() const { return M.ratio < 1 && V.ratio < 1 && MV.ratio < 1 && LT.ratio < 1; }
};

// How the points are taken.
struct PassageFeu {
    int combinaison = 1, disposition = 1;
    bool momentsNegligeables = true;  // |M_Ed| below W_pl fy / 100000 counts as 0
    bool deversement = true;          // run the buckling check (not restrained continuously)
};

// A steel beam at the uniform temperature theta; `epaisseur` chooses kappa1.
BilanFeu BilanPoutreAcierFeu(const PoutreFeu& poutre, const PassageFeu& passage, double theta,
                             double epaisseur);

// A composite beam with its four steel parts at their temperatures; the
// buckling check, when asked, at the bottom-flange temperature.
BilanFeu BilanPoutreMixteFeu(const PoutreFeu& poutre, const PassageFeu& passage,
                             const TemperaturesParties& temperatures);

// The bare beam after `duree` min of standard fire, heated here (the heating
// state is left in `etat`); the buckling check for steel beams only.
// Returns -1 when every ratio stays below 1, else 0.
int VerificationFeuDuree(EtatFeu& etat, const PoutreFeu& poutre, const DonneesEchauffement& chauffe,
                         int combinaison, int disposition, double duree);

// The beam at 20 degC, buckling included for every beam type. -1 or 0.
int VerificationFeuAmbiante(const PoutreFeu& poutre, int combinaison, int disposition);

}  // namespace zel
