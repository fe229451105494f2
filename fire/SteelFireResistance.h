#pragma once
// Resistance of the bare steel section of a beam at a uniform temperature
// (EN 1993-1-2 4.2.3): bending with the adaptation factors kappa1 kappa2,
// shear, bending with shear (EN 1993-1-1 6.2.8 in fire), and
// lateral-torsional buckling in fire (4.2.3.3 with Annex E for class 4).
//
// Inputs are in the project's units (daN, daN.cm, daN/cm2, cm); moments are
// returned in N.m and forces in N, as the fire designs form their ratios.

#include "core/ProjectData.h"
#include "core/Records.h"
#include "core/Results.h"
#include "fire/CompositeFireResistance.h"
#include "fire/FireState.h"

namespace zel {

// kappa1 of EN 1993-1-2 4.2.3.3(7): 1.0 for four exposed faces; three faces
// (the slab on top) 0.7 bare and 0.85 protected. Any other exposure, or a
// negative thickness (no thickness found), raises "Invalid procedure call or
// argument": there is no factor for it.
double CoefficientAdaptationFeu(int configProtection, double epaisseur);

// The steel section at one point of the beam in fire.
struct ResistanceAcier {
    double k = 0;       // k_y,theta (classes 1 to 3; at least 0.0001 for 1 and 2), k_p0.2,theta (class 4)
    double kappa = 1;   // kappa1 kappa2
    double MfiRd = 0;   // N.m, for the sign of MEd, magnitude
    double VfiRd = 0;   // N
    double MVfiRd = 0;  // N.m, with the shear VEd, magnitude
    int classe = 0;     // 1 to 4, in fire
    bool cisaillementExcessif = false;  // |V_Ed| reached V_fi,Rd
};

// The resistances at x cm from the left end for MEd (daN.cm, its sign chooses
// sagging or hogging) and VEd (daN) at theta degC. `epaisseur` chooses kappa1
// only (the protection thickness, or 1 for protected, 0 for bare). `renfort` is
// the plate acting at x. classe 0 classifies the section in fire (epsilon
// x 0.85, EN 1993-1-2 4.2.2) under the elastic stresses of MEd; 1 to 4 is taken
// as given.
//
// M_fi,Rd = min(k / (kappa1 kappa2), 1) M_Rk / gamma_M,fi with M_Rk the plastic
// (classes 1, 2), elastic (3) or effective (4) resistance at fy; V_fi,Rd =
// k V_pl,Rd gamma_M0 / gamma_M,fi; M_V,fi,Rd with W_pl - rho A_v^2 / (4 tw),
// rho = (2 |V| / V_fi,Rd - 1)^2, 1 once |V| reaches V_fi,Rd.
ResistanceAcier ResistanceAcierFeu(const ContexteResistanceFeu& contexte, double epaisseur,
                                   double fy, const PlatRenfort& renfort, double fyRenfort,
                                   double x, double theta, double MEd, double VEd, int classe = 0);

// chi_LT,fi of EN 1993-1-2 (4.14) for the slenderness in fire lambda_LT,theta
// and fy (daN/cm2): alpha = 0.65 sqrt(235 / fy), phi = 0.5 (1 + alpha lambda
// + lambda^2), at most 1.
double ChiDeversementFeu(double lambdaTheta, double fy);

// Why a check in fire could not be made: it then fails.
enum class DefautFeu {
    Aucun,
    MuCrNul,          // the critical-moment model gave no factor for the row
    ResistanceNulle,  // the resistance is 0 at this temperature
};

// The ratio a check prints when its resistance is 0: any value above 1 fails
// it, and this one reads plainly as no resistance.
constexpr double RatioResistanceNulle = 999;

// |demand| / resistance, or RatioResistanceNulle for a resistance of 0.
double RatioFeu(double demande, double resistance);

// What the buckling check in fire reads besides the project.
struct DonneesDeversementFeu {
    double fy = 0, fyRenfort = 0;        // daN/cm2
    double fck = 0, Ecm = 0;             // slab concrete, daN/cm2 (composite cantilevers)
    double fckEnrobage = 0, EcmEnrobage = 0;
};

struct DeversementAcierFeu {
    bool verifie = false;     // a moment was checked
    double MEd = 0;           // daN.cm, the moment checked
    double lambdaTheta = 0;   // lambda_LT,theta
    double chi = 0;           // chi_LT,fi
    double MbfiRd = 0;        // N.m
    double ratio = 0;         // |M_Ed| / M_b,fi,Rd
    DefautFeu defaut = DefautFeu::Aucun;
};

// Lateral-torsional buckling in fire of the fire combination and pattern at
// theta: a steel beam at its moment of largest magnitude, the cantilevers of a
// composite beam at their supports in hogging (the larger ratio of the two).
// M_b,fi,Rd = chi_LT,fi k M_Rk / gamma_M,fi (4.2.3.3 (4.12); Annex E with
// k_p0.2 and the effective section for class 4), lambda_LT = sqrt(M_Rk / M_cr)
// with M_cr = MuCr |M_Ed|. A partially encased beam is not checked.
DeversementAcierFeu DeversementFeu(const ContexteResistanceFeu& contexte, const Results& resultats,
                                   int combinaison, int disposition,
                                   const DonneesDeversementFeu& donnees, double theta);

}  // namespace zel
