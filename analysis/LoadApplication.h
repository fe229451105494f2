#pragma once
// The loads of one load case and span-loading pattern turned into the loads of
// the plane-frame model: nodal forces, linearly varying element loads, and the
// name of the case.
//
// Construction phase (0): case 1 casting, any other case the construction
// loads. Final phase (any other): -1 removal of the props, 0 self weight,
// 1 other permanent loads, 2 and 3 the variable loads, 4 shrinkage.

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisTexts.h"
#include "analysis/SectionServices.h"
#include "core/ProjectData.h"
#include "core/Results.h"

namespace zel {

// A point load within this distance (cm) of a node is applied on the node;
// farther, it is shared by the lever rule between the two nodes of its element.
constexpr double ToleranceChargeSurNoeud = 0.1;

// Whether a span-loading pattern (1 to 3) loads a length (0 left cantilever,
// 1 main span, 2 right cantilever) with the loads of cases 0 to 3; false for
// any other pattern.
bool LongueurChargee(int disposition, int longueur);

// Returns 0, or -1 when a load of the case cannot be placed on the mesh (after
// its message box).
int AppliquerCharges(const ProjectData& projet, ServicesSections& services,
                     const TextesAnalyse& textes, ModeleAnalyse& modele, Results& resultats,
                     int phase, int cas, int disposition);

}  // namespace zel
