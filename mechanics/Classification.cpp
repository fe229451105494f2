#include "mechanics/Classification.h"

#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zel {

namespace {

// Class of a part from its three limits, each the largest c/t of the better class.
int classeParoi(double epsilon, double elancement, double limite1, double limite2,
                double limite3) {
    if (elancement <= limite1 * epsilon)
        return 1;
    if (elancement <= limite2 * epsilon)
        return 2;
    if (elancement <= limite3 * epsilon)
        return 3;
    return 4;
}

// Web in bending with the share alpha of its depth in compression, classes 1
// to 3 (EN 1993-1-1 Table 5.2, plastic distribution).
int classeAmePlastique(double epsilon, double elancement, double alpha) {
    double limite1, limite2;
    if (alpha > 0.5) {
        limite1 = checkedDivide(396 * epsilon, 13 * alpha - 1);
        limite2 = checkedDivide(456 * epsilon, 13 * alpha - 1);
    } else {
        limite1 = checkedDivide(36 * epsilon, alpha);
        limite2 = checkedDivide(41.5 * epsilon, alpha);
    }
    if (elancement <= limite1)
        return 1;
    if (elancement <= limite2)
        return 2;
    return 3;
}

// Height of the elastic neutral axis from the fibre stresses, at mid-height
// when the two stresses are equal to within fy / 1e6.
double axeElastique(double sigmaSup, double sigmaInf, double hauteur, double fy) {
    if (std::abs(sigmaInf - sigmaSup) < fy / 1000000)
        return hauteur / 2;
    return checkedDivide(sigmaInf * hauteur, sigmaInf - sigmaSup);
}

struct Geometrie {
    double h, tf, r, H, zwt, elancementAme;
};

// A class-3 web becomes class 4 when its c/t exceeds the elastic limit of
// EN 1993-1-1 Table 5.2 for the stress ratio psi of the ends of its straight
// part. The ratio is taken to the stress of the end that the moment
// compresses (the top one in sagging); when that end is not compressed the
// other end is the compressed edge, and a web compressed at neither end is
// not slender.
void testerAmeClasse3(const Geometrie& g, double epsilon, double sigmaSup, double sigmaInf,
                      bool positif, int& classeAme) {
    if (classeAme != 3 || std::abs(sigmaSup) + std::abs(sigmaInf) <= 0)
        return;
    const double s1 = sigmaInf + (sigmaSup - sigmaInf) * g.zwt / g.H;
    const double s2 = sigmaSup - (sigmaSup - sigmaInf) * (g.h - g.tf - g.r) / g.H;
    double comprime = positif ? s1 : s2;
    double autre = positif ? s2 : s1;
    if (comprime <= 0) {
        if (autre <= 0)
            return;
        std::swap(comprime, autre);
    }
    const double psi = autre / comprime;
    const double limite = psi > -1 ? 42 * epsilon / (0.67 + 0.33 * psi)
                                   : 62 * epsilon * (1 - psi) * std::sqrt(-psi);
    if (g.elancementAme > limite)
        classeAme = 4;
}

}  // namespace

int ClasseSemelleLaminee(double epsilon, double elancement) {
    return classeParoi(epsilon, elancement, 9, 10, 14);
}

int ClasseSemelleEnrobee(double epsilon, double elancement) {
    return classeParoi(epsilon, elancement, 9, 14, 20);
}

void ClasseSemelleConnecteurs(const ProjectData& projet, double x, double fy, int& classe) {
    // The length holding x: left cantilever, main span, right cantilever.
    int longueur = -1;
    double debut = 0;
    for (int i = 0; i <= 2; ++i) {
        const double l = projet.Portees[i];
        if (l == 0)
            continue;
        if (x <= debut + l) {
            longueur = i;
            break;
        }
        debut += l;
    }
    if (longueur < 0)
        return;

    // The first zone, from the one holding x on, with at least two rows.
    const ConnexionTravee& connexion = projet.Connexions[longueur];
    double fin = debut;
    int zone = 0;
    for (int z = 1; z <= connexion.NombreZones; ++z) {
        if (x <= fin + connexion.LongueursZones[z] && connexion.NombresRangees[z] >= 2) {
            zone = z;
            break;
        }
        fin += connexion.LongueursZones[z];
    }
    if (zone == 0)
        return;

    const double espacement = connexion.EspacementsZones[zone];
    const double k = (projet.TypeDalle == 2 && projet.OrientationBac == 1) ? 15 : 22;
    const double limite = k * projet.Profil.EpaisseurSemelle * checkedSqrt(checkedDivide(2350, fy));
    if (espacement <= limite && espacement <= 80 && espacement <= 6 * projet.EpaisseurDalle)
        classe = 2;
}

