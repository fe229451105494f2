#include "analysis/SlabWeight.h"

#include "mechanics/SectionConstants.h"
#include "mechanics/SelfWeights.h"

#include <algorithm>
#include <cassert>

namespace zel {

namespace {

// Steel of a slim-floor section inside the slab depth, cm2: type 3 the whole
// profile, 4 the T above the plate with its two root fillets, 5 the inverted
// T's plate and stem with two fillets, 6 the top flange, the web and the
// four fillets (the profile less its bottom flange and the cut strips).
double acierDansDalle(int type, const ProfilAcier& pr, const PlatRenfort& plat) {
    const double conges = AireCongesR2 / 2 * pr.RayonRaccord * pr.RayonRaccord;
    const double tf = pr.EpaisseurSemelle, tige = (pr.HauteurTe - tf) * pr.EpaisseurAme;
    switch (type) {
    case 3: return pr.Aire;
    case 4: return conges + tf * pr.Largeur + tige;
    case 5: return conges + plat.EpaisseurRenfort * plat.LargeurRenfort + tige;
    default: return pr.Aire - tf * pr.Largeur - (pr.Largeur - pr.LargeurSemelleSuperieure) * tf;
    }
}

}  // namespace

double LargeurDalleReprise(const ProjectData& p) {
    const auto& ld = p.LargeursDisponibles;
    return p.PoutreDeRive != 0 ? ld[0] + ld[1] / 2 : (ld[0] + ld[1]) / 2;
}

RemplissageDalle RemplissageIntegre(const ProjectData& p) {
    const int type = p.TypePoutre;
    assert(type >= 3 && type <= 6);
    const double la = p.PoutreIntegree.LargeurAppui;
    const bool rive = p.PoutreDeRive != 0;
    RemplissageDalle r;
    r.porteur = type == 3 || type == 4 ? p.Renfort.LargeurRenfort : p.Profil.Largeur;
    r.w0 = r.porteur - (rive ? la : 2 * la);
    r.debut = -r.porteur / 2 + (rive ? 0 : la);
    r.fin = r.porteur / 2 - la;
    return r;
}

PoidsDalleLineique PoidsDalleAppliquee(const ProjectData& p, int phase) {
    const double c = PoidsDalleSurfacique(p);
    const int type = p.TypePoutre;
    if (phase == 0 || type < 3 || type > 6)
        return {c * LargeurDalleReprise(p), 0};
    // Slim-floor beams in the final stage: the units bear on the plate or
    // the bottom flange, and concrete fills the strip w0 between their ends.
    const ProfilAcier& pr = p.Profil;
    const double la = p.PoutreIntegree.LargeurAppui;
    const bool rive = p.PoutreDeRive != 0;
    const RemplissageDalle infill = RemplissageIntegre(p);
    const double porteur = infill.porteur, w0 = infill.w0;
    const double remplissage =
        p.DensiteBeton * (p.EpaisseurDalle * w0 - acierDansDalle(type, pr, p.Renfort)) / 10000;
    const auto& ld = p.LargeursDisponibles;
    // The slab from mid-span of each floor to the infill, or on an edge beam
    // from mid-span of the inner floor to the ends of its units.
    const double largeur = rive ? ld[1] / 2 - porteur / 2 + la : ld[0] / 2 + ld[1] / 2 - w0;
    return {largeur * c, remplissage};
}

}  // namespace zel
