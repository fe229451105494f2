#include "mechanics/ShearConnectors.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/SectionConstants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zel {

namespace {

// Rib width b0 of a deck: the narrower width of a re-entrant rib (b1 > b2),
// else the mean width of an open trapezoidal rib.
double LargeurNervure(const BacAcier& bac) {
    return bac.LargeurB1 > bac.LargeurB2 ? bac.LargeurB2
                                         : (bac.LargeurB1 + bac.LargeurB2) / 2;
}

// Ribs across the beam and running on over it: the transverse reduction of
// EN 1994-1-1 6.6.4.2 applies.
bool BacPerpendiculaireContinu(const ProjectData& projet) {
    return projet.OrientationBac != 0 && projet.BacInterrompu == 0;
}

// Upper bound of k_t, EN 1994-1-1 Table 6.2. A sheet of 1 mm counts as
// "t <= 1.0 mm" for one and for two connectors per rib alike; the small
// tolerance keeps a thickness read as 0.1 cm in single precision inside.
double PlafondKt(int rangees, double epaisseur, bool prePerce) {
    const bool mince = epaisseur <= 0.1001;
    if (rangees <= 1)
        return prePerce ? 0.75 : (mince ? 0.85 : 1.0);
    return prePerce ? 0.6 : (mince ? 0.7 : 0.8);
}

// min(P_Rd steel, P_Rd concrete) of a stud in a solid slab, EN 1994-1-1 (6.18)
// and (6.19), with fu limited to `fuMax`.
double ResistanceGoujonDallePleine(const ProjectData& projet, const ConnecteurCisaillement& goujon,
                                   double fuMax, double fck, double ecm) {
    const double d = goujon.DiametreConnecteur;
    const double rapport = goujon.HauteurConnecteur / d;
    const double alpha = rapport >= 4 ? 1.0 : 0.2 * (rapport + 1);
    const double acier = checkedDivide(
        0.8 * std::min(goujon.FuConnecteur, fuMax) * PiSection * d * d / 4,
        projet.Coefficients.GammaV1);
    const double beton = checkedDivide(0.29 * alpha * d * d * checkedSqrt(fck * ecm),
                                       projet.Coefficients.GammaV2);
    return std::min(acier, beton);
}

}  // namespace

bool EstConnecteurHILTI(const ConnecteurCisaillement& connecteur) {
    return connecteur.NomConnecteur.find("HILTI") != std::string::npos;
}

bool DiametreGoujonCouvert(double d) {
    constexpr double ArrondiSingle = 1e-6;  // cm, some ulps of a Single near 2 cm
    return d >= DiametreGoujonMin - ArrondiSingle && d <= DiametreGoujonMax + ArrondiSingle;
}

namespace {

// "h = 56 mm < 3 d = 57 mm (clause)": the height found against the least the
// clause asks, both in mm.
std::string hauteurTropFaible(double h, const char* borne, double minimum, const char* clause) {
    const auto mm = [](double cm) { return Trim(FormaterValeur(10 * cm, "0")) + " mm"; };
    return "h = " + mm(h) + " < " + borne + " = " + mm(minimum) + " (" + clause + ")";
}

}  // namespace

bool VerifierConnecteur(const ProjectData& projet, const ConnecteurCisaillement& connecteur,
                        const BacAcier& bac) {
    const bool cloue = EstConnecteurHILTI(connecteur);
    const double d = connecteur.DiametreConnecteur;
    const double h = connecteur.HauteurConnecteur;
    const double e = projet.EpaisseurDalle;
    const double hp = bac.Hauteur;

    bool indefini = h <= 0;
    if (cloue) {
        for (int k = 1; k <= 4; ++k)
            indefini = indefini || connecteur.ResistancesHILTI[k] <= 0;
    } else {
        indefini = indefini || d <= 0 || connecteur.FyConnecteur <= 0 ||
                   connecteur.FuConnecteur <= 0;
    }
    if (indefini) {
        Message("!", 0, "GOUJONNONDEFINI");
        return false;
    }

    bool valide = true;
    // The slab is the bound: the text names its thickness as the most the
    // connector may stand, never a figure it must stand above.
    if (h > e + 0.1) {
        Message("!", 0, "GOUJONPLUSHAUTQUEDALLE", FormaterValeur(10 * e, "0"));
        valide = false;
    }

    if (!cloue) {
        if (!DiametreGoujonCouvert(d)) {
            Message("!", 0, "DIAMETREGOUJONINCORRECT",
                    "(" + FormaterNombre(10 * DiametreGoujonMin) + " mm - " +
                        FormaterNombre(10 * DiametreGoujonMax) + " mm)");
            return false;
        }
        if (h < 3 * d) {  // EN 1994-1-1 6.6.5.7(1)
            Message("!", 0, "HAUTEURGOUJONINCORRECTE",
                    hauteurTropFaible(h, "3 d", 3 * d, "EN 1994-1-1 6.6.5.7(1)"));
            return false;
        }
        if (projet.TypeDalle != 2)
            return valide;
        // Welded through the deck, a stud is at most 20 mm (EN 1994-1-1 6.6.5.8(3)).
        if (projet.OrientationBac == 1 && projet.BacInterrompu == 0 &&
            projet.Bac.PrePerce == 0 && d > 2.0) {
            Message("!", 0, "DGOUJONBACPERPENDICULAIRE");
            valide = false;
        }
        if (h < 2 * d + hp) {  // EN 1994-1-1 6.6.5.8(1)
            Message("!", 0, "HAUTEURGOUJONINCORRECTE",
                    hauteurTropFaible(h, "2 d + hp", 2 * d + hp, "EN 1994-1-1 6.6.5.8(1)"));
            return false;
        }
        return valide;
    }

    if (projet.Profil.EpaisseurSemelle < 0.8) {
        Message("!", 0, "HILTIEPAISSEURTROPFAIBLE");
        return false;
    }
    if (projet.TypeDalle != 2)
        return valide;
    // Projection of the nailed connector above the deck.
    const double r = checkedDivide(LargeurNervure(bac), hp);
    const double depassement = h - hp;
    if (r < 1.8) {
        if ((r <= 1 && depassement < 5) || (r > 1 && depassement < 3.5))
            valide = false;
        if (checkedDivide(h, hp) < 1.7)
            valide = false;
    } else if (depassement < 3.5) {
        valide = false;
    }
    if (!valide) {
        Message("!", 0, "DEPASSEMENTCONNECTEURINSUFFISANT");
        return false;
    }
    return true;
}

