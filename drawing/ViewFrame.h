#pragma once
// The frame every view of the beam is drawn in.
//
// The view state lives in the data model: the scale `EchelleDessin` (target
// units per cm of beam at zoom 1; 0 makes the next drawing fit the view to the
// target), the origins `OrigineX`, `OrigineY` of the current view and those of
// the last unzoomed screen drawing, `OrigineXVueEntiere` and
// `OrigineYVueEntiere` (RunState), and the abscissa of the section view,
// `AbscisseCoupe` (ProjectData). The main window holds the zoom factor (1 for
// the whole view, at most 100), which the views receive as a double& and may
// rewrite, and the zoom band below.
//
// A model point at abscissa x and depth z (cm, downwards) is drawn at
// (OrigineX + k EchelleDessin x, OrigineY + k EchelleDessin z), k being the
// zoom on the screen and 1 on paper.

#include "output/DrawTarget.h"

namespace zel {

// The zoom band `Shp_Zoom` of the main window: a dotted rectangle over its
// drawing picture, in the picture's units (twips).
struct BandeZoom {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;
};

// Makes the band cover the whole picture; its visibility is left as it is.
void InitialiserZoom(const DrawTarget& image, BandeZoom& bande);

}  // namespace zel
