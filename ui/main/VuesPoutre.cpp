#include "ui/main/VuesPoutre.h"

#include "drawing/ViewDispatcher.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/main/ZoneDessin.h"

namespace zel {

namespace {

// What the views of the window read: the project, the view state, the
// settings, the band and drawing options of the window and its logos.
EnvironnementVues environnement(Application& app, Frm_ZEL& fenetre) {
    return {app.project, app.run, app.settings, fenetre.Shp_Zoom(), fenetre.optionsDessin(),
            fenetre.logos()};
}

}  // namespace

void DessinerVueFenetre(Application& app, Frm_ZEL& fenetre, int vue, double& zoom) {
    bool vueEntiere = false;
    fenetre.zoneDessin()->dessiner([&](DrawTarget& cible) {
        EnvironnementVues env = environnement(app, fenetre);
        vueEntiere = DessinerVue(cible, vue, zoom, env);
    });
    if (vueEntiere)
        fenetre.ZoomActive(false);
}

void ImprimerVueFenetre(Application& app, Frm_ZEL& fenetre, DrawTarget& page, int vue, double& zoom) {
    EnvironnementVues env = environnement(app, fenetre);
    DessinerVue(page, vue, zoom, env);
}

}  // namespace zel