bool VerifierRepartitionConnecteurs(const ProjectData& projet, const Settings& reglages,
                                    const RunState& etat, const ConnexionTravee& connexion,
                                    int longueur) {
    const ConnecteurCisaillement& connecteur = projet.Connecteur;
    const bool cloue = EstConnecteurHILTI(connecteur);
    const double e = projet.EpaisseurDalle;
    const double b = projet.Profil.Largeur;

    // Zone lengths of the layout given, against its own length.
    const double portee = projet.Portees[longueur];
    if (portee > 0) {
        double somme = 0;
        bool correcte = true;
        for (int j = 1; j <= connexion.NombreZones; ++j) {
            const double lz = connexion.LongueursZones[j];
            if (lz > portee + 0.1 || (longueur == 1 && lz < 50))
                correcte = false;
            somme += lz;
        }
        if (!correcte || std::abs(somme - portee) > 0.1) {
            Message("!", 0, "REPARTITIONCONNECTEURSINCORRECTE");
            return false;
        }
    }

    // Longitudinal spacing: EN 1994-1-1 6.6.5.5(3) and 6.6.5.7(4) for studs,
    // the approval's limits for nailed connectors.
    const double eMin = cloue ? 10.0 : 5 * connecteur.DiametreConnecteur;
    const double eMax = cloue ? std::min(4 * e, 60.0) : std::min(6 * e, 80.0);
    const std::string& unite = reglages.Unites.NomsUnitesLongueur[reglages.Unites.UniteLongueur];
    bool espacementsCorrects = true;
    for (int j = 1; j <= connexion.NombreZones; ++j) {
        const double s = connexion.EspacementsZones[j];
        if (s < eMin || s > eMax) {
            Message("!", 0, "ESPACEMENTGOUJONSINCORRECT",
                    "(e : " + textePlage(ConvertirUnites(reglages.Unites, eMin, 0, 1),
                                         ConvertirUnites(reglages.Unites, eMax, 0, 1), unite)
                                  .substr(1));
            espacementsCorrects = false;
        }
    }
    if (!espacementsCorrects)
        return false;

    bool valide = true;
    // At most two connectors per rib of a perpendicular deck (EN 1994-1-1 6.6.4.2).
    if (projet.TypeDalle == 2 && projet.OrientationBac == 1) {
        for (int j = 1; j <= connexion.NombreZones; ++j) {
            if (connexion.NombresRangees[j] > 2) {
                Message("!", 0, "NFILESCONNECTEURSLIMITE2");
                valide = false;
                break;
            }
        }
    }

    // Transverse spacing of the rows across the flange width b.
    int rangeesEnDefaut = 0;
    if (!cloue) {
        const double d = connecteur.DiametreConnecteur;
        const double k = projet.TypeDalle == 0 ? 2.5 : 4.0;
        for (int j = 1; j <= connexion.NombreZones; ++j) {
            const int nr = connexion.NombresRangees[j];
            if (nr > 1 && ((nr - 1) * k + 1) * d + 4 > b) {
                valide = false;
                rangeesEnDefaut = std::max(rangeesEnDefaut, nr);
            }
        }
    } else {
        const BacAcier& bac = projet.Bac;
        double pas = 5.0;
        if (projet.TypeDalle == 2 && (bac.Hauteur > 5.1 || projet.OrientationBac == 1) &&
            checkedDivide(LargeurNervure(bac), bac.Entraxe) <= 0.6)
            pas = 10.0;
        for (int j = 1; j <= connexion.NombreZones; ++j) {
            const int orientation = connexion.OrientationsHILTI[j];
            if (orientation != 0 && orientation != 1) {
                Message("!", 0, "ORIENTATIONCONNECTEURNONRECONNUE", "?");
                valide = false;
                break;
            }
            const int nr = connexion.NombresRangees[j];
            if (nr <= 1)
                continue;
            if (b < 10) {
                valide = false;
                rangeesEnDefaut = std::max(rangeesEnDefaut, 2);
                break;
            }
            if ((nr - 1) * pas + 3 > b) {
                valide = false;
                rangeesEnDefaut = std::max(rangeesEnDefaut, nr);
            }
        }
    }

    if (!valide && rangeesEnDefaut > 0 && etat.ModeAutomatique == 0)
        Message("!", 0, "ESPACEMENTTRANSVERSALGOUJONS", FormaterValeur(rangeesEnDefaut, "0"));
    return valide;
}

