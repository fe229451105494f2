#pragma once
// The dimensioned drawing of a rolled profile in the profile and grade
// chooser: the outline, the four dimensions h, b, tf and tw, the root radius
// and the unit.

#include "core/Records.h"
#include "output/DrawTarget.h"

namespace zel {

// Draws the profile's dimensions (cm) on the whole of `image`, at 0.6 times
// the scale that fits its width or height. A profile without height or width
// draws nothing: it has no scale.
void DessinerSection(DrawTarget& image, const ProfilAcier& profil);

}  // namespace zel
