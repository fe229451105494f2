#pragma once
// Area and second moment of every element, for the phase and the load case:
// the bare steel beam in the construction stage, the composite section with
// the modular ratio of the load's duration in the final and vibration phases,
// cracked near the supports of a cantilever, the plate where it lies.

#include "analysis/AnalysisModel.h"
#include "analysis/SectionServices.h"
#include "core/ProjectData.h"

namespace zel {

// Mode 0 is the beam analysis; mode -1 (with case 0) forces the steel route
// and gives the lateral-torsional terms of the critical-moment model.
void CaracteristiquesSections(const ProjectData& projet, ServicesSections& services,
                              ModeleAnalyse& modele, int phase, int mode, int cas,
                              int nombreElements);

}  // namespace zel
