#include "driver/FireServices.h"

#include "driver/Unavailable.h"
#include "fire/SteelFireDesign.h"

namespace zel {

void AvecEnvironnementFeu(ContexteCalcul& c,
                          const std::function<void(EnvironnementFeu&)>& design) {
    TextesFeu textes;
    EtatFeu etat;
    const CatalogueProduitsProtection produits =
        CatalogueProduitsProtection::installation(c.etat.RepInstallation);
    EnvironnementFeu env{c.projet, c.reglages, c.etat, c.resultats, c.textes,
                         textes,   c.note,     etat,   produits};
    design(env);
}

void CalculIncendieDuCalcul(ContexteCalcul& c, bool& verdict) {
    if (c.projet.TypePoutre != 1)
        indisponible("CalculIncendieMixte");
    AvecEnvironnementFeu(c, [&](EnvironnementFeu& env) { CalculIncendieAcier(env, verdict); });
}

}  // namespace zel
