#include "mechanics/EffectiveSection.h"

#include "core/RuntimeError.h"
#include "mechanics/SectionConstants.h"

#include <algorithm>
#include <cmath>

namespace zel {

double ReductionParoiInterne(double lambda, double psi) {
    if (lambda <= 0.5 + checkedSqrt(0.085 - 0.055 * psi))
        return 1;
    return std::min(1.0, checkedDivide(lambda - 0.055 * (3 + psi), lambda * lambda));
}

double ReductionParoiConsole(double lambda) {
    if (lambda <= 0.748)
        return 1;
    return std::min(1.0, checkedDivide(lambda - 0.188, lambda * lambda));
}

namespace {

// Relative slenderness of a plate part (EN 1993-1-5 4.4(2)):
// (c/t) / (28.4 epsilon sqrt(k_sigma)).
double elancementReduit(double elancement, double epsilon, double k) {
    return checkedDivide(elancement, 28.4 * epsilon * checkedSqrt(k));
}

// Buckling factor k_sigma of an internal part (EN 1993-1-5 Table 4.1).
double coefficientVoilementInterne(double psi) {
    if (psi >= 0)
        return 8.2 / (psi + 1.05);
    if (psi >= -1)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return 5.98 * (1 - psi) * (1 - psi);
}

// Outstand flange of k_sigma = 0.43, whole up to c/t = 14 epsilon.
double reductionDebord(double elancement, double epsilon) {
    if (elancement <= 14 * epsilon)
        return 1;
    return ReductionParoiConsole(elancementReduit(elancement, epsilon, 0.43));
}

// One rectangle or fillet pair of the section: area, centroid height and
// second moment about its own centroid.
struct Element {
    double A = 0, z = 0, I0 = 0;
};

}  // namespace

void SectionEfficaceClasse4(const ProfilAcier& profil, double fy, const PlatRenfort& renfort,
                            double fyRenfort, double e, double As, double pos, double M,
                            double& zel, double& I) {
    const double h = profil.Hauteur, b = profil.Largeur, tw = profil.EpaisseurAme;
    const double tf = profil.EpaisseurSemelle, r = profil.RayonRaccord;
    const double br = renfort.LargeurRenfort, tr = renfort.EpaisseurRenfort;
    const bool positif = M > 0;
    const bool platCompte = br * tr > 0;

    const double epsilon = checkedSqrt(checkedDivide(2350, fy));

    // Compression flange: the top one in sagging, the bottom one in hogging.
    const double debord = b - tw - 2 * r;
    const double rhoSemelle = reductionDebord(checkedDivide(debord, 2 * tf), epsilon);
    const double bc = rhoSemelle < 1 ? tw + rhoSemelle * debord + 2 * r : b;
    const double bSup = positif ? bc : b;
    const double bInf = positif ? b : bc;

    // Plate: whole in tension; in compression the part under the flange is an
    // internal part (k = 4), the parts beyond it outstands (k = 0.43).
    double bp = br;
    if (!positif) {
        if (!platCompte) {
            bp = 0;
        } else {
            const double epsilonPlat = checkedSqrt(checkedDivide(2350, fyRenfort));
            const double elancementInterne = checkedDivide(std::min(br, b), tr);
            const double rhoP =
                elancementInterne <= 42 * epsilonPlat
                    ? 1
                    : ReductionParoiInterne(elancementReduit(elancementInterne, epsilonPlat, 4), 1);
            if (br > b)
                bp = b * rhoP + (br - b) * reductionDebord(checkedDivide(br - b, 2 * tr), epsilonPlat);
            else
                bp = br * rhoP;
        }
    }

    // The elements other than the web, whose parts come later.
    const double excentrementConge = (1 - 2 / DouzeMoinsTroisPi) * r;
    const double aireConges = AireCongesR2 * r * r / 2;
    Element elements[8];
    int n = 0;
    elements[n++] = {bSup * tf, h - tf / 2, bSup * tf * tf * tf / 12};
    elements[n++] = {bInf * tf, tf / 2, bInf * tf * tf * tf / 12};
    elements[n++] = {aireConges, h - tf - excentrementConge, 0};
    elements[n++] = {aireConges, tf + excentrementConge, 0};
    elements[n++] = {bp * tr, -tr / 2, bp * tr * tr * tr / 12};
    if (!positif)
        elements[n++] = {As, h + e - pos, 0};

    auto centre = [&](int nombre) {
        double aire = 0, moment = 0;
        for (int i = 0; i < nombre; ++i) {
            aire += elements[i].A;
            moment += elements[i].A * elements[i].z;
        }
        return checkedDivide(moment, aire);
    };

    // First pass with the whole web.
    const double ameEntiere = h - 2 * tf;
    elements[n] = {ameEntiere * tw, h / 2, 0};
    const double z0 = centre(n + 1);
    zel = z0;

    // Stress ratio over the straight part of the web, from tf + r to h - tf - r,
    // referred to its compressed edge.
    const double dSup = h - tf - r - z0;
    const double dInf = z0 - tf - r;
    const double dComprime = positif ? dSup : dInf;
    const double dAutre = positif ? dInf : dSup;

    // Lengths of the web parts beside the compression flange and beside the
    // other one, each measured from its flange's inner face.
    const double bw = h - 2 * tf - 2 * r;
    double hComprime, hAutre;
    if (dComprime <= 0) {
        // The straight web lies wholly on the tension side of the axis: it
        // does not buckle and stays whole.
        hComprime = ameEntiere / 2;
        hAutre = ameEntiere / 2;
    } else {
        const double psi = -dAutre / dComprime;
        const double k = coefficientVoilementInterne(psi);
        const double rho =
            ReductionParoiInterne(elancementReduit(checkedDivide(bw, tw), epsilon, k), psi);
        double be1, be2;
        if (psi >= 0) {
            const double beff = rho * bw;
            be1 = 2 * beff / (5 - psi);
            be2 = beff - be1;
        } else {
            const double beff = rho * bw / (1 - psi);
            be1 = 0.4 * beff;
            be2 = 0.6 * beff + bw * (1 - 1 / (1 - psi));  // runs on through the tension zone
        }
        hComprime = be1 + r;
        hAutre = be2 + r;
    }
    const double hSup = positif ? hComprime : hAutre;
    const double hInf = positif ? hAutre : hComprime;
    elements[n++] = {tw * hSup, h - tf - hSup / 2, tw * hSup * hSup * hSup / 12};
    elements[n++] = {tw * hInf, tf + hInf / 2, tw * hInf * hInf * hInf / 12};

    zel = centre(n);
    double inertie = 0;
    for (int i = 0; i < n; ++i)
        inertie += elements[i].I0 + elements[i].A * (elements[i].z - zel) * (elements[i].z - zel);
    I = checkedFinite(inertie);
}

}  // namespace zel