void ClasserSection(const ProjectData& projet, int phase, double x, const ProfilAcier& profil,
                    double fy, const PlatRenfort& renfort, double fyRenfort, double moment,
                    double zpl, double sigmaSup, double sigmaInf, int& classeSemelle,
                    int& classeAme, int& classeRenfort, int& classeSection) {
    classeSemelle = 0;
    classeAme = 0;
    classeRenfort = 0;
    classeSection = 0;

    const bool platPresent = renfort.RenfortPresent != 0;
    const double h = profil.Hauteur, b = profil.Largeur, tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle, r = profil.RayonRaccord;
    const double br = platPresent ? renfort.LargeurRenfort : 0;
    const double tr = platPresent ? renfort.EpaisseurRenfort : 0;

    Geometrie g{};
    g.h = h;
    g.tf = tf;
    g.r = r;
    g.H = h + tr;
    g.zwt = g.H - tf - r;
    const double zwb = tr + tf + r;
    const double c = h - 2 * tf - 2 * r;
    g.elancementAme = checkedDivide(c, tw);
    const double elancementSemelle = checkedDivide(b - tw - 2 * r, 2 * tf);

    double epsilon = checkedSqrt(checkedDivide(2350, fy));
    double epsilonPlat = platPresent ? checkedSqrt(checkedDivide(2350, fyRenfort)) : 1;
    if (phase == 3) {
        // EN 1993-1-2 4.2.2: epsilon = 0.85 sqrt(235 / fy) in fire.
        epsilon *= 0.85;
        if (platPresent)
            epsilonPlat *= 0.85;
    }
    auto classeSemelleComprimee = [&] {
        return projet.PoutreEnrobee != 0 ? ClasseSemelleEnrobee(epsilon, elancementSemelle)
                                         : ClasseSemelleLaminee(epsilon, elancementSemelle);
    };

    if (moment >= 0) {
        const bool semelleComprimee = zpl > 0 ? (zpl < g.H - tf) : (sigmaSup > 0);
        if (semelleComprimee) {
            classeSemelle = classeSemelleComprimee();
            if (phase == 1 && classeSemelle > 2)
                ClasseSemelleConnecteurs(projet, x, fy, classeSemelle);
        } else {
            classeSemelle = 1;
        }

        const bool ameComprimee = zpl > 0 ? zpl < g.zwt
                                          : axeElastique(sigmaSup, sigmaInf, g.H, fy) < g.zwt;
        if (ameComprimee) {
            if (zpl > 0)
                classeAme = classeAmePlastique(epsilon, g.elancementAme,
                                               std::min(1.0, checkedDivide(g.zwt - zpl, c)));
            else
                classeAme = 3;
            testerAmeClasse3(g, epsilon, sigmaSup, sigmaInf, true, classeAme);
        } else {
            classeAme = zpl > 0 ? 1 : 3;
        }
    } else {
        const bool semelleComprimee = zpl <= 0 || zpl > tr + tf;
        classeSemelle = semelleComprimee ? classeSemelleComprimee() : 1;

        // The plate, whatever the position of the axis: the part under the
        // flange as an internal part, the parts beyond it as outstands.
        if (br * tr > 0) {
            int classeDebord = 0;
            double largeurInterne = br;
            if (br > b) {
                classeDebord = classeParoi(epsilonPlat, (br - b) / 2 / tr, 9, 10, 14);
                largeurInterne = b;
            }
            const int classeInterne = classeParoi(epsilonPlat, largeurInterne / tr, 33, 38, 42);
            classeRenfort = std::max(classeDebord, classeInterne);
        }

        const bool ameComprimee = zpl > 0 ? zpl > zwb
                                          : axeElastique(sigmaSup, sigmaInf, g.H, fy) > zwb;
        if (ameComprimee) {
            if (zpl > 0)
                classeAme = classeAmePlastique(epsilon, g.elancementAme,
                                               std::min(1.0, checkedDivide(zpl - zwb, c)));
            else
                classeAme = 3;
            testerAmeClasse3(g, epsilon, sigmaSup, sigmaInf, false, classeAme);
        } else {
            classeAme = zpl > 0 ? 1 : 3;
        }
    }

    classeSection = std::max({classeSemelle, classeAme, classeRenfort});
}

}  // namespace zel
