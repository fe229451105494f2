#include "drawing/CrossSection.h"

#include "core/ErrorBox.h"
#include "drawing/CrossSectionBeams.h"
#include "drawing/CrossSectionFrame.h"
#include "drawing/CrossSectionSlab.h"
#include "drawing/Elevation.h"

#include <QColor>

namespace zel {

namespace {

// The zoom the sizes are drawn at: 1 on paper, the view's zoom on the screen,
// where a whole view (zoom 1 exactly) also records its origin.
double zoomUtilise(const DrawTarget& cible, double zoom, RunState& etat, bool& vueEntiere) {
    if (cible.isPrinter())
        return 1;
    if (zoom == 1) {
        etat.OrigineXVueEntiere = etat.OrigineX;
        etat.OrigineYVueEntiere = etat.OrigineY;
        vueEntiere = true;
    }
    return zoom;
}

void dessiner(DrawTarget& cible, const ProjectData& projet, RunState& etat,
              const std::string& PoliceNormale, const DisplayUnits& unites, ZoomVue zoom,
              double abscisse, bool& vueEntiere) {
    EtendueCoupe etendue;
    CadrerCoupe(cible, zoom.Shp_Zoom, projet, etendue.W, etendue.H, etat.OrigineX, etat.OrigineY,
                zoom.FacteurZoom, etat.EchelleDessin);
    const double z = zoomUtilise(cible, zoom.FacteurZoom, etat, vueEntiere);
    cible.setFontName(PoliceNormale);
    cible.setFontSize(TaillePoliceElevation(z));  // both views share their text sizes
    if (!cible.isPrinter()) {
        cible.setCurrentX(cible.textWidth("X") / 2);
        cible.setCurrentY(cible.textHeight("X") / 2);
        cible.print("x = " + FormaterValeur(abscisse / 100, "0.000") + " m", true);
    }
    const LettresCoupe l = lettresCoupe(projet);
    const RepereCoupe r = repereCoupe(l, projet.PoutreDeRive != 0, etendue, etat.OrigineX,
                                      etat.OrigineY, etat.EchelleDessin * z, z);
    DessinerDalleCoupe(cible, projet, l, r);
    DessinerPoutresCoupe(cible, projet, l, r, unites, abscisse);
}

}  // namespace

bool Dessin(DrawTarget& cible, const ProjectData& projet, RunState& etat,
            const std::string& PoliceNormale, const DisplayUnits& unites, ZoomVue zoom,
            double abscisse) {
    bool vueEntiere = false;
    try {
        dessiner(cible, projet, etat, PoliceNormale, unites, zoom, abscisse, vueEntiere);
    } catch (const std::exception& error) {
        // What was drawn stays; a dashed, coloured or bold pen left by the
        // step that failed must not carry over into the next drawing.
        cible.setDrawStyle(DrawStyle::Solid);
        cible.setColor(QColor(0, 0, 0));
        cible.setFontBold(false);
        showProcedureError("Dessin", error);
    }
    return vueEntiere;
}

}  // namespace zel
