#include "core/ProjectFields.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace zel {

PlagePhysique PlageAuMoins(PlagePhysique plage, double min) {
    plage.min = std::max(plage.min, min);
    return plage;
}

PlagePhysique PlageFyPalier(const std::string& nuance) {
    PlagePhysique plage = Plages::FyPalier;
    if (const std::optional<double> nominal = FyNominalNuance(nuance))
        plage.max = std::min(plage.max, *nominal);
    return plage;
}

PlagePhysique PlageNombreConnecteurs(double longueur, double espacement) {
    PlagePhysique plage = Plages::NombreConnecteurs;
    constexpr double Arrondi = 0.01;  // cm, the values written rounded to their mask
    if (espacement > 0)
        plage.max = std::min(plage.max, std::floor((longueur + Arrondi) / espacement) + 1);
    return plage;
}

bool MaintienSurAppui(int longueur, int j, int n) {
    return (j == 1 && longueur > 0) || (j == n && longueur < 2);
}

PlagePhysique PlagePositionMaintien(bool existe, int longueur, int j, int n) {
    if (!existe || !MaintienSurAppui(longueur, j, n))
        return Plages::PositionMaintien;
    PlagePhysique plage = Plages::PositionMaintienAppui;
    plage.min = plage.max = j == 1 ? 0 : 1;
    return plage;
}

PlagePhysique PlageTypeMaintien(bool existe, int longueur, int j, int n) {
    return existe && MaintienSurAppui(longueur, j, n) ? Plages::TypeMaintienAppui
                                                      : Plages::TypeMaintien;
}

namespace {

constexpr PlagePhysique NombreMaintiensAdmis{"a restraint count of a length", MaintiensMinimum, 12,
                                             ""};

std::string indice(const std::string& nom, int i) { return nom + "(" + std::to_string(i) + ")"; }

// Calls `champ` for every field the project file holds with a range, in
// file order, with the conditions under which the reader reads it; stops at
// the first for which it returns false.
class Parcours {
public:
    using Champ = std::function<bool(const std::string&, const PlagePhysique&, double)>;
    Parcours(const ProjectData& p, Champ champ) : p(p), champ(std::move(champ)) {}

    bool tout() {
        return general() && dalle() && section() && enrobage() && materiaux() && connexion() &&
               maintiens() && etaiement() && feu();
    }

private:
    bool general() { return champ("TypePoutre", Plages::TypePoutre, p.TypePoutre); }

    bool dalle() {
        if (!champ("TypeDalle", Plages::TypeDalle, p.TypeDalle))
            return false;
        if (p.TypeDalle == 2 && !champ("OrientationBac", Plages::OrientationBac, p.OrientationBac))
            return false;
        return champ("PourcentageArmatures", Plages::PourcentageArmatures,
                     p.PourcentageArmatures) &&
               champ("PositionArmatures", Plages::PositionArmatures, p.PositionArmatures);
    }

    bool section() {
        const ProfilAcier& s = p.Profil;
        const CourbeReduction& c = s.Courbe;
        for (int i = 1; i <= c.NombrePaliers; ++i) {
            const PalierEpaisseur& step = c.Paliers[i];
            const std::string nom = indice("Profil.Courbe.Paliers", i);
            if (!champ(nom + ".fy", PlageFyPalier(s.Nuance), step.fy) ||
                !champ(nom + ".fu", PlageAuMoins(Plages::FuPalier, step.fy), step.fu))
                return false;
        }
        if (!champ("Profil.Debord", Plages::LargeurAppui, s.Debord))
            return false;
        if (p.TypePoutre >= 3 && p.TypePoutre <= 6)
            return champ("PoutreIntegree.LargeurAppui", Plages::LargeurAppui,
                         p.PoutreIntegree.LargeurAppui);
        return true;
    }

    bool enrobage() {
        if (p.PoutreEnrobee == 0)
            return true;
        const ArmaturesEnrobage& a = p.ArmaturesPoutre;
        for (int i = 0; i <= 2; ++i)
            if (!champ(indice("ArmaturesPoutre.NombresLitSuperieur", i),
                       Plages::NombreBarresEnrobage, a.NombresLitSuperieur[i]) ||
                !champ(indice("ArmaturesPoutre.NombresLitIntermediaire", i),
                       Plages::NombreBarresEnrobage, a.NombresLitIntermediaire[i]) ||
                !champ(indice("ArmaturesPoutre.NombresLitInferieur", i),
                       Plages::NombreBarresEnrobage, a.NombresLitInferieur[i]))
                return false;
        return true;
    }

