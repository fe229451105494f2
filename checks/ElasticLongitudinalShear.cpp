#include "checks/ElasticLongitudinalShear.h"

#include "checks/CriticalSections.h"
#include "checks/LongitudinalShear.h"
#include "core/ErrorBox.h"
#include "core/Helpers.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "mechanics/SlabStiffness.h"

#include <cmath>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

// A moment below this (daN.cm) is hogging: the bars take the flow.
constexpr double MomentNegatif = -0.1;

// The length holding x: 0 left cantilever, 1 main span, 2 right cantilever;
// -1 when x lies on none.
int longueurContenant(const ProjectData& projet, double x) {
    double debut = 0;
    for (int i = 0; i <= 2; ++i) {
        const double longueur = projet.Portees[i];
        if (longueur > 0 && toSingle(debut) <= toSingle(x) &&
            toSingle(x) <= toSingle(debut + longueur))
            return i;
        debut += longueur;
    }
    return -1;
}

// The slab section at the midpoint of a segment: the effective width, its
// wider side and the longitudinal bars over b_eff.
struct DalleSegment {
    double beff = 0;
    double bmax = 0;
    double As = 0;
};

DalleSegment dalleSegment(const ProjectData& projet, double xm) {
    const LargeursDalle largeurs = LargeursCotes(projet, xm);
    DalleSegment d;
    d.beff = largeurs.beff;
    d.bmax = largeurs.bmax;
    const double fyd = checkedDivide(projet.FyArmatures, projet.Coefficients.GammaS);
    d.As = checkedDivide(EffortArmaturesDalle(projet, d.beff), fyd);
    return d;
}

// One row of the diagnostic table.
struct LigneSegment {
    int k = 0;
    double dx = 0;
    DalleSegment dalle;
    double pourcentage = 0;  // bars the segment needs, % of the depth
    double vhSd = 0;
    double vEd = 0;          // the last surface checked
    double taux = 0;
};

void enteteTableau(std::ostream& note) {
    note << "\\G" << "\\D10Segment\\t" << "\\D18L (m)\\t" << "\\D26L\\-p\\= (m)\\t"
         << "\\D34L\\-dalle\\= (m)\\t" << "\\D42Taux (%)\\t" << "\\D50V\\-h.Sd\\= (kN)\\t"
         << "\\D58v\\-Ed\\= (N/mm2)\\t" << "\\D66v\\-Ed\\= / V\\-c,Rd\\=\\t" << FinLigne;
    note << "\\g" << FinLigne;
    note << FinLigne;
}

std::string f3(double valeur) { return FormaterValeur(valeur, "0.000"); }

void ligneTableau(std::ostream& note, const LigneSegment& l) {
    note << "\\D10" << FormaterValeur(l.k, "0") << "\\t" << "\\D18" << f3(l.dx / 100) << "\\t"
         << "\\D26" << f3(l.dalle.beff / 100) << "\\t" << "\\D34" << f3(l.dalle.bmax / 100)
         << "\\t" << "\\D42" << FormaterValeur(l.pourcentage, "0.00") << "\\t" << "\\D50"
         << f3(l.vhSd / 100) << "\\t" << "\\D58" << f3(l.vEd / 10) << "\\t" << "\\D66"
         << f3(l.taux) << "\\t" << FinLigne;
}

// The segment of slab the strut check takes. Its force is the flow of the
// wider side alone (its first moment), so surface a-a passes the part of it
// beyond the steel flange, (b_eff - b) / b_eff, and b-b all of it: the
// shares psi (b_eff - b) / b_eff and psi of the whole slab's force on the
// plastic route (EN 1994-1-1 6.6.6.1). Halving them again would count the
// split between the two sides twice. 27 degrees to start in sagging, 39 in
// hogging.
SegmentDalle segmentDalle(const ProjectData& projet, const SegmentElastique& s, int troncon,
                          double beff, double vhSd, double moment) {
    SegmentDalle d;
    d.troncon = troncon;
    d.debut = s.xa;
    d.fin = s.xb;
    d.longueur = s.dx;
    d.effort = std::fabs(vhSd);
    d.effortRetenu = 0;
    d.partAA = checkedDivide(beff - projet.Profil.Largeur, beff);
    d.partBB = 1;
    d.angleDepart = moment > 0 ? 27 : 39;
    return d;
}

// The bars the segment needs at its final angle, % of the depth they serve.
double pourcentageSegment(const DalleCisaillement& dalle, const ResultatSegment& r) {
    if (dalle.pleine)
        return checkedDivide(ValeurMax(r.requisAA, r.requisBB) * 100, dalle.epaisseur);
    return checkedDivide(r.requisAA * 100, dalle.hc);
}

}  // namespace

void VerificationElastiqueDalleNEW(EnvironnementConnexion& env, int dump, int combinaison,
                                   int disposition, const BetonsSection& betons, int& erreur,
                                   double& taux) {
    taux = 0;
    erreur = 0;
    try {
        const ProjectData& p = env.projet;
        const Results& r = env.resultats;
        PreparationCisaillement calcul =
            PreparerCisaillement(p, r, combinaison, disposition, "ELASTIC", betons.fck);
        const int segments = r.NombreSectionsCritiques;
        for (int k = 1; k <= segments; ++k) {
            const SegmentElastique s =
                SegmentEntre(p, r.AbscissesSectionsCritiques[k - 1], r.AbscissesSectionsCritiques[k]);
            const int troncon = longueurContenant(p, s.xm);
            if (troncon < 0) {
                erreur = -1;
                return;
            }
            const DalleSegment dalle = dalleSegment(p, s.xm);
            const double moment = MomentCombineAbscisse(p, r, combinaison, disposition, s.xm);
            SectionFlux section;
            section.beff = dalle.beff;
            section.As = dalle.As;
            section.etat = moment;
            section.largeurS = dalle.bmax;
            section.parArmatures = moment < MomentNegatif;
            const double vhSd =
                EffortRasantElastique(p, r, combinaison, disposition, betons, s, section);

            const ResultatSegment resultat = VerifierSegmentDalle(
                calcul.dalle, segmentDalle(p, s, troncon, dalle.beff, vhSd, moment),
                calcul.exigence, calcul.travail, calcul.tauxMax);
            taux = calcul.tauxMax;

            if (dump > 1) {
                if (k == 1)
                    enteteTableau(env.note);
                const bool pleine = calcul.dalle.pleine;
                ligneTableau(env.note, {k, s.dx, dalle, pourcentageSegment(calcul.dalle, resultat),
                                        vhSd, pleine ? resultat.vEdBB : resultat.vEdAA,
                                        pleine ? resultat.tauxBB : resultat.tauxAA});
                if (k == segments)
                    env.note << FinLigne;
            }
        }
        TerminerCisaillement(env, calcul);
    } catch (const std::exception& e) {
        showProcedureError("VerificationElastiqueDalleNEW", e);
        erreur = -1;
    }
}

}  // namespace zel
