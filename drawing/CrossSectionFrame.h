#pragma once
// The frame of the cross-section view: its fit to the target or its zoom onto
// the band, and the mapping of the floor across the beam.
//
// The view shows a band of floor across the beam: the designed beam with its
// left neighbour (none for an edge beam) and its right neighbour at the
// available widths L0 and L1. A point u cm across the floor from the left
// end of the band and d cm below the top of the slab is drawn at
// (X0 + s u, Y0 + s d), X0 and Y0 being OrigineX and OrigineY and s the scale
// EchelleDessin times the zoom used (1 on the printer).

#include "core/ProjectData.h"
#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"

namespace zel {

inline bool poutreAcierOuMixte(int TypePoutre) { return TypePoutre == 1 || TypePoutre == 2; }
inline bool poutreIntegree(int TypePoutre) { return TypePoutre >= 3 && TypePoutre <= 6; }

// The project's dimensions the view is drawn from (cm), named as the
// drawing's letters.
struct LettresCoupe {
    double e = 0, ep = 0, hr = 0;   // slab, plank and haunch thicknesses
    double hd = 0, hpg = 0;         // deck height and stiffener height
    double eu = 0;                  // precast floor units
    double h = 0, b = 0, b2 = 0, tw = 0, tf = 0, r = 0, hT = 0;  // steel section
    double bp = 0, tp = 0;          // plate
    double ba = 0;                  // bearing width of the floor units
    double L0 = 0, L1 = 0;          // available widths left and right of the beam
};
LettresCoupe lettresCoupe(const ProjectData& projet);

// Width W of the band (L0 + L1 + 1.5 b for an edge beam, + 3 b otherwise) and
// height H of the view (tp + h + e), cm.
struct EtendueCoupe {
    double W = 0;
    double H = 0;
};
EtendueCoupe etendueCoupe(const LettresCoupe& l, bool PoutreDeRive);

// Fits the view to the target or zooms it onto the band; W and H receive the
// band width and the view height (cm).
//  - On the screen with a scale (EchelleDessin > 0): the scale is kept and the
//    origin moved so that the band's top-left corner comes to the picture's;
//    a visible band also multiplies the zoom by ScaleWidth / band width, up
//    to 100.
//  - Otherwise (no scale yet, or the printer): when the width governs the
//    band fills the width less a margin of a 40th of it on each side on the
//    printer (an edge beam keeps a free strip b wide left of the slab edge);
//    otherwise H fills the height. The view is centred vertically and the
//    zoom becomes 1.
// A zero zoom, view height or band width raises "Division by zero".
void CadrerCoupe(DrawTarget& cible, const BandeZoom& bande, const ProjectData& projet, double& W,
                 double& H, double& origineX, double& origineY, double& zoom,
                 double& EchelleDessin);

// The mapping of the view and the axes of its three beams, target units.
struct RepereCoupe {
    double X0 = 0, Y0 = 0;
    double s = 0;   // target units per cm, zoom included
    double z = 1;   // zoom used for sizes: 1 on the printer
    double W = 0, H = 0;
    bool rive = false;  // edge beam: no left neighbour, the slab ends at X0
    double xa = 0;  // left neighbour (intermediate beam only)
    double xc = 0;  // designed beam
    double xd = 0;  // right neighbour

    double longueur(double cm) const { return s * cm; }
    double X(double u) const { return X0 + s * u; }
    double Y(double d) const { return Y0 + s * d; }
    double fin() const { return X(W); }  // right end of the band
};
RepereCoupe repereCoupe(const LettresCoupe& l, bool PoutreDeRive, EtendueCoupe etendue,
                        double origineX, double origineY, double s, double z);

}  // namespace zel