float ResistanceConnecteur(const ProjectData& projet, const ConnecteurCisaillement& connecteur,
                           int orientation, int rangees, const BacAcier& bac, float fck,
                           float ecm, float densite) {
    const bool cloue = EstConnecteurHILTI(connecteur);
    const double d = connecteur.DiametreConnecteur;
    const double h = connecteur.HauteurConnecteur;

    if (cloue) {
        // The approval tabulates P_Rd by concrete density and orientation.
        const bool lourd = densite >= 24;
        const bool transversal = orientation == 1;
        const int k = lourd ? (transversal ? 2 : 1) : (transversal ? 4 : 3);
        const double p = connecteur.ResistancesHILTI[k];
        switch (projet.TypeDalle) {
        case 0:
        case 1:
        case 3:
            return static_cast<float>(p);
        case 2: {
            if (bac.LargeurB1 < 5 || bac.LargeurB2 < 5)
                return 0;
            const double b0 = LargeurNervure(bac);
            const double hp = bac.Hauteur;
            const double r = checkedDivide(b0, hp);
            double kr;
            if (r <= 1) {
                kr = 0.6 * r;
            } else if (BacPerpendiculaireContinu(projet)) {
                kr = 0.7 * b0 * (h - hp) / (hp * hp);
                if (rangees > 1)
                    kr /= std::sqrt(2.0);
            } else {
                kr = 0.6 * b0 * (h - hp) / (hp * hp);
            }
            return static_cast<float>(std::min(kr, 1.0) * p);
        }
        default:
            return 0;
        }
    }

    // Stud: the rules cover shank diameters of 15.5 to 22.5 mm and a height of
    // at least 3 d (EN 1994-1-1 6.6.3.1(1)).
    if (!DiametreGoujonCouvert(d) || h / d < 3)
        return 0;
    switch (projet.TypeDalle) {
    case 0:
    case 1:
    case 3:
        return static_cast<float>(ResistanceGoujonDallePleine(projet, connecteur, 5000, fck, ecm));
    case 2: {
        if (bac.LargeurB1 < 5 || bac.LargeurB2 < 5)
            return 0;
        const double hp = bac.Hauteur;
        if (h < 2 * d + hp || h > projet.EpaisseurDalle + 0.1)
            return 0;
        const double b0 = LargeurNervure(bac);
        if (BacPerpendiculaireContinu(projet)) {
            // EN 1994-1-1 6.6.4.2: fu <= 450 N/mm2, k_t of (6.23) bounded by Table 6.2.
            const double p = ResistanceGoujonDallePleine(projet, connecteur, 4500, fck, ecm);
            double kt = 0.7 * checkedDivide(b0, hp) * (h / hp - 1);
            if (rangees > 1)
                kt /= std::sqrt(2.0);
            kt = std::min(kt, PlafondKt(rangees, bac.Epaisseur, bac.PrePerce != 0));
            return static_cast<float>(kt * p);
        }
        // EN 1994-1-1 6.6.4.1: k_l of (6.22) with h_sc <= h_p + 75 mm.
        const double p = ResistanceGoujonDallePleine(projet, connecteur, 5000, fck, ecm);
        const double hsc = std::min(h, hp + 7.5);
        const double kl = std::min(0.6 * checkedDivide(b0, hp) * (hsc / hp - 1), 1.0);
        return static_cast<float>(kl * p);
    }
    default:
        return 0;
    }
}

int NombreConnecteursZone(double longueur, double espacement) {
    // L / e in single precision, then "- 0.51" as the rounding rule.
    const float rapport = static_cast<float>(checkedDivide(longueur, espacement));
    const int16_t n = toInteger(Int(static_cast<double>(rapport) - 0.51) + 1);
    return std::max<int>(n, 0);
}

void NombreConnecteursZones(ConnexionTravee& connexion) {
    for (int j = 1; j <= connexion.NombreZones; ++j)
        connexion.NombresConnecteurs[j] =
            NombreConnecteursZone(connexion.LongueursZones[j], connexion.EspacementsZones[j]);
}

}  // namespace zel
