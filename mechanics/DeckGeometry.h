#pragma once
// Geometry check of a profiled steel deck: complete, and within the range of
// the design rules for the beam type of the project. Lengths in cm, the mass
// in daN/m2.

#include "core/ProjectData.h"

#include <string>

namespace zel {

// mode -1 shows the failure as a warning message by key; any other mode checks
// silently. `nom` is the deck's name, b1 and b2 its rib widths, er the rib
// pitch, h the deck height, hpg its extra height, t the sheet thickness, masse
// its mass, fy its yield strength (read by no rule) and e the slab thickness.
bool VerifierGeometrieBac(const ProjectData& projet, int mode, const std::string& nom, float b1,
                          float b2, float er, float h, float hpg, float t, float masse, float fy,
                          float e);

}  // namespace zel
