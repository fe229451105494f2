#pragma once
// The cross-section view at an abscissa of the beam: the slab with its
// planks, deck, haunches or floor units, the designed beam between its
// neighbours at the available widths, its labels, the dimension lines and,
// for a composite beam, the effective width there.

#include "core/ProjectData.h"
#include "core/RunState.h"
#include "core/Units.h"
#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

// Draws the cross-section at `abscisse` (cm from the left end of the beam) on
// the target (a screen picture or a printer page, prepared by the caller;
// nothing is cleared). It fits the view or zooms it onto the band
// (CadrerCoupe), rewriting the view state of `etat` (EchelleDessin, OrigineX,
// OrigineY) and the zoom; on the screen it writes the abscissa in the top
// left corner. Lengths are labelled in the display unit of lengths.
//
// Returns true when the whole view was drawn on the screen (zoom 1): the
// whole-view origins OrigineXVueEntiere and OrigineYVueEntiere then hold the
// origin, and the main window hides its scroll bars. A run-time error stops
// the drawing where it happens (what was drawn stays, the pen goes back to
// solid black and the font to plain) and shows "[Dessin]:" with the error
// text through the platform.
bool Dessin(DrawTarget& cible, const ProjectData& projet, RunState& etat,
            const std::string& PoliceNormale, const DisplayUnits& unites, ZoomVue zoom,
            double abscisse);

}  // namespace zel
