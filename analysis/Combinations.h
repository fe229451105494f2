#pragma once
// Combined actions of one load combination and span-loading pattern, summed
// from the load cases of the analysis result store with the factors of the
// combination row and the psi factors of the variable loads (EN 1990 6.4.3
// and 6.5.3). The prop-removal case (-1) and shrinkage (4) are never combined.

#include "core/ProjectData.h"
#include "core/Results.h"

namespace zel {

// Kinds of combination: the calculation-phase codes.
namespace TypeCombinaison {
constexpr int Construction = 0;
constexpr int ELU = 1;
constexpr int Vibration = 2;  // combined as ELU
constexpr int Feu = 3;
constexpr int ELS = 4;
}  // namespace TypeCombinaison

// Design shear V (daN) and moment M (daN.cm) of a combination row and pattern
// at a result point 1..NombrePoints. Rows outside the kind's table give 0.
// A point outside the store raises "Subscript out of range".
void EffortsCombines(const ProjectData& projet, const Results& resultats, int type, int rangee,
                     int disposition, int point, double& V, double& M);

// Combined vertical reaction at every node into resultats.ReactionsCombinaison
// (1 To nodes), daN, uplift negative. Kind 2 or one outside 0..4 leaves it as
// it was; a row the kind's table does not hold raises.
void ReactionsCombinees(const ProjectData& projet, Results& resultats, int type, int rangee,
                        int disposition);

// The combined reaction at the first node within 0.01 cm of x, else 0;
// re-creates ReactionsCombinaison with that combination.
double ReactionAbscisse(const ProjectData& projet, Results& resultats, int type, int rangee,
                        int disposition, double x);

// The factor a row gives the loads of a record of Chargements (1 permanent, 2
// and 3 the variable records; construction: 1 casting, 2 construction loads),
// as EffortsCombines applies it: the leading variable record its second
// factor, the accompanying one its third times psi. 0 for a row the kind's
// table does not hold.
double FacteurChargement(const ProjectData& projet, int type, int rangee, int chargement);

}  // namespace zel
