#pragma once
// The primitives every outline of the beam views and of the section previews
// is drawn with: the segment clipped to the target, the dimension line with
// its arrow heads, and arcs and circles that refuse a coordinate that is not a
// number. All in the target's units, y downwards, in the target's current pen.

#include "output/DrawTarget.h"

namespace zel {

// Angles of the drawings (radians, counter-clockwise as seen on the target,
// 0 pointing right) are derived from this decimal value of pi.
namespace angles {
constexpr double Pi = 3.1415926;
constexpr double PiSur2 = Pi / 2;              // pointing up
constexpr double TroisPiSur2 = 9.4247778 / 2;  // pointing down
constexpr double DeuxPi = 6.2831852;           // pointing right, a turn on
}  // namespace angles

// Draws the part of the segment from (x1, y1) to (x2, y2) that lies on the
// target, 0 <= X <= scaleWidth, 0 <= Y <= scaleHeight; an edge lying on the
// border is drawn. The ends are moved along the segment onto the vertical
// edges first, then onto the horizontal ones. A coordinate that is not a
// finite number raises Overflow (RuntimeError) before anything is drawn.
void TracerSegment(DrawTarget& cible, double x1, double y1, double x2, double y2);

// Draws, unclipped, a dimension line of the measured length `longueur`
// centred on (x, y) and turned by `angle` (radians, anticlockwise as seen),
// drawn `extension` beyond both ends, with two barbs at each end of the
// measured length. The barbs are 150 x `taille` long, at pi/10 from the line;
// `sens` +1 puts them outside the measured length (arrows pointing onto its
// ends), -1 inside (the usual outward arrows). Each of the five lines that
// cannot be drawn (a coordinate that is not a number, a failing target) is
// left out and the next one is drawn.
void TracerCote(DrawTarget& cible, double x, double y, double longueur, double angle,
                double extension, double sens, double taille);

// The target's arc and circle, unclipped, raising Overflow (RuntimeError) for
// a centre, radius or angle that is not a finite number.
void drawArc(DrawTarget& cible, double x, double y, double rayon, double debut, double fin);
void drawCircle(DrawTarget& cible, double x, double y, double rayon);

}  // namespace zel
