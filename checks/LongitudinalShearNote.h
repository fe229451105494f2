#pragma once
// The longitudinal-shear section of the calculation note, written once after
// the checks of every ULS combination: the minimum transverse reinforcement
// (EN 1994-1-1 6.6.6.3, EN 1992-1-1 9.2.2(5)), the reinforcement the checks
// required, the explanatory lines with the picture of the slab kind and its
// shear surfaces, and, with the detailed checks, the governing case. It reads
// stored results only.

#include "checks/ShearConnection.h"

#include <string>

namespace zel {

// The note picture of the slab kind: solid, on planks, on a deck parallel to
// the beam, across it and interrupted, across it and continuous, haunched.
std::string ImageDalleCisaillement(const ProjectData& projet);

// Appends the section to the note; verificationsDetaillees is the note
// option of the detailed checks, which adds the governing case.
void NoteCisaillementLongitudinal(EnvironnementConnexion& env, bool verificationsDetaillees);

}  // namespace zel
