#include "mechanics/SelfWeights.h"

#include "core/Flag.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "mechanics/SectionConstants.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

constexpr double SteelDensity = 7850.0;    // kg/m3
constexpr double KilogramWeight = 0.981;   // daN per kg, as the stored weights use it
constexpr double EncasementDensity = 25.0;  // kN/m3, whatever the slab concrete density
// Areas of the root fillets over r2: four fillets and the two of a T.
constexpr double FourFillets = AireCongesR2;
constexpr double TwoFillets = AireCongesR2 / 2;

// Rounded half up: the integer part of x + 0.5.
double roundHalfUp(double x) { return Int(x + 0.5); }

// Weight per unit length of a steel area (cm2), rounded to 0.1 daN/m, in daN/cm.
double steelWeight(double area) {
    const double daNPerMetre = area * SteelDensity / 1e4 * KilogramWeight;
    return roundHalfUp(daNPerMetre * 10.0) / 10.0 / 100.0;
}

// Equivalent concrete thickness of the slab, cm.
double equivalentSlabThickness(const ProjectData& p) {
    switch (p.TypeDalle) {
    case 0:  // solid slab
    case 3:  // slab with a haunch
        return p.EpaisseurDalle - p.HauteurRenformis;
    case 1:  // slab on precast planks
        return p.EpaisseurDalle;
    case 2: {  // slab on a steel deck: concrete above the ribs plus the ribs spread over the pitch
        const BacAcier& bac = p.Bac;
        if (bac.Hauteur > 0 && bac.Entraxe > 0)
            return (p.EpaisseurDalle - bac.Hauteur) +
                   (bac.LargeurB1 + bac.LargeurB2) * (bac.Hauteur - bac.Epaisseur) /
                       (2.0 * bac.Entraxe);
        return p.EpaisseurDalle;
    }
    case 4:  // precast floor units: their weight as an equal thickness of concrete
        return (p.EpaisseurDalle - p.BacIntegre.Epaisseur) +
               checkedDivide(p.BacIntegre.Poids, p.DensiteBeton / 1e4);
    default:
        return 0.0;
    }
}

}  // namespace

double PoidsPropreDalle(const ProjectData& p) {
    if (p.DallePresente == FlagFalse) return 0.0;
    double daNPerSquareMetre = roundHalfUp(p.DensiteBeton * equivalentSlabThickness(p));
    if (p.TypeDalle == 2) daNPerSquareMetre += p.Bac.Masse;
    return daNPerSquareMetre / 1e4;
}

double PoidsPropreEnrobage(const ProjectData& p) {
    if (p.PoutreEnrobee == FlagFalse) return 0.0;
    const ProfilAcier& s = p.Profil;
    // The web is deducted, the root fillets are not.
    const double area = (s.Hauteur - 2.0 * s.EpaisseurSemelle) * (s.Largeur - s.EpaisseurAme);
    return roundHalfUp(area * EncasementDensity / 1e4 * 1000.0) / 1000.0;
}

double PoidsPropreProfil(const ProjectData& p) {
    const ProfilAcier& s = p.Profil;
    const double h = s.Hauteur, b = s.Largeur, b2 = s.LargeurSemelleSuperieure;
    const double tw = s.EpaisseurAme, tf = s.EpaisseurSemelle, r = s.RayonRaccord;
    const double hT = s.HauteurTe;
    const double plate = p.Renfort.EpaisseurRenfort * p.Renfort.LargeurRenfort;
    double area = 0.0;
    switch (p.TypePoutre) {
    case 3:  // the rolled profile on its bottom plate
        area = (h - 2.0 * tf) * tw + 2.0 * b * tf + FourFillets * r * r + plate;
        break;
    case 4:
    case 5:  // the T cut from the profile, its two root fillets, and the plate
        area = tw * (hT - tf) + b * tf + TwoFillets * r * r + plate;
        break;
    case 6:  // flanges of different widths, no plate
        area = (h - 2.0 * tf) * tw + tf * (b + b2) + FourFillets * r * r;
        break;
    default:  // the rolled profile alone; the plate of types 1 and 2 is PoidsPropreTole
        area = (h - 2.0 * tf) * tw + 2.0 * b * tf + FourFillets * r * r;
        break;
    }
    return steelWeight(area);
}

double PoidsPropreTole(const ProjectData& p) {
    return steelWeight(p.Renfort.EpaisseurRenfort * p.Renfort.LargeurRenfort);
}

double PoidsDalleSurfacique(const ProjectData& p) {
    return std::max(p.Chargements[1].ChargesSurfaciques(1, 1), 0.0);
}

void InitialiserChargesPermanentes(ProjectData& p) {
    CasDeCharges& permanent = p.Chargements[1];
    // A slab weight already on the main span stays.
    double s = permanent.ChargesSurfaciques(1, 1);
    if (s <= 0) s = PoidsPropreDalle(p);
    const double g = PoidsPropreEnrobage(p) + PoidsPropreProfil(p);
    // Every length, the right cantilever included: the slab weight is one value
    // for the whole beam, which the load and slab dialogs keep on every length.
    for (int part = 0; part <= 2; ++part) {
        permanent.ChargesSurfaciques(part, 1) = s;
        permanent.XoLineiques(part, 1) = 0.0;
        permanent.QoLineiques(part, 1) = g;
        permanent.XeLineiques(part, 1) = p.Portees[part];
        permanent.QeLineiques(part, 1) = g;
    }
    permanent.CasActif = FlagTrue;
}

int TraveeChargee(const ProjectData& p, int partie, int cas) {
    const CasDeCharges& c = p.Chargements[cas];
    const bool permanent = cas == 1;
    for (int k = 1; k <= 2; ++k) {
        double q = c.ChargesSurfaciques(partie, k);
        // Surface load 1 of case 1, the slab weight, is one value for the
        // whole beam, and none of the loads listed here when there is a slab.
        if (permanent && k == 1)
            q = p.DallePresente != FlagFalse ? 0 : PoidsDalleSurfacique(p);
        if (std::abs(q) > 0) return FlagTrue;
    }
    // Line loads by their intensities, except the self-weight of case 1.
    for (int k = permanent ? 2 : 1; k <= 3; ++k)
        if (std::abs(c.QoLineiques(partie, k)) > 0 || std::abs(c.QeLineiques(partie, k)) > 0)
            return FlagTrue;
    for (int k = 1; k <= 10; ++k) {
        if (std::abs(c.FConcentrees(partie, k)) > 0) return FlagTrue;
        // Case 1 also carries the permanent point loads at casting.
        if (permanent && std::abs(p.ChargesConcentreesConstruction(partie, k, 2)) > 0)
            return FlagTrue;
    }
    return FlagFalse;
}

int DispositionActive(const ProjectData& p, int dispositionCharges) {
    if (dispositionCharges == 1) return FlagTrue;
    return toFlag(p.Portees[0] > 0 || p.Portees[2] > 0);
}

}  // namespace zel
