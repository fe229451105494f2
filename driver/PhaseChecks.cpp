#include "driver/PhaseChecks.h"

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "checks/BendingResistance.h"
#include "checks/CompositeHogging.h"
#include "checks/CriticalSections.h"
#include "checks/ElasticConnection.h"
#include "checks/ElasticLongitudinalShear.h"
#include "checks/LateralTorsionalBuckling.h"
#include "checks/LongitudinalShear.h"
#include "checks/SectionNotes.h"
#include "checks/ShearConnection.h"
#include "checks/ShearResistance.h"
#include "checks/StageStresses.h"
#include "core/InputRules.h"
#include "core/LargestForce.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "driver/SimplifiedBuckling.h"
#include "driver/Unavailable.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Classification.h"
#include "mechanics/Materials.h"
#include "mechanics/PlasticMoment.h"
#include "mechanics/SelfWeights.h"
#include "mechanics/SlabStiffness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

// Ratios and forces are kept and compared as the Singles they are.
bool plusGrand(double a, double b) { return static_cast<float>(a) > static_cast<float>(b); }

// A ratio that is not a number never reaches a summary or a verdict.
double ratio(double valeur) { return checkedFinite(valeur); }

// The checks of one section at a result point.
struct Section {
    double x = 0;
    double V = 0, M = 0;
    int classe = 0;
    double beta = 0, MRd = 0;
    double tauxM = 0, tauxV = 0, tauxMV = 0;
};

// Extreme forces and largest ratios of one combination and pattern. A
// maximum moves to another abscissa only for a strictly larger ratio.
struct MaximaDisposition {
    SyntheseCombinaison s;
    int classeMax = 0;

    void prendre(const Section& k) {
        // The equal end shears of a symmetric beam keep the first one's sign.
        if (NettementPlusGrand(std::fabs(k.V), std::fabs(s.Vmax)))
            s.Vmax = k.V;
        s.Mplus = std::max(s.Mplus, k.M);
        s.Mmoins = std::min(s.Mmoins, k.M);
        if (plusGrand(k.tauxM, s.GammaM))
            s.GammaM = k.tauxM, s.xM = k.x;
        if (plusGrand(k.tauxV, s.GammaV))
            s.GammaV = k.tauxV, s.xV = k.x;
        if (plusGrand(k.tauxMV, s.GammaMV))
            s.GammaMV = k.tauxMV, s.xMV = k.x;
    }
};

void relever(double& maximum, double valeur) {
    if (plusGrand(valeur, maximum))
        maximum = valeur;
}

// The phase's largest ratios raised to those of one combination and pattern.
void releverPhase(SyntheseGenerale& phase, const SyntheseCombinaison& s) {
    relever(phase.GammaM, s.GammaM);
    relever(phase.GammaV, s.GammaV);
    relever(phase.GammaMV, s.GammaMV);
    relever(phase.GammaLT, s.GammaLT);
    relever(phase.GammaS, s.GammaS);
    relever(phase.GammaVh, s.GammaVh);
}

// The pattern's number before the reactions, when a cantilever makes
// several patterns: the reactions heading follows on the same line.
void libelleDisposition(ContexteCalcul& c, int disposition) {
    const ProjectData& p = c.projet;
    if (p.Portees[0] > 0 || p.Portees[2] > 0 || p.NombreTravees > 1)
        c.note << c.textes.TexteDispositionResultats() << " " << FormaterValeur(disposition, "0");
}

void enteteDisposition(ContexteCalcul& c, int phase, int combinaison, int disposition) {
    libelleDisposition(c, disposition);
    ReactionsCombinees(c.projet, c.resultats, phase, combinaison, disposition);
    NoteReactions(c.note, c.resultats, c.textes[225], c.textes[203]);
    NoteMuCr(c.note, c.textes, c.projet, phase, combinaison, disposition);
}

void noteLigneSection(ContexteCalcul& c, int k, const Section& s) {
    NoteLigneSection(c.note, c.reglages, c.resultats, k, s.classe, s.M, s.V, s.beta, s.MRd,
                     s.tauxM, s.tauxV, s.tauxMV);
}

