#pragma once
// Extent, scale and origin of the longitudinal elevation, its model-to-target
// mapping, and the two symbols placed under the beam: the support and the
// construction prop.

#include "core/ProjectData.h"
#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

// The drawn depth Hd (cm) of the elevation below the top of the slab for the
// beam types 1 to 6; any other type returns `HdAppelant` unchanged.
double HauteurDessinee(const ProjectData& projet, double HdAppelant);

// The elevation's frame: L (cm, the three lengths) and Hd (see above) are
// written; origin, zoom and scale are read and rewritten.
//  - On the screen with a scale (EchelleDessin > 0) the view stays, or zooms
//    onto the band when it is visible: the band's top-left corner moves to
//    the picture's and its width fills the picture's width, the zoom at most
//    100. EchelleDessin itself is kept.
//  - Otherwise (no scale yet, or the printer) the whole beam is fitted with a
//    margin of a 20th of the width on the screen, an 18th on paper; the zoom
//    becomes 1 and the drawn depth is centred vertically.
// A length or depth of 0 raises "Division by zero" to the caller's handler.
void CadrerDessinLongitudinal(DrawTarget& cible, const BandeZoom& bande, const ProjectData& projet,
                              double& L, double& Hd, double& origineX, double& origineY,
                              double& zoom, double& EchelleDessin);

// The mapping of the elevation: an abscissa x from the left end of the beam
// and a depth z below the top of the slab (cm) are drawn at (X(x), Y(z)); k is
// the zoom on the screen and 1 on paper.
struct RepereElevation {
    double origineX = 0;
    double origineY = 0;
    double EchelleDessin = 0;
    double k = 1;

    double longueur(double cm) const { return k * EchelleDessin * cm; }
    double X(double x) const { return origineX + longueur(x); }
    double Y(double z) const { return origineY + longueur(z); }
};

// The abscissa of the start of length i (0 left cantilever, 1 main span, 2
// right cantilever): the sum of the lengths before it.
double DebutLongueur(const BoundedArray<double>& Portees, int i);

// A support with its apex at (x, y): a triangle ScaleHeight s / 40 high on a
// base line twice its width, clipped segment by segment. On the printer it is
// drawn with DrawWidth 10 and the width before it is restored.
void DessinerAppui(DrawTarget& cible, double x, double y, double s);

// A construction prop with its apex at (x, y): a triangle ScaleHeight s / 60
// high on a stem as long, and the label under it, centred. A prop lying more
// than its size off the target draws nothing.
void DessinerEtai(DrawTarget& cible, double x, double y, double s, const std::string& TexteRepere);

}  // namespace zel
