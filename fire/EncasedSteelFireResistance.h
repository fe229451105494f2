#pragma once
// Resistance in fire of a steel beam (no slab acting) whose web is partially
// encased in concrete, by the reduced cross-section of EN 1994-1-2 Annex F:
// in sagging the upper flange narrowed, the web's lower part and the lower
// flange weakened, the encasement bars at k_r; in hogging the narrowed upper
// flange and the bars balanced by the encasement concrete between the
// flanges. The shear resistance is the web's with its lower part weakened.
// Lengths mm, strengths N/mm2, forces N.

#include "core/ProjectData.h"
#include "core/Records.h"

namespace zel {

struct ResistanceEnrobeeFeu {
    double MfiRd = 0;  // N.m, negative in hogging
    double VfiRd = 0;  // N
    double axe = 0;    // plastic neutral axis, mm above the underside of the steel
    // Hogging: more than half the section's height of encasement concrete is
    // not needed in compression: no bending resistance is given (MfiRd 0);
    // the shear resistance, which does not depend on it, is.
    bool refus = false;
};

// At x cm from the left end of the beam, for a design moment MEd (its sign
// only: MEd > 0 sagging, else hogging). fy and fyp are the yield strengths of
// the profile (at its flange thickness) and of the plate, N/mm2. The required
// class is the project's (R15 to R180; any other raises, see EncasedTables).
// The plastic neutral axis is found by the equilibrium of every part on its
// own side of it, each bar row once, and the moment is taken about it from
// exactly those forces.
ResistanceEnrobeeFeu ResistancePoutreEnrobeeFeu(const ProjectData& projet,
                                                const CoefficientsPartiels& coefficients, double fy,
                                                double fyp, double x, double MEd);

}  // namespace zel
