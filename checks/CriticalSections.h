#pragma once
// Critical cross-sections of the elastic route of the shear connection and of
// the longitudinal shear in the slab, and the internal forces at any abscissa
// read from the analysis result store.
//
// The store holds two result points per element: point 2e-1 at the start and
// point 2e at the end of element e, so that an even point and the next odd
// point share a node, the even one holding the value just left of the node
// and the odd one the value just right of it. Abscissae in cm from the left
// end of the beam; forces daN, moments daN.cm. Nothing here traps run-time
// errors.

#include "core/ProjectData.h"
#include "core/Results.h"

#include <string>

namespace zel {

// Fills AbscissesSectionsCritiques (re-created 0 To NombrePoints) and
// NombreSectionsCritiques for one ULS combination and span pattern: the left
// end, every node on a support or at the right end of a length (within
// 0.1 cm), every node where the combined shear jumps by more than 1/200 of
// the largest |V| of the beam (a concentrated force), the right end, and
// then every interval of 99.9 cm or more cut into equal parts of about
// 50 cm. The segments run from entry k-1 to entry k. A list that outgrows
// NombrePoints + 1 entries raises "Subscript out of range".
void SectionsCritiques(const ProjectData& projet, Results& resultats, int combinaison,
                       int disposition);

// Combined ULS moment at x: the value just left of a node within 0.1 cm,
// otherwise interpolated in the element holding x; 0 beyond the last point or
// with fewer than two points.
double MomentCombineAbscisse(const ProjectData& projet, const Results& resultats, int combinaison,
                             int disposition, double x);

// Shear of one load case of the final phase (-1 prop removal, 0 self weight,
// 1 permanent loads, 2 and 3 variable loads) for a span pattern at x. At a
// node (within 0.1 cm) cote "G" takes the value just left of it and "D" the
// value just right (any other cote gives 0; "D" at the right end raises
// "Subscript out of range"); inside an element the value is interpolated.
double EffortTranchantCasAbscisse(const Results& resultats, int cas, int disposition, double x,
                                  const std::string& cote);

}  // namespace zel
