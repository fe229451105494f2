#include "thermal/ModelDispatch.h"

#include "analysis/SlabWeight.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <numbers>

#include <filesystem>
#include <system_error>

namespace zel::thermal {

int CodeModeleThermique(int typePoutre, bool armatures) {
    const int famille = typePoutre == 3 ? 10 : typePoutre == 4 ? 20 : typePoutre == 5 || typePoutre == 6 ? 30 : 0;
    return famille == 0 ? 0 : famille + (armatures ? 1 : 0);
}

bool ModeleThermiquePrevu(int typePoutre, int typeDalle) {
    const bool dalle = typeDalle == 0 || typeDalle == 1 || typeDalle == 2 || typeDalle == 4;
    return typePoutre >= 3 && typePoutre <= 6 && dalle;
}

double EpaisseurProtectionModele(const ParametresFeu& feu) {
    if (!(feu.EpaisseurProtection > 0))
        return 0;
    return feu.EpaisseurProtection / (feu.TypeMateriau == 1 ? 1e6 : 1000);
}

std::optional<std::pair<double, double>> BetonCompteModele(const ProjectData& p) {
    if (p.TypePoutre < 3 || p.TypePoutre > 6 || !ModeleThermiquePrevu(p.TypePoutre, p.TypeDalle))
        return std::nullopt;
    const RemplissageDalle r = RemplissageIntegre(p);
    if (p.TypeDalle != 4) {
        // A floor cast with the beam: the whole symmetric model, but an edge
        // beam has no floor on its free side. Its floor ends at the free tip
        // of the flange b, the model's left: a GWX or KZT type A plate is
        // flush with that tip and reaches towards the slab only (the model
        // centres it), a KZT type B or YLM bears the slab on that flange. So
        // from the tip to the model's far end on the slab side.
        if (p.PoutreDeRive == 0)
            return std::nullopt;
        const double pointe = std::max(r.porteur - p.Profil.Largeur / 2, 0.0);
        return std::pair{pointe / 100, 2 * r.porteur / 100};
    }
    // No infill at all when the bearings meet: nothing of the floor counts.
    const double debut = std::min(r.debut, r.fin);
    return std::pair{(r.porteur + debut) / 100, (r.porteur + r.fin) / 100};
}

double LargeurBetonCompte(const ProjectData& p) {
    const auto bande = BetonCompteModele(p);
    if (!bande)
        return 2 * RemplissageIntegre(p).porteur;  // the model is twice the plate or flange wide
    return std::max(bande->second - bande->first, 0.0) * 100;
}

double AireArmaturesFeu(const ParametresFeu& feu) {
    if (!(feu.DiametreArmaturesFeu > 0))
        return 0;
    const double D = feu.DiametreArmaturesFeu;
    return 2 * feu.NombreArmaturesFeu * std::numbers::pi * D * D / 4 * 1e-4;
}

namespace {

int familleDalle(int typeDalle) { return typeDalle == 2 ? 3 : typeDalle == 4 ? 4 : 1; }

EntreeGWX entreeGWX(const ProjectData& p, bool armatures) {
    EntreeGWX e;
    e.bp = static_cast<float>(p.Renfort.LargeurRenfort);
    e.tp = static_cast<float>(p.Renfort.EpaisseurRenfort);
    e.b = static_cast<float>(p.Profil.Largeur);
    e.h = static_cast<float>(p.Profil.Hauteur);
    e.tw = static_cast<float>(p.Profil.EpaisseurAme);
    e.tf = static_cast<float>(p.Profil.EpaisseurSemelle);
    e.Ls = static_cast<float>(p.PoutreIntegree.LargeurAppui);
    e.hs = static_cast<float>(p.EpaisseurDalle);
    e.hd = p.TypeDalle == 2 ? static_cast<float>(p.Bac.Hauteur) : 0.0f;
    e.armatures = armatures;
    e.n = p.DonneesFeu.NombreArmaturesFeu;
    e.X = static_cast<float>(p.DonneesFeu.XArmaturesFeu);
    e.Y = static_cast<float>(p.DonneesFeu.YArmaturesFeu);
    e.D = static_cast<float>(p.DonneesFeu.DiametreArmaturesFeu);
    return e;
}

EntreeKZTYLM entreeKZTYLM(const ProjectData& p, bool armatures) {
    EntreeKZTYLM e;
    e.TypePoutre = p.TypePoutre;
    e.LargeurRenfort = static_cast<float>(p.Renfort.LargeurRenfort);
    e.EpaisseurRenfort = static_cast<float>(p.Renfort.EpaisseurRenfort);
    e.Largeur = static_cast<float>(p.Profil.Largeur);
    e.LargeurSemelleSuperieure = static_cast<float>(p.Profil.LargeurSemelleSuperieure);
    e.Hauteur = static_cast<float>(p.Profil.Hauteur);
    e.HauteurTe = static_cast<float>(p.Profil.HauteurTe);
    e.EpaisseurAme = static_cast<float>(p.Profil.EpaisseurAme);
    e.EpaisseurSemelle = static_cast<float>(p.Profil.EpaisseurSemelle);
    e.Ls = static_cast<float>(p.PoutreIntegree.LargeurAppui);
    e.e = static_cast<float>(p.EpaisseurDalle);
    // The height of the slab's lower layer; only the deck's writer reads it.
    e.hp = p.TypeDalle == 2 ? static_cast<float>(p.Bac.Hauteur) : 0.0f;
    e.armatures = armatures;
    e.n = p.DonneesFeu.NombreArmaturesFeu;
    e.X = static_cast<float>(p.DonneesFeu.XArmaturesFeu);
    e.Y = static_cast<float>(p.DonneesFeu.YArmaturesFeu);
    e.D = static_cast<float>(p.DonneesFeu.DiametreArmaturesFeu);
    return e;
}

void supprimer(const std::string& chemin) {
    std::error_code erreur;
    std::filesystem::remove(chemin, erreur);
    if (erreur)
        raiseError(ErrorNumber::PathFileAccessError, chemin + ": " + erreur.message());
}

}  // namespace

PreparationModele preparerModele(const ProjectData& projet, bool armatures, bool protegee,
                                 double epaisseur, bool raffinement) {
    if (!ModeleThermiquePrevu(projet.TypePoutre, projet.TypeDalle))
        raiseError(ErrorNumber::InvalidCall, "no thermal model for beam type " +
                                                 std::to_string(projet.TypePoutre) + " and slab type " +
                                                 std::to_string(projet.TypeDalle));
    PreparationModele m;
    m.gwx = projet.TypePoutre == 3;
    m.dalle = familleDalle(projet.TypeDalle);
    m.protegee = protegee;
    m.ecrivain = std::string("EcrireFichierEFTp") + (m.gwx ? "GWX" : "KZTAB") + "t" + std::to_string(m.dalle) +
                 (protegee ? "conf2" : "conf1");
    if (m.gwx)
        m.gwxEntree = entreeGWX(projet, armatures);
    else
        m.kztEntree = entreeKZTYLM(projet, armatures);
    if (protegee) {
        m.protection = entreeProtection(projet.DonneesFeu, projet.CourbeCp, projet.CourbeLambda, projet.CourbeRho);
        // The protected writers take the thickness in tenths of a metre.
        m.protection.argument = epaisseur * 10;
        m.protection.raffinement = raffinement;
    }
    return m;
}

DonneesModele donneesModele(const PreparationModele& m) {
    const EntreeProtection& p = m.protection;
    if (m.gwx) {
        const EntreeGWX& e = m.gwxEntree;
        switch (m.dalle) {
        case 3: return m.protegee ? donneesGWXt3conf2(e, 0, p) : donneesGWXt3conf1(e, 0);
        case 4: return m.protegee ? donneesGWXt4conf2(e, 0, p) : donneesGWXt4conf1(e, 0);
        default: return m.protegee ? donneesGWXt1conf2(e, 0, p) : donneesGWXt1conf1(e, 0);
        }
    }
    const EntreeKZTYLM& e = m.kztEntree;
    switch (m.dalle) {
    case 3: return m.protegee ? donneesKZTABt3conf2(e, p) : donneesKZTABt3conf1(e);
    case 4: return m.protegee ? donneesKZTABt4conf2(e, p) : donneesKZTABt4conf1(e);
    default: return m.protegee ? donneesKZTABt1conf2(e, p) : donneesKZTABt1conf1(e);
    }
}

StatutModele EcrireModeleThermique(const ProjectData& projet, bool protegee, double epaisseur,
                                   const std::string& baseMateriaux, const std::string& dossier,
                                   EtatCalculThermique& etat) {
    for (const char* nom : {NomFichierModele, "efth.res", "cpth.res"})
        supprimer(dossier + nom);
    StatutModele statut;
    if (!ModeleThermiquePrevu(projet.TypePoutre, projet.TypeDalle)) {
        statut.erreur = "[EcrireModeleThermique]: no thermal model for beam type " +
                        std::to_string(projet.TypePoutre) + " and slab type " + std::to_string(projet.TypeDalle);
        return statut;
    }
    const bool armatures = etat.temperatures.ArmaturesIncendie != 0;
    const PreparationModele m = preparerModele(projet, armatures, protegee, epaisseur, etat.RaffinementProtection);
    ResultatsModele r;
    statut = EcrireModele(donneesModele(m), baseMateriaux, dossier, r);
    if (!statut.ok)
        return statut;
    for (int i = 1; i <= 3; ++i)
        etat.NoeudsSoudure[i] = r.NoeudsSoudure[static_cast<size_t>(i)];
    for (int i = 1; i <= 6; ++i)
        etat.NoeudsSection[i] = r.NoeudsSection[static_cast<size_t>(i)];
    for (int i = 1; i <= 4; ++i)
        etat.NoeudsArmatures[i] = r.NoeudsArmatures[static_cast<size_t>(i)];
    etat.NombreRangeesNoeuds = r.NombreRangeesNoeuds;
    etat.NoeudsParRangee = r.NoeudsParRangee;
    etat.NombreLignesX = r.NombreLignesX;
    etat.NombreLignesY = r.NombreLignesY;
    return statut;
}

PlanTemperatures::PlanTemperatures(int rangees, int parRangee)
    : rangees_(rangees < 0 ? 0 : rangees), parRangee_(parRangee < 0 ? 0 : parRangee),
      valeurs_(static_cast<size_t>(rangees_) * static_cast<size_t>(parRangee_), 0.0) {}

size_t PlanTemperatures::indice(int rangee, int position) const {
    if (rangee < 1 || rangee > rangees_ || position < 1 || position > parRangee_)
        raiseError(ErrorNumber::SubscriptOutOfRange,
                   "mesh node at row " + std::to_string(rangee) + ", position " + std::to_string(position) +
                       " outside the temperature plane of " + std::to_string(rangees_) + " x " +
                       std::to_string(parRangee_));
    return static_cast<size_t>(rangee - 1) * static_cast<size_t>(parRangee_) + static_cast<size_t>(position - 1);
}

double& PlanTemperatures::operator()(int rangee, int position) { return valeurs_[indice(rangee, position)]; }
double PlanTemperatures::operator()(int rangee, int position) const { return valeurs_[indice(rangee, position)]; }

PositionNoeud positionNoeud(int n, int parRangee) {
    if (parRangee <= 0)
        raiseError(ErrorNumber::DivisionByZero, "no nodes to a mesh row");
    const int q = n / parRangee;
    const int r = n - q * parRangee;
    return r != 0 ? PositionNoeud{q + 1, r} : PositionNoeud{q, parRangee};
}

void LireTemperaturesNoeuds(const PlanTemperatures& plan, int typePoutre, EtatCalculThermique& etat) {
    const int d = etat.NoeudsParRangee;
    const auto valeur = [&](int n) {
        const PositionNoeud p = positionNoeud(n, d);
        return plan(p.rangee, p.position);
    };
    EtatThermiqueFeu& t = etat.temperatures;
    t.TemperatureSoudure =
        (valeur(etat.NoeudsSoudure[1]) + valeur(etat.NoeudsSoudure[2]) + valeur(etat.NoeudsSoudure[3])) / 3;
    for (int i = 1; i <= 6; ++i)
        t.TemperaturesSection[i] = valeur(etat.NoeudsSection[i]);
    // A KZT type A's second point is its weld to the plate.
    if (typePoutre == 4)
        t.TemperaturesSection[2] = t.TemperatureSoudure;
    if (t.ArmaturesIncendie != 0) {
        double somme = 0;
        for (int i = 1; i <= 4; ++i)
            somme += valeur(etat.NoeudsArmatures[i]);
        t.TemperatureArmatures = somme / 4;
    }
}

}  // namespace zel::thermal
