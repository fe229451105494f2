#pragma once
// The shear and moment diagrams of one block of the diagram file, drawn along
// the beam, and the values read at an abscissa by the viewer's cursor.
//
// The beam's total length L runs from the margin m = W / 20 to W - m on an
// axis at mid-height; a value v is drawn v s z below the axis (positive values
// downwards, as the picture's y grows downwards), s being the scale of its
// diagram, fixed from the largest value of all blocks, and z the zoom.

#include "core/Units.h"
#include "output/DiagramReader.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

// The text colours of the "M" and "V" check boxes, in which each diagram is drawn.
inline const QColor CouleurMoment(0, 0, 255);
inline const QColor CouleurEffortTranchant(255, 0, 0);

// Largest absolute moment (daN.cm) and shear (daN), signs kept, over the
// blocks seen so far.
struct ExtremesDiagrammes {
    float maxM = 0;
    float maxV = 0;
};
// Takes the points of a block into the running maxima.
void cumulerExtremes(const CasDiagramme& cas, ExtremesDiagrammes& extremes);

// Drawing units per daN.cm and per daN: the largest value over all blocks
// reaches 45 % of the picture height H from the axis at zoom 1; 0 for a
// diagram whose largest value is 0 (it then lies on the axis).
struct EchellesDiagrammes {
    double sM = 0;
    double sV = 0;
};
EchellesDiagrammes calculerEchelles(const ExtremesDiagrammes& extremes, double H);

struct DiagrammesMontres {
    bool moment = false;
    bool effortTranchant = false;
};

// What a drawing leaves for the maximum labels and the cursor.
struct TraceDiagrammes {
    bool dessine = false;  // an axis was drawn (some diagram shown, L > 0)
    double m = 0;          // margin, drawing units
    double k = 0;          // drawing units per cm of beam
    float maxM = 0;        // largest |M| of the block, daN.cm
    float maxV = 0;        // largest |V| of the block, daN
};

// Clears the target and draws the shown diagrams of the block along a beam of
// length L (cm) at zoom z. Nothing but the clearing when no diagram is shown
// or L is not positive.
TraceDiagrammes DessinerDiagrammes(DrawTarget& cible, const CasDiagramme& cas, double L,
                                   const EchellesDiagrammes& echelles, int z,
                                   DiagrammesMontres montres);

// The maximum labels in the display units: "Mmax = " with the moment, its
// force and length unit names joined by "."; "Vmax = " with the shear.
std::string texteMmax(const DisplayUnits& unites, float maxM);
std::string texteVmax(const DisplayUnits& unites, float maxV);

// Shear and moment at an abscissa d (cm): the first point within L / 1000 of
// d as it is, else the linear interpolation between the points that frame d.
struct ValeursAbscisse {
    bool trouve = false;  // false when d lies beyond the last point
    double V = 0;
    double M = 0;
};
ValeursAbscisse valeursAbscisse(const CasDiagramme& cas, double d, double L);

// The cursor read-out, one line each, always in m, kN.m and kN: the abscissa,
// then the moment and the shear when they were shown at the last drawing.
std::string texteCurseur(double d, const ValeursAbscisse& valeurs, DiagrammesMontres montres);

}  // namespace zel
