#pragma once
// The reinforcement of a partially encased rolled profile: in each of the two
// concrete chambers between the flanges a closed stirrup with rounded
// corners, and the longitudinal bars of the top, intermediate and bottom
// layers seen in section as circles.
//
// Section axes: u to the right and v upwards from the centre of the profile
// (mid-height, web axis); (u, v) is drawn at (xc + s u, yc - s v), s in
// target units per cm. Straight parts are clipped to the target
// (TracerSegment); arcs and bars are not. Covers larger than the chamber give
// crossing stirrup lines, drawn as computed. A coordinate that is not a
// finite number raises Overflow to the caller's handler.

#include "core/Records.h"
#include "output/DrawTarget.h"

namespace zel {

void DessinerArmatures(DrawTarget& cible, const ProfilAcier& section, const ArmaturesEnrobage& armatures,
                       double xc, double yc, double s);

// Inner bend radius of a stirrup of diameter phi (cm): half the mandrel
// diameter of EN 1992-1-1 Table 8.1N, 4 phi up to 16 mm and 7 phi above.
double RayonCintrage(double phi);

}  // namespace zel
