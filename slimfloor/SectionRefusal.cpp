#include "slimfloor/SectionRefusal.h"

#include "core/Units.h"

// message keys: COTEHORSLIMITES SECTIONPLUSHAUTEQUEDALLE ENROBAGEARMATURESINCORRECT
// message keys: ARMATURESHORSCHAMBRES SECTIONNONDEFINIE AMENONPLUSETROITEQUESEMELLE
// message keys: SEMELLESREMPLISSENTHAUTEUR RAYONRACCORDINCORRECT

namespace zel {

namespace {

// The names of the slim-floor frame's boxes, as its labels write them.
const char* nomCote(CotePoutreIntegree cote, int typePoutre) {
    switch (cote) {
    case CotePoutreIntegree::Largeur: return typePoutre == 6 ? "bd" : "b";
    case CotePoutreIntegree::Epaisseur: return "t";
    case CotePoutreIntegree::HauteurTe: return "hT";
    case CotePoutreIntegree::Appui: break;
    }
    return "Ls";
}

// The value a box holds, in cm.
double valeurCote(const CotesPoutreIntegree& c, CotePoutreIntegree cote) {
    switch (cote) {
    case CotePoutreIntegree::Largeur:
        return c.typePoutre == 6 ? c.profil.Debord : c.plat.LargeurRenfort;
    case CotePoutreIntegree::Epaisseur: return c.plat.EpaisseurRenfort;
    case CotePoutreIntegree::HauteurTe: return c.profil.HauteurTe;
    case CotePoutreIntegree::Appui: break;
    }
    return c.largeurAppui;
}

// The encasement of a beam of type 1 or 2: its covers, then its bars.
RefusSection enrobage(const ArmaturesEnrobage& a, const DisplayUnits& u) {
    if (a.EnrobageParement < 1)
        return {ChampSection::EnrobageParement, "ENROBAGEARMATURESINCORRECT",
                "c = " + TexteLongueur(u, a.EnrobageParement)};
    if (a.EnrobageSemelles < 1)
        return {ChampSection::EnrobageSemelles, "ENROBAGEARMATURESINCORRECT",
                "cs = " + TexteLongueur(u, a.EnrobageSemelles)};
    return {ChampSection::Barres, "ARMATURESHORSCHAMBRES", ""};
}

}  // namespace

RefusSection ExpliquerCote(const CotesPoutreIntegree& c, const CoteHorsLimites& limite,
                           const DisplayUnits& u, bool valeurs) {
    std::string nom = nomCote(limite.cote, c.typePoutre);
    if (valeurs)
        nom += " = " + TexteLongueur(u, valeurCote(c, limite.cote));
    const auto champ = static_cast<ChampSection>(static_cast<int>(ChampSection::PlatLargeur) +
                                                 static_cast<int>(limite.cote));
    return {champ, "COTEHORSLIMITES", nom + " " + textePlage(u, limite.min, limite.max, 0, 1, limite.minExclu)};
}

std::string TexteLongueur(const DisplayUnits& unites, double cm) {
    return texteBorne(unites, cm, 0, 1) + " " + nomUnite(unites, 0, 1);
}

RefusSection ExpliquerProfil(RegleProfil regle, const ProfilAcier& profil, const DisplayUnits& unites) {
    const auto L = [&unites](double cm) { return TexteLongueur(unites, cm); };
    const double h = profil.Hauteur, b = profil.Largeur, tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle, r = profil.RayonRaccord;
    switch (regle) {
    case RegleProfil::AmeEtroite:
        return {ChampSection::Profil, "AMENONPLUSETROITEQUESEMELLE", "tw = " + L(tw) + ", b = " + L(b)};
    case RegleProfil::SemellesDansHauteur:
        return {ChampSection::Profil, "SEMELLESREMPLISSENTHAUTEUR",
                "2 tf = " + L(2 * tf) + ", h = " + L(h)};
    case RegleProfil::RaccordDansLargeur:
        return {ChampSection::Profil, "RAYONRACCORDINCORRECT",
                "r = " + L(r) + ": tw + 2 r = " + L(tw + 2 * r) + " > b = " + L(b)};
    case RegleProfil::RaccordDansHauteur: break;
    }
    return {ChampSection::Profil, "RAYONRACCORDINCORRECT",
            "r = " + L(r) + ": 2 tf + 2 r = " + L(2 * tf + 2 * r) + " > h = " + L(h)};
}

RefusSection ExpliquerGeometrieSection(const SectionRefusee& section, const DisplayUnits& unites,
                                       bool valeurs) {
    const CotesPoutreIntegree& c = section.cotes;
    if (const auto regle = RegleProfilEnfreinte(c.profil))
        return ExpliquerProfil(*regle, c.profil, unites);
    if (c.typePoutre >= 3 && c.typePoutre <= 6) {
        if (const auto limite = PremiereCoteHorsLimites(c))
            return ExpliquerCote(c, *limite, unites, valeurs);
        if (SectionPlusHauteQueDalle(c))
            return {ChampSection::Profil, "SECTIONPLUSHAUTEQUEDALLE", TexteLongueur(unites, c.epaisseurDalle)};
    } else if (section.enrobee) {
        return enrobage(section.armatures, unites);
    }
    return {ChampSection::Profil, "SECTIONNONDEFINIE", ""};
}

}  // namespace zel
