#include "driver/FireServices.h"

#include "fire/CompositeFireDesign.h"
#include "fire/EncasedFireDesign.h"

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
    AvecEnvironnementFeu(c, [&](EnvironnementFeu& env) { CalculIncendie(env, verdict); });
}

void CalculIncendieEnrobeeDuCalcul(ContexteCalcul& c, bool& verdict) {
    AvecEnvironnementFeu(c, [&](EnvironnementFeu& env) { CalculIncendieEnrobee(env, verdict); });
}

}  // namespace zel
