#pragma once
// Which load cases each phase analyses for which span-loading pattern, the
// construction-stage results kept for the final phase, and the stretch of the
// beam the construction load covers in each pattern.

#include "core/ProjectData.h"
#include "core/Results.h"

namespace zel {

// Fills CasACalculer for phase 0 (construction) or 1 (final); any other
// phase leaves it as it is.
void DefinirCasACalculer(const ProjectData& projet, Results& resultats, int phase);

// Copies moments, displacements and reactions of the casting case, pattern 1,
// from the store just filled by the construction-phase analysis.
void ConserverResultatsConstruction(Results& resultats);

// Start and end (cm from the left end) of the stretch loaded by the
// construction load in pattern 1, 2 or 3; any other pattern leaves both as
// they are.
void TronconCharge(const ProjectData& projet, int disposition, double& debut, double& fin);

}  // namespace zel
