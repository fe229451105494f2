#include "ui/main/VuesImprimees.h"

#include "drawing/ViewDispatcher.h"
#include "ui/main/Frm_AProposDe.h"

namespace zel {

ServicesEdition servicesDuVisualiseur(Application& app) {
    ServicesEdition services;
    services.aPropos = [&app](QWidget* parent) { Frm_AProposDe::afficher(app.run, parent); };
    services.Dessin = [&app](DrawTarget& page, double&, double abscisse) {
        DessinerVueImprimee(page, 1, abscisse, 0, app.project, app.run, app.settings);
    };
    services.DessinLongitudinal = [&app](DrawTarget& page, double&, int charges) {
        DessinerVueImprimee(page, 2, 0, charges, app.project, app.run, app.settings);
    };
    return services;
}

}  // namespace zel
