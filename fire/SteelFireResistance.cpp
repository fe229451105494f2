#include "fire/SteelFireResistance.h"

#include "analysis/Combinations.h"
#include "checks/BendingResistance.h"
#include "checks/CompositeHogging.h"
#include "checks/LateralTorsionalBuckling.h"
#include "checks/ShearResistance.h"
#include "core/RuntimeError.h"
#include "fire/ReductionFactors.h"
#include "mechanics/Classification.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/PlasticMoment.h"

#include <algorithm>
#include <cmath>

namespace zel {

double CoefficientAdaptationFeu(int configProtection, double epaisseur) {
    if (!(epaisseur >= 0))
        raiseError(ErrorNumber::InvalidCall, "kappa1");
    if (configProtection == 1)
        return 1.0;
    if (configProtection == 0)
        return epaisseur > 0 ? 0.85 : 0.7;
    raiseError(ErrorNumber::InvalidCall, "ConfigProtection");
}

double RatioFeu(double demande, double resistance) {
    if (!(resistance > 0))
        return RatioResistanceNulle;
    return std::fabs(demande) / resistance;
}

namespace {

// The partial factors of a characteristic resistance: every material at its
// characteristic strength.
CoefficientsPartiels facteursUnitaires(const CoefficientsPartiels& c) {
    CoefficientsPartiels u = c;
    u.GammaM0 = 1;
    u.GammaC = 1;
    u.GammaS = 1;
    return u;
}

// Class in fire of the steel section with the plate given, under M (EN
// 1993-1-2 4.2.2: epsilon x 0.85): the web by its plastic neutral axis, and
// by the elastic stresses of M for class 3.
int classeFeu(const ProjectData& projet, double x, double fy, const PlatRenfort& renfort,
              double fyRenfort, double M) {
    const ProfilAcier& profil = projet.Profil;
    double zpl = 0, mpl = 0;
    if (M <= -profil.ModulePlastiqueY * fy / 100000)
        MomentPlastiqueNegatif(profil, fy, fy, renfort, fyRenfort, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1,
                               zpl, mpl);
    else
        MomentPlastiquePositif(profil, fy, fy, renfort, fyRenfort, 1, 0, 0, 0, 0, 0, 1,
                               projet.ArmaturesPoutre, 0, 0, 1, zpl, mpl);
    double z = 0, inertie = 0;
    InertieMixte(profil, renfort, DalleSection{}, projet.ArmaturesPoutre, -1, M, z, inertie);
    const double sup = checkedDivide((profil.Hauteur + renfort.EpaisseurRenfort - z) * M, inertie);
    const double inf = checkedDivide(-z * M, inertie);
    int semelle = 0, ame = 0, plat = 0, classe = 0;
    ClasserSection(projet, 3, x, profil, fy, renfort, fyRenfort, M, zpl, sup, inf, semelle, ame, plat,
                   classe);
    return classe;
}

// k of the class: k_y,theta for classes 1 to 3, k_p0.2,theta for class 4.
double reductionClasse(int classe, double theta) {
    return FacteurReductionFeu(classe == 4 ? Reduction::LimiteConventionnelle
                                           : Reduction::LimiteElastique,
                               theta);
}

}  // namespace

ResistanceAcier ResistanceAcierFeu(const ContexteResistanceFeu& contexte, double epaisseur,
                                   double fy, const PlatRenfort& renfort, double fyRenfort,
                                   double x, double theta, double MEd, double VEd, int classe) {
    const ProjectData& projet = contexte.projet;
    const CoefficientsPartiels& g = contexte.coefficients;
    const ProfilAcier& profil = projet.Profil;
    ResistanceAcier r;
    // kappa2 = 1: the beam is checked at its most loaded section.
    r.kappa = CoefficientAdaptationFeu(projet.DonneesFeu.ConfigProtection, epaisseur);
    r.classe = classe != 0 ? classe : classeFeu(projet, x, fy, renfort, fyRenfort, MEd);

    r.k = reductionClasse(r.classe, theta);
    if (r.classe <= 2)
        r.k = std::max(r.k, 0.0001);

    // M_Rk at fy (daN.cm): plastic, elastic or effective by the class.
    double MRk = 0;
    int classeRk = r.classe;
    MomentResistantAcier(projet, facteursUnitaires(g), fy, renfort, fyRenfort, 0, 0, MEd, classeRk,
                         MRk);
    // EN 1993-1-2 (4.8) and (4.10): k / (kappa1 kappa2), never above the
    // resistance at 20 degC, so that it falls with the temperature.
    const double facteur = std::min(checkedDivide(r.k, r.kappa), 1.0);
    r.MfiRd = facteur * checkedDivide(MRk, g.GammaMfi) * 0.1;

    const double VplRd =
        ResistancePlastiqueCisaillement(projet, contexte.eta, profil, projet.PoutreIntegree, fy);
    r.VfiRd = 10 * r.k * VplRd * checkedDivide(g.GammaM0, g.GammaMfi);

    // EN 1993-1-1 6.2.8 with the resistances in fire.
    const double V = 10 * std::fabs(VEd);
    if (0.5 * r.VfiRd > V) {
        r.MVfiRd = r.MfiRd;
    } else {
        double rho = 1;
        if (V < r.VfiRd)
            rho = std::pow(2 * V / r.VfiRd - 1, 2);
        else
            r.cisaillementExcessif = true;
        const double Av = profil.AireCisaillement;
        const double MV = MRk - rho * Av * Av * fy / (4 * profil.EpaisseurAme);
        r.MVfiRd = facteur * checkedDivide(std::max(MV, 0.0), g.GammaMfi) * 0.1;
    }
    return r;
}

double ChiDeversementFeu(double lambdaTheta, double fy) {
    const double alpha = 0.65 * checkedSqrt(checkedDivide(2350, fy));
    const double phi = 0.5 * (1 + alpha * lambdaTheta + lambdaTheta * lambdaTheta);
    const double chi =
        checkedDivide(1, phi + checkedSqrt(phi * phi - lambdaTheta * lambdaTheta));
    return std::min(chi, 1.0);
}

namespace {

// The reduction, M_b,fi,Rd and ratio from M_Rk and M_cr (daN.cm).
void chiEtRatio(DeversementAcierFeu& d, const CoefficientsPartiels& g, int classe, double fy,
                double MRk, double Mcr, double theta) {
    d.verifie = true;
    const double k = reductionClasse(classe, theta);
    const double kE = FacteurReductionFeu(Reduction::ModuleElastique, theta);
    if (!(k > 0) || !(kE > 0) || !(MRk > 0)) {
        d.defaut = DefautFeu::ResistanceNulle;
        d.ratio = RatioResistanceNulle;
        return;
    }
    const double lambda = checkedSqrt(checkedDivide(MRk, Mcr));
    d.lambdaTheta = lambda * checkedSqrt(k / kE);
    d.chi = ChiDeversementFeu(d.lambdaTheta, fy);
    const double Mb = d.chi * k * checkedDivide(MRk, g.GammaMfi);
    d.MbfiRd = Mb * 0.1;
    d.ratio = RatioFeu(d.MEd, Mb);
}

double momentFeu(const ProjectData& projet, const Results& resultats, int combinaison,
                 int disposition, int point) {
    double V = 0, M = 0;
    EffortsCombines(projet, resultats, TypeCombinaison::Feu, combinaison, disposition, point, V, M);
    return M;
}

DeversementAcierFeu deversementAcier(const ContexteResistanceFeu& contexte,
                                     const Results& resultats, int combinaison, int disposition,
                                     const DonneesDeversementFeu& donnees, double theta,
                                     double mu) {
    const ProjectData& projet = contexte.projet;
    DeversementAcierFeu d;
    int point = 0;
    for (int i = 1; i <= resultats.NombrePoints; ++i) {
        const double M = momentFeu(projet, resultats, combinaison, disposition, i);
        if (std::fabs(M) > std::fabs(d.MEd)) {
            d.MEd = M;
            point = i;
        }
    }
    if (point == 0)
        return d;
    if (!(mu > 0)) {
        d.verifie = true;
        d.defaut = DefautFeu::MuCrNul;
        d.ratio = RatioResistanceNulle;
        return d;
    }
    const double x = resultats.AbscissesPoints[point];
    const PlatRenfort plat = RenfortAbscisse(projet, projet.Renfort, x);
    int classe = classeFeu(projet, x, donnees.fy, plat, donnees.fyRenfort, d.MEd);
    double MRk = 0;
    MomentResistantAcier(projet, facteursUnitaires(contexte.coefficients), donnees.fy, plat,
                         donnees.fyRenfort, donnees.fckEnrobage, donnees.EcmEnrobage, d.MEd, classe,
                         MRk);
    chiEtRatio(d, contexte.coefficients, classe, donnees.fy, MRk, std::fabs(d.MEd) * mu, theta);
    return d;
}

// The cantilevers of a composite beam in hogging at their supports.
DeversementAcierFeu deversementConsoles(const ContexteResistanceFeu& contexte,
                                        const Results& resultats, int combinaison,
                                        int disposition, const DonneesDeversementFeu& donnees,
                                        double theta, double mu) {
    const ProjectData& projet = contexte.projet;
    DeversementAcierFeu pire;
    for (int cote = 1; cote <= 2; ++cote) {
        const double longueur = cote == 1 ? projet.Portees[0] : projet.Portees[2];
        if (!(longueur > 0))
            continue;
        const double x = cote == 1 ? projet.Portees[0] : projet.Portees[0] + projet.Portees[1];
        DeversementAcierFeu d;
        for (int i = 1; i <= resultats.NombrePoints; ++i)
            if (std::fabs(resultats.AbscissesPoints[i] - x) < 0.01) {
                d.MEd = momentFeu(projet, resultats, combinaison, disposition, i);
                break;
            }
        const double seuil = checkedDivide(projet.Profil.ModulePlastiqueY * donnees.fy,
                                           contexte.coefficients.GammaM1) / 100;
        if (!(d.MEd < -seuil))
            continue;
        if (!(mu > 0)) {
            d.verifie = true;
            d.defaut = DefautFeu::MuCrNul;
            d.ratio = RatioResistanceNulle;
        } else {
            const int classe = classeFeu(projet, x, donnees.fy, PlatRenfort{}, 0, d.MEd);
            double MRk = 0;
            MomentResistantNegatifMixte(projet, facteursUnitaires(contexte.coefficients), x, -1,
                                        classe, donnees.fy, donnees.fck, donnees.Ecm,
                                        donnees.fckEnrobage, donnees.EcmEnrobage, MRk);
            const double Mcr =
                std::fabs(d.MEd) * CoefficientCritiqueConsole(projet, cote, longueur, mu);
            chiEtRatio(d, contexte.coefficients, classe, donnees.fy, MRk, Mcr, theta);
        }
        if (!pire.verifie || d.ratio > pire.ratio)
            pire = d;
    }
    return pire;
}

}  // namespace

DeversementAcierFeu DeversementFeu(const ContexteResistanceFeu& contexte, const Results& resultats,
                                   int combinaison, int disposition,
                                   const DonneesDeversementFeu& donnees, double theta) {
    const ProjectData& projet = contexte.projet;
    if (projet.TypePoutre != 2 && projet.PoutreEnrobee != 0)
        return {};
    const double mu = projet.CombinaisonsFEU[combinaison].MuCr[disposition];
    if (projet.TypePoutre == 2)
        return deversementConsoles(contexte, resultats, combinaison, disposition, donnees, theta,
                                   mu);
    return deversementAcier(contexte, resultats, combinaison, disposition, donnees, theta, mu);
}

}  // namespace zel
