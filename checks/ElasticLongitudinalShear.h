#pragma once
// Longitudinal shear in the slab of a composite beam on the elastic route
// (EN 1994-1-1 6.6.6 with the strut model of EN 1992-1-1 6.2.4): on each
// segment between two critical sections the change of the slab force is the
// elastic shear flow of the section at the segment's midpoint, taken on the
// wider side of the slab; surface a-a carries (b_eff - b) / b_eff of it, b-b
// of a solid slab all of it (the shares of the plastic route).
//
// Units daN, cm; abscissae from the left end of the beam.

#include "checks/ElasticShearFlow.h"
#include "checks/ShearConnection.h"

namespace zel {

// The check over the segments of AbscissesSectionsCritiques for one ULS
// combination and span pattern: the requirement of transverse bars raised,
// the governing case kept, the requirement line of the note. taux receives
// the largest ratio v_Ed / v_Rd of this call's segments. With dump above 1 a
// table of the segments goes into the note, its "Taux (%)" column the bars
// the segment itself needs in % of the depth of the concrete (hc, or the
// thickness of a solid slab). A segment whose midpoint lies on no length
// sets erreur to -1 and ends the check without further note lines; a
// run-time error beeps, shows "[VerificationElastiqueDalleNEW]:" with its
// text, sets erreur to -1 and leaves out the requirement lines.
void VerificationElastiqueDalleNEW(EnvironnementConnexion& env, int dump, int combinaison,
                                   int disposition, const BetonsSection& betons, int& erreur,
                                   double& taux);

}  // namespace zel
