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

PlagePhysique PlageNombreMaintiens(int longueur) {
    return {"a restraint count of a length", MaintiensMinimum, longueur == 1 ? 12.0 : 4.0, ""};
}

namespace {

std::string indice(const std::string& nom, int i) { return nom + "(" + std::to_string(i) + ")"; }

// The boxes of the dialogs, by section and caption line of the language file.
BoiteChamp boite(const char* section, int ligne, const char* defaut, float pF = 0, float pL = 0,
                 double echelle = 1) {
    BoiteChamp b;
    b.section = section;
    b.ligne = ligne;
    b.defaut = defaut;
    b.pF = pF;
    b.pL = pL;
    b.echelle = echelle;
    return b;
}
// A box of a row on the page of a length.
BoiteChamp ligneDe(BoiteChamp b, int longueur, int ligneLongueur, const char* element, int i,
                   const char* quoi = "") {
    b.longueur = longueur;
    b.ligneLongueur = ligneLongueur;
    b.element = element;
    b.indice = i;
    b.quoi = quoi;
    return b;
}

constexpr const char* Generaux = "#PARAMETRESGENERAUX";
constexpr const char* Dalle = "#DALLE";
constexpr const char* Section = "#SECTION";
constexpr const char* Materiaux = "#MATERIAUX";
constexpr const char* Connecteur = "#CONNECTEUR";
constexpr const char* Connexion = "#CONNEXION";
constexpr const char* Maintiens = "#MAINTIENS";
constexpr const char* Etaiement = "#ETAIEMENT";
constexpr const char* Feu = "#FEU";

// Calls `champ` for every field the project file holds with a range, in
// file order, with the conditions under which the reader reads it and the
// box of the dialog that sets it; stops at the first for which it returns
// false.
class Parcours {
public:
    using Champ = std::function<bool(const std::string&, const PlagePhysique&, double,
                                     const BoiteChamp&)>;
    Parcours(const ProjectData& p, Champ champ) : p(p), champ(std::move(champ)) {}

    bool tout() {
        return general() && dalle() && section() && enrobage() && materiaux() && connexion() &&
               maintiens() && etaiement() && feu();
    }

private:
    bool general() {
        return champ("TypePoutre", Plages::TypePoutre, p.TypePoutre,
                     boite(Generaux, 8, "Beam type"));
    }

    bool dalle() {
        if (!champ("TypeDalle", Plages::TypeDalle, p.TypeDalle, boite(Dalle, 0, "slab kind")))
            return false;
        if (p.TypeDalle == 2 && !champ("OrientationBac", Plages::OrientationBac, p.OrientationBac,
                                       ligneDe(boite(Dalle, 18, "Steel deck"), -1, 0, "", 0,
                                               "orientation")))
            return false;
        return champ("PourcentageArmatures", Plages::PourcentageArmatures, p.PourcentageArmatures,
                     boite(Dalle, 14, "Percentage")) &&
               champ("PositionArmatures", Plages::PositionArmatures, p.PositionArmatures,
                     boite(Dalle, 15, "Position", 0, 1));
    }

    bool section() {
        const ProfilAcier& s = p.Profil;
        const CourbeReduction& c = s.Courbe;
        for (int i = 1; i <= c.NombrePaliers; ++i) {
            const PalierEpaisseur& step = c.Paliers[i];
            const std::string nom = indice("Profil.Courbe.Paliers", i);
            const BoiteChamp acier =
                ligneDe(boite("#SELPROF", 9, "Grade", 1, -2, 10), -1, 0, "step", i);
            BoiteChamp fy = acier, fu = acier;
            fy.quoi = "fy";
            fu.quoi = "fu";
            if (!champ(nom + ".fy", PlageFyPalier(s.Nuance), step.fy, fy) ||
                !champ(nom + ".fu", PlageAuMoins(Plages::FuPalier, step.fy), step.fu, fu))
                return false;
        }
        if (!champ("Profil.Debord", Plages::LargeurAppui, s.Debord,
                   boite(Section, 28, "Bottom flange and bearing", 0, 1)))
            return false;
        if (p.TypePoutre >= 3 && p.TypePoutre <= 6)
            return champ("PoutreIntegree.LargeurAppui", Plages::LargeurAppui,
                         p.PoutreIntegree.LargeurAppui,
                         boite(Section, 29, "Bearing of the floor units", 0, 1));
        return true;
    }

    bool enrobage() {
        if (p.PoutreEnrobee == 0)
            return true;
        const ArmaturesEnrobage& a = p.ArmaturesPoutre;
        const auto lit = [&](const char* nom, int ligne, const char* defaut,
                             const BoundedArray<int>& nombres, int i) {
            return champ(indice(nom, i), Plages::NombreBarresEnrobage, nombres[i],
                         ligneDe(boite(Section, ligne, defaut), -1, 0, "position", i + 1));
        };
        for (int i = 0; i <= 2; ++i)
            if (!lit("ArmaturesPoutre.NombresLitSuperieur", 7, "Top layer", a.NombresLitSuperieur,
                     i) ||
                !lit("ArmaturesPoutre.NombresLitIntermediaire", 8, "Intermediate layer",
                     a.NombresLitIntermediaire, i) ||
                !lit("ArmaturesPoutre.NombresLitInferieur", 9, "Bottom layer",
                     a.NombresLitInferieur, i))
                return false;
        return true;
    }

