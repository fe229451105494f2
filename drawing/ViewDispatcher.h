#pragma once
// The one entry through which the main window draws its view of the beam,
// the cross-section at AbscisseCoupe (view 1) or the elevation with its
// loads (view 2), on its drawing picture or on a printer page.
//
// A page is drawn on copies of the view state (EchelleDessin, OrigineX,
// OrigineY, the whole-view origins) and of the zoom: the page's own fit never
// replaces the scale, origin or zoom of the view on the screen.

#include "core/ProjectData.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"
#include "output/PageLogos.h"

#include <QDate>

#include <functional>

namespace zel {

// What the views read and write.
struct EnvironnementVues {
    const ProjectData& projet;  // the beam and AbscisseCoupe
    RunState& etat;             // view state; page texts (TexteRepere)
    const Settings& reglages;   // PoliceNormale and the display units
    BandeZoom& Shp_Zoom;        // the zoom band of the screen picture
    OptionsDessin options;      // the loads drawn on the elevation
    const PageLogos& logos;     // the frame of a printed view
    std::function<QDate()> aujourdhui = [] { return QDate::currentDate(); };
};

// Draws view `vue` on the target, after reloading the page-frame texts of
// the language (so that the prop label follows a change of language).
//  - On the screen: the picture is cleared and drawn with a pen of 1 pixel at
//    the present scale and zoom (fitted when EchelleDessin is 0, zoomed onto
//    the band when it is visible); afterwards the band covers the whole
//    picture again. True when the whole view was drawn (zoom 1): the main
//    window then hides its scroll bars.
//  - On a printer page: the page frame and title block without a page
//    number, then the view fitted to the page with a pen of 5/600 inch; the
//    view state and the zoom are left as they were. False.
// Any other view only clears the screen picture (or frames the page) and
// resets the band. The views report their own failures; a failure of the
// target itself goes to the caller.
bool DessinerVue(DrawTarget& cible, int vue, double& zoom, EnvironnementVues& env);

// View 1 (the cross-section at `abscisse`, cm) or 2 (the elevation, with the
// loads chosen by `options` when `Charges` is -1) fitted to a printer page;
// nothing else is drawn or set on the page. The view state it fits is a copy
// of `etat`. The note printing draws its two beam pages with it.
void DessinerVueImprimee(DrawTarget& page, int vue, double abscisse, int Charges,
                         const ProjectData& projet, const RunState& etat, const Settings& reglages,
                         const OptionsDessin& options = {});

}  // namespace zel
