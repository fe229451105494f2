#include "driver/SimplifiedBuckling.h"

#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "mechanics/EffectiveSection.h"

#include <algorithm>
#include <cmath>

// message keys: DSMOMENTCRITIQUE DSRESISTANCEDEVERSEMENT

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";
constexpr double E = 2.1e6;
// G = E / 2.6, kept as the Single the check works with (807692.3).
const double G = static_cast<float>(E / 2.6);
constexpr double Pi = 3.1415926;
// Factors of a uniform load on a simply supported span, the load at +h/2.
constexpr double C1 = 1.132;
constexpr double C2 = 0.459;

// M_cr = C1 pi^2 E Iz / L^2 (sqrt(Iw / Iz + G It / N + (C2 zg)^2) - C2 zg),
// with Iw = (h - tf)^2 Iz / 4 for the doubly symmetric I-section.
double momentCritique(const ProfilAcier& p, double L) {
    const double zg = p.Hauteur / 2;
    const double Iw = (p.Hauteur - p.EpaisseurSemelle) * (p.Hauteur - p.EpaisseurSemelle) *
                      p.InertieZ / 4;
    const double N = checkedDivide(Pi * Pi * E * p.InertieZ, L * L);
    const double racine = checkedSqrt(checkedDivide(Iw, p.InertieZ) +
                                      checkedDivide(G * p.InertieTorsion, N) +
                                      (C2 * zg) * (C2 * zg));
    return checkedFinite(C1 * N * (racine - C2 * zg));
}

}  // namespace

// Class of the bare rolled profile in bending (EN 1993-1-1 Table 5.2): the
// outstand of the compressed flange, then the web in bending, which can only
// make it worse.
int ClasseProfilLamine(const ProfilAcier& p, double fy) {
    const float eps = static_cast<float>(checkedSqrt(checkedDivide(2350, fy)));
    const float semelle = static_cast<float>(checkedDivide(
        p.Largeur - p.EpaisseurAme - 2 * p.RayonRaccord, 2 * p.EpaisseurSemelle));
    int classe = semelle <= 9 * eps ? 1 : semelle <= 10 * eps ? 2 : semelle <= 14 * eps ? 3 : 4;
    const float ame = static_cast<float>(checkedDivide(
        p.Hauteur - 2 * p.EpaisseurSemelle - 2 * p.RayonRaccord, p.EpaisseurAme));
    if (ame > 124 * eps)
        classe = 4;
    else if (ame > 83 * eps)
        classe = std::max(classe, 3);
    else if (ame > 72 * eps)
        classe = std::max(classe, 2);
    return classe;
}

// Characteristic resistance moment of the class: plastic, elastic at the top
// fibre, or of the effective class-4 section (EN 1993-1-5 4.3).
double MomentResistantCaracteristique(const ProfilAcier& p, int classe, double fy, double MEd) {
    if (classe <= 2)
        return p.ModulePlastiqueY * fy;
    if (classe == 3)
        return p.ModuleElastiqueSup * fy;
    double zEff = 0, iEff = 0;
    SectionEfficaceClasse4(p, fy, PlatRenfort{}, 0, 0, 0, 0, MEd, zEff, iEff);
    return checkedDivide(fy * iEff, p.Hauteur - zEff);
}

namespace {

// chi_LT of the general case, EN 1993-1-1 6.3.2.2: curve a (0.21) up to
// h/b = 2, curve b (0.34) above; not above 1.
double coefficientChiLT(const ProfilAcier& p, double lambda) {
    const double alpha = checkedDivide(p.Hauteur, p.Largeur) <= 2 ? 0.21 : 0.34;
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = checkedDivide(1, phi + checkedSqrt(phi * phi - lambda * lambda));
    return std::min(chi, 1.0);
}

void ligneMoment(std::ostream& note, const char* cle, const char* symbole, double moment) {
    note << TexteMessage(cle, "") << "\\T40M\\-" << symbole << "\\= = \\D55"
         << FormaterValeur(moment / 10000, "0.00") << "\\t kN.m" << FinLigne << FinLigne;
}

}  // namespace

void DeversementSimplifie(std::ostream& note, const ProjectData& projet, int travee, double fy,
                          double MEd, double& GammaLT) {
    const ProfilAcier& p = projet.Profil;
    const double Mcr = momentCritique(p, projet.Portees[travee]);
    ligneMoment(note, "DSMOMENTCRITIQUE", "cr", Mcr);

    const int classe = ClasseProfilLamine(p, fy);
    const double MRk = MomentResistantCaracteristique(p, classe, fy, MEd);
    const double lambda = checkedSqrt(checkedDivide(MRk, Mcr));
    if (static_cast<float>(lambda) <= 0.2f)
        return;

    const float MbRd = static_cast<float>(
        checkedDivide(coefficientChiLT(p, lambda) * MRk, projet.Coefficients.GammaM1));
    ligneMoment(note, "DSRESISTANCEDEVERSEMENT", "b.Rd", MbRd);
    const float ratio = static_cast<float>(checkedDivide(std::fabs(MEd), MbRd));
    if (ratio > static_cast<float>(GammaLT))
        GammaLT = ratio;
}

}  // namespace zel
