#include "mechanics/ProfileProperties.h"

#include "core/RuntimeError.h"
#include "mechanics/SectionConstants.h"

#include <array>

namespace zel {

double InertieTorsionLaminee(double h, double b, double tw, double tf, double r) {
    double d = checkedDivide((tf + r) * (tf + r) + (tw / 2 + r) * (tw / 2 + r) - r * r, 2 * r + tf);
    double d4 = d * d * d * d;
    return 2 * checkedDivide(tw, tf) * (0.145 + 0.1 * checkedDivide(r, tf)) * d4 +
           2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3;
}

double InertieGauchissementPlat(double h, double b, double tf, double br, double tr) {
    double i1 = b * b * b * tf / 12;
    double i2 = i1 + br * br * br * tr / 12;
    double zb = checkedDivide(b * tf * tf - br * tr * tr, 2 * (b * tf + br * tr));
    double bras = h - tf / 2 - zb;
    return checkedDivide(i1 * i2, i1 + i2) * bras * bras;
}

void CaracteristiquesProfil(ProfilAcier& profil, double br, double tr, double eta) {
    const double h = profil.Hauteur;
    const double b = profil.Largeur;
    const double tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle;
    const double r = profil.RayonRaccord;
    const double c = CentreCongeExact;
    const double aireConges = AireCongesR2 * r * r;
    const double hw = h - 2 * tf;

    // Plate, bottom flange, bottom fillets, web, top fillets, top flange.
    const std::array<double, 6> aires = {br * tr, b * tf, aireConges / 2, hw * tw, aireConges / 2,
                                         b * tf};
    const std::array<double, 6> hauteurs = {tr / 2, tr + tf / 2, tr + tf + c * r, tr + h / 2,
                                            tr + h - tf - c * r, tr + h - tf / 2};
    double aire = 0;
    double moment = 0;
    for (size_t i = 0; i < aires.size(); ++i) {
        aire += aires[i];
        moment += aires[i] * hauteurs[i];
    }
    const double zg = checkedDivide(moment, aire);

    double iy = (br * tr * tr * tr + 2 * b * tf * tf * tf + tw * hw * hw * hw) / 12 +
                InertiePropreCongesR4 * r * r * r * r;
    for (size_t i = 0; i < aires.size(); ++i)
        iy += aires[i] * (hauteurs[i] - zg) * (hauteurs[i] - zg);

    const double wsup = checkedDivide(iy, tr + h - zg);
    const double winf = checkedDivide(iy, zg);
    const double bras = c * r + tw / 2;
    const double iz = br * br * br * tr / 12 + 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12 +
                      InertiePropreCongesR4 * r * r * r * r + aireConges * bras * bras;
    const double it = InertieTorsionLaminee(h, b, tw, tf, r);
    const double iw = InertieGauchissementPlat(h, b, tf, br, tr);

    // Shear area of a rolled I or H section, at least eta hw tw.
    double av = aire - 2 * b * tf + (tw + 2 * r) * tf;
    if (av < eta * hw * tw)
        av = eta * hw * tw;

    const double wply = (b - tw) * tf * (h - tf) + tw * h * h / 4 + aireConges * (h / 2 - tf - c * r);
    const double wplz = b * b * tf / 2 + tw * tw * hw / 4 + aireConges * bras;

    // Written together once everything is known.
    profil.Aire = aire;
    profil.AireCisaillement = av;
    profil.CentreGravite = zg;
    profil.InertieY = iy;
    profil.InertieZ = iz;
    profil.InertieTorsion = it;
    profil.InertieGauchissement = iw;
    profil.ModuleElastiqueSup = wsup;
    profil.ModuleElastiqueInf = winf;
    profil.ModulePlastiqueY = wply;
    profil.ModulePlastiqueZ = wplz;
}

}  // namespace zel
