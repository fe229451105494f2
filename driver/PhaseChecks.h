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

// The depth at the bottom of the slab that the plastic resistance of a
// composite section at x (cm from the left end) leaves out: the lower layer
// hlay (plank, deck, haunch) where the connectors between x and a support can
// bring the force of full connection, that is the pull of the steel section
// with its plate and encasement bars, or the whole slab's force; otherwise,
// partial connection (EN 1994-1-1 6.2.1.3), everything below the depth of
// concrete whose force N_c the connectors carry. beff cm, strengths daN/cm2.
double HauteurNonConnectee(const ProjectData& projet, const Results& resultats, double x,
                           double beff, double hlay, double fy, double fyPlat, double fck);

}  // namespace zel
