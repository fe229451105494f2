#pragma once
// The beam views of the main window: the cross-section (view 1) and the
// elevation (view 2) drawn on the window's drawing area through the view
// dispatcher, with its zoom band and drawing options.

#include "core/Application.h"

namespace zel {

class Frm_ZEL;

// Draws the view on the persistent picture of the drawing area at the
// window's zoom (rewritten by a fit or a band); a view drawn whole hides the
// scroll bars.
void DessinerVueFenetre(Application& app, Frm_ZEL& fenetre, int vue, double& zoom);

}  // namespace zel
