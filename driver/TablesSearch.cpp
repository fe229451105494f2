#include "driver/TablesSearch.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "driver/TablesFiles.h"

#include <cmath>

namespace zel {

namespace {

constexpr float RatioHaut = 1 + ToleranceTables;
constexpr float RatioBas = 1 - ToleranceTables;

// What a trial tells the bisection.
enum class Suite {
    Monter,        // the load can grow: lo := mid
    Descendre,     // the load is too large: hi := mid
    Admise,        // q_ELU of the trial is the answer
    Aucune,        // no admissible load
    Construction,  // the construction phase fails: no load, its code
};

struct Intervalle {
    float lo = 0;
    float hi = 0;
    float mid = 0;
};

template <class Decision>
ResultatRecherche bisection(const BornesRecherche& b, const EssaiCharge& essai,
                            const Decision& decider) {
    ResultatRecherche r;
    Intervalle i;
    i.hi = toSingle(checkedDivide(b.qM - b.gammaG * b.G, b.gammaQ));
    while (r.essais < EssaisMax) {
        i.mid = (i.lo + i.hi) / 2;
        ++r.essais;
        const std::optional<ResultatEssai> t = essai(i.mid);
        if (!t) {
            r.echec = true;
            return r;
        }
        switch (decider(*t, i)) {
        case Suite::Monter: i.lo = i.mid; break;
        case Suite::Descendre: i.hi = i.mid; break;
        case Suite::Admise:
            r.q = t->qELU;
            r.code = t->code;
            return r;
        case Suite::Aucune:
            r.code = CodeCritere::AucuneCharge;
            return r;
        case Suite::Construction:
            r.code = t->codeConstruction;
            return r;
        }
    }
    r.code = CodeCritere::AucuneCharge;
    r.statut = "No admissible load found in " + std::to_string(EssaisMax) + " trials";
    return r;
}

ResultatRecherche sansEssai() {
    ResultatRecherche r;
    r.code = CodeCritere::AucuneCharge;
    return r;
}

// The permanent loads alone already exceed the bracket of a beam with a slab.
bool permanentesExcessives(const BornesRecherche& b) {
    return 0.999f * b.qM < b.gammaG * b.G || 0.999f * b.qf < b.G;
}

}  // namespace

ResultatRecherche RechercheAcier(const BornesRecherche& b, const EssaiCharge& essai) {
    if (b.gammaG * b.g > b.qM || b.g > b.qf)
        return sansEssai();
    return bisection(b, essai, [](const ResultatEssai& t, const Intervalle& i) {
        const bool epuise = i.hi - i.lo < 0.001f * i.mid;
        if (t.ratio > RatioHaut)
            return epuise ? Suite::Aucune : Suite::Descendre;
        if (t.ratio >= RatioBas)
            return Suite::Admise;
        return epuise ? Suite::Aucune : Suite::Monter;
    });
}

ResultatRecherche RechercheMixte(const BornesRecherche& b, const EssaiCharge& essai) {
    if (permanentesExcessives(b))
        return sansEssai();
    return bisection(b, essai, [&b](const ResultatEssai& t, const Intervalle& i) {
        if (t.ratioConstruction > RatioHaut)
            return Suite::Construction;
        // An exhausted interval gives the trial's load only when its ratio
        // is admissible: a ratio that jumps over the band is no answer.
        if (i.hi - i.lo < 0.001f * i.mid)
            return t.ratio > RatioHaut ? Suite::Aucune : Suite::Admise;
        // The imposed load below 1 % of the self weight.
        if (b.W + 1.01f * b.GLigne > t.qSLS)
            return Suite::Aucune;
        if (t.ratio > RatioHaut)
            return Suite::Descendre;
        return t.ratio >= RatioBas ? Suite::Admise : Suite::Monter;
    });
}

ResultatRecherche RechercheIntegree(const BornesRecherche& b, const EssaiCharge& essai) {
    if (permanentesExcessives(b))
        return sansEssai();
    return bisection(b, essai, [&b](const ResultatEssai& t, const Intervalle& i) {
        const bool epuise = std::fabs(i.hi - i.lo) < b.g / 1000;
        if (t.ratio > RatioHaut) {
            if (!epuise)
                return Suite::Descendre;
            return t.ratio > 1 + 2 * ToleranceTables ? Suite::Aucune : Suite::Admise;
        }
        if (t.ratio >= RatioBas)
            return Suite::Admise;
        return epuise ? Suite::Admise : Suite::Monter;
    });
}

}  // namespace zel
