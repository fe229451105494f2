#pragma once
// The longitudinal elevation of the beam: slab with its planks or profiled
// deck, steel section and plate, supports, construction props, lateral
// restraints of the construction stage, dimension lines of the lengths and,
// when asked, the loads (drawing/ElevationLoads.h).

#include "core/ProjectData.h"
#include "core/RunState.h"
#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

// Draws the elevation on the target (a screen picture or a printer page,
// prepared by the caller; nothing is cleared). It reads the project, the view
// state of `etat` (EchelleDessin, OrigineX, OrigineY, rewritten by the fit or
// the zoom band) and its prop label TexteRepere, and writes the font
// `PoliceNormale`. `Charges` -1 draws the loads chosen by `options`, 0 leaves
// them out.
//
// Returns true when the whole view was drawn on the screen (zoom 1): the
// whole-view origins OrigineXVueEntiere and OrigineYVueEntiere then hold the
// origin, and the main window hides its scroll bars. A run-time error stops
// the drawing where it happens (what was drawn stays) and shows
// "[DessinLongitudinal]:" with the error text through the platform.
bool DessinLongitudinal(DrawTarget& cible, const ProjectData& projet, RunState& etat,
                        const std::string& PoliceNormale, ZoomVue zoom, int Charges,
                        const OptionsDessin& options = {});

// The font size of the elevation's texts at the zoom k (k <= 1: 8 points, up
// to 32 from 50 on).
double TaillePoliceElevation(double k);

}  // namespace zel