// Lateral-torsional buckling of a combination and pattern.
void verificationDeversement(ContexteCalcul& c, int phase, int combinaison, int disposition,
                             int classe, double& gammaLT) {
    const ValeursCalcul& v = c.valeurs;
    const DonneesDeversement donnees{c.reglages.OptionsResultats[2] != 0, v.fy, v.fyPlat, v.fck,
                                     v.Ecm, v.fckEnc, v.EcmEnc};
    VerificationDeversement(c.note, c.projet, c.resultats, c.textes, donnees, phase, combinaison,
                            disposition, classe, gammaLT);
    gammaLT = ratio(gammaLT);
}

// A check that stopped before its end leaves no valid note: the run ends by
// its failure exit, naming the check.
void exigerAchevee(int erreur, const char* verification) {
    if (erreur != 0)
        throw std::runtime_error(std::string("the check ") + verification +
                                 " could not be completed");
}

// The steel section alone at a point: class, resistance and the shear checks.
Section sectionAcier(ContexteCalcul& c, int k, double V, double M) {
    const ProjectData& p = c.projet;
    const ValeursCalcul& v = c.valeurs;
    Section s;
    s.x = c.resultats.AbscissesPoints[k];
    s.V = V;
    s.M = M;
    const PlatRenfort plat = RenfortAbscisse(p, p.Renfort, s.x);
    MomentResistantAcier(p, p.Coefficients, v.fy, plat, v.fyPlat, v.fckEnc, v.EcmEnc, M, s.classe,
                         s.MRd);
    s.tauxM = ratio(checkedDivide(std::fabs(M), s.MRd));
    VerificationCisaillement(p, p.Profil, plat, v.fy, v.fyPlat, DalleVerifiee{}, v.fckEnc,
                             p.FyArmatures, v.VbRd, v.VplRd, M, V, s.classe, s.tauxM, s.tauxV,
                             s.tauxMV);
    s.tauxV = ratio(s.tauxV);
    s.tauxMV = ratio(s.tauxMV);
    return s;
}

}  // namespace

SyntheseGenerale VerificationsConstruction(ContexteCalcul& c) {
    const ProjectData& p = c.projet;
    const Results& r = c.resultats;
    SyntheseGenerale phase;
    c.note << "\\G" << c.textes[146] << " : ";
    DescriptionCombinaison(c.note, p, 0, "ELU", 1);
    c.note << "\\g" << FinLigne;
    for (int disposition = 1; disposition <= 3; ++disposition) {
        if (r.CasACalculer(2, disposition) == 0)
            continue;
        MaximaDisposition d;
        enteteDisposition(c, 0, 1, disposition);
        for (int k = 1; k <= r.NombrePoints; ++k) {
            double V = 0, M = 0;
            EffortsCombines(p, r, 0, 1, disposition, k, V, M);
            Section s = sectionAcier(c, k, V, M);
            s.beta = 1.0;
            d.prendre(s);
            noteLigneSection(c, k, s);
        }
        if (c.etat.ModeAutomatique != 0 && c.etat.CalculDeversementSimplifie != 0) {
            const double MLT = std::fabs(d.s.Mmoins) >= std::fabs(d.s.Mplus) ? d.s.Mmoins : d.s.Mplus;
            DeversementSimplifie(c.note, p, 1, c.valeurs.fy, MLT, d.s.GammaLT);
            relever(phase.GammaLT, d.s.GammaLT);
        }
        if (p.MaintienContinu == 0)
            verificationDeversement(c, 0, 1, disposition, 0, d.s.GammaLT);
        NoteSyntheseCombinaison(c.note, p.TypePoutre, d.s);
        releverPhase(phase, d.s);
    }
    return phase;
}

double CoucheInferieureSection(const ProjectData& p) {
    switch (p.TypeDalle) {
    case 1:
        return p.EpaisseurPredalle;
    case 2:
        return p.OrientationBac != 0 ? p.Bac.Hauteur + p.Bac.HauteurHpg : p.Bac.Hauteur;
    case 3:
        return p.HauteurRenformis;
    default:
        return 0;
    }
}

