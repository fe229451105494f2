#pragma once
// The schematic elevation of the connection dialog: the connectors of one
// part of the beam, zone after zone, to scale along the part and in rows
// across the picture.

#include "core/Records.h"
#include "output/DrawTarget.h"

namespace zel {

// Draws the zones of `connexion` over the whole drawing area of a target the
// caller has just cleared, the part of length L (cm) filling its width. A
// connector is a circle in the target's pen, of radius H / 20, H the area's
// height; each zone but the last ends on a light grey line across the area.
// A zone without rows or spacing (a file may hold one) is drawn empty, and a
// part without length draws nothing.
void DessinConnexion(DrawTarget& cible, const ConnexionTravee& connexion, double L);

}  // namespace zel
