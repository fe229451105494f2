#pragma once
// Elastic check of the shear connection of a composite beam, taken when the
// plastic route is not allowed or a section of the main span is above class
// 2: on each segment between two critical sections the longitudinal shear
// force of the elastic shear flow is compared with the resistance of the
// connectors placed on the segment (EN 1994-1-1 6.6.2.1).
//
// Units daN, cm; abscissae from the left end of the beam.

#include "checks/ElasticShearFlow.h"
#include "checks/ShearConnection.h"

namespace zel {

// Design resistance Vh,Rd of the connectors on the segment xa..xb: the
// segment's length in each zone times rows x P_Rd / spacing of that zone. A
// main-span segment lies in one zone (0.1 cm of tolerance at its start) or
// straddles the start of one; one that crosses two or more zone boundaries,
// or that no zone holds, takes the share of every zone it overlaps. A segment
// ending within 0.1 cm right of the left support lies on the left cantilever,
// one starting within 0.1 cm left of the right support on the right one; a
// one-zone cantilever takes its zone's density over the whole segment, a
// cantilever of several zones the share of each zone it overlaps.
double ResistanceConnecteursSegment(const ProjectData& projet, const Results& resultats,
                                    double xa, double xb);

// The check over the segments of AbscissesSectionsCritiques for one ULS
// combination and span pattern. taux is raised to the largest |Vh,Sd| /
// Vh,Rd (never lowered). With dump above 0 a table of the segments goes
// into the note. A run-time error, such as a segment without any connector,
// beeps, shows "[VerificationElastiqueConnexion]:" with its text, sets
// erreur to -1 and ends the check; erreur is 0 otherwise.
void VerificationElastiqueConnexion(EnvironnementConnexion& env, int dump, int combinaison,
                                    int disposition, const BetonsSection& betons, int& erreur,
                                    double& taux);

}  // namespace zel
