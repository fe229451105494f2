#pragma once
// Fixed-end forces of the distributed element loads, element end forces after
// the solution, and support reactions from the support springs.

#include "analysis/AnalysisModel.h"

namespace zel {

// Fixed-end forces of every loaded element (linear load along and across its
// axis) into ForcesEncastrementElements, and their equivalent nodal loads
// added to ForcesNodales.
void ForcesEncastrement(ModeleAnalyse& modele);

// Shear and sagging-positive moment at both ends of every element from the
// displacements, the fixed-end forces added back.
void EffortsElements(ModeleAnalyse& modele);

// Reaction of every degree of freedom: minus spring times displacement.
void CalculerReactions(ModeleAnalyse& modele);

}  // namespace zel
