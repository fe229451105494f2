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

#include "core/BoundedArray.h"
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

// The zoom of a screen view: the main window's zoom factor, which a view may
// rewrite (a fit sets it to 1, a band multiplies it), and its zoom band. The
// printer and the note printing pass a variable holding 1 and an unused band.
struct ZoomVue {
    double& FacteurZoom;
    const BandeZoom& Shp_Zoom;
};

// The drawing options of the main window that choose the loads shown on the
// elevation; a check box is ticked when its value is 1.
struct OptionsDessin {
    // (0) surface, (1) line, (2) point loads.
    BoundedArray<int> CCh_TypeCharges = ticked(0, 2);
    // (0), (1), (2): load cases 1, 2 and 3.
    BoundedArray<int> CCh_CasDeCharges = ticked(0, 2);
    // The selected one of the two phase options: 0 construction, 1 final.
    int Opt_DessinPhase = 1;
    // Construction phase: (0) concrete weight and permanent point loads at
    // casting, (1) construction loads.
    BoundedArray<int> CCh_CasConstruction = ticked(0, 1);

    static BoundedArray<int> ticked(int lower, int upper) {
        BoundedArray<int> boxes(lower, upper);
        for (int& box : boxes)
            box = 1;
        return boxes;
    }
};

// Makes the band cover the whole picture; its visibility is left as it is.
void InitialiserZoom(const DrawTarget& image, BandeZoom& bande);

}  // namespace zel