namespace {

// The final phase of one combination: its rows of moments and the state the
// composite sections carry from point to point.
class PhaseDefinitive {
public:
    PhaseDefinitive(ContexteCalcul& c, bool plastique, double Mpl0)
        : c(c), p(c.projet), v(c.valeurs), plastique(plastique), Mpl0(Mpl0) {}

    SyntheseGenerale executer() {
        for (int j = 1; j <= 4; ++j)
            if (LigneCombinaisonUtilisee(p, p.CombinaisonsELU, j))
                combinaison(j);
        phase.MplMilieu = MplMilieu;
        return phase;
    }

private:
    void combinaison(int j) {
        c.note << "\\G" << c.textes.TexteCombinaison() << " : ";
        DescriptionCombinaison(c.note, p, 1, "ELU", j);
        c.note << "\\g" << FinLigne << FinLigne;
        double gammaLT = 0;
        for (int X = 1; X <= 3; ++X) {
            if (DispositionActive(p, X) == 0)
                continue;
            MaximaDisposition d;
            enteteDisposition(c, 1, j, X);
            for (int k = 1; k <= c.resultats.NombrePoints; ++k)
                point(j, X, k, d);
            if (p.TypePoutre == 2)
                dalle(j, X, d);
            if (p.MaintienContinu == 0)
                verificationDeversement(c, 1, j, X, d.classeMax, gammaLT);
            d.s.GammaLT = gammaLT;
            NoteSyntheseCombinaison(c.note, p.TypePoutre, d.s);
            releverPhase(phase, d.s);
        }
    }

    void point(int j, int X, int k, MaximaDisposition& d) {
        double V = 0, M = 0;
        EffortsCombines(p, c.resultats, 1, j, X, k, V, M);
        if (std::fabs(M) < Mpl0 / 1000000)
            M = 0;
        Section s;
        if (p.TypePoutre == 2) {
            s = sectionMixte(j, X, k, V, M);
            d.classeMax = std::max(d.classeMax, s.classe);
        } else {
            s = sectionAcier(c, k, V, M);
            if (s.classe <= 2)
                MplRd = s.MRd;
            s.MRd = MplRd;
        }
        d.prendre(s);
        noteLigneSection(c, k, s);
    }

    // A composite section at a point, EN 1994-1-1 6.2.1: its width and bars,
    // the plastic resistance with the concrete the connectors can load, the
    // class from the elastic stresses, and the elastic stresses by stage where
    // the plastic route may not be used.
    Section sectionMixte(int j, int X, int k, double V, double M) {
        Section s;
        s.x = c.resultats.AbscissesPoints[k];
        s.V = V;
        s.M = M;
        const double x = s.x;
        const CoefficientsPartiels& g = p.Coefficients;
        const PlatRenfort plat = RenfortAbscisse(p, p.Renfort, x);
        const double beff = LargeurParticipante(p, x);
        const double As = checkedDivide(EffortArmaturesDalle(p, beff), checkedDivide(p.FyArmatures, g.GammaS));
        const double hlay = CoucheInferieureSection(p);
        double zpl = 0;
        double hinfCisaillement = hlay;
        if (plastique) {
            hinfCisaillement =
                HauteurNonConnectee(p, c.resultats, x, beff, hlay, v.fy, v.fyPlat, v.fck);
            if (M > -Mpl0 / 100000)
                MomentPlastiquePositif(p.Profil, v.fy, v.fy, plat, v.fyPlat, g.GammaM0, beff,
                                       p.EpaisseurDalle, hinfCisaillement, v.fck, v.fckEnc,
                                       g.GammaC, p.ArmaturesPoutre, p.PoutreEnrobee,
                                       p.FyArmatures, g.GammaS, zpl, MplRd);
            else
                MomentPlastiqueNegatif(p.Profil, v.fy, v.fy, plat, v.fyPlat, g.GammaM0, beff,
                                       p.EpaisseurDalle, hinfCisaillement, v.fck, v.fckEnc,
                                       g.GammaC, As, p.PositionArmatures, p.FyArmatures,
                                       g.GammaS, zpl, MplRd);
            CoefficientBeta(p, plat, v.fy, zpl, beta, MplRd);
            s.tauxM = ratio(checkedDivide(std::fabs(M), MplRd));
        }

        // Elastic section: the whole lower layer is left out.
        const double nEnc = p.PoutreEnrobee != 0
                                ? CoefficientEquivalence(p, "ENROBAGE", 1, "G", v.fckEnc, v.EcmEnc, 25.0)
                                : -1;
        const double n = CoefficientEquivalence(p, "DALLE", 1, "G", v.fck, v.Ecm, p.DensiteBeton);
        const DalleSection dalle{beff, p.EpaisseurDalle, hlay, As, p.PositionArmatures, n};
        double zel = 0, I = 0;
        InertieMixte(p.Profil, plat, dalle, p.ArmaturesPoutre, nEnc, M, zel, I);
        const double sigma1 =
            checkedDivide((p.Profil.Hauteur + plat.EpaisseurRenfort - zel) * M, I);
        const double sigma2 = checkedDivide(-zel * M, I);
        int classeSemelle = 0, classeAme = 0, classePlat = 0;
        ClasserSection(p, 1, x, p.Profil, v.fy, plat, v.fyPlat, M, zpl, sigma1, sigma2,
                       classeSemelle, classeAme, classePlat, s.classe);

        if (beta < 0 || !plastique || s.classe > 2) {
            s.tauxM = contraintesParPhase(j, X, k, M, plat, dalle, nEnc, classeSemelle);
        } else if (std::fabs(x - (p.Portees[0] + p.Portees[1] / 2)) < p.Portees[1] / 200 &&
                   MplMilieu <= 0) {
            MplMilieu = MplRd;
        }
        s.beta = beta;
        s.MRd = MplRd;

        const DalleVerifiee verifiee{beff, p.EpaisseurDalle, hinfCisaillement, v.fck, As,
                                     p.PositionArmatures};
        VerificationCisaillement(p, p.Profil, plat, v.fy, v.fyPlat, verifiee, v.fckEnc,
                                 p.FyArmatures, v.VbRd, v.VplRd, M, V, s.classe, s.tauxM, s.tauxV,
                                 s.tauxMV);
        s.tauxV = ratio(s.tauxV);
        s.tauxMV = ratio(s.tauxMV);
        return s;
    }

