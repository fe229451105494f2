#include "fire/FireChecks.h"

#include "analysis/Combinations.h"
#include "checks/BendingResistance.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// One point's ratio into the largest kept: a larger ratio replaces the kept
// one, a tie keeps the first point.
void retenir(RatioMaxFeu& m, double ratio, double x, bool sagging, double Rd, int classe,
             double k) {
    if (ratio > m.ratio) {
        m.ratio = ratio;
        m.x = x;
        m.classe = classe;
        m.k = k;
    }
    if (sagging && ratio > m.ratioPlus) {
        m.ratioPlus = ratio;
        m.RdPlus = Rd;
    } else if (!sagging && ratio > m.ratioMoins) {
        m.ratioMoins = ratio;
        m.RdMoins = -Rd;
    }
}

BilanFeu bilanVide() {
    BilanFeu b;
    b.M.ratio = b.V.ratio = b.MV.ratio = -1;
    return b;
}

void terminer(BilanFeu& b) {
    for (RatioMaxFeu* m : {&b.M, &b.V, &b.MV})
        m->ratio = std::max(m->ratio, 0.0);
}

// The design forces at a point: V (daN) and M (daN.cm), M taken as 0 when
// negligible.
void efforts(const PoutreFeu& poutre, const PassageFeu& passage, int point, double& V, double& M) {
    EffortsCombines(poutre.resistance.projet, poutre.resultats, TypeCombinaison::Feu,
                    passage.combinaison, passage.disposition, point, V, M);
    if (passage.momentsNegligeables && std::fabs(M) < poutre.Mpl / 100000)
        M = 0;
}

// The design forces in N.m and N into the pass's maxima.
void retenirEfforts(BilanFeu& b, double M, double V) {
    b.MPlus = std::max(b.MPlus, M);
    b.MMoins = std::min(b.MMoins, M);
    b.VMax = std::max(b.VMax, std::fabs(V));
    if (std::fabs(M) > std::fabs(b.MMax))
        b.MMax = M;
}

void deversement(BilanFeu& b, const PoutreFeu& poutre, const PassageFeu& passage, double theta) {
    if (!passage.deversement)
        return;
    const DonneesDeversementFeu d{poutre.fy,          poutre.fyRenfort, poutre.fck,
                                  poutre.Ecm,         poutre.fckEnrobage, poutre.EcmEnrobage};
    b.LT = DeversementFeu(poutre.resistance, poutre.resultats, passage.combinaison,
                          passage.disposition, d, theta);
    b.LT.ratio = std::max(b.LT.ratio, 0.0);
    if (b.LT.defaut == DefautFeu::ResistanceNulle)
        b.resistanceNulle = true;
}

}  // namespace

BilanFeu BilanPoutreAcierFeu(const PoutreFeu& poutre, const PassageFeu& passage, double theta,
                             double epaisseur) {
    const ProjectData& projet = poutre.resistance.projet;
    BilanFeu b = bilanVide();
    for (int i = 1; i <= poutre.resultats.NombrePoints; ++i) {
        double V = 0, M = 0;
        efforts(poutre, passage, i, V, M);
        const double x = poutre.resultats.AbscissesPoints[i];
        const PlatRenfort plat = RenfortAbscisse(projet, projet.Renfort, x);
        const ResistanceAcier r = ResistanceAcierFeu(poutre.resistance, epaisseur, poutre.fy, plat,
                                                     poutre.fyRenfort, x, theta, M, V);
        const double MN = M * 0.1, VN = V * 10;
        const bool sagging = M >= 0;
        retenir(b.M, RatioFeu(MN, r.MfiRd), x, sagging, r.MfiRd, r.classe, r.k);
        retenir(b.V, RatioFeu(VN, r.VfiRd), x, true, r.VfiRd, r.classe, r.k);
        retenir(b.MV, RatioFeu(MN, r.MVfiRd), x, sagging, r.MVfiRd, r.classe, r.k);
        if (!(r.MfiRd > 0) || !(r.VfiRd > 0) || !(r.MVfiRd > 0))
            b.resistanceNulle = true;
        b.cisaillementExcessif = b.cisaillementExcessif || r.cisaillementExcessif;
        b.kappa1 = r.kappa;
        retenirEfforts(b, MN, VN);
    }
    terminer(b);
    deversement(b, poutre, passage, theta);
    return b;
}

