#pragma once
// Deflections of the beam (EN 1990 A1.4.3, EN 1994-1-1 7.3.1): the largest
// vertical displacement of each part (left cantilever, main span, right
// cantilever) under every analysed load case and pattern of a stage and, in
// the final stage, under every active serviceability combination, with its
// span ratio, written to the calculation note.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Results.h"

#include <ostream>

namespace zel {

// The deflection block of the construction stage (phase 0) or of the final
// stage (phase 1), from the node displacements of the result store; keeps the
// main-span deflections of pattern 1 in resultats.FlechesResultats. Another
// phase writes only the closing empty line. A run-time error goes to the caller.
void CalculFleches(std::ostream& note, const ProjectData& projet, Results& resultats,
                   const TextesNote& textes, int phase);

// The figures of one part (0 left cantilever, 1 main span, 2 right
// cantilever) from its extreme node displacements (cm, upward positive):
// the governing value in mm (downward positive), its span ratio and the
// opposite value when it is of the other sign. Ends the current line and
// writes an empty one.
void NoteFleche(std::ostream& note, const ProjectData& projet, int partie, double plusGrande,
                double plusPetite);

}  // namespace zel
