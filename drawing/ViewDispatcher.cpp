#include "drawing/ViewDispatcher.h"

#include "core/Messages.h"
#include "drawing/CrossSection.h"
#include "drawing/Elevation.h"
#include "output/PageFrame.h"

namespace zel {

namespace {

// Pen widths of the views: pixels on the screen, 1/600 inch on paper.
constexpr int LargeurTraitEcran = 1;
constexpr int LargeurTraitPapier = 5;

bool dessinerUneVue(DrawTarget& cible, int vue, double abscisse, int Charges, double& zoom,
                    RunState& etat, EnvironnementVues& env) {
    const ZoomVue z{zoom, env.Shp_Zoom};
    if (vue == 1)
        return Dessin(cible, env.projet, etat, env.reglages.PoliceNormale, env.reglages.Unites, z, abscisse);
    if (vue == 2)
        return DessinLongitudinal(cible, env.projet, etat, env.reglages.PoliceNormale, z, Charges,
                                  env.options);
    return false;
}

}  // namespace

void DessinerVueImprimee(DrawTarget& page, int vue, double abscisse, int Charges,
                         EnvironnementVues& env) {
    // The page fits itself and leaves its scale and origin behind: they go
    // into copies, so that the screen's view is drawn again as it was.
    RunState copie = env.etat;
    double zoomPage = 1;
    dessinerUneVue(page, vue, abscisse, Charges, zoomPage, copie, env);
}

bool DessinerVue(DrawTarget& cible, int vue, double& zoom, EnvironnementVues& env) {
    LireMSGGlobal(env.etat);
    if (cible.isPrinter()) {
        // The frame sets the page metrics of the state it is given: those of
        // this page belong to it alone.
        RunState copie = env.etat;
        EnvironnementPage page{copie, env.projet, env.reglages, env.logos, env.aujourdhui};
        DessinerCadre(cible, 0, 0, page);
        cible.setDrawWidth(LargeurTraitPapier);
        DessinerVueImprimee(cible, vue, env.projet.AbscisseCoupe, -1, env);
        return false;
    }
    cible.clear();
    cible.setDrawWidth(LargeurTraitEcran);
    const bool vueEntiere =
        dessinerUneVue(cible, vue, env.projet.AbscisseCoupe, -1, zoom, env.etat, env);
    InitialiserZoom(cible, env.Shp_Zoom);
    return vueEntiere;
}

}  // namespace zel
