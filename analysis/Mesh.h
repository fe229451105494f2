#pragma once
// The beam cut into a chain of two-node elements: each length (left
// cantilever, main span, right cantilever) divided evenly, with extra nodes
// where a prop, a plate end or a load falls, and the supports as stiff
// springs on the degrees of freedom of the support nodes.

#include "analysis/AnalysisModel.h"
#include "core/ProjectData.h"

namespace zel {

// Builds the whole mesh into the model and allocates its arrays.
void GenererMaillage(const ProjectData& projet, ModeleAnalyse& modele);

// Inserts a node at x between two nodes X(j) < x < X(j+1) unless it would lie
// within longueurElement / 5 of either; returns its index, else 0. Raises
// "Subscript out of range" when the table has no room left.
int InsererNoeud(int& nombreNoeuds, BoundedArray<double>& abscisses, double x,
                 double longueurElement);

// Lengths, cosines and sines of the elements.
void GeometrieElements(ModeleAnalyse& modele);

// Support springs of the phase: the main span pinned at its left end and on a
// roller at its right end; in the construction phase of a composite beam with
// props defined, the props and the propped cantilever tips as vertical supports.
void DefinirAppuis(const ProjectData& projet, ModeleAnalyse& modele, int phase);

}  // namespace zel
