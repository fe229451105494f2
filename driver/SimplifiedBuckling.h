#pragma once
// Closed-form lateral-torsional buckling check of a simply supported steel
// beam under a uniform load at its top flange (unattended batch runs that ask
// for it): the elastic critical moment of the three-factor formula with
// C1 = 1.132, C2 = 0.459 and the load at +h/2, the class of the bare profile,
// and the buckling resistance of the general case of EN 1993-1-1 6.3.2.2.

#include "core/ProjectData.h"

#include <ostream>

namespace zel {

// Class of the bare rolled profile in bending (EN 1993-1-1 Table 5.2) with the
// yield strength fy (daN/cm2): the outstand of the compressed flange (limits
// 9, 10, 14 epsilon) and the web in bending (72, 83, 124 epsilon), the worse
// of the two; a slenderness on a limit gets the better class.
int ClasseProfilLamine(const ProfilAcier& p, double fy);

// Characteristic resistance moment of that class, daN.cm: W_pl fy for class 1
// or 2, W_el,sup fy for class 3, and for class 4 the effective section of
// EN 1993-1-5 4.3 under MEd, fy I_eff / (h - z_eff).
double MomentResistantCaracteristique(const ProfilAcier& p, int classe, double fy, double MEd);

// Checks the profile of the project over the length Portees(travee) (the
// callers pass 1, the main span) under the design moment MEd (daN.cm, its
// magnitude counts) with the yield strength fy (daN/cm2). Writes the critical
// moment and, when lambda_LT exceeds 0.2, the buckling resistance into the
// note, and raises GammaLT to |MEd| / M_b,Rd when that is larger; GammaLT is
// never lowered. A zero length or section constant raises a run-time error.
void DeversementSimplifie(std::ostream& note, const ProjectData& projet, int travee, double fy,
                          double MEd, double& GammaLT);

}  // namespace zel
