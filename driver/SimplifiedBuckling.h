#pragma once
// Closed-form lateral-torsional buckling check of a simply supported steel
// beam under a uniform load at its top flange (unattended batch runs that ask
// for it): the elastic critical moment of the three-factor formula with
// C1 = 1.132, C2 = 0.459 and the load at +h/2, the class of the bare profile,
// and the buckling resistance of the general case of EN 1993-1-1 6.3.2.2.

#include "core/ProjectData.h"

#include <ostream>

namespace zel {

// Checks the profile of the project over the length Portees(travee) (the
// callers pass 1, the main span) under the design moment MEd (daN.cm, its
// magnitude counts) with the yield strength fy (daN/cm2). Writes the critical
// moment and, when lambda_LT exceeds 0.2, the buckling resistance into the
// note, and raises GammaLT to |MEd| / M_b,Rd when that is larger; GammaLT is
// never lowered. A zero length or section constant raises a run-time error.
void DeversementSimplifie(std::ostream& note, const ProjectData& projet, int travee, double fy,
                          double MEd, double& GammaLT);

}  // namespace zel