    bool materiaux() {
        const ConnecteurCisaillement& c = p.Connecteur;
        return champ("RetraitBeton", Plages::RetraitBeton, p.RetraitBeton,
                     boite(Materiaux, 7, "Free shrinkage (x 1E-6)")) &&
               champ("HumiditeRelative", Plages::HumiditeRelative, p.HumiditeRelative,
                     boite(Materiaux, 18, "Relative humidity")) &&
               champ("FyArmatures", Plages::LimiteElastique, p.FyArmatures,
                     boite(Materiaux, 12, "Yield strength fy", 1, -2)) &&
               champ("Connecteur.FuConnecteur", PlageAuMoins(Plages::FuConnecteur, c.FyConnecteur),
                     c.FuConnecteur, boite(Connecteur, 9, "Ultimate tensile strength fu", 1, -2));
    }

    bool connexion() {
        const bool cloue = p.Connecteur.NomConnecteur.find("HILTI") != std::string::npos;
        for (int l = 0; l <= 2; ++l) {
            if (!(p.Portees[l] > 0))
                continue;
            const ConnexionTravee& z = p.Connexions[l];
            const std::string nom = indice("Connexions", l);
            const auto zone = [&](int ligne, const char* defaut, int i, float pL = 0) {
                return ligneDe(boite(Connexion, ligne, defaut, 0, pL), l, 7, "zone", i);
            };
            for (int i = 1; i <= z.NombreZones; ++i) {
                const double L = z.LongueursZones[i], e = z.EspacementsZones[i];
                if (!champ(indice(nom + ".LongueursZones", i), Plages::LongueurZone, L,
                           zone(10, "Zone length", i, 1)) ||
                    !champ(indice(nom + ".EspacementsZones", i), Plages::EspacementConnecteurs, e,
                           zone(15, "Connector spacing", i, 1)) ||
                    !champ(indice(nom + ".NombresRangees", i), Plages::RangeesConnecteurs,
                           z.NombresRangees[i], zone(0, "rows", i)) ||
                    !champ(indice(nom + ".NombresConnecteurs", i), PlageNombreConnecteurs(L, e),
                           z.NombresConnecteurs[i], zone(20, "connectors", i)))
                    return false;
                if (cloue && !champ(indice(nom + ".OrientationsHILTI", i),
                                    Plages::OrientationConnecteur, z.OrientationsHILTI[i],
                                    zone(0, "orientation of the nailed connectors", i)))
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
            const auto maintien = [&](int i, const char* quoi) {
                return ligneDe(boite(Maintiens, 0, ""), l, 13, "restraint", i, quoi);
            };
            if (existe && !champ(nom + ".NombreMaintiens", PlageNombreMaintiens(l), n,
                                 ligneDe(boite(Maintiens, 0, "number of restraints"), l, 13, "",
                                         0)))
                return false;
            for (int i = 1; i <= n; ++i)
                if (!champ(indice(nom + ".PositionsMaintiens", i),
                           PlagePositionMaintien(existe, l, i, n), m.PositionsMaintiens[i],
                           maintien(i, "position")) ||
                    !champ(indice(nom + ".TypesMaintiens", i), PlageTypeMaintien(existe, l, i, n),
                           m.TypesMaintiens[i], maintien(i, "flanges restrained")))
                    return false;
        }
        return true;
    }

    bool etaiement() {
        const EtaiementConstruction& e = p.Etaiement;
        if (!champ("Etaiement.TypeEtaiement", Plages::TypeEtaiement, e.TypeEtaiement,
                   boite(Etaiement, 0, "propping")))
            return false;
        return e.TypeEtaiement != 2 ||
               champ("Etaiement.NombreEtais(1)", Plages::NombreEtais, e.NombreEtais[1],
                     boite(Etaiement, 7, "Number of props spread over the span"));
    }

    bool feu() {
        const ParametresFeu& f = p.DonneesFeu;
        if (f.CalculFeu == 0)
            return true;
        return champ("DonneesFeu.ParametreMateriau", Plages::ParametreMateriau,
                     f.ParametreMateriau, boite(Feu, 12, "Protection")) &&
               champ("DonneesFeu.OrigineMateriau", Plages::OrigineMateriau, f.OrigineMateriau,
                     boite(Feu, 12, "Protection")) &&
               champ("DonneesFeu.ConfigProtection", Plages::ConfigProtection, f.ConfigProtection,
                     boite(Feu, 16, "3-sided protection")) &&
               champ("DonneesFeu.CoefficientConvection", Plages::CoefficientConvection,
                     f.CoefficientConvection, boite(Feu, 19, "Convection coefficient (W/m2K) :"));
    }

    const ProjectData& p;
    Champ champ;
};

}  // namespace

std::vector<ChampAvecPlage> ChampsAvecPlage(const ProjectData& p) {
    std::vector<ChampAvecPlage> champs;
    Parcours(p, [&](const std::string& nom, const PlagePhysique& plage, double v,
                    const BoiteChamp& boite) {
        champs.push_back({nom, plage, v, boite});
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
