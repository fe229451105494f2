#pragma once
// The chart of a reduction curve in the profile and grade chooser: fy by
// thickness as a staircase of its steps, with the thickness of the chosen
// profile marked in the step that covers it.

#include "core/Records.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

// Colours of the chart.
inline QColor CouleurPaliers() { return QColor(255, 128, 0); }
inline QColor CouleurProfil() { return QColor(192, 0, 0); }

// Draws the curve's chart on the whole of `image`: axes with their arrows and
// titles, each step's plateau with its fy and its lower thickness bound (mm),
// the maximum thickness, and the profile thickness tp (cm) in dark red in the
// step whose range (lower bound excluded, upper included) holds it; the title
// "grade - quality" in bold dark red. A curve that cannot be scaled (no step,
// a maximum thickness or a first fy not above 0) draws the axes and the title
// only.
void DessinerHistogrammefy(DrawTarget& image, const std::string& nuance,
                           const std::string& qualite, const CourbeReduction& courbe, double tp);

}  // namespace zel
