#include "ui/main/VuesPoutre.h"

#include "drawing/ViewDispatcher.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/main/ZoneDessin.h"

namespace zel {

void DessinerVueFenetre(Application& app, Frm_ZEL& fenetre, int vue, double& zoom) {
    ZoneDessin& zone = *fenetre.zoneDessin();
    bool vueEntiere = false;
    zone.dessiner([&](DrawTarget& cible) {
        EnvironnementVues env{app.project, app.run,        app.settings, zone.Shp_Zoom,
                              fenetre.optionsDessin(), fenetre.logos()};
        vueEntiere = DessinerVue(cible, vue, zoom, env);
    });
    if (vueEntiere)
        fenetre.ZoomActive(false);
}

void ImprimerVueFenetre(Application& app, Frm_ZEL& fenetre, DrawTarget& page, int vue, double& zoom) {
    EnvironnementVues env{app.project, app.run,        app.settings, fenetre.Shp_Zoom(),
                          fenetre.optionsDessin(), fenetre.logos()};
    DessinerVue(page, vue, zoom, env);
}

}  // namespace zel
