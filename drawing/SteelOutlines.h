#pragma once
// Outlines of the steel part of a cross-section: the rolled I-section with its
// four root fillets, and the steel of the slim-floor beams KZT type A (4), KZT
// type B (5) and YLM (6), plate included. The GWX beam (3) is drawn by its
// callers as a rolled profile with its plate added.
//
// A length l (cm) of the section is drawn s l long, s being the scale (target
// units per cm, zoom included). Straight edges are clipped to the target
// (TracerSegment); fillets are quarter arcs of radius s r, unclipped. Colour,
// pen and font are the caller's. No size is checked: a radius of 0, a flange
// narrower than web and fillets, a plate narrower than the flange give
// degenerate or crossing edges, drawn as the numbers give. A coordinate that
// is not a finite number raises Overflow to the caller's handler.

#include "core/Records.h"
#include "output/DrawTarget.h"

namespace zel {

// The rolled I-section centred on (cx, cy), drawn once around clockwise from
// the top-left corner: top flange, right fillets and web face, bottom flange,
// left web face and fillets.
void DessinerProfil(DrawTarget& cible, double cx, double cy, double s, const ProfilAcier& section);

// The steel of a slim-floor beam of type `TypePoutre` 4, 5 or 6, with the
// middle of its top edge at (x, y); any other type draws nothing. `PoutreDeRive`
// is the edge-beam flag (-1/0) and `voisine` 0 for the designed beam, another
// value for a neighbour (-1 left, 1 right): together they place the plate of
// type 4 (see the .cpp).
void DessinerSectionIntegree(DrawTarget& cible, double x, double y, double s, int TypePoutre,
                             const ProfilAcier& section, const PlatRenfort& plat, int PoutreDeRive,
                             int voisine);

}  // namespace zel
