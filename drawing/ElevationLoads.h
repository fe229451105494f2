#pragma once
// The loads of the project on the elevation: arrows standing on the top of
// the slab, one colour per load case, labelled in fixed units (kN/m2, kN/m,
// kN) whatever the display units.

#include "core/ProjectData.h"
#include "drawing/ElevationFrame.h"
#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"

namespace zel {

// Draws the surface, line and point loads that the options choose, kind by
// kind, in the final phase or, for a composite beam not fully propped, the
// construction phase. One scale is shared by the kinds and only ever lowered,
// so that each kind's largest load (of every active case, shown or not) is at
// most ScaleHeight sqrt(k) / 10 high. Leaves the text opaque; the caller
// puts the pen back to black.
void DessinerChargesElevation(DrawTarget& cible, const ProjectData& projet,
                              const RepereElevation& r, const OptionsDessin& options);

}  // namespace zel