    // The stresses of the stages superposed at the eight fibres, EN 1994-1-1
    // 6.2.1.5: the steel section alone carried the casting unless the beam
    // was fully propped; the long-term composite section the permanent loads
    // added after it; the short-term one the variable loads.
    double contraintesParPhase(int j, int X, int k, double M, const PlatRenfort& plat,
                               const DalleSection& longTerme, double nEnc, int classeSemelle) {
        const Results& r = c.resultats;
        const Combinaison& comb = p.CombinaisonsELU[j];
        BoundedArray<double> fibres(1, 8);
        const double signe = std::fabs(M) < 0.001 ? 1.0 : (M > 0 ? 1.0 : -1.0);
        // An effective class-4 section where the compressed flange is slender.
        const bool classe4 = p.PoutreEnrobee == 0 && classeSemelle == 4;
        double zel = 0, I = 0;
        auto proprietes = [&](const DalleSection& dalle, double nE) {
            if (classe4)
                InertieMixteClasse4(p.Profil, plat, v.fy, dalle, M, zel, I);
            else
                InertieMixte(p.Profil, plat, dalle, p.ArmaturesPoutre, nE, signe, zel, I);
        };
        auto cumuler = [&](int mixte, double moment, double facteur, double nE, double nD) {
            CumulerContraintes(p, mixte, plat, signe, moment, nE, nD, I, zel, facteur, fibres);
        };

        const int etaiement = p.Etaiement.TypeEtaiement;
        const double facteurG = comb.Facteurs[1];
        if (etaiement != 1) {
            DalleSection acier;  // no slab; the effective section keeps its ratio
            if (classe4)
                acier.n = longTerme.n;
            proprietes(acier, nEnc);
            cumuler(0, r.MomentsConstruction[k], facteurG, nEnc, longTerme.n);
        }
        proprietes(longTerme, nEnc);
        if (etaiement == 2)
            cumuler(-1, r.MomentsCas(-1, 1, k), facteurG, nEnc, longTerme.n);
        else if (etaiement == 1)
            cumuler(-1, r.MomentsCas(0, 1, k), facteurG, nEnc, longTerme.n);
        cumuler(-1, r.MomentsCas(1, 1, k), facteurG, nEnc, longTerme.n);

        const double nEncCourt =
            p.PoutreEnrobee != 0
                ? CoefficientEquivalence(p, "ENROBAGE", 0, "", v.fckEnc, v.EcmEnc, 25.0)
                : -1;
        DalleSection courtTerme = longTerme;
        courtTerme.n = CoefficientEquivalence(p, "DALLE", 0, "", v.fck, v.Ecm, p.DensiteBeton);
        proprietes(courtTerme, nEncCourt);
        // Combinations 2 and 4 lead with the second variable case.
        const bool q2Dominante = j == 2 || j == 4;
        const int dominante = q2Dominante ? 3 : 2;
        const int accompagnement = q2Dominante ? 2 : 3;
        cumuler(-1, r.MomentsCas(dominante, X, k), comb.Facteurs[2], nEncCourt, courtTerme.n);
        cumuler(-1, r.MomentsCas(accompagnement, X, k) * p.Chargements[accompagnement].Psi0,
                comb.Facteurs[3], nEncCourt, courtTerme.n);
        double taux = 0;
        TauxContraintes(p, v.fy, v.fyPlat, v.fckEnc, v.fck, fibres, taux);
        return ratio(taux);
    }