BilanFeu BilanPoutreMixteFeu(const PoutreFeu& poutre, const PassageFeu& passage,
                             const TemperaturesParties& temperatures) {
    BilanFeu b = bilanVide();
    const double fy = poutre.fy * 0.1, fyp = poutre.fyRenfort * 0.1;
    for (int i = 1; i <= poutre.resultats.NombrePoints; ++i) {
        double V = 0, M = 0;
        efforts(poutre, passage, i, V, M);
        const double x = poutre.resultats.AbscissesPoints[i];
        const ResistanceFeu sansV = ResistanceSectionFeu(poutre.resistance, fy, fyp, temperatures, x, M, 0);
        const ResistanceFeu avecV = ResistanceSectionFeu(poutre.resistance, fy, fyp, temperatures, x, M, V);
        const double MN = M * 0.1, VN = V * 10;
        const bool sagging = M >= 0;
        const double MRd = std::fabs(sansV.MfiRd), MVRd = std::fabs(avecV.MfiRd);
        retenir(b.M, RatioFeu(MN, MRd), x, sagging, MRd, sansV.classe, sansV.k1);
        retenir(b.V, RatioFeu(VN, avecV.VfiRd), x, true, avecV.VfiRd, avecV.classe, avecV.k2);
        retenir(b.MV, RatioFeu(MN, MVRd), x, sagging, MVRd, avecV.classe, avecV.k1);
        if (!(MRd > 0) || !(avecV.VfiRd > 0) || !(MVRd > 0))
            b.resistanceNulle = true;
        retenirEfforts(b, MN, VN);
    }
    terminer(b);
    deversement(b, poutre, passage, temperatures[0]);
    return b;
}

namespace {

PassageFeu passage(const PoutreFeu& poutre, int combinaison, int disposition, bool deversement) {
    PassageFeu p;
    p.combinaison = combinaison;
    p.disposition = disposition;
    p.deversement = deversement && poutre.resistance.projet.MaintienContinu == 0;
    return p;
}

}  // namespace

int VerificationFeuDuree(EtatFeu& etat, const PoutreFeu& poutre, const DonneesEchauffement& chauffe,
                         int combinaison, int disposition, double duree) {
    const ProjectData& projet = poutre.resistance.projet;
    BilanFeu b;
    if (projet.TypePoutre == 1) {
        EchauffementAcier(etat, chauffe, 0, duree, 20);
        b = BilanPoutreAcierFeu(poutre, passage(poutre, combinaison, disposition, true),
                                etat.TemperatureAcierFeu, 0);
    } else {
        // The bare composite section: the deck rule's exposure for bare
        // steel, without writing it into the project.
        const DonneesSectionMixte section = DonneesSectionMixteProjet(projet);
        ParametresFeu feu = chauffe.feu;
        feu.ConfigProtection = ConfigProtectionSectionMixte(section, feu.ConfigProtection, 0);
        const DonneesEchauffement nue{chauffe.profil, feu, chauffe.courbeCp, chauffe.courbeLambda,
                                      chauffe.courbeRho, chauffe.produits};
        EchauffementSectionMixte(etat, nue, section, 0, duree);
        const TemperaturesParties t{etat.TemperaturesPartiesFeu[0], etat.TemperaturesPartiesFeu[1],
                                    etat.TemperaturesPartiesFeu[2], etat.TemperaturesPartiesFeu[3]};
        b = BilanPoutreMixteFeu(poutre, passage(poutre, combinaison, disposition, false), t);
    }
    return b.resiste() ? -1 : 0;
}

int VerificationFeuAmbiante(const PoutreFeu& poutre, int combinaison, int disposition) {
    const PassageFeu p = passage(poutre, combinaison, disposition, true);
    const BilanFeu b = poutre.resistance.projet.TypePoutre == 1
                           ? BilanPoutreAcierFeu(poutre, p, 20, 0)
                           : BilanPoutreMixteFeu(poutre, p, TemperaturesParties{20, 20, 20, 20});
    return b.resiste() ? -1 : 0;
}

}  // namespace zel
