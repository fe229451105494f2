#include "slimfloor/LimitesPoutreIntegree.h"

#include <algorithm>
#include <vector>

namespace zel {

namespace {

struct Intervalle {
    CotePoutreIntegree cote;
    float valeur, min, max;
    bool minExclu = false;  // the YLM overhang: above 0
};

bool dehors(const Intervalle& i) {
    return (i.minExclu ? i.valeur <= i.min : i.valeur < i.min) || i.valeur > i.max;
}

// The ranges of the type's boxes, in the order of the frame.
std::vector<Intervalle> intervalles(const CotesPoutreIntegree& c) {
    auto s = [](double v) { return static_cast<float>(v); };
    const ProfilAcier& p = c.profil;
    const float h = s(p.Hauteur), b = s(p.Largeur), tw = s(p.EpaisseurAme);
    const float tf = s(p.EpaisseurSemelle), r = s(p.RayonRaccord), hT = s(p.HauteurTe);
    const float br = s(c.plat.LargeurRenfort), tp = s(c.plat.EpaisseurRenfort);
    const float Ls = s(c.largeurAppui), t = s(c.epaisseurDalle);
    using C = CotePoutreIntegree;

    // The plate welded under the profile or the T (GWX, KZT A), wider than
    // the flange on the slab's sides.
    const Intervalle largeurSoudee =
        c.rive ? Intervalle{C::Largeur, br, b + 5.0f, b + 30.0f}
               : Intervalle{C::Largeur, br, b + 10.0f, b + 60.0f};
    const Intervalle epaisseur{C::Epaisseur, tp, 0.6f, 3.0f * tf};
    const float hTMax = p.Hauteur > 0 ? h - tf - r : 0.0f;
    std::vector<Intervalle> regles;
    switch (c.typePoutre) {
    case 3: {
        const float place = c.rive ? br - b - 1.0f : (br - b - 2.0f) / 2.0f;
        regles = {largeurSoudee, epaisseur, {C::Appui, Ls, 4.0f, place}};
        break;
    }
    case 4: {
        const float place = c.rive ? br - b / 2.0f - tw / 2.0f - 1.0f : (br - tw - 2.0f) / 2.0f;
        regles = {largeurSoudee, epaisseur, {C::HauteurTe, hT, tf + r + 1.0f, std::min(hTMax, t)},
                  {C::Appui, Ls, 4.0f, place}};
        break;
    }
    case 5: {
        // The plate on top of the T's web: the T and the plate within the slab.
        const float place = (b - tw - 2.0f * r) / 2.0f;
        regles = {{C::Largeur, br, tw + 2.0f * r, b},
                  {C::Epaisseur, tp, 0.6f, std::min(3.0f * tf, t - hT + tf)},
                  {C::HauteurTe, hT, tf + r + 1.0f, std::min(hTMax, t - tp + tf)},
                  {C::Appui, Ls, 4.0f, place}};
        break;
    }
    default: {  // YLM: the top flange b - 2 bd at least tw + 2 r
        const float place = (b - tw - 2.0f * r) / 2.0f;
        regles = {{C::Largeur, s(p.Debord), 0.0f, place, true}, {C::Appui, Ls, 4.0f, place}};
        break;
    }
    }
    return regles;
}

}  // namespace

std::optional<CoteHorsLimites> PremiereCoteHorsLimites(const CotesPoutreIntegree& c) {
    for (const Intervalle& i : intervalles(c))
        if (dehors(i))
            return CoteHorsLimites{i.cote, i.min, i.max, i.minExclu};
    return std::nullopt;
}

std::optional<CoteHorsLimites> LimitesCote(const CotesPoutreIntegree& c, CotePoutreIntegree cote) {
    for (const Intervalle& i : intervalles(c))
        if (i.cote == cote)
            return CoteHorsLimites{i.cote, i.min, i.max, i.minExclu};
    return std::nullopt;
}

bool SectionPlusHauteQueDalle(const CotesPoutreIntegree& c) {
    const float h = static_cast<float>(c.profil.Hauteur);
    const float tf = static_cast<float>(c.profil.EpaisseurSemelle);
    const float t = static_cast<float>(c.epaisseurDalle);
    if (c.typePoutre == 3)
        return h > t;
    if (c.typePoutre == 6)
        return h - tf > t;
    return false;
}

}  // namespace zel
