#pragma once
// The steel of the cross-section view and what is written on it: the left
// neighbour, the designed beam in blue with its labels, the right neighbour,
// the dimension lines of the available widths, of the slab and of the steel,
// and for a composite beam the effective width of the slab at the abscissa
// shown (EN 1994-1-1 5.4.1.2), rounded down to the millimetre.
//
// Drawn after the slab, in the target's font; the pen and font are left
// black, solid and plain.

#include "core/ProjectData.h"
#include "core/Units.h"
#include "drawing/CrossSectionFrame.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

void DessinerPoutresCoupe(DrawTarget& cible, const ProjectData& projet, const LettresCoupe& l,
                          const RepereCoupe& r, const DisplayUnits& unites, double abscisse);

// The ordinate all three beams are drawn from: the centre of the rolled
// profile for types 1, 2 (under the slab) and 3 (its underside level with the
// slab's), the top of the steel for types 4, 5 and 6.
double ordonneeAcier(int TypePoutre, const LettresCoupe& l, const RepereCoupe& r);

// A length (cm) in the display unit of lengths, with the unit's name: "2000 mm".
std::string etiquetteLongueur(const DisplayUnits& unites, double longueur);

// The label of a plate in mm and its grade, " 200x 15 - S355", printed at
// (x, y) as the view prints it: the size without a line end, then the grade
// with one.
void ecrireEtiquettePlat(DrawTarget& cible, double x, double y, const PlatRenfort& plat);

// True when the plate of a beam of type 1 or 2, centred on the middle of the
// main span, reaches the abscissa (cm from the left end of the beam), its two
// ends included.
bool platCouvreAbscisse(const PlatRenfort& plat, const BoundedArray<double>& Portees,
                        double abscisse);

}  // namespace zel
