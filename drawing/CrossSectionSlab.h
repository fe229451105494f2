#pragma once
// The slab of the cross-section view: its top line and free edge, the planks,
// the profiled deck, the haunches and the underside, and for slim-floor beams
// the layer of planks, deck or floor units between the beams. Lines are
// clipped to the target and drawn in its current colour, the deck in dark
// blue; the pen is left solid and black after a deck.

#include "core/ProjectData.h"
#include "drawing/CrossSectionFrame.h"
#include "output/DrawTarget.h"

#include <vector>

namespace zel {

void DessinerDalleCoupe(DrawTarget& cible, const ProjectData& projet, const LettresCoupe& l,
                        const RepereCoupe& r);

// The axes of the beams drawn, left to right: the left neighbour (not for an
// edge beam), the designed beam and the right neighbour.
std::vector<double> axesPoutres(const RepereCoupe& r);

}  // namespace zel
