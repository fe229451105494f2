#pragma once
// The beam views of the main window: the cross-section (view 1) and the
// elevation (view 2) drawn on the window's drawing area through the view
// dispatcher, with its zoom band and drawing options.

#include "core/Application.h"

namespace zel {

class DrawTarget;
class Frm_ZEL;

// Draws the view on the persistent picture of the drawing area at the
// window's zoom (rewritten by a fit or a band); a view drawn whole hides the
// scroll bars.
void DessinerVueFenetre(Application& app, Frm_ZEL& fenetre, int vue, double& zoom);

// The view on a printer page: the page frame and the view fitted to the page;
// the view state of the screen and the zoom stay as they are.
void ImprimerVueFenetre(Application& app, Frm_ZEL& fenetre, DrawTarget& page, int vue, double& zoom);

}  // namespace zel
