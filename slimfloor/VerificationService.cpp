// The serviceability stage of the slim-floor check: elastic stresses and the
// local deflection of the slab bearing edge under the SLS combinations.

// message keys: AUCUNECOMBINAISONELS

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "checks/NoteLine.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/TextWrap.h"
#include "core/Units.h"
#include "mechanics/SectionConstants.h"
#include "mechanics/SelfWeights.h"
#include "slimfloor/SlabLineLoads.h"
#include "slimfloor/StressNote.h"
#include "slimfloor/VerificationRun.h"

#include <cmath>

namespace zel::integree {

namespace {

// Limit of the deflection of the bearing edge, cm.
constexpr double LimiteFlecheAppui = 0.15;

}  // namespace

void Verification::service() {
    note_ << "\\E";
    ligne();
    ligne();
    note_ << "\\G\\L\\C50" << t_.TitreFleches() << "\\t\\l\\g";
    ligne();
    ligne();
    note_ << "\\G\\C50" << t_[227] << "\\t\\g";
    ligne();
    ligne();
    if (!CombinaisonUtilisee(p_, p_.CombinaisonsELS)) {
        serviceNonVerifie();
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        if (!LigneCombinaisonUtilisee(p_, p_.CombinaisonsELS, i))
            continue;
        note_ << "\\G" << t_.TexteCombinaisonELS() << " : ";
        DescriptionCombinaison(note_, p_, 1, "ELS", i);
        note_ << "\\g";
        ligne();
        ligne();
        for (int j = 1; j <= 3; ++j)
            if (DispositionActive(p_, j) != 0)
                dispositionService(i, j);
    }
    syntheseService();
}

// Lever of the outstand whose free edge carries the slab, from its root, and
// its thickness.
struct Console {
    double a = 0, t = 0;
};

void Verification::dispositionService(int rangee, int disposition) {
    Results& r = env_.resultats;
    if (plusieursDispositions())
        note_ << t_.TexteDispositionELS() << " " << FormaterValeur(disposition, "0");
    ReactionsCombinees(p_, r, TypeCombinaison::ELS, rangee, disposition);
    NoteReactions(note_, r, t_[225], t_[203]);

    const ProfilAcier& pr = p_.Profil;
    const double br = p_.Renfort.LargeurRenfort, b = pr.Largeur, tw = pr.EpaisseurAme;
    Console c;
    switch (type_) {
    case 3: c = {s_.rive() ? br - b : (br - b) / 2, p_.Renfort.EpaisseurRenfort}; break;
    case 4: c = {s_.rive() ? br - b / 2 - tw / 2 : (br - tw) / 2, p_.Renfort.EpaisseurRenfort}; break;
    default: c = {(b - tw) / 2, pr.EpaisseurSemelle}; break;
    }
    const double gEl = p_.Coefficients.GammaMElastique;
    const int n = r.NombrePoints;
    for (int k = 1; k <= n; ++k) {
        double V = 0, M = 0;
        EffortsCombines(p_, r, TypeCombinaison::ELS, rangee, disposition, k, V, M);
        // An even point shares its abscissa with the next one: examined only
        // where the shear jumps there (a point load).
        if (k != 1 && k != n && k % 2 == 0) {
            double Vsuivant = 0, Msuivant = 0;
            EffortsCombines(p_, r, TypeCombinaison::ELS, rangee, disposition, k + 1, Vsuivant, Msuivant);
            if (!(std::abs(V - Vsuivant) > Vpl_ / 1000))
                continue;
        }
        const double x = r.AbscissesPoints[k];
        const ChargesCotes q = ChargesLineiquesAbscisse(p_, "ELS", x, rangee, disposition);
        const double qL = std::max(0.0, q.qL), qR = std::max(0.0, q.qR);
        double rs = 0;
        VerificationElastiquePoutreIntegree(s_, wq_, wr_, V, M, qL, qR, fy_, fyp_, gEl, tableau_, rs);
        // Tip deflection of a cantilever strip of unit width under the line
        // load at a - e from its root: 4 q (a - e)^3 / (E t^3).
        const double levier = checkedDivide(c.a - e_, c.t);
        const double f = levier * levier * levier * 4 * ValeurMax(qL, qR) / ModuleAcier;
        fleche_ = ValeurMax(fleche_, f);
        maxContraintes_ = ValeurMax(maxContraintes_, rs);
        maxFleche_ = ValeurMax(maxFleche_, f / LimiteFlecheAppui);
        if (env_.reglages.OptionsResultats[2] != 0)
            NoteContraintesPoutreIntegree(note_, t_, type_, {k, n, x, M, V}, fy_, fyp_, gEl, tableau_);
    }
}

// No serviceability row in use: nothing was examined, so no ratio, no
// deflection and no verdict, only why.
void Verification::serviceNonVerifie() {
    if (env_.etat.ModeTables != 0) {
        env_.resultats.TauxTravail(1, 5) = 0;
        env_.resultats.TauxTravail(1, 6) = 0;
    }
    note_ << LignesItaliquesNote(TexteMessage("AUCUNECOMBINAISONELS", ""));
    ligne();
}

void Verification::syntheseService() {
    if (env_.etat.ModeTables != 0) {
        env_.resultats.TauxTravail(1, 5) = maxContraintes_;
        env_.resultats.TauxTravail(1, 6) = maxFleche_;
    }
    const auto verdict = [&](double taux) {
        if (taux > 1) {
            note_ << "\\T75\\G> 1.0 !\\g";
            service_ = false;
        } else {
            note_ << "\\T75" << "OK";
        }
        ligne();
        ligne();
    };
    note_ << "\\T08" << t_[197] << " : " << "\\T60\\PG\\-s\\p\\=\\-,SLS\\= = \\D70"
          << FormaterValeur(maxContraintes_, "0.000") << "\\t";
    verdict(maxContraintes_);
    note_ << "\\T08" << t_[198] << " : f\\-max\\= =" << FormaterValeur(fleche_ * 10, "0.00") << " mm"
          << (fleche_ > LimiteFlecheAppui ? "   > " : "   < ")
          << FormaterValeur(LimiteFlecheAppui * 10, "0.0") << " mm";
    ligne();
    ligne();
    note_ << "\\T60\\PG\\p\\-f,SLS\\= = \\D70" << FormaterValeur(maxFleche_, "0.000") << "\\t";
    verdict(maxFleche_);
}

}  // namespace zel::integree
