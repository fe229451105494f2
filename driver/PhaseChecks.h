#pragma once
// The section checks of the construction and final phases of steel and
// composite beams: for every combination and pattern, every result point of
// the analysis is checked in bending, shear and their interaction (plastic
// resistance, or the elastic stresses stage by stage where the plastic route
// may not be used), then the slab, the shear connection and lateral-torsional
// buckling; the largest ratios, with the abscissa where each first occurs, go
// to the summaries of the note.

#include "driver/CalculationRun.h"
#include "driver/NoteSummaries.h"

namespace zel {

// The construction phase of a composite beam (combination 1, each pattern
// whose construction loads are analysed): the steel section alone. Returns
// the phase's largest bending, shear, bending-shear and buckling ratios.
SyntheseGenerale VerificationsConstruction(ContexteCalcul& c);

// The final phase over the active ULS combinations. `plastique` tells whether
// the plastic route may be used (degree of shear connection, composite beams
// only); Mpl0 = Wpl fy of the profile marks negligible moments. Returns the
// largest ratios of the phase and the plastic resistance moment at mid-span.
SyntheseGenerale VerificationsDefinitives(ContexteCalcul& c, bool plastique, double Mpl0);

// Depth of the lower layer of the slab that carries no concrete in the
// section checks: the plank, the deck (with its stiffener over a deck across
// the beam), the haunch; 0 for a solid slab.
double CoucheInferieureSection(const ProjectData& p);

}  // namespace zel