    bool materiaux() {
        const ConnecteurCisaillement& c = p.Connecteur;
        return champ("RetraitBeton", Plages::RetraitBeton, p.RetraitBeton) &&
               champ("HumiditeRelative", Plages::HumiditeRelative, p.HumiditeRelative) &&
               champ("FyArmatures", Plages::LimiteElastique, p.FyArmatures) &&
               champ("Connecteur.FuConnecteur", PlageAuMoins(Plages::FuConnecteur, c.FyConnecteur),
                     c.FuConnecteur);
    }

    bool connexion() {
        const bool cloue = p.Connecteur.NomConnecteur.find("HILTI") != std::string::npos;
        for (int l = 0; l <= 2; ++l) {
            if (!(p.Portees[l] > 0))
                continue;
            const ConnexionTravee& z = p.Connexions[l];
            const std::string nom = indice("Connexions", l);
            for (int i = 1; i <= z.NombreZones; ++i) {
                const double L = z.LongueursZones[i], e = z.EspacementsZones[i];
                if (!champ(indice(nom + ".LongueursZones", i), Plages::LongueurZone, L) ||
                    !champ(indice(nom + ".EspacementsZones", i), Plages::EspacementConnecteurs,
                           e) ||
                    !champ(indice(nom + ".NombresRangees", i), Plages::RangeesConnecteurs,
                           z.NombresRangees[i]) ||
                    !champ(indice(nom + ".NombresConnecteurs", i), PlageNombreConnecteurs(L, e),
                           z.NombresConnecteurs[i]))
                    return false;
                if (cloue && !champ(indice(nom + ".OrientationsHILTI", i),
                                    Plages::OrientationConnecteur, z.OrientationsHILTI[i]))
                    return false;
            }
        }
        return true;
    }

    // The restraints of a length on which the run builds its buckling model
    // (a steel or composite beam) hold it on its supports; elsewhere they are
    // only held to what a file holds.
    bool maintiens() {
        if (p.MaintienContinu != 0)
            return true;
        const bool modele = p.TypePoutre == 1 || p.TypePoutre == 2;
        for (int l = 0; l <= 2; ++l) {
            const MaintiensTravee& m = p.Maintiens[l];
            const std::string nom = indice("Maintiens", l);
            const bool existe = modele && p.Portees[l] > 0;
            const int n = m.NombreMaintiens;
            if (existe && !champ(nom + ".NombreMaintiens", NombreMaintiensAdmis, n))
                return false;
            for (int i = 1; i <= n; ++i)
                if (!champ(indice(nom + ".PositionsMaintiens", i),
                           PlagePositionMaintien(existe, l, i, n), m.PositionsMaintiens[i]) ||
                    !champ(indice(nom + ".TypesMaintiens", i), PlageTypeMaintien(existe, l, i, n),
                           m.TypesMaintiens[i]))
                    return false;
        }
        return true;
    }

    bool etaiement() {
        const EtaiementConstruction& e = p.Etaiement;
        if (!champ("Etaiement.TypeEtaiement", Plages::TypeEtaiement, e.TypeEtaiement))
            return false;
        return e.TypeEtaiement != 2 ||
               champ("Etaiement.NombreEtais(1)", Plages::NombreEtais, e.NombreEtais[1]);
    }

    bool feu() {
        const ParametresFeu& f = p.DonneesFeu;
        if (f.CalculFeu == 0)
            return true;
        return champ("DonneesFeu.ParametreMateriau", Plages::ParametreMateriau,
                     f.ParametreMateriau) &&
               champ("DonneesFeu.OrigineMateriau", Plages::OrigineMateriau, f.OrigineMateriau) &&
               champ("DonneesFeu.ConfigProtection", Plages::ConfigProtection, f.ConfigProtection) &&
               champ("DonneesFeu.CoefficientConvection", Plages::CoefficientConvection,
                     f.CoefficientConvection);
    }

    const ProjectData& p;
    Champ champ;
};

}  // namespace

std::vector<ChampAvecPlage> ChampsAvecPlage(const ProjectData& p) {
    std::vector<ChampAvecPlage> champs;
    Parcours(p, [&](const std::string& nom, const PlagePhysique& plage, double v) {
        champs.push_back({nom, plage, v});
        return plage.admet(v);
    }).tout();
    return champs;
}

std::optional<ChampAvecPlage> PremierChampHorsPlage(const ProjectData& p) {
    std::vector<ChampAvecPlage> champs = ChampsAvecPlage(p);
    if (champs.empty() || champs.back().plage.admet(champs.back().valeur))
        return std::nullopt;
    return std::move(champs.back());
}

}  // namespace zel