    // The slab and the connection of a combination and pattern: plastic
    // route when allowed and every section of class 1 or 2, else elastic.
    void dalle(int j, int X, MaximaDisposition& d) {
        if (plastique && d.classeMax <= 2) {
            EnvironnementConnexion connexion{p, c.resultats, c.textes, c.note};
            VerificationPlastiqueDalle(connexion, j, X, v.fy, v.fyPlat, v.fck, gammaVh);
            TauxConnexionConsole(p, c.resultats, gammaS);
        } else {
            SectionsCritiques(p, c.resultats, j, X);
            EnvironnementConnexion connexion{p, c.resultats, c.textes, c.note};
            const BetonsSection betons{v.fck, v.Ecm, v.fckEnc, v.EcmEnc};
            int erreur = 0;
            VerificationElastiqueDalleNEW(connexion, c.reglages.Dump, j, X, betons, erreur, gammaVh);
            exigerAchevee(erreur, "VerificationElastiqueDalleNEW");
            VerificationElastiqueConnexion(connexion, c.reglages.Dump, j, X, betons, erreur, gammaS);
            exigerAchevee(erreur, "VerificationElastiqueConnexion");
        }
        d.s.GammaS = ratio(gammaS);
        d.s.GammaVh = ratio(gammaVh);
    }

    ContexteCalcul& c;
    const ProjectData& p;
    const ValeursCalcul& v;
    const bool plastique;
    const double Mpl0;
    SyntheseGenerale phase;
    // Carried from section to section, as the run keeps them: the plastic
    // resistance and beta of the last section that had them.
    double MplRd = 0;
    double beta = 0;
    double MplMilieu = 0;
    // The slab ratios, overwritten by the checks of each pattern (the
    // cantilevers' connection ratio stays when there is none).
    double gammaS = 0;
    double gammaVh = 0;
};

}  // namespace

double HauteurNonConnectee(const ProjectData& p, const Results& r, double x, double beff,
                           double hlay, double fy, double fyPlat, double fck) {
    // The bars of an encasement pull with the steel in sagging: full
    // connection needs their force too, as the degree of connection counts it.
    const double Npla =
        EffortPlastiqueAcier(p, x - p.Portees[0], fy, fyPlat) + EffortArmaturesEnrobage(p);
    const double Ncf = ResistanceDalle(p, fck, beff);
    const double Nc = EffortConnexionAbscisse(p, r, x);
    if (!plusGrand(Npla, Nc) || plusGrand(Nc, Ncf))
        return hlay;
    return p.EpaisseurDalle - checkedDivide(Nc, 0.85 * beff * fck / p.Coefficients.GammaC);
}

SyntheseGenerale VerificationsDefinitives(ContexteCalcul& c, bool plastique, double Mpl0) {
    return PhaseDefinitive(c, plastique, Mpl0).executer();
}

}  // namespace zel
