#include "slimfloor/SectionClasses.h"

#include "core/RuntimeError.h"
#include "mechanics/Classification.h"
#include "slimfloor/MomentSign.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zel {

namespace {

// Internal part in compression: 33, 38 and 42 epsilon, limits inclusive.
int classeInterne(double epsilon, double elancement) {
    if (elancement <= 33 * epsilon)
        return 1;
    if (elancement <= 38 * epsilon)
        return 2;
    if (elancement <= 42 * epsilon)
        return 3;
    return 4;
}

double epsilonNuance(double fy, const std::string& nuance, double epaisseur) {
    if (!(fy > 0)) {
        std::ostringstream texte;
        texte << errorText(ErrorNumber::DivisionByZero) << ": steel grade \"" << nuance
              << "\" has no yield strength for a thickness of " << epaisseur << " cm";
        throw RuntimeError(ErrorNumber::DivisionByZero, texte.str());
    }
    return std::sqrt(2350 / fy);
}

// The straight part of the web, between its fillets or a fillet and a weld.
struct Ame {
    double z1, z2;
};

Ame ame(int type, const ProfilAcier& p, const PlatRenfort& plat) {
    const double h = p.Hauteur, tf = p.EpaisseurSemelle, r = p.RayonRaccord, tp = plat.EpaisseurRenfort;
    switch (type) {
    case 3: return {tp + tf + r, tp + h - tf - r};
    case 4: return {tp, tp + p.HauteurTe - tf - r};
    case 5: return {tf + r, p.HauteurTe};
    default: return {tf + r, h - tf - r};
    }
}

}  // namespace

int ClasseAme(double elancement, double epsilon, double alpha, double psi) {
    if (alpha <= 0.001)
        return 1;
    const float ct = static_cast<float>(elancement);
    const auto limite = [](double v) { return static_cast<float>(v); };
    float limite1, limite2;
    if (alpha <= 0.5) {
        limite1 = limite(checkedDivide(36 * epsilon, alpha));
        limite2 = limite(checkedDivide(41.5 * epsilon, alpha));
    } else {
        limite1 = limite(checkedDivide(396 * epsilon, 13 * alpha - 1));
        limite2 = limite(checkedDivide(456 * epsilon, 13 * alpha - 1));
    }
    if (ct <= limite1)
        return 1;
    if (ct <= limite2)
        return 2;
    const float limite3 = psi > -1 ? limite(checkedDivide(42 * epsilon, 0.67 + 0.33 * psi))
                                   : limite(62 * epsilon * (1 - psi) * std::sqrt(-psi));
    return ct <= limite3 ? 3 : 4;
}

ClassesIntegree ClasserSectionIntegree(int typePoutre, const ProfilAcier& profil,
                                       const PlatRenfort& renfort, double zG, double fy,
                                       double fyp, double zpl, double M) {
    ClassesIntegree k;
    if (typePoutre < 3 || typePoutre > 6)
        return k;
    const double b = profil.Largeur, b2 = profil.LargeurSemelleSuperieure;
    const double tw = profil.EpaisseurAme, tf = profil.EpaisseurSemelle, r = profil.RayonRaccord;
    const double br = renfort.LargeurRenfort, tp = renfort.EpaisseurRenfort;
    const double eps = epsilonNuance(fy, profil.Nuance, tf);
    const double epsp = typePoutre == 6 ? 0 : epsilonNuance(fyp, renfort.NuanceRenfort, tp);
    const bool positif = FlexionPositive(M);

    // The flange or plate in compression.
    const double semelle = checkedDivide((b - tw - 2 * r) / 2, tf);
    const auto platSaillie = [&] { return checkedDivide((br - tw) / 2, tp); };
    const auto saillie = [&k](double epsilon, double ct) {
        k.ctSemelle = ct;
        k.semelle = ClasseSemelleLaminee(epsilon, ct);
    };
    switch (typePoutre) {
    case 3:
        if (positif) {
            saillie(eps, semelle);
        } else {
            // The bottom flange is held at its tips by the welds to the plate.
            k.ctSemelle = semelle;
            k.semelle = classeInterne(eps, semelle);
            // The plate as an outstand beyond the flange and as an internal
            // part between the welds; the worse governs.
            const double ctSaillie = checkedDivide((br - b) / 2, tp), ctInterne = checkedDivide(b, tp);
            const int classeSaillie = ClasseSemelleLaminee(epsp, ctSaillie);
            const int interne = classeInterne(epsp, ctInterne);
            k.plat = std::max(classeSaillie, interne);
            k.ctPlat = classeSaillie > interne ? ctSaillie : ctInterne;
        }
        break;
    case 4: positif ? saillie(eps, semelle) : saillie(epsp, platSaillie()); break;
    case 5: positif ? saillie(epsp, platSaillie()) : saillie(eps, semelle); break;
    default: saillie(eps, positif ? checkedDivide((b2 - tw - 2 * r) / 2, tf) : semelle); break;
    }

    // The web: compressed share at the plastic state, stress ratio elastically.
    const Ame a = ame(typePoutre, profil, renfort);
    const double c = a.z2 - a.z1;
    const double alpha = std::clamp(checkedDivide(positif ? a.z2 - zpl : zpl - a.z1, c), 0.0, 1.0);
    const double d = a.z2 - zG;
    const double psi = positif ? -checkedDivide(c - d, d) : -checkedDivide(d, c - d);
    k.ctAme = checkedDivide(c, tw);
    k.ame = ClasseAme(k.ctAme, eps, alpha, psi);
    k.section = std::max({k.semelle, k.ame, k.plat});
    return k;
}

}  // namespace zel
